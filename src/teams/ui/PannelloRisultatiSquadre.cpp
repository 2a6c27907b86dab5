/*
 * Lets the arbiter enter a team match board by board and store it. The grid is the working copy:
 * row 1 holds the two teams and their points, row 2 the headings, and the rows from 4 on one board
 * each, with one side in columns 2 to 4 and the other in 6 to 8. Choosing a team or moving to
 * another match fills the sides from the files; result buttons and player lists then change the
 * highlighted board. The highlight exists only as a cell colour. Storing reads the teams and
 * boards back from the grid and the totals from their boxes, then moves on to the next match.
 */
#include "teams/ui/PannelloRisultatiSquadre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "teams/IncontroSquadre.h"
#include "teams/PuntiSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/Rose.h"
#include "teams/Squadre.h"
#include "teams/TestiSquadre.h"
#include "teams/TurniSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

using namespace basic;

namespace {

const QString kTitolo = QStringLiteral("Inserimento Risultati");
// The eight separators make nine columns, 0 to 8. The column numbers used throughout, such as 4
// and 8 for the results, depend on this layout.
const QString kFormato = QStringLiteral(
    "|  |      |                                                |>          | |      |"
    "                                                |>          ");
const QString kTurnoAssente = QStringLiteral("Turno non elaborato o non presente in archivio");
const QString kCliccaRiga = QStringLiteral("Clicca sulla riga corrispondente alla scacchiera da aggiornare");
const QString kForfait = QStringLiteral("forfait");
const QColor kGiallo(255, 255, 0);
const QColor kBianco(255, 255, 255);
const QColor kRosso(255, 0, 0);
constexpr int kPrimaRiga = 4;  // board 1

// The player-number column of a side; its name and result columns follow.
int colonna(bool bianca) { return bianca ? 2 : 6; }

// Row 2: "ord.", "Giocatore" and "Risult." above each side's columns; in each board's row its number
// and the "-" between the two names.
void scriviIntestazioni(GridData &d) {
    const QStringList testi{QStringLiteral("ord."), QStringLiteral("Giocatore"), QStringLiteral("Risult.")};
    for (const bool lato : {true, false})
        for (int k = 0; k < 3; ++k) d.setTextMatrix(2, colonna(lato) + k, testi[k]);
    for (int riga = kPrimaRiga; riga < d.Rows(); ++riga) {
        // Board number and row differ by 3, so row 4 is board 1 and row 7 is board 4.
        d.setTextMatrix(riga, 1, QString::number(riga - 3));
        d.setTextMatrix(riga, 5, QStringLiteral("-"));
    }
}

// A board whose place on one side holds no player: no player number and not the forfeit entry.
bool postoVuoto(const GridData &d, int riga, bool bianca) {
    // Number 0 with the name "forfait" counts as a filled place, while a blank number with a blank
    // name counts as empty. The name is compared without its outer blanks.
    return Val(d.TextMatrix(riga, colonna(bianca))) == 0 && d.TextMatrix(riga, colonna(bianca) + 1).trimmed() != kForfait;
}

Record recordTorneo(const FileDelTorneo &file) {
    FileCasuale d = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
    return d.leggiRecord(1, layoutRecordTorneo());
}

}  // namespace

