/*
 * Drives the pairing commands of the main window: automatic and manual pairing, correction of the
 * last round, and the starting draws. The pairing commands share one path: check the state, get
 * the boards of the round into its file, then show them and ask whether to store them. That last
 * step reads the round again from storage and, once it is stored, replaces the main window, so
 * nothing may use the old window afterwards. Correction goes through the same step with the round
 * counter lowered by one. The draws share a separate frame that refuses them once the tournament
 * is under way.
 */
#include "pairing/ui/PannelloAccoppiamenti.h"

#include <QFile>
#include <QLabel>

#include "core/CopiaDiRitorno.h"
#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/TipiTorneo.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "interchange/ui/PannelloConversioni.h"
#include "pairing/AccoppiamentoManuale.h"
#include "pairing/FileTurno.h"
#include "pairing/ItaloSvizzero.h"
#include "pairing/PrimoTurnoSvizzero.h"
#include "pairing/Sorteggi.h"
#include "pairing/TurnoItaliana.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "registration/FileGiocatori.h"
#include "reports/ui/PannelloStampe.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

using namespace basic;

namespace {

// The main window of the moment: the store step makes it anew, so a command that runs several
// store steps finds it again each time.
frmTorneo *finestraTorneo(Applicazione &app) { return app.forms().trova<frmTorneo>(); }

// The report grid laid out for pairs typed by hand: board, White's number and name, "-", Black's.
GridData &grigliaManuale(FlexGrid *grid, const QString &formato, int sinistra, int alto, int larghezza,
                         int altezza) {
    GridData &g = grid->dati();
    g.Clear();
    // The grid is cut back to its heading row, so boards of an earlier use do not remain; the
    // callers add the rows they need.
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setFormatString(formato);
    grid->setGeometriaTwips(sinistra, alto, larghezza, altezza);
    return g;
}

// Row b of that grid for the board `s`; a name cell shows CognomeNome, nothing for 0.
void scriviRigaManuale(const Installazione &inst, const Stato &stato, GridData &g, int b,
                       const Scacchiera &s) {
    FileGiocatori file(inst, stato.NomeFile);
    // The number 0 stands for an empty place and has no record, so the file is read only for
    // positive numbers.
    auto nome = [&file](int n) { return n > 0 ? file.leggi(n).get("CognomeNome") : QString(); };
    const QString celle[] = {QString::number(b), QString(),           QString::number(s.bianco),
                             nome(s.bianco),     QStringLiteral("-"), QString::number(s.nero),
                             nome(s.nero)};
    for (int c = 0; c < 7; ++c) g.setTextMatrix(b, c, celle[c]);
}

}  // namespace

// Asks again, with the same text and default, until numeroAccettato takes the answer. An empty
// answer ends the loop with nullopt, which both callers treat as giving up the whole entry and not
// just this one number.
std::optional<int> PannelloAccoppiamenti::chiediNumero(const QString &domanda, const QString &titolo,
                                                       const QString &predefinito,
                                                       const std::set<int> &usati) {
    for (;;) {
        const QString risposta = app().ui().inputBox(domanda, titolo, predefinito, PosizioneTwips{6500, 2000});
        if (risposta.isEmpty()) return std::nullopt;
        if (std::optional<int> n = numeroAccettato(risposta, stato().NumeroGiocatori, usati)) return n;
    }
}

// Ties each menu command name to its handler. The lambdas capture this, so they rely on the panel
// being alive when the command runs.
PannelloAccoppiamenti::PannelloAccoppiamenti(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuElaborazioneTurnoAutomatica"), [this] { mnuElaborazioneTurnoAutomatica_Click(); });
    comando(QStringLiteral("mnuInteroTorneoItaliana"), [this] { mnuInteroTorneoItaliana_Click(); });
    comando(QStringLiteral("mnuTurnoManuale"), [this] { mnuTurnoManuale_Click(); });
    comando(QStringLiteral("mnuCorrezioneTurnoEsistente"), [this] { mnuCorrezioneTurnoEsistente_Click(); });
    comando(QStringLiteral("mnuSorteggioCasuale"), [this] { mnuSorteggioCasuale_Click(); });
    comando(QStringLiteral("mnuSorteggioDecrescente1"), [this] { mnuSorteggioDecrescente1_Click(); });
    comando(QStringLiteral("mnuSorteggioEloDecrescente2"), [this] { mnuSorteggioEloDecrescente2_Click(); });
}

