#include "events/ui/PannelloCorrezioniFestival.h"

#include <QFileInfo>
#include <QListWidget>

#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "events/CorrezioniFestival.h"
#include "events/Festival.h"
#include "events/SitoFestival.h"
#include "events/ui/PannelloManifestazione.h"
#include "events/ui/frmFestival.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Ui.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/Geometria.h"
#include "reports/ui/PannelloStampe.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

using namespace basic;

namespace {
// The item list at the right over the member grid, 210 twips an item; the input box's place.
constexpr int kSinistraVoci = 9000, kAltoVoci = 800, kLarghezzaVoci = 3000, kRigaVoce = 210;
constexpr PosizioneTwips kPosizioneRichiesta{5800, 1900};
}  // namespace

PannelloCorrezioniFestival::PannelloCorrezioniFestival(frmFestival &f) : PannelloFestival(f) {
    comando(QStringLiteral("mnuCorrezioniPlurime"), [this] { mnuCorrezioniPlurime_Click(); });
    comando(QStringLiteral("mnuAggiornamentoAutomatico"), [this] { mnuAggiornamentoAutomatico_Click(); });
    comando(QStringLiteral("cmdSitoInternet"), [this] { cmdSitoInternet_Click(); });
    QListWidget *lista = f.pannello<PannelloManifestazione>().lstElencoDati();
    connect(lista, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) {
        const QString voce = i->text();
        frm().esegui([this, voce] { lstElencoDati_Click(voce); });
    });
}

void PannelloCorrezioniFestival::mnuCorrezioniPlurime_Click() {
    QListWidget *lista = frm().pannello<PannelloManifestazione>().lstElencoDati();
    lista->clear();
    for (const VoceCorrezione &v : vociCorrezioniPlurime()) lista->addItem(v.testo);
    posizionaTwips(lista, kSinistraVoci, kAltoVoci, kLarghezzaVoci,
                   kRigaVoce * static_cast<int>(vociCorrezioniPlurime().size()));
    lista->show();
    lista->raise();
}

void PannelloCorrezioniFestival::lstElencoDati_Click(const QString &testo) {
    const VoceCorrezione *voce = voceCorrezione(testo);
    if (!voce) return;
    const Installazione &inst = app().installazione();
    (void)membriFestival(inst);  // no current event: its error before anything is asked
    const QString risposta = app().ui().inputBox(QStringLiteral("Correzione dato: ") + voce->testo,
                                                 QStringLiteral("Correzione dati Anagrafici"), voce->testo,
                                                 kPosizioneRichiesta);
    frm().pannello<PannelloManifestazione>().lstElencoDati()->hide();
    // Cancel gives an empty answer, OK on the proposed text the item's own text: either ends the
    // command (a typed blank still clears the field).
    if (risposta.isEmpty() || risposta == voce->testo) return;
    const std::optional<QString> valore = valoreCorrezione(*voce, risposta);
    if (!valore) {
        app().ui().msgBox(QStringLiteral("Dato non valido"));
        return;
    }
    scriviCorrezionePlurima(inst, *voce, *valore);
    frm().subCaricamentoForm();
}

void PannelloCorrezioniFestival::mnuAggiornamentoAutomatico_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    frm().subPulisciVideo();
    QStringList saltati;
    {
        Clessidra clessidra;
        const QStringList membri = membriFestival(inst);
        Forms &forms = a.forms();
        const bool giaCaricata = forms.trova<frmTorneo>() != nullptr;
        frmTorneo *t = nullptr;
        for (const QString &m : membri) {
            const QString stem = Trim(m);
            // Checked before it becomes current, so the load never opens the chooser and a member
            // that cannot be read leaves the state on the last member computed.
            if (!membroRicalcolabile(inst, stem)) {
                saltati << stem;
                continue;
            }
            scriviPuntatore(inst, puntatori::kUltimoTorneo, stem);
            a.stato.NomeFile = stem;
            if (!t) t = &forms.carica<frmTorneo>();
            t->subCaricaFileDT2();
            PannelloRisultati &risultati = t->pannello<PannelloRisultati>();
            risultati.subCalcoloClassifica();
            t->pannello<PannelloReport>().subApriFinestraStampe(QString());
            risultati.subCalcolaParametriIndividuali();
            risultati.subCalcoloClassifica();
            // The rating changes depend on the ranking (the winner's protection): computed once more
            // on the final ranking, so that one run gives what a second run would.
            risultati.subCalcolaParametriIndividuali();
            risultati.subCalcoloClassifica();
        }
        if (t && !giaCaricata) forms.scarica(t);
        frm().subCaricamentoForm();
    }
    if (!saltati.isEmpty())
        a.ui().msgBox(QStringLiteral("Tornei non ricalcolati:\n") + saltati.join(u'\n'), Pulsanti::OK,
                      Icona::Esclamazione);
}

void PannelloCorrezioniFestival::cmdSitoInternet_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    const std::optional<QString> festival = festivalCorrente(inst);
    const QStringList membri = membriFestival(inst);
    const QStringList etichette = etichetteFestival(inst);
    if (!membri.isEmpty()) {
        // Every member is checked before any site is built: a refusal names the missing file and
        // leaves every page and the pointer file as they were.
        if (const std::optional<ErroreBasic> mancante = primoMembroMancante(inst, membri)) throw *mancante;
        Forms &forms = a.forms();
        for (const QString &m : membri) {
            const QString stem = Trim(m);
            scriviPuntatore(inst, puntatori::kUltimoTorneo, stem);
            if (frmTorneo *vecchia = forms.trova<frmTorneo>()) forms.scarica(vecchia);
            frmTorneo &t = forms.carica<frmTorneo>();
            t.pannello<PannelloStampe>().subFaiSitoTorneo();
            forms.scarica(&t);
        }
        scriviSitoFestival(inst, *festival, linkFestival(membri, etichette));
    }
    subMessaggioFatto(a.ui());
}

}  // namespace talmor
