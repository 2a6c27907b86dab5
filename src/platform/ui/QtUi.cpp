#include "platform/ui/QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QSpacerItem>
#include <QTranslator>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/Geometria.h"

namespace talmor {

namespace {

struct Pulsante {
    QMessageBox::StandardButton qt;
    const char *testo;
    Risposta risposta;
};

std::vector<Pulsante> pulsanti(Pulsanti p) {
    const Pulsante ok{QMessageBox::Ok, "OK", Risposta::OK};
    const Pulsante annulla{QMessageBox::Cancel, "Annulla", Risposta::Cancel};
    const Pulsante interrompi{QMessageBox::Abort, "Interrompi", Risposta::Abort};
    const Pulsante riprova{QMessageBox::Retry, "Riprova", Risposta::Retry};
    const Pulsante ignora{QMessageBox::Ignore, "Ignora", Risposta::Ignore};
    const Pulsante si{QMessageBox::Yes, "Sì", Risposta::Yes};
    const Pulsante no{QMessageBox::No, "No", Risposta::No};
    switch (p) {
        case Pulsanti::OK:
            return {ok};
        case Pulsanti::OKCancel:
            return {ok, annulla};
        case Pulsanti::AbortRetryIgnore:
            return {interrompi, riprova, ignora};
        case Pulsanti::YesNoCancel:
            return {si, no, annulla};
        case Pulsanti::YesNo:
            return {si, no};
        case Pulsanti::RetryCancel:
            return {riprova, annulla};
    }
    return {ok};
}

QMessageBox::Icon iconaQt(Icona i) {
    switch (i) {
        case Icona::Critica:
            return QMessageBox::Critical;
        case Icona::Domanda:
            return QMessageBox::Question;
        case Icona::Esclamazione:
            return QMessageBox::Warning;
        case Icona::Informazione:
            return QMessageBox::Information;
        case Icona::Nessuna:
            break;
    }
    return QMessageBox::NoIcon;
}

QString titoloOApplicazione(const QString &titolo) {
    return titolo.isEmpty() ? kTitoloApplicazione : titolo;
}

// A dialog lays itself out by its text and buttons alone, so a short text under a long title
// ("FATTO!", "Carica... esena") cuts the title: the width that keeps the title whole, with its frame
// buttons and a margin.
int larghezzaPerIlTitolo(const QWidget &dialogo) {
    QFont grassetto = dialogo.font();  // window managers draw titles in bold, often larger
    grassetto.setBold(true);
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.2);
    const int titolo = QFontMetrics(grassetto).horizontalAdvance(dialogo.windowTitle());
    return titolo + 160;  // the frame's icon and its close, minimise, maximise buttons
}

// A message box takes that width through a spacer as wide as it.
void allargaPerIlTitolo(QMessageBox &box) {
    auto *griglia = qobject_cast<QGridLayout *>(box.layout());
    if (!griglia) return;
    griglia->addItem(new QSpacerItem(larghezzaPerIlTitolo(box), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                     griglia->rowCount(), 0, 1, griglia->columnCount());
}

// After a dialog the keyboard goes back to the window's working area: to the control that had it
// when that is still there, otherwise to the window's body, never to a picture button (a Space
// press would click it).
void fuocoAllAreaDiLavoro(QWidget *genitore) {
    QWidget *finestra = genitore ? genitore->window() : nullptr;
    if (!finestra) return;
    QWidget *f = finestra->focusWidget();
    if (f && f->isVisible() && f->isEnabled() && !qobject_cast<QToolButton *>(f)) return;
    auto *principale = qobject_cast<QMainWindow *>(finestra);
    QWidget *corpo = principale && principale->centralWidget() ? principale->centralWidget() : finestra;
    corpo->setFocus(Qt::OtherFocusReason);
}

}  // namespace

bool installaTraduzioniQt() {
    auto *traduttore = new QTranslator(QCoreApplication::instance());
    if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduttore;
        return false;
    }
    return QCoreApplication::installTranslator(traduttore);
}

QStringList filtriQt(const QString &filtroBasic) {
    QStringList filtri;
    if (filtroBasic.isEmpty()) return filtri;
    const QStringList parti = filtroBasic.split(u'|');
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        const QString descrizione = parti.at(i).trimmed();
        const QString modelli = parti.at(i + 1).split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString tra = QStringLiteral("(") + modelli + QStringLiteral(")");
        // A description that already shows its patterns (in any case) is shown once, as it is.
        filtri << (descrizione.endsWith(tra, Qt::CaseInsensitive) ? descrizione : descrizione + u' ' + tra);
    }
    return filtri;
}

