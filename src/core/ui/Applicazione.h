#pragma once
// The application object given to every window: the shared state, the installation folder, the
// dialog seam, the printer, the clock, the random generator, the screen, process start, the
// settings store, and `Forms`, which loads, finds, shows and unloads windows.
#include <QLockFile>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/Stampante.h"
#include "platform/Ui.h"

namespace talmor {

class Applicazione;

// Base of every window of the program. A window is created hidden by Forms, which then runs its
// Form_Load once; it is hidden at once and deleted later when unloaded.
class Finestra : public QMainWindow {
    Q_OBJECT
public:
    Finestra(Applicazione &app, const QString &nome);
    Applicazione &app() const { return app_; }

    // The window's Load event; runs once, after construction, before the window is shown.
    virtual void Form_Load() {}
    // The window's Unload event.
    virtual void Form_Unload() {}

    // Runs a command handler: an unexpected error is reported in the standard form (critical icon,
    // "Attenzione - Errore n. ..."), and the window stays usable. Files are closed by their owners;
    // the database connections that the command opened are closed when it ends (ConnessioniDelComando).
    // An ErroreBasic shows its number; a std::logic_error (a fault of the program) shows 51 and writes
    // its text to the error output; any other exception shows 57.
    void esegui(const std::function<void()> &comando);
    // The same for a command whose errors name their file or database (testoErroreStandard with the
    // installation folder) whatever the window's own choice.
    enum class ErroriComando { DellaFinestra, ConFile };
    void esegui(const std::function<void()> &comando, ErroriComando errori);
    // The standard report of an unexpected error.
    void segnalaErrore(int numero);
    // The standard report of an ErroreBasic: with the line naming its file or database when the
    // window's errors name them (or `conFile`), else the number alone.
    void segnalaErrore(const ErroreBasic &e, bool conFile = false);

    // Left and Top in twips: the position of the window's outer frame. The window is kept wholly on
    // the screen's free area, its title bar included: moved back (and made smaller when it is larger
    // than that area) as little as it takes.
    void spostaTwips(int sinistra, int alto);
    // Shows the window, kept above `proprietario` (the window it was opened from) while both are
    // open.
    void mostraSopra(QWidget &proprietario);

    // The area windows (the main window and the team, event, circuit and archive windows) stand on
    // their own. Every other window is secondary: it is shown as a dialog of an owner, above which it
    // stays (the window given to mostraSopra, otherwise the active window or the area window shown),
    // and wherever the program places it, it lies wholly on the screen.
    virtual bool finestraDiArea() const { return false; }
    void setVisible(bool visibile) override;

protected:
    void closeEvent(QCloseEvent *e) override;
    // The errors of every command of this window name their file or database (see segnalaErrore).
    void erroriConFile() { erroriConFile_ = true; }

private:
    void preparaSecondaria();
    QWidget *proprietarioPredefinito() const;
    void tieniSulloSchermo();
    Applicazione &app_;
    bool erroriConFile_ = false;
};

class Forms {
public:
    explicit Forms(Applicazione &app) : app_(app) {}
    ~Forms();

    // Registers the window class T under its name, so it can be loaded by name (the area buttons).
    template <class T>
    void registra(const QString &nome) {
        fabbriche_[nome] = [this]() -> Finestra * { return new T(app_); };
    }

    // The loaded window of class T, loading it (hidden, Load run once) when it is not loaded.
    template <class T>
    T &carica() {
        if (T *w = trova<T>()) return *w;
        T *w = new T(app_);
        aggiungi(w);
        return *w;
    }
    // The loaded window of class T, or nullptr. Never keep the pointer across events.
    template <class T>
    T *trova() const {
        for (const auto &p : finestre_)
            if (p && !scaricate_.count(p.data()))
                if (T *w = qobject_cast<T *>(p.data())) return w;
        return nullptr;
    }

    // By name (the window's object name).
    Finestra *carica(const QString &nome);
    Finestra *trova(const QString &nome) const;
    bool caricata(const QString &nome) const { return trova(nome) != nullptr; }
    // Loads the window by name when needed and shows it (without waiting).
    Finestra *mostra(const QString &nome);
    // Hides the window at once and deletes it later (never inside its own handler).
    void scarica(Finestra *w);
    void scarica(const QString &nome);
    // Every loaded window, in load order.
    std::vector<Finestra *> caricate() const;
    // The windows not hidden.
    std::vector<Finestra *> visibili() const;

private:
    void aggiungi(Finestra *w);
    Applicazione &app_;
    std::map<QString, std::function<Finestra *()>> fabbriche_;
    std::vector<QPointer<Finestra>> finestre_;
    std::map<Finestra *, bool> scaricate_;
    friend class Finestra;
};

struct ServiziApplicazione {
    std::unique_ptr<Ui> ui;
    std::unique_ptr<Stampante> stampante;
    std::unique_ptr<Orologio> orologio;
    std::unique_ptr<Casuale> casuale;
    std::unique_ptr<Schermo> schermo;
    std::unique_ptr<AvvioProcessi> processi;
    std::unique_ptr<Impostazioni> impostazioni;
};

class Applicazione {
public:
    // Services left empty get the real ones (Qt dialogs, system printer, system clock, ...).
    Applicazione(const QString &cartellaInstallazione, ServiziApplicazione servizi = {});
    ~Applicazione();
    Applicazione(const Applicazione &) = delete;
    Applicazione &operator=(const Applicazione &) = delete;

    Stato stato;

    // While another window drives the main window as a hidden service, a tournament whose header
    // cannot be read must not open the tournament chooser: subCaricaFileDT2 then fails quietly
    // (TorneoCaricato false), as after a cancelled chooser. Set and cleared by that service.
    bool senzaSceltaTorneo = false;

    Installazione &installazione() { return installazione_; }
    const Installazione &installazione() const { return installazione_; }
    Ui &ui() { return *servizi_.ui; }
    Stampante &stampante() { return *servizi_.stampante; }
    void setStampante(std::unique_ptr<Stampante> s) { servizi_.stampante = std::move(s); }
    Orologio &orologio() { return *servizi_.orologio; }
    Casuale &casuale() { return *servizi_.casuale; }
    Schermo &schermo() { return *servizi_.schermo; }
    AvvioProcessi &processi() { return *servizi_.processi; }
    Impostazioni &impostazioni() { return *servizi_.impostazioni; }
    Forms &forms() { return forms_; }

    // The single-instance guard: a lock file in the installation folder, so copies of the program on
    // different installation folders run side by side. GiaInEsecuzione when another copy holds it,
    // CartellaSolaLettura when the lock file cannot be made (a read-only installation folder).
    enum class IstanzaUnica { Acquisita, GiaInEsecuzione, CartellaSolaLettura };
    IstanzaUnica acquisisciIstanzaUnica();

    // Ends the program: every window is unloaded and the event loop is asked to quit.
    void termina();
    bool terminata() const { return terminata_; }

private:
    Installazione installazione_;
    ServiziApplicazione servizi_;
    Forms forms_;
    std::unique_ptr<QLockFile> guardia_;
    bool terminata_ = false;
};

}  // namespace talmor
