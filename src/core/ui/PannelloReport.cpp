/*
 * Shows a report as a title box above a grid and sends the same content to the printer, the text
 * document or a web page. A report opens the view with subApriFinestraStampe, fills and sizes the
 * grid, then shows it. The output commands read the title box, the grid and the state's three
 * tournament titles when they run, so they give what the view holds at that moment. Printing goes
 * through the output kept in the state, which the printer choice command changes.
 */
#include "core/ui/PannelloReport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>
#include <exception>
#include <optional>

#include "core/DocumentoTesto.h"
#include "core/FileDelTorneo.h"
#include "core/Ricerche.h"
#include "core/StampaGriglia.h"
#include "core/ui/UscitaStampa.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Testo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "reports/PaginaHtml.h"

namespace talmor {

PannelloReport::PannelloReport(frmTorneo &f) : PannelloTorneo(f) {
    txtTesto_ = new QTextEdit(f.corpo());
    txtTesto_->setObjectName(QStringLiteral("txtTesto"));
    txtTesto_->setReadOnly(true);
    // Centred whatever text is put in.
    txtTesto_->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    posizionaTwips(txtTesto_, 0, 0, 4000, 670);
    txtTesto_->hide();

    msgStampe_ = new FlexGrid(f.corpo());
    msgStampe_->setObjectName(QStringLiteral("msgStampe"));
    msgStampe_->hide();

    // comando enables each control it connects, so the loop that disables the output buttons has
    // to come after these calls.
    comando(QStringLiteral("cmdStampa"), [this] { cmdStampa_Click(); });
    comando(QStringLiteral("mnuSceltaStampante"), [this] { mnuSceltaStampante_Click(); });
    comando(QStringLiteral("cmdNuovoFile"), [this] { cmdNuovoFile_Click(); });
    comando(QStringLiteral("cmdAppendiFile"), [this] { cmdAppendiFile_Click(); });
    // The viewer works on the document as it stands, report view or not; the reset leaves it
    // enabled.
    comando(QStringLiteral("cmdApriClipboard"), [this] { cmdApriClipboard_Click(); });
    comando(QStringLiteral("cmdNuovoHTML"), [this] { cmdNuovoHTML_Click(); });
    // Printing and writing wait for a report to open the view.
    for (const char *n : {"cmdStampa", "cmdNuovoFile", "cmdAppendiFile", "cmdNuovoHTML"})
        if (auto *b = f.findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(false);
}

void PannelloReport::pulisciVideo() {
    msgStampe_->hide();
    txtTesto_->hide();
}

// The reset has to come first: it hides the panes' controls, this title box among them, so the box
// can be shown only afterwards. The grid is emptied and placed but left hidden, so a half-filled
// report is not seen.
void PannelloReport::subApriFinestraStampe(const QString &testo) {
    frmTorneo &f = frm();
    f.subPulisciVideo();
    f.pctSfondo()->hide();

    posizionaTwips(txtTesto_, 0, 0, 4000, 670);
    QString righe = testo;
    // The box works with plain line feeds and testoTitolo puts the carriage returns back: "A\r\nB"
    // is held as "A\nB" and leaves as "A\r\nB".
    righe.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtTesto_->setPlainText(senzaNul(righe));

    if (auto *w = f.corpo()->findChild<QWidget *>(QStringLiteral("cmbSelezione"))) w->hide();
    for (const char *n : {"cmdAumenta", "cmdDiminuisci"})
        if (auto *b = f.findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(false);
    for (const char *n : {"cmdStampa", "cmdNuovoFile", "cmdApriClipboard", "cmdAppendiFile", "cmdNuovoHTML"})
        if (auto *b = f.findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(true);

    msgStampe_->dati().Clear();
    // The title box ends at 670 twips, so a top of 750 leaves a gap of 80. The height stays as it
    // was until subControlloAltezzaStampe computes it from the rows.
    msgStampe_->setGeometriaTwips(10, 750, 11550, msgStampe_->altezzaTwips());
    txtTesto_->show();
}

void PannelloReport::subControlloAltezzaStampe() {
    msgStampe_->setGeometriaTwips(msgStampe_->sinistraTwips(), msgStampe_->altoTwips(),
                                  msgStampe_->larghezzaTwips(), altezzaGrigliaReport(msgStampe_->dati()));
}

void PannelloReport::subLarghezzaColonneStampa() {
    larghezzeColonneReport(msgStampe_->dati());
}

QString PannelloReport::testoTitolo() const {
    QString t = txtTesto_->toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void PannelloReport::cmdStampa_Click() {
    SceltaFont preimpostato;
    preimpostato.nome = QStringLiteral("Arial");
    // Cancelling the font choice or the output choice ends the command before anything reaches the
    // printer.
    std::optional<SceltaFont> scelto = app().ui().font(preimpostato);
    if (!scelto) return;
    const Stato &s = stato();
    if (!preparaUscitaStampa(app(), s.NomeFile)) return;
    // The lambda may capture locals by reference because eseguiStampa runs it before returning. A
    // false result has already been reported there, so only success gets the done message.
    const bool stampato = eseguiStampa(app(), [&] {
        stampaGrigliaReport(app().stampante(), msgStampe_->dati(), {s.Titolo1, s.Titolo2, s.Titolo3}, testoTitolo(),
                            scelto->nome, scelto->dimensione, app().orologio(), s.CopieStampa);
    });
    if (stampato) subMessaggioFatto(app().ui());
}

void PannelloReport::mnuSceltaStampante_Click() {
    Stato &s = stato();
    std::optional<SceltaStampante> scelta = scegliUscitaStampa(app(), s.NomeFile, s.CopieStampa);
    // Cancel leaves the copies unchanged; a confirmed count below 1 is kept as 1, so 0 becomes 1.
    if (scelta) s.CopieStampa = std::max(scelta->copie, 1);
}

void PannelloReport::subPreparaFileASCII(FileTestoScrittura &file) {
    msgStampe_->hide();
    // Shown again also when the write fails.
    struct Mostra {
        FlexGrid *griglia;
        ~Mostra() { griglia->show(); }
    } mostra{msgStampe_};
    const Stato &s = stato();
    scriviBloccoTesto(file, msgStampe_->dati(), {s.Titolo1, s.Titolo2, s.Titolo3}, testoTitolo());
}

void PannelloReport::cmdNuovoFile_Click() {
    // The false flag replaces the document, where cmdAppendiFile_Click passes true to append. A
    // failure leaves as an exception, so the done message below is reached only after a complete
    // write.
    scriviNelDocumentoTesto(FileDelTorneo::corrente(app().installazione(), stato()).documentoTesto(), false,
                            [this](FileTestoScrittura &file) { subPreparaFileASCII(file); });
    subMessaggioFatto(app().ui());
}

void PannelloReport::cmdAppendiFile_Click() {
    scriviNelDocumentoTesto(FileDelTorneo::corrente(app().installazione(), stato()).documentoTesto(), true,
                            [this](FileTestoScrittura &file) { subPreparaFileASCII(file); });
    subMessaggioFatto(app().ui());
}

void PannelloReport::cmdApriClipboard_Click() {
    // Whether the document exists is the viewer's business.
    if (!app().processi().apriDocumento(
            FileDelTorneo::corrente(app().installazione(), stato()).documentoTesto()))
        throw ErroreBasic(errn::FileNotFound);
}

void PannelloReport::cmdNuovoHTML_Click() {
    const Stato &s = stato();
    // Read once, so that the page's file name and its heading come from the same title.
    const QString titolo = testoTitolo();
    try {
        scriviPaginaHtml(app().installazione(), nomePaginaHtml(s.NomeFile, titolo),
                         {s.Titolo1, s.Titolo2, s.Titolo3}, titolo, msgStampe_->dati());
    } catch (const ErroreBasic &) {
        // A page that cannot be written ends the command quietly.
    }
    msgStampe_->show();
}

}  // namespace talmor
