/*
 * Builds the event's reports in the grid of PannelloReportFestival and prints entry-fee receipts
 * from a frame of its own. A report command opens the report surface with a title, hides the grid,
 * reads the members' data and fills the grid, which is shown again at the end. The receipts run in
 * steps that share the frame's controls: the menu command fills the tournament box, a choice there
 * fills the player list, and the print button uses the players still ticked. The player list
 * carries record numbers from the second step to the third.
 */
#include "events/ui/PannelloManifestazione.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/ui/Applicazione.h"
#include "events/ClassificaTerritoriale.h"
#include "events/ElenchiFestival.h"
#include "events/MembriLetti.h"
#include "core/RicercheComando.h"
#include "events/RicevuteFestival.h"
#include "events/ui/PannelloReportFestival.h"
#include "events/ui/frmFestival.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Stampante.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaSpunte.h"

namespace talmor {

using namespace basic;

namespace {

// Makes a white-on-blue caption of the receipt frame. Without the filled background the blue could
// be missing behind the text, and the size is the same for each caption, so only the position is
// passed.
QLabel *etichetta(QWidget *padre, const QString &testo, const char *nome, int x, int y) {
    QLabel *l = controlloTwips(new QLabel(testo, padre), nome, x, y, 1215, 495);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);  // a label of the size given wraps its caption onto a second line
    l->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; background-color: #0000FF; }"));
    return l;
}

// Shows the grid, built hidden, at its place.
struct GrigliaInCostruzione {
    FlexGrid *griglia;
    // Hiding comes first, so the user sees neither the move nor the rows being added.
    GrigliaInCostruzione(FlexGrid *g, int x, int y, int larghezza, int altezza) : griglia(g) {
        g->hide();
        g->setGeometriaTwips(x, y, larghezza, altezza);
    }
    // Runs on every way out of the block, so the grid comes back even when reading the members
    // throws.
    ~GrigliaInCostruzione() { griglia->show(); }
};

}  // namespace

// The controls are made before the comando calls, because comando needs a control or menu entry of
// the given name to exist; cmdStampaRicevute is made right here.
PannelloManifestazione::PannelloManifestazione(frmFestival &f) : PannelloFestival(f) {
    fraRicevute_ = controlloTwips(new QGroupBox(QStringLiteral("Gestione Ricevute"), f.corpo()), "fraRicevute", 240,
                                  720, 6615, 5175);
    lblDataRicevuta_ = etichetta(fraRicevute_, QStringLiteral("Data Ricevuta"), "lblDataRicevuta", 120, 360);
    txtDataRicevuta_ = controlloTwips(new QLineEdit(fraRicevute_), "txtDataRicevuta", 1440, 360, 2295, 495);
    lblImportoRicevuta_ =
        etichetta(fraRicevute_, QStringLiteral("Quota  Iscrizione"), "lblImportoRicevuta", 120, 960);
    txtImportoRicevuta_ = controlloTwips(new QLineEdit(fraRicevute_), "txtImportoRicevuta", 1440, 960, 2295, 495);
    cmbElenco_ = new ComboSemplice(fraRicevute_);
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPointSizeF(9.75);
    cmbElenco_->setFont(carattere);
    controlloTwips(cmbElenco_, "cmbElenco", 120, 1560, 3615, 2820);
    lstElencoGiocatoriRicevuta_ =
        controlloTwips(new ListaSpunte(fraRicevute_), "lstElencoGiocatoriRicevuta", 3840, 360, 2535, 4335);
    lstElencoGiocatoriRicevuta_->hide();
    cmdStampaRicevute_ = controlloTwips(new QPushButton(QStringLiteral("Stampa Ricevute"), fraRicevute_),
                                        "cmdStampaRicevute", 120, 4560, 3615, 495);
    fraRicevute_->hide();
    // PannelloCorrezioniFestival fetches this list in its constructor and later fills and places
    // it, so this pane has to be created before that one. The place given here is only a starting
    // one.
    lstElencoDati_ = controlloTwips(new QListWidget(f.corpo()), "lstElencoDati", 120, 700, 4000, 3000);
    lstElencoDati_->hide();

    comando(QStringLiteral("mnuClassificaPerProvincia"), [this] { mnuClassificaPerProvincia_Click(); });
    comando(QStringLiteral("mnuClassificaPerRegione"), [this] { mnuClassificaPerRegione_Click(); });
    comando(QStringLiteral("mnuElencoPartecipanti"), [this] { mnuElencoPartecipanti_Click(); });
    comando(QStringLiteral("mnuRiepilogoNumeri"), [this] { mnuRiepilogoNumeri_Click(); });
    comando(QStringLiteral("mnuRicevuteIscrizioni"), [this] { mnuRicevuteIscrizioni_Click(); });
    comando(QStringLiteral("cmdStampaRicevute"), [this] { cmdStampaRicevute_Click(); });
    // The activated signal comes from a choice by the user, not from changes made in code, so
    // filling the box in mnuRicevuteIscrizioni_Click reads no player file. The call goes through
    // esegui because this signal is connected directly and not through comando.
    connect(cmbElenco_, &QComboBox::activated, this, [this](int) { frm().esegui([this] { cmbElenco_Click(); }); });
}

