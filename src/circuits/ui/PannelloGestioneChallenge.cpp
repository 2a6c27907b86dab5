/*
 * Keeps the tournament list of a circuit: shows it in a grid, adds played or scheduled
 * tournaments, deletes them and loads the results of one into the circuit. The row in red and the
 * number box stand for the same tournament, and deleting or loading starts only after
 * torneoSelezionato has accepted that number. Adding, deleting and loading end by rebuilding the
 * list from the file, so grid and box follow what was written. Loading runs its checks first, then
 * recomputes the standings in the individual-tournament window, and only then writes to the
 * circuit.
 */
#include "circuits/ui/PannelloGestioneChallenge.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "circuits/CaricamentoTorneo.h"
#include "circuits/Challenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

using namespace basic;

namespace {

// Where every input box of the tournament list stands.
constexpr PosizioneTwips kPosizioneDomande{5000, 5000};
// Red marks the selected row, white all the others.
const QColor kRosso(255, 0, 0);
const QColor kBianco(255, 255, 255);
// Column 0, which holds the row count, is left out of the colouring.
constexpr int kPrimaColonnaColorata = 1, kUltimaColonnaColorata = 8;
constexpr int kColonnaLocalita = 7;

struct PulsanteTornei {
    const char *nome;
    const char *testo;
    bool attivo;  // false: the command comes with later work
};
constexpr PulsanteTornei kPulsanti[] = {
    {"cmdNuovoTorneo", "Inserisci Nuovo", true},
    {"cmdCorreggiTorneo", "Correggi Torneo", true},
    {"cmdEliminaTorneo", "Elimina Torneo", true},
    {"cmdScegliTorneo", "Carica dati", true},
    {"cmdElencoTornei", "Elenco", true},
    {"cmdImportaDatiTorneo", "Importa dati torneo", false},
};
// The step leaves 50 twips between buttons. Starting at 100, the sixth button stands at 7850 and
// the number box after it at 9400; being 1400 wide it ends at 10800, inside the frame of 11000.
// One more button would push the box out.
constexpr int kLarghezzaPulsante = 1500, kAltezzaPulsante = 800, kPassoPulsanti = 1550;

// The back colour applies to the current cell, so the current row and column are moved along the
// cells and then put back. Callers can rely on the selection being unchanged.
void coloraRiga(GridData &g, int riga, const QColor &colore) {
    const int r = g.Row(), c = g.Col();
    g.setRow(riga);
    for (int col = kPrimaColonnaColorata; col <= kUltimaColonnaColorata; ++col) {
        g.setCol(col);
        g.setCellBackColor(colore);
    }
    g.setRow(r);
    g.setCol(c);
}

// A text field of a record can hold NUL characters; they are removed so that they do not appear in
// the answer proposed to the user.
QString senzaZeri(const QString &s) { return QString(s).remove(QChar(0)); }

}  // namespace

PannelloGestioneChallenge::PannelloGestioneChallenge(frmChallenge &f) : PannelloChallenge(f) {
    fraSelezionaTornei_ = f.corpo()->findChild<QGroupBox *>(QStringLiteral("fraSelezionaTornei"));
    txtNumeroTorneo_ = f.corpo()->findChild<QLineEdit *>(QStringLiteral("txtNumeroTorneo"));
    msgInformazioniTornei_ = f.corpo()->findChild<FlexGrid *>(QStringLiteral("msgInformazioniTornei"));
    // Stopping here lets the other methods use the three pointers without testing them.
    if (!fraSelezionaTornei_ || !txtNumeroTorneo_ || !msgInformazioniTornei_)
        throw std::logic_error("PannelloGestioneChallenge: frmChallenge lacks the controls of the tournament list");

    // The frame: dark blue with white text, the six buttons and the number box in a row.
    QPalette p = fraSelezionaTornei_->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::black);
    fraSelezionaTornei_->setPalette(p);
    fraSelezionaTornei_->setAutoFillBackground(true);
    int sinistra = 100;
    // The frame is the parent of the buttons and so owns them; nothing here has to delete them.
    for (const PulsanteTornei &b : kPulsanti) {
        auto *pulsante = controlloTwips(new QPushButton(QString::fromUtf8(b.testo), fraSelezionaTornei_), b.nome,
                                        sinistra, 300, kLarghezzaPulsante, kAltezzaPulsante);
        pulsante->setEnabled(false);
        sinistra += kPassoPulsanti;
    }
    posizionaTwips(txtNumeroTorneo_, sinistra, 250, 1400, 900);
    QFont carattere(QStringLiteral("Arial"), 36);
    carattere.setBold(true);
    txtNumeroTorneo_->setFont(carattere);
    txtNumeroTorneo_->setAlignment(Qt::AlignCenter);
    // The number cannot be typed: it comes from the first row when the list is built, or from a
    // clicked row.
    txtNumeroTorneo_->setReadOnly(true);

    // Three commands share one handler, so "Elenco" also works as a refresh of a list already
    // open.
    for (const char *n : {"mnuElaborazioniCaricatorneo", "cmdCaricaTorneo", "cmdElencoTornei"})
        comando(QString::fromUtf8(n), [this] { mnuElaborazioniCaricatorneo_Click(); });
    comando(QStringLiteral("cmdNuovoTorneo"), [this] { cmdNuovoTorneo_Click(); });
    comando(QStringLiteral("cmdEliminaTorneo"), [this] { cmdEliminaTorneo_Click(); });
    comando(QStringLiteral("cmdScegliTorneo"), [this] { cmdScegliTorneo_Click(); });
    connect(msgInformazioniTornei_, &FlexGrid::Click, this,
            [this] { frm().esegui([this] { msgInformazioniTornei_Click(); }); });
    collegaCorrezioni();
}

