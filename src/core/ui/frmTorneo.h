#pragma once
// The main window: the window of individual tournaments and the start-up window of the program.
// It is a shell: the menu bar and the row of picture buttons come from tables, and each subsystem
// adds its controls, handlers and procedures in a pane of its own. The window names no pane: the
// list in PannelliTorneo.cpp makes them, and callers reach one by its class.
#include <QPointer>
#include <QString>

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/ui/Applicazione.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace talmor {

class FlexGrid;
class PannelloTorneo;
class frmTorneo;

// Makes every pane of the window, one line a pane, in the order they are made and reset
// (PannelliTorneo.cpp).
void creaPannelliTorneo(frmTorneo &f);

class frmTorneo : public Finestra {
    Q_OBJECT
public:
    explicit frmTorneo(Applicazione &app);
    bool finestraDiArea() const override { return true; }
    ~frmTorneo() override;
    void Form_Load() override;

    // The record number of the player the window shows or edits.
    std::int16_t Interessato = 0;

    // Reloads the tournament named by basi\Ultimo.plr and refreshes the window.
    void subCaricamentoForm();
    // The reset that almost every command runs first: each pane hides its own controls, in the order
    // the panes are made, then the window does its share and the scores are recomputed.
    void subPulisciVideo();
    // Loads the tournament named by NomeFile; when it cannot be read, the tournament chooser opens.
    void subCaricaFileDT2();
    // Writes the tournament state back into its record.
    void subSalvaDatiDt2();
    // Shows the tournament of the state in the status bar (after an import has loaded a new one).
    void mostraStatusBar();

    // Commands of this window.
    void mnuScegliFileTorneo_Click();
    void Precedente_Click(int indice);
    void msgScegliTorneo_Click();
    void mnuAbout_Click();

    // The commands that need a loaded tournament (PannelloTorneo::comando registers them): while
    // TorneoCaricato is false they are disabled, each at the reset and after a load; once a
    // tournament is loaded again the ones disabled so are enabled again.
    void comandoDelTorneo(QObject *controllo);
    void aggiornaComandiDelTorneo();
    // True, after the message "Nessun torneo caricato.\nNon si può proseguire", while no tournament
    // is loaded: the handlers of those commands end here.
    bool senzaTorneo();

    // The menu entry of that object name (nullptr when there is none).
    QAction *azione(const QString &nome) const;
    // The body of the window, on which the panes place their controls (positions in twips).
    QWidget *corpo() const { return corpo_; }
    QStatusBar *sbStatusBar() const { return sbStatusBar_; }
    FlexGrid *msgScegliTorneo() const { return msgScegliTorneo_; }
    QLabel *pctSfondo() const { return pctSfondo_; }

    // The pane of class T, made by the list of panes; the caller includes that pane's header.
    // A class that the list of panes does not make is a programming error: std::logic_error.
    template <class T>
    T &pannello() const {
        return static_cast<T &>(pannelloDi(typeid(T), T::staticMetaObject.className()));
    }

private:
    friend void creaPannelliTorneo(frmTorneo &f);
    // Makes the pane of class T on this window. A class made twice is a programming error:
    // std::logic_error, raised before a second pane is made.
    template <class T>
    void creaPannello() {
        prenotaPannello(typeid(T), T::staticMetaObject.className());
        PannelloTorneo *p = new T(*this);
        pannelli_.back().pannello = p;
    }
    void prenotaPannello(const std::type_info &tipo, const char *nome);
    PannelloTorneo &pannelloDi(const std::type_info &tipo, const char *nome) const;

    void creaMenu();
    void scegliPercorso(const QString &percorso);
    void mostraPrecedenti(const QStringList &percorsi);
    void aggiornaStriscia(bool &trovato);

    QWidget *corpo_ = nullptr;
    QStatusBar *sbStatusBar_ = nullptr;
    QLabel *testoStatusBar_ = nullptr;
    QLabel *pctSfondo_ = nullptr;
    FlexGrid *msgScegliTorneo_ = nullptr;
    struct Pannello {
        std::type_index tipo;
        PannelloTorneo *pannello;  // owned by the window as its QObject child
    };
    std::vector<Pannello> pannelli_;  // in the order they are made
    bool inScelta_ = false;
    std::vector<QPointer<QObject>> comandiDelTorneo_;
    std::vector<QPointer<QObject>> spentiSenzaTorneo_;  // disabled for want of a tournament
};

}  // namespace talmor