// Shows the next round to be stored and stores it if the arbiter agrees. True means that the round
// was stored and the main window was unloaded and loaded again, so callers must not touch frm()
// after it. On false the window is still the same one, and the round file is left as it was
// written, which matters to a caller that wants to undo it.
bool PannelloAccoppiamenti::subVediTurnoDopoAccoppiamento() {
    Applicazione &a = app();
    Stato &s = stato();
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(QStringLiteral("Turno da effettuare"));
    FlexGrid *grid = report.msgStampe();
    GridData &g = grid->dati();
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setCols(13);
    const char *intestazioni[] = {"n.", "", "Sort.", "Giocatore Bianco", "ct", "ELO", "", "Sort.", "Giocatore Nero",
                                  "ct", "ELO", "", "Risult."};
    const int larghezze[] = {300, 300, 400, 2000, 350, 500, 200, 400, 2000, 350, 500, 200, 600};
    for (int c = 0; c < 13; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(intestazioni[c]));
        g.setColWidth(c, larghezze[c]);
    }

    // The boards come from the stored round and not from the caller, so each way of pairing must
    // have written its round before this point.
    TurnoDaMemorizzare t = leggiTurnoDaMemorizzare(a.installazione(), s);
    if (!t.errore.isEmpty()) {
        a.ui().msgBox(t.errore, Pulsanti::OK, Icona::Critica);
        return false;
    }
    {
        FileGiocatori fg(a.installazione(), s.NomeFile);
        // One row more than the boards, because row 0 holds the headings.
        g.setRows(int(t.scacchiere.size()) + 1);
        for (int b = 1; b <= int(t.scacchiere.size()); ++b) {
            const Scacchiera &sc = t.scacchiere[b - 1];
            g.setTextMatrix(b, 0, QString::number(b));
            g.setTextMatrix(b, 2, QString::number(sc.bianco));
            g.setTextMatrix(b, 7, QString::number(sc.nero));
            // Each player is paired with the column of his name; category and rating go into the
            // next two. White therefore fills columns 3 to 5 and Black 8 to 10.
            for (auto [numero, colonna] : {std::pair{sc.bianco, 3}, std::pair{sc.nero, 8}}) {
                // A place without a player shows its number 0 but leaves name, category and rating
                // blank.
                if (numero <= 0) continue;
                Record r = fg.leggi(numero);
                g.setTextMatrix(b, colonna, r.get("CognomeNome"));
                g.setTextMatrix(b, colonna + 1, r.get("Categoria"));
                g.setTextMatrix(b, colonna + 2, r.get("EloCorrente"));
            }
        }
    }
    report.subControlloAltezzaStampe();
    grid->show();

    Risposta r = a.ui().msgBox(QStringLiteral("Elaborato turno n. ") + Str(t.turno) + QStringLiteral("\n\n") +
                                   QStringLiteral("Memorizzo i dati?"),
                               Pulsanti::YesNo, Icona::Critica, QString(), 2);
    if (r != Risposta::Yes) return false;
    // When storing fails the window is not replaced, so the caller can go on working with it.
    if (!memorizzaTurno(a.installazione(), s)) return false;
    // The main window is made anew: its loading reads the tournament again.
    Forms &forms = a.forms();
    // The forms reference was taken before this call, because the panel belongs to the window
    // being unloaded and must not be asked for it afterwards.
    forms.scarica(&frm());
    if (Finestra *w = forms.carica(QStringLiteral("frmTorneo"))) w->showMaximized();
    return true;
}

