// The commands of the pane that speak KVT's tournament file and the header copy FileDt2.
#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/frmDatiTorneo.h"
#include "core/ui/frmTorneo.h"
#include "interchange/FileDt2.h"
#include "interchange/FileKVT.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/TurnoKVT.h"
#include "interchange/ui/AttesaMotore.h"
#include "interchange/ui/PannelloConversioni.h"
#include "pairing/ui/PannelloAccoppiamenti.h"
#include "pairing/ui/frmSvizzero.h"
#include "platform/Ambiente.h"
#include "platform/Errore.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

namespace {

const QString kFiltroAKVT = QStringLiteral(
    "Tutti i file  (*.*) |*.*|File Torneo Svizzero.KVT (*.svz) |*.svz|File Torneo Elo Singolo (*.dst)|*.dst|File "
    "Torneo Elo doppio (*.dat)|*.dat|File Torneo senza Elo (*.opn)|*.opn|File festival (*.fst)|*fst|File festival "
    "(*.fes)|*.fes|File Torneo Morvel (*.dt3)|*.dt3|File di testo (*.txt)|*.txt");
const QString kFiltroDaKVT = QStringLiteral(
    "Tutti i file  (*.*) |*.*|File Torneo Svizzero.KVT (*.svz) |*.svz|File Torneo Elo Singolo (*.dst)|*.dst|File "
    "Torneo Elo doppio (*.dat)|*.dat|File Torneo senza Elo (*.opn)|*.opn|File festival (*.fst)|*fst|File festival "
    "(*.fes)|*.fes|File Torneo Morvel (*.dt2)|*.dt2|");

// Closes the wait window on every way out of the KVT bridge.
struct ChiusuraAttesa {
    Forms &forms;
    // Being a destructor, it also runs when an error leaves the bridge, so the wait window does
    // not stay open after a failed start or a failed copy.
    ~ChiusuraAttesa() { chiudi(); }
    void chiudi() {
        // The window is looked up at each call and not remembered, so closing twice does no harm:
        // after an early chiudi() the destructor finds no window and does nothing.
        if (frmSvizzero *w = forms.trova<frmSvizzero>()) forms.scarica(w);
    }
};

}  // namespace

void PannelloConversioni::collegaComandiKVT() {
    comando(QStringLiteral("mnuConversioniAKVT"), [this] { mnuConversioniAKVT_Click(); });
    comando(QStringLiteral("mnuConversioniDaKVT"), [this] { mnuConversioniDaKVT_Click(); }, Finestra::ErroriComando::ConFile);
    comando(QStringLiteral("mnuAccoppiamentoSvizzeroKVT"), [this] { mnuAccoppiamentoSvizzeroKVT_Click(); });
    comando(QStringLiteral("mnuRecuperoFilesDt2"), [this] { mnuRecuperoFilesDt2_Click(); }, Finestra::ErroriComando::ConFile);
}

void PannelloConversioni::mnuConversioniAKVT_Click() {
    Applicazione &a = app();
    RichiestaFile r{a.installazione().percorso(QStringLiteral("kvt")), kFiltroAKVT, 2,
                    QStringLiteral("Scelta Nome di salvataggio"), QString()};
    std::optional<QString> scelto = a.ui().fileSalva(r);
    // Cancelling the dialog, or leaving the name empty, writes nothing and shows no message.
    if (!scelto || scelto->isEmpty()) return;
    esportaKVT(a.installazione(), stato(), *scelto);
    subMessaggioFatto(a.ui());
}

