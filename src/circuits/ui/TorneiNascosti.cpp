/*
 * Drives one hidden frmTorneo window so that circuit commands can recompute tournaments with the
 * ordinary panes. Every way of making a tournament current first passes through leggibile, which
 * records the refused ones; ricalcola then works on whatever tournament is loaded, so it must
 * follow a successful load. The shared application state and the pointer file are both changed
 * along the way.
 */
#include "circuits/ui/TorneiNascosti.h"

#include "circuits/standings/TorneiDelCircuito.h"
#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/Puntatori.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

using namespace basic;

TorneiNascosti::TorneiNascosti(Applicazione &app) : app_(app), primaSenzaScelta_(app.senzaSceltaTorneo) {
    app_.senzaSceltaTorneo = true;
}

TorneiNascosti::~TorneiNascosti() {
    // The window goes first and the flag last, so the chooser stays barred until the unloading is
    // over.
    if (!tieni_) scarica();
    app_.senzaSceltaTorneo = primaSenzaScelta_;
}

frmTorneo &TorneiNascosti::caricaNascosta() {
    frmTorneo &t = app_.forms().carica<frmTorneo>();
    t.hide();
    return t;
}

frmTorneo &TorneiNascosti::torneo() { return caricaNascosta(); }

void TorneiNascosti::scarica() {
    if (frmTorneo *t = app_.forms().trova<frmTorneo>()) app_.forms().scarica(t);
}

bool TorneiNascosti::leggibile(const QString &codice, const QString &nome, const QString &nomeMemorizzato) {
    bool ok = FileDelTorneo::nomeTorneoValido(nome);
    if (ok) {
        Stato prova = app_.stato;
        prova.NomeFile = nome;
        // Read into the copy, so a broken header leaves the current tournament's state as it was;
        // a refused name never gets this far.
        ok = caricaFileDT2(app_.installazione(), prova);
    }
    if (!ok) saltati_ << codice + u' ' + nomeMemorizzato;
    return ok;
}

bool TorneiNascosti::carica(const QString &codice, const QString &nome, const QString &nomeMemorizzato) {
    if (!leggibile(codice, nome, nomeMemorizzato)) return false;
    frmTorneo &t = caricaNascosta();
    app_.stato.NomeFile = nome;
    t.subCaricaFileDT2();
    return true;
}

bool TorneiNascosti::caricaDaPuntatore(const QString &codice, const QString &nome, const QString &nomeMemorizzato) {
    if (!leggibile(codice, nome, nomeMemorizzato)) return false;
    // Written before the window is loaded again, because the fresh window takes its tournament
    // from this pointer.
    scriviPuntatore(app_.installazione(), puntatori::kUltimoTorneo, nome);
    scarica();
    caricaNascosta();
    return true;
}

bool TorneiNascosti::ricaricaDaPuntatore(const QString &codice, const QString &nome, const QString &nomeMemorizzato,
                                         const std::function<void()> &prima) {
    if (!leggibile(codice, nome, nomeMemorizzato)) return false;
    if (prima) prima();
    scriviPuntatore(app_.installazione(), puntatori::kUltimoTorneo, nome);
    caricaNascosta().subCaricamentoForm();
    return true;
}

void TorneiNascosti::ricalcola(const QString &titolo) {
    frmTorneo &t = torneo();
    t.pannello<PannelloReport>().subApriFinestraStampe(titolo);
    PannelloRisultati &risultati = t.pannello<PannelloRisultati>();
    risultati.subCalcolaParametriIndividuali();
    risultati.subCalcoloClassifica();
}

QString TorneiNascosti::titoloClassificaAlTurno() const {
    // Str keeps a place for the sign, so round 5 gives "Classifica al  5 turno." with two spaces.
    return QStringLiteral("Classifica al ") + Str(app_.stato.TurnoInCorso) + QStringLiteral(" turno.");
}

void TorneiNascosti::avvisaSaltati() {
    if (saltati_.isEmpty()) return;
    app_.ui().msgBox(messaggioTorneiSaltati(saltati_), Pulsanti::OK, Icona::Esclamazione, kTitoloTorneiSaltati);
}

}  // namespace talmor
