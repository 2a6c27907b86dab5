#pragma once
// A pane of the event window: the controls, command handlers and procedures that one share of the
// event and homologation work adds to frmFestival. The window makes every pane when it is made
// (PannelliFestival.cpp); a pane enables the commands it carries and hides its own controls in the
// window's clear-screen step.
#include <QObject>
#include <QString>

#include <functional>

namespace talmor {

class Applicazione;
class frmFestival;

class PannelloFestival : public QObject {
    Q_OBJECT
public:
    explicit PannelloFestival(frmFestival &f);
    frmFestival &frm() const { return frm_; }
    Applicazione &app() const;

    // This pane's share of the clear-screen step: hides its controls.
    virtual void pulisciVideo() {}

protected:
    // Connects the menu entry or button `nome` to its handler (run through the window's error
    // handling) and enables it; a name the window lacks is a fault of the program (std::logic_error).
    void comando(const QString &nome, std::function<void()> gestore);

private:
    frmFestival &frm_;
};

}  // namespace talmor
