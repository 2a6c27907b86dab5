/*
 * Lets the user find a player in the national or FIDE rating list and enter him as a team member.
 * Each list's current row shows in bound boxes; an accept command copies from those boxes into the
 * ten member boxes, and the two store commands read the member back from there. The member boxes
 * are thus the only place where the pending member is kept. After a successful store the
 * team-change step runs again, so the board box moves on to the next free board and an open team
 * window follows.
 */
#include "teams/ui/frmSquadreEloUfficiali.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "archive/ListeUfficiali.h"
#include "archive/RicercaListe.h"
#include "archive/ui/ControlloDati.h"
#include "core/FileDelTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/ui/ComboSemplice.h"
#include "teams/MembriUfficiali.h"
#include "teams/Rose.h"
#include "teams/ui/PannelloDatiSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

using namespace basic;

namespace {

// A bound box's name: the view's prefix and the column without blanks.
QString nomeLegato(const char *prefisso, const QString &colonna) {
    // "Data di nascita" with the prefix "txtFsi" gives "txtFsiDatadinascita". The constructor
    // names the boxes with this function and the accept commands look them up with it, so both
    // sides must keep using it.
    QString n = colonna;
    n.remove(u' ');
    return QLatin1String(prefisso) + n;
}

// The team-change step's board text: " 3a - Scacchiera".
QString testoScacchiera(int b) { return Str(b) + QStringLiteral("a - Scacchiera"); }

}  // namespace

