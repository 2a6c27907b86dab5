#pragma once
// The shared lookups of club names, schools, regions, region populations and FIDE federations,
// remembered for the length of one command: each lookup opens the local archive (or reads a table
// file), and a list or report over thousands of players asks the same few codes again and again.
// Make one for a command and let it go with it: the archive may change between commands, never
// during one.
#include <QHash>
#include <QString>
#include <optional>

#include "core/Ricerche.h"
#include "platform/Percorsi.h"

namespace talmor {

class RicercheComando {
public:
    explicit RicercheComando(const Installazione &inst) : inst_(inst) {}

    // funNomeCircolo of the code (the code as the record holds it).
    QString nomeCircolo(const QString &codice);
    // subCaricaDatiScuola of the school code (as the record holds it).
    DatiScuola datiScuola(const QString &codice);
    // funRegioneProvincia of the province code.
    QString regioneProvincia(const QString &sigla);
    // funPopolazioneRegione of the region.
    double popolazioneRegione(const QString &regione);
    // funNomeNazioneFIDE of the federation code.
    std::optional<QString> nomeNazioneFIDE(const QString &codice);

private:
    const Installazione inst_;  // a copy: the lookups may outlive the caller's
    QHash<QString, QString> circoli_, regioni_;
    QHash<QString, DatiScuola> scuole_;
    QHash<QString, double> popolazioni_;
    QHash<QString, std::optional<QString>> nazioni_;
};

}  // namespace talmor
