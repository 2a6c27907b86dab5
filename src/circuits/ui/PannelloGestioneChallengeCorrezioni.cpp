// The circuit window's player card (name list, name search, the arrow), the record maintenance
// ("Eliminazione Record", "Inserimento Record"), the correction of a card cell and the correction
// screen of a listed tournament. The rules are widget-free in circuits/SchedaChallenge.h and
// circuits/CorrezioneTorneoChallenge.h.
#include "circuits/ui/PannelloGestioneChallenge.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "circuits/Challenge.h"
#include "circuits/CorrezioneTorneoChallenge.h"
#include "circuits/SchedaChallenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {
// Input box positions in twips, the unit that posizionaTwips and setGeometriaTwips also take.
constexpr PosizioneTwips kPosizioneCorrezioneDato{5800, 1900};
constexpr PosizioneTwips kPosizioneCorrezioneTorneo{6000, 5000};
const QString kTitoloInserimento = QStringLiteral("Inserimento manuale nuovo partecipante");
// First of the four result columns of the card. Column 0 holds the labels, 1 the values and 2 the
// details, so a result fills columns 3 to 6.
constexpr int kColonnaRisultati = 3;

// Finds a control by object name anywhere under the window's body. A name that is absent throws
// while the pane is being wired, so the members filled from here can be used later without null
// checks.
template <class T>
T *trova(frmChallenge &f, const char *nome) {
    T *w = f.corpo()->findChild<T *>(QString::fromUtf8(nome));
    if (!w) throw std::logic_error(std::string("PannelloGestioneChallenge: frmChallenge lacks ") + nome);
    return w;
}
}  // namespace

// Borrows widgets that already stand in the window and connects them to the commands below. They
// must exist before this runs, and msgInformazioniTornei_ must already be set, because its double
// click is connected here too.
void PannelloGestioneChallenge::collegaCorrezioni() {
    frmChallenge &f = frm();
    msgCorrezioniAnagrafiche_ = trova<FlexGrid>(f, "msgCorrezioniAnagrafiche");
    msgCorrezioniAnagraficheTorneo_ = trova<FlexGrid>(f, "msgCorrezioniAnagraficheTorneo");
    lstSorted_ = trova<QListWidget>(f, "lstSorted");
    txtCercaNomi_ = trova<QLineEdit>(f, "txtCercaNomi");
    fraCorrezioni_ = trova<QGroupBox>(f, "fraCorrezioni");
    cmdEliminaRecord_ = trova<QPushButton>(f, "cmdEliminaRecord");

    comando(QStringLiteral("mnuCorrezioniDatiIndividuali"), [this] { mnuCorrezioniDatiIndividuali_Click(); });
    comando(QStringLiteral("mnuCorrezioniEliminazioneRecord"), [this] { mnuCorrezioniEliminazioneRecord_Click(); });
    comando(QStringLiteral("mnuInserisciRecord"), [this] { mnuInserisciRecord_Click(); });
    comando(QStringLiteral("cmdEliminaRecord"), [this] { cmdEliminaRecord_Click(); });
    comando(QStringLiteral("cmdFrecciaDx"), [this] { cmdFrecciaDx_Click(); });
    comando(QStringLiteral("cmdCorreggiTorneo"), [this] { cmdCorreggiTorneo_Click(); });
    // The arrow waits for the card screen.
    if (auto *freccia = f.findChild<QAbstractButton *>(QStringLiteral("cmdFrecciaDx"))) freccia->setEnabled(false);
    connect(msgInformazioniTornei_, &FlexGrid::DblClick, this,
            [this] { frm().esegui([this] { cmdCorreggiTorneo_Click(); }); });
    connect(msgCorrezioniAnagrafiche_, &FlexGrid::DblClick, this,
            [this] { frm().esegui([this] { msgCorrezioniAnagrafiche_DblClick(); }); });
    connect(msgCorrezioniAnagraficheTorneo_, &FlexGrid::DblClick, this,
            [this] { frm().esegui([this] { msgCorrezioniAnagraficheTorneo_DblClick(); }); });
    // The clicked line is captured by pointer and passed on at once, so it is still a line of the
    // list when the handler reads it.
    connect(lstSorted_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *riga) { frm().esegui([this, riga] { lstSorted_DblClick(riga); }); });
    // textChanged also fires for changes made by code. Emptying the box from eventFilter or
    // lstSorted_DblClick therefore runs the name search as well, with an empty text.
    connect(txtCercaNomi_, &QLineEdit::textChanged, this, [this] { frm().esegui([this] { txtCercaNomi_Change(); }); });
    // QLineEdit has no signal for a double click, so the event itself is watched.
    txtCercaNomi_->installEventFilter(this);
}