PannelloRisultatiSquadre::PannelloRisultatiSquadre(frmSquadre &f) : PannelloSquadre(f) {
    QGroupBox *r = f.regione(QStringLiteral("fraInserimentoRisultati"));
    auto combo = [r](const char *nome, const QString &testo, int x, int y, int l) {
        auto *c = controlloTwips(new QComboBox(r), nome, x, y, l, 315);
        c->setEditable(true);
        // The boxes accept typed text but do not add it to their entries, so a list keeps only the
        // rounds or teams put there by the set-up.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setEditText(testo);
        return c;
    };
    cmbScegliTurno_ = combo("cmbScegliTurno", QStringLiteral("Turno relativo all'incontro"), 120, 300, 2800);
    cmbScegliSquadraBianca_ = combo("cmbScegliSquadraBianca", QStringLiteral("Squadra Bianca"), 3040, 300, 3600);
    cmbScegliSquadraNera_ = combo("cmbScegliSquadraNera", QStringLiteral("Squadra Nera"), 6760, 300, 3600);
    lblDatiTavolo_ = controlloTwips(new QLabel(r), "lblDatiTavolo", 120, 700, 4000, 285);
    griglia_ = controlloTwips(new FlexGrid(r), "msgInserimentoRisultati", 120, 1050, 8900, 4400);
    griglia_->hide();
    lstSquadraBianca_ = controlloTwips(new QListWidget(r), "lstSquadraBianca", 120, 5550, 4400, 1400);
    lstSquadraNera_ = controlloTwips(new QListWidget(r), "lstSquadraNera", 4620, 5550, 4400, 1400);
    // Sorting is part of the logic: caricaLato reads the lists from top to bottom as board order
    // and expects the forfeit entry at the end.
    for (QListWidget *l : {lstSquadraBianca_, lstSquadraNera_}) l->setSortingEnabled(true);
    controlloTwips(new QLabel(QStringLiteral(" Risultato incontro:"), r), "lblVisualizzaRisultato", 9120, 1050, 2400,
                   285);
    txtRisultatoBianco_ = controlloTwips(new QLineEdit(QStringLiteral("0"), r), "txtRisultatoBianco", 9120, 1400,
                                         1100, 315);
    txtRisultatoNero_ = controlloTwips(new QLineEdit(QStringLiteral("0"), r), "txtRisultatoNero", 10320, 1400,
                                       1100, 315);
    struct Pulsante {
        const char *nome, *testo, *bianco, *nero;
    };
    static const Pulsante risultati[] = {
        {"cmdUnoZero", "1-0", "1", "0"},          {"cmdUnoZeroForfait", "1-0 f", "1f", "0f"},
        {"cmdZeroUno", "0-1", "0", "1"},          {"cmdZeroUnoForfait", "0-1 f", "0f", "1f"},
        {"cmdPatta", "½ -½", "½", "½"},          {"cmdZeroZero", "0f - 0f", "0f", "0f"},
    };
    // The six buttons start at 1850 and step by 420, which leaves y at 4370 for the check box; the
    // store button follows at 4770 and the two navigation buttons at 5190. Another entry in the
    // table moves them all down.
    int y = 1850;
    for (const Pulsante &p : risultati) {
        controlloTwips(new QPushButton(QString::fromUtf8(p.testo), r), p.nome, 9120, y, 2300, 375);
        // The texts are captured by value because the handlers run long after this loop has ended.
        const QString bianco = QString::fromUtf8(p.bianco), nero = QString::fromUtf8(p.nero);
        comando(QString::fromUtf8(p.nome), [this, bianco, nero] { subRisultatiAVideo(bianco, nero); });
        y += 420;
    }
    chkOpzioneOrdineFisso_ = controlloTwips(new QCheckBox(QStringLiteral("Ordine di scacchiera fisso"), r),
                                            "chkOpzioneOrdineFisso", 9120, y, 2400, 285);
    chkOpzioneOrdineFisso_->setChecked(true);
    controlloTwips(new QPushButton(QStringLiteral("Memorizza"), r), "cmdMemorizzaCartellino", 9120, y + 400, 2300,
                   375);
    controlloTwips(new QPushButton(QStringLiteral("Precedente"), r), "cmdIncontroPrecedente", 9120, y + 820, 1100,
                   375);
    controlloTwips(new QPushButton(QStringLiteral("Successivo"), r), "cmdIncontroSuccessivo", 10320, y + 820, 1100,
                   375);

    comando(QStringLiteral("mnuInserimentoRisultati"), [this] { mnuInserimentoRisultati_Click(); });
    comando(QStringLiteral("cmdMemorizzaCartellino"), [this] { cmdMemorizzaCartellino_Click(); });
    comando(QStringLiteral("cmdIncontroSuccessivo"), [this] { cmdIncontroSuccessivo_Click(); });
    comando(QStringLiteral("cmdIncontroPrecedente"), [this] { cmdIncontroPrecedente_Click(); });
    // Wraps a member function so that the signal runs it through the window's esegui. The combo
    // boxes use `activated`, which Qt emits for a user's choice only, so filling them or setting
    // their text in code does not reload a side.
    auto evento = [this](auto gestore) { return [this, gestore] { frm().esegui([this, gestore] { (this->*gestore)(); }); }; };
    connect(cmbScegliTurno_, &QComboBox::activated, this, evento(&PannelloRisultatiSquadre::cmbScegliTurno_Click));
    connect(cmbScegliSquadraBianca_, &QComboBox::activated, this,
            evento(&PannelloRisultatiSquadre::cmbScegliSquadraBianca_Click));
    connect(cmbScegliSquadraNera_, &QComboBox::activated, this,
            evento(&PannelloRisultatiSquadre::cmbScegliSquadraNera_Click));
    connect(griglia_, &FlexGrid::Click, this, evento(&PannelloRisultatiSquadre::msgInserimentoRisultati_Click));
    connect(lstSquadraBianca_, &QListWidget::itemClicked, this,
            evento(&PannelloRisultatiSquadre::lstSquadraBianca_Click));
    connect(lstSquadraNera_, &QListWidget::itemClicked, this, evento(&PannelloRisultatiSquadre::lstSquadraNera_Click));
}

