#pragma once
// A pane of the circuit window: the controls, command handlers and procedures that one subsystem
// adds to frmChallenge. The window makes every pane when it is made (PannelliChallenge.cpp); a pane
// enables the menu entries and buttons whose commands it carries and hides its own controls in the
// window's clear-screen step.
#include <QObject>
#include <QString>

#include <functional>

namespace talmor {

class Applicazione;
class frmChallenge;

class PannelloChallenge : public QObject {
    Q_OBJECT
public:
    explicit PannelloChallenge(frmChallenge &f);
    frmChallenge &frm() const { return frm_; }
    Applicazione &app() const;

    // This pane's share of the clear-screen step (frmChallenge::PulisciVideo).
    virtual void pulisciVideo() {}

protected:
    // Connects the menu entry or button `nome` to its handler (run through the window's error
    // handling) and enables it. A name the window does not have is a fault of the program:
    // std::logic_error naming it.
    void comando(const QString &nome, std::function<void()> gestore);

private:
    frmChallenge &frm_;
};

}  // namespace talmor
