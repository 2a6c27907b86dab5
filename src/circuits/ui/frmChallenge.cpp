/*
 * Builds the circuit window and keeps the circuit that its panes work on. The constructor creates
 * the menu, the hidden working controls and then the panes, which find those controls by name;
 * Form_Load restores the position and loads the circuit named by the pointer file. Every load goes
 * through carica, which either sets name and base data together or empties both and remembers the
 * error. Commands then ask fileCorrente for the circuit's files, and it repeats that error when
 * there is no circuit to work on.
 */
#include "circuits/ui/frmChallenge.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <map>

#include "circuits/Challenge.h"
#include "circuits/ui/MenuChallenge.h"
#include "core/ui/MenuDaTabella.h"
#include "circuits/ui/PannelloChallenge.h"
#include "circuits/ui/frmMascheraInput.h"
#include "core/Puntatori.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {
// The working controls of the later circuit commands, hidden until a command shows them.
enum class Tipo { Griglia, Casella, Cornice, Etichetta, Lista, Pulsante, Combo };
// One row of the table below. Position and size are in twips, and testo is used only for frames,
// labels and buttons.
struct Controllo {
    const char *nome;
    Tipo tipo;
    const char *padre;  // "" for the window's body
    const char *testo;
    int sinistra, alto, larghezza, altezza;
};
// A frame must come before the controls placed inside it, because creaControlli looks the parent
// up among those already made. Positions are relative to the parent: txtCercaNomi at 100, 300
// inside fraCorrezioni at 8200, 800 lies at 8300, 1100 in the body.
constexpr Controllo kControlli[] = {
    {"msgNeutro", Tipo::Griglia, "", "", 20, 800, 12000, 6000},
    {"msgInformazioniTornei", Tipo::Griglia, "", "", 20, 800, 15000, 4000},
    {"fraSelezionaTornei", Tipo::Cornice, "", "Selezione Tornei da Aggiornare", 20, 5000, 4000, 900},
    {"txtNumeroTorneo", Tipo::Casella, "fraSelezionaTornei", "", 200, 300, 1000, 400},
    {"msgCorrezioniAnagraficheTorneo", Tipo::Griglia, "", "", 20, 800, 12000, 6000},
    {"msgImportaDatiTorneo", Tipo::Griglia, "", "", 20, 800, 12000, 6000},
    {"msgCorrezioniAnagrafiche", Tipo::Griglia, "", "", 20, 800, 8000, 6000},
    {"fraCorrezioni", Tipo::Cornice, "", "Ricerca Nome", 8200, 800, 3800, 1200},
    {"txtCercaNomi", Tipo::Casella, "fraCorrezioni", "", 100, 300, 2500, 400},
    {"txtNumero", Tipo::Casella, "fraCorrezioni", "", 2700, 300, 900, 400},
    {"lblCercaNomi", Tipo::Etichetta, "", "Ricerca Nomi", 8200, 2100, 3800, 300},
    {"lstSorted", Tipo::Lista, "", "", 8200, 2500, 3800, 3000},
    {"cmdEliminaRecord", Tipo::Pulsante, "", "Elimina Record", 8200, 5600, 2000, 500},
    {"msgInformazioniCircoli", Tipo::Griglia, "", "", 20, 800, 12000, 6000},
    {"fraOpzioniClassifica", Tipo::Cornice, "", "", 12200, 800, 2500, 2400},
    {"fraSesso", Tipo::Cornice, "", "", 12200, 3300, 2500, 1200},
    {"cmbScheda", Tipo::Combo, "", "", 10, 100, 4005, 6615},
};
}  // namespace

