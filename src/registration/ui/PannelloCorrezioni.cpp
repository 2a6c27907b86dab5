/*
 * Corrects the stored data of one player at a time: card fields, club, withdrawal, rating status,
 * and the opponent, colour and result of a round. Choosing a player puts his number in the
 * window's Interessato, and subVideataCorrezioni redraws the screen from the file. An edit reads
 * the whole record, changes a field and writes the record back, so the file and not the screen
 * holds the truth. Double clicks on the grids take the player from the card's heading through
 * giocatoreScheda, while the withdrawal box and the status combo use Interessato. The card and the
 * status combo are shared with the registration panel.
 */
#include "registration/ui/PannelloCorrezioni.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>

#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "registration/Correzioni.h"
#include "registration/FileGiocatori.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "reports/ui/PannelloStampe.h"
#include "standings/Punteggio.h"

namespace talmor {

using namespace basic;

namespace {

// The order of the columns matters: they are copied by position into grid columns 1 to 4, and
// msgSceltaCircoli_DblClick takes the club code from column 1.
const QString kQueryCircoli = QStringLiteral(
    "SELECT SiglaCircolo, DenominazioneCircolo, CittaCircolo, ProvinciaCircolo FROM Circoli ORDER BY "
    "ProvinciaCircolo,CittaCircolo");

// Upper and lower case mean different results here: 'a' is a win by forfeit, 'A' a bye win. An
// answer for a result must therefore never be changed in case.
const QString kSpiegazioni = QStringLiteral(
    "Inserire:\r\n'a' per indicare la vittoria a forfait\r\n'b' per indicare la sconfitta a forfait\r\n"
    "'A' per indicare la vittoria Bye\r\n'B' per indicare la sconfitta Bye\r\n'=' per indicare la patta\r\n"
    "1 o 0 per indicare la vittoria o la sconfitta\r\n'x' per indicare la patta bye");

constexpr int kAltezzaCombo = 315;

// The result code whose display text the answer is: the result cell proposes display texts
// ("1F" for a forfeit win), and confirming one unchanged keeps the code it stands for.
QString codiceDaTestoRisultato(const QString &risposta) {
    if (risposta.isEmpty()) return risposta;
    // The first code with this display text wins. An answer that matches none is returned as
    // typed, so plain codes pass through and correggiPartita decides whether they are valid.
    for (const QString &codice : codiciRisultatoCorreggibili())
        if (funDecodificaRisultati(codice) == risposta) return codice;
    return risposta;
}

}  // namespace

PannelloCorrezioni::PannelloCorrezioni(frmTorneo &f, PannelloIscrizioni &iscrizioni)
    : PannelloTorneo(f), iscrizioni_(iscrizioni) {
    QWidget *corpo = f.corpo();

    cmbSelezione_ = new QComboBox(corpo);
    cmbSelezione_->setObjectName(QStringLiteral("cmbSelezione"));
    cmbSelezione_->hide();

    fraRitirato_ = new QGroupBox(QStringLiteral("Gestione Ritiri"), corpo);
    fraRitirato_->setObjectName(QStringLiteral("fraRitirato"));
    posizionaTwips(fraRitirato_, 10500, 700, 1335, 1335);
    chkRitirato_ = new QCheckBox(fraRitirato_);
    chkRitirato_->setObjectName(QStringLiteral("chkRitirato"));
    // Without its own background fill the box would not show the red or green that mostraRitirato
    // puts in the palette.
    chkRitirato_->setAutoFillBackground(true);
    posizionaTwips(chkRitirato_, 60, 240, 1215, 1035);
    fraRitirato_->hide();

    msgSceltaCircoli_ = new FlexGrid(corpo);
    msgSceltaCircoli_->setObjectName(QStringLiteral("msgSceltaCircoli"));
    msgSceltaCircoli_->hide();

    txtSpiegazioni_ = new QTextEdit(corpo);
    txtSpiegazioni_->setObjectName(QStringLiteral("txtSpiegazioni"));
    txtSpiegazioni_->setReadOnly(true);
    txtSpiegazioni_->hide();

    // Turns a method into a slot that runs through the window's esegui, as this panel's other
    // commands do. The window is captured by reference and so must outlive the connections.
    auto gestore = [&f](void (PannelloCorrezioni::*metodo)(), PannelloCorrezioni *p) {
        return [&f, metodo, p] { f.esegui([p, metodo] { (p->*metodo)(); }); };
    };
    comando(QStringLiteral("mnuCorrezioneDatiIndividuali"), [this] { subCorrezioneDatiIndividuali(); });
    comando(QStringLiteral("cmdAumenta"), [this] { cmdAumenta_Click(); });
    comando(QStringLiteral("cmdDiminuisci"), [this] { cmdDiminuisci_Click(); });
    // Only the arbiter's own choice and click store: filling the combo or setting the box from
    // code emits neither signal.
    connect(cmbSelezione_, &QComboBox::activated, this,
            gestore(&PannelloCorrezioni::cmbSelezione_Click, this));
    connect(chkRitirato_, &QCheckBox::clicked, this, gestore(&PannelloCorrezioni::chkRitirato_Click, this));
    connect(iscrizioni_.cmbStatusElo(), &QComboBox::activated, this,
            gestore(&PannelloCorrezioni::cmbStatusElo_Click, this));
    connect(iscrizioni_.msgAnagrafe(), &FlexGrid::DblClick, this,
            gestore(&PannelloCorrezioni::msgAnagrafe_DblClick, this));
    connect(msgSceltaCircoli_, &FlexGrid::DblClick, this,
            gestore(&PannelloCorrezioni::msgSceltaCircoli_DblClick, this));
}

// Hides this panel's own controls only. The card and the status combo belong to the registration
// panel, though this screen shows them.
void PannelloCorrezioni::pulisciVideo() {
    cmbSelezione_->hide();
    fraRitirato_->hide();
    msgSceltaCircoli_->hide();
    txtSpiegazioni_->hide();
}

// Refills the chooser from the file in alphabetical order. An entry's place is not the player's
// number, which travels as item data: that is what cmbSelezione_Click must read.
void PannelloCorrezioni::riempiSelezione() {
    struct Voce {
        QString nome;
        int numero;
    };
    std::vector<Voce> voci;
    FileGiocatori file(app().installazione(), stato().NomeFile);
    for (int n = 1; n <= file.numeroGiocatori(); ++n) voci.push_back({file.leggi(n).get("CognomeNome"), n});
    file.chiudi();
    // A sorted list box compares without regard to case.
    std::stable_sort(voci.begin(), voci.end(), [](const Voce &a, const Voce &b) {
        return QString::compare(a.nome, b.nome, Qt::CaseInsensitive) < 0;
    });
    cmbSelezione_->clear();
    for (const Voce &v : voci) cmbSelezione_->addItem(senzaNul(v.nome), v.numero);
    cmbSelezione_->setCurrentIndex(voci.empty() ? -1 : 0);
}

void PannelloCorrezioni::subCorrezioneDatiIndividuali() {
    frmTorneo &f = frm();
    // The score table belongs to the print panel and is connected the first time this screen
    // opens. The flag prevents another connection at each opening, which would ask for the same
    // correction several times on one double click.
    if (!tabellinoCollegato_) {
        connect(f.pannello<PannelloStampe>().msgTabellinoIndividuale(), &FlexGrid::DblClick, this,
                [this] { frm().esegui([this] { msgTabellinoIndividuale_DblClick(); }); });
        tabellinoCollegato_ = true;
    }
    f.subPulisciVideo();
    f.msgScegliTorneo()->hide();
    f.pannello<PannelloReport>().msgStampe()->hide();
    cmbSelezione_->clear();

    riempiSelezione();
    // With no players the command ends on a cleared window, before Interessato or any record is
    // touched.
    if (cmbSelezione_->count() == 0) return;
    // The screen opens on the first name in the alphabet and not on player 1: if that name belongs
    // to player 7, Interessato becomes 7.
    f.Interessato = intero16(cmbSelezione_->itemData(0).toInt());
    {
        FileGiocatori file(app().installazione(), stato().NomeFile);
        chkRitirato_->setChecked(file.leggi(f.Interessato).get("Ritirato") == QLatin1String("R"));
        file.chiudi();
    }

    posizionaTwips(cmbSelezione_, 5700, 5190, 2775, kAltezzaCombo);
    posizionaTwips(iscrizioni_.cmbStatusElo(), 8450, 5190, 3375, kAltezzaCombo);
    subVideataCorrezioni(f.Interessato);
    dopoCambioGiocatore();
}

// Common end of the opening and of the two step buttons. Enabling the card is essential, since the
// registration screen disables it and msgAnagrafe_DblClick ignores a disabled one.
void PannelloCorrezioni::dopoCambioGiocatore() {
    iscrizioni_.msgAnagrafe()->setEnabled(true);
    frm().pctSfondo()->hide();
    posizionaTwips(fraRitirato_, 10500, 700, 1335, 1335);
    fraRitirato_->show();
    msgSceltaCircoli_->show();
    nascondiStriscia();
}

void PannelloCorrezioni::nascondiStriscia() {
    frm().msgScegliTorneo()->hide();
}

// Brings the tick, the text, the colour and the icon of the box into line with the stored flag. It
// is display only; the record is written in chkRitirato_Click.
void PannelloCorrezioni::mostraRitirato(bool ritirato) {
    const QString icone = app().installazione().percorso(QStringLiteral("ICONE\\"));
    chkRitirato_->setChecked(ritirato);
    chkRitirato_->setText(ritirato ? QStringLiteral("Ritirato") : QStringLiteral("In gioco"));
    QPalette p = chkRitirato_->palette();
    p.setColor(QPalette::Window, ritirato ? QColor(0xFF, 0, 0) : QColor(0, 0xC0, 0));
    chkRitirato_->setPalette(p);
    chkRitirato_->setIcon(
        QIcon(icone + (ritirato ? QStringLiteral("traff_red.ICO") : QStringLiteral("traff_green.ICO"))));
}

void PannelloCorrezioni::subCaricaSceltaCircoli() {
    GridData &g = msgSceltaCircoli_->dati();
    Database db = apriArchivioLocale(app().installazione());
    Recordset rs = db.apriRecordset(kQueryCircoli);
    g.Clear();
    g.setRows(1);
    g.setCols(5);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const int larghezze[] = {1, 400, 2200, 2000, 400};
    for (int c = 0; c < 5; ++c) g.setColWidth(c, larghezze[c]);
    g.setTextMatrix(0, 0, QString());
    // The headings are the field names of the query, shifted by one because column 0 is the narrow
    // fixed one.
    for (int c = 0; c < 4; ++c) g.setTextMatrix(0, c + 1, rs.nomeCampo(c));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int r = g.Rows();
        g.setRows(r + 1);
        for (int c = 0; c < 4; ++c) {
            const QString v = rs.campo(c).toString();
            g.setTextMatrix(r, c + 1, c == 1 ? Trim(v) : v);
        }
    }
    msgSceltaCircoli_->show();
}

