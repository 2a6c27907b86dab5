#pragma once
// The event window's report surface: the report title txtEtichettaStampe, the report grid msgStampe
// and the text box txtTestoDaStampare, with the outputs of the bar: the printout on the shared
// printer, the event's text document txt\<event>.txt (new or appended) and its viewer, and the web
// page html\<event>_<title>.html. A click on the grid sorts it by the clicked column.
//
// A report opens the surface with subApriFinestraStampe and its title, then sets up and fills the
// grid (format string, size, place, rows); one that offers a web page enables cmdNuovoHTML after.
#include "events/ui/PannelloFestival.h"

class QLineEdit;
class QTextEdit;

namespace talmor {

class FileTestoScrittura;
class FlexGrid;

class PannelloReportFestival : public PannelloFestival {
    Q_OBJECT
public:
    explicit PannelloReportFestival(frmFestival &f);
    void pulisciVideo() override;

    FlexGrid *msgStampe() const { return msgStampe_; }
    QLineEdit *txtEtichettaStampe() const { return txtEtichettaStampe_; }
    QTextEdit *txtTestoDaStampare() const { return txtTestoDaStampare_; }

    // Clears the window, enables printing and the two text-document buttons, shows the grid (its
    // content is the report's business) and the title `testo`.
    void subApriFinestraStampe(const QString &testo);
    // Writes one block of the grid into `file`, which the caller opened and closes; the grid is
    // hidden meanwhile and shown again, also when the write fails.
    void subPreparaFileASCII(FileTestoScrittura &file);

    // "Stampa documento a video": the font dialog, then the grid printed; cancel or a failing printer
    // end it without a word.
    void cmdStampaDocumento_Click();
    // "Crea nuovo documento di testo" / "Aggiungi testo al documento esistente": txt\<event>.txt
    // replaced, or two empty lines and a block appended (created when missing); then "FATTO!". A
    // missing folder txt is created.
    void cmdCreaDocumentoTxt_Click();
    void cmdAggiungiTesto_Click();
    // "Visualizza il documento di testo esistente": txt\<title box's text>.txt in the desktop's
    // viewer, without waiting; a title that is no valid file stem is error 52.
    void cmdApriClipboard_Click();
    // "Crea nuovo file HTML": the page, replaced when there; a missing folder html is made first (a
    // failure to make it is reported), a failure to write the page ends silently; the grid is shown.
    void cmdNuovoHTML_Click();
    void msgStampe_Click();

private:
    // The current event's name from the pointer file; 3024 when there is none.
    QString evento() const;
    void scriviDocumento(bool accoda);

    FlexGrid *msgStampe_ = nullptr;
    QLineEdit *txtEtichettaStampe_ = nullptr;
    QTextEdit *txtTestoDaStampare_ = nullptr;
};

}  // namespace talmor
