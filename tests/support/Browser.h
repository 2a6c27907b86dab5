#pragma once
// A web page as headless Chromium shows it: the screenshot and the page as the browser read it.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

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

// The checks every page of the program's sites passes in the browser: the screenshot of `pagina`
// has the window's size `dimensione`, more than ten colours and the blue of the heading bands over
// more than 1000 pixels, and the browser read every one of `testi` from the page. The screenshot's
// colours as coloriSchermata counts them; none (and a test failure) when the browser gave no picture.
std::map<unsigned, int> paginaLeggibile(const QString &pagina, QSize dimensione, const QStringList &testi);

}  // namespace talmor::test
