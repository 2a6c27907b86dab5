#pragma once
// The result codes of the player records: one character per round in the field Risultato. One entry
// per code with everything the program reads from it; the scoring, the standings, the round lists and
// the correction window ask this table instead of comparing characters. Any other character (".",
// a blank, a NUL byte, "X") is no result: no entry.
#include <QChar>
#include <QString>

#include <vector>

namespace talmor {

struct CodiceRisultato {
    QChar codice;
    double punti;           // points of the player: 1, ½ or 0
    bool vittoria;          // counts in NumeroVittorie
    bool giocata;           // a game played over the board ("1", "0", "½"): it counts for the ratings
    double quotaSonneborn;  // share of the opponent's points in the Sonneborn-Berger: 1, ½ or 0
    int scontroDiretto;     // the standings' head-to-head mark: +1 won, -1 lost, 0 no mark
    QString testo;          // funDecodificaRisultati's display text: "1F" for a forfeit win
    QString testoScacchiera;  // a board's result text when this is White's code: "1 - 0 Forfait"
    double puntiScacchieraSquadra;  // what the game adds to its team's points on that board: 1, ½ or 0
                                    // (a bye "A" adds nothing there)
    bool assenza = false;     // a round the homologation tables list among the player's absences
};

// "1", "0", "½", "a", "b", "A", "B", "x", in this order.
const std::vector<CodiceRisultato> &codiciRisultato();

// The entry of a code; nullptr for a character that is no result code.
const CodiceRisultato *codiceRisultato(QChar codice);
// The same for a text: exactly one character, compared exactly ("X" and "1 " are no codes).
const CodiceRisultato *codiceRisultato(const QString &codice);

}  // namespace talmor
