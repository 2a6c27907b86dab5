/*
 * Computes the team standings, stores the resulting ranks, and builds the crosstable and the
 * single team's card from the team and player files. The standings refresh the state from the
 * tournament record, score each team, sort, and return both the grid and the team numbers in rank
 * order. That order is what the storing step expects, and the crosstable later shows the ranks
 * found in the team records without computing them. The crosstable and the card take the number of
 * rounds from the state they are given, so it must be current before they run.
 */
#include "teams/ClassificheSquadre.h"

#include <QFileInfo>

#include <algorithm>
#include <tuple>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "teams/ListaTurnoSquadre.h"
#include "teams/PuntiSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/TestiSquadre.h"
#include "teams/TurniSquadre.h"

namespace talmor {

using namespace basic;

const QString kTitoloClassificaSquadre = QStringLiteral("Classifiche per squadre");
const QString kTitoloTabelloneSquadre = QStringLiteral("Tabellone Squadre");
const QString kTitoloCartellinoSquadra = QStringLiteral("Cartellino Squadra");

namespace {

using Tipo = FileDelTorneo::Tipo;
constexpr int kTurniRecord = 30;  // the per-round fields hold 30 rounds

// Keeps a round loop inside the per-round fields: 35 rounds become 30, and a negative number
// becomes 0, which skips the loop.
int turniContati(int turni) { return std::clamp(turni, 0, kTurniRecord); }

// The points of round k as the crosstable and the card count them: nothing recorded is 0.
double puntiContati(const Record &squadra, int turno) { return std::max(0.0, puntiDelTurno(squadra, turno)); }

int puntiDiIncontro(double punti, int scacchiere) {
    if (punti > scacchiere / 2.0) return 2;
    if (punti == scacchiere / 2.0) return 1;
    return 0;
}

// The k-th character of a per-round field (a blank past its end, a never-written byte a blank).
QString carattereTurno(const Record &r, std::string_view campo, int turno) {
    return testoCellaSquadre(Mid(r.get(campo), turno, 1));
}

// Mid counts from 1 and each opponent takes three characters, so round 3 reads positions 7 to 9.
// The text keeps its padding, which keeps the crosstable cells aligned.
QString avversarioComeScritto(const Record &squadra, int turno) {
    return testoCellaSquadre(Mid(squadra.get("AvversarioSquadra"), 3 * turno - 2, 3));
}

std::vector<Record> leggiSquadre(const FileDelTorneo &file) {
    FileCasuale f = file.apriEsistente(Tipo::Squadre, 512);
    std::vector<Record> r;
    const int n = f.numeroRecord();
    r.reserve(n);
    for (int i = 1; i <= n; ++i) r.push_back(f.leggiRecord(i, layoutRecordSquadra()));
    return r;
}

}  // namespace

// Sorts downwards on four values compared in turn, the flag deciding which score leads: with match
// points first, 6 and 9.5 ranks above 5 and 12; otherwise the second team leads. The sort is
// stable, so teams equal on all four keep their input order, which for classificaSquadre means the
// lower team number first.
std::vector<ValoriClassificaSquadra> ordinaClassificaSquadre(std::vector<ValoriClassificaSquadra> valori,
                                                             bool puntiSquadraPrima) {
    auto chiave = [puntiSquadraPrima](const ValoriClassificaSquadra &v) {
        return puntiSquadraPrima ? std::make_tuple(v.puntiSquadra, v.puntiIndividuali, v.t1, v.t2)
                                 : std::make_tuple(v.puntiIndividuali, v.puntiSquadra, v.t1, v.t2);
    };
    std::stable_sort(valori.begin(), valori.end(), [&](const auto &a, const auto &b) { return chiave(a) > chiave(b); });
    return valori;
}

ClassificaSquadre classificaSquadre(const FileDelTorneo &file, Stato &stato) {
    const Record torneo = file.apriEsistente(Tipo::Record, 512).leggiRecord(1, layoutRecordTorneo());
    // The state is refreshed before PuntiSquadre is built, because that object receives it, and
    // the count of matches below stops at TurnoInCorso.
    stato.TurnoInCorso = std::int16_t(CInt(Int(Val(torneo.get("TurnoInCorso")))));
    stato.NumeroTurni = std::int16_t(CInt(Int(Val(torneo.get("NumeroTurni")))));
    stato.TipoAccoppiamento = torneo.get("TipoAccoppiamento");
    const bool puntiSquadraPrima = torneo.get("SquadrePuntiSquadra") == QLatin1String("1");
    const bool italiana = stato.TipoAccoppiamento == QLatin1String("E");
    const int scacchiere = scacchierePerIncontro(torneo);

    ClassificaSquadre c;
    c.colonnaPuntiPrincipali = puntiSquadraPrima ? 11 : 12;
    GrigliaSquadre &g = c.griglia;
    // Columns 0 to 15 are fixed, with 5, 10 and 15 empty as separators, and board b stands in
    // column 15 + b: 4 boards fill 16 to 19 of 20 columns. Both tie-break variants below must fill
    // columns 13 and 14 to keep this true.
    g.colonne = 16 + scacchiere;
    g.formato = QStringLiteral("class.|Sort.  |Denominazione                        |Citta                         "
                               "|Prov.||G.  |  +  |  =  |  -  ||P.S.    |P.I.    |") +
                (italiana ? QStringLiteral("Sonneborg||") : QStringLiteral("Buhholz|Scarto|"));
    for (int b = 1; b <= scacchiere; ++b) g.formato += QStringLiteral("| %1°Sc.").arg(b);

    const PuntiSquadre punti(file, stato);
    const int n = punti.numeroSquadre();
    std::vector<QStringList> righe;
    std::vector<ValoriClassificaSquadra> valori;
    for (int i = 1; i <= n; ++i) {
        const Record &s = punti.squadra(i);
        QStringList riga(g.colonne);
        riga[1] = QString::number(i);
        riga[2] = testoCellaSquadre(s.get("NomeSquadra"));
        riga[3] = testoCellaSquadre(s.get("CittaSquadra"));
        riga[4] = testoCellaSquadre(s.get("ProvinciaSquadra"));
        int giocati = 0, vinti = 0, pari = 0, persi = 0;
        const double meta = scacchiere / 2.0;
        // Wins, draws and losses are judged against half the boards, so their sum always equals
        // the matches played; a round with no stored result enters none of them.
        for (int k = 1; k <= turniContati(stato.TurnoInCorso); ++k) {
            const double p = puntiDelTurno(s, k);
            if (p < 0) continue;  // not stored: below "A"
            ++giocati;
            if (p > meta) ++vinti;
            else if (p == meta) ++pari;
            else ++persi;
        }
        riga[6] = QString::number(giocati);
        riga[7] = QString::number(vinti);
        riga[8] = QString::number(pari);
        riga[9] = QString::number(persi);
        ValoriClassificaSquadra v{i, punti.puntiSquadra(i), punti.puntiIndividuali(i), 0, 0};
        riga[11] = CStr(v.puntiSquadra);
        riga[12] = CStr(v.puntiIndividuali);
        // The tie-breaks follow the score that ranks first, so they must use the same flag as the
        // sort.
        const Spareggi t = puntiSquadraPrima ? punti.spareggiSquadra(i, scacchiere) : punti.spareggiIndividuali(i, scacchiere);
        if (italiana) {
            // Type E has a single tie-break: t2 stays 0 for every team and so never decides the
            // order, and column 14 stays empty.
            v.t1 = t.sonneborg;
            riga[13] = CStr(t.sonneborg);
        } else {
            v.t1 = t.buholz;
            v.t2 = t.scarto;
            riga[13] = CStr(t.buholz);
            riga[14] = CStr(t.scarto);
        }
        // A board without a value leaves its cell empty, which keeps it distinct from a score of
        // 0.
        for (int b = 1; b <= scacchiere; ++b)
            if (const std::optional<double> pb = punti.puntiScacchiera(b, i)) riga[15 + b] = CStr(*pb);
        righe.push_back(riga);
        valori.push_back(v);
    }
    const std::vector<ValoriClassificaSquadra> ordine = ordinaClassificaSquadre(valori, puntiSquadraPrima);
    for (std::size_t r = 0; r < ordine.size(); ++r) {
        // The rows were built in team order, so team t is at index t - 1. The rank is the place
        // after sorting, so teams equal on every key still get successive numbers.
        QStringList riga = righe[std::size_t(ordine[r].squadra - 1)];
        riga[0] = QString::number(r + 1);
        g.righe.push_back(riga);
        c.squadre.push_back(ordine[r].squadra);
    }
    return c;
}

// Takes team numbers in rank order, as ClassificaSquadre::squadre holds them: {3, 1, 2} writes
// rank 1 into record 3, rank 2 into record 1 and rank 3 into record 2. Each record is read before
// it is written back, so its other fields survive. A team absent from the list keeps its old rank.
void memorizzaClassificaSquadre(const FileDelTorneo &file, const std::vector<int> &ordine) {
    FileCasuale f = file.apriEsistente(Tipo::Squadre, 512);
    for (std::size_t r = 0; r < ordine.size(); ++r) {
        Record s = f.leggiRecord(ordine[r], layoutRecordSquadra());
        s.setCifre("ClassificaSquadra", int(r + 1));
        f.scriviRecord(ordine[r], s);
    }
}

GrigliaSquadre tabelloneSquadre(const FileDelTorneo &file, const Stato &stato) {
    const int scacchiere = scacchierePerIncontro(file);
    const int turni = std::max(0, int(stato.NumeroTurni));
    GrigliaSquadre g;
    // Three leading columns, an empty one, the rounds and three totals: round k is column 3 + k,
    // and the totals start at turni + 4.
    g.colonne = turni + 7;
    g.formato = QStringLiteral("<n. |<Squadra                                            |<prov.|");
    for (int k = 1; k <= turni; ++k) g.formato += QStringLiteral("|< %1° Turno").arg(k);
    g.formato += QStringLiteral("|<Punti ind. |<Punti Sq.|Class.");

    const std::vector<Record> squadre = leggiSquadre(file);
    for (std::size_t t = 0; t < squadre.size(); ++t) {
        const Record &s = squadre[t];
        QStringList riga(g.colonne);
        riga[0] = QString::number(t + 1);
        riga[1] = testoCellaSquadre(s.get("NomeSquadra"));
        riga[2] = testoCellaSquadre(s.get("ProvinciaSquadra"));
        double individuali = 0, diSquadra = 0;
        for (int k = 1; k <= turni; ++k) {
            // A round without a result counts as 0 here, whereas the standings skip it, since this
            // value is both summed and shown.
            const double p = puntiContati(s, k);
            individuali += p;
            diSquadra += puntiDiIncontro(p, scacchiere);
            riga[3 + k] = carattereTurno(s, "ColoreSquadra", k) + avversarioComeScritto(s, k) + QLatin1Char(' ') +
                          testoPuntiRisultato(p);
        }
        riga[turni + 4] = CStr(individuali);
        riga[turni + 5] = CStr(diSquadra);
        // The rank is the one last stored by memorizzaClassificaSquadre, so it can lag behind
        // results entered since then.
        riga[turni + 6] = Trim(testoCellaSquadre(s.get("ClassificaSquadra"))) + QStringLiteral("°");
        g.righe.push_back(riga);
    }
    return g;
}

int numeroSquadreDelFile(const FileDelTorneo &file) { return file.apriEsistente(Tipo::Squadre, 512).numeroRecord(); }

CartellinoSquadra cartellinoSquadra(const FileDelTorneo &file, const Stato &stato, int squadra) {
    const int scacchiere = scacchierePerIncontro(file);
    const int turni = std::max(0, int(stato.NumeroTurni));
    const std::vector<Record> squadre = leggiSquadre(file);
    const Record vuota(layoutRecordSquadra());
    // A number outside the file yields the blank record, so an unknown team or opponent gives
    // blank names instead of an index out of range.
    auto recordDi = [&](int n) -> const Record & {
        return n >= 1 && n <= int(squadre.size()) ? squadre[std::size_t(n - 1)] : vuota;
    };
    CartellinoSquadra c;
    GrigliaSquadre &g = c.griglia;
    g.colonne = scacchiere + 6;
    g.formato = QStringLiteral("<n. |<Squadra             |<Colore  |<Sq.Avv. |<Punti.Ind.|<Punti Sq. ");
    for (int b = 1; b <= scacchiere; ++b) g.formato += QStringLiteral("|<sc. %1").arg(b);
    const Record &s = recordDi(squadra);
    c.nome = testoCellaSquadre(s.get("NomeSquadra"));

    for (int r = 1; r <= turni; ++r) {
        QStringList riga(g.colonne);
        const double p = puntiContati(s, r);
        riga[2] = carattereTurno(s, "ColoreSquadra", r);
        riga[3] = avversarioComeScritto(s, r);
        riga[4] = testoPuntiRisultato(p);
        riga[5] = QString::number(puntiDiIncontro(p, scacchiere));
        // Without an opponent only the round number and the name stay empty; colour, opponent text
        // and points are filled in regardless.
        if (const int avversario = avversarioDelTurno(s, r); avversario > 0) {
            riga[0] = QString::number(r);
            riga[1] = testoCellaSquadre(recordDi(avversario).get("NomeSquadra"));
        }
        g.righe.push_back(riga);
    }
    // The members' results, board by board: one pass over the player file.
    if (QFileInfo(file.giocatori()).isFile() && turni > 0) {
        FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
        const int n = f.numeroRecord();
        for (int i = 1; i <= n; ++i) {
            const Record m = f.leggiRecord(i, layoutRecordGiocatore());
            if (Val(m.get("NumeroSquadra")) != squadra) continue;
            const QString tavoli = m.get("ScacchieraTurno"), risultati = m.get("Risultato");
            // The cap at 30 keeps tavoli[r - 1] inside the field when the tournament declares more
            // rounds.
            for (int r = 1; r <= std::min(turni, kTurniRecord); ++r) {
                const std::optional<int> b = scacchieraDaCarattere(tavoli[r - 1]);
                // A board above the match size has no column, and writing it would run past the
                // end of the row.
                if (!b || *b > scacchiere) continue;
                // Row r - 1 is round r and board b is column 5 + b. If two members hold the same
                // board in one round, the later record's result stays.
                g.righe[std::size_t(r - 1)][5 + *b] = testoRisultatoSquadre(risultati.mid(r - 1, 1));
            }
        }
    }
    return c;
}

// Steps through the teams in a circle: of 8 teams, 8 goes forward to 1 and 1 goes back to 8.
int squadraSuccessiva(int squadra, int numeroSquadre, bool avanti) {
    if (avanti) return squadra + 1 > numeroSquadre ? 1 : squadra + 1;
    return squadra - 1 < 1 ? numeroSquadre : squadra - 1;
}

}  // namespace talmor