// Turns the outcome of the Italo-Swiss pairing into a message or into the store step. True is
// returned only when the round was also stored, not merely paired.
bool PannelloAccoppiamenti::subAccoppiamentoItaloSvizzero() {
    EsitoItaloSvizzero e = accoppiamentoItaloSvizzero(app().installazione(), stato());
    switch (e.tipo) {
        case EsitoItaloSvizzero::Tipo::FineTorneo:
            app().ui().msgBox(QStringLiteral("Fine torneo!"), Pulsanti::OK, Icona::Critica,
                              QStringLiteral("Elaborazione automatica turni."));
            return false;
        case EsitoItaloSvizzero::Tipo::Impossibile:
            app().ui().msgBox(e.messaggio, Pulsanti::OK, Icona::Critica, QStringLiteral("Elaborazione automatica turni."));
            return false;
        case EsitoItaloSvizzero::Tipo::Accoppiato:
            break;
    }
    return subVediTurnoDopoAccoppiamento();
}

// Runs the checks common to the pairing types before any branch computes boards: missing results,
// end of the tournament, size of the field, round already played. Their order matters, because
// each branch may write the round file and the later ones assume that the earlier checks have
// passed. Only the question about missing results lets the arbiter continue; the other checks stop
// the command.
void PannelloAccoppiamenti::mnuElaborazioneTurnoAutomatica_Click() {
    Applicazione &a = app();
    Stato &s = stato();
    frm().subPulisciVideo();
    frm().pctSfondo()->hide();
    if (s.TurnoInCorso > 0 && mancanoRisultati(a.installazione(), s)) {
        // Cancel brings back the empty screen with its background, which was hidden above; OK goes
        // on with the results still missing.
        if (a.ui().msgBox(domandaRisultatiMancanti()) == Risposta::Cancel) {
            frm().subPulisciVideo();
            frm().pctSfondo()->show();
            return;
        }
    }
    const Accoppiamento tipo = tipoTorneo(s.TipoAccoppiamento).accoppiamento;
    // The last round paired ends the tournament, for every type (a round robin as a Swiss): no round
    // past NumeroTurni is computed. A tournament without its number of rounds is left to each type.
    if (tipo != Accoppiamento::Nessuno && s.NumeroTurni > 0 && s.TurnoInCorso >= s.NumeroTurni) {
        a.ui().msgBox(QStringLiteral("Fine torneo!"), Pulsanti::OK, Icona::Critica,
                      QStringLiteral("Elaborazione automatica turni."));
        return;
    }
    // Shows the refusal itself and returns whether the field can be paired, so a branch needs only
    // one test. It refuses an odd field as well as one that is too small.
    auto controllaCampo = [&]() {
        if (std::optional<Messaggio> m = funControlloNumeroGiocatori(s.NumeroGiocatori)) {
            a.ui().msgBox(*m);
            return false;
        }
        return true;
    };
    // Every branch refuses a field of fewer than two players, and a round whose results are there.
    if (tipo != Accoppiamento::Nessuno && s.NumeroGiocatori < 2) {
        // Only the message is wanted here. An odd field of three or more goes past this point,
        // since the Italo-Swiss procedure can take one; the round robin and the first Swiss rounds
        // refuse it in their own branches.
        controllaCampo();
        return;
    }
    // This comes before every branch that writes, so the file of a round that already has results
    // is not replaced.
    if (std::optional<QString> giocato = turnoGiaGiocato(a.installazione(), s, s.TurnoInCorso + 1)) {
        a.ui().msgBox(*giocato, Pulsanti::OK, Icona::Critica);
        return;
    }
    if (tipo == Accoppiamento::Italiana) {
        if (!controllaCampo()) return;
        // False means that the table was empty and no file was written, so there is nothing to
        // show.
        if (!scriviTurnoItaliana(a.installazione(), s)) return;
        subVediTurnoDopoAccoppiamento();
    } else if (tipo == Accoppiamento::ItaloSvizzero) {
        subAccoppiamentoItaloSvizzero();
    } else if (tipo == Accoppiamento::Svizzero || tipo == Accoppiamento::SvizzeroAccelerato) {
        // The rounds after the first go to the Ondrel engine.
        if (s.TurnoInCorso > 0) {
            // After the first round, control passes to the conversions panel and this handler does
            // nothing more.
            PannelloConversioni &conversioni = frm().pannello<PannelloConversioni>();
            if (tipo == Accoppiamento::Svizzero) conversioni.mnuAccoppiamentoSvizzeroOndrel_Click();
            else conversioni.subSvizzeroAcceleratoOndrel();
            return;
        }
        if (!controllaCampo()) return;
        // Cancel does not stop the pairing: it makes coloreDaRisposta draw the colour from the
        // clock, which is why the current time is passed along with the answer.
        int colore = coloreDaRisposta(a.ui().msgBox(domandaColorePrimoTurno()), a.orologio().adesso());
        if (tipo == Accoppiamento::Svizzero) scriviPrimoTurnoSvizzero(a.installazione(), s, colore);
        else scriviPrimoTurnoAccelerato(a.installazione(), s, colore);
        subVediTurnoDopoAccoppiamento();
    } else if (tipo == Accoppiamento::Nessuno) {
        return;
    } else {
        a.ui().msgBox(QStringLiteral("Tipo di elaborazione non supportata"), Pulsanti::OK, Icona::Nessuna,
                      QStringLiteral("Elaborazione automatica turni"));
    }
}

