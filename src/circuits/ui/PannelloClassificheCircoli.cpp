// The club and school standings of the circuit window and the club detail window. The rows are
// computed in circuits/standings/ClassificheCircoli.h; these handlers place the grids and fill them.
#include <QLineEdit>

#include "circuits/Challenge.h"
#include "circuits/standings/ClassificheCircoli.h"
#include "circuits/ui/PannelloClassificheChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "circuits/ui/frmInformazioniDettaglio.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

namespace {
// Reads the player file afresh at each call, up to NumeroPartecipanti, so a table reflects what is
// saved at that moment.
std::vector<Record> giocatoriCorrenti(frmChallenge &f) {
    FileCasuale file =
        f.fileCorrente().apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    std::vector<Record> g = leggiGiocatoriCircuito(file, f.NumeroPartecipanti);
    file.chiudi();
    return g;
}

// The returned function keeps inst by reference, so it must not outlive the installation. sigla is
// const; the copy gives funNomeCircolo a string of its own to work on.
NomeCircolo nomeCircolo(const Installazione &inst) {
    return [&inst](const QString &sigla) {
        QString codice = sigla;
        return funNomeCircolo(inst, codice);
    };
}

FlexGrid *grigliaCircoli(frmChallenge &f) {
    return f.corpo()->findChild<FlexGrid *>(QStringLiteral("msgInformazioniCircoli"));
}
}  // namespace

void PannelloClassificheChallenge::collegaClassificheCircoli() {
    comando(QStringLiteral("mnuStampeClassificaCircoli"), [this] { mnuStampeClassificaCircoli_Click(); });
    comando(QStringLiteral("mnuStampeClassificaCircoliAnalitica"),
            [this] { mnuStampeClassificaCircoliAnalitica_Click(); });
    comando(QStringLiteral("mnuClassificaPerScuola"), [this] { mnuClassificaPerScuola_Click(); });
    comando(QStringLiteral("mnuClassificaPerScuoleNoGiocatori"),
            [this] { mnuClassificaPerScuoleNoGiocatori_Click(); });
    // comando handles menu actions and buttons, not a grid, so the double click is connected here
    // directly, still through esegui for the same error handling.
    connect(grigliaCircoli(frm()), &FlexGrid::DblClick, this,
            [this] { frm().esegui([this] { msgInformazioniCircoli_DblClick(); }); });
}

void PannelloClassificheChallenge::mnuStampeClassificaCircoli_Click() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    report.txtEtichettaStampe()->setText(kEtichettaCircoli);
    FlexGrid *circoli = grigliaCircoli(frm());
    circoli->setGeometriaTwips(0, 1000, 5800, 6000);
    GridData &c = circoli->dati();
    // Cutting to one row drops the previous content before the format sets up the columns;
    // scriviRighe then adds the clubs.
    c.setRows(1);
    c.setFormatString(formatoClassificaCircoli());
    scriviRighe(c, classificaCircoli(giocatoriCorrenti(frm()), frm().NumeroGiocatoriUtiliCircolo,
                                     nomeCircolo(app().installazione())));
    // The copy for the outputs: texts and widths, no colours, hidden.
    FlexGrid *stampe = report.msgStampe();
    stampe->setGeometriaTwips(0, 1000, 5700, 6000);
    GridData &s = stampe->dati();
    // Emptied first, then given the size of the shown grid, so no text of an earlier report
    // survives in the copy. With 13 rows and 6 columns, 78 texts are copied, the heading row
    // included.
    s.setRows(1);
    s.setCols(c.Cols());
    s.setRows(c.Rows());
    for (int col = 0; col < c.Cols(); ++col) s.setColWidth(col, c.ColWidth(col));
    for (int r = 0; r < c.Rows(); ++r)
        for (int col = 0; col < c.Cols(); ++col) s.setTextMatrix(r, col, c.TextMatrix(r, col));
    stampe->hide();
    circoli->show();
    report.txtEtichettaStampe()->show();
}