GridData &PannelloRisultatiSquadre::g() const { return griglia_->dati(); }

// The round comes from the text of the box, not from its selected index, so a typed round and one
// put there by setEditText count as well.
int PannelloRisultatiSquadre::turnoDelBox() const { return numeroDaVoce(cmbScegliTurno_->currentText()); }

// ---- Set-up ----

void PannelloRisultatiSquadre::mnuInserimentoRisultati_Click() {
    frmSquadre &f = frm();
    f.cmdPulisciVideo_Click();
    f.regione(QStringLiteral("fraInserimentoRisultati"))->show();
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    cmbScegliTurno_->clear();
    for (int i = 1; i <= stato().NumeroTurni; ++i) cmbScegliTurno_->addItem(Str(i) + QStringLiteral(" ° Turno"));
    cmbScegliSquadraBianca_->clear();
    cmbScegliSquadraNera_->clear();
    // With no teams the file is not read and both team boxes stay without entries.
    const std::vector<Record> squadre = numeroSquadre(file) > 0 ? leggiSquadre(file) : std::vector<Record>();
    for (std::size_t i = 0; i < squadre.size(); ++i) {
        // A team's number is its position in the file plus one. The entry carries that number, and
        // the handlers take it back out of the text.
        cmbScegliSquadraBianca_->addItem(voceSquadra(int(i) + 1, squadre[i]));
        cmbScegliSquadraNera_->addItem(voceSquadra(int(i) + 1, squadre[i]));
    }
    const Record rec = recordTorneo(file);
    const int scacchiere = scacchierePerIncontro(rec);
    const QString inCorso = rec.get("TurnoInCorso");

    griglia_->hide();
    GridData &d = g();
    // Rows 0 to 3 come before the boards: with 4 boards there are 8 rows and the boards take rows
    // 4 to 7.
    d.setRows(scacchiere + 4);
    d.setFormatString(kFormato);
    d.setRowHeight(0, 10);
    d.setRowHeight(1, 500);
    for (const bool lato : {true, false}) svuotaLato(lato, 1);
    scriviIntestazioni(d);
    // The box must show the round before the sides are loaded, because turnoDelBox, here and
    // inside caricaLato, reads it from this text.
    cmbScegliTurno_->setEditText(testoCellaSquadre(inCorso) + QStringLiteral(" ° Turno"));
    const int r = turnoDelBox();
    // With round "0" in progress no match is loaded, and the grid appears with its headings and
    // empty boards.
    if (inCorso.trimmed() != QLatin1String("0") && r > 0) {
        if (!QFile::exists(file.turno(r))) {
            app().ui().msgBox(kTurnoAssente);
        } else {
            const std::vector<Scacchiera> tavoli = leggiTurnoSquadre(file, r, 1);
            lblDatiTavolo_->setText(QStringLiteral("Turno n.") + inCorso.trimmed() + QStringLiteral(" - Tavolo n. 1"));
            subCaricaSquadraBianca(tavoli[0].bianco);
            subCaricaSquadraNera(tavoli[0].nero);
            // caricaLato has filled the boards with its own line-up by now; a match already stored
            // replaces it with the players and results of each board.
            if (incontroMemorizzato(r, tavoli[0].bianco, tavoli[0].nero))
                collocaFormazione(r, tavoli[0].bianco, tavoli[0].nero);
        }
    }
    mostraTotali();
    griglia_->show();
}

