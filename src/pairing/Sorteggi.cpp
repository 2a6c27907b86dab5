/*
 * Turns a chosen starting order into the physical order of the player records. Both kinds of draw
 * produce a list of old pairing numbers and hand it to one reordering routine, which rewrites the
 * player file through a second file. The draw by rating first reads a key for each player and
 * sorts positions, and finally appends a dummy when the field is odd. The refusal test is separate
 * and is not repeated inside the draws, so it has to be called before them.
 */
#include "pairing/Sorteggi.h"

#include <algorithm>
#include <numeric>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

Record recordForfaitSorteggio(ChiaveSorteggio chiave) {
    Record r(layoutRecordGiocatore());
    r.set("CognomeNome", QStringLiteral("ZZ - FORFAIT"));
    if (chiave == ChiaveSorteggio::EloPrincipale) {
        r.set("SiglaProvincia", QStringLiteral("**"));
        r.set("Categoria", QStringLiteral("**"));
    } else {
        r.set("SiglaProvincia", QStringLiteral(".."));
    }
    r.setNumero("EloCorrente", 0);
    r.set("Ritirato", QStringLiteral("R"));
    return r;
}

bool nomeFittizio(const QString &cognomeNome) {
    const QString nome = cognomeNome.trimmed();
    // The comparison is exact apart from the outer blanks: a different case or an extra inner
    // blank is not recognised.
    return nome == QLatin1String("ZZ - FORFAIT") || nome == QLatin1String("ZZ FORFAIT");
}

double chiaveSorteggio(const Record &g, ChiaveSorteggio chiave) {
    const double elo = g.val("EloCorrente");
    if (chiave == ChiaveSorteggio::EloPrincipale) return elo;
    // With EloCorrente 1500 and EloFide 1620 the key is 1620. A negative EloCorrente gives way to
    // an EloFide of 0.
    return std::max(elo, g.val("EloFide"));
}

std::vector<int> ordineDecrescente(const std::vector<double> &chiavi) {
    std::vector<int> ordine(chiavi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    // Positions are sorted, not the keys: keys 1500, 1700, 1500 give the order 1, 0, 2, with the
    // two equal players still in sequence.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return chiavi[a] > chiavi[b]; });
    return ordine;
}

std::optional<Messaggio> sorteggioRifiutato(const Stato &stato) {
    if (stato.TurnoInCorso <= 0 && stato.TurnoAttivo <= 0) return std::nullopt;
    return Messaggio{QStringLiteral("Torneo In corso!"), Pulsanti::OK, Icona::Nessuna, 1,
                     QStringLiteral("Sorteggio Elo Decrescente")};
}

void riordinaGiocatori(const Installazione &inst, const Stato &stato, const std::vector<int> &ordine) {
    const int n = int(ordine.size());
    const QString percorso = FileDelTorneo::corrente(inst, stato).giocatori();
    const int lunghezza = layoutRecordGiocatore().lunghezza();
    riscriviTramiteKillFile(percorso, inst.killFile(), lunghezza,
                            [&](FileCasuale &sorgente, FileCasuale &kill) {
                                // A file shorter than the field would be filled with empty players.
                                if (sorgente.numeroRecord() < n) throw ErroreBasic(errn::InputPastEnd);
                                // The index in ordine is the new place and the value is the old
                                // one: with ordine 3, 1, 2 the old record 3 becomes record 1.
                                for (int i = 1; i <= n; ++i) kill.scrivi(i, sorgente.leggi(ordine[i - 1]));
                                // Records beyond the players keep their places.
                                for (int i = n + 1; i <= sorgente.numeroRecord(); ++i)
                                    kill.scrivi(i, sorgente.leggi(i));
                            });
}

std::vector<int> sorteggioCasuale(const Installazione &inst, const Stato &stato, Casuale &casuale) {
    // A negative player count is treated as an empty field, so the vector size below cannot go
    // wrong.
    const int n = std::max<int>(stato.NumeroGiocatori, 0);
    std::vector<int> rimasti(n);
    std::iota(rimasti.begin(), rimasti.end(), 1);
    std::vector<int> ordine;
    ordine.reserve(n);
    while (!rimasti.empty()) {
        // k is used as an index from 0, and the drawn number is erased at once, so no player can
        // come up twice and the result is a permutation of 1 to n.
        const int k = casuale.intero(int(rimasti.size()));
        ordine.push_back(rimasti[k]);
        rimasti.erase(rimasti.begin() + k);
    }
    riordinaGiocatori(inst, stato, ordine);
    return ordine;
}

void sorteggioEloDecrescente(const Installazione &inst, Stato &stato, ChiaveSorteggio chiave) {
    const int n = std::max<int>(stato.NumeroGiocatori, 0);
    std::vector<double> chiavi;
    {
        // The enclosing block ends the life of this file object before riordinaGiocatori replaces
        // the same player file.
        FileGiocatori file(inst, stato.NomeFile);
        for (int i = 1; i <= n; ++i) chiavi.push_back(chiaveSorteggio(file.leggi(i), chiave));
    }
    std::vector<int> ordine = ordineDecrescente(chiavi);
    // Moves from positions counted from 0 to pairing numbers counted from 1: 1, 0, 2 becomes 2, 1,
    // 3.
    for (int &i : ordine) ++i;
    riordinaGiocatori(inst, stato, ordine);
    // The dummy is added after the reordering, so it stays last even when some players have a
    // negative rating and would sort below its 0.
    if (n % 2 != 0) aggiungiGiocatore(inst, stato, recordForfaitSorteggio(chiave));
}

}  // namespace talmor
