#pragma once
// The window that enters team members from the official rating lists, beside the team window: the
// national list (Data1) and the FIDE list (Data2) searched together by the box txtSelezione, the
// accept buttons that copy a list's player into the ten member boxes, and the team and board boxes
// with the save and the intermediate insert. It keeps the team window's team box, board box and
// roster in step with its own choice; it is unloaded with the team window.
#include <QString>

#include "core/ui/Applicazione.h"

class QComboBox;
class QLineEdit;

namespace talmor {

class ControlloDati;
struct DatiMembroUfficiale;

class frmSquadreEloUfficiali : public Finestra {
    Q_OBJECT
public:
    explicit frmSquadreEloUfficiali(Applicazione &app);
    // Binds both lists, fills the team and board boxes (board 1, the first team) and runs the
    // team-change step; without teams "Inserisci prima le squadre", and the boxes stay empty.
    void Form_Load() override;

    // Three or more characters once trimmed filter both lists to the names that begin with them.
    void txtSelezione_Change();
    void cmdAccettaEloItalia_Click();
    void AccettaEloFIDE_Click();
    // The team-change step: this window's board box takes the team's lowest free board; the team
    // window takes this window's team and board and rebuilds its roster (proposing the board after
    // the highest).
    void cmbInserimentoSquadra_Change();
    void cmbInserimentoSquadra_Click();
    void cmdSalvaNuovoGiocatore_Click();
    void cmdInserimentoIntermedio_Click();

    ControlloDati *Data1() const { return data1_; }
    ControlloDati *Data2() const { return data2_; }

private:
    DatiMembroUfficiale membro() const;
    void mostraMembro(const DatiMembroUfficiale &d);
    // The team window's roster rebuilt, when the team window is there.
    void aggiornaRosaSquadre();

    ControlloDati *data1_ = nullptr;
    ControlloDati *data2_ = nullptr;
    QLineEdit *txtSelezione_ = nullptr;
    QLineEdit *txtNome_, *txtProvincia_, *txtNazioneFIDE_, *txtCategoria_, *txtEloItalia_, *txtKappaItalia_,
        *txtCodiceFSI_, *txtDataNascita_, *txtEloFIDE_, *txtIDFIDE_;
    QComboBox *cmbInserimentoSquadra_ = nullptr;
    QComboBox *cmbInserimentoScacchiera_ = nullptr;
};

}  // namespace talmor