void PannelloRisultatiSquadre::svuotaLato(bool bianca, int primaRiga) {
    GridData &d = g();
    for (int riga = primaRiga; riga < d.Rows(); ++riga) {
        // Row 2 holds the column headings, so a side can be emptied without writing them again.
        // Only texts are removed here; cell colours stay as they are.
        if (riga == 2 || riga == 3) continue;
        for (int k = 0; k < 3; ++k) d.setTextMatrix(riga, colonna(bianca) + k, QString());
    }
}

bool PannelloRisultatiSquadre::incontroMemorizzato(int turno, int bianca, int nera) const {
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const int n = numeroSquadre(file);
    if (n == 0) return false;
    const std::vector<Record> squadre = leggiSquadre(file);
    // A result on either team is enough. A number outside 1 to n is passed over, which keeps it
    // from being used as an index.
    for (const int t : {bianca, nera})
        if (t >= 1 && t <= n && squadraConRisultato(squadre[std::size_t(t - 1)], turno)) return true;
    return false;
}

void PannelloRisultatiSquadre::collocaFormazione(int turno, int bianca, int nera) {
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    GridData &d = g();
    // The last argument is the number of boards the grid has room for, so the row computed from a
    // board is meant to stay inside it: board 2 goes to row 5. Only the places returned are
    // written, and the others keep what caricaLato put there, so this must run after both sides
    // are loaded.
    for (const PostoMemorizzato &p :
         formazioneMemorizzata(file, turno, bianca, nera, d.Rows() - kPrimaRiga)) {
        const int riga = p.scacchiera + 3, c = colonna(p.bianca);
        d.setTextMatrix(riga, c, QString::number(p.numero));
        d.setTextMatrix(riga, c + 1, testoCellaSquadre(p.nome));
        d.setTextMatrix(riga, c + 2, testoCellaSquadre(p.risultato));
    }
}

// ---- Sides ----

void PannelloRisultatiSquadre::cmbScegliSquadraBianca_Click() {
    subCaricaSquadraBianca(numeroDaVoce(cmbScegliSquadraBianca_->currentText()));
}
void PannelloRisultatiSquadre::cmbScegliSquadraNera_Click() {
    subCaricaSquadraNera(numeroDaVoce(cmbScegliSquadraNera_->currentText()));
}
void PannelloRisultatiSquadre::subCaricaSquadraBianca(int squadra) { caricaLato(true, squadra); }
void PannelloRisultatiSquadre::subCaricaSquadraNera(int squadra) { caricaLato(false, squadra); }