void PannelloClassificheChallenge::mnuStampeClassificaCircoliAnalitica_Click() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    report.txtEtichettaStampe()->setText(kEtichettaCircoli);
    // One grid serves both the display and the outputs here, so no copy is made, unlike in the
    // clubs-only command.
    FlexGrid *stampe = report.msgStampe();
    stampe->setGeometriaTwips(0, 1000, 12000, 6000);
    GridData &s = stampe->dati();
    s.setRows(1);
    s.setFormatString(formatoClassificaCircoliGiocatori());
    scriviRighe(s, classificaCircoliGiocatori(giocatoriCorrenti(frm()), frm().NumeroGiocatoriUtiliCircolo,
                                              frm().NumeroGareValide, nomeCircolo(app().installazione())));
    stampe->show();
    report.txtEtichettaStampe()->show();
}

void PannelloClassificheChallenge::msgInformazioniCircoli_DblClick() {
    GridData &circoli = grigliaCircoli(frm())->dati();
    circoli.setCol(1);
    // Column 1 has to hold the club code; it is taken from the current row before the detail
    // window opens, and dettaglioCircolo later selects the players by it.
    const QString sigla = circoli.TextMatrix(circoli.Row(), 1);
    frm().pannello<PannelloReportChallenge>().msgStampe()->hide();
    // Read before the detail window is loaded, so a failing file does not leave an empty window
    // open.
    const std::vector<Record> giocatori = giocatoriCorrenti(frm());

    frmInformazioniDettaglio &d = app().forms().carica<frmInformazioniDettaglio>();
    d.mostraSopra(frm());
    QString codice = sigla;
    d.setWindowTitle(funNomeCircolo(app().installazione(), codice));
    d.resize(pixel(6500), pixel(5500));
    d.spostaTwips(5600, 1200);
    FlexGrid *griglia = d.msgInformazioniDettaglio();
    griglia->hide();
    griglia->setGeometriaTwips(1, 1, 6300, 5000);
    GridData &g = griglia->dati();
    // Clears the rows of a club shown earlier, should carica hand back a window already in use.
    g.setRows(1);
    g.setFormatString(formatoDettaglioCircolo());
    scriviRighe(
        g, dettaglioCircolo(giocatori, sigla, frm().NumeroGiocatoriUtiliCircolo, frm().NumeroGareValide));
    QPalette p = griglia->palette();
    p.setColor(QPalette::Base, Qt::white);
    griglia->setPalette(p);
    griglia->show();
}

void PannelloClassificheChallenge::mnuClassificaPerScuola_Click() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    report.txtEtichettaStampe()->setText(kEtichettaScuole);
    FlexGrid *stampe = report.msgStampe();
    stampe->setGeometriaTwips(0, 1000, 12000, 6000);
    GridData &s = stampe->dati();
    s.setRows(1);
    s.setFormatString(formatoClassificaScuole());
    const Installazione &inst = app().installazione();
    // The schools have no limit of their own: the number of players that count is the one set for
    // the clubs.
    scriviRighe(s, classificaScuole(giocatoriCorrenti(frm()), frm().NumeroGiocatoriUtiliCircolo,
                                    [&inst](const QString &codice) {
                                        // A new DatiScuola for each code, so nothing of one school
                                        // carries over to the next.
                                        DatiScuola d;
                                        subCaricaDatiScuola(inst, codice, d);
                                        return d;
                                    }));
    stampe->show();
    report.txtEtichettaStampe()->show();
}

void PannelloClassificheChallenge::mnuClassificaPerScuoleNoGiocatori_Click() {
    // The full table is built first because the player rows are then taken out of it in place,
    // after the standings have been worked out with them. Seeing the players again takes a new run
    // of the other command.
    mnuClassificaPerScuola_Click();
    FlexGrid *stampe = frm().pannello<PannelloReportChallenge>().msgStampe();
    // Hidden again, as the call above has just shown it, so the rows do not vanish in view.
    stampe->hide();
    soloClassificaScuole(stampe->dati());
    stampe->show();
}

}  // namespace talmor
