#include "standings/ClassificaRegioniScuole.h"

#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

namespace {
constexpr int kColonna = 10;
}

QString cellaColonnaClassifica(const Installazione &inst, const Record &g, ColonnaClassifica colonna) {
    if (colonna == ColonnaClassifica::Scuola) {
        DatiScuola scuola;
        subCaricaDatiScuola(inst, g.get("CodiceScuola"), scuola);
        return scuola.TipoScuola + QLatin1Char(' ') + scuola.Denominazione;
    }
    if (!Trim(g.get("SiglaProvincia")).isEmpty()) return funRegioneProvincia(inst, g.get("SiglaProvincia"));
    return funNomeNazioneFIDE(inst, g.get("NazioneFIDE")).value_or(QString());
}

void riempiColonnaClassifica(const Installazione &inst, const QString &nomeFile, ColonnaClassifica colonna,
                             GridData &griglia) {
    FileGiocatori file(inst, nomeFile);
    griglia.setTextMatrix(
        0, kColonna,
        colonna == ColonnaClassifica::Regione ? QStringLiteral("Regione") : QStringLiteral("Scuola"));
    for (int riga = 1; riga < griglia.Rows(); ++riga) {
        const int numero = int(Val(griglia.TextMatrix(riga, 1)));
        griglia.setTextMatrix(riga, kColonna, cellaColonnaClassifica(inst, file.leggi(numero), colonna));
    }
    file.chiudi();
}

}  // namespace talmor