bool PannelloGestioneChallenge::eventFilter(QObject *oggetto, QEvent *evento) {
    // A double click on the search box empties it.
    if (oggetto == txtCercaNomi_ && evento->type() == QEvent::MouseButtonDblClick) {
        txtCercaNomi_->clear();
        // Returning true consumes the event, so the line edit does not go on to select the word
        // under the pointer.
        return true;
    }
    return PannelloChallenge::eventFilter(oggetto, evento);
}

void PannelloGestioneChallenge::mnuCorrezioniDatiIndividuali_Click() { apriSchedaGiocatori(); }

// The button is placed after the card screen is opened, because the clear-screen step inside
// apriSchedaGiocatori hides it.
void PannelloGestioneChallenge::mnuCorrezioniEliminazioneRecord_Click() {
    apriSchedaGiocatori();
    posizionaTwips(cmdEliminaRecord_, 1200, 5760, 1215, 1215);
    cmdEliminaRecord_->show();
}

// Builds the card screen shared by the correction and deletion commands: empty card, sorted name
// list, then the first player. A circuit without players stops after the screen is cleared.
void PannelloGestioneChallenge::apriSchedaGiocatori() {
    frmChallenge &f = frm();
    // Must come before the controls are shown: the clear-screen step hides the same list, frame
    // and card and disables the arrow.
    f.PulisciVideo();
    if (f.NumeroPartecipanti == 0) return;
    const FileChallenge fc = f.fileCorrente();

    posizionaTwips(lstSorted_, 8000, 750, 2655, 5910);
    lstSorted_->show();
    posizionaTwips(fraCorrezioni_, 4770, 5760, 3000, 800);
    fraCorrezioni_->show();
    txtCercaNomi_->show();

    FlexGrid *grid = msgCorrezioniAnagrafiche_;
    GridData &g = grid->dati();
    grid->setGeometriaTwips(10, 750, 8000, 5000);
    g.setCols(kColonneScheda);
    g.setRows(kRigheScheda);
    g.setFormatString(kFormatoSchedaChallenge);
    // Row 0 is left out because it belongs to the format string, and MostraDati later puts the
    // player number in its first cell.
    for (int c = 0; c < kColonneScheda; ++c)
        for (int r = 1; r < kRigheScheda; ++r) g.setTextMatrix(r, c, QString());
    for (int r = 1; r <= kRigheValoriScheda; ++r) g.setTextMatrix(r, 0, etichetteSchedaChallenge()[size_t(r - 1)]);
    grid->show();

    // The list in alphabetical order; namesakes in record order, each line carrying its record number.
    struct Nome {
        QString testo;
        int numero;
    };
    std::vector<Nome> nomi;
    const std::vector<Record> giocatori = leggiRecordChallenge(fc, FileChallenge::Tipo::Giocatori, layoutGiocatoreChallenge());
    // The smaller of the stored count and the records really read, so the loop cannot index past
    // the vector. A count of 50 with 48 records in the file lists 48 names.
    const int quanti = std::min<int>(f.NumeroPartecipanti, int(giocatori.size()));
    for (int i = 1; i <= quanti; ++i) nomi.push_back({giocatori[size_t(i - 1)].get("CognomeNome"), i});
    // A plain std::sort could swap equal names; the stable one keeps the order in which they were
    // pushed. The comparison is by character code, not by the rules of a language, so accented
    // capitals come after Z.
    std::stable_sort(nomi.begin(), nomi.end(), [](const Nome &a, const Nome &b) { return a.testo < b.testo; });
    lstSorted_->clear();
    for (const Nome &n : nomi) {
        auto *riga = new QListWidgetItem(n.testo);
        riga->setData(Qt::UserRole, n.numero);
        lstSorted_->addItem(riga);
    }
    // Agrees with the player shown next, so the first press of the arrow moves to the second line.
    rigaMostrata_ = 0;
    if (lstSorted_->count() > 0) MostraDati(lstSorted_->item(0)->data(Qt::UserRole).toInt());
    if (auto *freccia = f.findChild<QAbstractButton *>(QStringLiteral("cmdFrecciaDx"))) freccia->setEnabled(true);
    txtCercaNomi_->setFocus();
}

