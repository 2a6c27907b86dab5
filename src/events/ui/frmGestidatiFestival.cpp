/*
 * Edits the homologation data of the current event on six tabbed pages, whose boxes are bound to
 * columns of its tables through ControlloDati objects. The constructor builds the pages and
 * records each bound box in campi_; caricamento then opens the tables and enables the boxes whose
 * table exists. A list choice goes through scelta into its box, and some choices set further
 * columns too. Fees and the count of substitute documents are worked out from the database and not
 * from the screen, so pending edits are written before the calculation, and the fee grid is
 * refreshed after it.
 */
#include "events/ui/frmGestidatiFestival.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "archive/ui/ControlloDati.h"
#include "archive/ui/frmEloUfficiali.h"
#include "events/DirittiFSI.h"
#include "events/Festival.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {

// The three blanks that chkNuovaTessera_Click puts in a field or list to show it as unset.
const QString kTre = QStringLiteral("   ");
// Has to stay letter for letter the same as the entry of cmbScegliDocumento: the handlers compare
// the chosen text and the stored document with it.
const QString kNuovaTessera = QStringLiteral("Nuova tessera");

QStringList voci(std::initializer_list<const char *> v) {
    QStringList l;
    for (const char *s : v) l << QString::fromUtf8(s);
    return l;
}

// The pages of SSTab1, in order.
enum Pagina { kGiocatori, kArbitri, kTornei, kFestival, kTecnici, kChiusura };

}  // namespace

