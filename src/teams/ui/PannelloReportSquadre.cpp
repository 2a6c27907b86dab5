/*
 * Prepares the team window's report grid and sends what it holds to the printer, the tournament's
 * text document or a web page. subApriStampa comes first: it resets the grid, sets the title and
 * enables the output buttons, after which the caller fills and sizes the grid. The outputs keep no
 * copy of the report; they read the grid, the title box and the three title lines of the
 * tournament state when they run. The document viewer reuses the same opening step, then shows a
 * text box filled from the file.
 */
#include "teams/ui/PannelloReportSquadre.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include <optional>

#include "core/DocumentoTesto.h"
#include "core/FileDelTorneo.h"
#include "core/StampaGriglia.h"
#include "core/ui/Applicazione.h"
#include "core/ui/UscitaStampa.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "reports/PaginaHtml.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

namespace {

// Object names of tool buttons in the window. abilita looks each one up and uses the result
// unchecked, so an entry here must match an existing button.
const char *const kUscite[] = {"cmdStampaDocumento", "cmdCreaDocumentoText", "cmdAggiungiTesto", "cmdNuovoHTML"};

void abilita(frmSquadre &f, const char *nome, bool si) {
    f.findChild<QToolButton *>(QString::fromUtf8(nome))->setEnabled(si);
}

}  // namespace

PannelloReportSquadre::PannelloReportSquadre(frmSquadre &f) : PannelloSquadre(f) {
    posizionaTwips(f.txtEtichettaStampe(), 0, 120, 3615, 495);
    QTextEdit *testo = f.txtTestoDaStampare();
    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    testo->setFont(courier);
    testo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    testo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    comando(QStringLiteral("cmdStampaDocumento"), [this] { cmdStampaDocumento_Click(); });
    comando(QStringLiteral("cmdCreaDocumentoText"), [this] { cmdCreaDocumentoText_Click(); });
    comando(QStringLiteral("cmdAggiungiTesto"), [this] { cmdAggiungiTesto_Click(); });
    comando(QStringLiteral("cmdNuovoHTML"), [this] { cmdNuovoHTML_Click(); });
    // The viewer works on the document as it stands, a report on screen or not.
    comando(QStringLiteral("cmdApriClipboard"), [this] { cmdApriClipboard_Click(); });
    // The outputs wait for a report to open the surface.
    for (const char *n : kUscite) abilita(f, n, false);
}

QString PannelloReportSquadre::titolo() const { return frm().txtEtichettaStampe()->text(); }

void PannelloReportSquadre::subApriStampa(const QString &testo) {
    frmSquadre &f = frm();
    f.cmdPulisciVideo_Click();
    FlexGrid *g = f.msgStampe();
    g->setGeometriaTwips(10, 700, 11900, 6550);
    g->dati().Clear();
    g->dati().setRows(1);
    g->dati().setCols(1);
    f.txtEtichettaStampe()->setText(testo);
    for (const char *n : kUscite) abilita(f, n, true);
    f.txtEtichettaStampe()->show();
}

void PannelloReportSquadre::subLarghezzaColonneStampa() { larghezzeColonneReport(frm().msgStampe()->dati()); }

void PannelloReportSquadre::subControlloAltezzaStampe() {
    FlexGrid *g = frm().msgStampe();
    // Position and width are passed back as they stand and only the height changes. The height is
    // worked out from the grid's data, so the rows must be filled before this call.
    g->setGeometriaTwips(g->sinistraTwips(), g->altoTwips(), g->larghezzaTwips(), altezzaGrigliaReport(g->dati()));
}

void PannelloReportSquadre::cmdStampaDocumento_Click() {
    SceltaFont preimpostato;
    preimpostato.nome = QStringLiteral("Arial");
    const std::optional<SceltaFont> scelto = app().ui().font(preimpostato);
    // Leaving the font choice without a font ends the command before the print output is prepared.
    if (!scelto) return;
    const Stato &s = stato();
    if (!preparaUscitaStampa(app(), s.NomeFile)) return;
    // The lambda borrows `s` and `scelto` from this call, so it has to run before the function
    // returns.
    eseguiStampa(app(), [&] {
        stampaGrigliaReport(app().stampante(), frm().msgStampe()->dati(), {s.Titolo1, s.Titolo2, s.Titolo3}, titolo(),
                            scelto->nome, scelto->dimensione, app().orologio(), 1, PiedeReport::Completo);
    });
}

void PannelloReportSquadre::subPreparaFileASCII(FileTestoScrittura &file) {
    FlexGrid *g = frm().msgStampe();
    g->hide();
    // The destructor shows the grid again on every way out of the function, an exception from the
    // writer included.
    struct Mostra {
        FlexGrid *griglia;
        ~Mostra() { griglia->show(); }
    } mostra{g};
    const Stato &s = stato();
    scriviBloccoTesto(file, g->dati(), {s.Titolo1, s.Titolo2, s.Titolo3}, titolo());
}

void PannelloReportSquadre::scriviDocumento(bool accoda) {
    scriviNelDocumentoTesto(FileDelTorneo::corrente(app().installazione(), stato()).documentoTesto(), accoda,
                            [this](FileTestoScrittura &file) { subPreparaFileASCII(file); });
}

void PannelloReportSquadre::cmdCreaDocumentoText_Click() { scriviDocumento(false); }

void PannelloReportSquadre::cmdAggiungiTesto_Click() { scriviDocumento(true); }

void PannelloReportSquadre::cmdApriClipboard_Click() {
    frmSquadre &f = frm();
    subApriStampa(QStringLiteral("Contenuto della clipboard"));
    // subApriStampa has just enabled these three, so they are switched off after it; in the
    // opposite order they would end up enabled.
    for (const char *n : {"cmdCreaDocumentoText", "cmdAggiungiTesto", "cmdStampaDocumento"}) abilita(f, n, false);
    abilita(f, "cmdStampaClipboard", true);
    QTextEdit *box = f.txtTestoDaStampare();
    posizionaTwips(box, 20, 1200, 11895, 6615);
    box->clear();
    // The document's lines as they stand, each after a line break: a title holding a comma stays one
    // line and the blanks that align the rows are kept.
    QString testo;
    // The text is gathered in a string and reaches the box only after the file is closed. An error
    // while opening or reading therefore shows no partial document: the message appears and the
    // screen is cleared again.
    try {
        FileTestoLettura file(FileDelTorneo::corrente(app().installazione(), stato()).documentoTesto());
        while (!file.eof()) testo += QLatin1Char('\n') + file.leggiRiga();
        file.chiudi();
    } catch (const ErroreBasic &) {
        app().ui().msgBox(QStringLiteral("Nessun file di testo disponibile"));
        f.cmdPulisciVideo_Click();
        return;
    }
    // The text begins with a break, so the lines A and B arrive as an empty line, A, then B. Plain
    // text keeps characters such as < from being taken as markup.
    box->setPlainText(testo);
    box->show();
}

void PannelloReportSquadre::cmdNuovoHTML_Click() {
    const Stato &s = stato();
    const QString t = titolo();
    FlexGrid *g = frm().msgStampe();
    try {
        const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), s);
        scriviPaginaHtml(app().installazione(), nomePaginaHtml(file.nome(), t), {s.Titolo1, s.Titolo2, s.Titolo3}, t,
                         g->dati());
    } catch (const ErroreBasic &) {
        // A page that cannot be written ends the command quietly.
    }
    // Reached after a failed write too, since the handler above swallows the error.
    g->show();
}

}  // namespace talmor
