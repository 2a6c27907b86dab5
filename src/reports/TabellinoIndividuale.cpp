/*
 * Fills a grid with one player's rounds by cutting his record's strings at positions worked out
 * from the round number, then looking up each opponent in the same player file. The file is opened
 * for the call and closed before the headings are set.
 */
#include "reports/TabellinoIndividuale.h"

#include <algorithm>

#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "registration/FileGiocatori.h"
#include "standings/Punteggio.h"

namespace talmor {

using namespace basic;

QString riempiTabellinoIndividuale(const Installazione &inst, const Stato &stato, int interessato,
                                bool eloItalia, GridData &g) {
    const int turni = std::max<int>(stato.NumeroTurni, 0);
    g.Clear();
    g.setCols(7);
    g.setRows(turni + 1);
    g.setFixedRows(1);
    g.setFixedCols(4);
    FileGiocatori file(inst, stato.NomeFile);
    // Read before the loop, so the rating is returned even with no rounds; `eloItalia` affects
    // only the opponents' column.
    const QString elo = file.leggi(interessato).get("EloCorrente");
    for (int r = 1; r <= turni; ++r) {
        const Record giocatore = file.leggi(interessato);
        g.setTextMatrix(r, 0, QString::number(r));
        g.setTextMatrix(r, 5, Mid(giocatore.get("Colore"), r, 1));
        QString risultato = Mid(giocatore.get("Risultato"), r, 1);
        // The replacement comes before decoding, so the decoder sees a single half-point
        // character.
        risultato.replace(QChar(0xAB), QChar(0xBD));
        g.setTextMatrix(r, 6, funDecodificaRisultati(risultato));
        // Three characters a round, counted from 1: round 4 is characters 10 to 12.
        const QString avversario = Mid(giocatore.get("SorteggioAvversario"), 3 * r - 2, 3);
        g.setTextMatrix(r, 4, avversario);
        const int numero = int(Val(avversario));
        // An empty or "000" entry gives 0, and record 0 is not read; columns 1 to 3 are left
        // unfilled.
        if (numero > 0) {
            const Record a = file.leggi(numero);
            g.setTextMatrix(r, 1, a.get("CognomeNome"));
            g.setTextMatrix(r, 2, a.get("Categoria"));
            g.setTextMatrix(r, 3, a.get(eloItalia ? "EloCorrente" : "EloFide"));
        }
    }
    file.chiudi();
    g.setFormatString(kFormatoTabellinoIndividuale);
    return elo;
}

}  // namespace talmor
