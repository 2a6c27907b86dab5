/*
 * Builds windows that edit local archive tables one row at a time. The base constructor creates
 * the data control first, because the helpers that add fields, check boxes and grids bind them to
 * it while the derived constructors lay out the window. No rows are read until Form_Load opens the
 * source; from then on the control fills the boxes and grids and takes the edits. Button clicks
 * and text changes reach their handlers through esegui. The clubs window also reopens the source
 * with a narrower statement as the user searches, and gives a new club a free code.
 */
#include "archive/ui/EditoriArchivio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "archive/Circoli.h"
#include "archive/ui/ControlloDati.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/ui/FlexGrid.h"

namespace talmor {

namespace {
// Gives the object name of one control of a numbered group: indice("txtFields", 5) is
// "txtFields(5)".
QString indice(const char *nome, size_t n) { return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(n); }
}  // namespace

EditoreArchivio::EditoreArchivio(Applicazione &app, const QString &nome, const QString &titolo,
                                 const QString &sorgente, bool rilegge)
    : Finestra(app, nome), sorgente_(sorgente), rilegge_(rilegge) {
    setWindowTitle(titolo);
    // Must exist before a derived constructor runs, since campo, spunta and griglia dereference
    // it.
    Data1 = new ControlloDati(*this, QStringLiteral("Data1"), QString(), this);
    Data1->Reposition = [this] {
        // The position counts from 0, so the first row reads "Record: 1".
        Data1->setDidascalia(QStringLiteral("Record: ") + QString::number(Data1->dati().posizione() + 1));
    };
    // Clearing mostra keeps the platform's own report from following, which would tell the user of
    // the same failed write twice.
    Data1->Error = [this](int, const QString &descrizione, bool &mostra) {
        this->app().ui().msgBox(QStringLiteral("Intercettato errore dei dati:") + descrizione, Pulsanti::OK);
        mostra = false;
    };
}

QLineEdit *EditoreArchivio::campo(QWidget *dove, QGridLayout *griglia, const QString &etichetta,
                                  const QString &colonna) {
    // Read once, before anything is added: placing the label extends the grid, and a second
    // reading would put the box one row lower.
    const int r = griglia->rowCount();
    auto *l = new QLabel(etichetta, dove);
    auto *t = new QLineEdit(dove);
    // The size before push_back is the index the box is about to get, so the number in the name,
    // the label's number and the position in txtFields agree.
    t->setObjectName(indice("txtFields", txtFields.size()));
    l->setObjectName(indice("lblLabels", txtFields.size()));
    griglia->addWidget(l, r, 0);
    griglia->addWidget(t, r, 1);
    Data1->lega(t, colonna);
    // textChanged also fires when code sets the text, so the virtual txtFields_Change runs on
    // moves between rows that change a box as well as on typing.
    connect(t, &QLineEdit::textChanged, this, [this] { esegui([this] { txtFields_Change(); }); });
    txtFields.push_back(t);
    return t;
}

// The layout is installed on the new central widget, so callers get that widget back with
// parentWidget() and use it as parent for their controls.
QVBoxLayout *EditoreArchivio::corpoVerticale() {
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    return new QVBoxLayout(corpo);
}

// The order of the list fixes the indices in txtFields, which frmCircoli relies on. A column
// "CAPCircolo" gets the label "CAPCircolo:".
void EditoreArchivio::campi(QWidget *dove, QGridLayout *griglia, std::initializer_list<const char *> colonne) {
    for (const char *c : colonne) campo(dove, griglia, QString::fromLatin1(c) + u':', QLatin1String(c));
}

// Registering the grid with Data1 is what fills it and makes a click on a row the current one; the
// callers only place it in a layout.
FlexGrid *EditoreArchivio::griglia(QWidget *dove, const char *nome) {
    auto *g = new FlexGrid(dove);
    g->setObjectName(QLatin1String(nome));
    Data1->legaGriglia(g);
    return g;
}

// Check boxes have a numbering of their own, apart from txtFields, and a change in one does not
// call txtFields_Change.
QCheckBox *EditoreArchivio::spunta(QWidget *dove, QGridLayout *griglia, const QString &etichetta,
                                   const QString &colonna) {
    const int r = griglia->rowCount();
    auto *c = new QCheckBox(dove);
    c->setObjectName(indice("chkFields", chkFields.size()));
    griglia->addWidget(new QLabel(etichetta, dove), r, 0);
    griglia->addWidget(c, r, 1);
    Data1->lega(c, colonna);
    chkFields.push_back(c);
    return c;
}

QWidget *EditoreArchivio::pulsanti(QWidget *dove) {
    auto *riga = new QWidget(dove);
    auto *h = new QHBoxLayout(riga);
    const struct {
        const char *nome, *testo;
        // A call through a pointer to a virtual member still dispatches on the object, so the
        // entry for cmdAdd_Click runs frmCircoli's override in that window.
        void (EditoreArchivio::*gestore)();
    } tasti[] = {{"cmdAdd", "Aggi&ungi", &EditoreArchivio::cmdAdd_Click},
                 {"cmdDelete", "&Elimina", &EditoreArchivio::cmdDelete_Click},
                 {"cmdRefresh", "&Refresh", &EditoreArchivio::cmdRefresh_Click},
                 {"cmdUpdate", "&Aggiorna", &EditoreArchivio::cmdUpdate_Click},
                 {"cmdClose", "&Chiudi", &EditoreArchivio::cmdClose_Click}};
    for (const auto &t : tasti) {
        auto *b = new QPushButton(QString::fromUtf8(t.testo), riga);
        b->setObjectName(QLatin1String(t.nome));
        // Copied out of the table because the lambda outlives it: tasti is gone when this method
        // returns.
        const auto gestore = t.gestore;
        connect(b, &QPushButton::clicked, this, [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
        h->addWidget(b);
    }
    return riga;
}

void EditoreArchivio::Form_Load() {
    esegui([this] {
        // The source is opened before dopoCaricamento because an override may need the grid's
        // columns: larghezzeGriglia sets widths only for columns that are there.
        Data1->apriSorgente(apriArchivioLocale(app().installazione()), sorgente_);
        dopoCaricamento();
    });
}

void EditoreArchivio::Form_Unload() {
    // Writes the pending row, so an edit the user has not yet left by moving to another row is
    // still stored.
    esegui([this] { Data1->scrivi(); });
}

void EditoreArchivio::cmdAdd_Click() { Data1->aggiungi(); }
void EditoreArchivio::cmdDelete_Click() { Data1->elimina(); }
void EditoreArchivio::cmdRefresh_Click() { Data1->aggiornaSorgente(); }
void EditoreArchivio::cmdUpdate_Click() {
    // The write comes before the new reading, which then includes the saved values and puts the
    // row where the source's order wants it.
    Data1->scrivi();
    if (rilegge_) Data1->aggiornaSorgente();
}
void EditoreArchivio::cmdClose_Click() { app().forms().scarica(this); }

// ---- frmCircoli ----

frmCircoli::frmCircoli(Applicazione &app)
    : EditoreArchivio(app, QStringLiteral("frmCircoli"), QStringLiteral("Circoli"), QStringLiteral("Circoli"), true) {
    QVBoxLayout *colonna = corpoVerticale();
    QWidget *corpo = colonna->parentWidget();
    auto *sopra = new QHBoxLayout;
    auto *g = new QGridLayout;
    // Two positions are used by number: txtFields[0] is SiglaCircolo, filled by cmdAdd_Click, and
    // txtFields[5] is ProvinciaCircolo, read by txtFields_Change. A column inserted before them
    // breaks both.
    campi(corpo, g,
          {"SiglaCircolo", "DenominazioneCircolo", "IndirizzoCircolo", "CAPCircolo", "CittaCircolo", "ProvinciaCircolo",
           "ResponsabileCircolo", "TelefonoResponsabileCircolo", "EmailResponsabileCircolo"});
    // Added on its own because its label differs from the column name; after the nine fields above
    // it is txtFields(9).
    campo(corpo, g, QStringLiteral("id FSI Circolo:"), QStringLiteral("IdFSICircolo"));
    lblRegione = new QLabel(corpo);
    lblRegione->setObjectName(QStringLiteral("lblRegione"));
    g->addWidget(lblRegione, 5, 2);
    sopra->addLayout(g);
    dbgCircoli = griglia(corpo, "dbgCircoli");
    sopra->addWidget(dbgCircoli, 1);
    colonna->addLayout(sopra, 1);

    auto *ricerca = new QGroupBox(QStringLiteral("Ricerca per"), corpo);
    ricerca->setObjectName(QStringLiteral("fraRicerca"));
    auto *r = new QHBoxLayout(ricerca);
    const auto opzione = [&](QRadioButton *&o, const char *nome, const char *testo, int genere) {
        o = new QRadioButton(QString::fromUtf8(testo), ricerca);
        o->setObjectName(QLatin1String(nome));
        // clicked, unlike toggled, is not emitted by setChecked, so ticking "Tutti" below opens no
        // source during construction, and a choice runs scelta once rather than also for the
        // button that goes off.
        connect(o, &QRadioButton::clicked, this, [this, genere] { esegui([this, genere] { scelta(genere); }); });
        r->addWidget(o);
    };
    opzione(optSelezioneTutti, "optSelezioneTutti", "Tutti", int(RicercaCircoli::Tutti));
    opzione(optSelezioneCodice, "optSelezioneCodice", "Codice", int(RicercaCircoli::Codice));
    opzione(optSelezioneRegione, "optSelezioneRegione", "Regione", int(RicercaCircoli::Regione));
    opzione(optSelezioneProvincia, "optSelezioneProvincia", "Provincia", int(RicercaCircoli::Provincia));
    optSelezioneTutti->setChecked(true);
    txtStringaSelezione = new QLineEdit(ricerca);
    txtStringaSelezione->setObjectName(QStringLiteral("txtStringaSelezione"));
    txtStringaSelezione->setMaxLength(1);
    connect(txtStringaSelezione, &QLineEdit::textChanged, this,
            [this] { esegui([this] { txtStringaSelezione_Change(); }); });
    r->addWidget(txtStringaSelezione, 1);
    colonna->addWidget(ricerca);
    colonna->addWidget(Data1);
    colonna->addWidget(pulsanti(corpo));
}

void frmCircoli::dopoCaricamento() { larghezzeGriglia(); }

void frmCircoli::larghezzeGriglia() {
    const int larghezze[] = {700, 2500, 0, 0, 2000, 500};
    GridData &d = dbgCircoli->dati();
    // The bound on Cols covers a grid with fewer than six columns. Columns from the seventh on
    // keep their width, and the two zeros leave columns 2 and 3 with none.
    for (int c = 0; c < 6 && c < d.Cols(); ++c) d.setColWidth(c, larghezze[c]);
    dbgCircoli->aggiorna();
}

void frmCircoli::txtFields_Change() {
    // Runs for a change in whichever text field, not just the province. The index needs six
    // fields, which the constructor has created before Form_Load fills them.
    lblRegione->setText(funRegioneProvincia(app().installazione(), txtFields[5]->text()));
}

void frmCircoli::scelta(int ricerca) {
    // Stored first, because changing the box below can run txtStringaSelezione_Change, which reads
    // it.
    ricerca_ = ricerca;
    txtStringaSelezione->setMaxLength(lunghezzaRicercaCircoli(RicercaCircoli(ricerca)));
    if (RicercaCircoli(ricerca) == RicercaCircoli::Tutti) {
        // Opened here explicitly because clear() emits no textChanged when the box is already
        // empty, and the full list would then not come back.
        Data1->apriSorgente(apriArchivioLocale(app().installazione()), QStringLiteral("Circoli"));
        larghezzeGriglia();
        txtStringaSelezione->clear();
        return;
    }
    // Drops what was typed for the previous kind of search. If there was text, the change handler
    // runs with an empty one; if the box was already empty, the rows stay as they are until
    // something is typed.
    txtStringaSelezione->clear();
    txtStringaSelezione->setFocus();
}

void frmCircoli::txtStringaSelezione_Change() {
    const RicercaCircoli r = RicercaCircoli(ricerca_);
    txtStringaSelezione->setMaxLength(lunghezzaRicercaCircoli(r));
    if (r == RicercaCircoli::Tutti && !txtStringaSelezione->text().isEmpty()) {
        // The clear calls this method again with an empty text, which passes the test and opens
        // the source; the outer call then has nothing left to do. Typing "R" under "Tutti" thus
        // ends with an empty box.
        txtStringaSelezione->clear();  // nothing can be typed
        return;
    }
    const SorgenteCircoli s = sorgenteCircoli(r, txtStringaSelezione->text());
    // Opening a source writes the row being left, so an edit in progress is stored before the
    // search replaces the rows.
    Data1->apriSorgente(apriArchivioLocale(app().installazione()), s.sql, s.parametri);
    larghezzeGriglia();
}

void frmCircoli::cmdAdd_Click() {
    dbgCircoli->hide();
    // Looked up before the new row is begun, so that with no code free the method can leave
    // without an empty row pending. Both ways out show the grid again.
    const auto codice = codiceLiberoCircolo(apriArchivioLocale(app().installazione()));
    if (!codice) {
        dbgCircoli->show();
        app().ui().msgBox(QStringLiteral("Nessun codice libero da AA a ZZ."));
        return;
    }
    Data1->aggiungi();
    // Comes after aggiungi so that the code goes into the new row and not into the one that was
    // current. setText shows it in the box, and imposta on the source puts it into the record.
    txtFields[0]->setText(*codice);
    Data1->dati().imposta(QStringLiteral("SiglaCircolo"), *codice);
    dbgCircoli->show();
}

// ---- frmDatiScuole ----

frmDatiScuole::frmDatiScuole(Applicazione &app)
    : EditoreArchivio(app, QStringLiteral("frmDatiScuole"), QStringLiteral("Scuole"),
                      QStringLiteral("SELECT * FROM Scuole ORDER BY Provincia,Citta,TipoScuola,Denominazione"), true) {
    // The source is sorted by Provincia, Citta, TipoScuola and Denominazione and is read again
    // after "Aggiorna", so a school whose province was changed moves to its new place in the list.
    QVBoxLayout *colonna = corpoVerticale();
    QWidget *corpo = colonna->parentWidget();
    auto *sopra = new QHBoxLayout;
    auto *g = new QGridLayout;
    campi(corpo, g,
          {"IdScuola", "TipoScuola", "Denominazione", "Citta", "Provincia", "NomeReferente", "IndirizzoReferente",
           "CAPReferente", "CittaReferente", "ProvinciaReferente", "TelefonoReferente", "RuoloReferente", "email"});
    sopra->addLayout(g);
    dbgScuole = griglia(corpo, "dbgScuole");
    sopra->addWidget(dbgScuole, 1);
    colonna->addLayout(sopra, 1);
    colonna->addWidget(Data1);
    colonna->addWidget(pulsanti(corpo));
}

// ---- frmTorneiAggiornati ----

frmTorneiAggiornati::frmTorneiAggiornati(Applicazione &app)
    : EditoreArchivio(app, QStringLiteral("frmTorneiAggiornati"), QStringLiteral("Correzioni - Tornei Aggiornati"),
                      QStringLiteral("Select * FROM TorneiAggiornati ORDER BY DataAggiornamento DESC"), false) {
    // Here "Aggiorna" writes without reading again: after a change to DataAggiornamento the
    // newest-first order is restored by "Refresh".
    QVBoxLayout *colonna = corpoVerticale();
    QWidget *corpo = colonna->parentWidget();
    auto *schede = new QTabWidget(corpo);
    schede->setObjectName(QStringLiteral("SSTab1"));
    auto *elenco = new QWidget(schede);
    auto *e = new QVBoxLayout(elenco);
    // The list and the fields on the other tabs share Data1, so a row clicked here is the one the
    // other tabs show.
    DBGrid1 = griglia(elenco, "DBGrid1");
    e->addWidget(DBGrid1);
    schede->addTab(elenco, QStringLiteral("Elenco Tornei Aggiornati"));

    auto *generali = new QWidget(schede);
    auto *g = new QGridLayout(generali);
    campo(generali, g, QStringLiteral("ID:"), QStringLiteral("IDTorneo"));
    campi(generali, g,
          {"DataAggiornamento", "NomeArchivioElo", "DataInizio", "DataFine", "OrarioInizio", "Localita", "Provincia",
           "CircoloOrg", "Denominazione", "Responsabile", "TelResponsabile", "Arbitro", "MediaElo", "TipoGara",
           "Validita", "Titolo1", "Titolo2", "Titolo3", "TipoAccoppiamento", "TempoRiflessione", "NumeroTurni",
           "Regolamento", "NumeroGiocatori", "PrimoClassificato", "SecondoClassificato", "TerzoClassificato",
           "NomeFileTorneo"});
    // Placed between two runs of text fields without taking a number from them: this is
    // chkFields(0), NomeFileTorneo before it is txtFields(27) and TurnoInCorso after it is
    // txtFields(28).
    spunta(generali, g, QStringLiteral("EloItalia:"), QStringLiteral("EloItalia"));
    campi(generali, g, {"TurnoInCorso", "TurnoAttivo", "TipoTorneo", "TipoTabellaElo"});
    schede->addTab(generali, QStringLiteral("Dati Generali"));

    auto *squadre = new QWidget(schede);
    auto *s = new QGridLayout(squadre);
    spunta(squadre, s, QStringLiteral("SquadreColore1aScacc:"), QStringLiteral("SquadreColore1aScacc"));
    spunta(squadre, s, QStringLiteral("SquadrePuntiSquadra:"), QStringLiteral("SquadrePuntiSquadra"));
    campo(squadre, s, QStringLiteral("NumeroGiocSquadra:"), QStringLiteral("NumeroGiocSquadra"));
    spunta(squadre, s, QStringLiteral("SquadreElencoOrdinato:"), QStringLiteral("SquadreElencoOrdinato"));
    // The empty row after the last takes the spare height and keeps the few fields together at the
    // top.
    s->setRowStretch(s->rowCount(), 1);
    schede->addTab(squadre, QStringLiteral("Dati Tornei Squadre"));
    // Indices count from 0, so the window opens on "Dati Tornei Squadre"; the call has to follow
    // the third addTab.
    schede->setCurrentIndex(2);
    colonna->addWidget(schede, 1);
    colonna->addWidget(Data1);
    colonna->addWidget(pulsanti(corpo));
}

}  // namespace talmor
