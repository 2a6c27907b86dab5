/*
 * Runs the main tournament window and the opening of a tournament in it. A choice made in the file
 * dialog, in a recent entry or in the strip of members puts the name into the shared state and
 * into the stored pointer. subCaricamentoForm then reads that pointer back, loads the record,
 * resets the panes and refreshes commands and status bar, so the pointer has to be written before
 * it is called. Panes register themselves by type and must all exist before the first reset, which
 * walks them without a test.
 */
#include "core/ui/frmTorneo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include <map>
#include <stdexcept>
#include <string>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/Manifestazione.h"
#include "core/Puntatori.h"
#include "core/TipiTorneo.h"
#include "core/ui/BarraPulsanti.h"
#include "core/ui/MenuDaTabella.h"
#include "core/ui/MenuTorneo.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/PannelloTorneo.h"
#include "core/ui/Versione.h"
#include "events/CorrezioniFestival.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "standings/ControlloDati.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

using namespace basic;

frmTorneo::frmTorneo(Applicazione &app) : Finestra(app, QStringLiteral("frmTorneo")) {
    // The menu comes first because collega and the reset find their actions by object name among
    // this window's children.
    creaMenu();

    corpo_ = creaCorpoSottoBarra(*this, pulsantiBarraTorneo());

    pctSfondo_ = new QLabel(corpo_);
    pctSfondo_->setObjectName(QStringLiteral("pctSfondo"));
    pctSfondo_->setFrameShape(QFrame::StyledPanel);
    pctSfondo_->setAlignment(Qt::AlignCenter);
    pctSfondo_->setText(QStringLiteral("TALMOR"));
    posizionaTwips(pctSfondo_, 2500, 2000, 7400, 3400);

    msgScegliTorneo_ = creaStriscia(corpo_, QStringLiteral("msgScegliTorneo"));
    connect(msgScegliTorneo_, &FlexGrid::Click, this, [this] { esegui([this] { msgScegliTorneo_Click(); }); });

    sbStatusBar_ = new QStatusBar(this);
    sbStatusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar_->setSizeGripEnabled(false);
    testoStatusBar_ = new QLabel(sbStatusBar_);
    testoStatusBar_->setObjectName(QStringLiteral("sbStatusBarTesto"));
    sbStatusBar_->addWidget(testoStatusBar_, 1);
    setStatusBar(sbStatusBar_);

    // The panes of the subsystems, each with its controls and commands.
    creaPannelliTorneo(*this);

    // The commands of this window.
    auto collega = [this](const char *nome, std::function<void()> h) {
        // There is no null test here, so a name passed to collega must be that of an existing
        // action.
        QAction *a = azione(QString::fromUtf8(nome));
        a->setEnabled(true);
        // The handler is copied into the connection, since the parameter h is gone once collega
        // returns.
        connect(a, &QAction::triggered, this, [this, h] { esegui(h); });
    };
    collega("mnuAbout", [this] { mnuAbout_Click(); });
    collega("mnuScegliFileTorneo", [this] { mnuScegliFileTorneo_Click(); });
    collega("mnuFestival", [this] { vaiAdArea(*this, QStringLiteral("frmFestival")); });
    // Inside this lambda a bare app would name the constructor's parameter, which is not captured;
    // this->app() reaches the member function instead.
    collega("mnuEsci", [this] { this->app().termina(); });
    for (int i = 1; i <= 4; ++i)
        collega(QStringLiteral("Precedente(%1)").arg(i).toUtf8().constData(), [this, i] { Precedente_Click(i); });
    if (auto *b = findChild<QToolButton *>(QStringLiteral("cmdPulisciVideo")))
        connect(b, &QToolButton::clicked, this, [this] { esegui([this] { subPulisciVideo(); }); });
    collegaAree(*this);
    // "Vai a Torneo" never works in this window; "Stampa il file testo esistente" has no action.
    findChild<QToolButton *>(QStringLiteral("cmdTorneo"))->setEnabled(false);
}

frmTorneo::~frmTorneo() = default;

// Reserves the place of a pane, one per type, with a null pointer. Until that pointer is filled
// pannelloDi treats the pane as not made, so a pane asked for too early gives an exception and not
// a null reference.
void frmTorneo::prenotaPannello(const std::type_info &tipo, const char *nome) {
    for (const Pannello &p : pannelli_)
        if (p.tipo == tipo)
            throw std::logic_error(std::string("frmTorneo: the pane ") + nome + " is made twice");
    pannelli_.push_back({std::type_index(tipo), nullptr});
}

