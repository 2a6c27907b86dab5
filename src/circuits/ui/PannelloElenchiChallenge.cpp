/*
 * Runs the listing commands of the circuit window, reading the circuit's files and filling grids
 * with what they hold. The tournament, participant and qualification listings share one route:
 * open the print pane, hide and place its grid msgStampe, fill its data, then show it with its
 * label, so each listing replaces the one before. The individual card takes two steps, a picker
 * filled with names and then the choice that builds the card. The junior list passes through a
 * viewer form into msgCorrezioniAnagrafiche, where the membership check finds it.
 */
#include "circuits/ui/PannelloElenchiChallenge.h"

#include <QLineEdit>

#include "circuits/Challenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/reports/ElenchiChallenge.h"
#include "circuits/standings/ClassificaGenerale.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "circuits/ui/frmOutput.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmProgresso.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {
const QString kModoJuniores = QStringLiteral("junio.dbf");

// The lookups of one command, each asked once a code.
struct RicercheComando {
    // The lookups keep a reference to inst, so the installation must outlive this object.
    explicit RicercheComando(const Installazione &inst)
        : circolo([&inst](const QString &sigla) {
              // The lookup works on a copy, so nothing it does to its argument can reach the key
              // under which the answer is remembered.
              QString codice = sigla;
              return funNomeCircolo(inst, codice);
          }),
          regione([&inst](const QString &provincia) { return funRegioneProvincia(inst, provincia); }),
          scuola([&inst](const QString &codice) {
              DatiScuola dati;
              subCaricaDatiScuola(inst, codice, dati);
              return dati.TipoScuola + u' ' + dati.Denominazione;
          }) {}
    // std::ref makes the returned Ricerca point at the member here instead of copying it, so the
    // answers stay remembered in one place. The struct must therefore outlive the fill that uses
    // it, which is why callers keep it in a named local.
    Ricerca nomeCircolo() { return std::ref(circolo); }
    Ricerca nomeRegione() { return std::ref(regione); }
    Ricerca datiScuola() { return std::ref(scuola); }
    RicercaRicordata circolo, regione, scuola;
};

// The search goes by object name and type together and gives null when either differs, so the
// names must stay equal to those the form sets.
template <typename T>
T *trova(frmChallenge &f, const char *nome) {
    return f.corpo()->findChild<T *>(QString::fromUtf8(nome));
}

// The report grid hidden and placed as every listing of this pane places it.
FlexGrid *preparaStampe(PannelloReportChallenge &report, const QString &etichetta) {
    report.txtEtichettaStampe()->setText(etichetta);
    FlexGrid *griglia = report.msgStampe();
    // Hidden while its rows are replaced; the caller shows it again once it is full.
    griglia->hide();
    griglia->setGeometriaTwips(20, 800, 12000, 6000);
    return griglia;
}
}  // namespace

PannelloElenchiChallenge::PannelloElenchiChallenge(frmChallenge &f) : PannelloChallenge(f) {
    cmbScheda_ = trova<ComboSemplice>(f, "cmbScheda");
    msgNeutro_ = trova<FlexGrid>(f, "msgNeutro");
    msgCorrezioniAnagrafiche_ = trova<FlexGrid>(f, "msgCorrezioniAnagrafiche");
    // The activated signal comes from a choice by the user, not from changes made in code, so
    // clearing and refilling the picker builds no card.
    connect(cmbScheda_, &QComboBox::activated, this, [this] { frm().esegui([this] { cmbScheda_Click(); }); });
    comando(QStringLiteral("mnuStampaElencoTornei"), [this] { mnuStampaElencoTornei_Click(); });
    comando(QStringLiteral("mnuElencoTorneiProgrammati"), [this] { mnuElencoTorneiProgrammati_Click(); });
    comando(QStringLiteral("mnuElencoPartecipanti"), [this] { mnuElencoPartecipanti_Click(); });
    comando(QStringLiteral("mnuElencoQualificazioni"), [this] { mnuElencoQualificazioni_Click(); });
    comando(QStringLiteral("mnuStampaSchedaIndividuale"), [this] { mnuStampaSchedaIndividuale_Click(); });
    comando(QStringLiteral("mnuFileTesseramento"), [this] { mnuFileTesseramento_Click(); });
    comando(QStringLiteral("mnuElaborazioniControlloTesseramenti"),
            [this] { mnuElaborazioniControlloTesseramenti_Click(); });
}

// Both tournament listings read the same records; the flag picks the label and is handed on to the
// fill, which tells the two apart.
void PannelloElenchiChallenge::elencoTornei(bool programmati) {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    FlexGrid *griglia = preparaStampe(report, programmati ? kEtichettaTorneiProgrammati : kEtichettaTorneiOmologati);
    RicercheComando ricerche(app().installazione());
    riempiElencoTornei(griglia->dati(), leggiTorneiChallenge(frm().fileCorrente()), programmati, ricerche.nomeCircolo(),
                       ricerche.nomeRegione());
    griglia->show();
    report.txtEtichettaStampe()->show();
}

void PannelloElenchiChallenge::mnuStampaElencoTornei_Click() { elencoTornei(false); }
void PannelloElenchiChallenge::mnuElencoTorneiProgrammati_Click() { elencoTornei(true); }

void PannelloElenchiChallenge::mnuElencoPartecipanti_Click() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    FlexGrid *griglia = preparaStampe(report, kEtichettaPartecipanti);
    RicercheComando ricerche(app().installazione());
    const FileChallenge fc = frm().fileCorrente();
    riempiElencoPartecipanti(griglia->dati(),
                             leggiRecordChallenge(fc, FileChallenge::Tipo::Giocatori, layoutGiocatoreChallenge()),
                             ricerche.nomeCircolo(), ricerche.nomeRegione(), ricerche.datiScuola());
    griglia->show();
    report.txtEtichettaStampe()->show();
}

