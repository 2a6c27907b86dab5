#pragma once
// Team members taken from the official rating lists (the national list Elofsi and the FIDE list
// EloFIDE): the ten member boxes of the window that searches both lists, what its two accept
// buttons copy into them, and the records that its save and insert write. The checks, the append,
// the board shifts and the player count are those of the roster screen (teams/Rose.h).
#include <QString>

#include <functional>

namespace talmor {

class Installazione;
class Record;
struct Stato;
enum class EsitoRosa;

// The ten member boxes, as typed or accepted.
struct DatiMembroUfficiale {
    QString nome, provincia, nazioneFide, categoria, eloItalia, kappaItalia, codiceFsi, nascita, eloFide, idFide;
};

// A column of a list's current row as the window shows it (empty for Null).
using CampoLista = std::function<QString(const QString &colonna)>;

// "Accetta Elo Italia": name, category, province, national rating, K, national code and FIDE
// rating of the national row; the birth date as day, month and two-digit year of "Data di nascita".
// The FIDE country and id are kept.
void accettaEloItalia(DatiMembroUfficiale &d, const CampoLista &riga);
// "Accetta Elo FIDE": NAME and TITLE only when not blank once trimmed; country, rating, id and the
// birth date of BIRTHDAY. The province, national rating, K and national code are kept, so the two
// accepts combine one player from both lists.
void accettaEloFIDE(DatiMembroUfficiale &d, const CampoLista &riga);

// The rating the tournament uses: the national rating trimmed when it reads above 0, otherwise
// the FIDE rating trimmed.
QString eloCorrenteUfficiale(const DatiMembroUfficiale &d);

// The record of a new member saved on board b of team t: name, category, province and country
// upper-cased, the ratings, K (in both K fields), the codes and the birth date trimmed; no sex, town
// or archive code.
Record recordNuovoMembroUfficiale(const DatiMembroUfficiale &d, int t, int b);
// The record of a member added by the intermediate insert: the same without the birth date, with
// 30 "." of round boards, 30 blank results and 90 blank opponents.
Record recordMembroUfficialeInserito(const DatiMembroUfficiale &d, int t, int b);
// The correction of a stored member: the boxes' fields and team t; the board kept, the round
// boards kept once he has played a stored round (30 "." before). A member who has played a stored
// round is not moved to another team (his games would then count for the new team's boards):
// GiocatoreSchierato, the record untouched.
EsitoRosa correggiMembroUfficiale(Record &g, const DatiMembroUfficiale &d, int t);

// "Salva Giocatore" and "Inserimento Intermedio" of the window: as the roster screen's (the same
// checks, in the same order), with these records; a correction (b = 0) rewrites record
// `selezionato` (0 when no roster entry is selected).
EsitoRosa salvaGiocatoreUfficiale(const Installazione &inst, Stato &stato, int t, int b, int selezionato,
                                  const DatiMembroUfficiale &d);
EsitoRosa inserimentoIntermedioUfficiale(const Installazione &inst, Stato &stato, int t, int b,
                                         const DatiMembroUfficiale &d);

}  // namespace talmor
