#pragma once
// The event window "Gestione manifestazioni scacchistiche a gare plurime.": the current
// multi-tournament event, its member grid and strip, opening and creating an event, adding and
// removing members. It is a shell: the menu bar and the row of picture buttons come from tables
// (MenuFestival.h), and the report surface and the later commands of the event and homologation
// work live in panes, made by the list in PannelliFestival.cpp and reached by class.
#include <QString>

#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "core/ui/FinestraArea.h"

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace talmor {

class FlexGrid;
class PannelloFestival;
class frmFestival;

// Makes every pane of the window, one line a pane, in the order they are made and cleared.
void creaPannelliFestival(frmFestival &f);

class frmFestival : public FinestraArea {
    Q_OBJECT
public:
    explicit frmFestival(Applicazione &app);
    void Form_Load() override;

    // Rebuilds the window from the current event: its name from Basi\Ultimo.fst into the title box,
    // one row of the member grid and one column of the member strip for each member tournament.
    // Without a current event: an empty title, the header row alone and no strip.
    void subCaricamentoForm();
    // "Pulisci Video": each pane hides its controls, the removal list is hidden and the HTML button
    // disabled; the member grid, the strip and the title box stay.
    void subPulisciVideo();

    // "Apri competizione a gare plurime": an event database chosen in Festival\ becomes current.
    void mnuApriFestival_Click();
    // "Nuova competizione a gare plurime": a new event from the template, by a typed name.
    void mnuNuovoFestival_Click();
    // "Aggiungi Torneo": a tournament chosen in tornei\ becomes the last member.
    void mnuAggiungiTorneo_Click();
    // "Elimina torneo": the list of members, whose click removes one after a question.
    void mnuEliminaTorneo_Click();
    void lstElenco_Click(const QString &voce);
    // A click on the strip makes that member current and shows it in the main window; a double click
    // on a member row of the grid opens its base data.
    void msgScegliTorneo_Click();
    void msgInformazioniTornei_DblClick();

    // The event's name as the last load read it.
    QString nomefestival;

    FlexGrid *msgInformazioniTornei() const { return msgInformazioniTornei_; }
    FlexGrid *msgScegliTorneo() const { return msgScegliTorneo_; }
    QLineEdit *txtTitoloFestival() const { return txtTitoloFestival_; }
    QListWidget *lstElenco() const { return lstElenco_; }
    // The menu entry of that object name (nullptr when there is none).
    QAction *azione(const QString &nome) const;

    // Connects the menu entry or button `nome` to its handler, run through esegui, and enables it;
    // a name the window does not have is a fault of the program: std::logic_error.
    void comando(const QString &nome, std::function<void()> gestore);

    // The pane of class T, made by the list of panes; a class it does not make is std::logic_error.
    template <class T>
    T &pannello() const {
        for (PannelloFestival *p : pannelli_)
            if (T *t = dynamic_cast<T *>(p)) return *t;
        throw std::logic_error(std::string("frmFestival: nessun pannello ") + typeid(T).name());
    }

private:
    friend void creaPannelliFestival(frmFestival &f);
    template <class T>
    void creaPannello() {
        pannelli_.push_back(new T(*this));
    }
    // Whether a typed or chosen event name may be used; "Nome File irregolare" when not.
    bool nomeAccettato(const QString &nome);
    // Empties the member grid to its header row and the strip, which is hidden.
    void svuotaMembri();

    FlexGrid *msgInformazioniTornei_ = nullptr;
    FlexGrid *msgScegliTorneo_ = nullptr;
    QLineEdit *txtTitoloFestival_ = nullptr;
    QListWidget *lstElenco_ = nullptr;
    std::vector<PannelloFestival *> pannelli_;  // owned as QObject children, in the order made
    std::vector<bool> apribili_;                // per member row: whether its stem may be opened
};

}  // namespace talmor
