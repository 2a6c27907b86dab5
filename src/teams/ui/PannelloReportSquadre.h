#pragma once
// The team window's report surface: the title box above the report grid, and what the arbiter does
// with a report on screen (print it, write it as a new text document, append it to the document,
// save it as a web page), and the viewer of the tournament's text document.
//
// A report calls subApriStampa with its title, fills the grid (format string, rows, cells), sizes it
// with subLarghezzaColonneStampa (and subControlloAltezzaStampe where it fits the height) and shows
// it. Every output takes the title box's text as it stands when it runs.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class FileTestoScrittura;

class PannelloReportSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloReportSquadre(frmSquadre &f);

    // The window's clear screen, the grid placed, emptied and made 1 × 1 (it stays hidden), the title
    // put in the title box and shown, the four outputs enabled.
    void subApriStampa(const QString &testo);
    void subLarghezzaColonneStampa();
    void subControlloAltezzaStampe();
    // The report's block of the text document into `file`, open for writing; the grid is hidden while
    // it is written and shown afterwards, also when the write fails.
    void subPreparaFileASCII(FileTestoScrittura &file);

    void cmdStampaDocumento_Click();
    void cmdCreaDocumentoText_Click();
    void cmdAggiungiTesto_Click();
    void cmdApriClipboard_Click();
    void cmdNuovoHTML_Click();

private:
    QString titolo() const;
    // The new document, or the block appended to it; no message.
    void scriviDocumento(bool accoda);
};

}  // namespace talmor
