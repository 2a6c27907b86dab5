// The registration screen of the main window: the registered list, the archive combo, the status
// combo, the confirmation of a card and the archive combo's click.
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "archive/ui/frmEloUfficiali.h"
#include "core/Stato.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Ui.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "registration/FileGiocatori.h"
#include "registration/Iscrizione.h"
#include "registration/Manutenzione.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "registration/ui/frmDatiIndividualiGiocatore.h"

namespace talmor {

using namespace basic;

namespace {

// The bars part the columns: 20 headings, one for each of the kColonneIscritti cells of a row. The
// literal is broken in the middle of the "Citta" heading, so the two halves must stay adjacent.
const QString kFormatoIscritti = QStringLiteral(
    "n.  |<Cognome Nome               |<Cat. |<Eta|<FTG|<Sex|<Circolo|<Indirizzo              |<CAP     "
    "|<Citta     "
    "           |<Pr.|<Telefono    |<D.Nasc.|<1°Elo|<1° K|<2°Elo|<Codice|<Status|<Nazione|<E.FIDE");
constexpr int kColonneIscritti = 20;

QString testo(const QVariant &v) { return testoCampo(v); }

QString giocatoriInseriti(int n) {
    return QStringLiteral("Giocatori inseriti") + Str(n);
}
QString iscrittiFinora(int n) {
    return QStringLiteral("Iscritti finora n. ") + Str(n);
}

}  // namespace

// Builds the registration controls once, all hidden, as children of the window's body, which
// deletes them. mnuIscrizioni_Click places, fills and shows them later. The two buttons live
// inside fraIscrizioni_, so hiding or showing the frame is enough for both.
void PannelloIscrizioni::creaControlliIscrizione() {
    frmTorneo &f = frm();
    msgDatiIndividualiTorneo_ = new FlexGrid(f.corpo());
    msgDatiIndividualiTorneo_->setObjectName(QStringLiteral("msgDatiIndividualiTorneo"));
    msgDatiIndividualiTorneo_->hide();
    connect(msgDatiIndividualiTorneo_, &FlexGrid::DblClick, this,
            [this] { frm().esegui([this] { msgDatiIndividualiTorneo_DblClick(); }); });

    // A sorted simple combo: the archive is browsed in its list, always open beneath the box.
    cmbDatiArchivio_ = new ComboSemplice(f.corpo());
    cmbDatiArchivio_->setObjectName(QStringLiteral("cmbDatiArchivio"));
    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    courier.setStyleHint(QFont::TypeWriter);  // fixed pitch also where Courier is missing
    courier.setFixedPitch(true);
    cmbDatiArchivio_->setFont(courier);
    cmbDatiArchivio_->hide();
    // Qt emits activated for the user's choice only. The setCurrentIndex(-1) calls that empty the
    // box from code therefore never start an archive lookup.
    connect(cmbDatiArchivio_, &QComboBox::activated, this,
            [this, &f](int) { f.esegui([this] { cmbDatiArchivio_Click(); }); });

    fraIscrizioni_ = new QGroupBox(f.corpo());
    fraIscrizioni_->setObjectName(QStringLiteral("fraIscrizioni"));
    posizionaTwips(fraIscrizioni_, 5760, 720, 1400, 1200);
    cmdConfermaIscrizione_ = new QPushButton(QStringLiteral("Confer&ma Iscrizione"), fraIscrizioni_);
    cmdConfermaIscrizione_->setObjectName(QStringLiteral("cmdConfermaIscrizione"));
    posizionaTwips(cmdConfermaIscrizione_, 60, 120, 1280, 480);
    cmdIscrizioneIndividuale_ = new QPushButton(QStringLiteral("&Iscrizione Individuale"), fraIscrizioni_);
    cmdIscrizioneIndividuale_->setObjectName(QStringLiteral("cmdIscrizioneIndividuale"));
    posizionaTwips(cmdIscrizioneIndividuale_, 60, 660, 1280, 480);
    fraIscrizioni_->hide();

    comando(QStringLiteral("mnuIscrizioni"), [this] { mnuIscrizioni_Click(); });
    comando(QStringLiteral("cmdConfermaIscrizione"), [this] { subConfermaIscrizione(); });
    comando(QStringLiteral("cmdIscrizioneIndividuale"), [this] { cmdIscrizioneIndividuale_Click(); });
}

// Finds the grid by object name among the children of the body and creates it hidden when nobody
// has yet. The name set here is what lets the next call find the same grid instead of adding a
// second one.
FlexGrid *PannelloIscrizioni::msgDati() {
    // The archive-matching grid: registration only empties it, and the archive combo counts its rows.
    auto *g = frm().corpo()->findChild<FlexGrid *>(QStringLiteral("msgDati"));
    if (!g) {
        g = new FlexGrid(frm().corpo());
        g->setObjectName(QStringLiteral("msgDati"));
        g->hide();
    }
    return g;
}

// Sorts the list by name, column 1. Each number in column 0 moves with its row, so after this a
// row's position says nothing about the player's number. With the heading alone there is no data
// row to select and the sort is skipped.
void PannelloIscrizioni::ordinaIscritti() {
    GridData &g = msgDatiIndividualiTorneo_->dati();
    if (g.Rows() <= g.FixedRows()) return;
    g.setRow(g.FixedRows());
    g.setRowSel(g.FixedRows());
    g.setCol(1);
    g.setColSel(1);
    g.setSort(Ordinamento::GeneraleCrescente);
}

// Appends one row at the end and leaves the sorting to the caller. A list shorter than 20 cells is
// accepted: value(c) gives an empty string for the missing ones.
void PannelloIscrizioni::aggiungiIscritto(const QStringList &celle) {
    GridData &g = msgDatiIndividualiTorneo_->dati();
    const int r = g.Rows();
    g.setRows(r + 1);
    for (int c = 0; c < kColonneIscritti; ++c) g.setTextMatrix(r, c, celle.value(c));
}

// Opens the registration screen: card, counter, registered list and archive combo are all rebuilt
// from the state, the player file and the archive, so nothing from an earlier tournament stays on
// view.
void PannelloIscrizioni::mnuIscrizioni_Click() {
    frmTorneo &f = frm();
    Stato &s = stato();
    f.subPulisciVideo();
    f.pctSfondo()->hide();
    f.subCaricaFileDT2();
    subSchedaAnagraficaVuota();

    // Players can be added only before the first round, unless the screen is opened for late
    // entrants. With TurnoInCorso 3 and an empty ModoOperativo the command stops here; with
    // kModoRitardatari it goes on.
    if (s.ModoOperativo != kModoRitardatari && s.TurnoInCorso != 0) {
        app().ui().msgBox(QStringLiteral("Il torneo selezionato è in corso\nInizializzarne uno nuovo"),
                          Pulsanti::OK, Icona::Critica, QStringLiteral("Messaggio di errore."));
        f.subPulisciVideo();
        return;
    }

    cmbStatusElo_->clear();
    cmbStatusElo_->addItems(testiOpzioneElo());
    // The first status is what a confirmation stores when the arbiter leaves the combo alone,
    // since subConfermaIscrizione reads its current text.
    cmbStatusElo_->setCurrentIndex(0);

    msgAnagrafe_->dati().setTextMatrix(0, 0, giocatoriInseriti(s.NumeroGiocatori));
    // Disabled, the card ignores the double click that edits stored data on the corrections
    // screen: PannelloCorrezioni::msgAnagrafe_DblClick returns at once. That screen enables it
    // again.
    msgAnagrafe_->setEnabled(false);
    msgAnagrafe_->show();

    // The counter is the text box of the report panel, borrowed and moved to the top left corner;
    // other screens place the same box elsewhere for their own use.
    QTextEdit *contatore = f.pannello<PannelloReport>().txtTesto();
    posizionaTwips(contatore, 0, 0, 4000, 670);
    contatore->setPlainText(iscrittiFinora(s.NumeroGiocatori));
    contatore->show();

    GridData &g = msgDatiIndividualiTorneo_->dati();
    g.Clear();
    g.setRows(1);
    g.setCols(kColonneIscritti);
    msgDatiIndividualiTorneo_->setGeometriaTwips(200, 6050, 11300, 1700);
    g.setFormatString(kFormatoIscritti);
    // The loop counter is both the record's number in the file and the number given to the row, so
    // the rows must be built before the sort. With no players the file is not even opened.
    if (s.NumeroGiocatori > 0) {
        FileGiocatori file(app().installazione(), s.NomeFile);
        for (int i = 1; i <= s.NumeroGiocatori; ++i) aggiungiIscritto(rigaIscrittoDaRecord(i, file.leggi(i)));
    }
    ordinaIscritti();
    msgDatiIndividualiTorneo_->show();

    cmbDatiArchivio_->clear();
    // One row is left in the matching grid, and its row count is the number that
    // cmbDatiArchivio_Click puts after "Sorteggio n. ".
    GridData &dati = msgDati()->dati();
    dati.setRows(1);
    dati.setCols(1);
    posizionaTwips(cmbDatiArchivio_, 7200, 1600, 4455, 1740);
    posizionaTwips(cmbStatusElo_, 7200, 1200, 4455, 315);
    cmbStatusElo_->show();

    {
        Clessidra clessidra;
        // In table order: the combo puts each entry at its place.
        const Database db = apriArchivioLocale(app().installazione());
        // Each entry carries its idCodice as item data. The click looks the player up by that code
        // and not by the text, so two entries with the same name, category and province stay
        // distinct.
        for (Recordset rs = db.apriRecordset(QStringLiteral("Anagrafe")); !rs.Eof(); rs.MoveNext())
            cmbDatiArchivio_->addItem(senzaNul(voceArchivio(testo(rs.campo(QStringLiteral("CognomeNome"))),
                                                   testo(rs.campo(QStringLiteral("Categoria"))),
                                                   testo(rs.campo(QStringLiteral("SiglaProvincia"))))),
                                      rs.campo(QStringLiteral("idCodice")));
        // Qt makes the first entry added to an empty combo the current one. Going back to -1 and
        // clearing the edit text leaves the box blank until the arbiter chooses.
        cmbDatiArchivio_->setCurrentIndex(-1);
        cmbDatiArchivio_->clearEditText();
    }
    cmbDatiArchivio_->show();
    fraIscrizioni_->show();

    app().forms().carica<frmEloUfficiali>().mostraPerIscrizione();

    if (s.ModoOperativo == kModoRitardatari) {
        if (Finestra *r = app().forms().trova(QStringLiteral("frmInserimentoRitardatari"))) r->mostraSopra(frm());
    }
    // The mode serves for one opening. Left in place, it would let the next opening past the check
    // for a tournament in progress.
    s.ModoOperativo = QString();
}

// Registers the player on the card: the checks come first, then the record is created, the list
// gets its row and the card is emptied for the next name. Until subCreaRecordGiocatore is reached,
// leaving the method changes nothing.
void PannelloIscrizioni::subConfermaIscrizione() {
    Ui &ui = app().ui();
    GridData &scheda = msgAnagrafe_->dati();
    const QString nome = scheda.TextMatrix(1, 1);
    if (Trim(nome).isEmpty()) {
        ui.msgBox(QStringLiteral("Seleziona o inserisci un giocatore"));
        return;
    }
    GridData &lista = msgDatiIndividualiTorneo_->dati();
    // The question is put once for each registered row with the same name, so two namesakes mean
    // two questions. A single No abandons the registration.
    for (int r = 1; r < lista.Rows(); ++r) {
        if (!stessoNome(lista.TextMatrix(r, 1), nome)) continue;
        if (ui.msgBox(QStringLiteral("Giocatore già presente. Continuare?"), Pulsanti::YesNo, Icona::Critica,
                      {}, 2) == Risposta::No)
            return;
    }

    // The card and the status are copied while they still hold the player, because the card is
    // blanked below. NumeroGiocatori is read only after the record is created: it numbers the new
    // row and feeds both counters.
    const QStringList valori = valoriScheda();
    const QString status = cmbStatusElo_->currentText();
    subCreaRecordGiocatore();
    const int n = stato().NumeroGiocatori;

    aggiungiIscritto(rigaIscrittoDaScheda(n, valori, status));
    ordinaIscritti();

    cmbDatiArchivio_->setCurrentIndex(-1);
    cmbDatiArchivio_->clearEditText();

    scheda.setTextMatrix(0, 0, giocatoriInseriti(n));
    // Blanking row 1 also guards against a second click: the next confirmation finds no name and
    // is refused, so the same player is not registered twice.
    for (int riga = 1; riga <= kRigheScheda; ++riga) scheda.setTextMatrix(riga, 1, QString());

    frm().pannello<PannelloReport>().txtTesto()->setPlainText(iscrittiFinora(n));

    try {
        if (frmEloUfficiali *v = app().forms().trova<frmEloUfficiali>()) {
            v->txtSelezione()->clear();
            v->activateWindow();
            v->txtSelezione()->setFocus();
        } else {
            cmbDatiArchivio_->setFocus();
        }
    } catch (...) {
        // Readying the viewer for the next name is a convenience; the player is registered.
    }
}

void PannelloIscrizioni::cmdIscrizioneIndividuale_Click() {
    frmDatiIndividualiGiocatore &w = app().forms().carica<frmDatiIndividualiGiocatore>();
    w.mostraSopra(frm());
    w.txtCognomeNome->setFocus();
}

// Copies the chosen archive player onto the card. Nothing is stored in the tournament until the
// confirmation, so the arbiter can go through several names first.
void PannelloIscrizioni::cmbDatiArchivio_Click() {
    const int indice = cmbDatiArchivio_->currentIndex();
    if (indice < 0) return;
    const QVariant codice = cmbDatiArchivio_->itemData(indice);

    const Database db = apriArchivioLocale(app().installazione());
    const Recordset a =
        db.apriRecordset(QStringLiteral("SELECT * FROM Anagrafe WHERE idCodice = ?"), {codice});
    // The rating comes from the list that the tournament uses, so both the player's code and
    // NomeArchivioElo must match. A player absent from that list is shown with -1 in row 13.
    const Recordset elo =
        db.apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo WHERE IdCodice = ? AND idArchivio = ?"),
                         {codice, stato().NomeArchivioElo});
    const bool conElo = !elo.Eof();

