/*
 * Shows the rating history of one player as a grid or a chart, and sends it to a text document or
 * a printer. Form_Load fills the name list; a double click reads the whole history into the grid
 * and reveals the type options, which read it again with a filter. The grid is the shared state:
 * chart, text and printout are all made from its current contents, so they follow the last
 * selection. Grid and chart occupy the same rectangle, and one is hidden when the other is shown.
 */
#include "archive/ui/frmSchedaElo.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Ricerche.h"
#include "core/ui/BarraPulsanti.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Testo.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

namespace {

// The list is built at the first call and lives until the program ends, so returning a reference
// to it is valid. The constructor finds the buttons again by the names given here.
const std::vector<PulsanteBarra> &pulsantiSchedaElo() {
    static const std::vector<PulsanteBarra> p = {
        {"cmdStampa", "Stampa documento a video"},
        {"cmdNuovoFile", "Crea nuovo documento di testo"},
        {"cmdAppendiFile", "Aggiungi testo al documento esistente"},
        {"cmdApriClipboard", "Visualizza il documento di testo esistente"},
        {"cmdGrafico", "Visualizza il grafico/foglio dati"},
        {"cmdEsci", "Esci dal gestore schede elo."},
    };
    return p;
}

// A label's position is the index its button passes to optTipoSelezione_Click, which casts it to
// SelezioneElo; the order here must therefore follow that enumeration.
const char *const kOpzioni[] = {"Tutti", "Giovanile", "Semilampo", "Lampo", "Bughouse"};

// The grid's and the chart's place, under the button bar.
constexpr int kSinistraDati = 50, kAltoDati = 600, kLarghezzaDati = 10800, kAltezzaDati = 5300;

}  // namespace

