/*
 * Defines how the 512 bytes of a player record divide into named text fields, and turns stored
 * names into their displayed form. The layout is the key that code reading or writing the player
 * file passes to the record functions, so it fixes the file format. The name conversion works on
 * text alone and touches no record.
 */
#include "core/RecordGiocatore.h"

#include "platform/Basic.h"

namespace talmor {

// The layout is built at the first call and shared by later ones, so the reference stays good
// until the program ends. The widths add up to exactly 512, and the order of the rows is the order
// of the bytes: the rows before Colore take 126 bytes, so Colore starts at offset 126 and
// Risultato at 156. Widening, removing or moving a row shifts what follows and makes existing
// player files unreadable. The rows without a name still take their bytes and must stay for the
// same reason. Risultato holds one character per round, which limits it to 30 rounds.
const LayoutRecord &layoutRecordGiocatore() {
    static const LayoutRecord layout("RecordGiocatore",
                                     {
                                         {"CognomeNome", 25},
                                         {"Indirizzo", 25},
                                         {"CodicePostale", 5},
                                         {"Citta", 13},
                                         {"SiglaProvincia", 2},
                                         {"OrdineScacchiera", 1},
                                         {"Telefono", 12},
                                         {"DataNascita", 6},
                                         {"Categoria", 2},
                                         {"FasciaGiovanile", 2},
                                         {"FasciaEta", 1},
                                         {"Sesso", 1},
                                         {"Circolo", 2},
                                         {"DifferenzaFIDE", 6},
                                         {"EloCorrente", 5},
                                         {"KappaCorrente", 2},
                                         {"EloItalia", 4},
                                         {"KappaEloItalia", 2},
                                         {"EloFide", 4},
                                         {nullptr, 6},
                                         {"Colore", 30},
                                         {"Risultato", 30},
                                         {"SorteggioAvversario", 90},
                                         {"StoricoVaganti", 30},
                                         {"ClassImportata", 5},
                                         {"PosizioneClassifica", 3},
                                         {"TotalePunti", 4},
                                         {"NumeroVittorie", 3},
                                         {"Ritirato", 1},
                                         {"RiservatoConversione", 1},
                                         {"PosizioneOriginale", 3},
                                         {"Buholz", 6},
                                         {"Scarto", 6},
                                         {"NumeroSquadra", 3},
                                         {"ScacchieraTurno", 30},
                                         {"CodiceFIDE", 13},
                                         {"NazioneFIDE", 3},
                                         {"PerformanceRatingIntera", 4},
                                         {"PerformanceRatingTagliata", 4},
                                         {"VariazioneEloIntera", 5},
                                         {"VariazioneEloTagliata", 5},
                                         {"NumeroPartiteVariazioneElo", 2},
                                         {"MediaEloAvversari", 4},
                                         {"KappaEloFide", 2},
                                         {"OpzioneElo", 1},
                                         {"CodiceIndividualeFSI", 8},
                                         {"GruppoClassifica", 10},
                                         {"CodiceScuola", 5},
                                         {"EloSecondario", 4},
                                         {"KappaSecondario", 2},
                                         {"CodiceIndividuale", 6},
                                         {"PromozioneOttenuta", 10},
                                         {"Qualificato", 1},
                                         {nullptr, 5},
                                         {nullptr, 47},
                                     },
                                     512);
    return layout;
}

// One flag, carried from character to character, tells whether the next one begins a word. It
// starts true, and each character sets it again for its successor: in "D'ANGELO" the apostrophe
// raises it, so the A stays a capital and "NGELO" becomes small. Several blanks in a row simply
// keep it raised. Other signs do not begin a word, so "A.ROSSI" gives "A.rossi".
QString nomeCapitalizzato(const QString &cognomeNome) {
    QString r;
    r.reserve(cognomeNome.size());
    bool inizioParola = true;
    for (const QChar c : cognomeNome) {
        r += inizioParola ? basic::UCase(QString(c)) : basic::LCase(QString(c));
        inizioParola = c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QLatin1Char('-');
    }
    return r;
}

}  // namespace talmor
