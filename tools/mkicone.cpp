// Draws the pictures of the installation folder's ICONE\ (tools of the program's own making, no
// picture taken from elsewhere): one PNG for each picture button, named after the button
// (cmdStampa.png, ...), and the two traffic lights of the withdrawal box, traff_red.ICO and
// traff_green.ICO, and the three flags of the event window's member grid, flag_svi.ico,
// flag_ita.ico and itasvi.ico. Usage: talmor-mkicone <folder>
// With --logo-challenge <file> it draws instead the circuit logo of the circuit index page
// (html\grafiche\logochallenge.jpg): 260 x 260, a chequered board under a pawn in a ring.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int kLato = 32;  // pictures are drawn on a 32 x 32 grid

QPen tratto(QColor c, double w = 1.5) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet of paper with lines of text.
void foglio(QPainter &p, QRectF r = {5, 3, 18, 24}) {
    p.setPen(tratto(QColor(80, 80, 80), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(tratto(QColor(120, 140, 170), 1.2));
    for (double y = r.top() + 5; y < r.bottom() - 2; y += 4) p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

// A printer, its top left corner at (x, y), w wide.
void stampante(QPainter &p, double x, double y, double w) {
    const double h = w * 0.8;
    p.setPen(tratto(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x + w * 0.2, y, w * 0.6, h * 0.45));  // the sheet going in
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(x, y + h * 0.3, w, h * 0.45), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x + w * 0.2, y + h * 0.6, w * 0.6, h * 0.4));  // the sheet coming out
    p.setBrush(QColor(60, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x + w * 0.85, y + h * 0.42), 1.3, 1.3);
}

// A chess pawn standing on (x, bottom), h tall.
void pedone(QPainter &p, double x, double bottom, double h, QColor colore) {
    const double s = h / 24.0;
    QPainterPath path;
    path.addEllipse(QPointF(x, bottom - 19 * s), 4 * s, 4 * s);
    QPolygonF corpo;
    corpo << QPointF(x - 3 * s, bottom - 15 * s) << QPointF(x + 3 * s, bottom - 15 * s)
          << QPointF(x + 6 * s, bottom - 3 * s) << QPointF(x - 6 * s, bottom - 3 * s);
    path.addPolygon(corpo);
    path.addRoundedRect(QRectF(x - 8 * s, bottom - 4 * s, 16 * s, 4 * s), 1.5 * s, 1.5 * s);
    p.setPen(tratto(QColor(30, 30, 30), 1.0));
    p.setBrush(colore);
    p.drawPath(path.simplified());
}

// A round badge in the lower right corner with a plus, a minus or an arrow.
void segno(QPainter &p, QColor colore, char tipo, QPointF c = {24, 24}, double r = 7) {
    p.setPen(tratto(Qt::white, 1.0));
    p.setBrush(colore);
    p.drawEllipse(c, r, r);
    p.setPen(tratto(Qt::white, r * 0.4));
    const double a = r * 0.55;
    if (tipo == '+' || tipo == '-') p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
    if (tipo == '+') p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
    if (tipo == 'v') {
        p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x(), c.y() + a));
        p.drawLine(QPointF(c.x() + a, c.y()), QPointF(c.x(), c.y() + a));
    }
}

// A globe: the world wide web.
void globo(QPainter &p, QPointF c, double r) {
    p.setPen(tratto(QColor(20, 60, 140), 1.2));
    p.setBrush(QColor(90, 160, 230));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x() - r * 0.85, c.y() - r * 0.5), QPointF(c.x() + r * 0.85, c.y() - r * 0.5));
    p.drawLine(QPointF(c.x() - r * 0.85, c.y() + r * 0.5), QPointF(c.x() + r * 0.85, c.y() + r * 0.5));
}