// Builds the list anew from the file and selects its first row. It is both the opening command and
// the last step of every command here that changes the file.
void PannelloGestioneChallenge::mnuElaborazioniCaricatorneo_Click() {
    frmChallenge &f = frm();
    f.PulisciVideo();
    posizionaTwips(fraSelezionaTornei_, 10, 6000, 11000, 1300);
    fraSelezionaTornei_->show();
    // With no tournaments the box stays empty, and torneoSelezionato then refuses to go on.
    txtNumeroTorneo_->clear();
    txtNumeroTorneo_->show();

    FlexGrid *grid = msgInformazioniTornei_;
    grid->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GridData &g = grid->dati();
    // Only the heading row is kept, which drops the rows of the previous list.
    g.setRows(1);
    g.setCols(9);
    grid->setGeometriaTwips(10, 800, 10000, 5200);
    g.setFormatString(kFormatoElencoTornei);

    const Installazione &inst = app().installazione();
    const std::vector<Record> tornei = leggiTorneiChallenge(f.fileCorrente());
    for (const RigaElencoTornei &riga : righeElencoTornei(tornei, [&inst](QString &codice) {
             return funNomeCircolo(inst, codice);
         })) {
        g.setRows(g.Rows() + 1);
        const int r = g.Rows() - 1;
        // The values go one column to the right, because column 0 is kept for the row count.
        for (int c = 0; c < riga.colonne.size(); ++c) g.setTextMatrix(r, c + 1, riga.colonne[c]);
    }
    if (g.Rows() > 1) {
        g.setRow(1);
        g.setRowSel(1);
        // The current column is the sort key, so it must be set before the sort.
        g.setCol(kColonnaLocalita);
        g.setColSel(kColonnaLocalita);
        g.setSort(Ordinamento::GeneraleCrescente);
        // The colouring follows the sort, so that red falls on the row that ends up first, the
        // same row whose number goes into the box.
        for (int r = 1; r < g.Rows(); ++r) coloraRiga(g, r, r == 1 ? kRosso : kBianco);
        txtNumeroTorneo_->setText(g.TextMatrix(1, 1));
    }
    // Numbered after the sort, column 0 counts 1, 2, 3 down the screen, while column 1 keeps the
    // number of the tournament in the file. The two usually differ, and commands must use column
    // 1.
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 0, QString::number(r));
    // cmdScegliTorneo_Click takes its tournament from the current row, which must therefore be the
    // red one.
    if (g.Rows() > 1) g.setRow(1);
    grid->show();
}

// Whitens every row before colouring the chosen one, so the earlier selection need not be known.
// The current row is set first because coloraRiga returns to it. If row 3 has 12 in column 1, the
// box shows 12.
void PannelloGestioneChallenge::selezionaRiga(int riga) {
    FlexGrid *grid = msgInformazioniTornei_;
    GridData &g = grid->dati();
    grid->hide();
    for (int r = 1; r < g.Rows(); ++r) coloraRiga(g, r, kBianco);
    g.setRow(riga);
    txtNumeroTorneo_->setText(g.TextMatrix(riga, 1));
    coloraRiga(g, riga, kRosso);
    grid->show();
}

