/*
 * Carries out the maintenance commands that act on the whole player file, and opens late entry.
 * The constructor ties menu commands to handlers by name; the handlers deal with messages and the
 * grid, and leave the work on the records to free functions that take the installation and the
 * state. Forcing data takes three steps: the menu opens an empty grid, clicks fill single cells,
 * and the confirm button gathers the column and applies it to the file.
 */
#include "registration/ui/PannelloManutenzione.h"

#include "core/Ricerche.h"
#include "core/ui/frmTorneo.h"
#include "registration/Correzioni.h"
#include "registration/FileGiocatori.h"
#include "registration/Manutenzione.h"
#include "registration/Iscrizione.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "registration/ui/frmInserimentoRitardatari.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talmor {

PannelloManutenzione::PannelloManutenzione(frmTorneo &f) : PannelloTorneo(f) {
    msgForzamentiAnagrafici_ = new FlexGrid(f.corpo());
    msgForzamentiAnagrafici_->setObjectName(QStringLiteral("msgForzamentiAnagrafici"));
    msgForzamentiAnagrafici_->hide();
    connect(msgForzamentiAnagrafici_, &FlexGrid::Click, this,
            [this] { frm().esegui([this] { msgForzamentiAnagrafici_Click(); }); });
    cmdForzaDatiAnagrafici_ = new QPushButton(QStringLiteral("Conferma forzamento"), f.corpo());
    cmdForzaDatiAnagrafici_->setObjectName(QStringLiteral("cmdForzaDatiAnagrafici"));
    posizionaTwips(cmdForzaDatiAnagrafici_, 200, 6200, 2500, 400);
    cmdForzaDatiAnagrafici_->hide();
    connect(cmdForzaDatiAnagrafici_, &QPushButton::clicked, this,
            [this] { frm().esegui([this] { cmdForzaDatiAnagrafici_Click(); }); });

    comando(QStringLiteral("mnuNormalizzazioneNomi"), [this] { mnuNormalizzazioneNomi_Click(); });
    comando(QStringLiteral("mnuCompattamentoFiles"), [this] { mnuCompattamentoFiles_Click(); });
    comando(QStringLiteral("mnuInserimentoRitardatari"), [this] { mnuInserimentoRitardatari_Click(); });
    comando(QStringLiteral("mnuForzamentoDatiAnagrafici"), [this] { mnuForzamentoDatiAnagrafici_Click(); });
    comando(QStringLiteral("mnuForzamentoCircolo"), [this] { forzaGruppo(int(Raggruppamento::Circolo)); });
    comando(QStringLiteral("mnuForzamentoProvincia"), [this] { forzaGruppo(int(Raggruppamento::Provincia)); });
    comando(QStringLiteral("mnuForzamentoRegione"), [this] { forzaGruppo(int(Raggruppamento::Regione)); });
}

void PannelloManutenzione::pulisciVideo() {
    cmdForzaDatiAnagrafici_->hide();
    msgForzamentiAnagrafici_->hide();
}

// The talmor:: prefix is needed: inside the class the bare name finds this method, which hides the
// free function and takes no arguments.
void PannelloManutenzione::subNormalizzaNomi() { talmor::subNormalizzaNomi(app().installazione(), stato()); }

void PannelloManutenzione::subCompattamentoFiles() { talmor::subCompattamentoFiles(app().installazione(), stato()); }

void PannelloManutenzione::mnuNormalizzazioneNomi_Click() {
    subNormalizzaNomi();
    subMessaggioFatto(app().ui());
}

void PannelloManutenzione::mnuCompattamentoFiles_Click() {
    // An empty optional lets the compaction go ahead; otherwise the text is the reason for the
    // refusal and is shown as it stands. The test is made in this handler, so a direct call of
    // this pane's subCompattamentoFiles shows no such message.
    if (std::optional<QString> m = compattamentoRifiutato(app().installazione(), stato())) {
        app().ui().msgBox(*m, Pulsanti::OK, Icona::Critica);
        return;
    }
    subCompattamentoFiles();
}

