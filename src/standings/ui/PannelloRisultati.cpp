/*
 * Runs the result entry, the scoring run and the general standings. Opening the entry reads the
 * checked round and the player file into a grid, one row per board; a result button then stores
 * both players' codes and moves to the next board. The standings command goes through the rating
 * figures, the scoring run and the ranking, and fills the report grid of PannelloReport. Two
 * members carry state between calls: tavoloCorrente_, the grid row of the current board, and
 * serie_, which lets repeated scoring runs be skipped.
 */
#include "standings/ui/PannelloRisultati.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/ui/frmTorneo.h"
#include "pairing/FileTurno.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "core/ui/PannelloReport.h"
#include "rating/RicalcoloGiocatori.h"
#include "rating/ui/PannelloElo.h"
#include "standings/Classifica.h"
#include "standings/CodiciRisultato.h"
#include "standings/Punteggio.h"
#include "standings/Risultati.h"

namespace talmor {

using namespace basic;

namespace {

const QString kMezzo(QChar(0xBD));

// One result button: its object name, its caption, the codes stored for White and for Black, and
// the text put in column 12 of the board.
struct PulsanteRisultato {
    const char *nome;
    QString didascalia, bianco, nero, testo;
};

// The order fixes the layout: the constructor gives the first four a full-width row and sets the
// others two to a row. Case matters in the codes: a and b are forfeits, A and B byes.
const std::vector<PulsanteRisultato> &pulsantiRisultato() {
    static const std::vector<PulsanteRisultato> p = {
        {"cmdInserimento1_0", "1 - 0", "1", "0", "1 - 0"},
        {"cmdInserimento\u00BD", kMezzo + " - " + kMezzo, kMezzo, kMezzo, kMezzo + " - " + kMezzo},
        {"cmdInserimento0_1", "0 - 1", "0", "1", "0 - 1"},
        {"cmdAnnullaRisultato", "Annulla risultato presente", ".", ".", "     "},
        {"cmdInserimento1_0Forfait", "1 - 0 Forfait", "a", "b", "1 - 0 Forfait"},
        {"cmdInserimento0_1Forfait", "0 - 1 Forfait", "b", "a", "0 - 1 Forfait"},
        {"cmdInserimentoPattaSospesa", "Sospesa " + kMezzo + " " + kMezzo, "x", "x", kMezzo + " - " + kMezzo + " Aggiorn."},
        {"cmdInserimentoAggiornata", "0 - 0 forfait", "b", "b", "0F - 0F"},
        {"cmdInserimento1_0bye", "1 - 0 bye", "A", "B", "1 - 0 Bye"},
        {"cmdInserimento0_1bye", "0 - 1 bye", "B", "A", "0 - 1 Bye"},
    };
    return p;
}

// The text of column 12 for White's stored code when the window opens. The bye codes show the
// texts their buttons write.
QString testoRisultato(QChar c) {
    const CodiceRisultato *r = codiceRisultato(c);
    return r ? r->testoScacchiera : QString();
}

const QColor kVerde(0, 192, 0), kRosso(255, 0, 0), kBianco(255, 255, 255);

}  // namespace

PannelloRisultati::PannelloRisultati(frmTorneo &f) : PannelloTorneo(f) {
    msgRisultati_ = new FlexGrid(f.corpo());
    msgRisultati_->setObjectName(QStringLiteral("msgRisultati"));
    msgRisultati_->hide();
    connect(msgRisultati_, &FlexGrid::Click, this, [this] { frm().esegui([this] { msgRisultati_Click(); }); });

    fraInserimentoRisultati_ = new QFrame(f.corpo());
    fraInserimentoRisultati_->setObjectName(QStringLiteral("fraInserimentoRisultati"));
    fraInserimentoRisultati_->setAutoFillBackground(true);
    QPalette blu = fraInserimentoRisultati_->palette();
    blu.setColor(QPalette::Window, Qt::blue);
    blu.setColor(QPalette::WindowText, Qt::white);
    fraInserimentoRisultati_->setPalette(blu);
    posizionaTwips(fraInserimentoRisultati_, 2000, 2800, 5800, 3000);
    auto *titolo = new QLabel(QStringLiteral("Memorizzazione Risultati Conseguiti"), fraInserimentoRisultati_);
    posizionaTwips(titolo, 100, 30, 5600, 240);
    fraInserimentoRisultati_->hide();

    auto pulsante = [this](const char *nome, const QString &testo, int x, int y, int w, int h) {
        auto *b = new QPushButton(testo, fraInserimentoRisultati_);
        b->setObjectName(QString::fromUtf8(nome));
        posizionaTwips(b, x, y, w, h);
        return b;
    };
    auto *su = pulsante("cmdInserimentoFrecciaSu", QStringLiteral("Precedente"), 50, 300, 900, 2600);
    auto *giu = pulsante("cmdInserimentoFrecciaGiu", QStringLiteral("Successivo"), 4850, 300, 900, 2600);
    for (QPushButton *b : {su, giu}) {
        QPalette v = b->palette();
        v.setColor(QPalette::Button, kVerde);
        b->setPalette(v);
    }
    connect(su, &QPushButton::clicked, this, [this] { frm().esegui([this] { cmdInserimentoFrecciaSu_Click(); }); });
    connect(giu, &QPushButton::clicked, this, [this] { frm().esegui([this] { cmdInserimentoFrecciaGiu_Click(); }); });
    const auto &p = pulsantiRisultato();
    for (size_t i = 0; i < p.size(); ++i) {
        // Two layouts by index. For i = 2 the button is full width at y = 300 + 720 = 1020; for i
        // = 7, k is 3, so it takes the right column, x = 2900, of the second paired row, y = 2100.
        int x, y, w;
        if (i < 4) {
            x = 1000, y = 300 + int(i) * 360, w = 3800;
        } else {
            int k = int(i) - 4;
            x = 1000 + (k % 2) * 1900, y = 300 + 4 * 360 + (k / 2) * 360, w = 1850;
        }
        QPushButton *b = pulsante(p[i].nome, p[i].didascalia, x, y, w, 340);
        const PulsanteRisultato r = p[i];
        connect(b, &QPushButton::clicked, this,
                [this, r] { frm().esegui([this, r] { inserisci(r.bianco, r.nero, r.testo); }); });
    }

    comando(QStringLiteral("mnuInserimentoRisultati"), [this] { mnuInserimentoRisultati_Click(); });
    comando(QStringLiteral("mnuClassifica"), [this] { mnuClassifica_Click(); });
}

void PannelloRisultati::pulisciVideo() {
    fraInserimentoRisultati_->hide();
    msgRisultati_->hide();
}

// Ranks first, then fills the report grid. The width becomes 12000 twips with place and height
// kept, and the height is adjusted last, once the rows are in.
void PannelloRisultati::subCalcoloClassifica() {
    std::vector<RigaClassifica> righe = calcolaClassifica(app().installazione(), stato());
    PannelloReport &report = frm().pannello<PannelloReport>();
    riempiGrigliaClassifica(app().installazione(), stato(), righe, report.msgStampe()->dati());
    report.msgStampe()->setGeometriaTwips(report.msgStampe()->sinistraTwips(), report.msgStampe()->altoTwips(), 12000,
                                          report.msgStampe()->altezzaTwips());
    report.subControlloAltezzaStampe();
}

// The grid is hidden at the first step and shown at the last, so half-made standings are not seen.
// In a series already stable the scoring call returns at once and the ranking works on the records
// as they stand.
void PannelloRisultati::mnuClassifica_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.msgStampe()->hide();
    frm().pannello<PannelloElo>().subCalcoliEloFIDE();
    report.subApriFinestraStampe(QStringLiteral("Classifica al turno") + Str(stato().TurnoAttivo));
    subCalcolaParametriIndividuali();
    subCalcoloClassifica();
    report.subLarghezzaColonneStampa();
    report.msgStampe()->show();
}

