#pragma once
// The circuit window.
#include <QString>

#include <cstdint>

#include "core/ui/FinestraArea.h"

namespace talmor {

class frmChallenge : public FinestraArea {
    Q_OBJECT
public:
    explicit frmChallenge(Applicazione &app);
    void Form_Load() override;

    // The current circuit's file name and base data.
    QString NomeChallenge;
    std::int16_t NumeroPartecipanti = 0;
    std::int16_t NumeroGareValide = 0;
    std::int16_t NumeroGiocatoriUtiliCircolo = 0;
    QString Testo1, Testo2, Testo3;
    QString ArchivioElo;
    std::int16_t NumeroTorneiDisputati = 0;
    std::int16_t NumeroPartecipazioni = 0;
    QString TipoTabellaElo;
};

}  // namespace talmor
