/*
 * Builds the team window from tables: the menu, the button row, the hidden frames and the shared
 * output widgets. The panes are made last; they fill their frames and enable the entries they
 * handle. Loading the window follows the last-used pointer and puts that tournament into the
 * application state, on which the commands work. Commands run through esegui, behind the
 * tournament and file checks where they need them. Opening another tournament rewrites the
 * pointers and reloads the window, so a switch takes the same path as a start.
 */
#include "teams/ui/frmSquadre.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolButton>

#include <stdexcept>
#include <string>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/Puntatori.h"
#include "core/ui/MenuDaTabella.h"
#include "core/ui/MenuTorneo.h"
#include "core/ui/frmDatiTorneo.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "registration/ui/PannelloCorrezioni.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "teams/Squadre.h"
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

using namespace basic;

namespace {

const std::vector<PulsanteBarra> &pulsantiSquadre() {
    static const std::vector<PulsanteBarra> p = {
        {"cmdFrecciaSx1", "Diminuisci"},
        {"cmdChallenge", "Vai a Gestione Challenges"},
        {"cmdPulisciVideo", "Pulisci Video"},
        {"cmdTorneo", "Vai a gestione torneo individuale"},
        {"cmdDatabase", "Vai a database giocatori"},
        {"cmdStampaDocumento", "Stampa documento a video"},
        {"cmdCreaDocumentoText", "Crea nuovo documento di testo", "cmdCreaDocumentoTxt"},
        {"cmdAggiungiTesto", "Aggiungi testo al documento esistente"},
        {"cmdApriClipboard", "Visualizza il documento di testo esistente"},
        {"cmdStampaClipboard", "Stampa il file testo esistente"},
        {"cmdFestival", "Vai a gestione manifestazioni pluritorneo"},
        {"cmdSquadre", "Vai a gestione tornei a squadre"},
        {"cmdNuovoHTML", "Crea nuovo file HTML"},
        {"cmdEsci", "Esci dal programma"},
        {"cmdFrecciaDx1", "Aumenta"},
    };
    return p;
}

// The buttons that the window enables itself (the area buttons and the exit are connected by the
// frame); every other button of the row starts disabled until the command that carries it.
const char *const kPulsantiAttivi[] = {"cmdChallenge", "cmdPulisciVideo", "cmdTorneo", "cmdDatabase",
                                       "cmdFestival", "cmdEsci"};

// Each row gives the parent's name, the entry's own name and its text; a parent comes before its
// children, as mnuSorteggi does before mnuSorteggioCasuale. The own name is the key for azione,
// comando and the site's list of reports, so a renamed entry needs the same change there.
const std::vector<VoceMenu> &vociMenuSquadre() {
    static const std::vector<VoceMenu> voci = {
        {"", "mnuDatiGara", "Dati gara"},
        {"mnuDatiGara", "mnuCorrezioneDatiGara", "Correzione Dati Gara Attuale"},
        {"mnuDatiGara", "mnuNuovo", "Nuovo Torneo a Squadre"},
        {"mnuDatiGara", "mnuApriTorneoSquadre", "Apri torneo"},

        {"", "mnuDatiSquadre", "Dati squadre"},
        {"mnuDatiSquadre", "mnuCaricamentoDatiSquadre", "Gestione dati squadre"},
        {"mnuDatiSquadre", "mnuInserimentoGiocatori", "Aggiunta Giocatori"},
        {"mnuDatiSquadre", "mnuCorrezioneGiocatori", "Correzione Dati Giocatori"},

        {"", "mnuElaborazioni", "Elaborazioni"},
        {"mnuElaborazioni", "mnuSorteggi", "Sorteggi"},
        {"mnuSorteggi", "mnuSorteggioCasuale", "Sorteggio Casuale"},
        {"mnuElaborazioni", "mnuInserimentoRisultati", "Inserimento risultati"},
        {"mnuElaborazioni", "mnuElaborazioneAutomaticaTurno", "Elaborazione automatica turno"},
        {"mnuElaborazioni", "mnuElaborazioneManualeTurno", "Elaborazione Manuale Turno"},

        {"", "mnuStampe", "Stampe"},
        {"mnuStampe", "mnuElencoGiocatori", "Elenco Giocatori"},
        {"mnuStampe", "mnuElenchiSquadre", "Elenchi Squadre"},
        {"mnuStampe", "mnuStampaTurno", "Turno In Corso"},
        {"mnuStampe", "mnuTabelloneSquadre", "Tabellone Squadre"},
        {"mnuStampe", "mnuTabelloneGiocatori", "Tabellone giocatori"},
        {"mnuStampe", "mnuClassificheIndividuali", "Classifiche Individuali"},
        {"mnuStampe", "mnuClassificaScacchiera", "Classifica con scacchiera"},
        {"mnuStampe", "mnuClassificaSquadre", "Classifica squadre"},
        {"mnuStampe", "mnuCartellinoSquadre", "Cartellino squadre"},
        {"mnuStampe", "mnuStampaReferti", "Dati Referti Gare"},
        {"mnuStampe", "mnuStampaModuliGara", "Stampa moduli gara"},
        {"mnuStampe", "mnuStampaCalendario", "Calendario manifestazione"},
        {"mnuStampe", "mnuStampaResponsabiliSede", "Responsabili e sede gioco"},

        {"", "mnuCorrezioni", "Correzioni"},
        {"mnuCorrezioni", "mnuCorrezioniDatiIndividuali", "Correzioni Individuali"},
        {"mnuCorrezioni", "mnuCorrezioniRisultatiSquadre", "Correzioni risultati squadre"},
        {"mnuCorrezioni", "mnuCorrezioneDatiTorneo", "Dati Torneo"},
        {"mnuCorrezioni", "mnuVecchiFiles", "Recupero files vecchio tracciato"},
    };
    return voci;
}

struct Regione {
    const char *nome;
    const char *titolo;
    int sinistra, alto, larghezza, altezza;
};
// Drives both the making of the frames and their hiding in cmdPulisciVideo_Click, so a new frame
// needs only a row here for both. Measures are twips inside corpo(). The first two stand side by
// side: 120 + 5415 ends at 5535, left of 5640. The results frame spans the width of both and would
// cover them.
const Regione kRegioni[] = {
    {"fraDatiSquadre", "Gestione dati squadre", 120, 840, 5415, 7935},
    {"fraAggiuntaGiocatori", "Aggiunta Giocatori", 5640, 840, 6015, 7935},
    {"fraInserimentoRisultati", "Inserimento Risultati Squadre", 0, 840, 11655, 7095},
    {"fraCartelliniSquadre", "Seleziona Cartellini", 10080, 960, 1575, 975},
    {"fraStampaModuli", "Stampa Moduli Tavoli", 600, 720, 7815, 4935},
};

const char *const kUscite[] = {"cmdAggiungiTesto", "cmdCreaDocumentoText", "cmdStampaDocumento", "cmdNuovoHTML"};

}  // namespace