frmChallenge::frmChallenge(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmChallenge"), QStringLiteral("Gestione Challenge - Gran Premio"),
                   pulsantiBarraChallenge()) {
    erroriConFile();  // every error of this area names its file, database or table
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
    setAutoFillBackground(true);
    if (auto *barra = findChild<QWidget *>(QStringLiteral("fraBarraPulsanti"))) {
        QPalette pb = barra->palette();
        pb.setColor(QPalette::Window, QColor(128, 128, 255));
        barra->setPalette(pb);
        barra->setAutoFillBackground(true);
    }
    creaMenu();
    creaControlli();
    // Every button waits for the pane that carries its command; the area buttons and the exit
    // are connected by the frame, the button of this area stays disabled.
    for (const PulsanteBarra &b : pulsantiBarraChallenge()) {
        const QString nome = QString::fromUtf8(b.nome);
        if (auto *t = findChild<QToolButton *>(nome))
            t->setEnabled(nome == QLatin1String("cmdTorneo") || nome == QLatin1String("cmdDatabase") ||
                          nome == QLatin1String("cmdFestival") || nome == QLatin1String("cmdSquadre") ||
                          nome == QLatin1String("cmdEsci"));
    }
    // Comes after the menu, the controls and the loop above: a button enabled by its pane any
    // earlier would be disabled again by that loop.
    creaPannelliChallenge(*this);

    // The name must exist in the menu table, since azione returns null for an unknown one and the
    // result is used at once. The handler is copied into the connection, so it outlives this
    // constructor.
    auto collega = [this](const char *nome, std::function<void()> h) {
        QAction *a = azione(QString::fromUtf8(nome));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, h] { esegui(h); });
    };
    collega("mnuApriChallenge", [this] { mnuApriChallenge_Click(); });
    collega("mnuNuovaChallenge", [this] { mnuNuovaChallenge_Click(); });
    collega("mnuCorrezioneDatiBase", [this] { mnuCorrezioneDatiBase_Click(); });
    collega("mnuVaiATorneo", [this] { vaiAdArea(*this, QStringLiteral("frmTorneo")); });
    collega("mnuEsci", [this] { mnuEsci_Click(); });
    // The player archive is shown after this window is closed, not before.
    auto *database = findChild<QToolButton *>(QStringLiteral("cmdDatabase"));
    // Drops every clicked connection from this button to this window; otherwise the frame's own
    // handler would run as well as the one connected next.
    disconnect(database, &QToolButton::clicked, this, nullptr);
    connect(database, &QToolButton::clicked, this, [this] { esegui([this] { cmdDatabase_Click(); }); });
}

frmChallenge::~frmChallenge() = default;

void frmChallenge::creaMenu() { creaMenuDaTabella(*this, vociMenuChallenge()); }

void frmChallenge::creaControlli() {
    for (const Controllo &c : kControlli) {
        QWidget *padre = corpo();
        // A parent that is not found would give null, and in Qt a widget without a parent is a
        // separate window, not a control of this one.
        if (*c.padre) padre = corpo()->findChild<QWidget *>(QString::fromUtf8(c.padre));
        const QString testo = QString::fromUtf8(c.testo);
        QWidget *w = nullptr;
        switch (c.tipo) {
        case Tipo::Griglia: w = new FlexGrid(padre); break;
        case Tipo::Casella: w = new QLineEdit(padre); break;
        case Tipo::Cornice: w = new QGroupBox(testo, padre); break;
        case Tipo::Etichetta: w = new QLabel(testo, padre); break;
        case Tipo::Lista: w = new QListWidget(padre); break;
        case Tipo::Pulsante: w = new QPushButton(testo, padre); break;
        case Tipo::Combo: w = new ComboSemplice(padre); break;
        }
        controlloTwips(w, c.nome, c.sinistra, c.alto, c.larghezza, c.altezza);
        // Hidden explicitly, so that showing the window does not show the control along with it.
        w->hide();
    }
}

QAction *frmChallenge::azione(const QString &nome) const {
    for (QAction *a : findChildren<QAction *>(nome))
        if (a->objectName() == nome) return a;
    return nullptr;
}

