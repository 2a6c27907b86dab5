/*
 * Shows one player's card on tabs and runs the batch commands of the local archive. Form_Load
 * opens the data controls on whole tables; the correction menu fills the name list and shows the
 * tabs, and choosing a name reopens the controls on that player. Edits in the boxes pass through
 * the data controls, which Form_Unload tells to write what they hold. The batch commands open the
 * archive on their own. Realignment is a chain: the offsets are computed into msgGriglia, read
 * back from it into the tick list, and applied by cmdExportArchivio_Click.
 */
#include "archive/ui/frmNuovoZudadedu.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/CalcoliArchivio.h"
#include "archive/ListeUfficiali.h"
#include "archive/ui/ControlloDati.h"
#include "archive/ui/EditoriArchivio.h"
#include "archive/ui/frmEloUfficiali.h"
#include "archive/ui/frmImportArchivi.h"
#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListaSpunte.h"

namespace talmor {

namespace {

// It ends without a WHERE so that Form_Load can open it whole and puntaSulGiocatore can append its
// condition. Since idCodice exists in both tables, that condition has to name the table.
const QString kJoin = QStringLiteral(
    "SELECT * FROM Anagrafe INNER JOIN ArchivioElo on Anagrafe.idCodice = ArchivioElo.idCodice");

// The values are indexes into the local arrays {Data1, Data2, Data3} of creaCampi and
// txtFields_LostFocus, so the two orders must stay the same. Data4 has no value because it feeds
// only the club grid.
enum Controllo { D1, D2, D3 };

// The card's fields, txtFields(0) to txtFields(35), tab by tab.
struct CampoScheda {
    // This is also the page index in SSTab1. Page 0, the name search, has no bound fields.
    int scheda;  // 1 Anagrafe, 2 Agganci, 3 Elo Ufficiali, 4 Dati Elo
    const char *etichetta;
    const char *colonna;
    Controllo dati;
};
// A row's position is its index in txtFields and in the object name, so row 18 becomes
// txtFields(18), the category. Inserting or moving a row shifts the indexes that kProvincia,
// kCircolo, kScuola, kCategoria and kMaiuscoli rely on. A column may appear on several tabs:
// CognomeNome is bound four times to Data3. DataAggiornamento is qualified in the row read through
// the join, while the last row reads it from ArchivioElo alone.
const CampoScheda kCampi[] = {
    {1, "Anagrafe.IdCodice:", "idCodice", D3},
    {1, "CognomeNome:", "CognomeNome", D3},
    {1, "Sesso:", "Sesso", D3},
    {1, "Indirizzo:", "Indirizzo", D3},
    {1, "CAP:", "CAP", D3},
    {1, "Citta:", "Citta", D3},
    {1, "SiglaProvincia:", "SiglaProvincia", D3},
    {1, "Telefono:", "Telefono", D3},
    {1, "Email:", "Email", D3},
    {1, "DataDiNascita:", "DataDiNascita", D3},
    {1, "FasciaEta:", "FasciaEta", D3},
    {1, "DataInserimento:", "DataInserimento", D3},
    {1, "Data Aggiornamento:", "Anagrafe.DataAggiornamento", D1},
    {2, "CognomeNome:", "CognomeNome", D3},
    {2, "idCircolo:", "idCircolo", D3},
    {2, "idScuola:", "idScuola", D3},
    {3, "Anagrafe.IdCodice:", "idCodice", D3},
    {3, "CognomeNome:", "CognomeNome", D3},
    {3, "Categoria FSI:", "Categoria", D3},
    {3, "EloItalia:", "EloItalia", D3},
    {3, "CodiceFSI:", "CodiceFSI", D3},
    {3, "EloFide:", "EloFide", D3},
    {3, "CodiceIndividualeFIDE:", "CodiceIndividualeFIDE", D3},
    {3, "Nazione FIDE:", "NazioneFIDE", D3},
    {4, "Anagrafe.IdCodice:", "idCodice", D3},
    {4, "CognomeNome:", "CognomeNome", D3},
    {4, "idExCodiceArchivio:", "idExCodiceArchivio", D2},
    {4, "idArchivio:", "idArchivio", D2},
    {4, "EloCorrente:", "EloCorrente", D2},
    {4, "KappaCorrente:", "KappaCorrente", D2},
    {4, "NumeroValutazioni:", "NumeroValutazioni", D2},
    {4, "NumeroValutazioniPeriodo:", "NumeroValutazioniPeriodo", D2},
    {4, "MediaEloAvversari:", "MediaEloAvversari", D2},
    {4, "NumeroPartiteMedia:", "NumeroPartiteMedia", D2},
    {4, "NumeroPuntiMedia:", "NumeroPuntiMedia", D2},
    {4, "Data Aggiornamento:", "DataAggiornamento", D2},
};
constexpr int kProvincia = 6, kCircolo = 14, kScuola = 15, kCategoria = 18;
// The fields that any loss of focus upper-cases.
constexpr int kMaiuscoli[] = {1, 2, 5, 6, 14, 23};

const char *const kCategorie[] = {"     ", "g",  "i",  "f",  "wg", "wi", "wf", "-M",
                                  "CM",    "1N", "2N", "3N", "1S", "2S", "NC"};

}  // namespace

frmNuovoZudadedu::frmNuovoZudadedu(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmNuovoZudadedu"), QStringLiteral("Gestione archivi Elo locali")) {
    // The handler pointer is copied into the connection because the menu action fires after the
    // constructor has returned.
    const auto voce = [this](QMenu *m, const char *nome, const char *testo, void (frmNuovoZudadedu::*gestore)()) {
        QAction *a = m->addAction(QString::fromUtf8(testo));
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
    };
    QMenu *correzioni = menuBar()->addMenu(QStringLiteral("Correzioni"));
    correzioni->setObjectName(QStringLiteral("mnuCorrezioni"));
    voce(correzioni, "mnuCorrezioneDatiIndividuali", "Dati Individuali",
         &frmNuovoZudadedu::mnuCorrezioneDatiIndividuali_Click);
    QMenu *utilita = menuBar()->addMenu(QStringLiteral("Utilità"));
    utilita->setObjectName(QStringLiteral("mnuUtilita"));
    voce(utilita, "mnuImportArchiviElo", "Import archivi Elo da sito web FSI", &frmNuovoZudadedu::mnuImportArchiviElo_Click);
    voce(utilita, "mnuCalcoloFasciaEta", "Calcolo Fascia di Età", &frmNuovoZudadedu::mnuCalcoloFasciaEta_Click);
    voce(utilita, "mnuCaricamentoEloItalia", "Caricamento Elo Italia", &frmNuovoZudadedu::mnuCaricamentoEloItalia_Click);
    voce(utilita, "mnuCalcoloScartoEloItalia", "Calcolo scarto con Elo Italia",
         &frmNuovoZudadedu::mnuCalcoloScartoEloItalia_Click);
    voce(utilita, "mnuRiallineamentoEloItalia", "Riallineamento con Elo Italia",
         &frmNuovoZudadedu::mnuRiallineamentoEloItalia_Click);
    QMenu *esterni = menuBar()->addMenu(QStringLiteral("Leggi Archivi Esterni"));
    esterni->setObjectName(QStringLiteral("mnuLeggiArchiviEsterni"));
    // The window is loaded inside the triggered action, not while the menu is built, so opening
    // this form does not load the four others.
    const auto finestra = [this, esterni](const char *nome, const char *testo, auto mostra) {
        QAction *a = esterni->addAction(QString::fromUtf8(testo));
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [this, mostra] { esegui([this, mostra] { mostra(this->app().forms()); }); });
    };
    finestra("mnuArchivioEloUfficiali", "Archivio Elo Ufficiali", [this](Forms &f) { f.carica<frmEloUfficiali>().mostraSopra(*this); });
    finestra("mnuArchivioScuole", "Archivio Scuole", [this](Forms &f) { f.carica<frmDatiScuole>().mostraSopra(*this); });
    finestra("mnuArchivioCircoli", "Archivio Circoli", [this](Forms &f) { f.carica<frmCircoli>().mostraSopra(*this); });
    finestra("mnuArchivioTorneiAggiornati", "Archivio Tornei Aggiornati", [this](Forms &f) {
        auto &w = f.carica<frmTorneiAggiornati>();
        w.mostraSopra(*this);
        w.showMaximized();
    });

