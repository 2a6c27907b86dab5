/*
 * Each method searches its own hash for the code and runs the shared lookup on a miss, so repeated
 * codes cost one archive or table read per object. The header's one-command lifetime matters
 * because nothing here drops or refreshes an entry.
 */
#include "core/RicercheComando.h"

namespace talmor {

QString RicercheComando::nomeCircolo(const QString &codice) {
    auto it = circoli_.constFind(codice);
    if (it == circoli_.constEnd()) {
        QString normalizzato = codice;  // funNomeCircolo normalises the code it is given
        // Filed under the code as given, not the normalised copy; otherwise an untrimmed code
        // would miss again at each call.
        it = circoli_.insert(codice, funNomeCircolo(inst_, normalizzato));
    }
    return *it;
}

DatiScuola RicercheComando::datiScuola(const QString &codice) {
    auto it = scuole_.find(codice);
    if (it == scuole_.end()) {
        DatiScuola d;
        subCaricaDatiScuola(inst_, codice, d);
        it = scuole_.insert(codice, d);
    }
    return *it;
}

QString RicercheComando::regioneProvincia(const QString &sigla) {
    auto it = regioni_.constFind(sigla);
    if (it == regioni_.constEnd()) it = regioni_.insert(sigla, funRegioneProvincia(inst_, sigla));
    return *it;
}

double RicercheComando::popolazioneRegione(const QString &regione) {
    auto it = popolazioni_.constFind(regione);
    if (it == popolazioni_.constEnd()) it = popolazioni_.insert(regione, funPopolazioneRegione(inst_, regione));
    return *it;
}

std::optional<QString> RicercheComando::nomeNazioneFIDE(const QString &codice) {
    auto it = nazioni_.constFind(codice);
    // A country that is not found is stored too, as an empty optional, so it is not searched
    // again.
    if (it == nazioni_.constEnd()) it = nazioni_.insert(codice, funNomeNazioneFIDE(inst_, codice));
    return *it;
}

}  // namespace talmor
