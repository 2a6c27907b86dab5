/*
 * Defines how the 512 bytes of a tournament record divide into named text fields, and the texts of
 * the four rating modes. The two meet in the field TipoTabellaElo, which keeps only the start of a
 * mode's text, while the full text is found again through its number.
 */
#include "core/RecordTorneo.h"

#include <QStringList>

namespace talmor {

// The layout is built once and shared by reference. The widths add up to exactly 512 in the order
// of the bytes: NomeFile takes offsets 287 to 326, and TipoAccoppiamento is the last byte, at
// offset 511. A changed width or order would misread existing record files, and the rows without a
// name are needed to keep the later fields in place. The widths also bound the values: NumeroTurni
// has room for two characters and NumeroGiocatori for four.
const LayoutRecord &layoutRecordTorneo() {
    static const LayoutRecord layout("RecordTorneo",
                                     {
                                         {"idTorneo", 3},
                                         {"DataInizio", 8},
                                         {"DataFine", 8},
                                         {"OrarioInizio", 5},
                                         {"Localita", 20},
                                         {"Provincia", 2},
                                         {"CircoloOrganizzatore", 2},
                                         {nullptr, 5},
                                         {nullptr, 13},
                                         {"Denominazione", 20},
                                         {"Responsabile", 20},
                                         {"TelResponsabile", 14},
                                         {"Arbitro", 20},
                                         {"Status", 1},
                                         {"NumPartecipanti", 4},
                                         {"MediaElo", 4},
                                         {"TipoGara", 12},
                                         {"Validita", 1},
                                         {"Vincitore", 25},
                                         {"VincitoreP", 25},
                                         {"VincitoreG", 25},
                                         {"VincitoreC", 25},
                                         {"VincitoreA", 25},
                                         {"NomeFile", 40},
                                         {"TempoDiRiflessione", 10},
                                         {"NumeroTurni", 2},
                                         {"Regolamento", 10},
                                         {"EloItalia", 2},
                                         {"Titolo1", 30},
                                         {"Titolo2", 30},
                                         {"Titolo3", 30},
                                         {"NumeroGiocatori", 4},
                                         {"TurnoInCorso", 2},
                                         {"TurnoAttivo", 2},
                                         {"TipoTorneo", 3},
                                         {"NomeArchivioElo", 20},
                                         {"TipoTabellaElo", 2},
                                         {"SquadreColoreScacchiera", 1},
                                         {"SquadrePuntiSquadra", 1},
                                         {"NumeroGiocatoriSquadra", 2},
                                         {"SquadreElencoOrdinato", 1},
                                         {"ConfigurazioneClassificheSpeciali", 7},
                                         {"NumeroRisultatiGruppo", 1},
                                         {"StatusAggiornamentoElo", 1},
                                         {"QualificaArbitro", 3},
                                         {"DataOmologazione", 6},
                                         {"Composizione", 14},
                                         {"TipoAccoppiamento", 1},
                                     },
                                     512);
    return layout;
}

// The place in the list must equal the digit that begins the text. Saving a tournament stores the
// first two characters, and loading uses their number as the index, so mode 3 is saved as "3 " and
// comes back as the fourth text. Reordering the list, or changing a leading digit, would make a
// saved tournament load with another mode.
const QStringList &testiTipoTabellaElo() {
    static const QStringList testi = {
        QStringLiteral("0 - Elo Intero Performance Intera"),
        QStringLiteral("1 - Elo Intero Performance Tagliata"),
        QStringLiteral("2 - Elo Tagliato Performance Intera"),
        QStringLiteral("3 - Elo Tagliato Performance Tagliata"),
    };
    return testi;
}

}  // namespace talmor