void PannelloGestioneChallenge::msgInformazioniTornei_Click() {
    const GridData &g = msgInformazioniTornei_->dati();
    // Row 0 is the heading, and a list without tournaments has no other row, so such clicks change
    // nothing.
    if (g.Row() >= 1 && g.Row() < g.Rows()) selezionaRiga(g.Row());
}

// Gives the number only if the box holds a whole number from 1 to the count of records and the
// list has not been hidden; otherwise it tells the user and returns nothing, so callers just
// leave. With 12 tournaments, 12 passes while 13 or an empty box does not. The count is read from
// the file each time, not from the grid.
std::optional<int> PannelloGestioneChallenge::torneoSelezionato() {
    const std::optional<int> n = interoStretto(Trim(txtNumeroTorneo_->text()));
    const int quanti = int(leggiTorneiChallenge(frm().fileCorrente()).size());
    if (n && *n >= 1 && *n <= quanti && !msgInformazioniTornei_->isHidden()) return n;
    app().ui().msgBox(QStringLiteral("Nessun torneo selezionato"), Pulsanti::OK);
    return std::nullopt;
}

// Choosing a file means a tournament already played; cancelling the choice, or an empty name,
// leads to entering a scheduled one by hand.
void PannelloGestioneChallenge::cmdNuovoTorneo_Click() {
    const std::optional<QString> scelto = app().ui().fileApri(richiestaFileTorneo(app().installazione()));
    if (scelto && !scelto->isEmpty()) torneoGiocato(*scelto);
    else torneoProgrammato();
}

// Starts from record 1 of the tournament's own file, completes it with the user's answers and
// stores the same record in the circuit's list and back in that file.
void PannelloGestioneChallenge::torneoGiocato(const QString &scelto) {
    const Installazione &inst = app().installazione();
    const FileChallenge fc = frm().fileCorrente();
    const QString stem = stemDaFileScelto(scelto);
    const FileDelTorneo file(inst, stem);
    // The file object ends with the lambda, so the file is not kept in use while the questions are
    // on screen.
    Record torneo = [&] {
        FileCasuale dt3 = file.apriEsistente(FileDelTorneo::Tipo::Record, layoutRecordTorneo().lunghezza());
        return dt3.leggiRecord(1, layoutRecordTorneo());
    }();
    const std::vector<Record> tornei = leggiTorneiChallenge(fc);

    Ui &ui = app().ui();
    const QString risposta = ui.inputBox(QStringLiteral("Codice Torneo"), QStringLiteral("Caricamento Dati Torneo ") + stem,
                                         codiceProposto(torneo, tornei), kPosizioneDomande);
    // Cancel, or an empty answer: nothing is written.
    if (risposta.isEmpty()) return;
    const QString codice = codiceDaRisposta(risposta);
    // The converted code is compared, not the raw answer, since it is the converted one that gets
    // stored. A duplicate ends the command before anything is written.
    if (codiceEsistente(codice, tornei)) {
        ui.msgBox(QStringLiteral("Attenzione: Codice univoco esistente"), Pulsanti::OK);
        return;
    }
    torneo.set("idTorneo", codice);
    torneo.set("NomeFile", stem);
    for (const DomandaTorneo &d : domandeTorneoGiocato()) {
        // This field is always proposed as "no", whatever the record holds; the others propose
        // their stored value.
        const QString predefinito = QLatin1String(d.campo) == QLatin1String("EloItalia")
                                        ? QStringLiteral("no")
                                        : Trim(senzaZeri(torneo.get(d.campo)));
        const QString valore = ui.inputBox(QString::fromUtf8(d.prompt), QStringLiteral("Correzione Dati Torneo ") + stem,
                                           predefinito, kPosizioneDomande);
        // An empty answer (also Cancel) keeps the field as stored; a typed blank clears it.
        if (!valore.isEmpty()) impostaRisposta(torneo, d, valore);
    }
    // The circuit's list comes first: if adding to it throws, the tournament's own file is still
    // untouched.
    accodaTorneoChallenge(fc, torneo);
    {
        FileCasuale dt3 = file.apriEsistente(FileDelTorneo::Tipo::Record, layoutRecordTorneo().lunghezza());
        dt3.scriviRecord(1, torneo);
    }
    mnuElaborazioniCaricatorneo_Click();
}

