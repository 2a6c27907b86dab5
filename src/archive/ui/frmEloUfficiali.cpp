/*
 * Shows the national and FIDE rating lists, one player of each at a time, and copies the shown
 * values into other windows. Form_Load opens both lists from one database, and a text in the
 * search box points both at new requests. The accept buttons read the bound boxes, not the
 * database, so what they pass on is the row on screen. One group writes into the main window's
 * registration card, the other hands its values to the homologation data window; the method that
 * opens the viewer for a purpose reveals the matching buttons. Targets are looked up at each
 * click, and nothing is written when they are not loaded.
 */
#include "archive/ui/frmEloUfficiali.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/ListeUfficiali.h"
#include "archive/RicercaListe.h"
#include "archive/ui/ControlloDati.h"
#include "core/ui/frmTorneo.h"
#include "events/ui/frmGestidatiFestival.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

namespace {

// The registration card's rows that the accept buttons write (column 1).
enum RigaScheda {
    // These are row positions in the grid msgAnagrafe and must follow its layout. Rows in the
    // gaps, such as 3 to 9, are not touched here.
    kCognomeNome = 1,
    kCategoria = 2,
    kProvincia = 10,
    kDataNascita = 12,
    kEloPrincipale = 13,
    kKappaPrincipale = 14,
    kCodiceFSI = 17,
    kCodiceFIDE = 19,
    kEloFIDE = 20,
    kNazioneFIDE = 21,
};

// Day, month and the last two digits of the year of a shown date: its characters 1 and 2, 4 and 5,
// and its last two.
QString seiCifre(const QString &data) {
    // Positions count from 1 and the separators are skipped: "25/12/1980" becomes "251280".
    return basic::Mid(data, 1, 2) + basic::Mid(data, 4, 2) + basic::Right(data, 2);
}

// Used both to name a box and to find it again, so the two cannot drift apart. "EloFide" gives
// "txtEloFide"; removing the spaces from "Data di nascita" would give "Datadinascita", hence its
// own case, "txtDataDiNascita".
QString nomeCasella(const QString &campo) {
    QString n = campo;
    n.remove(u' ');
    if (campo.compare(QLatin1String("Data di nascita"), Qt::CaseInsensitive) == 0)
        n = QStringLiteral("DataDiNascita");
    return QStringLiteral("txt") + n;
}

}  // namespace

