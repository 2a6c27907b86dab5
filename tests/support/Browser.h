#pragma once
// A web page as headless Chromium shows it: the screenshot and the page as the browser read it.
#include <QImage>
#include <QSize>
#include <QString>

#include <map>

namespace talmor::test {

// True when chromium is on PATH; the browser tests skip otherwise (scripts/install-deps.sh installs it).
bool chromiumDisponibile();

// The screenshot of the page file `pagina` opened in headless Chromium in a window of `dimensione`,
// one browser start with a profile of its own that is removed afterwards. When `dom` is given it
// receives the page's document as the browser serialised it (UTF-8 decoded, so the characters are
// those the browser read from the page's bytes). A null image when chromium is not on PATH; a null
// image and a test failure when the browser does not end or writes no screenshot.
QImage schermataChromium(const QString &pagina, QSize dimensione, QString *dom = nullptr);

// How many pixels of each colour (0xRRGGBB) the image holds.
std::map<unsigned, int> coloriSchermata(const QImage &img);

}  // namespace talmor::test