    GridData &g = msgAnagrafe_->dati();
    g.setTextMatrix(0, 0, QStringLiteral("Sorteggio n. ") + Str(msgDati()->dati().Rows()));
    auto scrivi = [&](int riga, const char *campo) {
        g.setTextMatrix(riga, 1, testo(a.campo(QString::fromUtf8(campo))));
    };
    scrivi(1, "CognomeNome");
    scrivi(2, "Categoria");
    scrivi(3, "FasciaEta");
    scrivi(5, "Sesso");
    scrivi(6, "idCircolo");
    scrivi(7, "Indirizzo");
    scrivi(8, "Cap");
    scrivi(9, "Citta");
    scrivi(10, "SiglaProvincia");
    scrivi(11, "Telefono");
    g.setTextMatrix(12, 1, dataSeiCifre(testo(a.campo(QStringLiteral("DataDiNascita")))));
    scrivi(15, "EloItalia");
    scrivi(16, "KappaEloItalia");
    scrivi(18, "idCodice");
    if (conElo) {
        g.setTextMatrix(13, 1, testo(elo.campo(QStringLiteral("EloCorrente"))));
        g.setTextMatrix(14, 1, testo(elo.campo(QStringLiteral("KappaCorrente"))));
    } else {
        g.setTextMatrix(13, 1, QStringLiteral("-1"));
    }