frmSchedaElo::frmSchedaElo(Applicazione &app) : Finestra(app, QStringLiteral("frmSchedaElo")) {
    setWindowTitle(QStringLiteral("Scheda Elo Individuale"));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    resize(pixel(11000), pixel(8500));

    QWidget *barra = creaBarraPulsanti(*this, pulsantiSchedaElo(), corpo);
    barra->move(pixel(50), pixel(50));
    // The buttons are found by object name, so the bar has to be created before this lambda is
    // called.
    const auto collega = [this](const char *nome, void (frmSchedaElo::*gestore)()) {
        auto *b = findChild<QToolButton *>(QLatin1String(nome));
        connect(b, &QToolButton::clicked, this, [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
    };
    collega("cmdStampa", &frmSchedaElo::cmdStampa_Click);
    collega("cmdNuovoFile", &frmSchedaElo::cmdNuovoFile_Click);
    collega("cmdAppendiFile", &frmSchedaElo::cmdAppendiFile_Click);
    collega("cmdApriClipboard", &frmSchedaElo::cmdApriClipboard_Click);
    collega("cmdGrafico", &frmSchedaElo::cmdGrafico_Click);
    collega("cmdEsci", &frmSchedaElo::cmdEsci_Click);

    msgGriglia_ = new FlexGrid(corpo);
    msgGriglia_->setObjectName(QStringLiteral("msgGriglia"));
    msgGriglia_->setGeometriaTwips(kSinistraDati, kAltoDati, kLarghezzaDati, kAltezzaDati);
    // Columns 1 and 12 keep this width; the choice of a player sets the others.
    riempiGrigliaSchedaElo(msgGriglia_->dati(), StoriaElo{{QStringLiteral("Data"), QStringLiteral("Luogo"),
                                                           QStringLiteral("Prov"), QStringLiteral("Pos"),
                                                           QStringLiteral("Punti"), QStringLiteral("PRA"),
                                                           QStringLiteral("Iniz"), QStringLiteral("Var"),
                                                           QStringLiteral("Nuovo"), QStringLiteral("Med Avv"),
                                                           QStringLiteral("FSI"), QStringLiteral("Tipo")},
                                                          {}});
    // The heading-only history above has given the grid its columns, so this loop has something to
    // size before a player is chosen.
    for (int c = 0; c < msgGriglia_->dati().Cols(); ++c)
        msgGriglia_->dati().setColWidth(c, kLarghezzaColonnaSchedaElo);
    msgGriglia_->hide();

    grafico_ = new QWidget(corpo);
    grafico_->setObjectName(QStringLiteral("MSChart1"));
    posizionaTwips(grafico_, kSinistraDati, kAltoDati, kLarghezzaDati, kAltezzaDati);
    auto *colonnaGrafico = new QVBoxLayout(grafico_);
    colonnaGrafico->setContentsMargins(0, 0, 0, 0);
    // The view takes ownership of the chart. Its stretch of 1 gives it the spare height, leaving
    // the note below only the room it needs.
    vistaGrafico_ = new QChartView(new QChart, grafico_);
    colonnaGrafico->addWidget(vistaGrafico_, 1);
    nota_ = new QLabel(grafico_);
    nota_->setObjectName(QStringLiteral("lblNotaGrafico"));
    nota_->setAlignment(Qt::AlignCenter);
    colonnaGrafico->addWidget(nota_);
    grafico_->hide();

    cmbScheda_ = new ComboSemplice(corpo);
    cmbScheda_->setObjectName(QStringLiteral("cmbScheda"));
    connect(cmbScheda_, &ComboSemplice::DblClick, this, [this] { esegui([this] { cmbScheda_DblClick(); }); });

    fraTipoSelezione_ = new QGroupBox(QStringLiteral("Tipo selezione Elo"), corpo);
    fraTipoSelezione_->setObjectName(QStringLiteral("fraTipoSelezione"));
    posizionaTwips(fraTipoSelezione_, 3700, 6000, 2500, 2200);
    auto *opzioni = new QVBoxLayout(fraTipoSelezione_);
    for (int i = 0; i < 5; ++i) {
        auto *o = new QRadioButton(QString::fromUtf8(kOpzioni[i]), fraTipoSelezione_);
        o->setObjectName(QStringLiteral("optTipoSelezione(%1)").arg(i));
        // setChecked does not emit clicked, so preselecting the first option does not start a read
        // while no player is selected.
        o->setChecked(i == 0);
        connect(o, &QRadioButton::clicked, this, [this, i] { esegui([this, i] { optTipoSelezione_Click(i); }); });
        opzioni->addWidget(o);
    }
    // The options stay hidden until a double click has chosen a player, because their handler
    // needs a selected name.
    fraTipoSelezione_->hide();
}

void frmSchedaElo::Form_Load() {
    move(pixel(700), pixel(200));
    // Clearing first keeps a repeated load from listing the players twice. The code stored with
    // each name is what codiceSelezionato returns.
    cmbScheda_->clear();
    posizionaTwips(cmbScheda_, 50, 6000, 3500, 2200);
    esegui([this] {
        const Database db = apriArchivioLocale(app().installazione());
        for (Recordset rs = db.apriRecordset(QStringLiteral("Anagrafe")); !rs.Eof(); rs.MoveNext())
            cmbScheda_->addItem(senzaNul(rs.campo(QStringLiteral("CognomeNome")).toString()),
                                rs.campo(QStringLiteral("idCodice")).toInt());
    });
    cmbScheda_->show();
}

QChart *frmSchedaElo::chart() const {
    return vistaGrafico_->chart();
}

int frmSchedaElo::codiceSelezionato() const {
    const int i = cmbScheda_->currentIndex();
    if (i < 0) throw ErroreBasic(errn::GridSubscriptOutOfRange);  // 381, as ItemData(-1) of a list
    return cmbScheda_->itemData(i).toInt();
}

void frmSchedaElo::leggiStoria(int codice, SelezioneElo selezione) {
    const Database db = apriArchivioLocale(app().installazione());
    riempiGrigliaSchedaElo(msgGriglia_->dati(), leggiStoriaElo(db, querySchedaElo(codice, selezione)));
}

void frmSchedaElo::mostraGriglia() {
    msgGriglia_->show();
    grafico_->hide();
}

void frmSchedaElo::cmbScheda_DblClick() {
    // The code is fetched first, so without a selection the error is thrown before the grid, title
    // or options change.
    const int codice = codiceSelezionato();
    leggiStoria(codice, SelezioneElo::Tutti);
    // The title set here is also the heading of the text document: subPreparaFileASCII passes
    // windowTitle() to the writer.
    setWindowTitle(didascaliaSchedaElo(cmbScheda_->currentText(), codice));
    larghezzeSchedaElo(msgGriglia_->dati());
    mostraGriglia();
    fraTipoSelezione_->show();
}

void frmSchedaElo::optTipoSelezione_Click(int indice) {
    mostraGriglia();
    // Only the rows are read again; the title and the column widths from the double click are left
    // as they are.
    leggiStoria(codiceSelezionato(), static_cast<SelezioneElo>(indice));
}

void frmSchedaElo::subPreparaFileASCII(FileTestoScrittura &file) {
    // isHidden reports the grid's own state, not that of its parents, so the right value comes
    // back even if the whole window is not visible.
    const bool visibile = !msgGriglia_->isHidden();
    msgGriglia_->hide();
    // Its former visibility comes back also when the write fails.
    struct Ripristina {
        FlexGrid *griglia;
        bool visibile;
        ~Ripristina() { griglia->setVisible(visibile); }
    } ripristina{msgGriglia_, visibile};
    scriviSchedaEloTesto(file, msgGriglia_->dati(), windowTitle());
}

void frmSchedaElo::cmdNuovoFile_Click() {
    FileTestoScrittura file(app().installazione().percorso(kSchedaEloTesto), FileTestoScrittura::Modo::Nuovo);
    subPreparaFileASCII(file);
    file.chiudi();
}

void frmSchedaElo::cmdAppendiFile_Click() {
    FileTestoScrittura file(app().installazione().percorso(kSchedaEloTesto), FileTestoScrittura::Modo::Accoda);
    // Two lines are written before the new sheet to set it apart from the text already in the
    // document.
    file.scriviRiga();
    file.scriviRiga();
    subPreparaFileASCII(file);
    file.chiudi();
}

void frmSchedaElo::cmdApriClipboard_Click() {
    // The desktop's opener gets the document's path as its one argument, whatever the folder's name.
    if (!app().processi().apriDocumento(app().installazione().percorso(kSchedaEloTesto)))
        throw ErroreBasic(errn::FileNotFound);
}

// Works as a switch: the chart is rebuilt from the grid at each click, then grid and chart change
// places. If the grid gives no chart, the view stays as it was.
void frmSchedaElo::cmdGrafico_Click() {
    const std::optional<GraficoElo> g = graficoSchedaElo(msgGriglia_->dati());
    if (!g) return;

    QChart *c = chart();
    c->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it must be deleted here; without this loop,
    // old axes would remain beside the new ones. axes() returns a separate list, which makes
    // removal during the loop possible.
    for (QAbstractAxis *a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    auto *serie = new QLineSeries;
    serie->setName(QStringLiteral("Perf. ELO"));
    for (const QPointF &p : g->punti) serie->append(p);
    c->addSeries(serie);
    // The default axes are derived from the series in the chart, so the series has to be added
    // first.
    c->createDefaultAxes();
    c->setTitle(QStringLiteral("Andamento performances in torneo"));
    nota_->setText(senzaNul(notaGraficoSchedaElo(*g)));

    if (!grafico_->isHidden()) {
        grafico_->hide();
        msgGriglia_->show();
    } else {
        grafico_->show();
        msgGriglia_->hide();
    }
}

void frmSchedaElo::cmdStampa_Click() {
    SceltaFont preimpostato;
    preimpostato.nome = QStringLiteral("Arial");
    const std::optional<SceltaFont> scelto = app().ui().font(preimpostato);
    if (!scelto) return;
    Stampante &p = app().stampante();
    const QString titolo = titoloStampaSchedaElo(cmbScheda_->currentText());
    try {
        // Choosing the device is inside the try block, so a failure here ends the printout in the
        // same quiet way as one while printing.
        p.setDispositivo(app().stato.StampanteCorrente);
        if (!grafico_->isHidden()) {
            // The chart's picture goes through the clipboard, as the sheet has always done.
            QClipboard *appunti = QGuiApplication::clipboard();
            appunti->clear();
            // The picture is taken of the whole container, so the note under the chart is printed
            // with it. What the user had on the clipboard is replaced.
            appunti->setImage(grafico_->grab().toImage());
            stampaGraficoSchedaElo(p, appunti->image(), scelto->nome, scelto->dimensione);
        } else {
            stampaGrigliaSchedaElo(p, msgGriglia_->dati(), titolo, scelto->nome, scelto->dimensione,
                                   app().orologio());
        }
    } catch (const ErroreBasic &) {
        // A printer that fails ends the printout quietly, where it stands.
    }
}

void frmSchedaElo::cmdEsci_Click() {
    // Unloading is the last step, and nothing in the window is used after it.
    app().forms().scarica(this);
}

}  // namespace talmor