namespace {

// The bytes of the records a scoring run may write: the player file and the tournament record.
QByteArray byteDeiRecord(const Installazione &inst, const Stato &s) {
    // A file that cannot be opened counts as empty, so the comparison can still be made; a zero
    // byte closes each file's part.
    const FileDelTorneo porta = FileDelTorneo::corrente(inst, s);
    QByteArray tutto;
    for (const QString &percorso : {porta.giocatori(), porta.record()}) {
        QFile f(percorso);
        tutto += f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        tutto += '\0';
    }
    return tutto;
}

}  // namespace

// Outside a series every call computes. In an open series with a tournament loaded, the records
// are read before and after the run: if the first run changes them and the second does not, the
// second sets Stabile and the third returns at once.
void PannelloRisultati::subCalcolaParametriIndividuali() {
    if (serie_ == Serie::Stabile) return;
    const bool confronta = serie_ == Serie::Aperta && stato().TorneoCaricato;
    const QByteArray prima = confronta ? byteDeiRecord(app().installazione(), stato()) : QByteArray();
    calcolaParametriEdElo();
    if (confronta && prima == byteDeiRecord(app().installazione(), stato())) serie_ = Serie::Stabile;
}

void PannelloRisultati::calcolaParametriEdElo() {
    // The scoring run, then the entry ratings of unrated players and the rating changes of every
    // player; their report grids are not made here, so the report window keeps what it shows.
    ricalcolaGiocatori(app().installazione(), stato());
}

