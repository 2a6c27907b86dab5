#pragma once
// The official lists viewer: one player of the national list (Data1) and one of the FIDE list
// (Data2) side by side, the search box txtSelezione between them, and the accept buttons that copy
// the shown player's official values into the registration card of the main window.
#include <QString>

#include "core/ui/Applicazione.h"

class QLineEdit;
class QPushButton;

namespace talmor {

class ControlloDati;
class FlexGrid;

class frmEloUfficiali : public Finestra {
    Q_OBJECT
public:
    explicit frmEloUfficiali(Applicazione &app);
    // Binds Data1 to the whole table Elofsi in table order and Data2 to EloFIDE ordered by name.
    void Form_Load() override;

    // The registration's opening: the window shown above the main window with its left edge at
    // 7500 twips, kept on the screen, and the three registration accept buttons visible.
    void mostraPerIscrizione();
    // The homologation data window's opening: its two accept buttons visible and `selezione` (the
    // first characters of its player's name) in the selection box, which filters both lists.
    void mostraPerOmologazione(const QString &selezione);
    // They write the shown player's official values into the homologation data window's player.
    void cmdAccettaEloItaliaFestival_Click();
    void cmdAccettaEloFIDEFestival_Click();

    // A text of at least three characters once trimmed filters both lists to the names that begin
    // with it (Jet's wildcards keep their meaning), ordered by name; a shorter one changes nothing.
    void txtSelezione_Change();
    void cmdAccettaEloItalia_Click();
    void cmdAccettaEloRapid_Click();
    void cmdAccettaEloFIDE_Click();

    ControlloDati *Data1() const { return data1_; }
    ControlloDati *Data2() const { return data2_; }
    QLineEdit *txtSelezione() const { return txtSelezione_; }

private:
    QLineEdit *casella(const QString &campo) const;
    QString mostrato(const QString &campo) const;
    void accettaEloItalia(bool rapid);
    FlexGrid *griglia(const QString &nome) const;

    ControlloDati *data1_ = nullptr;
    ControlloDati *data2_ = nullptr;
    QLineEdit *txtSelezione_ = nullptr;
};

}  // namespace talmor