// Without a circuit both the name and the base data go back to their defaults, so nothing of the
// previous circuit remains. The cast assigns only the DatiBaseChallenge part of the window and
// leaves the rest alone.
void frmChallenge::impostaChallenge(const std::optional<ChallengeCaricata> &c) {
    NomeChallenge = c ? c->NomeChallenge : QString();
    static_cast<DatiBaseChallenge &>(*this) = c ? c->dati : DatiBaseChallenge{};
}

// The old error is cleared first, so a kept error always belongs to the latest load. On an
// ErroreBasic the circuit is emptied, the error stored for fileCorrente and then thrown on to the
// caller.
void frmChallenge::carica(const std::function<std::optional<ChallengeCaricata>()> &caricamento) {
    erroreCaricamento_.reset();
    try {
        impostaChallenge(caricamento());
    } catch (const ErroreBasic &e) {
        impostaChallenge(std::nullopt);
        erroreCaricamento_ = e;
        throw;
    }
}

void frmChallenge::caricaChallengeCorrente() {
    // The talmor:: prefix is needed: without it the name would mean this method itself and not the
    // free function.
    carica([this] { return talmor::caricaChallengeCorrente(app().installazione()); });
}

FileChallenge frmChallenge::fileCorrente() const {
    // An invalid name, as after a failed load, stops the command here. The stored load error is
    // preferred because it tells the real cause; if there is none, the pointer file is reported as
    // not found.
    if (!FileChallenge::nomeChallengeValido(NomeChallenge)) {
        if (erroreCaricamento_) throw *erroreCaricamento_;
        const QString puntatore = app().installazione().percorso(kUltimaChallenge);
        throw ErroreBasic::suFile(errn::FileNotFound, puntatore, puntatore);
    }
    return FileChallenge(app().installazione(), NomeChallenge);
}

void frmChallenge::mostraStatusBar() {
    setTestoStatusBar(Testo1 + QStringLiteral(" | ") + Testo2 + QStringLiteral(" | ") + Testo3);
}

void frmChallenge::Form_Load() {
    // The restored position and size, from the per-user settings store.
    auto valore = [this](const char *chiave, int predefinito) {
        // Settings are kept as text and turned into numbers by Val. A width never saved comes back
        // as the default "6500" and so as 6500 twips.
        return int(Val(app().impostazioni().leggi(kTitoloApplicazione, QStringLiteral("Settings"),
                                                  QString::fromUtf8(chiave), QString::number(predefinito))));
    };
    resize(pixel(valore("MainWidth", 6500)), pixel(valore("MainHeight", 6500)));
    spostaTwips(valore("MainLeft", 1000), valore("MainTop", 1000));
    try {
        // Done after the window has its place and size, so a load that fails still leaves it
        // properly positioned. The error is also kept by carica, and commands that call
        // fileCorrente will raise it again.
        caricaChallengeCorrente();
    } catch (const ErroreBasic &e) {
        // The window opens without a circuit and says what is wrong, so that "Correzione Dati Base"
        // or "Apri Challenge" can mend it.
        segnalaErrore(e);
    }
    PulisciVideo();
    mostraStatusBar();
}

void frmChallenge::PulisciVideo() {
    for (const Pannello &p : pannelli_) p.pannello->pulisciVideo();
}

