#pragma once
// The shared lookups of club names, regions and region populations, remembered for the length of
// one command: each lookup opens the local archive, and a report over thousands of players asks the
// same few codes again and again. Make one for a command and let it go with it: the archive may
// change between commands, never during one.
#include <QHash>
#include <QString>

namespace talmor {

class Installazione;

class RicercheComando {
public:
    explicit RicercheComando(const Installazione &inst) : inst_(inst) {}

    // funNomeCircolo of the code (the code as the record holds it).
    QString nomeCircolo(const QString &codice);
    // funRegioneProvincia of the province code.
    QString regioneProvincia(const QString &sigla);
    // funPopolazioneRegione of the region.
    double popolazioneRegione(const QString &regione);

private:
    const Installazione &inst_;
    QHash<QString, QString> circoli_, regioni_;
    QHash<QString, double> popolazioni_;
};

}  // namespace talmor
