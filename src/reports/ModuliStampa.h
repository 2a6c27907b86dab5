#pragma once
// The forms printed straight on the shared printer, without the report view: the result slips of
// the boards of the last paired round ("Stampa referti da tavolo"), and the personal-data
// questionnaire and the player sheet of chosen players ("Questionario dati anagrafici"). Every text
// stands at an absolute position in twips from the top left corner of its page; a number printed
// on its own is a blank, its digits and a blank. Nothing here writes a file; the orientation and
// font a printout sets stay on the printer for the next one.
//
// Each printout is a layout over plain data (records already read) and a wrapper that reads the
// tournament's files, opened only to be read (a missing file is error 53, nothing is created).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/Ricerche.h"
#include "core/StampaGriglia.h"
#include "platform/Record.h"

namespace talmor {

class FileCasuale;
class Installazione;
class Stampante;
struct Stato;

inline const QString kFontModuli = QStringLiteral("MS Serif");

// ---------------------------------------------------------------------------------------------
// Result slips

// A board of the round file: its number k from 1 and the two pairing numbers (0 for nobody).
struct ScacchieraReferto {
    int k = 0;
    int bianco = 0;
    int nero = 0;
    friend bool operator==(const ScacchieraReferto &, const ScacchieraReferto &) = default;
};

// The boards k = 1 to Int(NumeroGiocatori / 2) of the round file of TurnoInCorso, read as integers
// (an item that is not a number reads as 0). No round file: 53; too few lines: 62.
std::vector<ScacchieraReferto> leggiScacchiereReferti(const Installazione &inst, const Stato &stato);

// The list item of a board: k with its sign blank, two blanks, White's name, " - ", Black's name
// (names as stored, nothing for a side without a player).
QString testoVoceReferto(int k, const QString &nomeBianco, const QString &nomeNero);
// The items of the slips' list, one a board of leggiScacchiereReferti, names from the player file.
QStringList vociRefertiTavolo(const Installazione &inst, const Stato &stato);

// Prints the slips of `scelte` in order, three to a page with tops 0, 5400 and 10800, a new page
// after the third slip of a page when another follows. `giocatore(n)` gives the record of pairing
// number n; every board of `scelte` has a player on both sides. Orientation, font and the end of
// the document are the caller's.
void stampaRefertiTavolo(Stampante &stampante, const TitoliStampa &titoli, int turno,
                         const std::vector<ScacchieraReferto> &scelte,
                         const std::function<Record(int)> &giocatore);

// The printout of "Stampa": sets portrait and "MS Serif" 11, then prints the slips of the boards
// whose item is checked (`spuntate[k - 1]`), skipping a board with nobody on either side, and ends
// the document. With no slip to print no document is started. Returns the number of slips. An
// error on the way ends the document (what was printed stays printed) and goes on to the caller.
int stampaRefertiTavolo(Stampante &stampante, const Installazione &inst, const Stato &stato,
                        const std::vector<bool> &spuntate);

// ---------------------------------------------------------------------------------------------
// Questionnaire and player sheet

// An item of the players' list: the stored name and the record number.
struct VoceQuestionario {
    QString testo;
    int numero = 0;
};
// One item for every record of the player file (its length / 512), in record order.
std::vector<VoceQuestionario> vociQuestionario(const Installazione &inst, const Stato &stato);

// What the two forms print of a player: his record, the name of his club (funNomeCircolo) and his
// school (empty values for a school nobody has).
struct DatiModulo {
    int numero = 0;
    Record giocatore;
    QString circolo;
    DatiScuola scuola;
};
// Reads record `numero` of the open player file and looks up its club and school.
DatiModulo leggiDatiModulo(const Installazione &inst, FileCasuale &giocatori, int numero);

// The derived texts: the birth date "dd/mm/yy" from the six stored characters, the school's type,
// a blank and its name, and the school's town, two blanks and its province.
QString dataNascitaModulo(const QString &dataNascita);
QString scuolaModulo(const DatiScuola &scuola);
QString cittaScuolaModulo(const DatiScuola &scuola);

// One page of each form at the current page of the printer (nothing about orientation, pages or
// the document is done here).
void stampaPaginaQuestionario(Stampante &stampante, const TitoliStampa &titoli, const DatiModulo &dati);
void stampaPaginaScheda(Stampante &stampante, const TitoliStampa &titoli, const DatiModulo &dati);

// "Questionario": "MS Serif" 12, then for each record number in order landscape and its page, a new
// page only between pages, all in one document (none started for no player).
// "Scheda": "MS Serif" 12 with the orientation the printer has, one document for each player.
// Both read the player file; an error ends the open document and goes on to the caller.
void stampaQuestionari(Stampante &stampante, const Installazione &inst, const Stato &stato,
                       const std::vector<int> &numeri);
void stampaSchedeGiocatori(Stampante &stampante, const Installazione &inst, const Stato &stato,
                           const std::vector<int> &numeri);

}  // namespace talmor