// Repeats the automatic command up to NumeroTurni times, with its questions and messages at each
// pass. The application reference and the number of rounds are taken before the loop, because
// storing a round replaces the window that owns this panel and its members may no longer be used.
void PannelloAccoppiamenti::mnuInteroTorneoItaliana_Click() {
    Applicazione &a = app();
    const int turni = stato().NumeroTurni;
    for (int i = 0; i < turni; ++i) {
        frmTorneo *f = finestraTorneo(a);
        if (!f) return;
        // The lambda captures only f, the window found in this pass, and runs the handler of that
        // window's panel instead of the one on this.
        f->esegui([f] { f->pannello<PannelloAccoppiamenti>().mnuElaborazioneTurnoAutomatica_Click(); });
    }
}

// Lets the arbiter type the boards one number at a time. The boards stay in memory until the
// closing question is answered with Yes, so leaving earlier keeps the round file as it was.
void PannelloAccoppiamenti::mnuTurnoManuale_Click() {
    Applicazione &a = app();
    Stato &s = stato();
    // Manual pairing has its own test for missing results, which need not accept the same codes as
    // the automatic one.
    if (s.TurnoInCorso > 0 && mancanoRisultatiManuale(a.installazione(), s)) {
        if (a.ui().msgBox(domandaRisultatiMancanti()) == Risposta::Cancel) {
            frm().subPulisciVideo();
            frm().pctSfondo()->show();
            return;
        }
    }
    const QString titoloMessaggi = QStringLiteral("Elaborazione manuale turni.");
    if (s.TurnoInCorso == s.NumeroTurni) {
        a.ui().msgBox(QStringLiteral("Fine torneo!"), Pulsanti::OK, Icona::Critica, titoloMessaggi);
        return;
    }
    // The automatic pairing's refusals: a field of fewer than two players, a round already played.
    if (s.NumeroGiocatori < 2) {
        // With fewer than two players the check always returns a message. An odd field of three or
        // more is not refused here, unlike in the automatic round robin.
        if (std::optional<Messaggio> m = funControlloNumeroGiocatori(s.NumeroGiocatori)) a.ui().msgBox(*m);
        return;
    }
    if (std::optional<QString> giocato = turnoGiaGiocato(a.installazione(), s, s.TurnoInCorso + 1)) {
        a.ui().msgBox(*giocato, Pulsanti::OK, Icona::Critica);
        return;
    }
    frm().subPulisciVideo();
    frm().pctSfondo()->hide();
    FlexGrid *grid = frm().pannello<PannelloReport>().msgStampe();
    GridData &g = grigliaManuale(grid,
                                 QStringLiteral("<n. | |<Sort.|<Giocatore bianco                    "
                                                "||<Sort.|<Giocatore nero                      "),
                                 60, 800, 6000, 6000);
    grid->show();

    const int r = s.TurnoInCorso + 1;
    const QString titolo = QStringLiteral("Scrittura manuale turno n. ") + Str(r);
    std::vector<Scacchiera> scacchiere;
    // Holds the positive numbers already given, so that chiediNumero can refuse a repeated one.
    // Zero is not added and may be given on several boards.
    std::set<int> usati;
    // Integer division sets the number of boards: 8 players give 4, and so do 9.
    for (int b = 1; b <= s.NumeroGiocatori / 2; ++b) {
        Scacchiera sc;
        // The second element of each pair points into sc, so the loop asks for White and then
        // Black and writes each answer straight into the board.
        for (auto [domanda, numero] : {std::pair{"Giocatore Bianco Scacchiera n. ", &sc.bianco},
                                       std::pair{"Giocatore Nero Scacchiera n. ", &sc.nero}}) {
            std::optional<int> n =
                chiediNumero(QString::fromUtf8(domanda) + Str(b), titolo, QStringLiteral("0"), usati);
            // An empty answer drops the boards typed so far as well; none of them has been written
            // to the file.
            if (!n) {
                frm().subPulisciVideo();
                return;
            }
            *numero = *n;
            if (*n > 0) usati.insert(*n);
        }
        scacchiere.push_back(sc);
        // The row must exist before it is filled: b boards and the heading make b + 1 rows.
        g.setRows(b + 1);
        scriviRigaManuale(a.installazione(), s, g, b, sc);
    }
    // Any answer but Yes ends the command without writing the round file.
    if (a.ui().msgBox(domandaFineAccoppiamentoManuale()) != Risposta::Yes) return;
    scriviFileTurno(a.installazione(), s.NomeFile, r, scacchiere);
    subVediTurnoDopoAccoppiamento();
}