// A traffic light with its red or its green lamp lit.
void semaforo(QPainter &p, bool rosso) {
    p.setPen(tratto(QColor(20, 20, 20), 1.0));
    p.setBrush(QColor(50, 50, 50));
    p.drawRoundedRect(QRectF(9, 1, 14, 30), 4, 4);
    const QColor spento(90, 90, 90);
    p.setBrush(rosso ? QColor(240, 30, 30) : spento);
    p.drawEllipse(QPointF(16, 7), 4, 4);
    p.setBrush(spento);
    p.drawEllipse(QPointF(16, 16), 4, 4);
    p.setBrush(rosso ? spento : QColor(30, 220, 60));
    p.drawEllipse(QPointF(16, 25), 4, 4);
}

// The flags of the event window's member grid: Switzerland (the Swiss systems), Italy (the round
// robin), and the two halves side by side (the Italo-Swiss system).
void bandieraSvizzera(QPainter &p, const QRectF &r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(218, 41, 28));
    p.drawRect(r);
    p.setBrush(Qt::white);
    const QPointF c = r.center();
    const double braccio = std::min(r.width(), r.height()) * 0.3, spessore = braccio * 0.66;
    p.drawRect(QRectF(c.x() - spessore / 2, c.y() - braccio, spessore, 2 * braccio));
    p.drawRect(QRectF(c.x() - braccio, c.y() - spessore / 2, 2 * braccio, spessore));
}
void bandieraItaliana(QPainter &p, const QRectF &r) {
    p.setPen(Qt::NoPen);
    const QColor colori[] = {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colori[i]);
        p.drawRect(QRectF(r.left() + i * r.width() / 3, r.top(), r.width() / 3, r.height()));
    }
}

