#pragma once
// The circuit window: the current circuit's name and base data, and the shell of the circuit
// commands. The menu bar and the strip of picture buttons come from tables (MenuChallenge.h); each
// subsystem adds its controls and handlers in a pane of its own (PannelliChallenge.cpp). The
// working controls of the later commands are made here, hidden, under their names.
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "circuits/Challenge.h"
#include "core/ui/FinestraArea.h"

class QAction;

namespace talmor {

class PannelloChallenge;
class frmChallenge;

// Makes every pane of the window, in the order they are made and reset (PannelliChallenge.cpp).
void creaPannelliChallenge(frmChallenge &f);

class frmChallenge : public FinestraArea, public DatiBaseChallenge {
    Q_OBJECT
public:
    explicit frmChallenge(Applicazione &app);
    ~frmChallenge() override;
    // Restored geometry from the settings store; the circuit named by basi\ultimo.ch2; the
    // clear-screen step; the status bar.
    void Form_Load() override;

    // The current circuit's file name; its base data are the members inherited from
    // DatiBaseChallenge (NumeroPartecipanti ... TipoTabellaElo). Without a current circuit the
    // name is empty and the members empty or 0.
    QString NomeChallenge;

    // The members from a loaded circuit, or emptied when there is none.
    void impostaChallenge(const std::optional<ChallengeCaricata> &c);
    // The members of the circuit that basi\ultimo.ch2 names (steps 2 to 4 of the load). When its
    // files cannot be read (a missing player file, a base-data number out of range) the window has
    // no current circuit, keeps the error for fileCorrente and rethrows it.
    void caricaChallengeCorrente();
    // Testo1 | Testo2 | Testo3 in the status bar.
    void mostraStatusBar();

    // The files of the current circuit. Without one: the error that the last load of a circuit
    // ended with, else 53 naming the pointer basi\ultimo.ch2.
    FileChallenge fileCorrente() const;

    // The clear-screen step: every pane's share, in the order the panes are made.
    void PulisciVideo();

    // Commands of this window.
    void mnuApriChallenge_Click();
    void mnuNuovaChallenge_Click();
    void mnuCorrezioneDatiBase_Click();
    void cmdDatabase_Click();
    void mnuEsci_Click();

    // The menu entry of that object name (nullptr when there is none).
    QAction *azione(const QString &nome) const;

    // The pane of class T, made by the list of panes; another class is a programming error.
    template <class T>
    T &pannello() const {
        for (const Pannello &p : pannelli_)
            if (p.tipo == typeid(T)) return static_cast<T &>(*p.pannello);
        throw std::logic_error(std::string("frmChallenge: the pane ") + T::staticMetaObject.className() +
                               " is not made (the list of panes is in PannelliChallenge.cpp)");
    }

private:
    friend void creaPannelliChallenge(frmChallenge &f);
    template <class T>
    void creaPannello() {
        for (const Pannello &p : pannelli_)
            if (p.tipo == typeid(T))
                throw std::logic_error(std::string("frmChallenge: the pane ") + T::staticMetaObject.className() +
                                       " is made twice");
        pannelli_.push_back({std::type_index(typeid(T)), new T(*this)});
    }
    void creaMenu();
    void creaControlli();
    // "Nuova Challenge" and "Correzione Dati Base": the mask in its two layouts.
    void apriMaschera(bool nuovaChallenge);
    // Loads the circuit (caricaChallenge or caricaChallengeCorrente) into the members; on an error
    // the window is left without a circuit and the error kept.
    void carica(const std::function<std::optional<ChallengeCaricata>()> &caricamento);
    std::optional<ErroreBasic> erroreCaricamento_;

    struct Pannello {
        std::type_index tipo;
        PannelloChallenge *pannello;  // owned by the window as its QObject child
    };
    std::vector<Pannello> pannelli_;
};

}  // namespace talmor
