// The interchange pane's rounds through the Ondrel engine: the Swiss, Italo-Swiss and accelerated
// Swiss bridges and the entry "Usa Ondrel".
#include <QLabel>

#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"
#include "interchange/PonteOndrel.h"
#include "interchange/ui/PannelloConversioni.h"
#include "pairing/PrimoTurnoSvizzero.h"
#include "pairing/ui/PannelloAccoppiamenti.h"
#include "platform/Ambiente.h"

namespace talmor {

namespace {

// Runs one Ondrel pairing round from the menu: it checks the tournament state, writes the input
// set, starts the engine, waits, and turns the answer into the next round. The menu handlers
// differ just in the suffix and the accelerated flag they hand to elaboraConOndrel, which does the
// work. The order there is strict, because the bytes written before the start are later compared
// with what is found after the wait. Each early exit leaves the tournament without a new round.
const QString kTitoloOndrel = QStringLiteral("Accoppiamento Ondrel");

// Shows the problem in a critical box but does not stop anything itself: the caller must return
// right after it.
void fermati(Applicazione &a, const QString &problema) {
    a.ui().msgBox(problema + QStringLiteral("\nNon si può proseguire"), Pulsanti::OK, Icona::Critica,
                  kTitoloOndrel);
}

}  // namespace

void PannelloConversioni::collegaOndrel() {
    comando(QStringLiteral("mnuAccoppiamentoSvizzeroOndrel"),
            [this] { mnuAccoppiamentoSvizzeroOndrel_Click(); });
    comando(QStringLiteral("mnuElaboraISOndrel"), [this] { mnuElaboraISOndrel_Click(); });
    comando(QStringLiteral("mnuSvizzeroAcceleratoOndrel"), [this] { mnuSvizzeroAcceleratoOndrel_Click(); });
    comando(QStringLiteral("mnuUsaOndrel"), [this] { mnuUsaOndrel_Click(); });
}

void PannelloConversioni::mnuAccoppiamentoSvizzeroOndrel_Click() {
    subElaboraConOndrel(QStringLiteral("-SV"));
}

void PannelloConversioni::mnuElaboraISOndrel_Click() {
    // The empty suffix is what sets this run apart from the Swiss one, which passes "-SV"; both
    // run without acceleration.
    subElaboraConOndrel(QString());
}

void PannelloConversioni::mnuSvizzeroAcceleratoOndrel_Click() {
    subSvizzeroAcceleratoOndrel();
}

void PannelloConversioni::subElaboraConOndrel(const QString &TipoAccoppiamento) {
    elaboraConOndrel(TipoAccoppiamento, false);
}

void PannelloConversioni::subSvizzeroAcceleratoOndrel() {
    elaboraConOndrel(QStringLiteral("-SV"), true);
}

void PannelloConversioni::elaboraConOndrel(const QString &suffisso, bool accelerato) {
    Applicazione &a = app();
    const Stato &s = stato();
    const Installazione &inst = a.installazione();
    const QString denominazione = denominazioneTorneo(inst, s);
    // Before round 1 there are no results to miss, so the check starts from there. Cancel clears
    // the view and leaves; another answer goes on with results missing.
    if (s.TurnoInCorso >= 1 && mancanoRisultatiTra(inst, s, risultatiPresentiOndrel())) {
        if (a.ui().msgBox(domandaRisultatiMancanti()) == Risposta::Cancel) {
            frm().subPulisciVideo();
            frm().pctSfondo()->show();
            return;
        }
    }
    // With 9 rounds planned and round 9 in course there is no round 10 to pair. This must come
    // before the set is written.
    if (s.TurnoInCorso == s.NumeroTurni) {
        a.ui().msgBox(QStringLiteral("Torneo finito!"), Pulsanti::OK, Icona::Nessuna,
                      QStringLiteral("Accoppiamento svizzero"));
        return;
    }
    // The engine is used here just to follow an existing round, so round 0 is turned away.
    if (s.TurnoInCorso == 0) {
        a.ui().msgBox(QStringLiteral("Inizia il torneo con la procedura 'Elaborazione automatica'"),
                      Pulsanti::OK, Icona::Nessuna, kTitoloOndrel);
        return;
    }
    // The bytes are kept because they are the reference for telling an answer from an untouched
    // set. They must be on disk before the engine starts.
    const QByteArray scritto = scriviInsiemeOndrel(inst, s, denominazione, suffisso, accelerato);
    std::unique_ptr<ProcessoAvviato> motore =
        a.processi().avvia(inst.percorso(QString::fromLatin1(kAvvioOndrel)), {},
                           inst.percorso(QString::fromLatin1(kCartellaOndrel)));
    a.ui().msgBox(QStringLiteral("Proseguo accoppiamento"));
    // The arbiter's OK does not tell that the engine is done: wait for it, and take the set left
    // as it was written for no answer rather than offer the current round again as the next.
    attendiMotore(motore.get(), attesaMotoreOndrel);
    if (leggiRispostaGrezzaOndrel(inst) == scritto) {
        fermati(a, QStringLiteral("Attenzione! Ondrel non ha scritto il nuovo turno"));
        return;
    }
    const std::optional<QStringList> voci = leggiRispostaOndrel(inst, s.NumeroGiocatori);
    if (!voci) {
        fermati(a, QStringLiteral("Attenzione! Risposta di Ondrel incompleta"));
        return;
    }
    // Reached just with a complete answer: with round 3 in course the boards go to round 4. The
    // view comes after the write, so that it has the new round to show.
    scriviTurnoDaOndrel(inst, s.NomeFile, s.TurnoInCorso + 1, *voci);
    frm().pannello<PannelloAccoppiamenti>().subVediTurnoDopoAccoppiamento();
}

void PannelloConversioni::mnuUsaOndrel_Click() {
    app().ui().msgBox(QStringLiteral("Attenzione! Manca il programma Ondrel per l'uso interattivo"),
                      Pulsanti::OK, Icona::Critica, QStringLiteral("Chiamata di programma Ondrel fallita."));
}

}  // namespace talmor
