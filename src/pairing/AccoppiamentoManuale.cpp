/*
 * Holds the rules of pairing by hand as plain functions with no state of their own: which result
 * characters count as present, which typed answers may become a board number, and the two
 * questions, built as values that the caller shows.
 */
#include "pairing/AccoppiamentoManuale.h"

#include "pairing/PrimoTurnoSvizzero.h"

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

bool risultatoPresenteManuale(QChar codice) {
    return QStringLiteral("1\u00BD0ab").contains(codice);
}

// Repeats the character set of risultatoPresenteManuale, so a change to one must be made in the
// other too.
bool mancanoRisultatiManuale(const Installazione &inst, const Stato &stato) {
    return mancanoRisultatiTra(inst, stato, QStringLiteral("1\u00BD0ab"));
}

std::optional<int> numeroAccettato(const QString &risposta, int giocatori, const std::set<int> &usati) {
    const std::optional<int> n = interoStretto(risposta);
    if (!n || *n < 0 || *n > giocatori || *n > kMassimoGiocatori) return std::nullopt;
    // 0 skips the duplicate test, so more than one board may lack a player.
    if (*n > 0 && usati.count(*n)) return std::nullopt;
    return n;
}

Messaggio domandaFineAccoppiamentoManuale() {
    return Messaggio{QStringLiteral("Fine accoppiamento manuale - eseguo salvataggio?"), Pulsanti::YesNo,
                     Icona::Domanda, 1, QStringLiteral("Elaborazione manuale turni.")};
}

Messaggio domandaFineCorrezioneManuale() {
    return Messaggio{QStringLiteral("Fine correzione manuale - memorizzo modifica?"), Pulsanti::YesNo,
                     Icona::Domanda, 1, QStringLiteral("Correzione manuale turni.")};
}

}  // namespace talmor