// The qualified name matters: without talmor:: the call would find this member again and recurse
// without end.
QString PannelloRisultati::funDecodificaRisultati(const QString &codice) const {
    return talmor::funDecodificaRisultati(codice);
}

void PannelloRisultati::subAggiornaRisultato(int interessato, int turno, const QString &codice) {
    talmor::subAggiornaRisultato(app().installazione(), stato(), interessato, turno, codice);
}

// Works on TurnoInCorso, the same round that inserisci writes to. The grid is hidden while it
// fills and shown after the last board has been read; on the error paths it stays hidden.
void PannelloRisultati::mnuInserimentoRisultati_Click() {
    frm().subPulisciVideo();
    frm().pctSfondo()->hide();
    GridData &g = msgRisultati_->dati();
    msgRisultati_->setGeometriaTwips(80, 800, 9300, 2000);
    msgRisultati_->hide();
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setCols(13);
    g.setFormatString(QStringLiteral(
        "<n. | |<Sort.|<Giocatore bianco                    |<ct.  |<ELO   | |<Sort.|<Giocatore nero          "
        "            |<ct.  |<ELO   | |<Risultato       "));
    const Stato &s = stato();
    const Installazione &inst = app().installazione();
    const int turno = s.TurnoInCorso;
    const int tavoli = s.NumeroGiocatori / 2;
    try {
        const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
        // The boards pass the round store's checks: a result is never stored for a player who is on
        // two boards, on no board of the file, or beyond the player file.
        const TurnoDaMemorizzare letto = leggiTurnoControllato(inst, s, turno);
        // Thrown so that a missing or incomplete round ends in the same message as a failed read
        // below.
        if (letto.mancaIlFile || letto.incompleto) throw ErroreBasic(errn::FileNotFound);
        if (!letto.errore.isEmpty()) {
            app().ui().msgBox(letto.errore, Pulsanti::OK, Icona::Critica, QStringLiteral("Segnalazione di errore."));
            return;
        }
        FileCasuale fg = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        g.setRows(1 + tavoli);
        for (int i = 1; i <= tavoli; ++i) {
            const int bianco = letto.scacchiere[std::size_t(i - 1)].bianco;
            const int nero = letto.scacchiere[std::size_t(i - 1)].nero;
            g.setTextMatrix(i, 0, QString::number(i));
            QString testo;
            // Number 0 means an empty side. With White absent the text starts as a forfeit by
            // White, or by both when Black is absent too; a White player's stored code replaces it
            // below.
            if (bianco == 0 && nero == 0) testo = QStringLiteral("0 - 0 Forfait");
            else if (bianco == 0) testo = QStringLiteral("0 - 1 Forfait");
            g.setTextMatrix(i, 2, QString::number(bianco));
            if (bianco > 0) {
                Record r = fg.leggiRecord(bianco, layoutRecordGiocatore());
                g.setTextMatrix(i, 3, r.get("CognomeNome"));
                g.setTextMatrix(i, 4, r.get("Categoria"));
                g.setTextMatrix(i, 5, r.get("EloCorrente"));
                // One character per round, counted from 1: round 3 is the third character.
                const QString codice = Mid(r.get("Risultato"), turno, 1);
                testo = testoRisultato(codice.isEmpty() ? QChar() : codice[0]);
            }
            g.setTextMatrix(i, 7, QString::number(nero));
            if (nero > 0) {
                Record r = fg.leggiRecord(nero, layoutRecordGiocatore());
                g.setTextMatrix(i, 8, r.get("CognomeNome"));
                g.setTextMatrix(i, 9, r.get("Categoria"));
                g.setTextMatrix(i, 10, r.get("EloCorrente"));
                // White's code b is stored for both 0 - 1 and 0 - 0 by forfeit, so Black's code
                // settles it: a leaves the text, b turns it into 0 - 0. The same test serves when
                // White's side is empty.
                if (testo == QLatin1String("0 - 1 Forfait") && Mid(r.get("Risultato"), turno, 1) == QLatin1String("b"))
                    testo = QStringLiteral("0 - 0 Forfait");
            }
            g.setTextMatrix(i, 12, testo);
        }
    } catch (const ErroreBasic &) {
        g.setRows(1);
        app().ui().msgBox(QStringLiteral("Attenzione! Manca il File del turno richiesto") + QStringLiteral("\n") +
                              QStringLiteral("Non si può proseguire."),
                          Pulsanti::OK, Icona::Critica, QStringLiteral("Segnalazione di errore."));
        return;
    }
    msgRisultati_->show();
    if (tavoli > 0) {
        for (int i = 1; i <= tavoli; ++i) marca(i, false);
        g.setRow(1);
        tavoloCorrente_ = 1;
        fraInserimentoRisultati_->show();
        marca(1, true);
    }
}