// Lets the arbiter retype the boards of the last paired round and stores that round again. Only
// round TurnoInCorso can be corrected. Up to the closing question the changes live in a copy of
// the boards; after it, the file and the state are changed and are put back if the store step does
// not succeed.
void PannelloAccoppiamenti::mnuCorrezioneTurnoEsistente_Click() {
    Applicazione &a = app();
    Stato &s = stato();
    const std::int16_t turno = s.TurnoInCorso;
    if (turno <= 0) {
        a.ui().msgBox(QStringLiteral("Nessun turno da correggere: non è stato accoppiato alcun turno.\n"
                                     "Non si può proseguire"),
                      Pulsanti::OK, Icona::Critica, QStringLiteral("Correzione manuale turni."));
        return;
    }
    const int numeroScacchiere = s.NumeroGiocatori / 2;
    // The round as paired, with the round store's checks: a file it would refuse is named, not
    // shown as boards.
    const TurnoDaMemorizzare letto = leggiTurnoControllato(a.installazione(), s, turno);
    // A missing round file is raised as a Basic error, while a file that exists but fails the
    // checks gets a message and ends the command normally.
    if (letto.mancaIlFile) throw ErroreBasic(errn::FileNotFound);
    if (!letto.errore.isEmpty()) {
        a.ui().msgBox(letto.errore, Pulsanti::OK, Icona::Critica, QStringLiteral("Correzione manuale turni."));
        return;
    }
    // A copy to be edited: the boards as read stay unchanged in letto.
    std::vector<Scacchiera> scacchiere = letto.scacchiere;

    frm().pctSfondo()->hide();
    FlexGrid *grid = frm().pannello<PannelloReport>().msgStampe();
    GridData &g = grigliaManuale(grid,
                                 QStringLiteral("<n. ||<Sort.|<Giocatore bianco                    "
                                                "||<Sort.|<Giocatore nero                      "),
                                 80, 800, 6000, 5000);
    // Columns 1 and 4 hold only the blank cell and the dash that scriviRigaManuale writes; zero
    // width hides them without changing the column numbers.
    g.setColWidth(1, 0);
    g.setColWidth(4, 0);
    g.setRows(numeroScacchiere + 1);
    for (int b = 1; b <= numeroScacchiere; ++b)
        scriviRigaManuale(a.installazione(), s, g, b, scacchiere[b - 1]);
    grid->show();

    const QString titolo = QStringLiteral("Correzione manuale turno n. ") + Str(turno);
    // Starts empty and not with the old pairs, so a number that still stands on a later board can
    // be typed on an earlier one. With boards 1-4 and 2-5, entering 5 as Black on board 1 is
    // possible, and board 2 then needs another number.
    std::set<int> usati;
    for (int b = 1; b <= numeroScacchiere; ++b) {
        Scacchiera &sc = scacchiere[b - 1];
        for (auto [domanda, numero] : {std::pair{"Giocatore Bianco Scacchiera n. ", &sc.bianco},
                                       std::pair{"Giocatore Nero Scacchiera n. ", &sc.nero}}) {
            // The number now on the board is the default, so confirming it keeps that place as it
            // is.
            std::optional<int> n =
                chiediNumero(QString::fromUtf8(domanda) + Str(b), titolo, QString::number(*numero), usati);
            if (!n) {
                frm().subPulisciVideo();
                return;
            }
            *numero = *n;
            if (*n > 0) usati.insert(*n);
        }
        // The row is written again after both numbers, so the grid follows the correction board by
        // board.
        scriviRigaManuale(a.installazione(), s, g, b, sc);
    }
    if (a.ui().msgBox(domandaFineCorrezioneManuale()) != Risposta::Yes) return;

    // The round file and the state as they were, put back when the arbiter does not store the
    // correction: the player records then still hold the old pairs, and result entry reads the round file.
    CopiaDiRitorno prima(s, {FileDelTorneo::corrente(a.installazione(), s).turno(turno)});
    // The copy in prima has to be taken before this write and before the round counter is lowered,
    // as it must hold both as they were.
    scriviFileTurno(a.installazione(), s.NomeFile, turno, scacchiere);
    // The store step stores round TurnoInCorso + 1: this round again.
    s.TurnoInCorso = static_cast<std::int16_t>(turno - 1);
    // For round 5 TurnoInCorso is now 4, so the store step takes round 5 as the next one. After
    // success the copy is confirmed and the handler returns at once, because the window has been
    // replaced.
    if (subVediTurnoDopoAccoppiamento()) {
        prima.conferma();
        return;
    }
    // The state is put back before the standings are computed, so that they are worked out with
    // the real round number again.
    prima.ripristina();
    // The store step's report view recomputed the standing values with the round lowered.
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
}

