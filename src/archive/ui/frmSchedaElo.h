#pragma once
// The rating history sheet: a player of the local archive chosen by a double click in the chooser
// cmbScheda, his posted tournaments in the grid msgGriglia, narrowed to one rating list by the
// options optTipoSelezione(0)-(4), and the button bar's outputs: the printout on the shared printer,
// the text document txt\SchedaElo.txt, its viewer, and the performance chart MSChart1 in the grid's
// place. Modeless; it writes nothing into the archive.
#include <QString>

#include "archive/SchedaElo.h"
#include "core/ui/Applicazione.h"

class QChart;
class QChartView;
class QLabel;
class QRadioButton;
class QWidget;

namespace talmor {

class ComboSemplice;
class FileTestoScrittura;
class FlexGrid;

class frmSchedaElo : public Finestra {
    Q_OBJECT
public:
    explicit frmSchedaElo(Applicazione &app);
    // Places the window and fills the chooser from Anagrafe (CognomeNome, idCodice as item data).
    void Form_Load() override;

    void cmbScheda_DblClick();
    void optTipoSelezione_Click(int indice);

    void cmdStampa_Click();
    void cmdNuovoFile_Click();
    void cmdAppendiFile_Click();
    void cmdApriClipboard_Click();
    void cmdGrafico_Click();
    void cmdEsci_Click();

    // Writes the sheet's lines into a text file the caller has opened and closes.
    void subPreparaFileASCII(FileTestoScrittura &file);

    ComboSemplice *cmbScheda() const { return cmbScheda_; }
    FlexGrid *msgGriglia() const { return msgGriglia_; }
    QWidget *MSChart1() const { return grafico_; }
    QChart *chart() const;
    QLabel *notaGrafico() const { return nota_; }
    QWidget *fraTipoSelezione() const { return fraTipoSelezione_; }

private:
    // Reads the history of the player selected in the chooser into the grid.
    void leggiStoria(int codice, SelezioneElo selezione);
    int codiceSelezionato() const;
    void mostraGriglia();

    ComboSemplice *cmbScheda_ = nullptr;
    FlexGrid *msgGriglia_ = nullptr;
    QWidget *grafico_ = nullptr;
    QChartView *vistaGrafico_ = nullptr;
    QLabel *nota_ = nullptr;
    QWidget *fraTipoSelezione_ = nullptr;
};

}  // namespace talmor
