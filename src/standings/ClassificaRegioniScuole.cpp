/*
 * Replaces the text of one column in a standings grid that is already filled. The pairing number
 * in column 1 of each row leads to the player's record, and codes in that record lead through the
 * lookups to a region, country or school.
 */
#include "standings/ClassificaRegioniScuole.h"

#include "core/Ricerche.h"
#include "core/RicercheComando.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

namespace {
constexpr int kColonna = 10;
}

QString cellaColonnaClassifica(RicercheComando &ricerche, const Record &g, ColonnaClassifica colonna) {
    if (colonna == ColonnaClassifica::Scuola) {
        const DatiScuola scuola = ricerche.datiScuola(g.get("CodiceScuola"));
        return scuola.TipoScuola + QLatin1Char(' ') + scuola.Denominazione;
    }
    // A province wins over the country, so NazioneFIDE is read only when SiglaProvincia is blank.
    if (!Trim(g.get("SiglaProvincia")).isEmpty()) return ricerche.regioneProvincia(g.get("SiglaProvincia"));
    return ricerche.nomeNazioneFIDE(g.get("NazioneFIDE")).value_or(QString());
}

void riempiColonnaClassifica(const Installazione &inst, const QString &nomeFile, ColonnaClassifica colonna,
                             GridData &griglia) {
    FileGiocatori file(inst, nomeFile);
    RicercheComando ricerche(inst);
    griglia.setTextMatrix(
        0, kColonna,
        colonna == ColonnaClassifica::Regione ? QStringLiteral("Regione") : QStringLiteral("Scuola"));
    for (int riga = 1; riga < griglia.Rows(); ++riga) {
        // The row order is the ranking, so the record number comes from the cell, not from riga.
        const int numero = int(Val(griglia.TextMatrix(riga, 1)));
        griglia.setTextMatrix(riga, kColonna, cellaColonnaClassifica(ricerche, file.leggi(numero), colonna));
    }
    file.chiudi();
}

}  // namespace talmor