frmGestidatiFestival::frmGestidatiFestival(Applicazione &app)
    : Finestra(app, QStringLiteral("frmGestidatiFestival")) {
    erroriConFile();
    setWindowTitle(QStringLiteral("Gestione dati per omologazione gara"));
    resize(pixel(10455), pixel(8040));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    auto *colonna = new QVBoxLayout(corpo);
    SSTab1 = new QTabWidget(corpo);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    colonna->addWidget(SSTab1);

    // The objects are made before the pages because campo binds each box at once. Data1 serves
    // both player pages, Data2 the arbiters, Data3 the tournaments, Data4 the fee grid, Data5 its
    // detail and Data6 the event's own data. None has a source yet; that comes with caricamento,
    // and for Data5 with a click on a fee row.
    Data1 = new ControlloDati(*this, QStringLiteral("Data1"), QString(), nullptr);
    Data2 = new ControlloDati(*this, QStringLiteral("Data2"), QStringLiteral("Dati Arbitri"), nullptr);
    Data3 = new ControlloDati(*this, QStringLiteral("Data3"), QStringLiteral("Dati dei singoli tornei"), nullptr);
    Data4 = new ControlloDati(*this, QStringLiteral("Data4"), QString(), nullptr);
    Data5 = new ControlloDati(*this, QStringLiteral("Data5"), QString(), nullptr);
    Data6 = new ControlloDati(*this, QStringLiteral("Data6"), QString(), nullptr);
    // A database error is shown as its bare description, and mostra goes back as false.
    for (ControlloDati *d : {Data1, Data2, Data3, Data4, Data5, Data6})
        d->Error = [this](int, const QString &descrizione, bool &mostra) {
            this->app().ui().msgBox(descrizione);
            mostra = false;
        };

    // Tabs are numbered in the order of these calls, and caricamento selects them by the values of
    // Pagina. A page added or moved here needs the same change in the enum.
    auto pagina = [&](const char *titolo) {
        auto *p = new QWidget(SSTab1);
        SSTab1->addTab(p, QString::fromUtf8(titolo));
        return p;
    };

    // Page 0: the player's registration and card data.
    QWidget *p0 = pagina("Dati giocatori");
    auto *g0 = new QGridLayout(p0);
    campo(p0, g0, "Torneo:", Data1, "Torneo", 25);
    campo(p0, g0, "CognomeNome:", Data1, "CognomeNome", 30);
    // The closing true marks a field whose value comes from a list: caricamento makes the box
    // read-only. The number before it is the greatest length. The list must be created directly
    // after its field, because lista places itself in the last row of the layout.
    campo(p0, g0, "Categoria:", Data1, "Categoria", 2, true);
    cmbCategoria = lista(p0, g0, "cmbCategoria",
                         voci({"     ", "g", "i", "f", "wg", "wi", "wf", "-M", "CM", "1N", "2N", "3N", "1S", "2S", "NC"}));
    campo(p0, g0, "DataDiNascita:", Data1, "DataDiNascita");
    campo(p0, g0, "Sesso:", Data1, "Sesso", 1);
    campo(p0, g0, "NazioneFIDE:", Data1, "NazioneFIDE", 3);
    campo(p0, g0, "Citta:", Data1, "Citta", 20);
    campo(p0, g0, "Provincia:", Data1, "Provincia", 2);
    campo(p0, g0, "C.A.P.:", Data1, "CAP", 5);
    campo(p0, g0, "Indirizzo:", Data1, "Indirizzo", 30);
    campo(p0, g0, "CodiceFSI:", Data1, "CodiceFSI", 12);
    campo(p0, g0, "EloItalia:", Data1, "EloItalia");
    campo(p0, g0, "CodiceFIDE:", Data1, "CodiceFIDE", 20);
    campo(p0, g0, "EloFIDE:", Data1, "EloFIDE");
    campo(p0, g0, "Circolo:", Data1, "Circolo", 30);
    campo(p0, g0, "Documento:", Data1, "Documento", 20, true);
    cmbScegliDocumento = lista(p0, g0, "cmbScegliDocumento",
                               voci({"     ", "Autocertificazione", "Dichiarazione Pres.", "Ricevuta Circolo",
                                     "Nuova tessera", "Straniero"}));
    campo(p0, g0, "Note:", Data1, "Note", 30);
    campo(p0, g0, "Tipo tesseramento:", Data1, "TipoTesseramentoDaFare", 30, true);
    cmbScegliTipoTessera = lista(p0, g0, "cmbScegliTipoTessera",
                                 voci({"   ", "Agonistico", "Junior", "Ordinario", "Integrazione"}));
    chkEsenzioneQuota = new QCheckBox(QStringLiteral("Esente quota"), p0);
    chkEsenzioneQuota->setObjectName(QStringLiteral("chkEsenzioneQuota"));
    Data1->lega(chkEsenzioneQuota, QStringLiteral("EsenteOmologazione"));
    chkNuovaTessera = new QCheckBox(QStringLiteral("Tesseramento"), p0);
    chkNuovaTessera->setObjectName(QStringLiteral("chkNuovaTessera"));
    Data1->lega(chkNuovaTessera, QStringLiteral("FareTesseramento"));
    // Taken once, before either box is added, so both land in the same new row; asking again after
    // the first would put the second one row lower.
    int r = g0->rowCount();
    g0->addWidget(chkEsenzioneQuota, r, 0);
    g0->addWidget(chkNuovaTessera, r, 1);
    // The user's clicks only: code that ticks a box, or a move to another row, runs no handler.
    connect(chkEsenzioneQuota, &QCheckBox::clicked, this, [this] { esegui([this] { chkEsenzioneQuota_Click(); }); });
    connect(chkNuovaTessera, &QCheckBox::clicked, this,
            [this](bool s) { esegui([this, s] { chkNuovaTessera_Click(s); }); });
    // The buttons act on Data1 from here, since the bar of Data1 itself sits on the page "Dati
    // Tecnici".
    auto *tasti = new QWidget(p0);
    auto *h = new QHBoxLayout(tasti);
    for (QPushButton *b : {pulsante(tasti, "cmdAdd", QStringLiteral("Aggi&ungi"), &frmGestidatiFestival::cmdAdd_Click),
                           pulsante(tasti, "cmdDelete", QStringLiteral("&Elimina"), &frmGestidatiFestival::cmdDelete_Click),
                           pulsante(tasti, "cmdIndietro", QStringLiteral("<"), &frmGestidatiFestival::cmdIndietro_Click),
                           pulsante(tasti, "cmdAvanti", QStringLiteral(">"), &frmGestidatiFestival::cmdAvanti_Click),
                           pulsante(tasti, "cmdDatiEloUfficiali", QStringLiteral("Vedi Archivi Elo Ufficiali"),
                                    &frmGestidatiFestival::cmdDatiEloUfficiali_Click)})
        h->addWidget(b);
    g0->addWidget(tasti, g0->rowCount(), 0, 1, 3);
    dbgRicerca = new FlexGrid(p0);
    dbgRicerca->setObjectName(QStringLiteral("dbgRicerca"));
    Data1->legaGriglia(dbgRicerca);
    // Added last, so rowCount covers all rows made above and the grid runs down the full height at
    // the right of the fields.
    g0->addWidget(dbgRicerca, 0, 3, g0->rowCount(), 1);

    // Page 1: the arbiters.
    QWidget *p1 = pagina("Arbitri");
    auto *g1 = new QGridLayout(p1);
    campo(p1, g1, "TitoloArbitro:", Data2, "TitoloArbitro", 0, true);
    cmbQualificaArbitro = lista(p1, g1, "cmbQualificaArbitro", voci({"   ", "AI", "AF", "AN", "CAN", "AR", "Asp"}));
    campo(p1, g1, "CognomeNome:", Data2, "CognomeNomeArbitro", 30);
    campo(p1, g1, "NumeroTesseraFSI:", Data2, "NumeroTesseraFSI");
    campo(p1, g1, "RuoloNelTorneo:", Data2, "RuoloNelTorneo", 30, true);
    cmbRuoloArbitro = lista(p1, g1, "cmbRuoloArbitro",
                            voci({" ", "Arbitro principale", "Vice direttore gara", "Responsabile di torneo",
                                  "Arbitro di sala", "Addetto Elaborazione dati", "Aiuto Generico"}));
    txtGiudizio = campoRighe(p1, g1, "Giudizio:", Data2, "Giudizio");
    g1->addWidget(pulsante(p1, "cmdEliminaRecord", QStringLiteral("Elimina Record"),
                           &frmGestidatiFestival::cmdEliminaRecord_Click),
                  g1->rowCount(), 0);
    g1->addWidget(Data2, g1->rowCount(), 0, 1, 3);

    // Page 2: the member tournaments.
    QWidget *p2 = pagina("Tornei");
    auto *g2 = new QGridLayout(p2);
    lblNumeroTornei = new QLabel(QStringLiteral("Numero tornei nel festival"), p2);
    lblNumeroTornei->setObjectName(QStringLiteral("lblNumeroTornei"));
    // A new QGridLayout already counts one row, so the fields that follow start at row 1 and leave
    // row 0 to this label.
    g2->addWidget(lblNumeroTornei, 0, 0, 1, 3);
    campo(p2, g2, "Denominazione:", Data3, "Denominazione", 30);
    campo(p2, g2, "Data Inizio:", Data3, "DataInizio");
    campo(p2, g2, "Data Fine:", Data3, "DataFine");
    campo(p2, g2, "Orario Inizio:", Data3, "OrarioInizio", 8);
    campo(p2, g2, "Localita:", Data3, "Localita", 20);
    campo(p2, g2, "Provincia:", Data3, "Provincia", 2);
    campo(p2, g2, "Tipo Gara:", Data3, "TipoGara", 30, true);
    cmbTipoGara = lista(p2, g2, "cmbTipoGara",
                        voci({"   ", "Torneo Categoria", "Open Integrale", "Torneo Promozione", "Campionato Provinciale",
                              "Campionato Regionale", "Campionato Cittadino", "Campionato Sociale", "Torneo locale"}));
    campo(p2, g2, "Tipo Accoppiamento:", Data3, "TipoAccoppiamento", 30, true);
    cmbTipoAccoppiamento = lista(p2, g2, "cmbTipoAccoppiamento",
                                 voci({"   ", "Individuale Svizzero", "Individuale Italosvizzero", "Individuale Italiana"}));
    campo(p2, g2, "Regolamento torneo:", Data3, "TipoRegolamento", 30, true);
    // Entries are passed on exactly as written, so the blanks after "Bonus" go to the field with
    // it.
    cmbTipoRegolamento = lista(p2, g2, "cmbTipoRegolamento",
                               voci({"Bonus   ", "Controllo+Bonus", "Controlli", "Controlli+QPF", "Lampo", "QPF", "Rapid"}));
    campo(p2, g2, "Tempo di riflessione:", Data3, "TempoDiRiflessione", 30);
    campo(p2, g2, "Numero turni:", Data3, "NumeroTurni");
    g2->addWidget(Data3, g2->rowCount(), 0, 1, 3);

    // Page 3: the event's own data.
    QWidget *p3 = pagina("Dati Festival");
    auto *g3 = new QGridLayout(p3);
    campo(p3, g3, "CircoloOrganizzatore:", Data6, "CircoloOrganizzatore");
    campo(p3, g3, "DataFine:", Data6, "DataFine");
    campo(p3, g3, "DataInizio:", Data6, "DataInizio");
    campo(p3, g3, "Denominazione:", Data6, "Denominazione", 50);
    campo(p3, g3, "Localita:", Data6, "Localita");
    campo(p3, g3, "Provincia:", Data6, "Provincia");
    campo(p3, g3, "Nazione FIDE:", Data6, "NazioneFIDE");
    campo(p3, g3, "NomeResponsabile:", Data6, "NomeResponsabile");
    campo(p3, g3, "TelefonoResponsabile:", Data6, "TelefonoResponsabile");
    txtNote = campoRighe(p3, g3, "Annotazioni a verbale:", Data6, "Note");
    auto *allegati = new QGroupBox(QStringLiteral("Allegati:"), p3);
    auto *ga = new QGridLayout(allegati);
    chkRapportoDisciplinare = new QCheckBox(QStringLiteral("Rapporto disciplinare"), allegati);
    chkRapportoDisciplinare->setObjectName(QStringLiteral("chkRapportoDisciplinare"));
    Data6->lega(chkRapportoDisciplinare, QStringLiteral("RapportoDisciplinare"));
    ga->addWidget(chkRapportoDisciplinare, 0, 0, 1, 2);
    ga->addWidget(new QLabel(QStringLiteral("N.Allegati sost. tesseramento"), allegati), 1, 0);
    // Not bound to a column: it shows the number from funCalcolaDocumentiSostitutivi, set again
    // after a load and after a document is chosen.
    txtAllegati = new QLineEdit(allegati);
    txtAllegati->setObjectName(QStringLiteral("txtAllegati"));
    ga->addWidget(txtAllegati, 1, 1);
    g3->addWidget(allegati, g3->rowCount(), 0, 1, 3);
    g3->addWidget(Data6, g3->rowCount(), 0, 1, 3);

    // Page 4: the player's technical data, with the players' navigation bar.
    QWidget *p4 = pagina("Dati Tecnici");
    auto *g4 = new QGridLayout(p4);
    campo(p4, g4, "Torneo:", Data1, "Torneo", 25);
    campo(p4, g4, "CognomeNome:", Data1, "CognomeNome", 30);
    // The length 25 is also a key: accettaEloItalia finds this box by the column EloItalia
    // together with 25, while the box of the same column on page 0 gives no length. Changing the
    // number here without changing it there would make the chosen rating go nowhere.
    campo(p4, g4, "Elo Italia iniziale:", Data1, "EloItalia", 25);
    campo(p4, g4, "Kappa Elo Italia:", Data1, "KappaEloItalia", 25);
    campo(p4, g4, "Variazione Elo Italia", Data1, "VariazioneEloItalia", 30);
    campo(p4, g4, "Elo FIDE:", Data1, "EloFIDE", 30);
    campo(p4, g4, "Promozione ottenuta:", Data1, "PromozioneOttenuta", 0, true);
    cmbSceltaPromozioni = lista(p4, g4, "cmbSceltaPromozioni",
                                voci({"   ", "da NC a 3N", "da NC a 2N", "da 2S a 3N", "da 2S a 2N", "da 1S a 3N",
                                      "da 1S a 2N", "da 3N a 2N", "        "}));
    campo(p4, g4, "Turni di assenza:", Data1, "TurniAssenza", 30);
    chkAssenteGiustificato = new QCheckBox(QStringLiteral("Giustificato"), p4);
    chkAssenteGiustificato->setObjectName(QStringLiteral("chkAssenteGiustificato"));
    Data1->lega(chkAssenteGiustificato, QStringLiteral("AssenteGiustificato"));
    g4->addWidget(chkAssenteGiustificato, g4->rowCount(), 1);
    g4->addWidget(Data1, g4->rowCount(), 0, 1, 3);

    // Page 5: the fees, their detail and the closing commands.
    QWidget *p5 = pagina("Chisura torneo");
    auto *g5 = new QVBoxLayout(p5);
    msgTasseFSI = new FlexGrid(p5);
    msgTasseFSI->setObjectName(QStringLiteral("msgTasseFSI"));
    Data4->legaGriglia(msgTasseFSI, true);
    connect(msgTasseFSI, &FlexGrid::Click, this, [this] { esegui([this] { msgTasseFSI_Click(); }); });
    msgDettagli = new FlexGrid(p5);
    msgDettagli->setObjectName(QStringLiteral("msgDettagli"));
    Data5->legaGriglia(msgDettagli, true);
    msgDettagli->hide();
    g5->addWidget(msgTasseFSI);
    g5->addWidget(msgDettagli);
    // These two feed grids and show no navigation bar. Giving them the page as parent also lets Qt
    // delete them with it.
    for (ControlloDati *d : {Data4, Data5}) {
        d->setParent(p5);
        d->hide();
    }
    auto *chiusura = new QWidget(p5);
    auto *hc = new QHBoxLayout(chiusura);
    const std::pair<const char *, const char *> comandi[] = {
        {"cmdValidaTorneo", "Valida torneo"},
        {"cmdStampaRapporto", "Stampa Rapporto Finale"},
        {"cmdGeneraFile", "Genera File per omologazione Automatizzata"}};
    // The three closing buttons get an object name here but no handler; collegaComandiChiusura is
    // called when they all exist.
    for (const auto &[nome, testo] : comandi) {
        auto *b = new QPushButton(QString::fromUtf8(testo), chiusura);
        b->setObjectName(QLatin1String(nome));
        hc->addWidget(b);
    }
    g5->addWidget(chiusura);
    collegaComandiChiusura();

    // The activated signal comes from the user's choice alone, also when the same entry is chosen
    // again. Changes made by code, such as the emptying of the list in scelta, do not raise it, so
    // the handlers cannot set each other off.
    connect(cmbCategoria, &QComboBox::activated, this, [this] { scelta(cmbCategoria, Data1, QStringLiteral("Categoria")); });
    connect(cmbQualificaArbitro, &QComboBox::activated, this,
            [this] { scelta(cmbQualificaArbitro, Data2, QStringLiteral("TitoloArbitro")); });
    connect(cmbRuoloArbitro, &QComboBox::activated, this,
            [this] { scelta(cmbRuoloArbitro, Data2, QStringLiteral("RuoloNelTorneo")); });
    connect(cmbTipoGara, &QComboBox::activated, this, [this] { scelta(cmbTipoGara, Data3, QStringLiteral("TipoGara")); });
    connect(cmbTipoAccoppiamento, &QComboBox::activated, this,
            [this] { scelta(cmbTipoAccoppiamento, Data3, QStringLiteral("TipoAccoppiamento")); });
    connect(cmbTipoRegolamento, &QComboBox::activated, this,
            [this] { scelta(cmbTipoRegolamento, Data3, QStringLiteral("TipoRegolamento")); });
    // This list and the two below pass a further step, which scelta runs after the field has been
    // set.
    connect(cmbSceltaPromozioni, &QComboBox::activated, this, [this] {
        scelta(cmbSceltaPromozioni, Data1, QStringLiteral("PromozioneOttenuta"),
               &frmGestidatiFestival::cmbSceltaPromozioni_Click);
    });
    connect(cmbScegliDocumento, &QComboBox::activated, this, [this] {
        scelta(cmbScegliDocumento, Data1, QStringLiteral("Documento"), &frmGestidatiFestival::cmbScegliDocumento_Click);
    });
    connect(cmbScegliTipoTessera, &QComboBox::activated, this, [this] {
        scelta(cmbScegliTipoTessera, Data1, QStringLiteral("TipoTesseramentoDaFare"),
               &frmGestidatiFestival::cmbScegliTipoTessera_Click);
    });
}

