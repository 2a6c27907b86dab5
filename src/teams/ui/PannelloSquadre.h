#pragma once
// A pane of the team window: the controls and commands that one part of the team area adds to
// frmSquadre. The window makes every pane (PannelliSquadre.cpp).
#include <QObject>
#include <QString>

#include <functional>

namespace talmor {

class Applicazione;
class frmSquadre;
struct Stato;

class PannelloSquadre : public QObject {
    Q_OBJECT
public:
    explicit PannelloSquadre(frmSquadre &f);
    frmSquadre &frm() const { return frm_; }
    Applicazione &app() const;
    Stato &stato() const;

protected:
    // Connects the menu entry or button `nome` of the window to its handler (run through the
    // window's error handling) and enables it. The handler runs only while a team tournament is
    // current and its files are sound; otherwise the window's message instead, and nothing is read
    // or written. A name the window lacks is a fault of the
    // program: std::logic_error.
    void comando(const QString &nome, std::function<void()> gestore);

private:
    frmSquadre &frm_;
};

}  // namespace talmor