const std::map<QString, std::function<void(QPainter &)>> &disegni() {
    static const std::map<QString, std::function<void(QPainter &)>> d = {
        {"cmdDiminuisci", [](QPainter &p) { segno(p, QColor(200, 40, 40), '-', {16, 16}, 13); }},
        {"cmdAumenta", [](QPainter &p) { segno(p, QColor(30, 150, 50), '+', {16, 16}, 13); }},
        {"cmdChallenge",
         [](QPainter &p) {  // a cup
             p.setPen(tratto(QColor(120, 80, 0), 1.2));
             p.setBrush(QColor(240, 190, 30));
             QPainterPath coppa;
             coppa.moveTo(7, 4);
             coppa.lineTo(25, 4);
             coppa.cubicTo(25, 14, 21, 18, 16, 18);
             coppa.cubicTo(11, 18, 7, 14, 7, 4);
             p.drawPath(coppa);
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(2, 6, 7, 7), 90 * 16, 180 * 16);
             p.drawArc(QRectF(23, 6, 7, 7), 270 * 16, 180 * 16);
             p.setBrush(QColor(240, 190, 30));
             p.drawRect(QRectF(14, 18, 4, 6));
             p.drawRect(QRectF(9, 24, 14, 4));
         }},
        {"cmdPulisciVideo",
         [](QPainter &p) {  // an eraser over a screen
             p.setPen(tratto(QColor(60, 60, 60), 1.2));
             p.setBrush(QColor(200, 230, 255));
             p.drawRect(QRectF(3, 4, 26, 18));
             p.drawLine(QPointF(12, 27), QPointF(20, 27));
             p.drawLine(QPointF(16, 22), QPointF(16, 27));
             p.save();
             p.translate(18, 14);
             p.rotate(-35);
             p.setBrush(QColor(240, 120, 150));
             p.drawRect(QRectF(-8, -4, 16, 8));
             p.setBrush(QColor(60, 90, 200));
             p.drawRect(QRectF(-8, -4, 6, 8));
             p.restore();
         }},
        {"cmdDatabase",
         [](QPainter &p) {  // a stack of discs
             p.setPen(tratto(QColor(20, 60, 110), 1.2));
             for (double y : {20.0, 13.0, 6.0}) {
                 p.setBrush(QColor(70, 130, 200));
                 p.drawRect(QRectF(6, y, 20, 7));
                 p.drawEllipse(QRectF(6, y + 3.5, 20, 7));
                 p.setPen(Qt::NoPen);
                 p.drawRect(QRectF(6.6, y + 3, 18.8, 4));
                 p.setPen(tratto(QColor(20, 60, 110), 1.2));
                 p.setBrush(QColor(130, 180, 235));
                 p.drawEllipse(QRectF(6, y - 3.5, 20, 7));
             }
         }},
        {"cmdTorneo", [](QPainter &p) { pedone(p, 16, 30, 27, QColor(245, 245, 235)); }},
        {"cmdSquadre",
         [](QPainter &p) {
             pedone(p, 10, 30, 22, QColor(245, 245, 235));
             pedone(p, 22, 30, 22, QColor(60, 60, 60));
         }},
        {"cmdFestival",
         [](QPainter &p) {  // a flag over three small pawns
             p.setPen(tratto(QColor(80, 50, 20), 1.5));
             p.drawLine(QPointF(5, 2), QPointF(5, 16));
             p.setPen(tratto(QColor(150, 0, 0), 1.0));
             p.setBrush(QColor(230, 40, 40));
             p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(17, 5.5), QPointF(5, 9)}));
             pedone(p, 7, 31, 13, QColor(245, 245, 235));
             pedone(p, 16, 31, 16, QColor(60, 60, 60));
             pedone(p, 25, 31, 13, QColor(245, 245, 235));
         }},
        {"cmdStampa", [](QPainter &p) { stampante(p, 3, 4, 26); }},
        {"cmdNuovoFile",
         [](QPainter &p) {
             foglio(p);
             segno(p, QColor(30, 150, 50), '+');
         }},
        {"cmdAppendiFile",
         [](QPainter &p) {
             foglio(p);
             segno(p, QColor(40, 90, 200), 'v');
         }},
        {"cmdApriClipboard",
         [](QPainter &p) {  // a sheet under a magnifying glass
             foglio(p);
             p.setPen(tratto(QColor(60, 40, 20), 3));
             p.drawLine(QPointF(22, 22), QPointF(29, 29));
             p.setPen(tratto(QColor(40, 40, 40), 1.5));
             p.setBrush(QColor(200, 230, 255, 200));
             p.drawEllipse(QPointF(18, 18), 6, 6);
         }},
        {"cmdStampaClipboard",
         [](QPainter &p) {
             foglio(p, {3, 2, 15, 20});
             stampante(p, 13, 15, 17);
         }},
        {"cmdNuovoHTML",
         [](QPainter &p) {
             globo(p, {14, 14}, 11);
             segno(p, QColor(30, 150, 50), '+');
         }},
        {"cmdSitoInternet",
         [](QPainter &p) {  // a house: the home page
             p.setPen(tratto(QColor(90, 30, 20), 1.2));
             p.setBrush(QColor(200, 60, 40));
             p.drawPolygon(QPolygonF({QPointF(2, 15), QPointF(16, 3), QPointF(30, 15)}));
             p.setBrush(QColor(250, 230, 180));
             p.drawRect(QRectF(6, 15, 20, 14));
             p.setBrush(QColor(120, 70, 30));
             p.drawRect(QRectF(13, 20, 6, 9));
         }},
        {"cmdEsci",
         [](QPainter &p) {  // an open door and an arrow going out
             p.setPen(tratto(QColor(70, 40, 10), 1.2));
             p.setBrush(QColor(60, 60, 60));
             p.drawRect(QRectF(4, 3, 16, 26));
             p.setBrush(QColor(170, 110, 50));
             p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(13, 6), QPointF(13, 31), QPointF(4, 29)}));
             p.setPen(tratto(QColor(200, 30, 30), 3));
             p.drawLine(QPointF(16, 16), QPointF(28, 16));
             p.drawLine(QPointF(24, 11), QPointF(29, 16));
             p.drawLine(QPointF(24, 21), QPointF(29, 16));
         }},
        {"cmdCaricaTorneo",
         [](QPainter &p) {  // a tournament's sheet: a pawn on a list
             foglio(p, {3, 3, 20, 26});
             pedone(p, 23, 31, 16, QColor(60, 60, 60));
         }},
        {"cmdGrafico",
         [](QPainter &p) {  // a line chart on its axes
             p.setPen(tratto(QColor(60, 60, 60), 1.2));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3, 3, 26, 26));
             p.drawLine(QPointF(7, 6), QPointF(7, 25));
             p.drawLine(QPointF(7, 25), QPointF(27, 25));
             p.setPen(tratto(QColor(200, 40, 40), 2));
             p.drawPolyline(QPolygonF({QPointF(8, 21), QPointF(13, 15), QPointF(18, 18), QPointF(25, 8)}));
         }},
        {"cmdLibero1",
         [](QPainter &p) {  // a small chessboard: a free place of the row
             p.setPen(tratto(QColor(60, 40, 20), 1.2));
             p.setBrush(QColor(245, 235, 210));
             p.drawRect(QRectF(4, 4, 24, 24));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(140, 100, 60));
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 4; ++c)
                     if ((r + c) % 2) p.drawRect(QRectF(4 + c * 6, 4 + r * 6, 6, 6));
         }},
        {"flag_svi.ico", [](QPainter &p) { bandieraSvizzera(p, QRectF(4, 8, 24, 16)); }},
        {"flag_ita.ico", [](QPainter &p) { bandieraItaliana(p, QRectF(4, 8, 24, 16)); }},
        {"itasvi.ico",
         [](QPainter &p) {
             bandieraItaliana(p, QRectF(1, 8, 15, 16));
             bandieraSvizzera(p, QRectF(16, 8, 15, 16));
         }},
        {"traff_red.ICO", [](QPainter &p) { semaforo(p, true); }},
        {"traff_green.ICO", [](QPainter &p) { semaforo(p, false); }},
    };
    return d;
}

