/*
 * Gives each test its own copy of the installation folder and an application object on it. The
 * constructor copies the built folder without programs and lock files, then adds the working
 * folders; reads and writes go through percorso, which resolves a path as the program spells it.
 * AppTest builds on that copy: it makes the services, keeps plain pointers to three of them and
 * hands ownership to the application. The application goes before the folder does, because its
 * member is declared last.
 */
#include "support/InstallazioneTemp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include "platform/Percorsi.h"
#include "platform/StampanteRegistrata.h"

namespace talmor::test {

namespace {
const char *const kCartelle[] = {"basi", "tornei", "archivi", "tabelle", "txt", "html", "Festival",
                                 "Challenges", "Gruppi_Classifica", "kvt", "ondrel", "fsi", "zrt", "ICONE", "swiss"};

// The programs of the installation: the program itself, and the pairing engine with its two start
// scripts, which a test adds with installaMotori when it wants them.
bool programma(const QString &rel) {
    return rel == QLatin1String("talmor") || rel == QLatin1String("talmor-engine") ||
           rel == QLatin1String("kvt/kvt.sh") || rel == QLatin1String("ondrel/callondrel.sh");
}

void copiaAlbero(const QString &da, const QString &a) {
    QDir sorgente(da);
    QDirIterator it(da, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString p = it.next();
        QFileInfo fi(p);
        QString rel = sorgente.relativeFilePath(p);
        if (programma(rel) || rel.endsWith(QLatin1String(".lck"))) continue;
        if (fi.isDir()) {
            QDir().mkpath(a + QLatin1Char('/') + rel);
        } else {
            // The parent is made here as well, so a copy does not depend on the iterator listing a
            // folder before its files.
            QDir().mkpath(QFileInfo(a + QLatin1Char('/') + rel).path());
            if (!QFile::copy(p, a + QLatin1Char('/') + rel)) throw std::runtime_error("copy failed");
            // A copied file keeps the permissions of its source, so a read-only original would
            // otherwise stop a test from writing to it.
            QFile::setPermissions(a + QLatin1Char('/') + rel,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        }
    }
}
}  // namespace

InstallazioneTemp::InstallazioneTemp(bool vuota) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    if (!vuota) copiaAlbero(QStringLiteral(TALMOR_APP_DIR), dir_.path());
    // Runs for both kinds of installation: mkpath accepts a folder that already exists and adds
    // those the copy lacks.
    for (const char *c : kCartelle) QDir().mkpath(dir_.path() + QLatin1Char('/') + QLatin1String(c));
}

void InstallazioneTemp::installaMotori() const {
    for (const char *script : {"kvt/kvt.sh", "ondrel/callondrel.sh"}) {
        const QString a = dir_.path() + QLatin1Char('/') + QLatin1String(script);
        // QFile::copy refuses an existing target, so removing it first lets a test call this
        // twice.
        QFile::remove(a);
        if (!QFile::copy(QStringLiteral(TALMOR_APP_DIR "/") + QLatin1String(script), a))
            throw std::runtime_error("copy of a start script failed");
    }
    const QString motore = dir_.path() + QStringLiteral("/talmor-engine");
    QFile::remove(motore);
    if (!QFile::link(QStringLiteral(TALMOR_APP_DIR "/talmor-engine"), motore))
        throw std::runtime_error("link to the engine failed");
}

QString InstallazioneTemp::percorso(const QString &relativo) const {
    return Installazione(dir_.path()).percorso(relativo);
}

void InstallazioneTemp::scrivi(const QString &relativo, const QByteArray &dati) const {
    QString p = percorso(relativo);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write test file");
    f.write(dati);
}

QByteArray InstallazioneTemp::leggi(const QString &relativo) const {
    QFile f(percorso(relativo));
    // A file that cannot be read gives the same empty array as an empty one; esiste tells a
    // missing one apart.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool InstallazioneTemp::esiste(const QString &relativo) const { return QFileInfo::exists(percorso(relativo)); }

QDateTime istanteTest() { return QDateTime(QDate(2026, 12, 21), QTime(10, 30, 0)); }

AppTest::AppTest(bool vuota) : installazione(vuota) {
    ServiziApplicazione s;
    auto ui = std::make_unique<ScriptedUi>();
    // Taken before the move below: afterwards the application owns the object, and this pointer
    // holds while app_ lives.
    ui_ = ui.get();
    s.ui = std::move(ui);
    s.stampante = std::make_unique<StampanteRegistrata>();
    auto orologio = std::make_unique<OrologioFisso>(istanteTest());
    orologio_ = orologio.get();
    s.orologio = std::move(orologio);
    s.casuale = std::make_unique<Casuale>(12345);
    s.schermo = std::make_unique<SchermoFisso>(12000, 12000);
    auto processi = std::make_unique<AvvioProcessiRegistrato>();
    processi_ = processi.get();
    s.processi = std::move(processi);
    s.impostazioni = std::make_unique<ImpostazioniMemoria>();
    app_ = std::make_unique<Applicazione>(installazione.cartella(), std::move(s));
}

AppTest::~AppTest() = default;

// Holds because the constructor put a StampanteRegistrata there; another printer type would make
// this cast invalid.
StampanteRegistrata &AppTest::stampante() { return static_cast<StampanteRegistrata &>(app_->stampante()); }

}  // namespace talmor::test