QWidget *QtUi::genitore() const {
    return finestra_ ? finestra_ : QApplication::activeWindow();
}

Risposta QtUi::msgBox(const Messaggio &m) {
    QMessageBox box(iconaQt(m.icona), titoloOApplicazione(m.titolo), m.testo, QMessageBox::NoButton,
                    genitore());
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton *, Risposta>> risposte;
    for (const Pulsante &p : pulsanti(m.pulsanti)) {
        QPushButton *b = box.addButton(p.qt);
        b->setText(QString::fromUtf8(p.testo));
        risposte.emplace_back(b, p.risposta);
        if (p.risposta == Risposta::Cancel || m.pulsanti == Pulsanti::OK) box.setEscapeButton(b);
    }
    const std::size_t predefinito = std::clamp<std::size_t>(m.predefinito, 1, risposte.size()) - 1;
    box.setDefaultButton(static_cast<QPushButton *>(risposte[predefinito].first));
    allargaPerIlTitolo(box);
    QPointer<QWidget> finestra = genitore();
    box.exec();
    fuocoAllAreaDiLavoro(finestra);
    for (const auto &[b, r] : risposte)
        if (box.clickedButton() == b) return r;
    return Risposta::Cancel;
}

QString QtUi::inputBox(const QString &prompt, const QString &titolo, const QString &predefinito,
                       std::optional<PosizioneTwips> posizione) {
    QInputDialog dlg(genitore());
    if (posizione) dlg.move(pixel(posizione->sinistra), pixel(posizione->alto));
    dlg.setWindowTitle(titoloOApplicazione(titolo));
    dlg.setLabelText(prompt);
    dlg.setTextValue(predefinito);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Annulla"));
    // The dialog's layout fixes its size from its controls: the prompt's label carries the width.
    if (auto *etichetta = dlg.findChild<QLabel *>()) etichetta->setMinimumWidth(larghezzaPerIlTitolo(dlg) - 24);
    QPointer<QWidget> finestra = genitore();
    const bool accettato = dlg.exec() == QDialog::Accepted;
    fuocoAllAreaDiLavoro(finestra);
    return accettato ? dlg.textValue() : QString();
}

std::optional<QString> QtUi::file(const RichiestaFile &r, bool salva) {
    QFileDialog dlg(genitore(), r.titolo, r.cartellaIniziale);
    dlg.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);  // the commands ask their own questions
    // Qt's own dialog: it speaks the loaded translations, and its filters match without regard to case.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    const QStringList filtri = filtriQt(r.filtro);
    if (!filtri.isEmpty()) {
        dlg.setNameFilters(filtri);
        if (r.indiceFiltro >= 1 && r.indiceFiltro <= filtri.size())
            dlg.selectNameFilter(filtri.at(r.indiceFiltro - 1));
    }
    if (!r.nomeFile.isEmpty()) dlg.selectFile(r.nomeFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().constFirst();
}

std::optional<QString> QtUi::fileApri(const RichiestaFile &r) {
    return file(r, false);
}

std::optional<QString> QtUi::fileSalva(const RichiestaFile &r) {
    return file(r, true);
}

std::optional<SceltaFont> QtUi::font(const SceltaFont &attuale) {
    QFont iniziale(attuale.nome);
    if (attuale.dimensione > 0) iniziale.setPointSizeF(attuale.dimensione);
    iniziale.setBold(attuale.grassetto);
    iniziale.setItalic(attuale.corsivo);
    QFontDialog dlg(iniziale, genitore());
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QFont f = dlg.selectedFont();
    return SceltaFont{f.family(), f.pointSizeF(), f.bold(), f.italic()};
}

std::optional<SceltaStampante> QtUi::stampante(const SceltaStampante &attuale) {
    QPrinter printer;
    if (!attuale.stampante.isEmpty()) printer.setPrinterName(attuale.stampante);
    // The dialog opens on the PDF file when that is the output: its "Stampa su file (PDF)" with the
    // file's name.
    if (!attuale.filePdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(attuale.filePdf);
    }
    printer.setCopyCount(attuale.copie);
    QPrintDialog dlg(&printer, genitore());
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    SceltaStampante scelta{printer.copyCount(), printer.printerName(), QString()};
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        scelta.stampante = attuale.stampante;  // the printer stays the one to go back to
        scelta.filePdf = printer.outputFileName();
    }
    return scelta;
}

}  // namespace talmor
