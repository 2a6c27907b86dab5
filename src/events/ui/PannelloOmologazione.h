#pragma once
// The event window's pane of the homologation work: "Crea" shows the frame
// fraScegliTabelleDaAggiornare, whose ticks choose the homologation tables that "ConfermaCreazione"
// builds (events/Omologazione.h); "Correggi ed omologa festival" opens the homologation data window.
#include "events/ui/PannelloFestival.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace talmor {

class PannelloOmologazione : public PannelloFestival {
    Q_OBJECT
public:
    explicit PannelloOmologazione(frmFestival &f);
    void pulisciVideo() override;

    void mnuArchivioAccess_Click();
    void mnuCorreggiArchivioAccess_Click();
    // The build of the ticked tables; a ticked table that exists asks whether to replace it. Any error
    // leaves the event database as it was and shows "Errore n." with its number and description.
    void cmdCreaDatabase_Click();

    QGroupBox *fraScegliTabelleDaAggiornare() const { return fraScegliTabelleDaAggiornare_; }
    QCheckBox *chkArbitri() const { return chkArbitri_; }
    QCheckBox *chkGiocatori() const { return chkGiocatori_; }
    QCheckBox *chkDatiTornei() const { return chkDatiTornei_; }

private:
    QGroupBox *fraScegliTabelleDaAggiornare_ = nullptr;
    QCheckBox *chkArbitri_ = nullptr, *chkGiocatori_ = nullptr, *chkDatiTornei_ = nullptr;
    QPushButton *cmdCreaDatabase_ = nullptr;
};

}  // namespace talmor
