/*
 * Runs the window of the current event: it shows the members as grid rows and strip columns, and
 * lets the user open, create and change the event. Menu entries and buttons reach their handlers
 * through comando, which wraps them in esegui. Handlers change the event through the functions of
 * the events area and then mostly call subCaricamentoForm, which rebuilds the display from the
 * installation. The grid, the strip and apribili_ are filled together in one loop and share their
 * numbering, on which the click handlers rely. Panes are made last in the constructor, since they
 * need the window's body and its commands.
 */
#include "events/ui/frmFestival.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <optional>

#include "core/Puntatori.h"
#include "core/ui/BarraPulsanti.h"
#include "core/ui/MenuDaTabella.h"
#include "core/ui/frmDatiTorneo.h"
#include "events/CorrezioniFestival.h"
#include "events/Festival.h"
#include "events/ui/MenuFestival.h"
#include "events/ui/PannelloFestival.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {

// One entry per column, parted by "|", 15 in all, which is the count svuotaMembri sets. "<" aligns
// a column left. Counting from 0, column 1 is the file name the click handlers read and column 7,
// "Sistema", takes the icon.
const QString kFormatoMembri = QStringLiteral(
    "<n.   |<.NomeFile     |<Data Inizio|<Data Fine  |<.Località          |<.Pr.|<.Denominazione                 "
    "|Sistema |<Elo|<.Arbitro                            |<Part. |<Turni|<Tempo|<M.Elo|<.Vincitore              "
    "                ");

// The member grid, the strip under it (below the grid's bottom edge at 6800) and the title box.
constexpr int kSinistra = 20, kAltoGriglia = 800, kLarghezzaGriglia = 12000, kAltezzaGriglia = 6000;
constexpr int kAltezzaRigaMembro = 500;
// Twips from the top: the strip runs from 6900 to 7400, and the title box starts at 7500.
constexpr int kAltoStriscia = 6900, kAltezzaStriscia = 500;
constexpr int kAltoTitolo = 7500, kAltezzaTitolo = 700;
// The removal list, at the right over the member grid: 210 twips a member plus 210.
constexpr int kSinistraElenco = 9000, kLarghezzaElenco = 3000, kRigaElenco = 210;

}  // namespace

frmFestival::frmFestival(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmFestival"),
                   QStringLiteral("Gestione manifestazioni scacchistiche a gare plurime."), pulsantiBarraFestival()) {
    erroriConFile();  // every error of this area names its file, database or table
    // The menu has to exist before the calls of comando below, which throw for a name they cannot
    // find.
    creaMenuDaTabella(*this, vociMenuFestival());

    msgInformazioniTornei_ = controlloTwips(new FlexGrid(corpo()), "msgInformazioniTornei", kSinistra, kAltoGriglia,
                                            kLarghezzaGriglia, kAltezzaGriglia);
    msgInformazioniTornei_->setGeometriaTwips(kSinistra, kAltoGriglia, kLarghezzaGriglia, kAltezzaGriglia);
    msgScegliTorneo_ = creaStriscia(corpo(), QStringLiteral("msgScegliTorneo"));

    txtTitoloFestival_ = controlloTwips(new QLineEdit(corpo()), "txtTitoloFestival", kSinistra, kAltoTitolo,
                                        kLarghezzaGriglia, kAltezzaTitolo);
    txtTitoloFestival_->setAlignment(Qt::AlignCenter);
    QFont f = txtTitoloFestival_->font();
    f.setPointSize(24);
    f.setBold(true);
    txtTitoloFestival_->setFont(f);
    txtTitoloFestival_->setStyleSheet(QStringLiteral("QLineEdit { color: #FF0000; background-color: #FFFFC0; }"));

    lstElenco_ = controlloTwips(new QListWidget(corpo()), "lstElenco", kSinistraElenco, kAltoGriglia,
                                kLarghezzaElenco, kRigaElenco);
    lstElenco_->hide();

    // Buttons without a command of this window.
    for (const char *n : {"cmdFrecciaSx1", "cmdStampaClipboard", "cmdLibero1", "cmdSitoInternet"})
        if (auto *b = findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(false);

    comando(QStringLiteral("cmdPulisciVideo"), [this] { subPulisciVideo(); });
    comando(QStringLiteral("mnuApriFestival"), [this] { mnuApriFestival_Click(); });
    comando(QStringLiteral("mnuNuovoFestival"), [this] { mnuNuovoFestival_Click(); });
    comando(QStringLiteral("mnuAggiungiTorneo"), [this] { mnuAggiungiTorneo_Click(); });
    comando(QStringLiteral("mnuEliminaTorneo"), [this] { mnuEliminaTorneo_Click(); });
    // The text is copied out of the item before the handler runs, so the handler does not hold an
    // item that a later clear() of the list deletes.
    connect(lstElenco_, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) {
        const QString voce = i->text();
        esegui([this, voce] { lstElenco_Click(voce); });
    });
    connect(msgScegliTorneo_, &FlexGrid::Click, this, [this] { esegui([this] { msgScegliTorneo_Click(); }); });
    connect(msgInformazioniTornei_, &FlexGrid::DblClick, this,
            [this] { esegui([this] { msgInformazioniTornei_DblClick(); }); });

    // Panes build their controls on corpo() and connect through comando, so they come after the
    // menu and the controls above. Raising the list afterwards keeps it above what the panes have
    // placed there.
    creaPannelliFestival(*this);
    lstElenco_->raise();
}