// Adds a labelled box in a new row, binds it to a column and records it twice: in txtFields, whose
// index gives the object name, and in campi_, through which later code finds it by source and
// column. The first box made is txtFields(0), so inserting a field renames those created after it.
QLineEdit *frmGestidatiFestival::campo(QWidget *pagina, QGridLayout *g, const char *etichetta, ControlloDati *d,
                                       const char *colonna, int lunghezza, bool lista) {
    const int r = g->rowCount();
    auto *t = new QLineEdit(pagina);
    t->setObjectName(QStringLiteral("txtFields(%1)").arg(txtFields.size()));
    g->addWidget(new QLabel(QString::fromUtf8(etichetta), pagina), r, 0);
    g->addWidget(t, r, 1);
    d->lega(t, QLatin1String(colonna));
    txtFields.push_back(t);
    campi_.push_back({t, t, d, QLatin1String(colonna), lunghezza, lista});
    return t;
}

// Works as campo does, but the first member of its campi_ entry is null because the box is no
// QLineEdit. Code that goes through campi_ has to allow for that: caricamento skips such entries
// when it sets lengths.
QPlainTextEdit *frmGestidatiFestival::campoRighe(QWidget *pagina, QGridLayout *g, const char *etichetta,
                                                 ControlloDati *d, const char *colonna) {
    const int r = g->rowCount();
    auto *t = new QPlainTextEdit(pagina);
    t->setObjectName(QStringLiteral("txtFields(%1)").arg(txtFields.size()));
    // Tab moves to the next field instead of entering a tab character in the text.
    t->setTabChangesFocus(true);
    g->addWidget(new QLabel(QString::fromUtf8(etichetta), pagina), r, 0);
    g->addWidget(t, r, 1);
    d->lega(t, QLatin1String(colonna));
    txtFields.push_back(t);
    campi_.push_back({nullptr, t, d, QLatin1String(colonna), 0, false});
    return t;
}