// Reads one player from the file, lets schedaChallenge compute the texts and copies them into the
// card. It leaves rigaMostrata_ alone, so a caller that moves to another line must set it. Because
// it reads from the file, calling it after a write shows what was stored.
void PannelloGestioneChallenge::MostraDati(int numeroRecord) {
    const FileChallenge fc = frm().fileCorrente();
    Record giocatore(layoutGiocatoreChallenge());
    {
        FileCasuale file = fc.apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
        // With an empty player file the card keeps its present contents.
        if (file.numeroRecord() == 0) return;
        giocatore = file.leggiRecord(numeroRecord, layoutGiocatoreChallenge());
    }
    const SchedaChallenge s = schedaChallenge(giocatore, numeroRecord, ricercheSchedaArchivio(app().installazione()));

    GridData &g = msgCorrezioniAnagrafiche_->dati();
    // The corner cell doubles as the memory of which record is shown: the cell correction and the
    // deletion both read the number back from it.
    g.setTextMatrix(0, 0, s.numero);
    for (int r = 1; r <= kRigheValoriScheda; ++r) {
        g.setTextMatrix(r, 1, s.valori[size_t(r - 1)]);
        g.setTextMatrix(r, 2, s.dettagli[size_t(r - 1)]);
    }
    // Runs over g.Rows(), not the starting height, so rows added for an earlier player are blanked
    // too. Otherwise a player with 5 results shown after one with 20 would keep 15 foreign ones.
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = kColonnaRisultati; c < kColonneScheda; ++c) g.setTextMatrix(r, c, QString());
    // k counts from 1 because result k goes in grid row k, under the headings, while the vector is
    // read at k - 1.
    for (size_t k = 1; k <= s.risultati.size(); ++k) {
        // From the 19th result on, one row more before each (the rows stay until the screen opens again).
        if (k >= kRigheValoriScheda) g.setRows(g.Rows() + 1);
        for (int c = 0; c < 4; ++c) g.setTextMatrix(int(k), kColonnaRisultati + c, s.risultati[k - 1][size_t(c)]);
    }
}

void PannelloGestioneChallenge::cmdFrecciaDx_Click() {
    const int quante = lstSorted_->count();
    // Also protects the remainder below from a division by zero.
    if (quante == 0) return;
    rigaMostrata_ = (rigaMostrata_ + 1) % quante;
    QListWidgetItem *riga = lstSorted_->item(rigaMostrata_);
    lstSorted_->scrollToItem(riga, QAbstractItemView::EnsureVisible);
    MostraDati(riga->data(Qt::UserRole).toInt());
}

void PannelloGestioneChallenge::lstSorted_DblClick(QListWidgetItem *riga) {
    if (!riga) return;
    // Number and position are taken before the box is emptied, because clear() can run
    // txtCercaNomi_Change at once, and that scrolls the list.
    const int numero = riga->data(Qt::UserRole).toInt();
    const int indice = lstSorted_->row(riga);
    txtCercaNomi_->clear();
    // The arrow goes on from the line chosen here.
    rigaMostrata_ = indice;
    MostraDati(numero);
}

// Only scrolls the list. The card and rigaMostrata_ stay as they are, so the arrow still continues
// from the player shown, not from the name found.
void PannelloGestioneChallenge::txtCercaNomi_Change() {
    const QString maiuscolo = UCase(txtCercaNomi_->text());
    if (maiuscolo != txtCercaNomi_->text()) {
        // Without the block, setText would emit textChanged and enter this handler a second time.
        const QSignalBlocker blocco(txtCercaNomi_);
        txtCercaNomi_->setText(maiuscolo);
    }
    // The caret goes to the end after each change, even when the letter was typed in the middle of
    // the text.
    txtCercaNomi_->setCursorPosition(int(maiuscolo.size()));
    if (lstSorted_->count() == 0) return;
    // Gathered in list order, so the index that rigaCercata returns can be used directly as a line
    // of lstSorted_.
    QStringList righe;
    for (int i = 0; i < lstSorted_->count(); ++i) righe << lstSorted_->item(i)->text();
    lstSorted_->hide();
    lstSorted_->scrollToItem(lstSorted_->item(rigaCercata(righe, maiuscolo)), QAbstractItemView::PositionAtTop);
    lstSorted_->show();
}

