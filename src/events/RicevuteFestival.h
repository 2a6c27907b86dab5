#pragma once
// Entry-fee receipts of an event's member tournament, without widgets: the tournament items of the
// receipt frame, the fee as the frame checks it, and the printout, one page a ticked player with the
// same receipt in its upper and its lower half.
#include <QString>

#include <vector>

namespace talmor {

class Record;
class Stampante;

// The item of a member in the tournament list: its stem, "  ||  " and its Denominazione at its full
// 20 characters; and the stem found back from an item (the text before the separator).
QString voceRicevute(const QString &nomeFile, const Record &torneo);
QString nomeFileDaVoceRicevute(const QString &voce);

// The fee's value as the print checks it: the text read as a number with the regional decimal
// comma or with a point ("0,50" is 0.5, "15.50" 15.5); 0 for a text that does not begin with a number.
double importoRicevuta(const QString &testo);

// Prints in portrait, in `font` at `dimensione` points, one page for each of `nomi` (the
// CognomeNome of the ticked records, in record order): the receipt at 600 twips from the top and
// again at 8900, then a new page; then the document ends. `importo` and `data` are printed as typed.
void stampaRicevute(Stampante &stampante, const Record &torneo, const std::vector<QString> &nomi,
                    const QString &importo, const QString &data, const QString &font, double dimensione);

}  // namespace talmor