PannelloTorneo &frmTorneo::pannelloDi(const std::type_info &tipo, const char *nome) const {
    for (const Pannello &p : pannelli_)
        if (p.tipo == tipo && p.pannello) return *p.pannello;
    throw std::logic_error(std::string("frmTorneo: the pane ") + nome +
                           " is not made (the list of panes is in PannelliTorneo.cpp)");
}

void frmTorneo::creaMenu() { creaMenuDaTabella(*this, vociMenuTorneo()); }

void frmTorneo::comandoDelTorneo(QObject *controllo) { comandiDelTorneo_.push_back(controllo); }

namespace {
// QAction and QWidget share no base class with an enabled flag, hence the two casts. An object of
// neither kind counts as disabled, so aggiornaComandiDelTorneo never puts it on its list.
bool abilitato(const QObject *c) {
    if (auto *a = qobject_cast<const QAction *>(c)) return a->isEnabled();
    if (auto *w = qobject_cast<const QWidget *>(c)) return w->isEnabled();
    return false;
}
void abilita(QObject *c, bool si) {
    if (auto *a = qobject_cast<QAction *>(c)) a->setEnabled(si);
    else if (auto *w = qobject_cast<QWidget *>(c)) w->setEnabled(si);
}
}  // namespace

// Turns off the registered commands while no tournament is loaded and gives back just those it
// turned off. With A enabled and B disabled, only A is noted; a second call finds A already off
// and does not note it again, and after a load A comes back while B stays off.
void frmTorneo::aggiornaComandiDelTorneo() {
    if (app().stato.TorneoCaricato) {
        for (const QPointer<QObject> &c : spentiSenzaTorneo_)
            if (c) abilita(c, true);
        // Emptied so that the next refresh with a tournament loaded does not switch on a command
        // that was disabled for another reason in the meantime.
        spentiSenzaTorneo_.clear();
        return;
    }
    for (const QPointer<QObject> &c : comandiDelTorneo_)
        if (c && abilitato(c)) {
            abilita(c, false);
            spentiSenzaTorneo_.push_back(c);
        }
}

// True tells the caller to stop; the user has then already seen the message.
bool frmTorneo::senzaTorneo() {
    if (app().stato.TorneoCaricato) return false;
    app().ui().msgBox(QStringLiteral("Nessun torneo caricato.\nNon si può proseguire"), Pulsanti::OK, Icona::Critica);
    return true;
}

QAction *frmTorneo::azione(const QString &nome) const {
    return findChild<QAction *>(nome);
}

void frmTorneo::Form_Load() {
    // The printer starts as the system's current one (the state's empty StampanteCorrente) and the
    // output chosen later is kept for the whole run: loading the window again, after another area
    // unloaded it, leaves it as chosen.
    subCaricamentoForm();
    setWindowTitle(QStringLiteral("TALMOR - Gestione Tornei Scacchistici individuali. Versione: ") +
                   Str(kVersioneMaggiore) + QStringLiteral(".") + Str(kVersioneMinore) + QStringLiteral(".") +
                   Str(kRevisione));
    // Read after the loading, because a file picked in the chooser during it has already changed
    // the stored list.
    mostraPrecedenti(leggiPrecedenti(app().installazione()));
}

// The recent entries take the paths as captions; an entry without one is left out of the menu.
void frmTorneo::mostraPrecedenti(const QStringList &percorsi) {
    for (int i = 1; i <= 4; ++i) {
        QAction *a = azione(QStringLiteral("Precedente(%1)").arg(i));
        // value() gives an empty string past the end of the list, so with two stored paths entries
        // 3 and 4 are hidden.
        a->setText(percorsi.value(i - 1));
        a->setVisible(!a->text().isEmpty());
    }
}

void frmTorneo::subCaricamentoForm() {
    Clessidra clessidra;
    Stato &s = app().stato;
    // The stored pointer wins over the name in the state; the state's name is kept only when there
    // is no pointer.
    if (auto nome = leggiPuntatore(app().installazione(), puntatori::kUltimoTorneo)) s.NomeFile = *nome;
    subCaricaFileDT2();
    // The data of the tournament opened are checked once; a fault is named, and the opening goes on.
    if (s.TorneoCaricato && !app().senzaSceltaTorneo)
        esegui([this, &s] {
            if (std::optional<QString> difetto = datiNonValidi(app().installazione(), s))
                app().ui().msgBox(*difetto, Pulsanti::OK, Icona::Esclamazione);
        });
    // A tournament whose files cannot be read (a player file missing or too short) is still opened:
    // the reset's error is reported and the window shows the tournament as far as its record goes.
    esegui([this] { subPulisciVideo(); });
    // Needed again although the reset calls it: there it runs before the panes are cleared, and a
    // command enabled after that point would stay on without a tournament.
    aggiornaComandiDelTorneo();
    mostraStatusBar();
}

