#pragma once
// The main window's report view: the title box txtTesto and the report grid msgStampe, and their
// outputs (printer, text document).
//
// A report appears in the view in four steps: subApriFinestraStampe with its title; declare the grid
// (columns, the header row, the format string) and add and fill its rows; size it with
// subControlloAltezzaStampe and subLarghezzaColonneStampa; show the grid.
#include "core/ui/PannelloTorneo.h"

class QTextEdit;

namespace talmor {

class FlexGrid;

class PannelloReport : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloReport(frmTorneo &f);

    FlexGrid *msgStampe() const { return msgStampe_; }
    QTextEdit *txtTesto() const { return txtTesto_; }

    // Opens the report view, empty, with the title `testo` (it may hold line breaks): resets the
    // main window (which recomputes the standing values), shows the title box, clears the grid and
    // places it; the grid stays hidden until the report shows it.
    void subApriFinestraStampe(const QString &testo);
    // The grid's height from its rows: 100 twips plus their heights, at most 5620 (it then scrolls).
    void subControlloAltezzaStampe();
    // Each column as wide as its widest text, trimmed and followed by three blanks.
    void subLarghezzaColonneStampa();

    // The title box's text as the outputs take it: line breaks as carriage return and line feed.
    QString testoTitolo() const;

    // "Stampa documento a video": prints the grid on the shared printer.
    void cmdStampa_Click();
    // "Scelta stampante": the printer and the number of copies of the later printouts.
    void mnuSceltaStampante_Click();

private:
    FlexGrid *msgStampe_ = nullptr;
    QTextEdit *txtTesto_ = nullptr;
};

}  // namespace talmor