frmSquadre::frmSquadre(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmSquadre"), QStringLiteral("TALMOR - Gestione tornei scacchistici a squadre"),
                   pulsantiSquadre()) {
    erroriConFile();  // every error of this area names its file, database or table
    creaMenuDaTabella(*this, vociMenuSquadre());
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grigio);
    setAutoFillBackground(true);

    // Everything goes off first, then the window's own buttons go on. Both loops must run before
    // creaPannelliSquadre, whose panes enable their buttons through comando; run later, they would
    // switch those off again.
    for (const PulsanteBarra &p : pulsantiSquadre()) findChild<QToolButton *>(QString::fromUtf8(p.nome))->setEnabled(false);
    for (const char *nome : kPulsantiAttivi) findChild<QToolButton *>(QString::fromUtf8(nome))->setEnabled(true);
    findChild<QToolButton *>(QStringLiteral("cmdSquadre"))->setEnabled(false);
    // "Crea Home page torneo", beside the row of buttons.
    auto *sito = creaPulsanteFigura(*this, centralWidget(), "cmdSitoInternet", "Crea Home page torneo", nullptr, pixel(495));
    posizionaTwips(sito, 10080, 120, 495, 495);
    sito->setEnabled(false);

    for (const Regione &r : kRegioni) {
        auto *g = controlloTwips(new QGroupBox(QString::fromUtf8(r.titolo), corpo()), r.nome, r.sinistra, r.alto,
                                 r.larghezza, r.altezza);
        g->hide();
    }
    msgStampe_ = controlloTwips(new FlexGrid(corpo()), "msgStampe", 0, 600, 11655, 7000);
    txtEtichettaStampe_ = controlloTwips(new QLineEdit(corpo()), "txtEtichettaStampe", 0, 120, 11655, 375);
    txtTestoDaStampare_ = controlloTwips(new QTextEdit(corpo()), "txtTestoDaStampare", 0, 600, 11655, 7000);
    txtTestoDaStampare_->setFont(QFont(QStringLiteral("Courier New")));
    txtTestoDaStampare_->setLineWrapMode(QTextEdit::NoWrap);
    msgStampe_->hide();
    txtEtichettaStampe_->hide();
    txtTestoDaStampare_->hide();

    // Has to follow the regions and the output widgets: pane constructors look up their frame by
    // name and put controls into it, and their commands write to the grid.
    creaPannelliSquadre(*this);

    // Binds the entries the window handles itself. Unlike comando it does not check the files for
    // damage, and the tournament check is optional: making or opening a tournament has to work
    // while none is current. The name must be in the menu table, since the action is used
    // untested.
    auto collega = [this](const char *nome, bool serveTorneo, std::function<void()> h) {
        QAction *a = azione(QString::fromUtf8(nome));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, serveTorneo, h] {
            esegui([this, serveTorneo, h] {
                if (!serveTorneo || !senzaTorneo()) h();
            });
        });
    };
    collega("mnuCorrezioneDatiGara", true, [this] { mnuCorrezioneDatiGara_Click(); });
    collega("mnuCorrezioneDatiTorneo", true, [this] { mnuCorrezioneDatiGara_Click(); });
    collega("mnuNuovo", false, [this] { mnuNuovo_Click(); });
    collega("mnuApriTorneoSquadre", false, [this] { mnuApriTorneoSquadre_Click(); });
    collega("mnuCorrezioniDatiIndividuali", true, [this] { mnuCorrezioniDatiIndividuali_Click(); });
    collega("mnuVecchiFiles", true, [this] { mnuVecchiFiles_Click(); });
    // Enabled, with no action.
    azione(QStringLiteral("mnuCorrezioneGiocatori"))->setEnabled(true);
    azione(QStringLiteral("mnuCorrezioniRisultatiSquadre"))->setEnabled(true);
    connect(findChild<QToolButton *>(QStringLiteral("cmdPulisciVideo")), &QToolButton::clicked, this,
            [this] { esegui([this] { cmdPulisciVideo_Click(); }); });
}