void PannelloConversioni::mnuConversioniDaKVT_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    frm().subPulisciVideo();
    // Filled by the reading step and stored by the writing step, both through a reference, so it
    // must outlive passi.
    TorneoKVT letto;
    PassiImportazione passi{
        Sorgente::KVT,
        RichiestaFile{cartellaInstallazioneOppureRadice(inst, QStringLiteral("kvt")), kFiltroDaKVT, 2,
                      QStringLiteral("Scelta torneo KVT"), QString()},
        [&letto](const QString &percorso) -> std::optional<Messaggio> {
            letto = leggiFileKVT(percorso);
            // Either number above kMassimoTurni is enough to refuse the file: the planned rounds
            // are checked as well as the current one. The check sits in the reading step so that
            // such a file is turned down before scriviTorneoKVT is given it.
            if (letto.NumeroTurni > kMassimoTurni || letto.TurnoInCorso > kMassimoTurni) return messaggioTroppiTurni();
            return std::nullopt;
        },
        [&inst, &letto](const FileDelTorneo &, Stato &s, bool) { scriviTorneoKVT(inst, s, letto); },
    };
    if (!importaCon(passi)) return;
    // From here stato() is the imported tournament. The values are recomputed first, then the
    // header copy is saved from that state, and the base-data window opens last, after the
    // message.
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    salvaDatiDt2(inst, stato());
    subMessaggioFatto(a.ui());
    frmDatiTorneo::apriCorrezione(a);
}

void PannelloConversioni::mnuRecuperoFilesDt2_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    RichiestaFile r{FileDelTorneo::percorsoCartella(inst), QStringLiteral("Vecchi file dati Torneo Morvel (*.dt2)|*.dt2|"),
                    1, QStringLiteral("Scelta torneo da recuperare."), QString()};
    std::optional<QString> scelto = a.ui().fileApri(r);
    if (!scelto || scelto->isEmpty()) return;
    // Only the tournament's name is taken from the chosen path; reading and rebuilding then work
    // from the installation and that name.
    const FileDelTorneo file(inst, nomeDaSalvataggio(*scelto));
    // The question appears only when a record of that name exists already. Any answer other than
    // OK leaves it as it is.
    if (QFileInfo(file.record()).isFile() &&
        a.ui().msgBox(QStringLiteral("Attenzione! File dt3 già esistente"), Pulsanti::OKCancel, Icona::Nessuna,
                      QStringLiteral("Recupero files dt3 da files dt2.")) != Risposta::OK)
        return;
    // The header copy is read in full before recuperaDt3DaDt2 starts, so an error while reading
    // leaves the existing record untouched.
    recuperaDt3DaDt2(inst, file.nome(), leggiFileDt2(inst, file.nome()));
}

void PannelloConversioni::mnuAccoppiamentoSvizzeroKVT_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    const Stato &s = stato();
    // Checked before the wait window opens and before the engine's files are touched, so a refusal
    // leaves no trace.
    if (std::optional<Messaggio> rifiuto = rifiutoTurnoKVT(s)) {
        a.ui().msgBox(*rifiuto);
        return;
    }
    // Declared before the window is loaded, so that an error in any later step closes it.
    ChiusuraAttesa attesa{a.forms()};
    a.forms().carica<frmSvizzero>().show();
    // The input must be complete on disk before the engine starts, and the old answer must be gone
    // by then, or the check further down could take it for a new one.
    preparaIngressoKVT(inst, s);
    std::unique_ptr<ProcessoAvviato> motore =
        a.processi().avvia(inst.percorso(scrittoBatchKVT()), {}, inst.percorso(QStringLiteral("kvt")));
    // No handle means that the batch file could not be started; it is reported as Basic's error
    // 53, file not found.
    if (!motore) throw ErroreBasic(53);
    a.ui().msgBox(QStringLiteral("Proseguo accoppiamento"));
    // The time limit starts only after the arbiter has closed the message above; the engine has
    // been running since before it appeared.
    attendiMotore(motore.get(), attesaMotoreKVT);
    if (!rispostaKVTPresente(inst, s)) {
        a.ui().msgBox(messaggioNessunaRispostaKVT());
        return;
    }
    completaTurnoKVT(inst, s);
    // Closed here and not left to the destructor, so that the wait window is gone before the
    // pairing pane takes over.
    attesa.chiudi();
    // The state is still that of the old round here: completaTurnoKVT has written the file of
    // round TurnoInCorso + 1, and the pairing pane carries on from it.
    frm().pannello<PannelloAccoppiamenti>().subVediTurnoDopoAccoppiamento();
}

}  // namespace talmor
