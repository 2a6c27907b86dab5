/*
 * Merges a player's pending result into the stored ones and recomputes the score. The pending
 * result takes one slot more than the field holds; after sorting by performance, highest first,
 * the last slot is dropped. The record is written only after the overflow check, so that error
 * leaves it unchanged.
 */
#include "circuits/RisultatiMigliori.h"

#include <QString>

#include <array>
#include <utility>

#include "circuits/Challenge.h"
#include "platform/Errore.h"
#include "platform/Record.h"

namespace talmor {

namespace {
constexpr int kSlot = kRisultatiGara + 1;
constexpr int kPunteggioMassimo = 99999;  // five digits
}  // namespace

void subRiordinaRisultatiGara(Record &giocatore, int numeroGareValide) {
    std::array<RisultatoGara, kSlot> slot;
    std::array<int, kSlot> performance{};
    slot[0] = RisultatoGara(giocatore.get("RisultatoInAttesa"));
    for (int k = 1; k <= kRisultatiGara; ++k) slot[size_t(k)] = risultatoGara(giocatore, k);
    for (int i = 0; i < kSlot; ++i) performance[size_t(i)] = slot[size_t(i)].performance();

    for (bool scambio = true; scambio;) {
        scambio = false;
        for (int i = 0; i + 1 < kSlot; ++i)
            if (performance[size_t(i + 1)] > performance[size_t(i)]) {
                std::swap(slot[size_t(i)], slot[size_t(i + 1)]);
                std::swap(performance[size_t(i)], performance[size_t(i + 1)]);
                scambio = true;
            }
    }

    const int contate = std::min(numeroGareValide, kRisultatiGara);
    long long punteggio = 0;
    int validi = 0;
    for (int i = 0; i < contate; ++i) {
        punteggio += performance[size_t(i)];
        // Performances 900, 850 and 0 with three counted give a score of 1750 and two valid
        // results.
        if (performance[size_t(i)] != 0) ++validi;
    }
    if (punteggio > kPunteggioMassimo) throw ErroreBasic(errn::Overflow);

    QString risultati;
    for (int i = 0; i < kRisultatiGara; ++i) risultati += slot[size_t(i)].testo();
    giocatore.set("RisultatiGara", risultati);
    giocatore.setCifre("PunteggioGrandPrix", punteggio);
    giocatore.setCifre("NumeroRisultatiValidi", validi);
    // Blanked so that another call doesn't count the same result twice.
    giocatore.set("RisultatoInAttesa", QString(kLunghezzaRisultatoGara, u' '));
}

}  // namespace talmor
