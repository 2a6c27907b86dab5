#pragma once
// The team data screen (region fraDatiSquadre), the roster screen (region fraAggiuntaGiocatori)
// and the random draw of the team numbers.
#include "teams/ui/PannelloSquadre.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace talmor {

class ComboSemplice;
class FileDelTorneo;
struct DatiMembro;
struct DatiSquadra;

// The team and board boxes of a roster screen (this pane's or the official-lists window's): the team
// box emptied and given an entry a team (item data its number), the board box its 31 entries, and
// board 1 and team `scelta` chosen (the first when the file has no such team). False, the team box
// left empty, when the tournament has no team.
bool riempiSquadreEScacchiere(const FileDelTorneo &file, QComboBox *squadre, QComboBox *scacchiere, int scelta = 1);

class PannelloDatiSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloDatiSquadre(frmSquadre &f);

    // Team data screen.
    void mnuCaricamentoDatiSquadre_Click();
    void cmbElencoSquadre_Click();
    void cmdNuovaSquadra_Click();
    void cmdSalvaDatiSquadra_Click();
    void cmdCancellaSquadra_Click();
    // The random draw.
    void mnuSorteggioCasuale_Click();
    // Roster screen. Its team box stays on the team being filled: the team chosen, saved or
    // corrected on the data screen, otherwise the one it showed.
    void mnuInserimentoGiocatori_Click();
    void subCaricamentoOrdineScacchiera();
    void cmbFormazioneSquadra_Click();
    void cmbFormazioneSquadra_DblClick();
    void cmdSalvaNuovoGiocatore_Click();
    void cmdInserimentoIntermedio_Click();
    void cmbArchivioElo_DblClick();

    QComboBox *cmbInserimentoSquadra() const { return cmbInserimentoSquadra_; }
    QComboBox *cmbInserimentoScacchiera() const { return cmbInserimentoScacchiera_; }
    ComboSemplice *cmbFormazioneSquadra() const { return cmbFormazioneSquadra_; }

private:
    DatiMembro membro() const;
    // The ten boxes and the withdrawal option.
    DatiSquadra datiSchermo() const;
    void svuotaMembro();
    // Shows a refusal of the roster screen (OK, the application's title).
    void avvisa(const QString &testo);
    // Fills the roster screen on team `squadra` (the first when there is none such); without teams
    // it says "Inserisci prima le squadre" only when `avvisaSenzaSquadre`, as the data screen beside
    // it is where the teams are entered.
    void apriRosa(int squadra, bool avvisaSenzaSquadre);

    QLineEdit *txtNomeSquadra_, *txtCittaSquadra_, *txtProvinciaSquadra_, *txtCircolo_, *txtNomeResponsabile_,
        *txtIndirizzoResponsabile_, *txtTelefonoResponsabile_, *txtCellulareResponsabile_, *txtEmailResponsabile_,
        *txtSedeGioco_, *txtNumero_;
    QRadioButton *optRitiroSI_, *optRitiroNO_;
    ComboSemplice *cmbElencoSquadre_;
    QLineEdit *txtInserisciNome_, *txtInserisciCategoria_, *txtInserisciElo_, *txtInserisciProvincia_,
        *txtInserisciNascita_;
    QComboBox *cmbInserimentoSquadra_, *cmbInserimentoScacchiera_;
    ComboSemplice *cmbFormazioneSquadra_, *cmbArchivioElo_;
    QString codiceArchivio_;  // idCodice of the archive player last taken, empty when none
    int membroCaricato_ = 0;  // the record whose data the member boxes show, 0 when none
};

}  // namespace talmor
