#pragma once
// Team points and tie-breaks from the stored rounds of a team tournament.
//
// Board points: the team's game points summed over its matches, from PuntiScacchieraTurno (round k at
// position k, Chr(65 + 2 × points); a character at or below "A" records nothing). Match points: 2 for
// a match won with more than half of the boards, 1 for exactly half (2½ of 5 is a draw), 0 otherwise.
// Points on a board: what the players whose NumeroSquadra reads as the team scored in the rounds in
// which their ScacchieraTurno holds that board's character; no value when nothing scored. All three
// count rounds 1 to TurnoInCorso of the state.
//
// Tie-breaks: over rounds 1 to NumeroTurni of the state, the opponents of AvversarioSquadra (a triple
// read as a number and rounded; 0 or less, or a number that names no team of the file, is no
// opponent) with P their current board or match points. Buchholz less the weakest (-9999 without
// opponents), the weakest (9999 without), Sonneborn-Berger (P of a match won, P / 2 of one drawn,
// judged on the team's own points of that round against NumeroScacchiere / 2; 0 without opponents).
// An opponent met twice counts twice.
//
// Two ways in: a PuntiSquadre reads the team file, the tournament record and the player file once and
// answers every question of one command; the fun... operations read their files on every call, as
// the standings did one team at a time. Both give the same values. Errors are ErroreBasic: 53 when the
// team file or the tournament record is missing (a missing player file holds no players).
#include <QString>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/FileDelTorneo.h"
#include "platform/Record.h"

namespace talmor {

struct Stato;

// The values of a team's tie-breaks without opponents.
constexpr double kBuholzSenzaAvversari = -9999;
constexpr double kScartoSenzaAvversari = 9999;

// The team's points of round k (1 to 30): (code of position k of PuntiScacchieraTurno - 65) / 2,
// negative when nothing is recorded there (NUL, blank, ".") and for a round outside 1 to 30.
double puntiDelTurno(const Record &squadra, int turno);
// The opponent of round k (1 to 30): the triple of AvversarioSquadra read as a number and rounded.
int avversarioDelTurno(const Record &squadra, int turno);

// The computations over records already read.
double puntiIndividuali(const Record &squadra, int turnoInCorso);
double puntiSquadra(const Record &squadra, int turnoInCorso, int scacchiere);
// One tie-break kind over P(opponent); opponents outside 1 to numeroSquadre are skipped.
struct Spareggi {
    double buholz = kBuholzSenzaAvversari;  // Buchholz less the weakest
    double scarto = kScartoSenzaAvversari;  // the weakest opponent
    double sonneborg = 0;                   // Sonneborn-Berger
};
template <class Punti>
Spareggi calcolaSpareggi(const Record &squadra, int numeroTurni, int numeroScacchiere, int numeroSquadre,
                         const Punti &punti);

class PuntiSquadre {
public:
    // Reads the team file and the tournament record (the player file when a board is first asked).
    PuntiSquadre(const FileDelTorneo &file, const Stato &stato);

    int numeroSquadre() const { return int(squadre_.size()); }
    // Team n, 1 to numeroSquadre().
    const Record &squadra(int n) const { return squadre_.at(n - 1); }

    // A number that names no team of the file gives 0 and no value, as a record of NUL bytes does.
    double puntiIndividuali(int squadra) const;
    double puntiSquadra(int squadra) const;
    std::optional<double> puntiScacchiera(int scacchiera, int squadra) const;

    double buholzPuntiIndividuali(int squadra) const { return spareggiIndividuali(squadra, 0).buholz; }
    double buholzPuntiSquadra(int squadra) const { return spareggiSquadra(squadra, 0).buholz; }
    double scartoPuntiIndividuali(int squadra) const { return spareggiIndividuali(squadra, 0).scarto; }
    double scartoPuntiSquadra(int squadra) const { return spareggiSquadra(squadra, 0).scarto; }
    double sonneborgPuntiIndividuali(int squadra, int numeroScacchiere) const {
        return spareggiIndividuali(squadra, numeroScacchiere).sonneborg;
    }
    double sonneborgPuntiSquadra(int squadra, int numeroScacchiere) const {
        return spareggiSquadra(squadra, numeroScacchiere).sonneborg;
    }
    Spareggi spareggiIndividuali(int squadra, int numeroScacchiere) const;
    Spareggi spareggiSquadra(int squadra, int numeroScacchiere) const;

private:
    bool esiste(int squadra) const { return squadra >= 1 && squadra <= numeroSquadre(); }
    void leggiGiocatori() const;

    FileDelTorneo file_;
    int turnoInCorso_, numeroTurni_, scacchiere_;
    std::vector<Record> squadre_;
    std::vector<double> individuali_, diSquadra_;
    // Points on each board, team by team: filled from one read of the player file when first asked.
    mutable bool giocatoriLetti_ = false;
    mutable std::unordered_map<int, std::vector<std::optional<double>>> scacchiere_squadra_;
};

// The same values, each call reading its files anew (the team record, and for match points the
// tournament record; the whole player file for a board). A team number outside the file is error 62
// for the first three, as the record it names cannot be read.
double funPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int squadra);
double funPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int squadra);
std::optional<double> funCalcolaPuntiScacchiera(const FileDelTorneo &file, const Stato &stato, int numeroScacchiera,
                                                int numeroSquadra);
double funBuholzPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int numeroSquadra);
double funBuholzPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int numeroSquadra);
double funScartoPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int numeroSquadra);
double funScartoPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int numeroSquadra);
double funSonneborgPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int numeroSquadra,
                                    int numeroScacchiere);
double funSonneborgPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int numeroSquadra,
                                int numeroScacchiere);

template <class Punti>
Spareggi calcolaSpareggi(const Record &squadra, int numeroTurni, int numeroScacchiere, int numeroSquadre,
                         const Punti &punti) {
    Spareggi s;
    double somma = 0, minimo = kScartoSenzaAvversari;
    for (int k = 1; k <= std::min(numeroTurni, 30); ++k) {
        const int avversario = avversarioDelTurno(squadra, k);
        if (avversario <= 0 || avversario > numeroSquadre) continue;
        const double p = punti(avversario);
        somma += p;
        if (p < minimo) minimo = p;
        const double propri = puntiDelTurno(squadra, k);
        if (propri > numeroScacchiere / 2.0) s.sonneborg += p;
        else if (propri == numeroScacchiere / 2.0) s.sonneborg += p / 2;
    }
    s.scarto = minimo;
    s.buholz = somma - minimo;  // -9999 without opponents
    return s;
}

}  // namespace talmor