    aggiungiPulsantiBarra();
    // The button is looked up by object name; if the bar has none with this name, the connection
    // is simply skipped.
    if (auto *b = findChild<QToolButton *>(QStringLiteral("cmdPulisciVideo")))
        connect(b, &QToolButton::clicked, this, [this] { esegui([this] { cmdPulisciVideo_Click(); }); });

    // The data controls must exist before creaCampi, which binds the boxes to them and moves Data2
    // into the last tab.
    Data1 = new ControlloDati(*this, QStringLiteral("Data1"), QString(), corpo());
    Data2 = new ControlloDati(*this, QStringLiteral("Data2"), QStringLiteral("Altri archivi"), corpo());
    Data3 = new ControlloDati(*this, QStringLiteral("Data3"), QString(), corpo());
    Data4 = new ControlloDati(*this, QStringLiteral("Data4"), QString(), corpo());
    // Data3 and Data4 work without a visible bar: the choice of a name decides which player Data3
    // shows, and Data4 serves the club grid.
    Data3->hide();
    Data4->hide();
    creaCampi();

    auto *colonna = new QVBoxLayout(corpo());
    auto *riga = new QHBoxLayout;
    // The stretch factors share the row 3:2:1 between the tabs, the offsets grid and the
    // realignment frame. Hidden widgets take no room, so the tabs get the full width when they are
    // shown alone.
    riga->addWidget(SSTab1, 3);
    msgGriglia = new FlexGrid(corpo());
    msgGriglia->setObjectName(QStringLiteral("msgGriglia"));
    msgGriglia->hide();
    riga->addWidget(msgGriglia, 2);
    fraRiallineamentoElo = new QGroupBox(QStringLiteral("Riallineamento valori archivi ad Elo Italia"), corpo());
    fraRiallineamentoElo->setObjectName(QStringLiteral("fraRiallineamentoElo"));
    auto *fra = new QVBoxLayout(fraRiallineamentoElo);
    lstOpzioniRiallineamento = new ListaSpunte(fraRiallineamentoElo);
    lstOpzioniRiallineamento->setObjectName(QStringLiteral("lstOpzioniRiallineamento"));
    fra->addWidget(lstOpzioniRiallineamento);
    const auto tasto = [&](const char *nome, const char *testo, void (frmNuovoZudadedu::*gestore)()) {
        auto *b = new QPushButton(QString::fromUtf8(testo), fraRiallineamentoElo);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QPushButton::clicked, this, [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
        fra->addWidget(b);
    };
    tasto("cmdExportArchivio", "Riallinea", &frmNuovoZudadedu::cmdExportArchivio_Click);
    tasto("cmdFineExport", "Rinuncia", &frmNuovoZudadedu::cmdFineExport_Click);
    fraRiallineamentoElo->hide();
    riga->addWidget(fraRiallineamentoElo, 1);
    colonna->addLayout(riga, 1);
    colonna->addWidget(Data3);
    colonna->addWidget(Data4);
    colonna->addWidget(Data1);
}

// Extends the existing button bar to the right. The buttons are squares as high as the bar and are
// placed by hand, starting at its present width. With a bar 24 high and 48 wide, the first new
// button sits at x = 48 and the nine of them bring the width to 48 + 9 * 24 = 264.
void frmNuovoZudadedu::aggiungiPulsantiBarra() {
    QWidget *fra = findChild<QWidget *>(QStringLiteral("fraBarraPulsanti"));
    if (!fra) return;
    const struct {
        const char *nome, *suggerimento;
        bool attivo;
    } altri[] = {{"cmdStampa", "Stampa documento a video", false},
                 {"cmdNuovoFile", "Crea nuovo documento di testo", false},
                 {"cmdAppendiFile", "Aggiungi testo al documento esistente", false},
                 {"cmdApriClipboard", "Visualizza il documento di testo esistente", true},
                 {"cmdStampaClipboard", "Stampa il file testo esistente", false},
                 {"cmdNuovoHTML", "", false},
                 {"cmdSitoInternet", "", false},
                 {"cmdDiminuisci", "Diminuisci", false},
                 {"cmdAumenta", "Aumenta", true}};
    const int lato = fra->height();
    int x = fra->width();
    for (const auto &p : altri) {
        QToolButton *b = creaPulsanteFigura(*this, fra, p.nome, p.suggerimento, nullptr, lato);
        b->move(x, 0);
        b->setEnabled(p.attivo);
        x += lato;
    }
    // The bar has to be widened after the loop, since buttons beyond its old width would be
    // clipped by their parent.
    fra->setFixedSize(x, lato);
}

// Builds the tabs from kCampi, so a field's place, label and binding come from its table row. The
// loop also creates the helper widgets that stand beside four of the fields, and the club grid and
// the bar of Data2 are added below the fields once all of them are placed.
void frmNuovoZudadedu::creaCampi() {
    SSTab1 = new QTabWidget(corpo());
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    std::vector<QGridLayout *> griglie;
    for (const char *titolo : {"Ricerca", "Anagrafe", "Agganci", "Elo Ufficiali", "Dati Elo"}) {
        auto *pagina = new QWidget(SSTab1);
        SSTab1->addTab(pagina, QString::fromUtf8(titolo));
        auto *g = new QGridLayout(pagina);
        griglie.push_back(g);
    }
    // "Ricerca": the name list.
    cmbScheda = new ComboSemplice(SSTab1->widget(0));
    cmbScheda->setObjectName(QStringLiteral("cmbScheda"));
    griglie[0]->addWidget(cmbScheda, 0, 0);
    connect(cmbScheda, &QComboBox::activated, this, [this](int i) { esegui([this, i] { cmbScheda_Click(i); }); });

    ControlloDati *dati[] = {Data1, Data2, Data3};
    for (size_t n = 0; n < std::size(kCampi); ++n) {
        const CampoScheda &c = kCampi[n];
        QWidget *pagina = SSTab1->widget(c.scheda);
        QGridLayout *g = griglie[size_t(c.scheda)];
        // An empty QGridLayout already reports one row, so the first field of a page goes to row 1
        // and the next to row 2; the thirteen fields of the second page fill rows 1 to 13.
        const int r = g->rowCount();
        g->addWidget(new QLabel(QString::fromUtf8(c.etichetta), pagina), r, 0);
        auto *t = new QLineEdit(pagina);
        t->setObjectName(QStringLiteral("txtFields(%1)").arg(n));
        g->addWidget(t, r, 1);
        // The category box is bound for display only. Its value changes through
        // cmbCategoria_Click, which keeps it to the entries of the combo box.
        if (int(n) == kCategoria) dati[c.dati]->legaSoloLettura(t, QLatin1String(c.colonna));
        else dati[c.dati]->lega(t, QLatin1String(c.colonna));
        // Text changes can arrive while later boxes are still missing; txtFields_Change ignores
        // them until the vector is complete.
        connect(t, &QLineEdit::textChanged, this, [this] { esegui([this] { txtFields_Change(); }); });
        connect(t, &QLineEdit::editingFinished, this, [this] { esegui([this] { txtFields_LostFocus(); }); });
        txtFields.push_back(t);
        // The label pointer is taken by reference so that the window's own member is set;
        // txtFields_Change later writes through it.
        const auto accanto = [&](QLabel *&l, const char *nome) {
            l = new QLabel(pagina);
            l->setObjectName(QLatin1String(nome));
            g->addWidget(l, r, 2);
        };
        if (int(n) == kProvincia) accanto(lblNomeProvincia, "lblNomeProvincia");
        if (int(n) == kCircolo) accanto(lblNomeCircolo, "lblNomeCircolo");
        if (int(n) == kScuola) accanto(lblScuola, "lblScuola");
        if (int(n) == kCategoria) {
            cmbCategoria = new QComboBox(pagina);
            cmbCategoria->setObjectName(QStringLiteral("cmbCategoria"));
            cmbCategoria->setEditable(true);
            for (const char *k : kCategorie) cmbCategoria->addItem(QString::fromUtf8(k));
            // Adding the first item to a QComboBox selects it, so the selection is cleared to
            // start with no category shown.
            cmbCategoria->setCurrentIndex(-1);
            g->addWidget(cmbCategoria, r, 2);
            // The activated signal comes from the user's choice and not from setCurrentIndex, so
            // the handler can reset the combo box without calling itself again.
            connect(cmbCategoria, &QComboBox::activated, this,
                    [this](int i) { esegui([this, i] { cmbCategoria_Click(i); }); });
        }
    }
    // "Agganci": the club grid; "Dati Elo": the bar of the player's lists.
    msgCircoli = new FlexGrid(SSTab1->widget(2));
    msgCircoli->setObjectName(QStringLiteral("msgCircoli"));
    griglie[2]->addWidget(msgCircoli, griglie[2]->rowCount(), 0, 1, 3);
    Data4->legaGriglia(msgCircoli, true);
    griglie[4]->addWidget(Data2, griglie[4]->rowCount(), 0, 1, 3);
    // The stretch goes to the empty row after the last one, which keeps the fields together at the
    // top. Page 2 is left out so that its spare height can go to the club grid.
    for (size_t i = 1; i < griglie.size(); ++i)
        if (i != 2) griglie[i]->setRowStretch(griglie[i]->rowCount(), 1);
    SSTab1->hide();
}

// Opens the four controls on unfiltered sources, so the bound boxes have data behind them before a
// player is chosen. Data4 starts with the whole Circoli table and gets its four-column query at
// the first choice of a name.
void frmNuovoZudadedu::Form_Load() {
    esegui([this] {
        const Database db = apriArchivioLocale(app().installazione());
        Data1->apriSorgente(db, kJoin);
        Data2->apriSorgente(db, QStringLiteral("ArchivioElo"));
        Data3->apriSorgente(db, QStringLiteral("Anagrafe"));
        Data4->apriSorgente(db, QStringLiteral("Circoli"));
    });
}

void frmNuovoZudadedu::Form_Unload() {
    // The window closing writes the rows its data controls hold.
    esegui([this] {
        for (ControlloDati *d : {Data1, Data2, Data3, Data4}) d->scrivi();
    });
}

void frmNuovoZudadedu::mnuImportArchiviElo_Click() {
    app().forms().carica<frmImportArchivi>().show();
}

// Reads codes and names, sorts them and stores each code as the item data of its name, which is
// how cmbScheda_Click later finds the player. Running it again rebuilds the list from the archive,
// so changed names show up.
void frmNuovoZudadedu::mnuCorrezioneDatiIndividuali_Click() {
    struct Nome {
        QString testo;
        int codice;
    };
    std::vector<Nome> nomi;
    {
        const Database db = apriArchivioLocale(app().installazione());
        for (Recordset rs = db.apriRecordset(QStringLiteral("SELECT idCodice, CognomeNome FROM Anagrafe")); !rs.Eof();
             rs.MoveNext())
            nomi.push_back({rs.campo(1).toString(), int(basic::Val(rs.campo(0).toString()))});
    }
    // In the list's order, so that each name goes at the end of the sorted list.
    std::stable_sort(nomi.begin(), nomi.end(), [](const Nome &a, const Nome &b) {
        return QString::compare(a.testo, b.testo, Qt::CaseInsensitive) < 0;
    });
    cmbScheda->clear();
    for (const Nome &n : nomi) cmbScheda->addItem(n.testo, n.codice);
    // An empty archive has no front element, hence the test. With false, only Data1 and Data2 move
    // to the first player; Data3, which holds most of the card, follows when a name is clicked.
    if (!nomi.empty()) puntaSulGiocatore(nomi.front().codice, false);
    SSTab1->setCurrentIndex(0);
    SSTab1->show();
}

// Reopens the sources on one player, with the code passed as a query parameter. Data1 and Data2
// are reopened on each call, Data3 and Data4 only when tutti is true. The query of Data4 does not
// depend on the player: it narrows the clubs to the four columns of the grid and orders them by
// city.
void frmNuovoZudadedu::puntaSulGiocatore(int codice, bool tutti) {
    const Database db = apriArchivioLocale(app().installazione());
    Data1->apriSorgente(db, kJoin + QStringLiteral(" WHERE Anagrafe.IDCodice = ?"), {codice});
    Data2->apriSorgente(db, QStringLiteral("SELECT * FROM ArchivioElo WHERE IDCodice = ?"), {codice});
    if (!tutti) return;
    Data3->apriSorgente(db, QStringLiteral("SELECT * FROM Anagrafe WHERE IDCodice = ?"), {codice});
    Data4->apriSorgente(db, QStringLiteral("SELECT SiglaCircolo,DenominazioneCircolo,CittaCircolo,ProvinciaCircolo "
                                           "FROM Circoli ORDER BY CittaCircolo"));
}

void frmNuovoZudadedu::cmbScheda_Click(int indice) {
    if (indice < 0) return;
    puntaSulGiocatore(cmbScheda->itemData(indice).toInt(), true);
    // The widths are set after puntaSulGiocatore, because that call reopens the source feeding
    // this grid. The loop stops at the smaller of four and the grid's column count, so a narrower
    // grid is not indexed past its end.
    const int larghezze[] = {1, 500, 3500, 2000};
    GridData &g = msgCircoli->dati();
    for (int c = 0; c < 4 && c < g.Cols(); ++c) g.setColWidth(c, larghezze[c]);
    msgCircoli->aggiorna();
    SSTab1->setCurrentIndex(1);
}

// Refreshes the three descriptive labels together, whichever box changed. A change of player
// alters many boxes and so runs this several times; the last run sees the final texts.
void frmNuovoZudadedu::txtFields_Change() {
    if (txtFields.size() != std::size(kCampi)) return;  // still being made
    const Installazione &inst = app().installazione();
    QString circolo = txtFields[kCircolo]->text();
    lblNomeCircolo->setText(funNomeCircolo(inst, circolo));
    DatiScuola scuola;
    subCaricaDatiScuola(inst, txtFields[kScuola]->text(), scuola);
    lblScuola->setText(scuola.TipoScuola + u' ' + scuola.Denominazione);
    // The province is upper-cased for the lookup because the box itself is converted only on loss
    // of focus: while the user types "mi", the name is already searched as "MI".
    lblNomeProvincia->setText(funNomeProvincia(inst, txtFields[kProvincia]->text().toUpper()));
}

// Leaving one box checks all six upper-case fields, not just the one left. A text already in upper
// case is skipped, so nothing is set needlessly.
void frmNuovoZudadedu::txtFields_LostFocus() {
    for (int n : kMaiuscoli) {
        QLineEdit *t = txtFields[size_t(n)];
        const QString maiuscolo = t->text().toUpper();
        if (maiuscolo == t->text()) continue;
        ControlloDati *dati[] = {Data1, Data2, Data3};
        // The new text goes through the control that owns the field rather than straight into the
        // box: "rossi" in box 1 is handed to Data3 as "ROSSI".
        dati[kCampi[n].dati]->imposta(t, maiuscolo);
    }
}

void frmNuovoZudadedu::cmbCategoria_Click(int indice) {
    if (indice < 0) return;
    // The five blanks of the first entry empty the category.
    const QString scelta = cmbCategoria->itemText(indice).trimmed();
    Data3->imposta(txtFields[kCategoria], scelta);
    // The choice now stands in the bound box, so the combo box returns to an empty state and is
    // ready for the next one.
    cmbCategoria->setCurrentIndex(-1);
    cmbCategoria->clearEditText();
}

// Hides the three work areas without clearing them or writing anything. Both ways out of the
// realignment frame end here.
void frmNuovoZudadedu::cmdPulisciVideo_Click() {
    SSTab1->hide();
    msgGriglia->hide();
    fraRiallineamentoElo->hide();
}

void frmNuovoZudadedu::mnuCalcoloFasciaEta_Click() {
    {
        Clessidra clessidra;
        Database db = apriArchivioLocale(app().installazione());
        // The year comes from the application's clock, so the age bands are computed for the
        // current year as that clock gives it.
        calcoloFasciaEta(db, app().orologio().adesso().date().year());
    }
    subMessaggioFatto(app().ui());
}

void frmNuovoZudadedu::mnuCaricamentoEloItalia_Click() {
    Clessidra clessidra;
    Database db = apriArchivioLocale(app().installazione());
    // The official lists are opened as the const source; the local archive is the database handed
    // over for change.
    const Database liste(app().installazione().percorso(kEloUfficiali));
    caricamentoEloItalia(db, liste);
}

void frmNuovoZudadedu::mnuCalcoloScartoEloItalia_Click() {
    SSTab1->hide();
    Clessidra clessidra;
    // Results of an earlier run are cleared before the new computation, so they cannot mix with
    // the new rows. The grid is filled and refreshed before it is shown.
    msgGriglia->dati().Clear();
    const Scarti s = calcoloScarti(apriArchivioLocale(app().installazione()));
    riempiGrigliaScarti(msgGriglia->dati(), s);
    msgGriglia->aggiorna();
    msgGriglia->show();
}

void frmNuovoZudadedu::mnuRiallineamentoEloItalia_Click() {
    // This call must come first: the offsets offered below are read from the grid it fills.
    mnuCalcoloScartoEloItalia_Click();
    lstOpzioniRiallineamento->svuota();
    // Row 0 of the grid is skipped, so local list i is read from row i + 1, and its offset from
    // column 4. The tick list keeps the order of kListeLocali, on which cmdExportArchivio_Click
    // depends.
    for (size_t i = 0; i < kListeLocali.size(); ++i)
        lstOpzioniRiallineamento->aggiungi(
            QString::fromUtf8(kListeLocali[i].id),
            int(basic::Val(msgGriglia->dati().TextMatrix(int(i) + 1, 4))));
    fraRiallineamentoElo->show();
}

// Copies ticks and offsets into two arrays that share an index. Both start zeroed, so with only
// three lines in the tick list, slots 3 and 4 stay unticked with offset 0. The upper limit of 5
// matches the array sizes.
void frmNuovoZudadedu::cmdExportArchivio_Click() {
    std::array<bool, 5> spuntate{};
    std::array<int, 5> scarti{};
    for (int i = 0; i < 5 && i < lstOpzioniRiallineamento->quanti(); ++i) {
        spuntate[size_t(i)] = lstOpzioniRiallineamento->spuntato(i);
        scarti[size_t(i)] = lstOpzioniRiallineamento->dato(i);
    }
    {
        Database db = apriArchivioLocale(app().installazione());
        riallineaArchivi(db, spuntate, scarti);
    }
    // Reached only when the realignment has not thrown; after an error the frame and its ticks
    // stay on screen.
    cmdPulisciVideo_Click();
}

void frmNuovoZudadedu::cmdFineExport_Click() { cmdPulisciVideo_Click(); }

}  // namespace talmor