// Buttons of the event window's bar that do what a main-window button does, with its picture.
const std::map<QString, QString> &stessoDisegno() {
    static const std::map<QString, QString> d = {
        {"cmdFrecciaSx1", "cmdDiminuisci"},      {"cmdFrecciaDx1", "cmdAumenta"},
        {"cmdStampaDocumento", "cmdStampa"},     {"cmdCreaDocumentoTxt", "cmdNuovoFile"},
        {"cmdAggiungiTesto", "cmdAppendiFile"},
    };
    return d;
}

// The circuit logo: blue ground, a red ring, a small chequered board and a pawn on it.
QImage logoChallenge() {
    constexpr int lato = 260;
    QImage img(lato, lato, QImage::Format_RGB32);
    img.fill(QColor(0, 51, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(tratto(QColor(255, 0, 0), 14));
    p.setBrush(QColor(153, 255, 102));
    p.drawEllipse(QRectF(18, 18, 224, 224));
    const double casa = 20, x0 = 50, y0 = 150;
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 8; ++c) {
            p.setBrush((r + c) % 2 ? QColor(60, 40, 20) : QColor(255, 255, 0));
            p.drawRect(QRectF(x0 + c * casa, y0 + r * casa, casa, casa));
        }
    p.setPen(tratto(QColor(20, 20, 20), 3));
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QRectF(110, 62, 40, 40));
    QPainterPath corpo;
    corpo.moveTo(118, 100);
    corpo.lineTo(142, 100);
    corpo.lineTo(160, 146);
    corpo.lineTo(100, 146);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.end();
    return img;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--logo-challenge") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        if (!logoChallenge().save(QString::fromLocal8Bit(argv[2]), "JPG", 90)) {
            std::fprintf(stderr, "talmor-mkicone: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: talmor-mkicone <folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    std::map<QString, std::function<void(QPainter &)>> tutti = disegni();
    for (const auto &[nome, come] : stessoDisegno()) tutti[nome] = disegni().at(come);
    for (const auto &[nome, disegna] : tutti) {
        QImage img(kLato, kLato, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        disegna(p);
        p.end();
        const bool ico = nome.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
        const QString file = cartella.filePath(ico ? nome : nome + QStringLiteral(".png"));
        if (!img.save(file, ico ? "ICO" : "PNG")) {
            std::fprintf(stderr, "talmor-mkicone: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