// Redraws the whole corrections screen for one player from the player file. An edit must be
// written before this is called, otherwise the old value comes back on the card.
void PannelloCorrezioni::subVideataCorrezioni(std::int16_t Interessato) {
    frmTorneo &f = frm();
    const Installazione &inst = app().installazione();
    subCaricaSceltaCircoli();
    msgSceltaCircoli_->setGeometriaTwips(200, 6200, 5530, 1600);

    Record giocatore(layoutRecordGiocatore());
    {
        FileGiocatori file(inst, stato().NomeFile);
        giocatore = file.leggi(Interessato);
        file.chiudi();
    }
    iscrizioni_.subSchedaAnagraficaVuota();
    mostraRitirato(giocatore.get("Ritirato") == QLatin1String("R"));

    QComboBox *status = iscrizioni_.cmbStatusElo();
    status->clear();
    posizionaTwips(status, 8450, 5190, 3375, kAltezzaCombo);
    status->addItems(testiOpzioneElo());
    const QString lettera = Left(giocatore.get("OpzioneElo"), 1);
    // The record keeps just the first letter of the status, so the entry is found by that letter.
    // Starting from -1 leaves the combo blank when no entry begins with it.
    status->setCurrentIndex(-1);
    for (int i = 0; i < status->count(); ++i)
        if (Left(status->itemText(i), 1) == lettera) status->setCurrentIndex(i);

    GridData &scheda = iscrizioni_.msgAnagrafe()->dati();
    // This heading is more than a title: giocatoreScheda reads the number back from it to know
    // whose record a double click changes.
    scheda.setTextMatrix(0, 0, QStringLiteral("Sorteggio n. ") + Str(Interessato));
    scheda.setTextMatrix(
        0, 1, QStringLiteral("Dato Originale (") + giocatore.get("CognomeNome") + QStringLiteral(")"));
    for (int riga = 1; riga <= kRigheScheda; ++riga)
        scheda.setTextMatrix(riga, 1, valoreRigaScheda(inst, giocatore, riga));

    // Must show the same player as the card, because a double click on this table writes into the
    // record of the player named in the card's heading.
    f.pannello<PannelloStampe>().subTabellinoIndividuale(Interessato);

    fraRitirato_->show();
    posizionaTwips(txtSpiegazioni_, 5800, 6200, 5900, 1500);
    txtSpiegazioni_->setPlainText(QString(kSpiegazioni).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    txtSpiegazioni_->show();
    iscrizioni_.msgAnagrafe()->show();
    status->show();
    cmbSelezione_->show();
    for (const char *n : {"cmdAumenta", "cmdDiminuisci"})
        if (auto *b = f.findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(true);
    // Printing and saving to file are switched off while corrections are on view. The buttons are
    // looked up by name and a missing one is skipped.
    for (const char *n : {"cmdStampa", "cmdNuovoFile", "cmdAppendiFile"})
        if (auto *b = f.findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(false);
}

// Gives the number of the player on the card, or 0 when it does not belong to the file; callers
// must stop on 0. It also copies the number into Interessato, so the redraw after an edit returns
// to the player just changed. A heading with 12 and a file of 10 players gives 0.
int PannelloCorrezioni::giocatoreScheda() {
    const int n = giocatoreDaIntestazione(iscrizioni_.msgAnagrafe()->dati().TextMatrix(0, 0));
    frm().Interessato = intero16(n);
    FileGiocatori file(app().installazione(), stato().NomeFile);
    const int quanti = file.numeroGiocatori();
    file.chiudi();
    // A number outside the file would write a record past its end.
    return n >= 1 && n <= quanti ? n : 0;
}

void PannelloCorrezioni::cmbSelezione_Click() {
    const int i = cmbSelezione_->currentIndex();
    if (i < 0) return;
    frm().Interessato = intero16(cmbSelezione_->itemData(i).toInt());
    subVideataCorrezioni(frm().Interessato);
    fraRitirato_->show();
    msgSceltaCircoli_->show();
    nascondiStriscia();
}

void PannelloCorrezioni::cmdAumenta_Click() {
    frmTorneo &f = frm();
    const int numero = stato().NumeroGiocatori;
    // Steps by number, not by name, and wraps round: with 24 players, 24 is followed by 1.
    f.Interessato = f.Interessato >= numero ? 1 : intero16(f.Interessato + 1);
    subVideataCorrezioni(f.Interessato);
    dopoCambioGiocatore();
}

void PannelloCorrezioni::cmdDiminuisci_Click() {
    frmTorneo &f = frm();
    const int numero = stato().NumeroGiocatori;
    // The same circle backwards: 1, and also 0 when nobody has been chosen, leads to the last
    // number.
    f.Interessato = f.Interessato <= 1 ? intero16(numero) : intero16(f.Interessato - 1);
    subVideataCorrezioni(f.Interessato);
    dopoCambioGiocatore();
}

// Corrects one card field: asks for the new value, has correggiRigaScheda check it and apply it to
// the record, writes the record and redraws. The answer is put in capitals before any comparison.
void PannelloCorrezioni::msgAnagrafe_DblClick() {
    FlexGrid *card = iscrizioni_.msgAnagrafe();
    if (!card->isEnabled()) return;
    GridData &g = card->dati();
    const int riga = g.Row();
    const QString dato = Trim(g.TextMatrix(riga, 1));
    const QString mostrato = senzaNul(dato);
    const QString risposta =
        UCase(app().ui().inputBox(QStringLiteral("Correzione dato: ") + g.TextMatrix(riga, 0),
                                  QStringLiteral("Correzione dati Anagrafici"), mostrato, PosizioneTwips{5800, 1900}));
    // An empty answer ends the command, so a field cannot be blanked from here.
    if (risposta.isEmpty()) return;
    // The box shows a never-written field without its zero bytes: accepting it as shown corrects nothing,
    // and the record keeps its bytes.
    if (mostrato != dato && risposta == UCase(mostrato)) return;
    // Provisional: the cell changes before the answer is checked, and the redraw at the end
    // replaces it with the stored value. That is how a refused answer disappears from the card.
    g.setTextMatrix(riga, 1, risposta);
    const int n = giocatoreScheda();
    if (n == 0) return;

    const Installazione &inst = app().installazione();
    Record giocatore(layoutRecordGiocatore());
    {
        FileGiocatori file(inst, stato().NomeFile);
        giocatore = file.leggi(n);
        file.chiudi();
    }
    // A refused answer leaves the record as it was: a board number in silence, a rating with a message.
    if (!correggiRigaScheda(giocatore, riga, risposta) && (rigaElo(riga) || rigaCodiceFSI(riga)))
        app().ui().msgBox(QStringLiteral("Attenzione: Dato non valido!"), Pulsanti::OK, Icona::Esclamazione,
                          QStringLiteral("Correzione dati Anagrafici"));
    if (riga == 1) {
        // The new name takes its alphabetical place in the chooser at once.
        {
            // riempiSelezione reads the names from the file, so the corrected record has to be
            // written before the chooser is refilled; otherwise the old name would be listed.
            FileGiocatori file(inst, stato().NomeFile);
            file.scrivi(n, giocatore);
            file.chiudi();
        }
        riempiSelezione();
        FileGiocatori file(inst, stato().NomeFile);
        giocatore = file.leggi(n);
        file.chiudi();
        chkRitirato_->setChecked(giocatore.get("Ritirato") == QLatin1String("R"));
    }
    {
        FileGiocatori file(inst, stato().NomeFile);
        file.scrivi(n, giocatore);
        file.chiudi();
    }
    subVideataCorrezioni(frm().Interessato);
    msgSceltaCircoli_->show();
    nascondiStriscia();
}

void PannelloCorrezioni::msgSceltaCircoli_DblClick() {
    const GridData &g = msgSceltaCircoli_->dati();
    // The heading row names the columns; it is no club.
    if (g.Row() < g.FixedRows()) return;
    const QString codice = g.TextMatrix(g.Row(), 1);
    const int n = giocatoreScheda();
    if (n == 0) return;
    FileGiocatori file(app().installazione(), stato().NomeFile);
    Record giocatore = file.leggi(n);
    // The club field takes two characters at most; a longer code from the archive is cut to its
    // first two.
    giocatore.set("Circolo", Left(codice, 2));
    file.scrivi(n, giocatore);
    file.chiudi();
    subVideataCorrezioni(frm().Interessato);
    msgSceltaCircoli_->show();
    nascondiStriscia();
}

// The clicked signal arrives after the box has changed, so isChecked is already the new state. "R"
// means withdrawn; still playing is stored as ".", and any value other than "R" is read that way.
void PannelloCorrezioni::chkRitirato_Click() {
    const int n = frm().Interessato;
    {
        FileGiocatori file(app().installazione(), stato().NomeFile);
        // The number is checked against the file itself, because writing beyond its last record
        // would lengthen it.
        if (n < 1 || n > file.numeroGiocatori()) return;
        Record giocatore = file.leggi(n);
        giocatore.set("Ritirato", chkRitirato_->isChecked() ? QStringLiteral("R") : QStringLiteral("."));
        file.scrivi(n, giocatore);
        file.chiudi();
    }
    subVideataCorrezioni(frm().Interessato);
    fraRitirato_->show();
    msgSceltaCircoli_->show();
    nascondiStriscia();
}

void PannelloCorrezioni::cmbStatusElo_Click() {
    // The registration screen only keeps the choice for its next confirmation; the corrections
    // screen, where the withdrawal frame stands, stores it into the shown player.
    const int n = frm().Interessato;
    const QString testo = iscrizioni_.cmbStatusElo()->currentText();
    if (!fraRitirato_->isHidden() && !testo.isEmpty()) {
        FileGiocatori file(app().installazione(), stato().NomeFile);
        if (n >= 1 && n <= file.numeroGiocatori()) {
            Record giocatore = file.leggi(n);
            // Only the first letter is kept, the same one subVideataCorrezioni uses to find the
            // entry again. No redraw is needed, as the combo already shows the choice.
            giocatore.set("OpzioneElo", Left(testo, 1));
            file.scrivi(n, giocatore);
        }
        file.chiudi();
    }
    nascondiStriscia();
}

// Corrects the opponent, colour or result of one round. The row is the round and the column the
// kind of data; the record is written only if correggiPartita accepts the answer, and the redraw
// then shows what the file holds.
void PannelloCorrezioni::msgTabellinoIndividuale_DblClick() {
    GridData &g = frm().pannello<PannelloStampe>().msgTabellinoIndividuale()->dati();
    const int r = g.Row();
    const int c = g.Col();
    const int n = giocatoreScheda();
    const QString testo = g.TextMatrix(r, c);
    QString richiesta;
    QString titolo;
    switch (c) {
        case 4:
            richiesta = QStringLiteral("Correzione dato avversario");
            titolo = QStringLiteral("Correzione dati partite - avversari");
            break;
        case 5:
            richiesta = QStringLiteral("Correzione dato colore");
            titolo = QStringLiteral("Correzione dati partite - colore");
            break;
        case 6:
            richiesta = QStringLiteral("Correzione dato risultato");
            titolo = QStringLiteral("Correzione dati partite - risultato");
            break;
        // Columns other than 4, 5 and 6 cannot be corrected here, so a double click on them ends
        // without a question.
        default:
            return;
    }
    // The heading row holds no round.
    if (r < 1 || n == 0) return;
    const QString prompt = QStringLiteral("Turno ") + g.TextMatrix(r, 0) +
                           QStringLiteral("\r\n Avversario ") + g.TextMatrix(r, 1) + QStringLiteral("\r\n") +
                           richiesta;
    QString risposta =
        app().ui().inputBox(prompt, QStringLiteral("Correzione dati Turni-Risultati"), testo, PosizioneTwips{10, 3900});
    // The column number is used directly as the enum value, so the members of DatoPartita must
    // stay equal to columns 4, 5 and 6 of the table.
    const auto dato = static_cast<DatoPartita>(c);
    // Translation applies to results alone: the box proposes the display text of the cell, while
    // the record holds a code. Opponent and colour are passed on as typed.
    if (dato == DatoPartita::Risultato) risposta = codiceDaTestoRisultato(risposta);

    {
        FileGiocatori file(app().installazione(), stato().NomeFile);
        Record giocatore = file.leggi(n);
        if (correggiPartita(giocatore, r, dato, risposta, stato().NumeroGiocatori)) {
            file.scrivi(n, giocatore);
            // Opponents are stored in a row, three characters per round, so round r starts at 3 *
            // r - 2: round 1 takes characters 1 to 3, round 5 takes 13 to 15. Results use one
            // character per round, at position r. Both are read back from the record, so the cell
            // shows the stored form and not the typed one.
            if (dato == DatoPartita::Avversario)
                g.setTextMatrix(r, c, Mid(giocatore.get("SorteggioAvversario"), 3 * r - 2, 3));
            else if (dato == DatoPartita::Colore)
                g.setTextMatrix(r, c, risposta);
            else
                g.setTextMatrix(r, c, funDecodificaRisultati(Mid(giocatore.get("Risultato"), r, 1)));
        } else {
            app().ui().msgBox(QStringLiteral("Attenzione: Dato non valido!"), Pulsanti::OK,
                              Icona::Esclamazione, titolo);
        }
        file.chiudi();
    }
    // Runs after a refusal too, and brings the table back to the stored values.
    subVideataCorrezioni(frm().Interessato);
    msgSceltaCircoli_->show();
}

}  // namespace talmor