void frmFestival::Form_Load() { subCaricamentoForm(); }

QAction *frmFestival::azione(const QString &nome) const {
    for (QAction *a : findChildren<QAction *>(nome))
        if (a->objectName() == nome) return a;
    return nullptr;
}

// A menu entry wins over a button of the same name. Connections add up: a second call for one name
// leaves both handlers connected, and both run. The gestore is copied into the connection, so what
// it captures has to live as long as the window.
void frmFestival::comando(const QString &nome, std::function<void()> gestore) {
    if (QAction *a = azione(nome)) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, gestore] { esegui(gestore); });
    } else if (auto *b = findChild<QAbstractButton *>(nome)) {
        b->setEnabled(true);
        connect(b, &QAbstractButton::clicked, this, [this, gestore] { esegui(gestore); });
    } else {
        throw std::logic_error("frmFestival::comando: frmFestival non ha il controllo " + nome.toStdString());
    }
}

// Leaves one header row in the grid and one filler column, 10 twips wide, in the strip. Because of
// that filler the first member gets strip column 1, just as it gets grid row 1. apribili_ is
// emptied along with them, since its entries belong to those rows.
void frmFestival::svuotaMembri() {
    GridData &s = msgScegliTorneo_->dati();
    s.setRows(1);
    s.setCols(1);
    s.setColWidth(0, 10);
    msgScegliTorneo_->hide();
    GridData &g = msgInformazioniTornei_->dati();
    g.setRows(1);
    g.setCols(15);
    g.setFormatString(kFormatoMembri);
    apribili_.clear();
}

void frmFestival::subCaricamentoForm() {
    const Installazione &inst = app().installazione();
    nomefestival = festivalCorrente(inst).value_or(QString());
    txtTitoloFestival_->setText(nomefestival);

    svuotaMembri();
    msgInformazioniTornei_->hide();
    msgInformazioniTornei_->setGeometriaTwips(kSinistra, kAltoGriglia, kLarghezzaGriglia, kAltezzaGriglia);

    GridData &g = msgInformazioniTornei_->dati();
    GridData &s = msgScegliTorneo_->dati();
    const std::vector<RigaMembro> righe = righeMembriFestival(inst).value_or(std::vector<RigaMembro>());
    // Keeps one numbering in three places: member k, counted from 1, is grid row k, strip column k
    // and apribili_[k - 1]. The second member, for instance, is row 2, column 2 and apribili_[1].
    // Skipping a member in only one of them would make clicks open the wrong tournament.
    for (const RigaMembro &m : righe) {
        g.setRows(g.Rows() + 1);
        const int r = g.Rows() - 1;
        g.setRowHeight(r, kAltezzaRigaMembro);
        // Stops at the shorter of the two, so a member with fewer cells leaves the rest of its row
        // blank and surplus cells are dropped.
        for (int c = 0; c < m.celle.size() && c < g.Cols(); ++c) g.setTextMatrix(r, c, m.celle[c]);
        if (!m.icona.isEmpty()) {
            // The picture goes to the grid's current cell, so row and column are set first.
            g.setRow(r);
            g.setCol(7);
            g.setCellPicture(inst.percorso(m.icona));
        }
        s.setCols(s.Cols() + 1);
        s.setTextMatrix(0, s.Cols() - 1, m.striscia);
        s.setColWidth(s.Cols() - 1, 1000);
        apribili_.push_back(m.apribile);
    }
    const int n = static_cast<int>(righe.size());
    // 1000 twips a member, as wide as its column, plus 400: three members give 3400.
    msgScegliTorneo_->setGeometriaTwips(kSinistra, kAltoStriscia, 400 + 1000 * n, kAltezzaStriscia);
    msgScegliTorneo_->setVisible(n > 0);
    msgInformazioniTornei_->show();
}

void frmFestival::subPulisciVideo() {
    // Panes are cleared in the order in which they were made. A report that offers a web page must
    // therefore enable cmdNuovoHTML after this call, not before.
    for (PannelloFestival *p : pannelli_) p->pulisciVideo();
    lstElenco_->hide();
    if (auto *b = findChild<QAbstractButton *>(QStringLiteral("cmdNuovoHTML"))) b->setEnabled(false);
}

bool frmFestival::nomeAccettato(const QString &nome) {
    if (nomeFestivalValido(nome)) return true;
    app().ui().msgBox(QStringLiteral("Nome File irregolare\nNon si può proseguire"), Pulsanti::OK, Icona::Critica);
    return false;
}

