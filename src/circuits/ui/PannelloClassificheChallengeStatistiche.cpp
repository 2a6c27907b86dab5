// The circuit statistics of the standings pane: club activity, participation figures and the
// geographic tables. The tables are computed in circuits/standings/StatisticheChallenge.h; these
// handlers read the circuit's files, place the grids and show the result.
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>
#include <vector>

#include "circuits/Challenge.h"
#include "circuits/standings/ClassificaGenerale.h"
#include "circuits/standings/StatisticheChallenge.h"
#include "circuits/ui/PannelloClassificheChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/FileCasuale.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"

namespace talmor {

namespace {

// Every record of the circuit tournament list.
std::vector<Record> leggiTornei(const frmChallenge &f) {
    // Record numbers start at 1, so the loop includes numeroRecord(); an empty list gives an empty
    // vector.
    FileCasuale file = f.fileCorrente().apriEsistente(FileChallenge::Tipo::Tornei, kLunghezzaRecordChallenge);
    std::vector<Record> tornei;
    for (int i = 1; i <= file.numeroRecord(); ++i) tornei.push_back(file.leggiRecord(i, layoutRecordTorneo()));
    return tornei;
}

// Records 1 to NumeroPartecipanti of the player file, never past its last record.
std::vector<Record> leggiGiocatori(const frmChallenge &f) {
    FileCasuale file = f.fileCorrente().apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    std::vector<Record> giocatori;
    // The smaller number wins: with 40 participants and 38 records, 38 are read. The explicit int
    // lets two counts of different types be compared.
    const int n = std::min<int>(f.NumeroPartecipanti, file.numeroRecord());
    for (int i = 1; i <= n; ++i) giocatori.push_back(file.leggiRecord(i, layoutGiocatoreChallenge()));
    return giocatori;
}

}  // namespace

// Called by the constructor; comando throws on a name that the window lacks, so a missing entry
// stops the pane from being made.
void PannelloClassificheChallenge::collegaStatistiche() {
    comando(QStringLiteral("mnuStampeDatiAttivitaCircolo"), [this] { mnuStampeDatiAttivitaCircolo_Click(); });
    comando(QStringLiteral("mnuStampeDatiPartecipazione"), [this] { mnuStampeDatiPartecipazione_Click(); });
    comando(QStringLiteral("mnuStatisticheGeograficheProvincie"),
            [this] { mnuStatisticheGeograficheProvincie_Click(); });
    comando(QStringLiteral("mnuStatisticheGeograficheRegioni"), [this] { mnuStatisticheGeograficheRegioni_Click(); });
    comando(QStringLiteral("mnuSuddivisioneRegionieProvincie"), [this] { mnuSuddivisioneRegionieProvincie_Click(); });
}

// Looked up by name at each call, so no pointer has to be kept; the callers use the result at once
// and need the grid to exist in the window's body.
FlexGrid *PannelloClassificheChallenge::msgNeutro() const {
    return frm().corpo()->findChild<FlexGrid *>(QStringLiteral("msgNeutro"));
}

FlexGrid *PannelloClassificheChallenge::preparaNeutro() {
    // The grid stays hidden while the caller fills it, and mostraStatistica shows it again; an
    // exception in between leaves it hidden.
    FlexGrid *neutro = msgNeutro();
    neutro->hide();
    neutro->setGeometriaTwips(20, 800, 12000, 6000);
    return neutro;
}

// Last step of each statistic: it expects msgNeutro to be filled and overwrites what msgStampe
// held. puntoColonna0 is true for the participation table alone, which also passes its own format
// to the copy.
void PannelloClassificheChallenge::mostraStatistica(bool puntoColonna0) {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    FlexGrid *neutro = msgNeutro();
    FlexGrid *stampe = report.msgStampe();
    stampe->hide();
    stampe->setGeometriaTwips(20, 800, 12000, 6000);
    copiaPerStampa(neutro->dati(), stampe->dati(), puntoColonna0,
                   puntoColonna0 ? formatoPartecipazione() : QString());
    neutro->show();
    report.txtEtichettaStampe()->show();
}

void PannelloClassificheChallenge::mnuStampeDatiAttivitaCircolo_Click() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    report.txtEtichettaStampe()->setText(kEtichettaAttivitaCircolo);
    const Installazione &inst = app().installazione();
    // The file name is read again and kept in the shared state before codiciTabellaCircoli uses
    // it, so the codes come from the table now set for the installation.
    app().stato.NomeFileTabellaCircoli = leggiNomeFileTabellaCircoli(inst);
    const QStringList codici = codiciTabellaCircoli(inst, app().stato.NomeFileTabellaCircoli);
    const std::vector<Record> tornei = leggiTornei(frm());
    const std::vector<Record> giocatori = leggiGiocatori(frm());
    RicercaRicordata nomi([&inst](const QString &sigla) {
        QString codice = sigla;
        return funNomeCircolo(inst, codice);
    });
    // A club without a province yields an empty string rather than an empty optional, since the
    // lookup returns plain text.
    RicercaRicordata province(
        [&inst](const QString &sigla) { return funProvinciaCircoloTabella(inst, sigla).value_or(QString()); });
    RicercaRicordata regioni([&inst](const QString &provincia) { return funRegioneProvincia(inst, provincia); });
    // The three lookups are passed by reference and live until this handler ends, so the table
    // code must not keep them.
    riempiAttivitaCircolo(preparaNeutro()->dati(), codici, tornei, giocatori,
                          {std::ref(nomi), std::ref(province), std::ref(regioni)});
    mostraStatistica();
}

