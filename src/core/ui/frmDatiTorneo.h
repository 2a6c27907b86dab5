#pragma once
// The tournament base-data window "Inserimento-Correzione Dati Base Torneo": a tournament is created
// here and its base data corrected later. It edits the record of the current tournament.
#include "core/ui/Applicazione.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talmor {

class FileDelTorneo;

class frmDatiTorneo : public Finestra {
    Q_OBJECT
public:
    // How the window was opened: the main window's new-tournament or correction entry, or another
    // area (teams, events), which keeps the team block visible.
    enum class Ingresso { Nuovo, Correzione, AltraArea };

    explicit frmDatiTorneo(Applicazione &app);
    void Form_Load() override;

    // The entries that open the window; a window already open is not loaded again.
    static frmDatiTorneo &apriNuovo(Applicazione &app);
    static frmDatiTorneo &apriCorrezione(Applicazione &app);
    static frmDatiTorneo &apri(Applicazione &app);

    void cmdAccetta_Click();
    void cmdAnnulla_Click();
    void txtDataInizio_LostFocus();

    QLineEdit *txtTitoloTorneo1, *txtTitoloTorneo2, *txtTitoloTorneo3, *txtNomeFileTorneo, *txtDataInizio,
        *txtDataFine, *txtTempoRiflessione, *txtCircoloOrganizzatore, *txtNumeroTurni, *txtNumeroGiocatori,
        *txtTurnoInCorso, *txtLuogo, *txtProvincia, *txtNumeroGiocatoriGruppo, *txtQualificaArbitro, *txtArbitro,
        *txtTitoloPerStampe, *txtNumeroGiocatoriSquadra;
    QComboBox *cmbRegolamento, *cmbComposizioneTorneo, *cmbValidita, *cmbTipoTorneo, *cmbGruppoClassifica,
        *cmbTipoTabellaElo, *cmbArchivioEloInUso;
    QCheckBox *chkAggiornamentoElo, *chkBiancoPrima, *chkPuntiSquadra, *chkElencoOrdinato;
    QLabel *lblDatiSquadre, *lblNumeroGiocatoriSquadra;
    QPushButton *cmdAccetta, *cmdAnnulla;

    Ingresso ingresso() const { return ingresso_; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraBloccoSquadre(bool visibile);
    bool bloccoSquadreVisibile() const;
    // The counts within their ranges (in a correction the players' count that of the player file)
    // and the dates real dates; false after the message of the first that is not.
    bool controllaDigitati();
    // A current round typed below the stored one ("Turno att." set back) asks first; false on No.
    bool confermaTurnoIndietro(const FileDelTorneo &file);
    Ingresso ingresso_ = Ingresso::AltraArea;
};

}  // namespace talmor
