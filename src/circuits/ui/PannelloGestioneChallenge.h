#pragma once
// The circuit window's pane of subsystem 13: the tournament list in the frame "Selezione Tornei da
// Aggiornare" (list, selection, "Inserisci Nuovo", "Elimina Torneo") and the intake of a played
// tournament's final standings ("Carica dati"). The list, its rules and the intake's computation are
// widget-free, in circuits/TorneiChallenge.h and circuits/CaricamentoTorneo.h.
#include <QString>

#include <optional>

#include "circuits/ui/PannelloChallenge.h"

class QGroupBox;
class QLineEdit;

namespace talmor {

class FlexGrid;

class PannelloGestioneChallenge : public PannelloChallenge {
    Q_OBJECT
public:
    explicit PannelloGestioneChallenge(frmChallenge &f);

    FlexGrid *msgInformazioniTornei() const { return msgInformazioniTornei_; }
    QLineEdit *txtNumeroTorneo() const { return txtNumeroTorneo_; }

    // "Caricamento Torneo", "Gestione dati tornei", "Elenco" and the end of every command that
    // changes the list: the list rebuilt from the file, sorted by place, the first row selected.
    void mnuElaborazioniCaricatorneo_Click();
    // A click on the list: that row selected.
    void msgInformazioniTornei_Click();
    // "Inserisci Nuovo": a played tournament from its file, or a scheduled one without a file.
    void cmdNuovoTorneo_Click();
    // "Elimina Torneo": the selected record removed, without confirmation.
    void cmdEliminaTorneo_Click();
    // "Carica dati": the intake of the selected tournament's final standings.
    void cmdScegliTorneo_Click();

private:
    // The record number in the number box when it names a record of the list; otherwise the
    // message "Nessun torneo selezionato" and nothing.
    std::optional<int> torneoSelezionato();
    void selezionaRiga(int riga);
    void torneoGiocato(const QString &scelto);
    void torneoProgrammato();
    void caricaTorneo(int n);

    QGroupBox *fraSelezionaTornei_ = nullptr;
    QLineEdit *txtNumeroTorneo_ = nullptr;
    FlexGrid *msgInformazioniTornei_ = nullptr;
};

}  // namespace talmor
