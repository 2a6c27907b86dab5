/*
 * Opens a local page in headless Chromium and turns the outcome into data a test can check: a
 * picture, the document's text and a count of pixels by colour. paginaLeggibile takes the
 * screenshot first, then looks for the texts and counts the colours. Profile and picture live in a
 * temporary folder that goes when schermataChromium returns, so the picture is loaded before that.
 * Errors are recorded as test failures without stopping the test, so callers must check for a null
 * image.
 */
#include "support/Browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace talmor::test {

namespace {

QString chromium() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

}  // namespace

bool chromiumDisponibile() { return !chromium().isEmpty(); }

QImage schermataChromium(const QString &pagina, QSize dimensione, QString *dom) {
    const QString programma = chromium();
    if (programma.isEmpty()) return {};
    QTemporaryDir profilo;
    if (!profilo.isValid()) {
        ADD_FAILURE() << "no temporary folder for the browser's profile";
        return {};
    }
    const QString png = profilo.filePath(QStringLiteral("pagina.png"));
    QStringList argomenti{"--headless",
                          "--disable-gpu",
                          "--no-first-run",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--disable-sync",
                          "--user-data-dir=" + profilo.filePath(QStringLiteral("dati")),
                          "--screenshot=" + png,
                          QStringLiteral("--window-size=%1,%2").arg(dimensione.width()).arg(dimensione.height())};
    // The document goes to the standard output, in the same start as the screenshot.
    if (dom) argomenti << "--dump-dom";
    // The browser's sandbox refuses to run as root.
    if (geteuid() == 0) argomenti << "--no-sandbox";
    argomenti << QUrl::fromLocalFile(pagina).toString();
    QProcess p;
    p.start(programma, argomenti);
    // The limit is two minutes. The call also returns false when the program could not be started,
    // so that case ends here too.
    if (!p.waitForFinished(120000)) {
        p.kill();
        // Waits for the killed process to end before the profile folder is removed.
        p.waitForFinished();
        ADD_FAILURE() << "chromium did not end";
        return {};
    }
    // Success is judged by the picture file and not by the exit code; the browser's error output
    // becomes the failure message.
    if (!QFile::exists(png)) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return {};
    }
    if (dom) *dom = QString::fromUtf8(p.readAllStandardOutput());
    const QImage img(png);
    if (img.isNull()) ADD_FAILURE() << "the screenshot is no picture";
    return img;
}

std::map<unsigned, int> coloriSchermata(const QImage &img) {
    std::map<unsigned, int> colori;
    // The mask drops the alpha byte, so an opaque red 0xFFFF0000 is counted as 0xFF0000.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++colori[img.pixel(x, y) & 0xFFFFFF];
    return colori;
}

std::map<unsigned, int> paginaLeggibile(const QString &pagina, QSize dimensione, const QStringList &testi) {
    QString dom;
    const QImage img = schermataChromium(pagina, dimensione, &dom);
    // A missing browser also ends here and fails, so a test that may run without it has to ask
    // chromiumDisponibile first.
    if (img.isNull()) {
        ADD_FAILURE() << "no screenshot of " << pagina.toStdString();
        return {};
    }
    EXPECT_EQ(img.size(), dimensione);
    for (const QString &testo : testi) EXPECT_TRUE(dom.contains(testo)) << testo.toStdString();
    std::map<unsigned, int> colori = coloriSchermata(img);
    // Must stay before the next check, whose [] adds an entry of 0 when the blue is absent and
    // would raise the number of colours.
    EXPECT_GT(colori.size(), 10u);
    EXPECT_GT(colori[0x0033FF], 1000);  // the bands of the heading lines and the title
    return colori;
}

}  // namespace talmor::test
