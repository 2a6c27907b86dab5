#pragma once
// A pane of the main window: the controls, command handlers and procedures that one subsystem
// adds to frmTorneo. The window creates every pane when it is made; a pane enables the menu entries
// and buttons whose commands it carries.
#include <QObject>
#include <QString>

#include <functional>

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

protected:
    // Connects the menu entry or button `nome` to its handler (run through the window's error
    // handling) and enables it. A name that is neither a menu entry nor a button of the window is a
    // fault of the program: std::logic_error naming it, so the window cannot be built.
    void comando(const QString &nome, std::function<void()> gestore);

private:
    frmTorneo &frm_;
};

}  // namespace talmor