// Builds a record from the answers alone, with no tournament file behind it. Unlike in
// torneoGiocato, empty answers are passed to impostaRisposta too.
void PannelloGestioneChallenge::torneoProgrammato() {
    const FileChallenge fc = frm().fileCorrente();
    Record torneo(layoutRecordTorneo());
    torneo.set("idTorneo", QStringLiteral("   "));
    Ui &ui = app().ui();
    QString inizio;
    const std::vector<DomandaTorneo> &domande = domandeTorneoProgrammato();
    for (size_t i = 0; i < domande.size(); ++i) {
        const QString titolo = i == 1 ? QStringLiteral("Correzione Dati Torneo ") : QStringLiteral("Correzione Dati Torneo");
        const QString valore =
            ui.inputBox(QString::fromUtf8(domande[i].prompt), titolo, i == 1 ? inizio : QString(), kPosizioneDomande);
        // The first answer becomes the proposal for the second question, so a value that is the
        // same for both need not be typed twice; the later questions start empty.
        if (i == 0) inizio = valore;
        impostaRisposta(torneo, domande[i], valore);
    }
    accodaTorneoChallenge(fc, torneo);
    mnuElaborazioniCaricatorneo_Click();
}

void PannelloGestioneChallenge::cmdEliminaTorneo_Click() {
    const std::optional<int> n = torneoSelezionato();
    if (!n) return;
    eliminaTorneoChallenge(frm().fileCorrente(), app().installazione(), *n);
    // The grid and the number box still describe the file before the deletion, so they are
    // rebuilt.
    mnuElaborazioniCaricatorneo_Click();
}

void PannelloGestioneChallenge::cmdScegliTorneo_Click() {
    // Used here only as a check with its message; the number itself is read from column 1 of the
    // current row, which selezionaRiga keeps in step with the box.
    if (!torneoSelezionato()) return;
    const GridData &g = msgInformazioniTornei_->dati();
    const int n = int(Val(g.TextMatrix(g.Row(), 1)));
    // Errors of this type end in a message box. A file access error, which caricaTorneo also
    // raises for an invalid tournament name, gets its own text; the rest get the standard one.
    // Other exception types pass through.
    try {
        caricaTorneo(n);
    } catch (const ErroreBasic &e) {
        const QString testo =
            e.numero() == errn::PathFileAccess
                ? QStringLiteral("Attenzione - Nome file torneo non valido o mancante") + u'\n' + kNonSiPuoProseguire
                : testoErroreStandard(e, app().installazione().cartella());
        app().ui().msgBox(testo, Pulsanti::OK, Icona::Critica, kTitoloAggiornamentoTornei);
    }
}

// Uses the shared print pane, so the names replace whatever listing was there.
void PannelloGestioneChallenge::mostraGiocatoriSenzaCodice(const QStringList &nomi) {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    report.txtEtichettaStampe()->setText(QStringLiteral("Giocatori senza codice di archivio"));
    FlexGrid *griglia = report.msgStampe();
    griglia->hide();
    griglia->setGeometriaTwips(20, 800, 12000, 6000);
    GridData &g = griglia->dati();
    g.setRows(1);
    g.setCols(2);
    // In the format string each bar starts a new column and the sign < aligns it to the left.
    g.setFormatString(QStringLiteral("<n.   |<Cognome e nome                "));
    for (int i = 0; i < nomi.size(); ++i) {
        g.setRows(g.Rows() + 1);
        // Row 0 is the heading, so nomi[0] goes to row 1 and is numbered 1.
        g.setTextMatrix(i + 1, 0, QString::number(i + 1));
        g.setTextMatrix(i + 1, 1, nomi[i]);
    }
    griglia->show();
    report.txtEtichettaStampe()->show();
    frm().setCursor(Qt::ArrowCursor);
}

