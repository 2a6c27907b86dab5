#pragma once
// The editors of three tables of the local archive, row by row: frmCircoli ("Circoli") the clubs,
// frmDatiScuole ("Scuole") the schools, frmTorneiAggiornati ("Correzioni - Tornei Aggiornati") the
// posted tournaments. Each is a data control Data1 on the archive, a grid of its rows, one bound
// field txtFields(n) (or check box chkFields(n)) a column, and the buttons "Aggi&ungi" (cmdAdd),
// "&Elimina" (cmdDelete), "&Refresh" (cmdRefresh), "&Aggiorna" (cmdUpdate), "&Chiudi" (cmdClose).
#include <QString>
#include <initializer_list>
#include <vector>

#include "core/ui/Applicazione.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace talmor {

class ControlloDati;
class FlexGrid;

class EditoreArchivio : public Finestra {
    Q_OBJECT
public:
    void Form_Load() override;
    void Form_Unload() override;

    ControlloDati *Data1 = nullptr;
    std::vector<QLineEdit *> txtFields;
    std::vector<QCheckBox *> chkFields;

    virtual void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdUpdate_Click();
    void cmdClose_Click();

protected:
    // rilegge: "Aggiorna" reads the source again after saving.
    EditoreArchivio(Applicazione &app, const QString &nome, const QString &titolo, const QString &sorgente,
                    bool rilegge);
    // A field labelled `etichetta` bound to `colonna`, in the next row of `griglia`.
    QLineEdit *campo(QWidget *dove, QGridLayout *griglia, const QString &etichetta, const QString &colonna);
    // The window's body, its controls one under the other.
    QVBoxLayout *corpoVerticale();
    // One field a column, each labelled with the column's name and a colon.
    void campi(QWidget *dove, QGridLayout *griglia, std::initializer_list<const char *> colonne);
    // A grid named `nome` that lists Data1's rows.
    FlexGrid *griglia(QWidget *dove, const char *nome);
    QCheckBox *spunta(QWidget *dove, QGridLayout *griglia, const QString &etichetta, const QString &colonna);
    // The row of the five buttons.
    QWidget *pulsanti(QWidget *dove);
    virtual void txtFields_Change() {}
    // After the source is read at load.
    virtual void dopoCaricamento() {}

private:
    QString sorgente_;
    bool rilegge_;
};

class frmCircoli : public EditoreArchivio {
    Q_OBJECT
public:
    explicit frmCircoli(Applicazione &app);

    FlexGrid *dbgCircoli = nullptr;
    QLabel *lblRegione = nullptr;
    QLineEdit *txtStringaSelezione = nullptr;
    QRadioButton *optSelezioneTutti = nullptr, *optSelezioneCodice = nullptr, *optSelezioneProvincia = nullptr,
                 *optSelezioneRegione = nullptr;

    void cmdAdd_Click() override;
    void txtStringaSelezione_Change();
    // The widths of the grid's first six columns: 700, 2500, 0, 0, 2000, 500 twips.
    void larghezzeGriglia();

protected:
    void txtFields_Change() override;
    void dopoCaricamento() override;

private:
    void scelta(int ricerca);
    int ricerca_ = 0;
};

class frmDatiScuole : public EditoreArchivio {
    Q_OBJECT
public:
    explicit frmDatiScuole(Applicazione &app);
    FlexGrid *dbgScuole = nullptr;
};

class frmTorneiAggiornati : public EditoreArchivio {
    Q_OBJECT
public:
    explicit frmTorneiAggiornati(Applicazione &app);
    FlexGrid *DBGrid1 = nullptr;
};

}  // namespace talmor
