#pragma once
// The main window's report view: the title box txtTesto and the report grid msgStampe, and their
// outputs (printer, text document txt\<NomeFile>.txt and its viewer, web page html\<page>.html).
//
// A report appears in the view in four steps: subApriFinestraStampe with its title; declare the grid
// (columns, the header row, the format string) and add and fill its rows; size it with
// subControlloAltezzaStampe and subLarghezzaColonneStampa; show the grid.
#include "core/ui/PannelloTorneo.h"

class QTextEdit;

namespace talmor {

class FileTestoScrittura;
class FlexGrid;

class PannelloReport : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloReport(frmTorneo &f);
    void pulisciVideo() override;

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

    // "Stampa documento a video": prints the grid on the output kept (core/ui/UscitaStampa.h), offering
    // the PDF file when the system has no printer; a printer that fails says "Stampa non riuscita: ...".
    void cmdStampa_Click();
    // "Scelta stampante": the printer or the PDF file, and the number of copies, of the later printouts.
    void mnuSceltaStampante_Click();

    // Writes one block of the text document (the tournament's titles, the title box, the grid) into
    // `file`, which the caller has opened and closes; the grid is shown afterwards.
    void subPreparaFileASCII(FileTestoScrittura &file);
    // "Crea nuovo documento di testo": txt\<NomeFile>.txt replaced by one block.
    void cmdNuovoFile_Click();
    // "Aggiungi testo al documento esistente": two empty lines and a block appended (a missing
    // document is created).
    void cmdAppendiFile_Click();
    // "Visualizza il documento di testo esistente": the document in the desktop's text viewer,
    // without waiting for it.
    void cmdApriClipboard_Click();
    // "Crea nuovo file HTML": the view as the page html\<nomefile>_<title>.html (replaced when it exists;
    // a missing folder html is created). Ends without a message, also when the page cannot be written;
    // the grid stays visible. The tournament site runs it after each report it builds.
    void cmdNuovoHTML_Click();

private:
    FlexGrid *msgStampe_ = nullptr;
    QTextEdit *txtTesto_ = nullptr;
};

}  // namespace talmor
