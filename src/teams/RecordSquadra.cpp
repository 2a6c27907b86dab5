/*
 * Maps the 512 bytes of a team record to named text fields, so that code holding a record reads a
 * field by name without knowing its offset.
 */
#include "teams/RecordSquadra.h"

namespace talmor {

const LayoutRecord &layoutRecordSquadra() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The fields lie in list order: the named widths add up to 451 and the unnamed 61 bring the
    // total to 512. Changing a width would shift the fields after it in files already written.
    static const LayoutRecord layout("RecordSquadra",
                                     {
                                         {"NomeSquadra", 40},
                                         {"CittaSquadra", 30},
                                         {"ProvinciaSquadra", 2},
                                         {"EnteRappresentato", 40},
                                         {"ColoreSquadra", 30},        // "b" / "n", round r at r
                                         {"AvversarioSquadra", 90},    // three digits a round, 000 none
                                         {"PuntiScacchieraTurno", 30},  // code 65 + twice the points
                                         {"ClassificaSquadra", 3},
                                         {"StatoSquadra", 1},  // "R" withdrawn; anything else active
                                         {"ResponsabileSquadra", 25},
                                         {"IndirizzoSquadra", 40},
                                         {"TelefonoSquadra", 15},
                                         {"CellulareSquadra", 15},
                                         {"EmailSquadra", 40},
                                         {"SedeGioco", 50},
                                         {"", 61},
                                     },
                                     512);
    return layout;
}

}  // namespace talmor
