#pragma once
// The main window's pane of pairing: the store step that every source of a pairing ends in, the
// automatic pairing by tournament type, the Italo-Swiss pairing and the whole round robin, manual
// pairing and the correction of the last paired round, and the initial draws.
#include <functional>
#include <optional>
#include <set>

#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloAccoppiamenti : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloAccoppiamenti(frmTorneo &f);

    // Shows round TurnoInCorso + 1 from its round file and, once the arbiter confirms, stores it into
    // the player records, advances TurnoInCorso and reloads the main window. True when the round was
    // stored; false when the arbiter answered No or the round file was refused.
    bool subVediTurnoDopoAccoppiamento();
    // Pairs the next round of an Italo-Swiss tournament and runs the store step.
    bool subAccoppiamentoItaloSvizzero();

    // "Elaborazione Automatica": the next round by tournament type.
    void mnuElaborazioneTurnoAutomatica_Click();
    // "Intero torneo Italiana": the automatic pairing run NumeroTurni times.
    void mnuInteroTorneoItaliana_Click();

    // "Elaborazione Manuale": the next round typed board by board, then the store step.
    void mnuTurnoManuale_Click();
    // "Correzione Turno Esistente": the pairs of the last paired round typed again and stored again;
    // declined at the store step, round file and TurnoInCorso are as they were.
    void mnuCorrezioneTurnoEsistente_Click();

    // The initial draws, refused once a round has been paired; each ends with the players listed
    // in their new order and "FATTO!".
    // "Sorteggio Casuale": a random starting order.
    void mnuSorteggioCasuale_Click();
    // "Decrescente solo Elo principale": by descending EloCorrente.
    void mnuSorteggioDecrescente1_Click();
    // "Decrescente Elo principale e secondario": by the higher of EloCorrente and EloFide.
    void mnuSorteggioEloDecrescente2_Click();

private:
    void sorteggio(const std::function<void()> &riordina);
    // Asks for a pairing number until the answer is 0 or a player of the tournament not in `usati`;
    // nothing when the answer is empty (also Cancel), which abandons the command.
    std::optional<int> chiediNumero(const QString &domanda, const QString &titolo, const QString &predefinito,
                                    const std::set<int> &usati);
};

}  // namespace talmor