void frmFestival::mnuApriFestival_Click() {
    const Installazione &inst = app().installazione();
    RichiestaFile r;
    r.cartellaIniziale = inst.percorso(QStringLiteral("festival"));
    r.filtro = QStringLiteral("File festival .mdb (*.mdb) |*.mdb|");
    r.titolo = QStringLiteral("Scelta Competizione a gare plurim.");
    std::optional<QString> scelto = app().ui().fileApri(r);
    if (!scelto) return;
    const QString nome = nomeDaPercorso(*scelto);
    // A refused name returns before apriFestival, so the event that was current stays so.
    if (!nomeAccettato(nome)) return;
    apriFestival(inst, nome);
    subCaricamentoForm();
}

void frmFestival::mnuNuovoFestival_Click() {
    const Installazione &inst = app().installazione();
    const QString nome = app().ui().inputBox(QStringLiteral("Inserisci Nome File da Utilizzare"),
                                             QStringLiteral("Nuovo Festival"), QStringLiteral("NomeFile"));
    // An empty answer ends the command without a message; the message is for a name that was typed
    // and refused.
    if (nome.isEmpty() || !nomeAccettato(nome)) return;
    // Only Yes goes on to creaFestival; with another answer the existing event stays as it is.
    if (esisteFestival(inst, nome) &&
        app().ui().msgBox(QStringLiteral("Nome file già presente in archivio\nSostituisco?"), Pulsanti::YesNo,
                          Icona::Critica, {}, 2) != Risposta::Yes)
        return;
    creaFestival(inst, nome);
    // A new event is shown by emptying the grid and setting the title here, without the reload the
    // other commands use.
    svuotaMembri();
    nomefestival = nome;
    txtTitoloFestival_->setText(nome);
}

void frmFestival::mnuAggiungiTorneo_Click() {
    // The panes are cleared before the dialog, so they stay cleared even when the choice is
    // cancelled.
    subPulisciVideo();
    const Installazione &inst = app().installazione();
    RichiestaFile r;
    r.cartellaIniziale = inst.percorso(QStringLiteral("tornei"));
    r.filtro = QStringLiteral("File Torneo Morvel (*.dt3)|*.dt3|");
    r.indiceFiltro = 1;
    r.titolo = QStringLiteral("Scelta torneo.");
    std::optional<QString> scelto = app().ui().fileApri(r);
    if (!scelto) return;
    // A tournament that is already a member brings a message and no reload.
    if (aggiungiMembro(inst, nomeDaPercorso(*scelto)) == EsitoAggiunta::GiaPresente) {
        app().ui().msgBox(QStringLiteral("Torneo già presente nella competizione"));
        return;
    }
    subCaricamentoForm();
}

void frmFestival::mnuEliminaTorneo_Click() {
    const QStringList membri = membriFestival(app().installazione());
    lstElenco_->clear();
    lstElenco_->addItems(membri);
    // One line of 210 twips a member and one to spare: four members give 1050. With no members the
    // list still shows, one line high and empty.
    posizionaTwips(lstElenco_, kSinistraElenco, kAltoGriglia, kLarghezzaElenco,
                   kRigaElenco * static_cast<int>(membri.size()) + kRigaElenco);
    lstElenco_->show();
    lstElenco_->raise();
}

void frmFestival::lstElenco_Click(const QString &voce) {
    // Hidden before the question, so the list is closed whatever the answer.
    lstElenco_->hide();
    if (app().ui().msgBox(QStringLiteral("Stai eliminando il torneo con nomefile ") + voce, Pulsanti::YesNo,
                          Icona::Critica, {}, 2) != Risposta::Yes)
        return;
    eliminaMembro(app().installazione(), voce);
    subCaricamentoForm();
}

void frmFestival::msgScegliTorneo_Click() {
    const int c = msgScegliTorneo_->dati().Col();
    // Column 0 is the filler, and a column beyond the members has no flag. Column 3 tests
    // apribili_[2] and then reads the name from grid row 3.
    if (c < 1 || c > static_cast<int>(apribili_.size()) || !apribili_[c - 1]) return;
    const QString nome = msgInformazioniTornei_->dati().TextMatrix(c, 1);
    // Checked first: a member without its record leaves the pointer and the state as they were (a
    // tournament without players yet has no player file).
    if (const std::optional<ErroreBasic> mancante = fileMancanteMembro(app().installazione(), nome, false))
        throw *mancante;
    // The state and the pointer file are set together, before the change of window, so both name
    // the same tournament when frmTorneo takes over.
    app().stato.NomeFile = nome;
    scriviPuntatore(app().installazione(), puntatori::kUltimoTorneo, nome);
    vaiAdArea(*this, QStringLiteral("frmTorneo"));
}

void frmFestival::msgInformazioniTornei_DblClick() {
    const int r = msgInformazioniTornei_->dati().Row();
    // Row 0 is the header; row r uses flag r - 1. Unlike a click on the strip, this sets the state
    // alone and leaves the last-tournament pointer as it was.
    if (r < 1 || r > static_cast<int>(apribili_.size()) || !apribili_[r - 1]) return;
    app().stato.NomeFile = msgInformazioniTornei_->dati().TextMatrix(r, 1);
    frmDatiTorneo::apri(app());
}

}  // namespace talmor