frmEloUfficiali::frmEloUfficiali(Applicazione &app) : Finestra(app, QStringLiteral("frmEloUfficiali")) {
    setWindowTitle(QStringLiteral("Elofsi - ELO Fide"));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    auto *colonna = new QVBoxLayout(corpo);

    // The name does not say which list a box belongs to, so a field name used in both lists would
    // make the lookup by name ambiguous.
    const auto nuovaCasella = [&](const QString &campo, ControlloDati *d) {
        auto *t = new QLineEdit(corpo);
        t->setObjectName(nomeCasella(campo));
        d->lega(t, campo);
        return t;
    };

    // The national list.
    data1_ = new ControlloDati(*this, QStringLiteral("Data1"), QStringLiteral("Elo Italia"), corpo);
    auto *nazionale = new QGridLayout;
    // A label takes column c and its box c + 1, so pairs start at column 0 or 2: Cod.FSI, at 2,
    // has its box in column 3.
    const auto riga = [&](int r, int c, const char *etichetta, QWidget *w) {
        nazionale->addWidget(new QLabel(QString::fromUtf8(etichetta), corpo), r, c);
        nazionale->addWidget(w, r, c + 1);
    };
    riga(0, 0, "CognomeNome:", nuovaCasella(QStringLiteral("CognomeNome"), data1_));
    // The rapid rating and its K share one cell, so they go in as a layout of their own; riga
    // places a single widget.
    auto *rapid = new QHBoxLayout;
    rapid->addWidget(nuovaCasella(QStringLiteral("EloRapid"), data1_));
    rapid->addWidget(nuovaCasella(QStringLiteral("KappaRapid"), data1_));
    nazionale->addWidget(new QLabel(QStringLiteral("Dati Elo Rapid:"), corpo), 0, 2);
    nazionale->addLayout(rapid, 0, 3);
    riga(1, 0, "Categoria:", nuovaCasella(QStringLiteral("Categoria"), data1_));
    riga(2, 0, "Provincia:", nuovaCasella(QStringLiteral("Provincia"), data1_));
    riga(3, 0, "EloItalia:", nuovaCasella(QStringLiteral("EloItalia"), data1_));
    riga(4, 0, "KappaItalia:", nuovaCasella(QStringLiteral("KappaItalia"), data1_));
    riga(4, 2, "Cod.FSI:", nuovaCasella(QStringLiteral("IDElo"), data1_));
    riga(5, 0, "EloFide:", nuovaCasella(QStringLiteral("EloFide"), data1_));
    riga(6, 0, "Data di nascita:", nuovaCasella(QStringLiteral("Data di nascita"), data1_));
    riga(7, 0, "DataAggiornamento:", nuovaCasella(QStringLiteral("DataAggiornamento"), data1_));
    colonna->addLayout(nazionale);
    colonna->addWidget(data1_);

    // The search box and the accept buttons, hidden until an opener shows its own.
    txtSelezione_ = new QLineEdit(corpo);
    txtSelezione_->setObjectName(QStringLiteral("txtSelezione"));
    connect(txtSelezione_, &QLineEdit::textChanged, this,
            [this] { esegui([this] { txtSelezione_Change(); }); });
    colonna->addWidget(txtSelezione_);
    auto *pulsanti = new QHBoxLayout;
    // The object name is the key by which the opening methods find a button. They use the result
    // of findChild without a test, so a name changed here must be changed there too.
    const auto pulsante = [&](const char *nome, const char *testo, void (frmEloUfficiali::*gestore)()) {
        auto *b = new QPushButton(QString::fromUtf8(testo), corpo);
        b->setObjectName(QLatin1String(nome));
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this,
                [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
        pulsanti->addWidget(b);
    };
    pulsante("cmdAccettaEloItalia", "Accetta Elo Italia", &frmEloUfficiali::cmdAccettaEloItalia_Click);
    pulsante("cmdAccettaEloRapid", "Accetta Elo Rapid", &frmEloUfficiali::cmdAccettaEloRapid_Click);
    pulsante("cmdAccettaEloFIDE", "Accetta Elo FIDE", &frmEloUfficiali::cmdAccettaEloFIDE_Click);
    // Same captions as the buttons above but another target: these two pass their values to the
    // homologation data window, not to the registration card.
    pulsante("cmdAccettaEloItaliaFestival", "Accetta Elo Italia", &frmEloUfficiali::cmdAccettaEloItaliaFestival_Click);
    pulsante("cmdAccettaEloFIDEFestival", "Accetta Elo FIDE", &frmEloUfficiali::cmdAccettaEloFIDEFestival_Click);
    colonna->addLayout(pulsanti);

    // The FIDE list.
    data2_ = new ControlloDati(*this, QStringLiteral("Data2"), QStringLiteral("Elo FIDE"), corpo);
    auto *fide = new QFormLayout;
    for (const char *campo : {"ID_NUMBER", "NAME", "TITLE", "COUNTRY", "RO", "GAMES", "BIRTHDAY"})
        fide->addRow(QString::fromLatin1(campo) + u':', nuovaCasella(QLatin1String(campo), data2_));
    auto *attivo = new QCheckBox(corpo);
    attivo->setObjectName(QStringLiteral("chkACTIVE"));
    data2_->lega(attivo, QStringLiteral("ACTIVE"));
    fide->addRow(QStringLiteral("ACTIVE:"), attivo);
    colonna->addLayout(fide);
    colonna->addWidget(data2_);
}

void frmEloUfficiali::Form_Load() {
    esegui([this] {
        const Database db(app().installazione().percorso(kEloUfficiali));
        const RichiesteListe r = richiesteIniziali();
        data1_->apri(db, r.nazionale);
        data2_->apri(db, r.fide);
    });
}

void frmEloUfficiali::mostraPerIscrizione() {
    // The viewer can also open without the main window; it is then simply shown.
    if (Finestra *principale = app().forms().trova(QStringLiteral("frmTorneo"))) mostraSopra(*principale);
    else show();
    // Moves the window sideways and keeps its height on the screen: y() is in pixels and is
    // converted, while 7500 twips are 500 pixels at 96 dpi.
    spostaTwips(7500, twips(y()));
    for (const char *nome : {"cmdAccettaEloItalia", "cmdAccettaEloRapid", "cmdAccettaEloFIDE"})
        findChild<QPushButton *>(QLatin1String(nome))->setVisible(true);
}

void frmEloUfficiali::txtSelezione_Change() {
    const std::optional<RichiesteListe> r = richiesteRicerca(txtSelezione_->text());
    // No request comes back for a text that calls for no search, and both lists then stay on the
    // rows they show.
    if (!r) return;
    const Database db(app().installazione().percorso(kEloUfficiali));
    data1_->apri(db, r->nazionale);
    data2_->apri(db, r->fide);
}

// Null for a field that has no box. mostrato uses the result without a test, so it may be given
// only fields bound in the constructor.
QLineEdit *frmEloUfficiali::casella(const QString &campo) const {
    return findChild<QLineEdit *>(nomeCasella(campo));
}

QString frmEloUfficiali::mostrato(const QString &campo) const {
    return casella(campo)->text();
}

// Null when the main window is not loaded or has no grid of that name; callers must test it.
FlexGrid *frmEloUfficiali::griglia(const QString &nome) const {
    frmTorneo *f = app().forms().trova<frmTorneo>();
    return f ? f->findChild<FlexGrid *>(nome) : nullptr;
}

void frmEloUfficiali::accettaEloItalia(bool rapid) {
    // The card belongs to the main window; once that is gone there is nothing to write into.
    FlexGrid *scheda = griglia(QStringLiteral("msgAnagrafe"));
    if (!scheda) return;
    const FlexGrid *iscritti = griglia(QStringLiteral("msgDatiIndividualiTorneo"));
    // The row count serves as the draw number offered to the new entrant: one heading row and 12
    // entrants make 13 rows, hence "Sorteggio n. 13". Without the grid the number is 1.
    const int righe = iscritti ? iscritti->dati().Rows() : 1;
    GridData &d = scheda->dati();
    d.setTextMatrix(0, 0, QStringLiteral("Sorteggio n. ") + basic::cifre(righe));
    // With no current row in the national list the boxes are empty, and empty texts replace what
    // the card held.
    d.setTextMatrix(kCognomeNome, 1, mostrato(QStringLiteral("CognomeNome")));
    d.setTextMatrix(kCategoria, 1, mostrato(QStringLiteral("Categoria")));
    d.setTextMatrix(kProvincia, 1, mostrato(QStringLiteral("Provincia")));
    d.setTextMatrix(kDataNascita, 1, seiCifre(mostrato(QStringLiteral("Data di nascita"))));
    const QString eloFide = mostrato(QStringLiteral("EloFide"));
    // The rapid rating takes its own K whatever the FIDE rating is. Otherwise KappaItalia counts
    // only for a player without a FIDE rating: with EloFide "1850" the card gets K "0", with "0"
    // it gets the K shown.
    if (rapid) {
        d.setTextMatrix(kEloPrincipale, 1, mostrato(QStringLiteral("EloRapid")));
        d.setTextMatrix(kKappaPrincipale, 1, mostrato(QStringLiteral("KappaRapid")));
    } else {
        d.setTextMatrix(kEloPrincipale, 1, mostrato(QStringLiteral("EloItalia")));
        d.setTextMatrix(
            kKappaPrincipale, 1,
            basic::Val(eloFide) <= 0 ? mostrato(QStringLiteral("KappaItalia")) : QStringLiteral("0"));
    }
    // The FIDE code and country are not written here; they keep their values until
    // cmdAccettaEloFIDE_Click fills them.
    d.setTextMatrix(kCodiceFSI, 1, mostrato(QStringLiteral("IDElo")));
    d.setTextMatrix(kEloFIDE, 1, eloFide);
}

void frmEloUfficiali::cmdAccettaEloItalia_Click() {
    accettaEloItalia(false);
}

void frmEloUfficiali::cmdAccettaEloRapid_Click() {
    accettaEloItalia(true);
}

void frmEloUfficiali::cmdAccettaEloFIDE_Click() {
    FlexGrid *scheda = griglia(QStringLiteral("msgAnagrafe"));
    if (!scheda) return;
    GridData &d = scheda->dati();
    // Name and category are taken from the FIDE list only for a card with no name yet, so those
    // accepted from the national list stay.
    if (basic::Trim(d.TextMatrix(kCognomeNome, 1)).isEmpty()) {
        d.setTextMatrix(kCognomeNome, 1, mostrato(QStringLiteral("NAME")));
        d.setTextMatrix(kCategoria, 1, mostrato(QStringLiteral("TITLE")));
    }
    // A date already on the card, such as "251280", has a value other than 0 and is kept; a blank
    // one counts as 0 and is filled.
    if (basic::Val(d.TextMatrix(kDataNascita, 1)) == 0)
        d.setTextMatrix(kDataNascita, 1, seiCifre(mostrato(QStringLiteral("BIRTHDAY"))));
    d.setTextMatrix(kCodiceFIDE, 1, mostrato(QStringLiteral("ID_NUMBER")));
    d.setTextMatrix(kEloFIDE, 1, mostrato(QStringLiteral("RO")));
    d.setTextMatrix(kNazioneFIDE, 1, mostrato(QStringLiteral("COUNTRY")));
    // Unlike name and date, the main rating and K are replaced without a test, so the last button
    // pressed decides. After a national 1900, accepting a FIDE 1850 leaves 1850 as both main and
    // FIDE rating, with K "0".
    d.setTextMatrix(kKappaPrincipale, 1, QStringLiteral("0"));
    d.setTextMatrix(kEloPrincipale, 1, mostrato(QStringLiteral("RO")));
}

// ---- The homologation data window's accept buttons ----

void frmEloUfficiali::mostraPerOmologazione(const QString &selezione) {
    // Only the buttons are revealed here; showing the window itself is left to the caller.
    for (const char *nome : {"cmdAccettaEloItaliaFestival", "cmdAccettaEloFIDEFestival"})
        findChild<QPushButton *>(QLatin1String(nome))->setVisible(true);
    // Setting the text fires textChanged, which runs the search at once. A text equal to the one
    // in the box fires nothing, and the lists stay where they are.
    txtSelezione_->setText(selezione);
}

void frmEloUfficiali::cmdAccettaEloItaliaFestival_Click() {
    if (frmGestidatiFestival *f = app().forms().trova<frmGestidatiFestival>())
        f->accettaEloItalia(mostrato(QStringLiteral("Categoria")), mostrato(QStringLiteral("EloItalia")),
                            mostrato(QStringLiteral("KappaItalia")));
}

void frmEloUfficiali::cmdAccettaEloFIDEFestival_Click() {
    if (frmGestidatiFestival *f = app().forms().trova<frmGestidatiFestival>())
        f->accettaEloFIDE(mostrato(QStringLiteral("ID_NUMBER")),
                          basic::Str(static_cast<long long>(basic::Val(mostrato(QStringLiteral("RO"))))).trimmed(),
                          mostrato(QStringLiteral("COUNTRY")));
}

}  // namespace talmor
