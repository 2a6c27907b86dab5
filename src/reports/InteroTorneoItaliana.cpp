/*
 * Lays out all rounds of a round robin in one grid, top to bottom. A running row index marks where
 * the next round starts, and the grid grows round by round before its rows are written, so an
 * error leaves the earlier rounds in place.
 */
#include "reports/InteroTorneoItaliana.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "registration/RecordGiocatore.h"
#include "reports/ListaAccoppiamenti.h"

namespace talmor {

using namespace basic;

namespace {
// The round heading stands in the column of White's name.
constexpr int kColonnaIntestazione = 3;
}  // namespace

QString testoTurnoNumero(int turno) {
    return QStringLiteral("Turno n. ") + Str(turno);
}

void riempiInteroTorneoItaliana(const Installazione &inst, const Stato &stato, GridData &g) {
    dichiaraGrigliaAccoppiamenti(g);
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    const int turni = std::max<int>(stato.NumeroTurni, 0);
    const int scacchiere = std::max<int>(stato.NumeroGiocatori, 0) / 2;
    int riga = 1;
    for (int r = 1; r <= turni; ++r) {
        FileTestoLettura fileTurno(file.turno(r));
        FileCasuale giocatori =
            file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
        // The heading, an empty row, the boards.
        g.setRows(riga + 2 + scacchiere);
        g.setTextMatrix(riga, kColonnaIntestazione, testoTurnoNumero(r));
        scriviScacchiereTurno(g, riga + 2, r, scacchiere, fileTurno, giocatori);
        fileTurno.chiudi();
        giocatori.chiudi();
        // With 6 players there are 3 boards: round 1 has its heading in row 1 and boards in rows 3
        // to 5, rows 6 and 7 stay empty, and round 2 starts at row 8.
        riga += 2 + scacchiere;
        if (r < turni) {
            riga += 2;
            g.setRows(riga);
        }
    }
}

}  // namespace talmor
