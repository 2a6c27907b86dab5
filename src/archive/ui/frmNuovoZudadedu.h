#pragma once
// The player-archive window "Gestione archivi Elo locali": a player's card on five tabs bound to the
// local archive through four data controls, the batch commands of the archive (age bands, national
// values, offsets and realignment of the local lists), and the windows of the official lists and
// of the table editors.
#include <QString>
#include <vector>

#include "core/ui/FinestraArea.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace talmor {

class ComboSemplice;
class ControlloDati;
class FlexGrid;
class ListaSpunte;

class frmNuovoZudadedu : public FinestraArea {
    Q_OBJECT
public:
    explicit frmNuovoZudadedu(Applicazione &app);

    void Form_Load() override;
    void Form_Unload() override;

    // "Import archivi Elo da ...": shows the import window of the official lists.
    void mnuImportArchiviElo_Click();
    void mnuCorrezioneDatiIndividuali_Click();
    void cmbScheda_Click(int indice);
    void txtFields_Change();
    void txtFields_LostFocus();
    void cmbCategoria_Click(int indice);
    void cmdPulisciVideo_Click();
    void mnuCalcoloFasciaEta_Click();
    void mnuCaricamentoEloItalia_Click();
    void mnuCalcoloScartoEloItalia_Click();
    void mnuRiallineamentoEloItalia_Click();
    void cmdExportArchivio_Click();
    void cmdFineExport_Click();

    ControlloDati *Data1 = nullptr, *Data2 = nullptr, *Data3 = nullptr, *Data4 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    std::vector<QLineEdit *> txtFields;
    ComboSemplice *cmbScheda = nullptr;
    QComboBox *cmbCategoria = nullptr;
    FlexGrid *msgCircoli = nullptr;
    FlexGrid *msgGriglia = nullptr;
    QGroupBox *fraRiallineamentoElo = nullptr;
    ListaSpunte *lstOpzioniRiallineamento = nullptr;
    QLabel *lblNomeCircolo = nullptr, *lblScuola = nullptr, *lblNomeProvincia = nullptr;

private:
    void creaCampi();
    void aggiungiPulsantiBarra();
    void puntaSulGiocatore(int codice, bool tutti);
};

}  // namespace talmor
