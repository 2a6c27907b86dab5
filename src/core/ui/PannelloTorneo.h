#pragma once
// A pane of the main window: the controls, command handlers and procedures that one subsystem
// adds to frmTorneo. The window makes every pane when it is made (PannelliTorneo.cpp); a pane
// enables the menu entries and buttons whose commands it carries and hides its own controls in the
// window's reset.
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

#include "core/ui/Applicazione.h"

namespace talmor {

class Applicazione;
class frmTorneo;
struct Stato;

class PannelloTorneo : public QObject {
    Q_OBJECT
public:
    explicit PannelloTorneo(frmTorneo &f);
    frmTorneo &frm() const { return frm_; }
    Applicazione &app() const;
    Stato &stato() const;

    // This pane's share of the window's reset (frmTorneo::subPulisciVideo): hides its controls.
    virtual void pulisciVideo() {}

protected:
    // Connects the menu entry or button `nome` to its handler (run through the window's error
    // handling) and enables it. A command that needs a tournament (comandoSenzaTorneo) is disabled
    // while none is loaded, and its handler is not run without one: the window's message instead. A name that is neither a menu entry nor a button of the window is a
    // fault of the program: std::logic_error naming it, so the window cannot be built.
    // ConFile: the command's errors name their file or database (the import commands).
    void comando(const QString &nome, std::function<void()> gestore,
                 Finestra::ErroriComando errori = Finestra::ErroriComando::DellaFinestra);
    // Hides the controls of these names on the window's body, skipping a name that no control
    // carries: for controls made on demand, and for the reset's controls still to come, until the
    // pane makes them and hides them itself.
    void nascondiPerNome(std::initializer_list<const char *> nomi);

private:
    frmTorneo &frm_;
};

}  // namespace talmor