    cmdConfermaIscrizione_->setFocus();

    // The viewer, when open and visible, is brought near the same player by the first five
    // characters: "ROSSI MARIO" searches "ROSSI". It is not created here when it does not exist.
    frmEloUfficiali *v = app().forms().trova<frmEloUfficiali>();
    if (v && !v->isHidden())
        v->txtSelezione()->setText(Left(senzaNul(testo(a.campo(QStringLiteral("CognomeNome")))), 5));
}

// Deletes the player of the row after a confirmation. The number comes from column 0, because the
// list is sorted by name: row 1 may well hold player 14.
void PannelloIscrizioni::msgDatiIndividualiTorneo_DblClick() {
    GridData &g = msgDatiIndividualiTorneo_->dati();
    const int riga = g.Row();
    if (riga < g.FixedRows() || riga >= g.Rows()) return;
    const int n = int(Val(g.TextMatrix(riga, 0)));
    Stato &s = stato();
    const Installazione &inst = app().installazione();
    if (n < 1 || n > s.NumeroGiocatori) return;
    // A player who already stands in a stored round keeps his number: the opponents stored in the
    // other records and the round files name him by it.
    if (giocatoreInTurnoMemorizzato(inst, s, n)) {
        app().ui().msgBox(QStringLiteral("Il giocatore ha già giocato un turno memorizzato e non può essere eliminato.") +
                              QStringLiteral("\n") +
                              QStringLiteral("Per escluderlo dai turni successivi segnarlo come ritirato (Correzioni, Dati "
                                             "Individuali, Gestione Ritiri)."),
                          Pulsanti::OK, Icona::Critica);
        return;
    }
    QString nome;
    {
        FileGiocatori f(inst, s.NomeFile);
        nome = f.leggi(n).get("CognomeNome");
    }
    // Any answer other than Yes keeps the player, so closing the question without choosing deletes
    // nobody.
    if (app().ui().msgBox(QStringLiteral("Il giocatore ") + nome + QStringLiteral(" eliminato. Continuare  ?"),
                          Pulsanti::YesNo, Icona::Critica, QString(), 2) != Risposta::Yes)
        return;
    // The list is rebuilt from the file instead of losing one row, so that column 0 shows the
    // numbers as they stand after the deletion. The loop relies on NumeroGiocatori as
    // eliminaGiocatore leaves it.
    eliminaGiocatore(inst, s, n);
    g.setRows(g.FixedRows());
    FileGiocatori f(inst, s.NomeFile);
    for (int i = 1; i <= s.NumeroGiocatori; ++i) aggiungiIscritto(rigaIscrittoDaRecord(i, f.leggi(i)));
    f.chiudi();
    ordinaIscritti();
}

}  // namespace talmor