// Paints one board: green with a red result cell when current, white otherwise. Colouring works
// through the grid's current cell, so row and column are saved and put back, or painting would
// move the selection.
void PannelloRisultati::marca(int riga, bool attiva) {
    GridData &g = msgRisultati_->dati();
    int r0 = g.Row(), c0 = g.Col();
    for (int c = 2; c <= 12; ++c) {
        if (c == 11) continue;
        g.setRow(riga);
        g.setCol(c);
        g.setCellBackColor(!attiva ? kBianco : c == 12 ? kRosso : kVerde);
    }
    g.setRow(r0);
    g.setCol(c0);
}

// The old row is cleared while tavoloCorrente_ still names it; then the grid's row and
// tavoloCorrente_ move together.
void PannelloRisultati::vaiA(int riga) {
    GridData &g = msgRisultati_->dati();
    marca(tavoloCorrente_, false);
    g.setRow(riga);
    tavoloCorrente_ = riga;
    // Keeps the previous board in sight: going to row 5 scrolls row 4 to the top, while row 1
    // stays first below the heading.
    g.setTopRow(std::max(1, riga - 1));
    marca(riga, true);
}

// The player numbers come back out of columns 2 and 7, where the opening wrote them, so those
// cells are data and not just display. The codes are stored at each press, with no separate saving
// step.
void PannelloRisultati::inserisci(const QString &bianco, const QString &nero, const QString &testo) {
    GridData &g = msgRisultati_->dati();
    const int riga = tavoloCorrente_;
    const int turno = stato().TurnoInCorso;
    subAggiornaRisultato(int(Val(g.TextMatrix(riga, 2))), turno, bianco);
    subAggiornaRisultato(int(Val(g.TextMatrix(riga, 7))), turno, nero);
    g.setTextMatrix(riga, 12, testo);
    cmdInserimentoFrecciaGiu_Click();
}

void PannelloRisultati::cmdInserimentoFrecciaGiu_Click() {
    GridData &g = msgRisultati_->dati();
    if (g.Rows() < 2) return;
    // Wraps round: with 5 boards Rows() is 6, so board 5 is followed by board 1.
    vaiA(tavoloCorrente_ >= g.Rows() - 1 ? 1 : tavoloCorrente_ + 1);
}

void PannelloRisultati::cmdInserimentoFrecciaSu_Click() {
    GridData &g = msgRisultati_->dati();
    if (g.Rows() < 2) return;
    vaiA(tavoloCorrente_ <= 1 ? g.Rows() - 1 : tavoloCorrente_ - 1);
}

void PannelloRisultati::msgRisultati_Click() {
    GridData &g = msgRisultati_->dati();
    // A click on the heading row leaves the current board as it is.
    int riga = g.Row();
    // The grid has already moved its row to the place clicked; outside the boards it is put back
    // to agree with tavoloCorrente_.
    if (riga < 1 || riga >= g.Rows()) {
        g.setRow(tavoloCorrente_);
        return;
    }
    msgRisultati_->hide();
    for (int i = 1; i < g.Rows(); ++i) marca(i, false);
    g.setRow(riga);
    tavoloCorrente_ = riga;
    marca(riga, true);
    msgRisultati_->show();
}

}  // namespace talmor
