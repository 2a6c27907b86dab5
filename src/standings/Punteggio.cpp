/*
 * Turns the result codes and opponent numbers of the player records into points, wins and
 * tie-break values. The full run goes over the players twice: the first pass stores the points and
 * collects them in a vector, the second adds up the opponents' points from it, so the first must
 * have ended for the whole field before the second starts. The version that takes the installation
 * loads the records from the file, runs the same calculation in memory and saves them.
 */
#include "standings/Punteggio.h"

#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/GiocatoriInMemoria.h"
#include "core/Stato.h"
#include "core/TipiTorneo.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Record.h"
#include "core/RecordGiocatore.h"
#include "standings/CodiciRisultato.h"

namespace talmor {

using namespace basic;

double puntiRisultato(QChar c) {
    const CodiceRisultato *r = codiceRisultato(c);
    return r ? r->punti : 0.0;
}

bool vittoria(QChar c) {
    const CodiceRisultato *r = codiceRisultato(c);
    return r && r->vittoria;
}

QString funDecodificaRisultati(const QString &codice) {
    const CodiceRisultato *r = codiceRisultato(codice);
    return r ? r->testo : QString();
}

QString formaNumeroClassifica(double valore, int larghezza) {
    QString s = Str(valore);
    // Str puts a blank before a number that is not negative. For width 4, 10.5 gives " 10.5", five
    // characters, and becomes "10.5", while " 7.5" keeps its blank. A text still too long after
    // that is returned uncut.
    if (s.size() > larghezza && s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
    return s;
}

void calcolaPuntiNumeroVittorie(Record &g, int turnoInCorso, int numero) {
    const QString risultati = g.get("Risultato");
    double punti = 0;
    int vinte = 0;
    // Stops at the shorter of the two, so a round number past the end of the field reads no
    // character outside it.
    for (int k = 1; k <= turnoInCorso && k <= risultati.size(); ++k) {
        // Skipped before the code is looked at: even a "1" stored in such a round gives neither a
        // point nor a win.
        if (controSeStesso(g, k, numero)) continue;
        QChar c = risultati[k - 1];
        punti += puntiRisultato(c);
        if (vittoria(c)) ++vinte;
    }
    g.set("TotalePunti", formaNumeroClassifica(punti, 4));
    g.set("NumeroVittorie", formaNumeroClassifica(vinte, 3));
}

int avversario(const Record &g, int turno) {
    // Val of the round's three characters; read straight from the record's bytes when they are
    // digits, as they are once the round is paired (the scoring runs read them for every player and
    // round), through Val otherwise.
    const auto &campo = g.layout().campo("SorteggioAvversario");
    const int da = 3 * (turno - 1);
    // Round 3 starts at byte 6 of the field. A round below 1 or past the field's end has no
    // opponent, and returning here keeps the pointer below inside the field.
    if (turno < 1 || da >= campo.larghezza) return 0;
    const char *b = g.byte().constData() + campo.offset + da;
    const int n = std::min(3, campo.larghezza - da);
    int valore = 0;
    for (int i = 0; i < n; ++i) {
        // A single character that is no digit sends the whole group to Val, the digits already
        // read included, so the partial sum is dropped.
        if (b[i] < '0' || b[i] > '9') return int(Val(daCp1252(b, n)));
        valore = valore * 10 + (b[i] - '0');
    }
    return valore;
}

bool controSeStesso(const Record &g, int turno, int numero) {
    // Without the test on numero, an unknown player number 0 would equal the 0 of a round without
    // an opponent, and calcolaPuntiNumeroVittorie would drop byes together with their points.
    return numero > 0 && avversario(g, turno) == numero;
}

int avversarioDi(const Record &g, int turno, int numero) {
    const int a = avversario(g, turno);
    return numero > 0 && a == numero ? 0 : a;
}

namespace {
double puntiDi(const std::vector<double> &punti, int n) {
    // An opponent number past the end of the vector counts as 0 points instead of reading outside
    // it.
    return n >= 0 && n < int(punti.size()) ? punti[n] : 0.0;
}

// The opponents of rounds 1 to turnoInCorso as avversarioDi() reads them (a round against the
// player `numero` himself counts as no game), the field read once.
std::vector<int> avversari(const Record &g, int turnoInCorso, int numero) {
    std::vector<int> a(size_t(std::max(turnoInCorso, 0)));
    for (int k = 1; k <= turnoInCorso; ++k) a[size_t(k - 1)] = avversarioDi(g, k, numero);
    return a;
}
}  // namespace

std::optional<double> funCalcolaBuholz(const Record &g, int turnoInCorso, const std::vector<double> &punti,
                                       int numero) {
    // Stays empty until the first opponent, which keeps "no opponents" apart from opponents who
    // have 0 points between them.
    std::optional<double> somma;
    for (int a : avversari(g, turnoInCorso, numero)) {
        if (a > 0) somma = somma.value_or(0) + puntiDi(punti, a);
    }
    return somma;
}

double funCalcolaScartoBuholz(const Record &g, int turnoInCorso, const std::vector<double> &punti, int numero) {
    // Opponents with 3, 1.5 and 2 points give 1.5; one round without an opponent brings it to 0.
    // With no round to look at, the starting value itself is returned.
    double minimo = 30000;
    for (int a : avversari(g, turnoInCorso, numero)) {
        if (a <= 0) minimo = 0;
        else if (puntiDi(punti, a) < minimo) minimo = puntiDi(punti, a);
    }
    return minimo;
}

std::optional<double> funCalcolaSonneborg(const Record &g, int turnoInCorso, const std::vector<double> &punti,
                                          int numero) {
    const QString risultati = g.get("Risultato");
    const std::vector<int> a = avversari(g, turnoInCorso, numero);
    std::optional<double> somma;
    for (int k = 1; k <= turnoInCorso; ++k) {
        if (a[size_t(k - 1)] <= 0) continue;
        // A round past the end of the results gets a null character, which is no code: it adds 0,
        // but the sum still exists because there was an opponent. A win against 3 points and a
        // draw against 2.5 give 3 + 1.25 = 4.25.
        const CodiceRisultato *c = codiceRisultato(k <= risultati.size() ? risultati[k - 1] : QChar());
        const double quota = c ? c->quotaSonneborn : 0.0;
        somma = somma.value_or(0) + quota * puntiDi(punti, a[size_t(k - 1)]);
    }
    return somma;
}

void calcolaParametriIndividuali(GiocatoriInMemoria &giocatori, Stato &stato) {
    // Done before the early return, so the caller's state is shortened even when nothing is
    // computed.
    stato.TipoAccoppiamento = Left(stato.TipoAccoppiamento, 1);
    if (!stato.TorneoCaricato || stato.NumeroGiocatori <= 0) return;
    const int n = stato.NumeroGiocatori;
    // First pass: points and wins; the second pass reads the points of this same run.
    std::vector<double> punti(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        Record &g = giocatori(i);
        calcolaPuntiNumeroVittorie(g, stato.TurnoInCorso, i);
        // Read back from the record, so the tie-breaks use the points exactly as they are stored.
        punti[i] = g.val("TotalePunti");
    }
    const Spareggio tipo = tipoTorneo(stato.TipoAccoppiamento).spareggio;
    const bool buchholz = tipo == Spareggio::Buchholz;
    const bool sonneborn = tipo == Spareggio::SonnebornBerger;
    for (int i = 1; i <= n; ++i) {
        Record &g = giocatori(i);
        // Types with neither tie-break write 0 in both fields, which replaces values left from an
        // earlier run.
        double spareggio = buchholz    ? funCalcolaBuholz(g, stato.TurnoInCorso, punti, i).value_or(0)
                           : sonneborn ? funCalcolaSonneborg(g, stato.TurnoInCorso, punti, i).value_or(0)
                                       : 0.0;
        double scarto = buchholz ? funCalcolaScartoBuholz(g, stato.TurnoInCorso, punti, i) : 0.0;
        g.set("Buholz", formaNumeroClassifica(spareggio, 6));
        g.set("Scarto", formaNumeroClassifica(scarto, 6));
        // One mark per player is enough: it also covers the points of the first pass, which went
        // over the same records.
        giocatori.cambiato(i);
    }
}

void calcolaParametriIndividuali(const Installazione &inst, Stato &stato) {
    stato.TipoAccoppiamento = Left(stato.TipoAccoppiamento, 1);
    // Tested before the file is opened, so a tournament that is not loaded raises no error for a
    // missing player file.
    if (!stato.TorneoCaricato || stato.NumeroGiocatori <= 0) return;
    FileCasuale f(FileDelTorneo::corrente(inst, stato).giocatori(), 512, FileCasuale::Apertura::SoloEsistente);
    GiocatoriInMemoria giocatori(f);
    giocatori.calcolaESalva([&] { calcolaParametriIndividuali(giocatori, stato); });
    f.chiudi();
}

}  // namespace talmor