void frmChallenge::mnuApriChallenge_Click() {
    PulisciVideo();
    const Installazione &inst = app().installazione();
    RichiestaFile r;
    r.cartellaIniziale = inst.percorso(QStringLiteral("challenges"));
    r.titolo = QStringLiteral("Scelta Challenge");
    r.nomeFile = NomeChallenge;
    r.filtro = QStringLiteral("File Challenge .dt2 (*.dt2) |*.dt2|");
    r.indiceFiltro = 1;
    const std::optional<QString> scelto = app().ui().fileSalva(r);
    // A cancelled dialog leaves the current circuit and the pointer untouched; only the panes have
    // been cleared.
    if (!scelto || scelto->isEmpty()) return;
    QString nome = *scelto;
    // Only the last part of the path is kept, with either separator. When there is none,
    // lastIndexOf gives -1 and the name is taken from position 0.
    nome = nome.mid(std::max(nome.lastIndexOf(u'\\'), nome.lastIndexOf(u'/')) + 1);
    // Swaps the three-letter extension: "Prova.dt2" becomes "Prova." and then "Prova.ch2". The
    // lower limit of 0 covers names shorter than three characters.
    nome = nome.left(std::max<qsizetype>(nome.size() - 3, 0)) + QStringLiteral("ch2");
    if (!FileChallenge::nomeChallengeValido(nome)) {
        app().ui().msgBox(QStringLiteral("Nome File Challenge irregolare\nNon si può proseguire"), Pulsanti::OK,
                          Icona::Critica);
        return;
    }
    // Only a circuit of that name in Challenges\ can be opened.
    if (const QString datiBase = FileChallenge(inst, nome).percorso(FileChallenge::Tipo::DatiBase);
        !QFileInfo(datiBase).isFile())
        throw ErroreBasic::suFile(errn::FileNotFound, datiBase, datiBase);
    // The pointer moves before the load. If the load fails, the window is left without a circuit
    // but the pointer already names the chosen one, so apriMaschera(false) can open it for
    // correction.
    scriviPuntatore(inst, kUltimaChallenge, nome);
    carica([&] { return caricaChallenge(inst, nome); });
    PulisciVideo();
    mostraStatusBar();
}

void frmChallenge::apriMaschera(bool nuovaChallenge) {
    PulisciVideo();
    const Installazione &inst = app().installazione();
    if (!nuovaChallenge) {
        // The correction works on the circuit of the pointer, which must have its base data.
        const std::optional<QString> nome = leggiPuntatore(inst, kUltimaChallenge);
        if (!nome || !FileChallenge::nomeChallengeValido(*nome)) {
            const QString puntatore = inst.percorso(kUltimaChallenge);
            throw ErroreBasic::suFile(errn::FileNotFound, puntatore, puntatore);
        }
        // Needed after a failed load, when carica has emptied the name: the base data below are
        // looked up by it. Only the name is set here, not the base data held by the window.
        NomeChallenge = *nome;
        if (const QString datiBase = FileChallenge(inst, NomeChallenge).percorso(FileChallenge::Tipo::DatiBase);
            !QFileInfo(datiBase).isFile())
            throw ErroreBasic::suFile(errn::FileNotFound, datiBase, datiBase);
    }
    frmMascheraInput &m = app().forms().carica<frmMascheraInput>();
    m.preparaMaschera(nuovaChallenge, leggiPuntatore(inst, kUltimaChallenge).value_or(QString()));
    QStringList voci;
    // For a new circuit this is still the name of the open one, so its entries are passed to
    // riempi too, together with the flag that tells the two cases apart. With no valid name the
    // list stays empty.
    if (FileChallenge::nomeChallengeValido(NomeChallenge)) {
        try {
            voci = leggiVociDatiBase(FileChallenge(inst, NomeChallenge).percorso(FileChallenge::Tipo::DatiBase));
        } catch (const ErroreBasic &) {
            // Unreadable base data: the boxes keep what they hold.
        }
    }
    m.riempi(voci, nuovaChallenge);
    m.show();
    m.raise();
}

void frmChallenge::mnuNuovaChallenge_Click() { apriMaschera(true); }
void frmChallenge::mnuCorrezioneDatiBase_Click() { apriMaschera(false); }

void frmChallenge::cmdDatabase_Click() {
    // The application is taken before this window is unloaded, and nothing after that call touches
    // a member of the window, which may no longer exist.
    Applicazione &a = app();
    a.forms().scarica(this);
    if (Finestra *w = a.forms().carica(QStringLiteral("frmNuovoZudadedu"))) w->showMaximized();
}

void frmChallenge::mnuEsci_Click() { close(); }

}  // namespace talmor