// Loads one side: the team's line in row 1, the list of its members and a line-up on the boards.
// The list and the side are emptied before the number is checked, so an invalid team leaves the
// side blank. The line-up depends on whether the team already has a result in the round shown.
void PannelloRisultatiSquadre::caricaLato(bool bianca, int squadra) {
    QListWidget *lista = bianca ? lstSquadraBianca_ : lstSquadraNera_;
    lista->clear();
    GridData &d = g();
    const int c = colonna(bianca);
    // No earlier match's player stays on this side to be stored again.
    svuotaLato(bianca, 1);
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    if (squadra < 1 || squadra > numeroSquadre(file)) return;
    const int turno = turnoDelBox();
    const Record rec = leggiSquadre(file)[std::size_t(squadra - 1)];
    const double punti = turno >= 1 ? puntiDelTurno(rec, turno) : 0;
    // Without a valid round the points are 0, and a negative value from puntiDelTurno is shown as
    // 0 too.
    const QStringList riga{QString::number(squadra), testoCellaSquadre(rec.get("NomeSquadra")),
                           CStr(std::max(punti, 0.0))};
    for (int k = 0; k < 3; ++k) {
        // Text, font and colours apply to the grid's current cell, so row and column are set
        // first.
        d.setRow(1);
        d.setCol(c + k);
        d.setText(riga[k]);
        d.setCellFontSize(16);
        d.setCellBackColor(kRosso);
        d.setCellForeColor(kBianco);
    }
    const std::vector<MembroIncontro> membri = membriSquadra(file, squadra);
    for (const MembroIncontro &m : membri) {
        const int b = scacchieraDi(m.record);
        // The board number is padded to three digits because the list sorts as text: "002" comes
        // before "010", whereas "10" would come before "2".
        auto *v = new QListWidgetItem(QString::number(b).rightJustified(3, QLatin1Char('0')) + QStringLiteral(" - ") +
                                      m.record.get("CognomeNome"));
        // The member number travels with the entry, since sorting breaks the link between list
        // position and position in the file. The forfeit entry below carries 0.
        v->setData(Qt::UserRole, m.numero);
        lista->addItem(v);
    }
    // Its text begins with a letter and the others with digits, so sorting puts it last. The loops
    // below and scegliDallaLista rely on that.
    auto *forfait = new QListWidgetItem(kForfait);
    forfait->setData(Qt::UserRole, 0);
    lista->addItem(forfait);

    // Risultato holds one character per round, so round 3 is read at index 2. A round outside 1 to
    // 30 or an unknown member gives an empty text.
    auto risultatoDi = [&](int numero) -> QString {
        if (turno < 1 || turno > 30) return QString();
        for (const MembroIncontro &m : membri)
            if (m.numero == numero) return testoCellaSquadre(m.record.get("Risultato").mid(turno - 1, 1));
        return QString();
    };
    const int ultima = d.Rows() - 1;
    // No result yet for this round: the line-up is proposed from the list in board order. With 4
    // boards, 6 entries fill the 4 rows and the rest are left out; a team of 3 members has 4
    // entries, so the fourth board receives the forfeit.
    if (!(turno >= 1 && squadraConRisultato(rec, turno))) {
        const int n = std::min(ultima - kPrimaRiga + 1, lista->count());
        for (int k = 0; k < n; ++k) {
            const QListWidgetItem *v = lista->item(k);
            const int numero = v->data(Qt::UserRole).toInt();
            // The first separator ends the board prefix, so "001 - NAME" gives "NAME". The forfeit
            // entry has no separator and is taken whole.
            const int trattino = v->text().indexOf(QStringLiteral(" - "));
            d.setTextMatrix(k + kPrimaRiga, c, QString::number(numero));
            d.setTextMatrix(k + kPrimaRiga, c + 1, trattino < 0 ? v->text() : v->text().mid(trattino + 3));
            if (numero != 0) d.setTextMatrix(k + kPrimaRiga, c + 2, risultatoDi(numero));
        }
    } else {
        static const QStringList giocati{"0", "1", QStringLiteral("½"), "x", "a", "b"};
        int riga = kPrimaRiga;
        // Stopping one short of the count leaves out the forfeit entry. The second condition keeps
        // a team with more players than boards inside the grid.
        for (int k = 0; k < lista->count() - 1 && riga <= ultima; ++k) {
            const int numero = lista->item(k)->data(Qt::UserRole).toInt();
            const QString codice = risultatoDi(numero);
            // A member without one of these codes is skipped before the row advances, so no gap is
            // left: if the first and third members played and the second did not, they take rows 4
            // and 5.
            if (!giocati.contains(codice)) continue;
            for (const MembroIncontro &m : membri) {
                if (m.numero != numero) continue;
                d.setTextMatrix(riga, c, QString::number(numero));
                d.setTextMatrix(riga, c + 1, testoCellaSquadre(m.record.get("CognomeNome")));
                d.setTextMatrix(riga, c + 2, codice);
            }
            ++riga;
        }
    }
    // Looks at the team number of the opposite side, so board 1 is highlighted only once both
    // teams are in place, whichever was loaded first.
    if (Val(d.TextMatrix(1, bianca ? 6 : 2)) != 0 && ultima >= kPrimaRiga) {
        for (int col = 1; col <= 8; ++col) {
            d.setRow(kPrimaRiga);
            d.setCol(col);
            d.setCellBackColor(kGiallo);
        }
    }
}

// ---- Highlight, results and players ----