void PannelloManutenzione::mnuInserimentoRitardatari_Click() {
    Stato &s = stato();
    if (s.TurnoInCorso != 1) {
        app().ui().msgBox(QStringLiteral("Il torneo selezionato è al turno n.") + basic::Str(s.TurnoAttivo) +
                              QStringLiteral("\ninserimento ritardatari non consentito"),
                          Pulsanti::OK, Icona::Critica, QStringLiteral("Messaggio di errore."));
        frm().subPulisciVideo();
        return;
    }
    // The mode is set before the registration screen opens, because ordinary registration and late
    // entry share that screen.
    s.ModoOperativo = kModoRitardatari;
    frmInserimentoRitardatari &w = app().forms().carica<frmInserimentoRitardatari>();
    w.mostraSopra(frm());
    // Taken before the registration screen opens, so the box shows the count without the late
    // entrants still to be added.
    w.txtNumeroGiocatoriPrima->setText(basic::cifre(s.NumeroGiocatori));
    frm().pannello<PannelloIscrizioni>().mnuIscrizioni_Click();
}

void PannelloManutenzione::mnuForzamentoDatiAnagrafici_Click() {
    frm().subPulisciVideo();
    frm().pctSfondo()->hide();
    PannelloIscrizioni &iscrizioni = frm().pannello<PannelloIscrizioni>();
    // The card is laid out here but not shown: the forcing grid borrows its position, size and
    // format string, which are only certain after this call.
    iscrizioni.subSchedaAnagraficaVuota();
    FlexGrid *scheda = iscrizioni.msgAnagrafe();
    msgForzamentiAnagrafici_->setGeometriaTwips(scheda->sinistraTwips(), scheda->altoTwips(), scheda->larghezzaTwips(),
                                                scheda->altezzaTwips());
    GridData &g = msgForzamentiAnagrafici_->dati();
    g.setRows(1);
    g.setFixedCols(0);
    g.setFormatString(scheda->dati().FormatString());
    // Row 0 is the heading and rows 1 to 21 take values, so the card rows after 21 are not offered
    // for forcing.
    g.setRows(22);
    g.setCols(2);
    for (int r = 1; r <= 21; ++r) {
        g.setTextMatrix(r, 0, didascaliaScheda(r));
        // Each opening starts with empty values, so nothing typed for an earlier forcing is
        // applied again.
        g.setTextMatrix(r, 1, QString());
        // The back colour goes to the current cell, so Row and Col must be moved before it is set.
        // Locked rows turn grey, and the others get an invalid QColor, which stands for no colour
        // of their own.
        g.setRow(r);
        g.setCol(1);
        g.setCellBackColor(rigaBloccata(r) ? QColor(0x80, 0x80, 0x80) : QColor());
    }
    // Replaces the Dato Originale caption that came with the card's format string, so it has to
    // follow that call.
    g.setTextMatrix(0, 1, QStringLiteral("Dato "));
    msgForzamentiAnagrafici_->show();
    cmdForzaDatiAnagrafici_->show();
}

void PannelloManutenzione::msgForzamentiAnagrafici_Click() {
    GridData &g = msgForzamentiAnagrafici_->dati();
    const int riga = g.Row();
    // The heading and the locked rows open no input box, which keeps the values of locked rows
    // empty up to the confirmation.
    if (riga < 1 || riga > 21 || rigaBloccata(riga)) return;
    QString v = app().ui().inputBox(QStringLiteral("Correzione dato: ") + g.TextMatrix(riga, 0),
                                    QStringLiteral("Correzione dati Anagrafici"), g.TextMatrix(riga, 1),
                                    PosizioneTwips{5800, 1900});
    // A code that goes to the federation's transmission file takes no comma, which would split it.
    if (rigaCodiceFSI(riga) && codiceFSIRifiutato(v)) {
        app().ui().msgBox(QStringLiteral("Attenzione: Dato non valido!"), Pulsanti::OK, Icona::Esclamazione,
                          QStringLiteral("Correzione dati Anagrafici"));
        return;
    }
    // The value is kept in capitals in the grid alone; the player file is untouched until
    // cmdForzaDatiAnagrafici_Click.
    g.setTextMatrix(riga, 1, basic::UCase(v));
}

void PannelloManutenzione::cmdForzaDatiAnagrafici_Click() {
    GridData &g = msgForzamentiAnagrafici_->dati();
    QStringList valori;
    // Row r goes to index r - 1, so row 13 is read at index 12. Locked rows are included, with
    // their empty text, to keep the positions aligned.
    for (int r = 1; r <= 21; ++r) valori << g.TextMatrix(r, 1);
    applicaForzamento(app().installazione(), stato(), valori);
    frm().subPulisciVideo();
}

// tipo is a Raggruppamento value carried as an int, so a caller must pass the number of one of its
// enumerators.
void PannelloManutenzione::forzaGruppo(int tipo) {
    forzaGruppoClassifica(app().installazione(), stato(), Raggruppamento(tipo));
    subMessaggioFatto(app().ui());
}

}  // namespace talmor
