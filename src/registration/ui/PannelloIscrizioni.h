#pragma once
// The main window's pane of registration and the player records: the registration card
// msgAnagrafe (SchedaAnagrafica), through which every source of a new player's data hands its
// values over, the rating-status combo cmbStatusElo, and the record constructor that turns the
// confirmed card into the next player of the file.
#include <QStringList>

#include "core/ui/PannelloTorneo.h"

class QComboBox;

namespace talmor {

class FlexGrid;
class PannelloCorrezioni;

class PannelloIscrizioni : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloIscrizioni(frmTorneo &f);

    FlexGrid *msgAnagrafe() const { return msgAnagrafe_; }
    QComboBox *cmbStatusElo() const { return cmbStatusElo_; }

    // Lays out the empty card: cleared, placed, 26 rows by 2 columns with its format string, the
    // heading "Sorteggio n. " and frmTorneo.Interessato, the 25 captions, every value empty. It does
    // not show the card.
    void subSchedaAnagraficaVuota();

    // The values of card rows 1 to 25 (column 1), in order.
    QStringList valoriScheda() const;

    // The record constructor: the card and the text of cmbStatusElo become player
    // NumeroGiocatori + 1 of the player file; NumeroGiocatori rises by one and the tournament record
    // is saved. Run by the registration's confirmation after its checks.
    void subCreaRecordGiocatore();

    // The corrections screen of stored players, which works on this pane's card and status combo.
    PannelloCorrezioni &correzioni() const { return *correzioni_; }

private:
    PannelloCorrezioni *correzioni_ = nullptr;
    FlexGrid *msgAnagrafe_ = nullptr;
    QComboBox *cmbStatusElo_ = nullptr;
};

}  // namespace talmor
