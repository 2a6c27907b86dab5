#pragma once
// The event window: the current multi-tournament event and its member tournaments.
#include <QString>

#include "core/ui/FinestraArea.h"

class QLineEdit;

namespace talmor {

class FlexGrid;

class frmFestival : public FinestraArea {
    Q_OBJECT
public:
    explicit frmFestival(Applicazione &app);
    void Form_Load() override;

    // Rebuilds the window from the current event: its name from Basi\Ultimo.fst, one row of the
    // member grid and one cell of the member strip for each member tournament.
    void subCaricamentoForm();

    FlexGrid *msgInformazioniTornei() const { return msgInformazioniTornei_; }
    FlexGrid *msgScegliTorneo() const { return msgScegliTorneo_; }

private:
    QString nomefestival;
    FlexGrid *msgInformazioniTornei_ = nullptr;
    FlexGrid *msgScegliTorneo_ = nullptr;
    QLineEdit *txtTitoloFestival_ = nullptr;
};

}  // namespace talmor
