/*
 * Fills in the registered players' data from the local archive, first by an automatic link and
 * then with the arbiter deciding player by player. avviaCaricamento runs the link, loads the
 * archive list and passes to proponiSuccessivo, which shows the next unlinked player with the
 * nearest name. " &Inserisci" links him, "Continua" skips him, and both come back to
 * proponiSuccessivo until nobody is left and the final load runs. Between commands the position is
 * read from the card's heading and the chosen archive player from the text of the report box, so
 * changing either text changes what gets linked.
 */
#include "registration/ui/PannelloCaricamentoAnagrafiche.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/Stato.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmProgresso.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "registration/CaricamentoAnagrafiche.h"
#include "registration/Correzioni.h"
#include "registration/FileGiocatori.h"
#include "registration/ui/PannelloIscrizioni.h"

namespace talmor {

using namespace basic;

namespace {

// White is a row at rest, green the name proposed by the pass, red the row the arbiter clicked.
const QColor kBianco(0xFF, 0xFF, 0xFF);
const QColor kVerde(0, 0xFF, 0);
const QColor kRosso(0xFF, 0, 0);

// The heading of the card at the start of a run: read as a position, it is 0.
const QString kPosizioneIniziale = QStringLiteral("0000000000000000000");

// The card rows that show a stored player during the pass.
constexpr int kRigheMostrate = 19;

// Hides the progress window however the automatic pass ends.
struct ChiudiProgresso {
    frmProgresso &w;
    ~ChiudiProgresso() { w.hide(); }
};

}  // namespace

// The registration panel is kept by reference because the pass shows its players on that panel's
// card; it must outlive this one. The controls made here start hidden and belong to the window's
// body.
PannelloCaricamentoAnagrafiche::PannelloCaricamentoAnagrafiche(frmTorneo &f, PannelloIscrizioni &iscrizioni)
    : PannelloTorneo(f), iscrizioni_(iscrizioni) {
    msgSelezioneCaricamento_ = new FlexGrid(f.corpo());
    msgSelezioneCaricamento_->setObjectName(QStringLiteral("msgSelezioneCaricamento"));
    msgSelezioneCaricamento_->hide();
    connect(msgSelezioneCaricamento_, &FlexGrid::Click, this,
            [this] { frm().esegui([this] { msgSelezioneCaricamento_Click(); }); });

    cmdCarica_ = new QPushButton(QStringLiteral(" &Inserisci"), f.corpo());
    cmdCarica_->setObjectName(QStringLiteral("cmdCaricamentoAnagraficheCarica"));
    posizionaTwips(cmdCarica_, 200, 6200, 1500, 400);
    cmdCarica_->hide();
    cmdContinua_ = new QPushButton(QStringLiteral("Continua"), f.corpo());
    cmdContinua_->setObjectName(QStringLiteral("cmdCaricamentoAnagraficheContinua"));
    posizionaTwips(cmdContinua_, 1900, 6200, 1500, 400);
    cmdContinua_->hide();

    lblEtichettaGenerica_ = new QLabel(f.corpo());
    lblEtichettaGenerica_->setObjectName(QStringLiteral("lblEtichettaGenerica"));
    lblEtichettaGenerica_->hide();

    comando(QStringLiteral("mnuCaricamentoAnagraficheComplete"), [this] { mnuCaricamentoAnagraficheComplete_Click(); });
    comando(QStringLiteral("mnuSoloAnagrafe"), [this] { mnuSoloAnagrafe_Click(); });
    comando(QStringLiteral("cmdCaricamentoAnagraficheContinua"), [this] { cmdCaricamentoAnagraficheContinua_Click(); });
    comando(QStringLiteral("cmdCaricamentoAnagraficheCarica"), [this] { cmdCaricamentoAnagraficheCarica_Click(); });
}

// Besides hiding the controls, a reset ends the sharing of database connections; with no pass
// open, resetting the empty optional does nothing.
void PannelloCaricamentoAnagrafiche::pulisciVideo() {
    connessioniDellaPassata_.reset();
    cmdCarica_->hide();
    cmdContinua_->hide();
    lblEtichettaGenerica_->hide();
    msgSelezioneCaricamento_->hide();
}

void PannelloCaricamentoAnagrafiche::mnuCaricamentoAnagraficheComplete_Click() {
    // A full run loads the ratings even after an abandoned run without them.
    stato().ModoOperativo = QString();
    avviaCaricamento();
}

// The mode has to last through the separate commands of the pass, up to the final load. Within
// this class only the complete command clears it.
void PannelloCaricamentoAnagrafiche::mnuSoloAnagrafe_Click() {
    stato().ModoOperativo = kModoNonVariareElo;
    avviaCaricamento();
}

void PannelloCaricamentoAnagrafiche::avviaCaricamento() {
    frmTorneo &f = frm();
    const Installazione &inst = app().installazione();
    Stato &s = stato();
    // Open for the whole start (the lookups of the automatic pass and the list share it); a missing
    // archive stops the command before anything on the window changes.
    const Database db = apriArchivioLocale(inst);

    f.subPulisciVideo();
    f.pctSfondo()->hide();
    f.msgScegliTorneo()->hide();
    iscrizioni_.subSchedaAnagraficaVuota();
    iscrizioni_.msgAnagrafe()->dati().setTextMatrix(0, 0, kPosizioneIniziale);
    // Must follow subPulisciVideo: pulisciVideo empties this optional, and connections set up
    // before the reset would be lost at the very start of the pass.
    connessioniDellaPassata_.emplace();

    {
        Clessidra clessidra;
        frmProgresso &progresso = app().forms().carica<frmProgresso>();
        ChiudiProgresso chiudi{progresso};
        const int larghezza = progresso.larghezzaBarra();
        progresso.ProgressBar1->setMaximum(larghezza);
        progresso.ProgressBar1->setValue(0);
        progresso.show();
        const long long totale = s.NumeroGiocatori;
        collegamentoAutomatico(inst, s, [&](int i) {
            // A file longer than NumeroGiocatori stops the figures at the end of the bar.
            const long long percento = totale > 0 ? std::min<long long>(i * 100LL / totale, 100) : 100;
            const long long valore = totale > 0 ? std::min<long long>(i * larghezza / totale, larghezza) : larghezza;
            progresso.avanza(int(valore), Str(percento) + QStringLiteral("%"));
        });

        GridData &g = msgSelezioneCaricamento_->dati();
        g.Clear();
        msgSelezioneCaricamento_->hide();
        g.setCols(7);
        g.setRows(2);
        g.setFixedRows(1);
        g.setFixedCols(1);
        msgSelezioneCaricamento_->setGeometriaTwips(6300, 700, 5500, 7000);
        // Columns 0 and 6 are one unit wide, practically invisible. Column 6 still matters: it
        // holds the archive code that scegliRiga reads.
        const int larghezze[] = {1, 2000, 300, 1500, 300, 1000, 1};
        for (int c = 0; c < 7; ++c) g.setColWidth(c, larghezze[c]);
        caricaElencoArchivio(inst, g);
        // The old indices point into the list just replaced; kept, they would make ripulisciRighe
        // repaint unrelated rows of the new one.
        rigaProposta_ = rigaCliccata_ = -1;
        if (g.Rows() > g.FixedRows()) {
            g.setRow(1);
            g.setRowSel(1);
            g.setCol(1);
            g.setColSel(1);
            g.setSort(Ordinamento::GeneraleCrescente);
        }
        // Tested after the sort, whose order need not be that of the character codes.
        // rigaPiuVicina receives the outcome with each name it looks for.
        elencoOrdinato_ = ordinataPerCodici(g);
    }
    // Called outside the block, so the progress window is already hidden when the first player is
    // proposed, or when the final load starts because all are linked.
    proponiSuccessivo();
}

// Colours the row cell by cell through the grid's current cell, which is saved and put back
// because the click handler reads the current row. Rows outside the data are ignored, so -1 can be
// passed for "no row".
void PannelloCaricamentoAnagrafiche::coloraRiga(int riga, const QColor &colore) {
    GridData &g = msgSelezioneCaricamento_->dati();
    if (riga < g.FixedRows() || riga >= g.Rows()) return;
    const int r = g.Row(), c = g.Col();
    g.setRow(riga);
    for (int k = 1; k < g.Cols(); ++k) {
        g.setCol(k);
        g.setCellBackColor(colore);
    }
    g.setRow(r);
    g.setCol(c);
}

void PannelloCaricamentoAnagrafiche::ripulisciRighe() {
    coloraRiga(rigaProposta_, kBianco);
    coloraRiga(rigaCliccata_, kBianco);
}

// Makes the row the chosen one by writing "code name" in the report box, for example "1234 ROSSI
// MARIO". That text is the only record of the choice, and " &Inserisci" takes 1234 back out of it.
void PannelloCaricamentoAnagrafiche::scegliRiga(int riga) {
    const GridData &g = msgSelezioneCaricamento_->dati();
    frm().pannello<PannelloReport>().txtTesto()->setPlainText(
        senzaNul(g.TextMatrix(riga, 6) + QStringLiteral(" ") + g.TextMatrix(riga, 1)));
}

void PannelloCaricamentoAnagrafiche::cmdCaricamentoAnagraficheContinua_Click() { proponiSuccessivo(); }

// One step of the pass: looks for the next unlinked player from the position in the heading, shows
// him and proposes an archive row. When the search gives 0 nobody is left, and the final load
// closes the pass.
void PannelloCaricamentoAnagrafiche::proponiSuccessivo() {
    frmTorneo &f = frm();
    ripulisciRighe();
    GridData &scheda = iscrizioni_.msgAnagrafe()->dati();
    const int p = giocatoreDaIntestazione(scheda.TextMatrix(0, 0));

    // The card's club name reads the archive: one connection for the whole step.
    const Database db = apriArchivioLocale(app().installazione());
    f.Interessato = 0;
    QString nome;
    const int trovato = primoNonCollegato(app().installazione(), stato(), p, &nome);
    if (trovato == 0) {
        caricamentoFinale();
        return;
    }
    f.Interessato = std::int16_t(trovato);
    subAnagraficaEsistenteInserimenti(f.Interessato);

    QTextEdit *testo = f.pannello<PannelloReport>().txtTesto();
    posizionaTwips(testo, 200, 7000, 6000, 500);
    posizionaTwips(lblEtichettaGenerica_, 200, 6700, 6000, 300);
    lblEtichettaGenerica_->setText(QStringLiteral("Giocatore proposto per l'inserimento"));
    lblEtichettaGenerica_->show();
    if (auto *esci = f.findChild<QToolButton *>(QStringLiteral("cmdEsci"))) esci->show();
    cmdCarica_->show();
    cmdContinua_->show();
    iscrizioni_.msgAnagrafe()->show();
    testo->show();
    msgSelezioneCaricamento_->show();

    GridData &g = msgSelezioneCaricamento_->dati();
    int r = rigaPiuVicina(g, nome, elencoOrdinato_);
    if (r < 0) r = g.TopRow();
    rigaProposta_ = -1;
    if (r < g.FixedRows() || r >= g.Rows()) {
        // An empty archive: nothing to propose, and " &Inserisci" links nothing.
        testo->setPlainText(QString());
        return;
    }
    scegliRiga(r);
    coloraRiga(r, kVerde);
    rigaProposta_ = r;
    // Leaves up to five rows of context above the proposal: row 20 puts row 15 at the top, while
    // rows up to 5 start the view at row 1, the first after the heading.
    g.setTopRow(r > 5 ? r - 5 : 1);
}

void PannelloCaricamentoAnagrafiche::cmdCaricamentoAnagraficheCarica_Click() {
    frmTorneo &f = frm();
    ripulisciRighe();
    // The number is taken before the reset and the emptying of the card, after which the heading
    // can no longer be relied on for the player being linked.
    const int n = giocatoreDaIntestazione(iscrizioni_.msgAnagrafe()->dati().TextMatrix(0, 0));
    f.subPulisciVideo();
    f.pctSfondo()->hide();
    iscrizioni_.subSchedaAnagraficaVuota();

    // The box holds the code, a blank and the name: the code is the text before the first blank.
    QTextEdit *testo = f.pannello<PannelloReport>().txtTesto();
    // Read after subPulisciVideo, so a window reset has to leave the contents of this box alone.
    const QString t = testo->toPlainText();
    const int blank = t.indexOf(QLatin1Char(' '));
    const long long codice = static_cast<long long>(Val(blank < 0 ? t : t.left(blank)));
    // A heading that reads as 0 stands for the start of the pass and not for a player, so there is
    // nobody to link.
    if (n >= 1) collegaGiocatore(app().installazione(), stato(), n, codice);

    cmdCarica_->show();
    cmdContinua_->show();
    iscrizioni_.msgAnagrafe()->show();
    lblEtichettaGenerica_->show();
    testo->show();
    proponiSuccessivo();
}

void PannelloCaricamentoAnagrafiche::msgSelezioneCaricamento_Click() {
    GridData &g = msgSelezioneCaricamento_->dati();
    const int r = g.Row();
    if (r < g.FixedRows() || r >= g.Rows()) return;
    scegliRiga(r);
    // The old mark goes before the new one is painted; in this order a second click on the same
    // row still ends in red.
    if (rigaCliccata_ >= 0) coloraRiga(rigaCliccata_, kBianco);
    coloraRiga(r, kRosso);
    rigaCliccata_ = r;
}

void PannelloCaricamentoAnagrafiche::caricamentoFinale() {
    frm().subPulisciVideo();
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function that does the load.
    talmor::caricamentoFinale(app().installazione(), stato());
    frm().Interessato = 0;
}

// The reference can be the window's own Interessato, as in proponiSuccessivo. Code that changed
// that member before the read below would change which player is shown.
void PannelloCaricamentoAnagrafiche::subAnagraficaEsistenteInserimenti(const std::int16_t &Interessato) {
    const Installazione &inst = app().installazione();
    Record giocatore(layoutRecordGiocatore());
    {
        FileGiocatori file(inst, stato().NomeFile);
        iscrizioni_.subSchedaAnagraficaVuota();
        giocatore = file.leggi(Interessato);
        file.chiudi();
    }
    GridData &g = iscrizioni_.msgAnagrafe()->dati();
    for (int riga = 1; riga <= kRigheMostrate; ++riga) {
        // Card rows count from 1 and the table from 0, so row 6 takes its field name from entry 5.
        const char *campo = righeScheda()[size_t(riga - 1)].campo;
        QString valore = giocatore.get(campo);
        // Row 6 is the club: the stored code is followed by the club's name in brackets. The code
        // is passed in a variable of its own, so the text being built does not depend on what the
        // lookup does with its argument.
        if (riga == 6) {
            QString codice = valore;
            valore += QStringLiteral(" (") + funNomeCircolo(inst, codice) + QStringLiteral(")");
        }
        g.setTextMatrix(riga, 1, valore);
    }
}

}  // namespace talmor
