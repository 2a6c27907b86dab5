#pragma once
// The event window's pane of the event-wide work on the members: the territorial standings by
// province and by region, the participant list, the summary of numbers and the entry-fee receipts
// with their frame fraRicevute; also the list lstElencoDati, made hidden. Every report is built in
// the report surface's grid; nothing here writes a file.
#include "events/ui/PannelloFestival.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace talmor {

class ComboSemplice;
class ListaSpunte;
enum class Territorio;

class PannelloManifestazione : public PannelloFestival {
    Q_OBJECT
public:
    explicit PannelloManifestazione(frmFestival &f);
    void pulisciVideo() override;

    // "Per Provincia" / "Per Regione": the territorial standings; the HTML button is enabled.
    void mnuClassificaPerProvincia_Click();
    void mnuClassificaPerRegione_Click();
    // "Elenco Alfabetico Partecipanti" and "Riepilogo Numeri torneo".
    void mnuElencoPartecipanti_Click();
    void mnuRiepilogoNumeri_Click();
    // "Ricevute quota iscrizione": the receipt frame with one item a member and today's date; the
    // amount stays as it was.
    void mnuRicevuteIscrizioni_Click();
    // A tournament chosen: its players, every one ticked, in record order.
    void cmbElenco_Click();
    // "Stampa Ricevute": the checks, the font dialog, then a page a ticked player. A failure after the
    // dialog ends the command without a word.
    void cmdStampaRicevute_Click();

    QGroupBox *fraRicevute() const { return fraRicevute_; }
    QListWidget *lstElencoDati() const { return lstElencoDati_; }
    QLineEdit *txtDataRicevuta() const { return txtDataRicevuta_; }
    QLineEdit *txtImportoRicevuta() const { return txtImportoRicevuta_; }
    ComboSemplice *cmbElenco() const { return cmbElenco_; }
    ListaSpunte *lstElencoGiocatoriRicevuta() const { return lstElencoGiocatoriRicevuta_; }

private:
    void classifica(Territorio t);

    QGroupBox *fraRicevute_ = nullptr;
    QListWidget *lstElencoDati_ = nullptr;
    QLabel *lblDataRicevuta_ = nullptr, *lblImportoRicevuta_ = nullptr;
    QLineEdit *txtDataRicevuta_ = nullptr, *txtImportoRicevuta_ = nullptr;
    ComboSemplice *cmbElenco_ = nullptr;
    ListaSpunte *lstElencoGiocatoriRicevuta_ = nullptr;
    QPushButton *cmdStampaRicevute_ = nullptr;
};

}  // namespace talmor