void frmTorneo::mostraStatusBar() { testoStatusBar_->setText(testoStatusBarTorneo(app().stato)); }

// Sets TorneoCaricato from the outcome of reading the record, which the command refresh and
// senzaTorneo rely on.
void frmTorneo::subCaricaFileDT2() {
    Stato &s = app().stato;
    if (caricaFileDT2(app().installazione(), s)) {
        s.TorneoCaricato = true;
        return;
    }
    s.TorneoCaricato = false;
    if (app().senzaSceltaTorneo) return;  // a hidden service: no chooser in the middle of its batch
    // A file chosen here goes through scegliPercorso and so runs a complete nested load before
    // returning. On cancel the flag stays false and the caller carries on without a tournament.
    mnuScegliFileTorneo_Click();
}

void frmTorneo::subSalvaDatiDt2() { salvaDatiDt2(app().installazione(), app().stato); }

// Brings the window back to its empty look: panes cleared, output buttons off, background shown,
// strip rebuilt. An error thrown on the way leaves the remaining steps undone, so callers decide
// whether to report it or drop it.
void frmTorneo::subPulisciVideo() {
    Stato &s = app().stato;
    aggiornaComandiDelTorneo();
    for (const Pannello &p : pannelli_) p.pannello->pulisciVideo();

    // The output buttons of the row of picture buttons.
    for (const char *n : {"cmdAumenta", "cmdDiminuisci", "cmdNuovoFile", "cmdAppendiFile", "cmdStampa",
                          "cmdStampaClipboard", "cmdNuovoHTML"})
        if (auto *w = findChild<QWidget *>(QString::fromUtf8(n))) w->setEnabled(false);

    // The round-robin entries: the reset only ever hides them.
    const bool italiana = tipoTorneo(Left(s.TipoAccoppiamento, 1)).accoppiamento == Accoppiamento::Italiana;
    // With 7 rounds in a round robin, round 0 hides only the second entry, round 3 hides both and
    // round 7 hides only the first.
    if (!italiana || s.TurnoInCorso > 0) azione(QStringLiteral("mnuInteroTorneoItaliana"))->setVisible(false);
    if (!italiana || s.TurnoInCorso < s.NumeroTurni)
        azione(QStringLiteral("mnuStampaInteroTorneoItaliana"))->setVisible(false);

    msgScegliTorneo_->hide();
    pctSfondo_->show();

    bool trovato = false;
    aggiornaStriscia(trovato);

    // Same limit as in aggiornaStriscia, so the two move together: the background ends at 3000 +
    // 3400 = 6400 above a strip at 9200, or at 5400 above one at 6800.
    bool alto = app().schermo().altezza() > 11000;
    if (alto) posizionaTwips(pctSfondo_, 4000, 3000, 7400, 3400);
    else posizionaTwips(pctSfondo_, 2500, 2000, 7400, 3400);

    if (trovato) msgScegliTorneo_->show();

    // Comes last, so an error raised here finds the rest of the window already reset.
    pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
}

// Fills the strip with the members of the event and marks the current tournament. trovato is only
// ever raised to true, so the caller must start it at false; without an event the strip is left
// alone, and the caller has already hidden it.
void frmTorneo::aggiornaStriscia(bool &trovato) {
    std::optional<QStringList> membri = membriManifestazione(app().installazione());
    if (!membri) return;
    GridData &g = msgScegliTorneo_->dati();
    // Shrinking to one cell drops the previous members. Column 0 stays as an empty filler of width
    // 1, so three members take columns 1 to 3.
    g.setRows(1);
    g.setCols(1);
    g.setTextMatrix(0, 0, QString());
    g.setColWidth(0, 1);
    for (const QString &m : *membri) {
        g.setCols(g.Cols() + 1);
        g.setTextMatrix(0, g.Cols() - 1, m);
    }
    const QString corrente = UCase(app().stato.NomeFile);
    for (int c = 1; c < g.Cols(); ++c) {
        // Both sides are in upper case, so a name stored with different capitals still matches.
        if (UCase(g.TextMatrix(0, c)) == corrente) {
            g.setRow(0);
            g.setCol(c);
            g.setCellBackColor(QColor(0, 192, 0));
            trovato = true;
        }
    }
    int alto = app().schermo().altezza() > 11000 ? 9200 : 6800;
    // 980 for each member plus 100 of margin: three members give a width of 3040.
    msgScegliTorneo_->setGeometriaTwips(10, alto, 980 * int(membri->size()) + 100, 1000);
    g.setRowHeight(0, 1000);
}