// The controls are only hidden: the amount, the date and the ticks keep their values.
void PannelloManifestazione::pulisciVideo() {
    fraRicevute_->hide();
    lstElencoDati_->hide();
}

// Serves both standings commands; the territory decides the title and the data read.
void PannelloManifestazione::classifica(Territorio t) {
    PannelloReportFestival &report = frm().pannello<PannelloReportFestival>();
    report.subApriFinestraStampe(titoloClassificaTerritoriale(t));
    Clessidra clessidra;
    {
        // The inner block ends the guard's life here, so the grid is visible again before the
        // button below is enabled. If the reading throws, the button is left as it was.
        GrigliaInCostruzione g(report.msgStampe(), 10, 600, 12000, 6000);
        const DatiClassificaTerritoriale dati = leggiClassificaTerritoriale(app().installazione(), t);
        riempiClassificaTerritoriale(report.msgStampe()->dati(), dati);
    }
    if (auto *b = frm().findChild<QAbstractButton *>(QStringLiteral("cmdNuovoHTML"))) b->setEnabled(true);
}

void PannelloManifestazione::mnuClassificaPerProvincia_Click() { classifica(Territorio::Provincia); }

void PannelloManifestazione::mnuClassificaPerRegione_Click() { classifica(Territorio::Regione); }

void PannelloManifestazione::mnuElencoPartecipanti_Click() {
    PannelloReportFestival &report = frm().pannello<PannelloReportFestival>();
    report.subApriFinestraStampe(QStringLiteral("Elenco partecipanti"));
    Clessidra clessidra;
    const Installazione &inst = app().installazione();
    GrigliaInCostruzione g(report.msgStampe(), 20, 800, 12000, 6000);
    RicercheComando ricerche(inst);
    riempiElencoPartecipanti(report.msgStampe()->dati(), leggiMembriFestival(inst), ricerche);
}

void PannelloManifestazione::mnuRiepilogoNumeri_Click() {
    PannelloReportFestival &report = frm().pannello<PannelloReportFestival>();
    report.subApriFinestraStampe(QStringLiteral("Riepilogo partecipazione torneo"));
    frm().msgInformazioniTornei()->hide();
    Clessidra clessidra;
    FlexGrid *griglia = report.msgStampe();
    // The height of 800 is provisional, since the number of members is known only after the
    // reading.
    GrigliaInCostruzione g(griglia, 20, 800, 7000, 800);
    const std::vector<MembroLetto> membri = leggiMembriFestival(app().installazione());
    riempiRiepilogoNumeri(griglia->dati(), membri);
    // 200 twips a member row and 200 for the total's row.
    griglia->setGeometriaTwips(20, 800, 7000, 800 + 200 * (static_cast<int>(membri.size()) + 1));
}