// Asks for a new value for the current cell, applies it to the record read from the file, stores
// the record and draws the card again.
void PannelloGestioneChallenge::msgCorrezioniAnagrafiche_DblClick() {
    GridData &g = msgCorrezioniAnagrafiche_->dati();
    const int r = g.Row(), c = g.Col();
    const std::optional<QString> didascalia = didascaliaCellaScheda(r, c, g.TextMatrix(r, 0));
    // No caption means that the cell is not one that can be corrected.
    if (!didascalia) return;
    const QString risposta = UCase(app().ui().inputBox(QStringLiteral("Correzione dato: ") + *didascalia,
                                                       QStringLiteral("Correzione dati Anagrafici"),
                                                       Trim(g.TextMatrix(r, c)), kPosizioneCorrezioneDato));
    // An empty answer ends the command, so emptying the input box does not clear a cell.
    if (risposta.isEmpty()) return;
    g.setTextMatrix(r, c, risposta);
    const int numero = CInt(Val(g.TextMatrix(0, 0)));
    const FileChallenge fc = frm().fileCorrente();
    // The whole record is read again, so fields that the card does not show are written back with
    // their stored values.
    Record giocatore = leggiGiocatoreChallenge(fc, numero);
    // The edit and the merge in memory, then one write: a merge that cannot be written leaves the record.
    correggiCellaScheda(giocatore, r, c, risposta, frm().NumeroGareValide);
    scriviRecordChallenge(fc, FileChallenge::Tipo::Giocatori, numero, giocatore);
    // The merge can change other cells than the one edited, so the whole card is filled again from
    // the stored record.
    MostraDati(numero);
    txtCercaNomi_->setFocus();
}

void PannelloGestioneChallenge::cmdEliminaRecord_Click() {
    frmChallenge &f = frm();
    const GridData &g = msgCorrezioniAnagrafiche_->dati();
    // Only the player the card shows can be deleted.
    if (msgCorrezioniAnagrafiche_->isHidden() || g.Rows() < 2) return;
    const double valore = Val(g.TextMatrix(0, 0));
    // The range is checked on the double, so CInt sees only numbers from 1 to the player count. A
    // blank corner cell gives 0 and stops here.
    if (valore < 1 || valore > f.NumeroPartecipanti) return;
    const int n = CInt(valore);
    const QString nome = g.TextMatrix(1, 1);
    if (app().ui().msgBox(QStringLiteral("Elimino ") + Str(n) + u' ' + nome + QStringLiteral(" - Continuare  ?"),
                          Pulsanti::YesNo, Icona::Critica, QStringLiteral("Eliminazione Record"), 2) != Risposta::Yes)
        return;
    const FileChallenge fc = f.fileCorrente();
    // The file comes first, then the count in memory, then the base data. If the deletion throws,
    // both counts still describe the old file.
    eliminaRecordChallenge(fc, FileChallenge::Tipo::Giocatori, app().installazione(), n);
    f.NumeroPartecipanti = std::int16_t(std::max(0, f.NumeroPartecipanti - 1));
    scriviDatiBase(fc.percorso(FileChallenge::Tipo::DatiBase), f.valori());
    // The name list still carries record numbers read before the deletion, so the screen is
    // cleared instead of being used further.
    f.PulisciVideo();
}