void frmTorneo::msgScegliTorneo_Click() {
    Stato &s = app().stato;
    GridData &g = msgScegliTorneo_->dati();
    const QString scelto = g.TextMatrix(g.Row(), g.Col());
    // Checked first: a member without its record leaves the pointers and the state as they were.
    if (const std::optional<ErroreBasic> mancante = fileMancanteMembro(app().installazione(), scelto, false)) {
        segnalaErrore(*mancante, true);
        return;
    }
    s.NomeFile = scelto;
    // Must precede subCaricamentoForm, which would otherwise read the old pointer and put the
    // previous name back. Unlike scegliPercorso, a choice in the strip moves the kUltimoSquadre
    // pointer as well.
    scriviPuntatore(app().installazione(), puntatori::kUltimoTorneo, s.NomeFile);
    scriviPuntatore(app().installazione(), puntatori::kUltimoSquadre, s.NomeFile);
    subCaricamentoForm();
}

void frmTorneo::mnuScegliFileTorneo_Click() {
    RichiestaFile r;
    r.cartellaIniziale = app().installazione().cartella() + u'/' + FileDelTorneo::cartella() + u'/';
    r.titolo = QStringLiteral("Scelta torneo.");
    r.filtro = QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|");
    // The filter holds three pairs of description and pattern and the index counts from 1, so the
    // dialog starts on *.dt3.
    r.indiceFiltro = 3;
    std::optional<QString> scelto = app().ui().fileApri(r);
    // Cancelling leaves the state, the pointers and the recent entries untouched.
    if (!scelto) return;
    scegliPercorso(*scelto);
}

void frmTorneo::Precedente_Click(int indice) {
    // The caption is the path itself, as mostraPrecedenti wrote it.
    QString p = azione(QStringLiteral("Precedente(%1)").arg(indice))->text();
    if (p.isEmpty()) return;
    scegliPercorso(p);
}

// Common end of the file dialog and the recent entries. The name and the pointer are set before
// anything is loaded, and the path goes into the recent list at once, even if its record then
// proves unreadable.
void frmTorneo::scegliPercorso(const QString &p) {
    Stato &s = app().stato;
    s.NomeFile = nomeDaPercorso(p);
    scriviPuntatore(app().installazione(), puntatori::kUltimoTorneo, s.NomeFile);
    mostraPrecedenti(aggiornaPrecedenti(app().installazione(), p));
    // The conversion has to come before the load below, which looks for the record under the new
    // name.
    if (p.endsWith(QLatin1String(".tor"))) pannello<PannelloConversioni>().subConvertiDaZrtAMorvel();
    subCaricaFileDT2();
    // An error of this reset is left to the same reset in subCaricamentoForm, which reports it once.
    try {
        // Only ErroreBasic is dropped; a std::logic_error for a pane not made still gets out.
        subPulisciVideo();
    } catch (const ErroreBasic &) {
    }
    subCaricamentoForm();
}

void frmTorneo::mnuAbout_Click() {
    subPulisciVideo();
    // Has to follow the reset, which shows the background again.
    pctSfondo_->hide();
    // The report pane's grid is borrowed for the four lines of text, so its size, fixed cells and
    // column width are all set here.
    FlexGrid *grid = pannello<PannelloReport>().msgStampe();
    GridData &g = grid->dati();
    grid->setGeometriaTwips(500, 1000, 3120, 2640);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setCols(1);
    g.setRows(4);
    g.setColWidth(0, 3000);
    g.setTextMatrix(0, 0, QStringLiteral("Visual ") + kTitoloApplicazione);  // the title is TALMOR itself
    g.setTextMatrix(1, 0, QStringLiteral("Versione ") + Str(kVersioneMaggiore) + QStringLiteral(".") +
                              Str(kVersioneMinore) + QStringLiteral(".") + Str(kRevisione));
    g.setTextMatrix(2, 0, kProduttore);
    g.setTextMatrix(3, 0, kProdotto);
    grid->show();
}

}  // namespace talmor
