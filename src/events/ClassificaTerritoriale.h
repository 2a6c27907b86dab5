#pragma once
// The territorial standings of an event: provinces or regions ranked by the results of their
// players across the member tournaments. Every player record of a member gives its territory two
// participation points; in each member column the territory's best final position becomes a score,
// the best-placed territory taking the first value of the points table, the next one the second,
// and so on. Nothing on disk changes.
//
// leggiClassificaTerritoriale reads what the report needs, riempiClassificaTerritoriale builds the
// report grid from it without touching a file.
#include <QString>
#include <QStringList>

#include <vector>

namespace talmor {

class GridData;
class Installazione;

enum class Territorio { Provincia, Regione };

struct DatiClassificaTerritoriale {
    struct Riga {
        QStringList celle;  // the columns after "cl.": Sigla, Provincia, Popolaz., Regione / Regione, Popolaz.
        QString chiave;     // what a player's key must equal: the Sigla, or the region's name
    };
    struct Giocatore {
        QString chiave;     // the SiglaProvincia as stored, or funRegioneProvincia of it
        QString posizione;  // PosizioneClassifica as stored
    };
    struct Membro {
        QString denominazione;  // trimmed
        std::vector<Giocatore> giocatori;
    };
    Territorio tipo = Territorio::Provincia;
    std::vector<Riga> righe;
    std::vector<Membro> membri;
    // The values of the points table, in order, trimmed.
    QStringList punti;
};

// The report's title: "Classifica per provincia" / "Classifica per regione".
QString titoloClassificaTerritoriale(Territorio t);
// The column-format string: the starting columns, one "|<" + name a member, the closing columns.
QString formatoClassificaTerritoriale(Territorio t, const QStringList &membri);

// The values of the points table tabelle\Classifica_Regioni_Provincie.txt, read as the text tables
// are (line ends and commas separate, blanks around a value dropped). 53 when it is missing.
QStringList puntiClassificaTerritoriale(const Installazione &inst);

// The rows (ProvReg in table order, or its distinct regions in the order the query gives them with
// their populations), every record of every member of the current event, and, when there is a
// member, the points table. 3024 without an event or archive, 52/53 for a member that cannot be read.
DatiClassificaTerritoriale leggiClassificaTerritoriale(const Installazione &inst, Territorio t);

// Builds the report in `griglia`: header row and format string, the territory rows, the best
// position of each territory in each member column, then the scores column by column, the totals,
// the sort on "Totale Gen." falling, rows of total 0 removed and the ranks. Error 62 when a column
// holds a position and the points table is empty.
void riempiClassificaTerritoriale(GridData &griglia, const DatiClassificaTerritoriale &dati);

}  // namespace talmor