void PannelloRisultatiSquadre::msgInserimentoRisultati_Click() {
    const int riga = g().Row();
    // A click on the team line or the headings leaves the highlight where it is.
    if (riga < kPrimaRiga) return;
    evidenzia(riga);
}

// Finds the current board by its colour in column 2, which evidenzia paints along with the rest of
// the row. It returns 0 when no board is highlighted; that cannot be mistaken for a board, as
// boards start at row 4.
int PannelloRisultatiSquadre::rigaEvidenziata() const {
    for (int riga = g().Rows() - 1; riga >= kPrimaRiga; --riga)
        if (g().cellBackColor(riga, 2) == kGiallo) return riga;
    return 0;
}

void PannelloRisultatiSquadre::evidenzia(int riga) {
    GridData &d = g();
    // Starting from row 2 leaves the team line with its own colours. Every other row turns white,
    // which keeps a single board highlighted.
    for (int r = 2; r < d.Rows(); ++r)
        for (int col = 1; col <= 8; ++col) {
            d.setRow(r);
            d.setCol(col);
            d.setCellBackColor(r == riga ? kGiallo : kBianco);
        }
    d.setRow(riga);
    d.setCol(1);
}

std::pair<double, double> PannelloRisultatiSquadre::totali() const {
    double bianco = 0, nero = 0;
    // Row 1 is left out because its result cells hold the points of the whole match; adding them
    // would count the boards twice.
    for (int riga = kPrimaRiga; riga < g().Rows(); ++riga) {
        bianco += valoreRisultato(g().TextMatrix(riga, 4));
        nero += valoreRisultato(g().TextMatrix(riga, 8));
    }
    return {bianco, nero};
}

void PannelloRisultatiSquadre::mostraTotali() {
    const auto [bianco, nero] = totali();
    txtRisultatoBianco_->setText(CStr(bianco));
    txtRisultatoNero_->setText(CStr(nero));
}

// Writes a pair of results on the highlighted board and moves the highlight down, so that a match
// can be entered by pressing one button per board. After the last board it returns to the first:
// with 8 rows, row 7 is followed by row 4.
void PannelloRisultatiSquadre::subRisultatiAVideo(const QString &risultatoBianco, const QString &risultatoNero) {
    const int h = rigaEvidenziata();
    if (h == 0) {
        app().ui().msgBox(kCliccaRiga, Pulsanti::OK, Icona::Nessuna, kTitolo);
        return;
    }
    GridData &d = g();
    d.setTextMatrix(h, 4, risultatoBianco);
    d.setTextMatrix(h, 8, risultatoNero);
    evidenzia(h + 1 == d.Rows() ? kPrimaRiga : h + 1);
    mostraTotali();
    // The team line copies the total boxes, so it has to come after mostraTotali has refreshed
    // them.
    d.setTextMatrix(1, 4, txtRisultatoBianco_->text());
    d.setTextMatrix(1, 8, txtRisultatoNero_->text());
}

void PannelloRisultatiSquadre::lstSquadraBianca_Click() { scegliDallaLista(true); }
void PannelloRisultatiSquadre::lstSquadraNera_Click() { scegliDallaLista(false); }

