/*
 * Turns the current round's pairings into a grid of boards, taking pairing numbers from the
 * round's text file and player details from the player file's records. riempiAccoppiamenti first
 * has the round checked as a whole, then opens both files and hands them to scriviScacchiereTurno,
 * which fills one row a board. The round file is consumed strictly in sequence, so its read
 * position is what ties rows to boards, while players are fetched by number. The result text is
 * settled in a fixed order: a missing side, then the recorded codes, then withdrawals, and last
 * the blank to fill in by hand.
 */
#include "reports/ListaAccoppiamenti.h"

#include <algorithm>
#include <optional>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "pairing/FileTurno.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "reports/ElenchiGiocatori.h"
#include "standings/CodiciRisultato.h"

namespace talmor {

using namespace basic;

namespace {

// Grid columns.
enum Colonna {
    // These values must match the column order of kFormatoAccoppiamenti, where columns 1, 7 and 13
    // are blank spacers. scriviGiocatore fills four columns from each name column, so White takes
    // 3 to 6 and Black 9 to 12.
    kScacchiera = 0,
    kSortBianco = 2,
    kNomeBianco = 3,
    kSortNero = 8,
    kNomeNero = 9,
    kRisultato = 14,
    kColonne = 15
};

// The code of round `turno` in a player's results (a NUL character for a round beyond them).
QChar codiceTurno(const Record &g, int turno) {
    const QString r = g.get("Risultato");
    // Rounds count from 1 and string positions from 0, so round 3 reads r[2].
    return turno >= 1 && turno <= r.size() ? r[turno - 1] : QChar();
}

bool ritirato(const Record &g) {
    return g.get("Ritirato") == QLatin1String("R");
}

void scriviGiocatore(GridData &g, int riga, int colonna, const Record &giocatore) {
    g.setTextMatrix(riga, colonna, nomeGiocatoreElenco(giocatore.get("CognomeNome")));
    g.setTextMatrix(riga, colonna + 1, giocatore.get("Categoria"));
    g.setTextMatrix(riga, colonna + 2, giocatore.get("EloCorrente"));
    g.setTextMatrix(riga, colonna + 3, giocatore.get("TotalePunti"));
}

// The next pairing number of the round file (an item that is not a number reads as 0).
int leggiNumero(FileTestoLettura &f) {
    return CInt(Val(f.leggiVoce()));
}

}  // namespace

QString titoloAccoppiamenti(int turno) {
    return QStringLiteral("Accoppiamenti e risultati turno n.") + Str(turno);
}

QString testoRisultatoScacchiera(QChar bianco, QChar nero) {
    if (bianco == u'b' && nero == u'b') return QStringLiteral("0 - 0 Forfait");
    // Past the double forfeit White's code alone decides. A code without an entry gives a null
    // pointer and so an empty text, which scriviScacchiereTurno takes as a game without a result.
    const CodiceRisultato *c = codiceRisultato(bianco);
    return c ? c->testoScacchiera : QString();
}

void scriviScacchiereTurno(GridData &g, int primaRiga, int turno, int scacchiere, FileTestoLettura &fileTurno,
                           FileCasuale &giocatori) {
    // Each pass consumes two items, so fileTurno must stand at the first item of board 1 on entry.
    for (int k = 1; k <= scacchiere; ++k) {
        const int riga = primaRiga + k - 1;
        const int w = leggiNumero(fileTurno);
        const int n = leggiNumero(fileTurno);
        g.setTextMatrix(riga, kScacchiera, QString::number(k));
        g.setTextMatrix(riga, kSortBianco, QString::number(w));
        g.setTextMatrix(riga, kSortNero, QString::number(n));

        std::optional<Record> bianco, nero;
        if (w > 0) {
            bianco = giocatori.leggiRecord(w, layoutRecordGiocatore());
            scriviGiocatore(g, riga, kNomeBianco, *bianco);
        }
        if (n > 0) {
            nero = giocatori.leggiRecord(n, layoutRecordGiocatore());
            scriviGiocatore(g, riga, kNomeNero, *nero);
        }

        QString testo;
        // A missing side decides before the codes are looked at: 12 against 0 is "1 - 0 Forfait"
        // whatever code player 12 holds for the round.
        if (w == 0 && n == 0)
            testo = QStringLiteral("0 - 0 Forfait");
        else if (w == 0 && n > 0)
            testo = QStringLiteral("0 - 1 Forfait");
        else if (w > 0 && n == 0)
            testo = QStringLiteral("1 - 0 Forfait");
        else if (bianco && nero)
            testo = testoRisultatoScacchiera(codiceTurno(*bianco, turno), codiceTurno(*nero, turno));

        // No result yet: the board is open, or lost by whoever has withdrawn.
        if (testo.isEmpty()) {
            if (!bianco) bianco = giocatori.leggiRecord(w, layoutRecordGiocatore());
            if (!nero) nero = giocatori.leggiRecord(n, layoutRecordGiocatore());
            // Reached only while the text is empty, so a withdrawal never replaces a result
            // already recorded.
            const bool rb = ritirato(*bianco), rn = ritirato(*nero);
            if (rb && rn)
                testo = QStringLiteral(" 0f  -  0f ");
            else if (rb)
                testo = QStringLiteral(" 0f  -  1f ");
            else if (rn)
                testo = QStringLiteral(" 1f  -  0f ");
            else
                testo = QStringLiteral("____ - ____");
        }
        g.setTextMatrix(riga, kRisultato, testo);
    }
}

void dichiaraGrigliaAccoppiamenti(GridData &g) {
    g.setCols(kColonne);
    // Going down to one row drops the boards of an earlier fill, so the early returns of
    // riempiAccoppiamenti leave the heading alone.
    g.setRows(1);
    g.setFixedRows(1);
    g.setFormatString(kFormatoAccoppiamenti);
}

bool riempiAccoppiamenti(const Installazione &inst, const Stato &stato, GridData &g, QString *rifiuto) {
    dichiaraGrigliaAccoppiamenti(g);

    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    const int turno = stato.TurnoInCorso;
    // The round file passes the round store's checks before any board is listed.
    const TurnoDaMemorizzare letto = leggiTurnoControllato(inst, stato, turno);
    // Both a missing file and a refused line return false, and only the second writes to rifiuto.
    // A caller that must tell them apart has to pass in an empty string.
    if (letto.mancaIlFile) return false;
    if (letto.incompleto) throw ErroreBasic(errn::InputPastEnd);
    if (!letto.errore.isEmpty()) {
        if (rifiuto) *rifiuto = letto.errore;
        return false;
    }
    // The optional lets the file be opened inside the try block and still be used after it. A file
    // that has gone since the check counts as no round paired; other errors go on to the caller.
    std::optional<FileTestoLettura> fileTurno;
    try {
        fileTurno.emplace(file.turno(turno));
    } catch (const ErroreBasic &e) {
        if (e.numero() == errn::FileNotFound) return false;
        throw;
    }
    FileCasuale giocatori(file.giocatori(), layoutRecordGiocatore().lunghezza(),
                          FileCasuale::Apertura::SoloEsistente);

    // With 9 players this gives 4 boards, and a negative count is taken as 0. The rows must exist
    // before they are written; row 0 is the heading, so board k lands on row k.
    const int scacchiere = std::max<int>(stato.NumeroGiocatori, 0) / 2;
    g.setRows(scacchiere + 1);
    scriviScacchiereTurno(g, 1, turno, scacchiere, *fileTurno, giocatori);
    fileTurno->chiudi();
    giocatori.chiudi();
    return true;
}

}  // namespace talmor
