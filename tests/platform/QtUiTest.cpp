/*
 * Drives the real Qt dialogs behind QtUi without a person at the screen. A QtUi call blocks in the
 * dialog's own event loop, so a test first arms quandoAperto with a callback and only then makes
 * the call. The callback runs inside that loop, reads the dialog into local variables and must
 * close it, or the call would never return. The captured values and the returned answer are
 * compared afterwards. Each arming serves one dialog, so a second dialog needs a second arming.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolButton>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/ui/QtUi.h"

using namespace talmor;

namespace {

// Runs `f` on the dialog of type D as soon as its exec() shows it (it is looked for at each turn of
// the event loop), so the test can read it and close it.
template <class D>
void quandoAperto(std::function<void(D *)> f) {
    // A zero timer fires at the next turn of the event loop, which is normally the one the
    // dialog's exec() starts. The callback is captured by copy because this function has returned
    // by then.
    QTimer::singleShot(0, [f] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // The visibility test skips a dialog that has been built but not shown yet, whose
            // state could still change.
            if (auto *d = qobject_cast<D *>(w); d && d->isVisible()) {
                f(d);
                return;
            }
        }
        // No dialog yet: arm again for the next turn. This repeats for as long as an event loop
        // runs, until a dialog of type D appears.
        quandoAperto<D>(f);
    });
}

}  // namespace

TEST(QtUi, BasicFilterStringsBecomeQtNameFilters) {
    // A filter string alternates description and patterns, split at "|". The patterns are appended
    // in brackets, with ";" turned into a blank, unless the description already ends with the same
    // ones: "(*.txt)" with "*.txt" is left alone, but with "*.txt;*.doc" it gains "(*.txt *.doc)".
    // The last case shows that this comparison ignores case, that the blank after "(*.Tor)" is
    // trimmed and that a closing "|" adds no filter. A description without patterns gives nothing.
    const std::pair<QString, QStringList> casi[] = {
        {"Testo (*.txt)|*.txt|Tutti|*.*", {"Testo (*.txt)", "Tutti (*.*)"}},
        {"Tornei|*.dt3;*.dt2", {"Tornei (*.dt3 *.dt2)"}},
        {"Testo (*.txt)|*.txt;*.doc", {"Testo (*.txt) (*.txt *.doc)"}},
        {"", {}},
        {"Senza modello", {}},
        {"File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|",
         {"File Torneo .ZRT (*.Tor)", "File Torneo Morvel (*.dt3)"}},
    };
    for (const auto &[basic, qt] : casi) EXPECT_EQ(filtriQt(basic), qt) << basic.toStdString();
}

TEST(QtUi, MessageBoxHasTheButtonsIconDefaultAndTitleAsked) {
    // One request and what the box must show for it. The number in the request picks the default
    // button counting from 1, so 2 of Yes, No, Cancel is No. An empty title is replaced by TALMOR.
    struct Caso {
        Messaggio m;
        QString titolo;
        QMessageBox::Icon icona;
        QStringList pulsanti;
        QString predefinito;
        Risposta risposta;  // of the default button
    } casi[] = {
        {{"Salvo? a < b", Pulsanti::YesNoCancel, Icona::Domanda, 2, ""},
         "TALMOR",
         QMessageBox::Question,
         {"Sì", "No", "Annulla"},
         "No",
         Risposta::No},
        {{"Errore", Pulsanti::OK, Icona::Critica, 1, "Attenzione"},
         "Attenzione",
         QMessageBox::Critical,
         {"OK"},
         "OK",
         Risposta::OK},
        {{"x", Pulsanti::AbortRetryIgnore, Icona::Esclamazione, 3, ""},
         "TALMOR",
         QMessageBox::Warning,
         {"Interrompi", "Riprova", "Ignora"},
         "Ignora",
         Risposta::Ignore},
        {{"x", Pulsanti::RetryCancel, Icona::Informazione, 1, ""},
         "TALMOR",
         QMessageBox::Information,
         {"Riprova", "Annulla"},
         "Riprova",
         Risposta::Retry},
    };
    QtUi ui;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.m.testo.toStdString());
        QString titolo, testo, predefinito;
        QStringList pulsanti;
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        // Capturing the locals by reference is sound because msgBox does not return before the
        // callback has closed the box.
        quandoAperto<QMessageBox>([&](QMessageBox *box) {
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            for (QAbstractButton *b : box->buttons()) pulsanti << b->text();
            pulsanti.sort();  // laid out in the platform's order
            predefinito = box->defaultButton()->text();
            // Clicking the default button closes the box, so the value msgBox returns also proves
            // that this button is tied to the right answer.
            box->defaultButton()->click();
        });
        EXPECT_EQ(ui.msgBox(c.m), c.risposta);
        EXPECT_EQ(titolo, c.titolo);
        EXPECT_EQ(testo, c.m.testo);
        EXPECT_EQ(icona, c.icona);
        QStringList attesi = c.pulsanti;
        attesi.sort();
        EXPECT_EQ(pulsanti, attesi);
        EXPECT_EQ(predefinito, c.predefinito);
    }
}

TEST(QtUi, StandardDialogsReadItalianWithQtsTranslations) {
    // The translations must be in place before the box below is built, since it takes its button
    // labels when they are created.
    ASSERT_TRUE(installaTraduzioniQt());
    // Qt marks a keyboard accelerator with "&" inside the label, as in "&No". The argument is a
    // copy, so the button itself is not changed.
    auto senzaAcceleratore = [](QString t) { return t.remove(u'&'); };
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(senzaAcceleratore(box.button(QMessageBox::Yes)->text()), "Sì");
    EXPECT_EQ(senzaAcceleratore(box.button(QMessageBox::No)->text()), "No");
    EXPECT_EQ(senzaAcceleratore(box.button(QMessageBox::Cancel)->text()), "Annulla");

    QTemporaryDir cartella;
    QtUi ui;
    QStringList pulsanti;
    quandoAperto<QFileDialog>([&](QFileDialog *d) {
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible()) pulsanti << senzaAcceleratore(b->text());
        d->reject();
    });
    EXPECT_FALSE(ui.fileApri({cartella.path(), "Tutti|*.*", 1, "Apri", ""}).has_value());
    pulsanti.sort();
    EXPECT_EQ(pulsanti, QStringList({"Annulla", "Apri"}));
}

TEST(QtUi, MessageBoxIsWideEnoughForItsTitle) {
    QtUi ui;
    // Both widths are measured while the box is open. The message is just "Fine", so the text
    // alone would not make the box wide enough for the long title.
    int larghezza = 0, titolo = 0;
    quandoAperto<QMessageBox>([&](QMessageBox *box) {
        larghezza = box->width();
        titolo = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
        box->defaultButton()->click();
    });
    ui.msgBox({"Fine", Pulsanti::OK, Icona::Informazione, 1, "FATTO! Le variazioni Elo sono state calcolate"});
    EXPECT_GT(larghezza, titolo);
}

TEST(QtUi, InputBoxIsWideEnoughForItsTitle) {
    QtUi ui;
    int larghezza = 0, titolo = 0;
    quandoAperto<QInputDialog>([&](QInputDialog *d) {
        larghezza = d->width();
        titolo = QFontMetrics(d->font()).horizontalAdvance(d->windowTitle());
        d->reject();
    });
    // The prompt is short and the title long, so the width has to come from the title.
    ui.inputBox("Nome?", "Caricamento dati torneo nella Challenge: torneo della stagione presente", "");
    EXPECT_GT(larghezza, titolo);
}

// After a box the keyboard is in the window's working area, never on a picture button, so a Space
// press cannot click one; a control that keeps it stays focused.
TEST(QtUi, AfterABoxTheFocusIsInTheWorkingArea) {
    QMainWindow w;
    auto *corpo = new QWidget(&w);
    w.setCentralWidget(corpo);
    auto *figura = new QToolButton(corpo);
    auto *casella = new QLineEdit(corpo);
    casella->move(0, 40);
    w.show();
    QtUi ui(&w);
    // Starts from the bad case: the picture button holds the focus when the box opens.
    figura->setFocus();
    quandoAperto<QMessageBox>([](QMessageBox *box) { box->defaultButton()->click(); });
    ui.msgBox({"Memorizzo i dati?", Pulsanti::YesNo, Icona::Domanda, 1, ""});
    // The window is asked for its own focus widget, which does not depend on the window being the
    // active one.
    EXPECT_EQ(w.focusWidget(), corpo);
    casella->setFocus();
    quandoAperto<QMessageBox>([](QMessageBox *box) { box->defaultButton()->click(); });
    ui.msgBox({"Memorizzo i dati?", Pulsanti::YesNo, Icona::Domanda, 1, ""});
    EXPECT_EQ(w.focusWidget(), casella);
}

TEST(QtUi, InputBoxGivesTheTextOrEmptyOnCancel) {
    QtUi ui;
    QString titolo;
    quandoAperto<QInputDialog>([&](QInputDialog *d) {
        titolo = d->windowTitle();
        // The proposed value is already in the field when the dialog opens.
        EXPECT_EQ(d->textValue(), "3");
        d->setTextValue("5");
        d->accept();
    });
    EXPECT_EQ(ui.inputBox("Turni?", "", "3"), "5");
    EXPECT_EQ(titolo, "TALMOR");
    quandoAperto<QInputDialog>([](QInputDialog *d) { d->reject(); });
    // Cancelling gives an empty text, not the proposed "3".
    EXPECT_EQ(ui.inputBox("Turni?", "Nuovo torneo", "3"), "");
}

TEST(QtUi, InputBoxStandsWhereAsked) {
    QtUi ui;
    QPoint dove;
    quandoAperto<QInputDialog>([&](QInputDialog *d) {
        dove = d->pos();
        d->reject();
    });
    ui.inputBox("Correzione dato: ", "Correzione dati Anagrafici", "", PosizioneTwips{5800, 1900});
    // At 96 dots per inch a pixel is 15 twips. Integer division cuts the rest: 5800 / 15 is 386
    // and 1900 / 15 is 126, where rounding would give 387 and 127.
    EXPECT_EQ(dove, QPoint(5800 / 15, 1900 / 15));
}

TEST(QtUi, FileDialogStartsWhereAskedAndGivesThePath) {
    QTemporaryDir cartella;
    // The temporary QFile closes at the end of the statement, leaving an empty file to choose.
    QFile(cartella.filePath("a.txt")).open(QIODevice::WriteOnly);
    QtUi ui;
    // The filter number counts from 1, so 2 selects "Tutti (*.*)".
    RichiestaFile r{cartella.path(), "Testo (*.txt)|*.txt|Tutti|*.*", 2, "Apri documento", ""};
    quandoAperto<QFileDialog>([&](QFileDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Apri documento");
        EXPECT_EQ(d->nameFilters(), QStringList({"Testo (*.txt)", "Tutti (*.*)"}));
        EXPECT_EQ(d->selectedNameFilter(), "Tutti (*.*)");
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(cartella.path()).canonicalPath());
        d->selectFile("a.txt");
        static_cast<QDialog *>(d)->accept();  // QFileDialog::accept, through the public slot
    });
    const std::optional<QString> scelto = ui.fileApri(r);
    ASSERT_TRUE(scelto.has_value());
    EXPECT_EQ(QFileInfo(*scelto).canonicalFilePath(),
              QFileInfo(cartella.filePath("a.txt")).canonicalFilePath());

    // The same request serves for saving, now with a proposed name; a cancelled dialog gives no
    // value, not an empty path.
    r.nomeFile = "nuovo.txt";
    quandoAperto<QFileDialog>([](QFileDialog *d) { d->reject(); });
    EXPECT_FALSE(ui.fileSalva(r).has_value());
}

TEST(QtUi, FontDialogGivesTheChosenFont) {
    QtUi ui;
    QFont scelto;
    quandoAperto<QFontDialog>([&](QFontDialog *d) {
        EXPECT_EQ(d->currentFont().pointSizeF(), 10);
        QFont f = d->currentFont();
        f.setPointSize(14);
        d->setCurrentFont(f);
        // The font is read back from the dialog, since the family asked for may not be installed
        // and the dialog may settle on another. The result is compared with this one.
        scelto = d->currentFont();
        d->accept();
    });
    const std::optional<SceltaFont> f = ui.font({"DejaVu Sans", 10, false, false});
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->nome, scelto.family());
    EXPECT_EQ(f->dimensione, 14);
    EXPECT_EQ(f->grassetto, scelto.bold());
    EXPECT_EQ(f->corsivo, scelto.italic());
    quandoAperto<QFontDialog>([](QFontDialog *d) { d->reject(); });
    EXPECT_FALSE(ui.font({"DejaVu Sans", 10, false, false}).has_value());
}

TEST(QtUi, PrinterDialogKeepsTheCopiesAndCancelGivesNothing) {
    QtUi ui;
    quandoAperto<QPrintDialog>([](QPrintDialog *d) {
        // The copies asked for must have reached the printer before the dialog is shown; accepting
        // unchanged then has to return the same 2.
        EXPECT_EQ(d->printer()->copyCount(), 2);
        d->accept();
    });
    const std::optional<SceltaStampante> s = ui.stampante({2, ""});
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->copie, 2);
    quandoAperto<QPrintDialog>([](QPrintDialog *d) { d->reject(); });
    EXPECT_FALSE(ui.stampante({2, ""}).has_value());
}
