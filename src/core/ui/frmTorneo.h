#pragma once
// The main window: the window of individual tournaments and the start-up window of the program.
// It is a shell: the menu bar and the row of picture buttons come from tables, and each subsystem
// adds its controls, handlers and procedures in a pane of its own.
#include <QString>

#include <cstdint>

#include "core/ui/Applicazione.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace talmor {

class FlexGrid;
class PannelloReport;
class PannelloDatiTorneo;
class PannelloIscrizioni;
class PannelloAccoppiamenti;
class PannelloRisultati;
class PannelloElo;
class PannelloStampe;
class PannelloArchivio;
class PannelloConversioni;
class PannelloManutenzione;

class frmTorneo : public Finestra {
    Q_OBJECT
public:
    explicit frmTorneo(Applicazione &app);
    ~frmTorneo() override;
    void Form_Load() override;

    // The record number of the player the window shows or edits.
    std::int16_t Interessato = 0;

    // Reloads the tournament named by basi\Ultimo.plr and refreshes the window.
    void subCaricamentoForm();
    // The reset that almost every command runs first.
    void subPulisciVideo();
    // Loads the tournament named by NomeFile; when it cannot be read, the tournament chooser opens.
    void subCaricaFileDT2();
    // Writes the tournament state back into its record.
    void subSalvaDatiDt2();

    // Commands of this window.
    void mnuScegliFileTorneo_Click();
    void Precedente_Click(int indice);
    void msgScegliTorneo_Click();
    void mnuAbout_Click();

    // The menu entry of that object name (nullptr when there is none).
    QAction *azione(const QString &nome) const;
    // The body of the window, on which the panes place their controls (positions in twips).
    QWidget *corpo() const { return corpo_; }
    QStatusBar *sbStatusBar() const { return sbStatusBar_; }
    FlexGrid *msgScegliTorneo() const { return msgScegliTorneo_; }
    QLabel *pctSfondo() const { return pctSfondo_; }

    PannelloReport &report() const { return *report_; }
    PannelloDatiTorneo &datiTorneo() const { return *datiTorneo_; }
    PannelloIscrizioni &iscrizioni() const { return *iscrizioni_; }
    PannelloAccoppiamenti &accoppiamenti() const { return *accoppiamenti_; }
    PannelloRisultati &risultati() const { return *risultati_; }
    PannelloElo &elo() const { return *elo_; }
    PannelloStampe &stampe() const { return *stampe_; }
    PannelloArchivio &archivio() const { return *archivio_; }
    PannelloConversioni &conversioni() const { return *conversioni_; }
    PannelloManutenzione &manutenzione() const { return *manutenzione_; }

private:
    void creaMenu();
    void scegliPercorso(const QString &percorso);
    void mostraStatusBar();
    void aggiornaStriscia(bool &trovato);

    QWidget *corpo_ = nullptr;
    QStatusBar *sbStatusBar_ = nullptr;
    QLabel *testoStatusBar_ = nullptr;
    QLabel *pctSfondo_ = nullptr;
    FlexGrid *msgScegliTorneo_ = nullptr;
    PannelloReport *report_ = nullptr;
    PannelloDatiTorneo *datiTorneo_ = nullptr;
    PannelloIscrizioni *iscrizioni_ = nullptr;
    PannelloAccoppiamenti *accoppiamenti_ = nullptr;
    PannelloRisultati *risultati_ = nullptr;
    PannelloElo *elo_ = nullptr;
    PannelloStampe *stampe_ = nullptr;
    PannelloArchivio *archivio_ = nullptr;
    PannelloConversioni *conversioni_ = nullptr;
    PannelloManutenzione *manutenzione_ = nullptr;
    bool inScelta_ = false;
};

}  // namespace talmor