void PannelloGestioneChallenge::mnuInserisciRecord_Click() {
    frmChallenge &f = frm();
    Ui &ui = app().ui();
    const FileChallenge fc = f.fileCorrente();
    const QString nome = ui.inputBox(QStringLiteral("Immettere Cognome e nome"), kTitoloInserimento);
    const QString codice = ui.inputBox(QStringLiteral("Immettere Codice Individuale"), kTitoloInserimento);
    // Both questions are asked before the check; a code that is refused gives no record, and
    // nothing is written.
    const std::optional<Record> giocatore = giocatoreInseritoAMano(nome, codice);
    if (!giocatore) {
        ui.msgBox(QStringLiteral("Codice individuale non valido"), Pulsanti::OK);
        return;
    }
    if (ui.msgBox(QStringLiteral("Memorizzo?"), Pulsanti::YesNo, Icona::Critica, kTitoloInserimento, 2) != Risposta::Yes)
        return;
    // The new record goes right after the last counted one: with 40 players it becomes record 41.
    const std::int16_t numero = intero16(f.NumeroPartecipanti + 1);
    // The record is written before the count grows, so a failed write does not leave a count that
    // includes a missing player.
    scriviRecordChallenge(fc, FileChallenge::Tipo::Giocatori, numero, *giocatore);
    f.NumeroPartecipanti = numero;
    scriviDatiBase(fc.percorso(FileChallenge::Tipo::DatiBase), f.valori());
}

void PannelloGestioneChallenge::cmdCorreggiTorneo_Click() {
    const std::optional<int> n = torneoSelezionato();
    if (!n) return;
    const std::vector<Record> tornei = leggiTorneiChallenge(frm().fileCorrente());
    // The list's record numbers start at 1 and the vector at 0: tournament 3 is tornei[2].
    const Record &torneo = tornei[size_t(*n - 1)];

    posizionaTwips(fraSelezionaTornei_, 10, 6125, 11000, 1300);
    FlexGrid *grid = msgCorrezioniAnagraficheTorneo_;
    GridData &g = grid->dati();
    grid->setGeometriaTwips(10, 800, 10000, 5600);
    g.setCols(2);
    // One row more than the values, for the headings in row 0; value r then stands in grid row r.
    g.setRows(kRigheCorrezioneTorneo + 1);
    g.setFormatString(kFormatoCorrezioneTorneo);
    for (int r = 1; r <= kRigheCorrezioneTorneo; ++r) {
        g.setTextMatrix(r, 0, QString::fromUtf8(righeCorrezioneTorneo()[size_t(r - 1)].etichetta));
        g.setTextMatrix(r, 1, valoreCorrezioneTorneo(torneo, r));
    }
    grid->show();
    // The tournament list is not hidden here, so the grid is brought in front of its siblings.
    grid->raise();
}

void PannelloGestioneChallenge::msgCorrezioniAnagraficheTorneo_DblClick() {
    GridData &g = msgCorrezioniAnagraficheTorneo_->dati();
    const int r = g.Row();
    // Leaves out the heading row and keeps r valid for the row table.
    if (r < 1 || r > kRigheCorrezioneTorneo) return;
    const std::optional<int> n = torneoSelezionato();
    if (!n) return;
    const FileChallenge fc = frm().fileCorrente();
    Record torneo = leggiTorneiChallenge(fc)[size_t(*n - 1)];
    Applicazione &a = app();
    // Stays empty when there is no new text to show; the grid cell then keeps what it had.
    std::optional<QString> cella;
    // The file name is picked in a file dialog instead of typed; a cancelled dialog leaves the
    // record's name unchanged.
    if (r == kRigaNomeFileTorneo) {
        const std::optional<QString> scelto = a.ui().fileApri(richiestaFileTorneo(a.installazione()));
        if (scelto && !scelto->isEmpty()) cella = correggiNomeFileTorneo(torneo, *scelto);
    } else {
        const QString risposta = a.ui().inputBox(promptCorrezioneTorneo(torneo, r), QString(),
                                                 Trim(valoreCorrezioneTorneo(torneo, r)), kPosizioneCorrezioneTorneo);
        const Installazione &inst = a.installazione();
        // The callback lets the widget-free rule look up a club name without knowing the
        // installation. The lookup works on a copy because codice is const.
        cella = correggiCampoTorneo(torneo, r, risposta, [&inst](const QString &codice) {
            QString c = codice;
            return funNomeCircolo(inst, c);
        });
    }
    if (cella) g.setTextMatrix(r, 1, *cella);
    scriviRecordChallenge(fc, FileChallenge::Tipo::Tornei, *n, torneo);
}

}  // namespace talmor