frmSquadre::~frmSquadre() = default;

// Finds a pane by its exact type with a linear search. Asking for one that creaPannelliSquadre has
// not made yet throws, which also limits what a pane's constructor can ask of the others.
PannelloSquadre &frmSquadre::pannelloDi(const std::type_info &tipo, const char *nome) const {
    for (const Pannello &p : pannelli_)
        if (p.tipo == tipo) return *p.pannello;
    throw std::logic_error(std::string("frmSquadre: the pane ") + nome + " is not made (PannelliSquadre.cpp)");
}

QAction *frmSquadre::azione(const QString &nome) const { return findChild<QAction *>(nome); }

QGroupBox *frmSquadre::regione(const QString &nome) const { return corpo()->findChild<QGroupBox *>(nome); }

void frmSquadre::Form_Load() {
    caricaTorneoCorrente();
    app().stato.AreaSquadreAttiva = -1;
}

void frmSquadre::caricaTorneoCorrente() {
    Stato &s = app().stato;
    // A pointer that is missing, empty, refused as a name or naming no readable record leaves no
    // team tournament current: the commands that need one refuse until one is opened or made.
    Stato letto = s;
    std::optional<QString> nome = leggiPuntatore(app().installazione(), puntatori::kUltimoSquadre);
    if (nome && FileDelTorneo::nomeTorneoValido(Trim(*nome))) {
        letto.NomeFile = *nome;
        letto.TorneoCaricato = caricaTorneoSquadre(app().installazione(), letto);
    } else {
        letto.TorneoCaricato = false;
    }
    // The tournament was loaded into a copy, so a failed load does not leave the state half
    // changed. On failure only the flag is cleared: NomeFile and the rest keep their earlier
    // values, so TorneoCaricato has to be tested before they are used.
    if (letto.TorneoCaricato) s = letto;
    else s.TorneoCaricato = false;
    setTestoStatusBar(s.TorneoCaricato ? testoStatusBarTorneo(s) : QString());
}

void frmSquadre::Form_Unload() {
    app().stato.AreaSquadreAttiva = 0;
    // The official-lists window writes into this window's boxes: it goes with it.
    app().forms().scarica(QStringLiteral("frmSquadreEloUfficiali"));
}

// True means the command must stop, and the user has already been told. Each call while no
// tournament is current shows the box again, so a command should ask once.
bool frmSquadre::senzaTorneo() {
    if (app().stato.TorneoCaricato) return false;
    app().ui().msgBox(QStringLiteral("Nessun torneo a squadre in uso"));
    return true;
}

// Same convention as senzaTorneo, which must be asked first because the files are found through
// the current state. The round checked is the state's TurnoInCorso, not one read from the record.
bool frmSquadre::fileDanneggiati() {
    const Stato &s = app().stato;
    const std::optional<DannoSquadre> d = fileSquadreDanneggiati(FileDelTorneo::corrente(app().installazione(), s), s.TurnoInCorso);
    if (!d) return false;
    app().ui().msgBox(testoDannoSquadre(*d), Pulsanti::OK, Icona::Critica);
    return true;
}

