/*
 * Rebuilds a circuit's web pages in one command: the site of each listed tournament that can be
 * loaded, the index of results, the listings and the circuit index. The tournaments come first
 * because the results index is built from the entries they return. The listings are then produced
 * by the other panes in the shared report grid and saved one at a time. The circuit index comes
 * last, since it also adds the back box to pages that must already be there.
 */
#include "circuits/ui/PannelloReportHtmlChallenge.h"

#include <QFile>
#include <QLineEdit>

#include <functional>

#include "circuits/Challenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/reports/ReportHtmlChallenge.h"
#include "circuits/ui/PannelloClassificheChallenge.h"
#include "circuits/ui/PannelloElenchiChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/TorneiNascosti.h"
#include "circuits/ui/frmChallenge.h"
#include "core/Ricerche.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/ui/FlexGrid.h"
#include "reports/SitoTorneo.h"
#include "reports/ui/PannelloStampe.h"

namespace talmor {

using namespace basic;

namespace {

// ModoOperativo set for the command and put back however it ends.
class ModoTemporaneo {
public:
    // prima_ takes its copy in the initializer list, before the body overwrites the mode. The
    // object keeps a reference, so the string must outlive it.
    ModoTemporaneo(QString &modo, const QString &valore) : modo_(modo), prima_(modo) { modo_ = valore; }
    ~ModoTemporaneo() { modo_ = prima_; }
    // A copy would put the old mode back as well, possibly while the command is still running.
    ModoTemporaneo(const ModoTemporaneo &) = delete;
    ModoTemporaneo &operator=(const ModoTemporaneo &) = delete;

private:
    QString &modo_;
    QString prima_;
};

}  // namespace

PannelloReportHtmlChallenge::PannelloReportHtmlChallenge(frmChallenge &f) : PannelloChallenge(f) {
    comando(QStringLiteral("mnuReportInternetHTML"), [this] { mnuReportInternetHTML_Click(); });
}

void PannelloReportHtmlChallenge::mnuReportInternetHTML_Click() {
    Applicazione &a = app();
    // Declared before servizio and so destroyed after it: the mode is still "Report" while the
    // hidden tournament window is released.
    ModoTemporaneo modo(a.stato.ModoOperativo, QStringLiteral("Report"));
    TorneiNascosti servizio(a);
    servizio.tieniCaricata();
    indiceRisultati(sitiTornei(servizio));
    pagineElenchi();
    frm().pannello<PannelloReportChallenge>().cmdSitoInternet_Click();
    // Removes the last listing that pagineElenchi left in the grid.
    frm().PulisciVideo();
    // Tournaments passed over are reported once, after the pages are finished, so they do not stop
    // the run.
    servizio.avvisaSaltati();
    subMessaggioFatto(a.ui());
}

// Returns one entry for each record, in list order, also for the tournaments passed over.
QList<VoceRisultati> PannelloReportHtmlChallenge::sitiTornei(TorneiNascosti &servizio) {
    const Installazione &inst = app().installazione();
    const FileChallenge fc = frm().fileCorrente();
    const QString circuito = fc.stemPagine();
    QList<VoceRisultati> elenco;
    for (const Record &r : leggiTorneiChallenge(fc)) {
        const QString codice = r.get("idTorneo");
        const QString nome = Trim(r.get("NomeFile"));
        // A name the door refuses, or a header that cannot be read, is passed over before its old
        // index page is deleted.
        if (Trim(codice).isEmpty() ||
            !servizio.ricaricaDaPuntatore(codice, nome, nome, [&] {
                // Runs inside ricaricaDaPuntatore, so the shared file name changes only for a
                // tournament that gets this far. A blank code is stopped before the call.
                app().stato.NomeFile = nome;
                QFile::remove(inst.percorso(QStringLiteral("html\\") + nomeIndiceSito(nome)));
            })) {
            // The blank entry holds the place. With three tournaments and the second refused, the
            // third entry still belongs to record 3.
            elenco << VoceRisultati{};
            continue;
        }
        servizio.torneo().pannello<PannelloStampe>().subFaiSitoTorneo();
        // The loop does not return to the event loop between tournaments, so the window is redrawn
        // directly.
        frm().repaint();
        elenco << VoceRisultati{nome, dataOrdinamentoChallenge(r.get("DataInizio"))};
        aggiungiRigaCasaChallenge(inst, circuito, nome);
    }
    return elenco;
}

void PannelloReportHtmlChallenge::indiceRisultati(const QList<VoceRisultati> &elenco) {
    const frmChallenge &f = frm();
    scriviIndiceRisultati(app().installazione(), f.fileCorrente().stemPagine(), {f.Testo1, f.Testo2, f.Testo3},
                          elenco);
}

// Runs each requested listing as its menu command would and saves the grid as a page. The grid and
// the label are shared, so one listing must be saved before the next begins.
void PannelloReportHtmlChallenge::pagineElenchi() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    PannelloClassificheChallenge &classifiche = frm().pannello<PannelloClassificheChallenge>();
    PannelloElenchiChallenge &elenchi = frm().pannello<PannelloElenchiChallenge>();
    // IdStampa 1 to 17: the listing, the label it is saved under when the listing's own would not
    // do (rows 2 and 3, 4 and 5 would share a page), and the name order of row 17.
    struct Pagina {
        std::function<void()> elenco;
        // Null keeps the label that the listing itself has set.
        const char *etichetta;
        bool perNome;
    };
    // The position in the table is the number: id 1 takes the first row and id 17 the last. A row
    // moved or inserted in the middle changes the page that every later number produces.
    const Pagina pagine[] = {
        {[&] { classifiche.ClassificaGenerale(); }, nullptr, false},
        {[&] { classifiche.mnuStampeClassificaCircoli_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStampeClassificaCircoliAnalitica_Click(); }, "Classifica circoli con giocatori", false},
        {[&] { classifiche.mnuClassificaPerScuoleNoGiocatori_Click(); }, nullptr, false},
        {[&] { classifiche.mnuClassificaPerScuola_Click(); }, "Classifica scuole con giocatori", false},
        {[&] { elenchi.mnuElencoPartecipanti_Click(); }, nullptr, false},
        {[&] { elenchi.mnuElencoTorneiProgrammati_Click(); }, nullptr, false},
        {[&] { elenchi.mnuStampaElencoTornei_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStampeElencoQualificati_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStatisticheGeograficheRegioni_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStatisticheGeograficheProvincie_Click(); }, nullptr, false},
        {[&] { classifiche.mnuSuddivisioneRegionieProvincie_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStampeDatiMigliori_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStampeDatiPartecipazione_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStampeDatiMiglioriPerAnno_Click(); }, nullptr, false},
        {[&] { classifiche.mnuStampeDatiAttivitaCircolo_Click(); }, nullptr, false},
        {[&] { classifiche.ClassificaGenerale(); }, "Classifica ordine alfabetico", true},
    };
    for (const QVariant &valore : righeElencoPagineHtml(frm().fileCorrente())) {
        const std::optional<int> id = idStampaPagina(valore);
        // A value that gives no page number is skipped, and the following rows are still
        // processed.
        if (!id) continue;
        // Relies on idStampaPagina giving only numbers from 1 to 17; there is no other check on
        // the index.
        const Pagina &p = pagine[*id - 1];
        // The listing runs first because it fills the grid and sets its own label; the sort and
        // the replacement label would be lost if they came before it. Row 17 is the general
        // ranking of row 1 sorted by name, and its own label keeps it from overwriting that page.
        p.elenco();
        if (p.perNome) ordinaClassificaPerNome(report.msgStampe()->dati());
        if (p.etichetta) report.txtEtichettaStampe()->setText(QString::fromUtf8(p.etichetta));
        report.cmdNuovoHTML_Click();
    }
}

}  // namespace talmor
