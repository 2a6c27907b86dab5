#pragma once
// The circuit window's pane of subsystem 13: the tournament list in the frame "Selezione Tornei da
// Aggiornare" (list, selection, "Inserisci Nuovo", "Elimina Torneo") and the intake of a played
// tournament's final standings ("Carica dati"). The list, its rules and the intake's computation are
// widget-free, in circuits/TorneiChallenge.h and circuits/CaricamentoTorneo.h.
#include <QString>
#include <QStringList>

#include <optional>

#include "circuits/ui/PannelloChallenge.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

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

    // The player card, the record maintenance and the corrections (PannelloGestioneChallengeCorrezioni.cpp).
    // "Correzione Dati Individuali": the card screen with the name list and the name search.
    void mnuCorrezioniDatiIndividuali_Click();
    // "Eliminazione Record": the card screen and the button "Elimina Record".
    void mnuCorrezioniEliminazioneRecord_Click();
    // The card of circuit player `numeroRecord`.
    void MostraDati(int numeroRecord);
    // The arrow: the player of the line after the one shown, the first again after the last.
    void cmdFrecciaDx_Click();
    // A double click on a name: the search box emptied, then the record that line carries shown.
    void lstSorted_DblClick(QListWidgetItem *riga);
    // The search box: upper case, the first name that begins with it to the top of the list.
    void txtCercaNomi_Change();
    // A double click on a card cell: that value retyped, the best results merged again.
    void msgCorrezioniAnagrafiche_DblClick();
    // "Elimina Record": the player shown removed from the player file after a confirmation.
    void cmdEliminaRecord_Click();
    // "Inserimento Record": a player typed by hand appended to the player file.
    void mnuInserisciRecord_Click();
    // "Correggi Torneo" and the list's double click: the selected tournament's values in a grid.
    void cmdCorreggiTorneo_Click();
    // A double click on a row of that grid: the value retyped and written back at once.
    void msgCorrezioniAnagraficheTorneo_DblClick();

private:
    void collegaCorrezioni();
    void apriSchedaGiocatori();
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    FlexGrid *msgCorrezioniAnagrafiche_ = nullptr;
    FlexGrid *msgCorrezioniAnagraficheTorneo_ = nullptr;
    QListWidget *lstSorted_ = nullptr;
    QLineEdit *txtCercaNomi_ = nullptr;
    QGroupBox *fraCorrezioni_ = nullptr;
    QPushButton *cmdEliminaRecord_ = nullptr;
    int rigaMostrata_ = 0;  // the line of the name list whose player the card shows

private:
    // The record number in the number box when it names a record of the list; otherwise the
    // message "Nessun torneo selezionato" and nothing.
    std::optional<int> torneoSelezionato();
    void selezionaRiga(int riga);
    // The participants that the intake will not take, in the report grid under their label.
    void mostraGiocatoriSenzaCodice(const QStringList &nomi);
    void torneoGiocato(const QString &scelto);
    void torneoProgrammato();
    void caricaTorneo(int n);

    QGroupBox *fraSelezionaTornei_ = nullptr;
    QLineEdit *txtNumeroTorneo_ = nullptr;
    FlexGrid *msgInformazioniTornei_ = nullptr;
};

}  // namespace talmor
