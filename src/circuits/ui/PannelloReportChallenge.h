#pragma once
// The circuit window's report surface: the report grid msgStampe under the label
// txtEtichettaStampe, the clear-screen step, and the outputs of whatever the grid holds (printer,
// the circuit's text document txt\<circuit>.txt new or appended and its viewer, the web page
// html\<circuit>_<label>.html) and the sort by a click on a column.
//
// A listing: subApriFinestraStampe; the label's text; hide the grid, size and place it, set its
// format string and rows; optionally sort and number column 0; show the grid and the label.
#include <QString>

#include "circuits/ui/PannelloChallenge.h"

class QLineEdit;

namespace talmor {

class FlexGrid;
struct TitoliChallenge;

class PannelloReportChallenge : public PannelloChallenge {
    Q_OBJECT
public:
    explicit PannelloReportChallenge(frmChallenge &f);
    // PulisciVideo's list: hides the working controls, disables the output buttons but the page,
    // leaves three grids with one row, unloads frmInformazioniDettaglio.
    void pulisciVideo() override;

    FlexGrid *msgStampe() const { return msgStampe_; }
    QLineEdit *txtEtichettaStampe() const { return txtEtichettaStampe_; }

    // The clear-screen step, then the output buttons enabled and the hourglass pointer.
    void subApriFinestraStampe();

    // "Stampa documento a video": prints the grid after the printer dialog (cancel and printer
    // errors end it quietly).
    void subStampaDocumento();
    // The text document anew / appended; both stop on an empty report with the message. No
    // "FATTO!": the buttons add it.
    void subCreaDocumentoTesto();
    void subAggiungiTestoDocumento();
    // Writes the page of the grid into `file`, which the caller opened and closes.
    void subPreparaFileHTML(class FileTestoScrittura &file);
    // "Crea file HTML": the page of the grid, replaced when it exists; no message.
    void cmdNuovoHTML_Click();
    // "Visualizza il documento di testo esistente": the document in the desktop's viewer.
    void cmdApriClipboard_Click();
    // The sort by the grid's current column, which the click has set.
    void msgStampe_MouseUp();

    // "Sito Internet": the circuit index page and the back box in every page of the circuit
    // (circuits/reports/SitoChallenge.h); no message.
    void cmdSitoInternet_Click();

private:
    TitoliChallenge titoli() const;
    // False, after the message, for a grid of headings only.
    bool controllaStampa();
    FlexGrid *msgStampe_ = nullptr;
    QLineEdit *txtEtichettaStampe_ = nullptr;
};

}  // namespace talmor
