#pragma once
// The window of team tournaments. It is a shell, as the main window is: the menu bar and the row of
// picture buttons come from tables, the work regions are made here empty and hidden, and each part
// of the team area adds its controls and commands in a pane of its own (PannelliSquadre.cpp).
#include <QString>

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/ui/FinestraArea.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QTextEdit;
class QToolButton;

namespace talmor {

class FlexGrid;
class PannelloSquadre;
class frmSquadre;

// Makes every pane of the window, one line a pane, in order (PannelliSquadre.cpp).
void creaPannelliSquadre(frmSquadre &f);

class frmSquadre : public FinestraArea {
    Q_OBJECT
public:
    explicit frmSquadre(Applicazione &app);
    ~frmSquadre() override;
    void Form_Load() override;
    void Form_Unload() override;
    // The load's work: basi\UltimoSquadre.plr read into NomeFile, that tournament loaded into the
    // state and its titles, round and file name shown in the status bar; without a readable team
    // tournament none is current (the commands that need one refuse) and the status bar is empty.
    void caricaTorneoCorrente();

    // The clear-screen step that most commands run first: the four output buttons disabled, the
    // five regions, the report grid, its title box and the text box hidden. Nothing else.
    void cmdPulisciVideo_Click();

    void mnuApriTorneoSquadre_Click();
    void mnuNuovo_Click();
    void mnuCorrezioneDatiGara_Click();
    void mnuCorrezioniDatiIndividuali_Click();
    void mnuVecchiFiles_Click();

    // True, after the message "Nessun torneo a squadre in uso", while no team tournament is current.
    bool senzaTorneo();
    // True, after the message that names the file, when the team file or a round file of the
    // current team tournament is damaged (fileSquadreDanneggiati).
    bool fileDanneggiati();

    QAction *azione(const QString &nome) const;
    // The work regions: fraDatiSquadre, fraAggiuntaGiocatori, fraInserimentoRisultati,
    // fraCartelliniSquadre, fraStampaModuli.
    QGroupBox *regione(const QString &nome) const;
    FlexGrid *msgStampe() const { return msgStampe_; }
    QLineEdit *txtEtichettaStampe() const { return txtEtichettaStampe_; }
    QTextEdit *txtTestoDaStampare() const { return txtTestoDaStampare_; }

    template <class T>
    T &pannello() const {
        return static_cast<T &>(pannelloDi(typeid(T), T::staticMetaObject.className()));
    }

private:
    friend void creaPannelliSquadre(frmSquadre &f);
    template <class T>
    void creaPannello() {
        pannelli_.push_back({std::type_index(typeid(T)), new T(*this)});
    }
    PannelloSquadre &pannelloDi(const std::type_info &tipo, const char *nome) const;

    FlexGrid *msgStampe_ = nullptr;
    QLineEdit *txtEtichettaStampe_ = nullptr;
    QTextEdit *txtTestoDaStampare_ = nullptr;
    struct Pannello {
        std::type_index tipo;
        PannelloSquadre *pannello;  // owned by the window as its QObject child
    };
    std::vector<Pannello> pannelli_;
};

}  // namespace talmor