void PannelloElenchiChallenge::mnuElencoQualificazioni_Click() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    const FileChallenge fc = frm().fileCorrente();
    const Database db(fc.percorso(FileChallenge::Tipo::Database));
    // The rows are read before the grid is relabelled and hidden, so an exception from the
    // database leaves the grid and its label as the opening of the print pane left them.
    const std::vector<Qualificazione> righe = leggiQualificazioni(db);
    FlexGrid *griglia = preparaStampe(report, kEtichettaQualificazioni);
    riempiElencoQualificazioni(griglia->dati(), righe,
                               leggiRecordChallenge(fc, FileChallenge::Tipo::Giocatori, layoutGiocatoreChallenge()),
                               leggiTorneiChallenge(fc));
    griglia->show();
    report.txtEtichettaStampe()->show();
}

void PannelloElenchiChallenge::mnuStampaSchedaIndividuale_Click() {
    frm().pannello<PannelloReportChallenge>().subApriFinestraStampe();
    frm().setCursor(Qt::ArrowCursor);
    // Without this, a second use of the command would add every name again below the old ones.
    cmbScheda_->clear();
    const std::vector<Record> giocatori =
        leggiRecordChallenge(frm().fileCorrente(), FileChallenge::Tipo::Giocatori, layoutGiocatoreChallenge());
    // Each entry carries its record number, counted from 1, as item data: the player at
    // giocatori[2] gets 3, and cmbScheda_Click reads record 3 back from the file. The numbers hold
    // only while the file keeps its order.
    for (int r = 1; r <= int(giocatori.size()); ++r) cmbScheda_->addItem(giocatori[r - 1].get("CognomeNome"), r);
    posizionaTwips(cmbScheda_, 10, 100, 4005, 6615);
    cmbScheda_->show();
}

void PannelloElenchiChallenge::cmbScheda_Click() {
    const int indice = cmbScheda_->currentIndex();
    // The index is -1 when nothing is chosen, and there is then no record number to read.
    if (indice < 0) return;
    const int numero = cmbScheda_->itemData(indice).toInt();
    // The record number has already been taken from the picker, which is shown again at the end of
    // the method.
    frm().PulisciVideo();
    const FileChallenge fc = frm().fileCorrente();
    FileCasuale giocatori = fc.apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    const Record giocatore = giocatori.leggiRecord(numero, layoutGiocatoreChallenge());
    giocatori.chiudi();
    QString sigla = giocatore.get("SiglaCircolo");
    const QString circolo = funNomeCircolo(app().installazione(), sigla);
    msgNeutro_->setGeometriaTwips(4050, 900, 8000, 6000);
    riempiScheda(msgNeutro_->dati(), giocatore, leggiTorneiChallenge(fc), circolo);
    msgNeutro_->show();
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    // The visible card is msgNeutro; msgStampe receives the same texts but is not shown here.
    copiaTesti(msgNeutro_->dati(), report.msgStampe()->dati());
    // The page of "Crea file HTML" takes its name from the label, which stays hidden.
    report.txtEtichettaStampe()->setText(etichettaScheda(giocatore));
    cmbScheda_->show();
}

// The mode is set before the viewer is loaded. The error number and the grid texts must be taken
// out before scarica, because the viewer reference is not to be used after it. The copy is made
// even when there is an error, which is reported once the viewer is gone.
void PannelloElenchiChallenge::copiaJuniores() {
    app().stato.ModoOperativo = kModoJuniores;
    frmOutput &viewer = app().forms().carica<frmOutput>();
    const int errore = viewer.errore();
    copiaTesti(viewer.msgOutput()->dati(), msgCorrezioniAnagrafiche_->dati(), false);
    app().forms().scarica(&viewer);
    if (errore != 0) frm().segnalaErrore(errore);
}

void PannelloElenchiChallenge::mnuFileTesseramento_Click() {
    copiaJuniores();
    GridData &g = msgCorrezioniAnagrafiche_->dati();
    msgCorrezioniAnagrafiche_->setGeometriaTwips(100, 800, 10000, 6000);
    const int larghezze[] = {100, 2000, 2000};
    // The second bound covers a list with fewer than three columns: with two, only columns 0 and 1
    // get a width.
    for (int c = 0; c < 3 && c < g.Cols(); ++c) g.setColWidth(c, larghezze[c]);
    ordinaGenerale(g, 1);
    msgCorrezioniAnagrafiche_->show();
}

void PannelloElenchiChallenge::mnuElaborazioniControlloTesseramenti_Click() {
    Clessidra clessidra;
    copiaJuniores();
    ordinaGenerale(msgCorrezioniAnagrafiche_->dati(), 2);
    // The participants listing is the base of the check: it fills msgStampe and shows it, so the
    // grid is hidden again below while the membership data is added.
    mnuElencoPartecipanti_Click();
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    FlexGrid *griglia = report.msgStampe();
    griglia->hide();
    ProgressoComando progresso(app());
    const int larghezza = progresso.larghezza();
    // The callback turns the position and the total into a bar value scaled to the width of the
    // bar and a caption for the same step.
    aggiungiTessere(griglia->dati(), msgCorrezioniAnagrafiche_->dati(), [&](int i, int totale) {
        progresso.avanza(valoreControllo(i, totale, larghezza), didascaliaControllo(i, totale));
    });
    griglia->show();
    report.txtEtichettaStampe()->setText(kEtichettaPartecipanti);
    frm().setCursor(Qt::ArrowCursor);
}

}  // namespace talmor