// Hides the output without emptying it: grid rows, grid geometry and list lines survive until a
// later command sets its own. The manual pairing, for one, resizes and clears the grid itself
// after calling this.
void frmSquadre::cmdPulisciVideo_Click() {
    for (const char *nome : kUscite) findChild<QToolButton *>(QString::fromUtf8(nome))->setEnabled(false);
    for (const Regione &r : kRegioni) regione(QString::fromUtf8(r.nome))->hide();
    msgStampe_->hide();
    txtEtichettaStampe_->hide();
    txtTestoDaStampare_->hide();
}

void frmSquadre::mnuApriTorneoSquadre_Click() {
    const Installazione &inst = app().installazione();
    // Only the team tournaments are listed: every individual tournament has an empty team file too.
    const QStringList squadre = fileTorneiSquadre(inst);
    if (squadre.isEmpty()) {
        app().ui().msgBox(QStringLiteral("Nessun torneo a squadre in archivio"));
        return;
    }
    RichiestaFile r;
    r.cartellaIniziale = inst.percorso(QStringLiteral("tornei\\"));
    r.titolo = QStringLiteral("Scelta torneo a squadre esistente.");
    // One pattern a tournament; a character that a file dialog's pattern cannot hold as itself (a
    // blank separates patterns, brackets and wildcards are pattern syntax) matches as "?".
    QStringList modelli;
    for (QString nome : squadre) {
        // ASCII letters and digits, dot, underscore and hyphen stay; the rest becomes one "?"
        // each, so "gara 1" gives "gara?1". Such a pattern can match other names too; the choice
        // is checked again after the dialog.
        for (QChar &c : nome)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'_' && c != u'-') c = u'?';
        modelli << nome;
    }
    r.filtro = QStringLiteral("File Torneo MorvelSquadre (*.sqd)|") + modelli.join(u';') + QStringLiteral("|");
    r.indiceFiltro = 1;
    std::optional<QString> scelto = app().ui().fileApri(r);
    if (!scelto) return;
    const QString nome = nomeDaPercorso(*scelto);
    Stato letto = app().stato;
    letto.NomeFile = nome;
    // The name is tested first because the later tests look for a tournament under it. The load
    // fills the copy, so a refusal leaves the current tournament in use.
    if (!FileDelTorneo::nomeTorneoValido(Trim(nome)) || !torneoASquadre(inst, Trim(nome)) ||
        !caricaTorneoSquadre(inst, letto)) {
        app().ui().msgBox(QStringLiteral("Torneo non presente in archivio: ") + nome, Pulsanti::OK, Icona::Critica,
                          r.titolo);
        return;
    }
    // Written only after the load has succeeded. The second pointer is the one the individual
    // window opens on, so both areas follow the choice.
    scriviPuntatore(inst, puntatori::kUltimoSquadre, nome);
    scriviPuntatore(inst, puntatori::kUltimoTorneo, nome);
    letto.TorneoCaricato = true;
    app().stato = letto;
    // The window is unloaded and loaded anew, its load reading the pointer just written.
    Forms &forms = app().forms();
    // Both calls go through the local reference, taken before the unload, and no member of this
    // window is used afterwards. The unload sets AreaSquadreAttiva to 0 and the new load to -1, so
    // it ends at -1.
    forms.scarica(this);
    forms.carica<frmSquadre>().showMaximized();
}

// Uses the same window as the correction command, then overwrites four boxes. They are set after
// apri returns so that these values stand over whatever it put there.
void frmSquadre::mnuNuovo_Click() {
    frmDatiTorneo &d = frmDatiTorneo::apri(app());
    d.txtTurnoInCorso->setText(QStringLiteral("0"));
    d.txtNumeroGiocatori->setText(QStringLiteral("0"));
    d.txtNumeroTurni->setText(QStringLiteral("0"));
    d.txtNomeFileTorneo->clear();
}

void frmSquadre::mnuCorrezioneDatiGara_Click() { frmDatiTorneo::apri(app()); }

void frmSquadre::mnuCorrezioniDatiIndividuali_Click() {
    // The individual window opens on basi\Ultimo.plr: it names the team tournament first, whatever
    // was opened there since.
    scriviPuntatore(app().installazione(), puntatori::kUltimoTorneo, Trim(app().stato.NomeFile));
    Forms &forms = app().forms();
    frmTorneo &t = forms.carica<frmTorneo>();
    t.pannello<PannelloIscrizioni>().correzioni().subCorrezioneDatiIndividuali();
    t.showMaximized();
    forms.scarica(this);
}

// Bound through collega, so it runs even on files that fileDanneggiati would report and that would
// stop a pane's command.
void frmSquadre::mnuVecchiFiles_Click() {
    recuperoVecchiTracciati(FileDelTorneo::corrente(app().installazione(), app().stato));
}

}  // namespace talmor
