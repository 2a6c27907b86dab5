/*
 * Adds a region or school column to the general standings, and enters or lists the configurations
 * for special standings. All the commands work on the report grid owned by PannelloReport and
 * fetch it again each time, so no state is kept here between them. The entry of a configuration
 * has a fixed order: a valid name first, then the groups, written one at a time, and the
 * description last.
 */
#include "standings/ui/PannelloClassificheSpeciali.h"

#include <QLabel>

#include "core/Stato.h"
#include "core/ui/Applicazione.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGrid.h"
#include "standings/ConfigurazioniClassifica.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

namespace {

const QString kTitoloInserimento =
    QStringLiteral("Inserimento nuovo gruppo di profili per classifiche speciali");
// Where the boxes of the groups and of the description stand.
constexpr PosizioneTwips kPosizioneDomande{5000, 5000};

}  // namespace

PannelloClassificheSpeciali::PannelloClassificheSpeciali(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuClassificaConRegioni"), [this] { mnuClassificaConRegioni_Click(); });
    comando(QStringLiteral("mnuClassificaConScuole"), [this] { mnuClassificaConScuole_Click(); });
    comando(QStringLiteral("mnuNuovoGruppoClassifica"), [this] { mnuNuovoGruppoClassifica_Click(); });
    comando(QStringLiteral("mnuConfigurazioniEsistenti"), [this] { mnuConfigurazioniEsistenti_Click(); });
}

// Lets the plain standings command do the scoring, ranking and layout, then works over its
// finished grid. That command ends by showing the grid, so it is hidden again while the column is
// refilled, and the widths are fitted a second time because the new texts can differ in length.
void PannelloClassificheSpeciali::classificaConColonna(ColonnaClassifica colonna) {
    frm().pannello<PannelloRisultati>().mnuClassifica_Click();
    PannelloReport &report = frm().pannello<PannelloReport>();
    FlexGrid *g = report.msgStampe();
    g->hide();
    riempiColonnaClassifica(app().installazione(), stato().NomeFile, colonna, g->dati());
    report.subLarghezzaColonneStampa();
    g->show();
}

void PannelloClassificheSpeciali::mnuClassificaConRegioni_Click() {
    classificaConColonna(ColonnaClassifica::Regione);
}

void PannelloClassificheSpeciali::mnuClassificaConScuole_Click() {
    classificaConColonna(ColonnaClassifica::Scuola);
}

void PannelloClassificheSpeciali::mnuNuovoGruppoClassifica_Click() {
    Ui &ui = app().ui();
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(QStringLiteral("Inserimento configurazione di classifica"));
    std::optional<QString> nome;
    while (!nome) {
        const QString digitato =
            ui.inputBox(QStringLiteral("Inserisci il nome del nuovo raggruppamento."), kTitoloInserimento);
        // Tested before the validity check, because an empty answer means giving up and must leave
        // the loop, not be refused and asked again.
        if (nomeConfigurazioneVuoto(digitato)) {
            frm().subPulisciVideo();
            return;
        }
        nome = nomeConfigurazione(digitato);
        if (!nome)
            ui.msgBox(QStringLiteral("Nome del raggruppamento non valido."), Pulsanti::OK,
                      Icona::Esclamazione, kTitoloInserimento);
    }

    frm().pctSfondo()->hide();
    FlexGrid *g = report.msgStampe();
    GridData &d = g->dati();
    // Down to the heading row; the loop below adds one row per group. The seven columns are the
    // blank first one and the six answers.
    d.setRows(1);
    d.setCols(7);
    d.setFormatString(QStringLiteral(
        "|<ID Gruppo|<Denominazione                         |<Località                        |<Attributo 1  "
        "                   |<Attributo 2                     |<Attributo 3                     "));
    g->show();

    FileGruppiClassifica file(app().installazione(), *nome);
    const char *const domande[] = {"Chiave identificativa (Max 5 caratteri)",
                                   "Denominazione gruppo",
                                   "Luogo riferimento",
                                   "Attributo 1",
                                   "Attributo 2",
                                   "Attributo 3"};
    // n counts the groups from 1 and is both the grid row and the number handed to the file. For
    // the second group, n = 2: the grid grows to 3 rows and the answers go to row 2, columns 1 to
    // 6.
    for (int n = 1;; ++n) {
        d.setRows(n + 1);
        QString risposte[6];
        for (int c = 0; c < 6; ++c) {
            risposte[c] =
                ui.inputBox(QString::fromUtf8(domande[c]), kTitoloInserimento, {}, kPosizioneDomande);
            d.setTextMatrix(n, c + 1, risposte[c]);
        }
        // Written before the question that follows, so at least one group is stored and a stop
        // after any group includes the one just entered.
        file.scrivi(n, {risposte[0], risposte[1], risposte[2], risposte[3], risposte[4], risposte[5]});
        if (ui.msgBox(QStringLiteral("Inserisco un'altra classe?"), Pulsanti::YesNo, Icona::Nessuna,
                      kTitoloInserimento) != Risposta::Yes)
            break;
    }
    file.chiudi();
    const QString descrizione = ui.inputBox(QStringLiteral("Inserisci descrizione gruppo"),
                                            kTitoloInserimento, {}, kPosizioneDomande);
    scriviDescrizioneConfigurazione(app().installazione(), *nome, descrizione);
    frm().subPulisciVideo();
}

void PannelloClassificheSpeciali::mnuConfigurazioniEsistenti_Click() {
    frm().subPulisciVideo();
    frm().pctSfondo()->hide();
    FlexGrid *g = frm().pannello<PannelloReport>().msgStampe();
    g->setGeometriaTwips(10, 1000, 7000, g->altezzaTwips());
    GridData &d = g->dati();
    d.setRows(1);
    d.setCols(2);
    d.setFormatString(QStringLiteral(
        "|<Denominazione               |<Descrizione                                               "
        "                                     "));
    const auto elenco = elencoConfigurazioni(app().installazione());
    for (const auto &[file, descrizione] : elenco) {
        // The row count before growing is the index of the new row: with the heading alone Rows()
        // is 1, so the first configuration lands in row 1.
        const int riga = d.Rows();
        d.setRows(riga + 1);
        d.setTextMatrix(riga, 0, QString());
        d.setTextMatrix(riga, 1, file);
        d.setTextMatrix(riga, 2, descrizione);
    }
    if (elenco.empty())
        app().ui().msgBox(QStringLiteral("Nessun raggruppamento è presente."), Pulsanti::OK, Icona::Nessuna,
                          QStringLiteral("Ricerca profili per classifiche speciali."));
    g->show();
}

}  // namespace talmor