// Common frame of the three draws: riordina does the reordering and runs only when the draw is not
// refused. The draw functions do not make this check themselves, so a new draw command should go
// through here as well.
void PannelloAccoppiamenti::sorteggio(const std::function<void()> &riordina) {
    if (std::optional<Messaggio> m = sorteggioRifiutato(stato())) {
        app().ui().msgBox(*m);
        return;
    }
    riordina();
    // The player list is opened after the reordering, so it shows the new order; an error thrown
    // by riordina skips both the list and the closing message.
    frm().pannello<PannelloStampe>().mnuStampeElencoGiocatori_Click();
    subMessaggioFatto(app().ui());
}

void PannelloAccoppiamenti::mnuSorteggioCasuale_Click() {
    // The random source comes from the application and is handed to the draw, which creates none
    // of its own.
    sorteggio([this] { sorteggioCasuale(app().installazione(), stato(), app().casuale()); });
}

void PannelloAccoppiamenti::mnuSorteggioDecrescente1_Click() {
    // A player with EloCorrente 1500 and EloFide 1620 is placed by 1500 in this draw.
    sorteggio(
        [this] { sorteggioEloDecrescente(app().installazione(), stato(), ChiaveSorteggio::EloPrincipale); });
}

void PannelloAccoppiamenti::mnuSorteggioEloDecrescente2_Click() {
    // The same player is placed by 1620 here, since the higher of the two ratings counts.
    sorteggio([this] {
        sorteggioEloDecrescente(app().installazione(), stato(), ChiaveSorteggio::EloPrincipaleESecondario);
    });
}

}  // namespace talmor