void PannelloRisultatiSquadre::scegliDallaLista(bool bianca) {
    QListWidget *lista = bianca ? lstSquadraBianca_ : lstSquadraNera_;
    // Counted from 1. With no current entry Qt gives -1, so k is 0 and the choice is ignored.
    const int k = lista->currentRow() + 1;
    if (k < 1) return;
    const int h = rigaEvidenziata();
    if (h == 0) {
        app().ui().msgBox(kCliccaRiga, Pulsanti::OK, Icona::Nessuna, kTitolo);
        return;
    }
    GridData &d = g();
    const int c = colonna(bianca), voci = lista->count();
    // Takes an entry counted from 1 and writes its number and full text, board prefix included;
    // the loop at the end removes the prefix. The result column is not touched, so results already
    // entered stay.
    auto metti = [&](int riga, int e) {
        const QListWidgetItem *v = lista->item(e - 1);
        d.setTextMatrix(riga, c, QString::number(v->data(Qt::UserRole).toInt()));
        d.setTextMatrix(riga, c + 1, v->text());
    };
    if (chkOpzioneOrdineFisso_->isChecked()) {
        // In fixed order the boards below follow the list, and once it runs out they get its last
        // entry, the forfeit. With 5 entries and 4 boards, choosing entry 3 on row 5 puts entry 3
        // there, 4 on row 6 and 5, the forfeit, on row 7. The boards above are not changed.
        for (int j = h; j < d.Rows(); ++j) {
            const int e = k + (j - h);
            metti(j, e < voci ? e : voci);
        }
    } else {
        metti(h, k);
    }
    for (int riga = kPrimaRiga; riga < d.Rows(); ++riga) {
        const QString nome = d.TextMatrix(riga, c + 1);
        const int ultimo = nome.trimmed().lastIndexOf(QStringLiteral(" - "));
        // "002 - NAME" becomes "NAME"; a name without the separator is left alone.
        if (ultimo >= 0) d.setTextMatrix(riga, c + 1, nome.trimmed().mid(ultimo + 3));
    }
}

// ---- Store ----

void PannelloRisultatiSquadre::cmdMemorizzaCartellino_Click() {
    // All the refusals and questions come before memorizzaIncontro, so stopping at one of them
    // leaves the files and the grid as they were.
    Ui &ui = app().ui();
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const Record rec = recordTorneo(file);
    const int scacchiere = scacchierePerIncontro(rec);
    // Val reads the number at the start of the text, so " 3 ° Turno" gives 3 and the box's initial
    // caption gives 0, which is refused below.
    const int r = int(std::lround(Val(cmbScegliTurno_->currentText())));
    if (r == 0) {
        ui.msgBox(QStringLiteral("Indicazione del turno assente"), Pulsanti::OK, Icona::Nessuna, kTitolo);
        return;
    }
    if (r != int(Val(rec.get("TurnoInCorso"))) &&
        ui.msgBox(QStringLiteral("Indicazione del turno diversa dal turno corrente:Eseguo?"), Pulsanti::YesNo,
                  Icona::Critica, kTitolo, 2) == Risposta::No)
        return;
    // The totals come from the boxes, not from a new sum of the boards, so a total corrected by
    // hand is the one stored.
    const double bianco = totaleDaTesto(txtRisultatoBianco_->text()), nero = totaleDaTesto(txtRisultatoNero_->text());
    // One point per board is expected: on 4 boards, 2.5 and 1.5 pass while 2.5 and 0.5 ask for
    // confirmation. Half points are exact in a double, so the direct comparison holds for them.
    if (bianco + nero != scacchiere &&
        ui.msgBox(QStringLiteral("Il risultato è diverso dal numero scacchiere.Continuo?"), Pulsanti::YesNo,
                  Icona::Critica, kTitolo, 2) == Risposta::No)
        return;
    GridData &d = g();
    IncontroDaMemorizzare m;
    m.turno = r;
    // The teams are read from the grid because moving between matches changes row 1 but not the
    // team boxes, which may still show an earlier choice.
    m.bianca = int(Val(d.TextMatrix(1, 2)));
    m.nera = int(Val(d.TextMatrix(1, 6)));
    if (m.bianca == 0 || m.nera == 0) {
        ui.msgBox(QStringLiteral("Indicazione squadre incompleta"), Pulsanti::OK, Icona::Nessuna, kTitolo);
        return;
    }
    // A team chosen on both sides would store a match against itself, which every team report then
    // reads as two matches of one team: refused as the check of the round files refuses it.
    if (m.bianca == m.nera) {
        ui.msgBox(QStringLiteral("Squadra %1 abbinata con se stessa\nNon si può proseguire").arg(m.bianca),
                  Pulsanti::OK, Icona::Critica, kTitolo);
        return;
    }
    m.totaleBianca = bianco;
    m.totaleNera = nero;
    m.biancoPrimaScacchiera = rec.get("SquadreColoreScacchiera") == QLatin1String("1");
    bool senzaGiocatore = false;
    // The loop stops at the match's boards or at the end of the grid, whichever comes first. Both
    // sides are added in the same pass, so equal positions in the two lists belong to the same
    // board.
    for (int b = 1; b <= scacchiere && b + 3 < d.Rows(); ++b) {
        m.bianchi.push_back({int(Val(d.TextMatrix(b + 3, 2))), d.TextMatrix(b + 3, 4).trimmed()});
        m.neri.push_back({int(Val(d.TextMatrix(b + 3, 6))), d.TextMatrix(b + 3, 8).trimmed()});
        // Gathered over all the boards so that the question is asked once, however many places are
        // empty.
        senzaGiocatore = senzaGiocatore || postoVuoto(d, b + 3, true) || postoVuoto(d, b + 3, false);
    }
    if (senzaGiocatore && ui.msgBox(QStringLiteral("Scacchiere senza giocatore: memorizzo comunque?"), Pulsanti::YesNo,
                                    Icona::Critica, kTitolo, 2) != Risposta::Yes)
        return;
    memorizzaIncontro(file, m);
    // The grid still holds the match just stored, and from it the move works out which one is
    // next.
    cmdIncontroSuccessivo_Click();
}

