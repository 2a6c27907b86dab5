/*
 * Loads a downloaded rating list into the official lists database, with one button for each kind
 * of list. The three handlers follow the same path: choose a file, return silently if the dialog
 * is cancelled, refuse a file that does not hold the expected list, import it, then report
 * completion. The national and rapid imports share one file dialog and one content check, and the
 * rapid import first asks for confirmation because it depends on the national one. The FIDE import
 * checks that its table exists before asking for a file, and also needs a path for a comma-free
 * copy of the list.
 */
#include "archive/ui/frmImportArchivi.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/ListeUfficiali.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/ui/Clessidra.h"

namespace talmor {

namespace {

// The sites named to the user (the national and FIDE lists, the rapid list).
const char *const kSitoSettoreArbitrale = "www.federscacchi.it";
const char *const kSitoServizi = "www.federscacchi.it";

}  // namespace

frmImportArchivi::frmImportArchivi(Applicazione &app) : Finestra(app, QStringLiteral("frmImportArchivi")) {
    setWindowTitle(QStringLiteral("Coversione archivi Elo da sito web FSI."));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    auto *colonna = new QVBoxLayout(corpo);
    // The click connection copies gestore because it runs long after the locals of this
    // constructor are gone. The outer lambda can capture by reference since it is called only in
    // this constructor.
    const auto pulsante = [&](const char *nome, const char *testo, void (frmImportArchivi::*gestore)()) {
        auto *b = new QPushButton(QString::fromUtf8(testo), corpo);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QPushButton::clicked, this,
                [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
        colonna->addWidget(b);
    };
    pulsante("cmdImportaEloItalia", "Importa Elo Italia", &frmImportArchivi::cmdImportaEloItalia_Click);
    pulsante("cmdImportaEloRapid", "Importa Elo Rapid", &frmImportArchivi::cmdImportaEloRapid_Click);
    pulsante("cmdImportaEloFIDE", "Importa Elo FIDE", &frmImportArchivi::cmdImportaEloFIDE_Click);
    auto *avvertenze = new QLabel(
        QStringLiteral("Gli archivi Elo Italia ed Elo FIDE si possono scaricare dal sito web del settore "
                       "arbitrale della FSI (%1); l'archivio Elo Rapid dal sito dei servizi della FSI (%2).")
            .arg(QLatin1String(kSitoSettoreArbitrale), QLatin1String(kSitoServizi)),
        corpo);
    avvertenze->setObjectName(QStringLiteral("lblAvvertenze"));
    avvertenze->setWordWrap(true);
    colonna->addWidget(avvertenze);
}

QString frmImportArchivi::sceltaEloFsi() {
    RichiestaFile r;
    r.cartellaIniziale = app().installazione().percorso(QStringLiteral("ondrel"));
    r.titolo = QStringLiteral("Ricerca archivio EloFSI.");
    r.filtro = QStringLiteral("File Torneo Morvel (EloFSI.elo)|Elofsi.elo|");
    // A cancelled dialog yields no value, which becomes an empty string here; both callers treat
    // that as a silent stop.
    return app().ui().fileApri(r).value_or(QString());
}

bool frmImportArchivi::listaRifiutata(bool contiene, const QString &lista, const QString &titolo) {
    // The result means "stop", not "valid": false lets the caller go on, true is returned only
    // after the user has been told.
    if (contiene) return false;
    app().ui().msgBox(QStringLiteral("Il file scelto non contiene una lista ") + lista + QStringLiteral("."),
                      Pulsanti::OK, Icona::Critica, titolo);
    return true;
}

void frmImportArchivi::cmdImportaEloItalia_Click() {
    const QString lista = sceltaEloFsi();
    if (lista.isEmpty()) return;
    if (listaRifiutata(contieneListaEloFsi(lista), QStringLiteral("Elo Italia"), QStringLiteral("Importa Elo Italia")))
        return;
    // The database is opened only after the list has passed its check, so a cancelled choice or a
    // wrong file returns before this point.
    Database db(app().installazione().percorso(kEloUfficiali));
    {
        // The inner block ends the life of the Clessidra before the completion message waits for
        // the user.
        Clessidra c;
        importaEloItalia(db, lista);
    }
    subMessaggioFatto(app().ui());
}

void frmImportArchivi::cmdImportaEloRapid_Click() {
    const Risposta r = app().ui().msgBox(
        QStringLiteral(
            "L'importazione dell'Elo Rapid deve essere effettuata dopo quella dell'Elo-Italia\nContinuo?"),
        Pulsanti::YesNo, Icona::Esclamazione, QStringLiteral("ImportazioneEloRapid"));
    // The question comes before the file dialog, so a No ends the command before any file is
    // chosen or database opened.
    if (r == Risposta::No) return;
    const QString lista = sceltaEloFsi();
    if (lista.isEmpty()) return;
    if (listaRifiutata(contieneListaEloFsi(lista), QStringLiteral("Elo Rapid"), QStringLiteral("Importa Elo Rapid")))
        return;
    Database db(app().installazione().percorso(kEloUfficiali));
    {
        Clessidra c;
        importaEloRapid(db, lista);
    }
    subMessaggioFatto(app().ui());
}

void frmImportArchivi::cmdImportaEloFIDE_Click() {
    Database db(app().installazione().percorso(kEloUfficiali));
    // Unlike the other two imports, this one opens the database first: without the EloFIDE table
    // it throws before the user is asked to pick a file.
    if (!db.esisteTabella(QStringLiteral("EloFIDE")))
        throw ErroreBasic(errn::InputTableNotFound, QStringLiteral("EloFIDE"));
    RichiestaFile rf;
    rf.cartellaIniziale = app().installazione().percorso(QStringLiteral("ondrel"));
    rf.titolo = QStringLiteral("Scelta File Elo FIDE - testo");
    rf.filtro = QStringLiteral("File Elofi3.txt |Elofi3.txt|");
    const QString lista = app().ui().fileApri(rf).value_or(QString());
    if (lista.isEmpty()) return;
    if (listaRifiutata(contieneListaEloFIDE(lista), QStringLiteral("Elo FIDE"), QStringLiteral("Importa Elo FIDE")))
        return;
    // With names matched without regard to case, a list named ...BAK would be its own copy: writing
    // the copy would destroy the list before it is read.
    const std::optional<QString> copia = percorsoCopiaSenzaVirgole(lista);
    if (!copia) {
        app().ui().msgBox(QStringLiteral("Il file ") + QFileInfo(lista).fileName() +
                              QStringLiteral(" ha lo stesso nome della sua copia senza virgole: rinominarlo "
                                             "prima di importarlo\nNon si può proseguire"),
                          Pulsanti::OK, Icona::Critica);
        return;
    }
    {
        Clessidra c;
        // The copy's path can be dereferenced here because the empty case has already returned
        // with a message.
        importaEloFIDE(db, lista, *copia);
    }
    subMessaggioFatto(app().ui());
}

}  // namespace talmor
