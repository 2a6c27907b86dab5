#pragma once
// The base-data mask of the circuit window, "Dati base Challenge": boxes 0 to 9 for the ten lines
// of the base data, box 10 for the circuit's file name. Two layouts told apart by the height: 5700
// twips for a new circuit (row 10 and its name button visible), 5250 for the correction.
#include <QString>
#include <QStringList>

#include "core/ui/Applicazione.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace talmor {

class frmMascheraInput : public Finestra {
    Q_OBJECT
public:
    static constexpr int kRighe = 14;
    static constexpr int kAltezzaNuova = 5700;
    static constexpr int kAltezzaCorrezione = 5250;

    explicit frmMascheraInput(Applicazione &app);

    // Places the mask at 1300, 1300 in the layout asked for, with box 10 holding `puntatore`.
    void preparaMaschera(bool nuovaChallenge, const QString &puntatore);
    // Boxes 0, 1, 2 ... := the items of the base data; then the labels, box 0 "0" for a new
    // circuit, the option that box 9 asks for, label 10 in the new layout.
    void riempi(const QStringList &voci, bool nuovaChallenge);

    int altezzaTwips() const { return altezzaTwips_; }
    QLineEdit *txtInput(int i) const { return txtInput_[i]; }
    QLabel *lblInput(int i) const { return lblInput_[i]; }
    QStringList caselle() const;

    void cmdScegliFileDati_Click();
    void cmdSalvaDatiBase_Click();
    void cmdRinuncia_Click();

private:
    QLabel *lblInput_[kRighe] = {};
    QLineEdit *txtInput_[kRighe] = {};
    QComboBox *cmbNomeArchivioElo_ = nullptr;
    QGroupBox *fraTipoTabellaElo_ = nullptr;
    QGroupBox *fraPulsanti_ = nullptr;
    QRadioButton *optSi_ = nullptr;
    QRadioButton *optNo_ = nullptr;
    QToolButton *cmdScegliFileDati_ = nullptr;
    QPushButton *cmdSalvaDatiBase_ = nullptr;
    QPushButton *cmdRinuncia_ = nullptr;
    int altezzaTwips_ = kAltezzaCorrezione;
};

}  // namespace talmor
