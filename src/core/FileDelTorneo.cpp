/*
 * Derives the paths of a tournament's files from its name and one table of folders and extensions.
 * The constructor refuses an invalid name, so the other methods can build on nome_ without
 * checking it again. scritto() gives the name with backslashes, relative to the installation, and
 * percorso() has the installation turn it into a real path.
 */
#include "core/FileDelTorneo.h"

#include <QFileInfo>

#include <stdexcept>

#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"

namespace talmor {

namespace {

const QString kCartellaTornei = QStringLiteral("tornei");

// Where each kind of file lies and how it ends: folder "\" name extension. The round's extension is
// its number, added by scritto().
struct Voce {
    FileDelTorneo::Tipo tipo;
    const char *cartella;  // nullptr: the folder tornei
    const char *estensione;
};

// A new kind of file needs a row here as well as its enumerator, or voce() throws when it is first
// asked for.
constexpr Voce kVoci[] = {
    {FileDelTorneo::Tipo::Record, nullptr, ".dt3"},        // tornei\<nome>.dt3
    {FileDelTorneo::Tipo::Giocatori, nullptr, ".plr"},     // tornei\<nome>.plr
    {FileDelTorneo::Tipo::Turno, nullptr, "."},            // tornei\<nome>.<r>
    {FileDelTorneo::Tipo::Database, nullptr, ".mdb"},      // tornei\<nome>.mdb
    {FileDelTorneo::Tipo::Squadre, nullptr, ".sqd"},       // tornei\<nome>.sqd
    {FileDelTorneo::Tipo::DocumentoTesto, "txt", ".txt"},  // txt\<nome>.txt
    {FileDelTorneo::Tipo::TrasmissioneFSI, "txt", ".csv"},  // txt\<nome>.csv
};

const Voce &voce(FileDelTorneo::Tipo tipo) {
    for (const Voce &v : kVoci)
        if (v.tipo == tipo) return v;
    // A logic_error and not an ErroreBasic, since a missing row is a mistake in the program and
    // not a failure of a file.
    throw std::logic_error("tipo di file del torneo senza voce");
}

}  // namespace

QString FileDelTorneo::cartella() {
    return kCartellaTornei;
}

QString FileDelTorneo::percorsoCartella(const Installazione &inst) {
    return inst.percorso(kCartellaTornei);
}

QString FileDelTorneo::scrittoInCartella(const QString &nomeFile) {
    return kCartellaTornei + u'\\' + nomeFile;
}

QString FileDelTorneo::percorsoInCartella(const Installazione &inst, const QString &nomeFile) {
    return inst.percorso(scrittoInCartella(nomeFile));
}

bool FileDelTorneo::nomeTorneoValido(const QString &nome) {
    // The name is also kept in the NomeFile field of the tournament record, so it may not be
    // longer than that field.
    return nome.size() <= layoutRecordTorneo().larghezza("NomeFile") && nomeFileValido(nome);
}

FileDelTorneo::FileDelTorneo(const Installazione &inst, QString nome) : inst_(inst), nome_(std::move(nome)) {
    // Tests the member, because the parameter has already been moved from.
    if (!nomeTorneoValido(nome_)) throw ErroreBasic(errn::BadFileName);
}

FileDelTorneo FileDelTorneo::corrente(const Installazione &inst, const Stato &stato) {
    // Blanks around the name in the state are removed first, so that they neither count towards
    // its length nor end up in the path.
    return FileDelTorneo(inst, basic::Trim(stato.NomeFile));
}

QString FileDelTorneo::scritto(Tipo tipo, int turno) const {
    const Voce &v = voce(tipo);
    const QString cartella = v.cartella ? QString::fromLatin1(v.cartella) : kCartellaTornei;
    QString s = cartella + u'\\' + nome_ + QLatin1String(v.estensione);
    // For a round the table's extension is just the dot: the name "estate" with round 3 gives
    // "tornei\estate.3". For the other kinds turno is ignored.
    if (tipo == Tipo::Turno) s += QString::number(turno);
    return s;
}

QString FileDelTorneo::percorso(Tipo tipo, int turno) const {
    return inst_.percorso(scritto(tipo, turno));
}

QString FileDelTorneo::modello() const {
    // The dot keeps out longer names, such as "estate2.plr" for "estate". Files in the folder txt
    // are not covered.
    return scrittoInCartella(nome_ + QStringLiteral(".*"));
}

QStringList FileDelTorneo::dir() const {
    return inst_.dir(modello());
}

int FileDelTorneo::giocatoriRegistrati() const {
    const QFileInfo plr(giocatori());
    // One player for each full 512 bytes: 1300 bytes give 2, the incomplete rest not being
    // counted. Without the file there are 0.
    return plr.isFile() ? static_cast<int>(plr.size() / 512) : 0;
}

FileCasuale FileDelTorneo::apriEsistente(Tipo tipo, int lunghezzaRecord, int turno) const {
    // The record length comes from the caller, as the table above does not hold it.
    return FileCasuale(percorso(tipo, turno), lunghezzaRecord, FileCasuale::Apertura::SoloEsistente);
}

}  // namespace talmor
