#pragma once
// The report grid on screen: a QTableView over a GridData, in the grid's own numbering (the fixed
// rows and columns are ordinary cells drawn like headers; Qt's header sections stay hidden). The
// fixed rows and columns stay in place while the rest scrolls: they are drawn by three views over
// the same cells (the fixed rows, the fixed columns, their corner) laid over the margins of the
// scrolling part, whose first row and column are those after the fixed ones. Column widths and row
// heights are the data's twips at the screen's twips per pixel. The view follows the data at the
// next turn of the event loop after a change, or at once through aggiorna().
#include <QRect>
#include <QTableView>

#include "platform/GridData.h"

namespace talmor {

class ModelloGriglia;
class VistaFissa;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    GridData &dati() { return dati_; }
    const GridData &dati() const { return dati_; }

    // A click and a double click on cell (r, c), as a person's: Row and Col (and on a fixed cell the
    // selection of the whole column or row) are set first, then Click, for a double click also
    // DblClick, is emitted.
    void clicca(int r, int c);
    void doppioClick(int r, int c);

    // Position and size in twips of the parent. The getters give back the twips as set while the
    // widget keeps the geometry they produced.
    void setGeometriaTwips(int sinistra, int alto, int larghezza, int altezza);
    int sinistraTwips() const;
    int altoTwips() const;
    int larghezzaTwips() const;
    int altezzaTwips() const;

    // Brings the view in line with the data now.
    void aggiorna();

signals:
    void Click();
    void DblClick();

protected:
    void showEvent(QShowEvent *e) override;
    void updateGeometries() override;

private:
    void aggiornaParteFissa();
    void sincronizzaScostamenti();
    void posiziona(int r, int c);
    void pianificaAggiornamento();
    void applicaTopRow();
    void topRowDaScorrimento();
    QRect geometriaTwips() const;

    GridData dati_;
    ModelloGriglia *modello_;
    bool aggiornamentoPianificato_ = false;
    bool applicandoTopRow_ = false;
    bool disponendo_ = false;
    int topRowApplicata_ = -1;
    QRect twips_, pixelDaTwips_;
    // The views of the fixed rows, of the fixed columns and of their corner.
    VistaFissa *righeFisse_ = nullptr, *colonneFisse_ = nullptr, *angoloFisso_ = nullptr;
};

// A strip: a hidden one-row, one-column grid without fixed rows or columns, named `nome`.
FlexGrid *creaStriscia(QWidget *genitore, const QString &nome);

}  // namespace talmor