void PannelloManifestazione::mnuRicevuteIscrizioni_Click() {
    PannelloReportFestival &report = frm().pannello<PannelloReportFestival>();
    report.subApriFinestraStampe(QStringLiteral("Ricevute iscrizione"));
    // The surface was opened for its title; the receipt frame takes the place of the grid.
    report.msgStampe()->hide();
    Clessidra clessidra;
    const std::vector<MembroLetto> membri = leggiMembriFestival(app().installazione(), false);
    cmbElenco_->clear();
    // The item text is the only link back to the member's file: nomeFileDaVoceRicevute takes the
    // name out of it again, so the two functions must agree on the format.
    for (const MembroLetto &m : membri) cmbElenco_->addItem(voceRicevute(m.nomeFile, m.torneo));
    // The date is set anew at each opening, but the user may change it, and the receipts print the
    // text as it then stands.
    txtDataRicevuta_->setText(CStr(app().orologio().adesso().date()));
    fraRicevute_->show();
    fraRicevute_->raise();
    frm().msgInformazioniTornei()->hide();
}

void PannelloManifestazione::cmbElenco_Click() {
    const FileDelTorneo file(app().installazione(), Trim(nomeFileDaVoceRicevute(cmbElenco_->currentText())));
    // Emptied before the file is opened, so a failure to open does not leave the previous
    // tournament's players under the new name.
    lstElencoGiocatoriRicevuta_->svuota();
    FileCasuale g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    const int n = g.numeroRecord();
    // Record numbers start at 1, unlike the rows of the list, which start at 0.
    for (int i = 1; i <= n; ++i) {
        const Record r = g.leggiRecord(i, layoutRecordGiocatore());
        if (giocatoreFittizio(r)) continue;  // no participant: no fee
        // The record number is kept with the name because skipped records shift the rows: if
        // record 2 of 3 is fictitious, rows 0 and 1 carry 1 and 3.
        lstElencoGiocatoriRicevuta_->aggiungi(r.get("CognomeNome"), i);
        // The row just added is the last one, at quanti() - 1.
        lstElencoGiocatoriRicevuta_->setSpuntato(lstElencoGiocatoriRicevuta_->quanti() - 1, true);
    }
    g.chiudi();
    lstElencoGiocatoriRicevuta_->show();
}

void PannelloManifestazione::cmdStampaRicevute_Click() {
    // The amount and the tournament are checked before the font dialog, so the user chooses no
    // font for a print that cannot start.
    if (importoRicevuta(txtImportoRicevuta_->text()) == 0) {
        app().ui().msgBox(QStringLiteral("Manca l'importo della ricevuta - non si può stampare"));
        return;
    }
    if (Trim(cmbElenco_->currentText()).isEmpty()) {
        app().ui().msgBox(QStringLiteral("Manca l'indicazione del torneo - non si può stampare"));
        return;
    }
    const QString nomeFile = Trim(nomeFileDaVoceRicevute(cmbElenco_->currentText()));
    SceltaFont preimpostato;
    preimpostato.nome = QStringLiteral("Arial");
    const std::optional<SceltaFont> scelto = app().ui().font(preimpostato);
    // Cancelling the font dialog ends the command before any file is opened.
    if (!scelto) return;
    // Only ErroreBasic is absorbed here; an exception of another type still leaves the method.
    try {
        const FileDelTorneo file(app().installazione(), nomeFile);
        FileCasuale t = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        // The tournament's own data are in record 1 of its file.
        const Record torneo = t.leggiRecord(1, layoutRecordTorneo());
        FileCasuale g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        std::vector<QString> nomi;
        // Names are read again from the file by the stored record number, not by the row, and
        // follow the order of the list.
        for (int i = 0; i < lstElencoGiocatoriRicevuta_->quanti(); ++i)
            if (lstElencoGiocatoriRicevuta_->spuntato(i))
                nomi.push_back(
                    g.leggiRecord(lstElencoGiocatoriRicevuta_->dato(i), layoutRecordGiocatore()).get("CognomeNome"));
        g.chiudi();
        Stampante &p = app().stampante();
        // The device is set just before printing, so the receipts go to the printer that is
        // current at this moment.
        p.setDispositivo(app().stato.StampanteCorrente);
        // The amount goes on as the text typed; its numeric value served only for the check above.
        stampaRicevute(p, torneo, nomi, txtImportoRicevuta_->text(), txtDataRicevuta_->text(), scelto->nome,
                       scelto->dimensione);
        t.chiudi();
    } catch (const ErroreBasic &) {
        // A tournament without its files, or a printer that fails, ends the receipts without a word.
    }
}

}  // namespace talmor