void PannelloClassificheChallenge::mnuStampeDatiPartecipazione_Click() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    // The standings come first: they fill msgStampe, whose data riempiPartecipazione receives, and
    // bring the positions in the player file up to date before leggiGiocatori reads it.
    ClassificaGenerale();
    frm().setCursor(Qt::WaitCursor);
    fraOpzioniClassifica_->hide();
    fraSesso_->hide();
    report.msgStampe()->hide();
    const std::vector<Record> tornei = leggiTornei(frm());
    const std::vector<Record> giocatori = leggiGiocatori(frm());
    riempiPartecipazione(preparaNeutro()->dati(), report.msgStampe()->dati(), tornei, giocatori,
                         frm().NumeroPartecipanti);
    // Set after ClassificaGenerale, which writes its own label into the same field.
    // mostraStatistica comes last because it overwrites the standings passed to the fill above.
    report.txtEtichettaStampe()->setText(kEtichettaPartecipazione);
    mostraStatistica(true);
}

// 0 provinces, 1 regions, 2 regions with their provinces.
void PannelloClassificheChallenge::geografica(int quale) {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    // quale indexes this array, so it has to be 0, 1 or 2.
    const QString etichette[] = {kEtichettaProvince, kEtichettaRegioni, kEtichettaRegioniProvince};
    report.txtEtichettaStampe()->setText(etichette[quale]);
    const Installazione &inst = app().installazione();
    // Both counts apply to the same table file: with quale 1 the region count is used, with 0 and
    // 2 the number of provinces.
    const int record = quale == 1 ? kRecordRegioni : funContaProvince(inst);
    const std::vector<VoceProvinciaRegione> tabella =
        leggiTabellaProvinceRegioni(inst.percorso(kTabellaProvinceRegioni), record);
    const std::vector<Record> tornei = leggiTornei(frm());
    const std::vector<Record> giocatori = leggiGiocatori(frm());
    RicercheGeografiche ricerche = RicercheGeografiche::archivio(inst);
    // A reference to the grid's own data, so the fill lands in msgNeutro and mostraStatistica can
    // copy it from there.
    GridData &neutro = preparaNeutro()->dati();
    if (quale == 0) riempiStatisticheProvince(neutro, tabella, tornei, giocatori, ricerche);
    else if (quale == 1) riempiStatisticheRegioni(neutro, tabella, tornei, giocatori, ricerche);
    else riempiRegioniEProvince(neutro, tabella, tornei, giocatori, ricerche);
    mostraStatistica();
}

void PannelloClassificheChallenge::mnuStatisticheGeograficheProvincie_Click() { geografica(0); }
void PannelloClassificheChallenge::mnuStatisticheGeograficheRegioni_Click() { geografica(1); }
void PannelloClassificheChallenge::mnuSuddivisioneRegionieProvincie_Click() { geografica(2); }

}  // namespace talmor