// Builds all the controls in code; the order of the calls that add to colonna is their order from
// top to bottom. The lists stay unopened and the team and board boxes empty until Form_Load.
frmSquadreEloUfficiali::frmSquadreEloUfficiali(Applicazione &app)
    : Finestra(app, QStringLiteral("frmSquadreEloUfficiali")) {
    erroriConFile();
    setWindowTitle(QStringLiteral("Elofsi - ELO Fide"));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    auto *colonna = new QVBoxLayout(corpo);

    // A label and a box bound to a column of a view, at a cell of a grid.
    const auto legata = [&](QGridLayout *g, int r, int c, const QString &etichetta, ControlloDati *d,
                            const char *prefisso, const QString &campo) {
        // The label takes column c and the box column c + 1, so a pair placed at column 2 fills
        // columns 2 and 3. An empty label, as for KappaRapid, leaves its cell free but does not
        // move the box.
        if (!etichetta.isEmpty()) g->addWidget(new QLabel(etichetta, corpo), r, c);
        auto *t = new QLineEdit(corpo);
        t->setObjectName(nomeLegato(prefisso, campo));
        d->lega(t, campo);
        g->addWidget(t, r, c + 1);
        return t;
    };

    // The national list.
    data1_ = new ControlloDati(*this, QStringLiteral("Data1"), QStringLiteral("Elo Italia"), corpo);
    auto *nazionale = new QGridLayout;
    const struct {
        int r, c;
        const char *etichetta, *campo;
    } colonneFsi[] = {
        {0, 0, "CognomeNome:", "CognomeNome"},   {1, 0, "Categoria:", "Categoria"},
        {2, 0, "Provincia:", "Provincia"},       {3, 0, "EloItalia:", "EloItalia"},
        {4, 0, "KappaItalia:", "KappaItalia"},   {4, 2, "Cod.FSI:", "IDElo"},
        {5, 0, "EloFide:", "EloFide"},           {6, 0, "Data di nascita:", "Data di nascita"},
        {7, 0, "DataAggiornamento:", "DataAggiornamento"},
        {0, 2, "Dati Elo Rapid:", "EloRapid"},  {1, 2, "", "KappaRapid"},
    };
    for (const auto &c : colonneFsi)
        legata(nazionale, c.r, c.c, QString::fromUtf8(c.etichetta), data1_, "txtFsi", QString::fromUtf8(c.campo));
    colonna->addLayout(nazionale);
    colonna->addWidget(data1_);

    txtSelezione_ = new QLineEdit(corpo);
    txtSelezione_->setObjectName(QStringLiteral("txtSelezione"));
    // textChanged also fires when code alters the text, so the clear after a save passes through
    // the search step too.
    connect(txtSelezione_, &QLineEdit::textChanged, this, [this] { esegui([this] { txtSelezione_Change(); }); });
    colonna->addWidget(txtSelezione_);

    // The FIDE list.
    data2_ = new ControlloDati(*this, QStringLiteral("Data2"), QStringLiteral("Elo FIDE"), corpo);
    auto *fide = new QGridLayout;
    const struct {
        const char *etichetta, *campo;
    } colonneFide[] = {{"ID_NUMBER:", "ID_NUMBER"}, {"NAME:", "NAME"},     {"TITLE:", "TITLE"},
                       {"COUNTRY:", "COUNTRY"},     {"Rating:", "RO"},     {"GAMES:", "GAMES"},
                       {"BIRTHDAY:", "BIRTHDAY"}};
    // Counts the rows as the loop places the boxes: the seven columns take rows 0 to 6, and riga
    // is left at 7 for the ACTIVE check box.
    int riga = 0;
    for (const auto &c : colonneFide)
        legata(fide, riga++, 0, QString::fromUtf8(c.etichetta), data2_, "txtFide", QString::fromUtf8(c.campo));
    auto *attivo = new QCheckBox(corpo);
    attivo->setObjectName(QStringLiteral("chkFideACTIVE"));
    data2_->lega(attivo, QStringLiteral("ACTIVE"));
    fide->addWidget(new QLabel(QStringLiteral("ACTIVE:"), corpo), riga, 0);
    fide->addWidget(attivo, riga, 1);
    colonna->addLayout(fide);
    colonna->addWidget(data2_);

    const auto pulsante = [&](QBoxLayout *l, const char *nome, const char *testo, void (frmSquadreEloUfficiali::*gestore)()) {
        auto *b = new QPushButton(QString::fromUtf8(testo), corpo);
        b->setObjectName(QLatin1String(nome));
        // The slot outlives the constructor, so it captures the handler pointer by value; the
        // outer lambda's references would be dangling by the time of a click.
        connect(b, &QPushButton::clicked, this, [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
        l->addWidget(b);
    };
    auto *accetta = new QHBoxLayout;
    pulsante(accetta, "cmdAccettaEloItalia", "Accetta Elo Italia", &frmSquadreEloUfficiali::cmdAccettaEloItalia_Click);
    pulsante(accetta, "AccettaEloFIDE", "Accetta Elo FIDE", &frmSquadreEloUfficiali::AccettaEloFIDE_Click);
    colonna->addLayout(accetta);

    // The member boxes: red text, at most 50 characters.
    auto *membri = new QGridLayout;
    const auto casella = [&](const char *nome, int r, int c, const char *etichetta) {
        if (*etichetta) membri->addWidget(new QLabel(QString::fromUtf8(etichetta), corpo), r, c);
        auto *t = new QLineEdit(corpo);
        t->setObjectName(QLatin1String(nome));
        // The limit holds for setText as well as for typing, so a longer value copied from a list
        // is cut to its first 50 characters.
        t->setMaxLength(50);
        t->setStyleSheet(QStringLiteral("color: red"));
        membri->addWidget(t, r, c + 1);
        return t;
    };
    txtNome_ = casella("txtNome", 0, 0, "");
    txtProvincia_ = casella("txtProvincia", 1, 0, "Prov/Naz.");
    txtNazioneFIDE_ = casella("txtNazioneFIDE", 1, 2, "");
    txtCategoria_ = casella("txtCategoria", 2, 0, "Categoria:");
    txtEloItalia_ = casella("txtEloItalia", 3, 0, "EloItalia:");
    txtKappaItalia_ = casella("txtKappaItalia", 3, 2, "K Italia:");
    txtCodiceFSI_ = casella("txtCodiceFSI", 4, 0, "Cod.FSI:");
    txtDataNascita_ = casella("txtDataNascita", 4, 2, "Data Nascita:");
    txtEloFIDE_ = casella("txtEloFIDE", 5, 0, "Elo FIDE:");
    txtIDFIDE_ = casella("txtIDFIDE", 5, 2, "ID FIDE:");
    colonna->addLayout(membri);

    auto *scelta = new QHBoxLayout;
    // The pairs hold the addresses of the two member pointers, so the loop can both create each
    // box and store it in its member.
    for (auto [box, nome] : {std::pair{&cmbInserimentoSquadra_, "cmbInserimentoSquadra"},
                             std::pair{&cmbInserimentoScacchiera_, "cmbInserimentoScacchiera"}}) {
        *box = new QComboBox(corpo);
        (*box)->setObjectName(QLatin1String(nome));
        (*box)->setEditable(true);
        (*box)->setInsertPolicy(QComboBox::NoInsert);
        scelta->addWidget(*box);
    }
    // Every change of the team box's text, typed or by code, and every choice in its list.
    connect(cmbInserimentoSquadra_, &QComboBox::editTextChanged, this,
            [this] { esegui([this] { cmbInserimentoSquadra_Change(); }); });
    // activated fires even when the entry already shown is chosen again, which editTextChanged
    // does not report. Choosing a different team can therefore run the step twice, so the step
    // must stay repeatable.
    connect(cmbInserimentoSquadra_, &QComboBox::activated, this,
            [this] { esegui([this] { cmbInserimentoSquadra_Click(); }); });
    colonna->addLayout(scelta);
    auto *comandi = new QHBoxLayout;
    pulsante(comandi, "cmdSalvaNuovoGiocatore", "Salva Giocatore", &frmSquadreEloUfficiali::cmdSalvaNuovoGiocatore_Click);
    pulsante(comandi, "cmdInserimentoIntermedio", "Inserimento Intermedio",
             &frmSquadreEloUfficiali::cmdInserimentoIntermedio_Click);
    colonna->addLayout(comandi);
}

void frmSquadreEloUfficiali::Form_Load() {
    esegui([this] {
        const Database db(app().installazione().percorso(kEloUfficiali));
        const RichiesteListe r = richiesteIniziali();
        data1_->apri(db, r.nazionale);
        data2_->apri(db, r.fide);

        // Keeps the team box silent while it is being filled; otherwise a text change could run
        // the team-change step before the board box is ready. The block ends with this lambda, and
        // the step then runs once explicitly if there is at least one team.
        const QSignalBlocker bloccoSquadre(cmbInserimentoSquadra_);
        if (!riempiSquadreEScacchiere(FileDelTorneo::corrente(app().installazione(), app().stato),
                                      cmbInserimentoSquadra_, cmbInserimentoScacchiera_))
            app().ui().msgBox(QStringLiteral("Inserisci prima le squadre"));
    });
    // Setting the team box's text runs the team-change step, as every change of it does.
    if (cmbInserimentoSquadra_->count() > 0) esegui([this] { cmbInserimentoSquadra_Change(); });
}

void frmSquadreEloUfficiali::txtSelezione_Change() {
    const std::optional<RichiesteListe> r = richiesteRicerca(txtSelezione_->text());
    // Without a request both lists keep the rows they already show.
    if (!r) return;
    const Database db(app().installazione().percorso(kEloUfficiali));
    data1_->apri(db, r->nazionale);
    data2_->apri(db, r->fide);
}

void frmSquadreEloUfficiali::cmdAccettaEloItalia_Click() {
    // With no current row there is nothing to copy, and the member boxes stay as they are.
    if (!data1_->sorgente().corrente()) return;
    // Starts from what the member boxes hold now, so a field that the acceptance does not set
    // keeps its value, including one typed by hand or taken from the other list.
    DatiMembroUfficiale d = membro();
    // The values come from the bound boxes, not from the database. Every column asked for here
    // must have a box made in the constructor, because findChild returns null for an unknown name
    // and the result is used at once.
    accettaEloItalia(d, [this](const QString &c) { return findChild<QLineEdit *>(nomeLegato("txtFsi", c))->text(); });
    mostraMembro(d);
}

void frmSquadreEloUfficiali::AccettaEloFIDE_Click() {
    if (!data2_->sorgente().corrente()) return;
    DatiMembroUfficiale d = membro();
    // Only line edits with the "txtFide" prefix can be found this way; ACTIVE is a check box with
    // another prefix and cannot be read through this lookup.
    accettaEloFIDE(d, [this](const QString &c) { return findChild<QLineEdit *>(nomeLegato("txtFide", c))->text(); });
    mostraMembro(d);
}

DatiMembroUfficiale frmSquadreEloUfficiali::membro() const {
    // The values are matched to the fields by position. All are texts, so a swapped pair would
    // still compile and put data in the wrong field.
    return {txtNome_->text(),      txtProvincia_->text(),   txtNazioneFIDE_->text(), txtCategoria_->text(),
            txtEloItalia_->text(), txtKappaItalia_->text(), txtCodiceFSI_->text(),   txtDataNascita_->text(),
            txtEloFIDE_->text(),   txtIDFIDE_->text()};
}

// Writes all ten boxes, empty fields included, so passing a default value clears the whole member.
void frmSquadreEloUfficiali::mostraMembro(const DatiMembroUfficiale &d) {
    txtNome_->setText(d.nome);
    txtProvincia_->setText(d.provincia);
    txtNazioneFIDE_->setText(d.nazioneFide);
    txtCategoria_->setText(d.categoria);
    txtEloItalia_->setText(d.eloItalia);
    txtKappaItalia_->setText(d.kappaItalia);
    txtCodiceFSI_->setText(d.codiceFsi);
    txtDataNascita_->setText(d.nascita);
    txtEloFIDE_->setText(d.eloFide);
    txtIDFIDE_->setText(d.idFide);
}

void frmSquadreEloUfficiali::cmbInserimentoSquadra_Change() {
    const int t = numeroDaVoce(cmbInserimentoSquadra_->currentText());
    // When no positive board number comes back, the board box keeps its text, and that text is
    // still passed on to the team window below.
    if (const int b = primaScacchieraLibera(app().installazione(), app().stato, t); b > 0) {
        // The board number serves directly as the list index. With seven entries, indexes 0 to 6,
        // board 6 is selected from the list, while board 7 is written as the text " 7a -
        // Scacchiera".
        if (b < cmbInserimentoScacchiera_->count()) cmbInserimentoScacchiera_->setCurrentIndex(b);
        else cmbInserimentoScacchiera_->setEditText(testoScacchiera(b));
    }
    frmSquadre *f = app().forms().trova<frmSquadre>();
    if (!f) return;
    PannelloDatiSquadre &rosa = f->pannello<PannelloDatiSquadre>();
    // Both texts go in before the roster is rebuilt, so the rebuild works on the team just chosen.
    // It then proposes its own board: with boards 1 and 3 taken, this window shows 2 and the team
    // window 4.
    rosa.cmbInserimentoScacchiera()->setEditText(cmbInserimentoScacchiera_->currentText());
    rosa.cmbInserimentoSquadra()->setEditText(cmbInserimentoSquadra_->currentText());
    rosa.subCaricamentoOrdineScacchiera();
}

void frmSquadreEloUfficiali::cmbInserimentoSquadra_Click() { cmbInserimentoSquadra_Change(); }

void frmSquadreEloUfficiali::aggiornaRosaSquadre() {
    // Unlike the team-change step, this copies no team or board into the team window first.
    if (frmSquadre *f = app().forms().trova<frmSquadre>()) f->pannello<PannelloDatiSquadre>().subCaricamentoOrdineScacchiera();
}

void frmSquadreEloUfficiali::cmdSalvaNuovoGiocatore_Click() {
    // Stays 0 when the team window is not there or its roster has no selected entry.
    int selezionato = 0;
    if (frmSquadre *f = app().forms().trova<frmSquadre>()) {
        const ComboSemplice *rosa = f->pannello<PannelloDatiSquadre>().cmbFormazioneSquadra();
        if (rosa->currentIndex() >= 0) selezionato = rosa->currentData().toInt();
    }
    // Team and board are read from the visible text, not from the list index, because both boxes
    // are editable and may show a text that is no entry of their list.
    const EsitoRosa e = salvaGiocatoreUfficiale(app().installazione(), app().stato,
                                                numeroDaVoce(cmbInserimentoSquadra_->currentText()),
                                                numeroDaVoce(cmbInserimentoScacchiera_->currentText()), selezionato, membro());
    // On a refusal the member boxes and the search text are left alone, so the user can correct
    // the data and try again.
    if (e != EsitoRosa::Fatto) {
        app().ui().msgBox(testoEsito(e));
        return;
    }
    aggiornaRosaSquadre();
    mostraMembro({});
    txtSelezione_->clear();
    txtSelezione_->setFocus();
    // The saved player may have taken the board shown, so the lowest free one is worked out again
    // for the next entry.
    cmbInserimentoSquadra_Change();
}

void frmSquadreEloUfficiali::cmdInserimentoIntermedio_Click() {
    // Takes no roster selection, unlike the save: only the team, the board and the member are
    // passed.
    const EsitoRosa e = inserimentoIntermedioUfficiale(app().installazione(), app().stato,
                                                       numeroDaVoce(cmbInserimentoSquadra_->currentText()),
                                                       numeroDaVoce(cmbInserimentoScacchiera_->currentText()), membro());
    if (e != EsitoRosa::Fatto) {
        app().ui().msgBox(testoEsito(e));
        return;
    }
    aggiornaRosaSquadre();
    DatiMembroUfficiale vuoto;
    // The date of birth is carried over and stays in its box while the other nine are emptied. The
    // search text is not cleared here either.
    vuoto.nascita = txtDataNascita_->text();
    mostraMembro(vuoto);
    cmbInserimentoSquadra_Change();
}

}  // namespace talmor
