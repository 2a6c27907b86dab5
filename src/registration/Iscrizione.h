#pragma once
// Registration of the players of a tournament: the rating-status codes OpzioneElo, the entries of
// the archive combo, the rows of the registered list and the checks of the typed player data.
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Record.h"

namespace talmor {

// The mode that lets exactly one opening of registration through after the first round.
inline const QString kModoRitardatari = QStringLiteral("Attiva procedura inserimento ritardatari");

// The ten texts of the status combo, in order ("A=Italiano Elo Italia" ... "L=Assente ...").
const QStringList &testiOpzioneElo();

// The archive combo's entry of an Anagrafe row: the name followed by ten blanks cut to 26
// characters, the category and the province each followed by two blanks and cut to 2, as
// name + category + " (" + province + ")".
QString voceArchivio(const QString &cognomeNome, const QString &categoria, const QString &provincia);

// The six-digit birth date of a day/month/year text: characters 1-2, 4-5 and the last two.
QString dataSeiCifre(const QString &testo);

// A database value as text: a number as its digits, a date in its day/month/year form, Null as the
// empty text.
QString testoCampo(const QVariant &valore);

// Two names are the same player's when they are equal without surrounding blanks and letter case.
bool stessoNome(const QString &a, const QString &b);

// The 20 cells of the registered list for player n as the player file holds it.
QStringList rigaIscrittoDaRecord(int n, const Record &giocatore);
// The 20 cells of the registered list for player n just confirmed from the card's 25 values and
// the whole text of the status combo.
QStringList rigaIscrittoDaScheda(int n, const QStringList &valori, const QString &statusElo);

// A text that reads as a number as a whole: blanks around it, an optional sign, digits with an
// optional decimal part ("." or ","); empty or blank text is not a number.
bool eNumero(const QString &testo);
// A rating as registration takes it without a question: a number (eNumero) not above 3000.
bool eloValido(const QString &testo);

// The typed data the new-player window checks before writing the card.
struct DatiDigitati {
    QString sesso, cap, eloItalia, eloFide;
};
// The questions of the checks that fail, in the order they are asked.
QStringList domandeValidazione(const DatiDigitati &d);

}  // namespace talmor