// Makes a list that only offers values: NoInsert keeps typed text out of its entries, and the
// empty edit text hides the first entry until something is chosen. It goes in column 2 of the
// layout's last row, beside the field created just before it.
QComboBox *frmGestidatiFestival::lista(QWidget *pagina, QGridLayout *g, const char *nome, const QStringList &v) {
    auto *c = new QComboBox(pagina);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(v);
    c->setEditText(QString());
    g->addWidget(c, g->rowCount() - 1, 2);
    return c;
}

QPushButton *frmGestidatiFestival::pulsante(QWidget *pagina, const char *nome, const QString &testo,
                                            void (frmGestidatiFestival::*gestore)()) {
    auto *b = new QPushButton(testo, pagina);
    b->setObjectName(QLatin1String(nome));
    // The member function runs inside esegui, like the other handlers of this window, so an error
    // in it is handled in one place.
    connect(b, &QPushButton::clicked, this, [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
    return b;
}

frmGestidatiFestival &frmGestidatiFestival::apri(Applicazione &app) {
    // Asked before carica, because afterwards the window is there in either case. One that was
    // already open is loaded again here, so it follows a change of the current event; a new one
    // gets its data through Form_Load.
    const bool aperta = app.forms().trova<frmGestidatiFestival>() != nullptr;
    frmGestidatiFestival &f = app.forms().carica<frmGestidatiFestival>();
    if (aperta) f.esegui([&f] { f.caricamento(); });
    f.show();
    f.raise();
    return f;
}

void frmGestidatiFestival::Form_Load() {
    esegui([this] { caricamento(); });
}

void frmGestidatiFestival::Form_Unload() {
    esegui([this] {
        // Writes the pending edits of the four sources bound to fields. A source whose table was
        // absent is not open and is passed over. Data4 and Data5 serve only grids and have nothing
        // to write.
        for (ControlloDati *d : {Data1, Data2, Data3, Data6})
            if (d->dati().aperta()) d->scrivi();
    });
}

void frmGestidatiFestival::caricamento() {
    const Installazione &inst = app().installazione();
    nomefestival = festivalCorrente(inst).value_or(QString());
    SSTab1->setCurrentIndex(kGiocatori);
    const Database db = apriFestivalCorrente(inst);
    // Data5 is missing from the list because its query depends on the fee row clicked. Data4 has
    // no fields in campi_, so for it the inner loop changes nothing.
    const std::pair<ControlloDati *, QString> sorgenti[] = {
        {Data1, QStringLiteral("tblGiocatoriFestival")}, {Data2, QStringLiteral("tblArbitri")},
        {Data3, QStringLiteral("tblDatiTornei")},        {Data4, QStringLiteral("tblOneriOmologazione")},
        {Data6, QStringLiteral("tblDatiFestival")}};
    bool mancanti = false;
    for (const auto &[d, tabella] : sorgenti) {
        // An absent table does not stop the load: its fields are disabled, the other tables open
        // as usual, and a single message at the end covers all that are absent.
        const bool c = db.esisteTabella(tabella);
        if (c) d->apriSorgente(db, tabella);
        mancanti = mancanti || !c;
        for (const Campo &k : campi_)
            if (k.dati == d) k.box->setEnabled(c);
    }
    // The window limits some fields below their column's width; the list fields take no typing.
    for (const Campo &k : campi_) {
        if (!k.casella) continue;
        // A length of 0 sets no limit here. Entries from campoRighe have been skipped above, since
        // they hold no QLineEdit.
        if (k.lunghezza > 0) k.casella->setMaxLength(k.lunghezza);
        // Read-only concerns the user's typing; scelta can still set the text from the list.
        if (k.lista) k.casella->setReadOnly(true);
    }
    // These controls are not in campi_, so the loop above does not reach them. They all work on
    // the players and follow the state of Data1.
    const bool giocatori = Data1->dati().aperta();
    for (QWidget *w : std::initializer_list<QWidget *>{chkEsenzioneQuota, chkNuovaTessera, chkAssenteGiustificato,
                                                        cmbCategoria, cmbScegliDocumento, cmbScegliTipoTessera,
                                                        cmbSceltaPromozioni, dbgRicerca})
        w->setEnabled(giocatori);
    GridData &g = msgTasseFSI->dati();
    // Set after Data4 has opened its table, so the columns already exist.
    g.setColWidth(0, 1);
    g.setColWidth(3, 700);
    g.setColWidth(4, 700);
    msgTasseFSI->aggiorna();
    // Without the players' table there is nothing to calculate from, so the fees and the count are
    // left alone.
    if (giocatori) {
        subCalcolaDirittiFSI();
        txtAllegati->setText(QString::number(funCalcolaDocumentiSostitutivi()));
    }
    // The load ends on the event's own data, whatever page was open before, also when the window
    // is loaded again.
    SSTab1->setCurrentIndex(kFestival);
    if (mancanti)
        app().ui().msgBox(QStringLiteral("Tabelle di omologazione assenti: eseguire prima Crea"), Pulsanti::OK);
}

void frmGestidatiFestival::subCalcolaDirittiFSI() {
    // The calculation reads the event database, so the player being edited is written first;
    // otherwise his last changes would not count.
    Data1->scrivi();
    // The qualifier picks the free function; without it the name would mean this member, which
    // takes no argument.
    const int tornei = talmor::subCalcolaDirittiFSI(app().installazione());
    // The fee grid still holds the old rows at this point and needs its source read again.
    Data4->aggiornaSorgente();
    lblNumeroTornei->setText(QStringLiteral("Numero tornei nel festival ") + Str(tornei));
}

int frmGestidatiFestival::funCalcolaDocumentiSostitutivi() {
    return talmor::funCalcolaDocumentiSostitutivi(app().installazione());
}

// Returns the first match in the order of creation. For a column shown twice, such as CognomeNome,
// that is the box of page 0 and not the one on "Dati Tecnici". Letter case is ignored, and the
// result is nullptr when the players have no such field, so callers have to test it.
QLineEdit *frmGestidatiFestival::campoGiocatore(const QString &colonna) const {
    for (const Campo &k : campi_)
        if (k.dati == Data1 && k.colonna.compare(colonna, Qt::CaseInsensitive) == 0) return k.casella;
    return nullptr;
}

// Sets the first box bound to that column of d and stops there; a column without a box changes
// nothing. The column must be one made by campo, since campoRighe leaves casella null.
void frmGestidatiFestival::imposta(ControlloDati *d, const QString &colonna, const QString &testo) {
    for (const Campo &k : campi_)
        if (k.dati == d && k.colonna.compare(colonna, Qt::CaseInsensitive) == 0) return d->imposta(k.casella, testo);
}

// Stores the row and reads the source again without losing the player on screen. The row is found
// again by its position, not by a key. With position 7 the move is made if at least 8 rows remain;
// with fewer, or when there was no current row, the source stays where the refresh left it.
void frmGestidatiFestival::memorizzaStessoGiocatore() {
    const int posizione = Data1->dati().posizione();
    Data1->scrivi();
    Data1->aggiornaSorgente();
    if (posizione >= 0 && posizione < Data1->dati().conteggio()) Data1->dati().vai(posizione);
}

// Common path of the lists. The entry is read first, then the list's own text is emptied, because
// the bound box beside it shows the value. With no current row the choice is dropped at that
// point. Otherwise the field is set, and dopo, when given, runs with the same entry inside the
// same esegui.
void frmGestidatiFestival::scelta(QComboBox *cmb, ControlloDati *d, const QString &colonna,
                                  void (frmGestidatiFestival::*dopo)(const QString &)) {
    const QString voce = cmb->itemText(cmb->currentIndex());
    esegui([&] {
        cmb->setEditText(QString());
        if (!d->dati().corrente()) return;
        imposta(d, colonna, voce);
        if (dopo) (this->*dopo)(voce);
    });
}

void frmGestidatiFestival::cmbSceltaPromozioni_Click(const QString &) {
    // A promotion enters into the stored row first, so the fees that follow are worked out with
    // it.
    Data1->scrivi();
    Data1->aggiornaSorgente();
    subCalcolaDirittiFSI();
}

void frmGestidatiFestival::cmbScegliDocumento_Click(const QString &voce) {
    // "Nuova tessera" as the document means that a card has to be made, so the tick and its column
    // are set with it. The card type is emptied and waits for its own list, while the document
    // list is closed. Other documents change their own field alone.
    if (voce == kNuovaTessera) {
        imposta(Data1, QStringLiteral("TipoTesseramentoDaFare"), QString());
        chkNuovaTessera->setChecked(true);
        // setChecked raises no clicked signal, so chkNuovaTessera_Click does not run. The column
        // is given its value here, with -1 as Basic's True.
        Data1->dati().imposta(QStringLiteral("FareTesseramento"), QStringLiteral("-1"));
        cmbScegliDocumento->setEnabled(false);
    }
    memorizzaStessoGiocatore();
    // Counted after the row has been stored, because the number comes from the database.
    txtAllegati->setText(QString::number(funCalcolaDocumentiSostitutivi()));
}

void frmGestidatiFestival::cmbScegliTipoTessera_Click(const QString &) {
    // The reverse of choosing the document: a card type brings the document "Nuova tessera" with
    // it. The field is set directly and not through its list, so cmbScegliDocumento_Click does not
    // run; it would empty the card type just chosen.
    imposta(Data1, QStringLiteral("Documento"), kNuovaTessera);
    chkNuovaTessera->setChecked(true);
    Data1->dati().imposta(QStringLiteral("FareTesseramento"), QStringLiteral("-1"));
    // Ticking the box by code runs none of its handler: the document list is disabled here.
    cmbScegliDocumento->setEnabled(false);
    // The type, document and tick are stored together, and only then are the fees worked out.
    memorizzaStessoGiocatore();
    subCalcolaDirittiFSI();
}

void frmGestidatiFestival::chkNuovaTessera_Click(bool spuntata) {
    // A tick by the user closes the document list but leaves the card type and the document field
    // as they are; choosing the type fills in both.
    if (spuntata) {
        cmbScegliDocumento->setEnabled(false);
        cmbScegliDocumento->setEditText(kTre);
        return;
    }
    imposta(Data1, QStringLiteral("TipoTesseramentoDaFare"), kTre);
    cmbScegliTipoTessera->setEditText(kTre);
    // Only the document that belongs to a new card is taken back. If it reads "Straniero", for
    // example, it stays when the tick is removed.
    if (Data1->dati().testo(QStringLiteral("Documento")) == kNuovaTessera)
        imposta(Data1, QStringLiteral("Documento"), kTre);
    // Nothing is written in this handler: the changed fields stay pending until a later scrivi,
    // such as the one in subCalcolaDirittiFSI or at the closing of the window.
    cmbScegliDocumento->setEnabled(true);
}

void frmGestidatiFestival::chkEsenzioneQuota_Click() {
    // The exemption bears on the fees, so the row is stored and the fee grid worked out again at
    // once.
    Data1->scrivi();
    subCalcolaDirittiFSI();
}

void frmGestidatiFestival::cmdAdd_Click() { Data1->aggiungi(); }

void frmGestidatiFestival::cmdDelete_Click() {
    Data1->elimina();
    // The row that was current is gone, so the first one is shown in its place.
    Data1->primo();
}

void frmGestidatiFestival::cmdAvanti_Click() {
    SorgenteDati &d = Data1->dati();
    // On the last row the source is read again instead of moving past the end. With 5 rows that
    // happens at position 4, while position 3 still moves on. With no rows the limit is -1, so an
    // empty source also takes this branch and successivo is not called.
    if (d.posizione() >= d.conteggio() - 1) Data1->aggiornaSorgente();
    else Data1->successivo();
}

void frmGestidatiFestival::cmdIndietro_Click() {
    // Going back from the first row leads round to the last. The source is read again first, so
    // the last row is taken from the present content of the table.
    if (Data1->dati().posizione() <= 0) {
        Data1->aggiornaSorgente();
        Data1->ultimo();
    } else {
        Data1->precedente();
    }
}

void frmGestidatiFestival::cmdEliminaRecord_Click() {
    Data2->elimina();
    Data2->primo();
}

void frmGestidatiFestival::cmdDatiEloUfficiali_Click() {
    frmEloUfficiali &e = app().forms().carica<frmEloUfficiali>();
    e.mostraSopra(*this);
    // The first four characters of the player's name start the search: "Bianchi" gives "Bian". A
    // shorter name is passed whole, and an empty one gives an empty text.
    e.mostraPerOmologazione(Left(Data1->dati().testo(QStringLiteral("CognomeNome")), 4));
}

void frmGestidatiFestival::accettaEloItalia(const QString &categoria, const QString &eloItalia,
                                            const QString &kappaItalia) {
    // The ratings window is separate from this one, so there may be no current player when a
    // choice comes back; it is then ignored.
    if (!Data1->dati().corrente()) return;
    imposta(Data1, QStringLiteral("Categoria"), categoria);
    // The field of page "Dati Tecnici"; the box of page 0 shows the same text.
    for (const Campo &k : campi_)
        if (k.dati == Data1 && k.colonna == QLatin1String("EloItalia") && k.lunghezza == 25)
            Data1->imposta(k.casella, eloItalia);
    imposta(Data1, QStringLiteral("KappaEloItalia"), kappaItalia);
    // The category, rating and coefficient are set first and stored as one change. The fees come
    // last because they are worked out from the stored row.
    memorizzaStessoGiocatore();
    subCalcolaDirittiFSI();
}

void frmGestidatiFestival::accettaEloFIDE(const QString &codiceFIDE, const QString &eloFIDE,
                                          const QString &nazioneFIDE) {
    if (!Data1->dati().corrente()) return;
    // Three fields of the same player, set by column name; a column shown on both player pages, as
    // EloFIDE is, is set through its box on page 0. Storing and recalculating follow in the same
    // order as for the Italian rating.
    imposta(Data1, QStringLiteral("CodiceFIDE"), codiceFIDE);
    imposta(Data1, QStringLiteral("EloFIDE"), eloFIDE);
    imposta(Data1, QStringLiteral("NazioneFIDE"), nazioneFIDE);
    memorizzaStessoGiocatore();
    subCalcolaDirittiFSI();
}

void frmGestidatiFestival::msgTasseFSI_Click() {
    const GridData &g = msgTasseFSI->dati();
    const int r = g.Row();
    // Row 0 is the header, and a row beyond the end can remain current after the grid has shrunk.
    if (r < 1 || r >= g.Rows()) return;
    // The row number and the trimmed text of column 2 together decide which detail query is run. A
    // row that has none ends here, and a detail already on show stays as it was.
    const std::optional<SorgenteDettaglio> s = sorgenteDettaglioOneri(r, Trim(g.TextMatrix(r, 2)));
    if (!s) return;
    // The database is opened for this query and the values go in as parametri beside the SQL text.
    Data5->apriSorgente(apriFestivalCorrente(app().installazione()), s->sql, s->parametri);
    GridData &d = msgDettagli->dati();
    const int larghezze[] = {1, 2000, 500, 1600, 500, 1000, 500, 2000, 750, 1500};
    // Bounded by both counts: a query with 6 columns uses the first 6 widths, and columns after
    // the tenth keep the width they have. The widths are set after the source is open, when the
    // number of columns is known.
    for (int c = 0; c < int(std::size(larghezze)) && c < d.Cols(); ++c) d.setColWidth(c, larghezze[c]);
    msgDettagli->aggiorna();
    // The detail grid has been hidden since the constructor and appears with the first fee row
    // that has a detail.
    msgDettagli->show();
}

}  // namespace talmor