// ---- Moving between matches ----

void PannelloRisultatiSquadre::cmbScegliTurno_Click() {
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const int r = turnoDelBox();
    if (r < 1 || !QFile::exists(file.turno(r))) {
        app().ui().msgBox(kTurnoAssente);
        // The round in progress replaces the refused one in the box; the match on the grid is not
        // changed.
        cmbScegliTurno_->setEditText(testoCellaSquadre(recordTorneo(file).get("TurnoInCorso")));
        return;
    }
    // The move looks for the grid's two teams in the new round. Normally they do not meet there,
    // so its first table is shown.
    cmdIncontroSuccessivo_Click();
}

void PannelloRisultatiSquadre::cmdIncontroSuccessivo_Click() { vaiAIncontro(true); }
void PannelloRisultatiSquadre::cmdIncontroPrecedente_Click() { vaiAIncontro(false); }

// Moves to the table after or before the one whose teams are on the grid, going round at either
// end. The position is not kept in a field: it is found again each time from the two team numbers
// in row 1.
void PannelloRisultatiSquadre::vaiAIncontro(bool successivo) {
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const int r = turnoDelBox();
    if (r < 1 || !QFile::exists(file.turno(r))) {
        app().ui().msgBox(kTurnoAssente);
        return;
    }
    const std::vector<Scacchiera> tavoli = leggiTurnoSquadre(file, r);
    GridData &d = g();
    griglia_->hide();
    // These must be read before the grid is cleared, as they are the only trace of the current
    // match.
    const QString bianca = d.TextMatrix(1, 2), nera = d.TextMatrix(1, 6);
    d.Clear();
    scriviIntestazioni(d);
    const int n = int(tavoli.size());
    if (n > 0) {
        int trovato = -1;
        // Both numbers must match on the same sides. If either cell is blank nothing is found and
        // trovato stays -1.
        for (int k = 0; k < n && trovato < 0; ++k)
            if (!bianca.trimmed().isEmpty() && !nera.trimmed().isEmpty() && int(Val(bianca)) == tavoli[std::size_t(k)].bianco &&
                int(Val(nera)) == tavoli[std::size_t(k)].nero)
                trovato = k;
        int nuovo;
        // With 3 tables, next goes from index 2 to 0 and previous from 0 to 2. When the current
        // match is not found, next starts at the first table and previous at the last.
        if (successivo) nuovo = trovato < 0 || trovato == n - 1 ? 0 : trovato + 1;
        else nuovo = trovato <= 0 ? n - 1 : trovato - 1;
        const Scacchiera &t = tavoli[std::size_t(nuovo)];
        subCaricaSquadraBianca(t.bianco);
        subCaricaSquadraNera(t.nero);
        lblDatiTavolo_->setText(QStringLiteral("Turno n.") + Str(r) + QStringLiteral(" - Tavolo n. ") + Str(nuovo + 1));
        if (incontroMemorizzato(r, t.bianco, t.nero)) collocaFormazione(r, t.bianco, t.nero);
    }
    // Done last, because the totals are summed from the board cells that the steps above may have
    // rewritten.
    mostraTotali();
    griglia_->show();
}

}  // namespace talmor