// The order matters: refusals and questions come first, then the recomputation of the tournament,
// then the circuit's new data worked out in memory, and last the writing. A new check belongs
// before the recomputation, where leaving still costs nothing.
void PannelloGestioneChallenge::caricaTorneo(int n) {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    Ui &ui = a.ui();
    const FileChallenge fc = frm().fileCorrente();
    // Returns nothing, so that a check can show its message and leave the method in one statement.
    auto rifiuta = [&](const QString &testo) {
        ui.msgBox(testo, Pulsanti::OK, Icona::Critica, kTitoloAggiornamentoTornei);
    };

    // Checks: nothing is written before the standings are recomputed.
    { Database db(fc.percorso(FileChallenge::Tipo::Database)); }
    const std::vector<Record> tornei = leggiTorneiChallenge(fc);
    // Tournaments count from 1 and the vector from 0: n = 1 is tornei[0]. The test must precede
    // the access below.
    if (n < 1 || size_t(n) > tornei.size()) throw ErroreBasic(errn::BadRecordNumber);
    // A reference into tornei, which must stay unchanged until the results are calculated.
    const Record &torneo = tornei[size_t(n - 1)];
    // Opened and closed at once: a file that cannot be opened stops the command before any
    // question is asked.
    fc.apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge).chiudi();
    if (const auto r = rifiutoTorneoChiuso(torneo)) return rifiuta(*r);
    if (const auto r = rifiutoTorneoNelDatabase(fc, torneo)) return rifiuta(*r);
    const QString fileGiocatori = fileGiocatoriDelTorneo(torneo);
    if (ui.msgBox(QStringLiteral("Aggiorno torneo con file \n") + fileGiocatori, Pulsanti::YesNo, Icona::Domanda,
                  kTitoloAggiornamentoTornei) != Risposta::Yes)
        return;
    if (const auto r = rifiutoDopoDomanda(tornei, n)) return rifiuta(*r);
    const QString stem = stemDelTorneo(fileGiocatori);
    // Raised with the error number for which cmdScegliTorneo_Click has its own message.
    if (!FileDelTorneo::nomeTorneoValido(stem)) throw ErroreBasic(errn::PathFileAccess);
    const FileDelTorneo file(inst, stem);
    // Called twice: once for the checks, and again after the standings are recomputed, so that the
    // calculation works on the file as it is then and not on the earlier copy in iscritti.
    auto leggiGiocatori = [&file] {
        FileCasuale plr = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
        std::vector<Record> giocatori;
        for (int i = 1; i <= plr.numeroRecord(); ++i) giocatori.push_back(plr.leggiRecord(i, layoutRecordGiocatore()));
        return giocatori;
    };
    file.apriEsistente(FileDelTorneo::Tipo::Record, layoutRecordTorneo().lunghezza()).chiudi();
    const std::vector<Record> iscritti = leggiGiocatori();
    if (const auto nome = giocatoreConCodiceTroppoLungo(iscritti))
        return rifiuta(QStringLiteral("Attenzione - Codice giocatore oltre 5 cifre: ") + *nome + u'\n' +
                       kNonSiPuoProseguire);
    if (const auto r = rifiutoTorneoSenzaTurni(iscritti)) return rifiuta(*r);
    // The names are put on screen before the question, so the user can see who lacks a code when
    // deciding. Any answer but Yes ends the load.
    if (nessunoDaCaricare(iscritti)) {
        const QStringList nomi = giocatoriSenzaCodice(iscritti);
        mostraGiocatoriSenzaCodice(nomi);
        if (ui.msgBox(domandaSenzaCodice(int(nomi.size())), Pulsanti::YesNo, Icona::Domanda,
                      kTitoloAggiornamentoTornei) != Risposta::Yes)
            return;
    }

    // The standings of the tournament, recomputed and shown in the individual-tournament window.
    a.stato.NomeFile = stem;
    scriviPuntatore(inst, puntatori::kUltimoTorneo, stem);
    Forms &forms = a.forms();
    // Must be asked before carica, after which the form is found in every case. A window that was
    // already open gets its loading step called explicitly, since it may still hold another
    // tournament.
    const bool giaCaricata = forms.trova<frmTorneo>() != nullptr;
    frmTorneo &t = forms.carica<frmTorneo>();
    if (giaCaricata) t.subCaricamentoForm();
    PannelloReport &report = t.pannello<PannelloReport>();
    report.subApriFinestraStampe(QStringLiteral("Classifica finale"));
    t.pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    t.pannello<PannelloRisultati>().subCalcoloClassifica();
    report.msgStampe()->show();
    t.pctSfondo()->hide();
    t.showMaximized();

    // Everything the circuit receives, computed in memory and written at once.
    const EsitoCaricamento esito = calcolaCaricamento(torneo, leggiGiocatori(), leggiGiocatoriDellaChallenge(fc),
                                                      frm(), a.orologio().adesso());
    scriviCaricamento(fc, n, esito);
    // Replaces only the base data part of the form, and only after the write has returned, so an
    // exception while writing leaves the data in memory as it was.
    static_cast<DatiBaseChallenge &>(frm()) = esito.dati;

    subMessaggioFatto(ui);
    // From here on t and report must not be used.
    forms.scarica(&t);
    mnuElaborazioniCaricatorneo_Click();
}

}  // namespace talmor
