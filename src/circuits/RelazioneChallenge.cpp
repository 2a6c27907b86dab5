/*
 * Sends the report grid to three outputs, printer, text document and web page, and sorts it by a
 * column. The document and the page are made in two steps, first a list of lines from the grid,
 * then a writer that knows only lines; the printer routine places each cell directly at twip
 * coordinates. Both writers go through conCartella to cope with a missing folder. Row 0 is the
 * heading row throughout, and sorting rewrites the grid itself, so later outputs follow the new
 * order.
 */
#include "circuits/RelazioneChallenge.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/DatabaseTorneo.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Stampante.h"
#include "platform/Testo.h"
#include "reports/PaginaHtml.h"

namespace talmor {

using namespace basic;

namespace {
constexpr int kTwipsCarattere = 75;
constexpr int kXSinistra = 600;
constexpr int kYFondo = 10000;

QString dataDocumento(const QDate &oggi) { return QStringLiteral("Aggiornato al ") + oggi.toString(QStringLiteral("dd/MM/yyyy")); }
}  // namespace

bool grigliaVuota(const GridData &griglia) { return griglia.Rows() <= 1; }

void stampaGrigliaChallenge(Stampante &p, const GridData &g, const TitoliChallenge &titoli, const QString &etichetta,
                            const QDate &oggi, int copie) {
    const QString data = CStr(oggi);
    // Orientation and font are set inside the loop because each copy is a document of its own,
    // closed by fineDocumento.
    for (int copia = 0; copia < std::max(copie, 1); ++copia) {
        p.setOrientamento(Orientamento::Orizzontale);
        p.setFont(QStringLiteral("MS Serif"), 8);
        // Reads the page number when called, so it has to run before nuovaPagina to number the
        // page being closed.
        auto piede = [&] {
            p.setCurrentX(kXSinistra);
            p.stampa(etichetta + QStringLiteral("       Aggiornamento al ") + data + QStringLiteral("       Pagina n.") +
                     Str(p.pagina()));
        };
        p.setCurrentX(kXSinistra);
        p.setCurrentY(600);
        p.stampa(etichetta);
        p.stampa(QString());
        p.setCurrentX(kXSinistra);
        p.setCurrentY(800);
        p.stampa(titoli.testo1 + u' ' + titoli.testo2 + u' ' + titoli.testo3);
        p.setCurrentX(kXSinistra);
        p.setCurrentY(1000);
        p.stampa(QStringLiteral("Aggiornamento al ") + data);
        p.stampa(QString());
        double y = 1000;
        for (int r = 0; r < g.Rows(); ++r) {
            // The first page takes 45 rows, the heading row at y 1200 and the last at 10000; later
            // pages start at 600 and take 48. The heading row isn't repeated on them.
            y += 200;
            if (y > kYFondo) {
                p.stampa(QString());
                piede();
                p.nuovaPagina();
                y = 600;
            }
            double x = kXSinistra;
            for (int c = 0; c < g.Cols(); ++c) {
                // Each column starts where the one before it ends: widths 500 and 1200 put the
                // first three columns at 600, 1100 and 2300.
                if (c > 0) x = std::round(x) + g.ColWidth(c - 1);
                p.setCurrentX(x);
                p.setCurrentY(y);
                p.stampa(senzaNul(g.TextMatrix(r, c)), false);
            }
            if (r == 0) p.stampa(QString());
        }
        p.setCurrentX(kXSinistra);
        p.setCurrentY(kYFondo);
        // The loop writes a footer only when it breaks a page, so the last page gets its own here.
        piede();
        p.fineDocumento();
    }
}

QString rigaDocumentoChallenge(const GridData &g, int r) {
    QString riga;
    for (int c = 0; c < g.Cols(); ++c) {
        // The division drops the remainder: a width of 1000 gives 13 characters, one of 60 gives 0
        // and the column is skipped.
        const int w = g.ColWidth(c) / kTwipsCarattere;
        if (w <= 0) continue;
        riga += Left(Trim(senzaNul(g.TextMatrix(r, c))), w).leftJustified(w);
    }
    // Replaces one character by one, so the columns stay aligned: "12,5" becomes "12.5".
    return Replace(riga, QStringLiteral(","), QStringLiteral("."));
}

QStringList righeNuovoDocumentoChallenge(const GridData &g, const TitoliChallenge &t, const QString &etichetta,
                                         const QDate &oggi) {
    QStringList righe = {t.testo1 + QStringLiteral("  ") + t.testo2 + QStringLiteral("  ") + t.testo3,
                         QString(),
                         etichetta,
                         QString(),
                         dataDocumento(oggi),
                         QString()};
    for (int r = 0; r < g.Rows(); ++r) righe << rigaDocumentoChallenge(g, r);
    righe << QString();
    return righe;
}

QStringList righeAggiuntaDocumentoChallenge(const GridData &g, const QString &etichetta, const QDate &oggi) {
    QStringList righe;
    if (!etichetta.isEmpty()) righe << etichetta << QString() << dataDocumento(oggi) << QString() << QString() << QString();
    for (int r = 0; r < g.Rows(); ++r) {
        righe << rigaDocumentoChallenge(g, r);
        if (r == 0) righe << QString();
    }
    righe << QString();
    return righe;
}

namespace {
// Runs `scrivi`; when the folder is missing, makes it and runs it once more.
template <class F>
auto conCartella(const QString &cartella, F scrivi) {
    // Only a missing folder leads to a second attempt; other errors pass straight on, and so does
    // a failure of the second run. Since `scrivi` may run twice, it must open its file itself and
    // not rely on anything left by the first run.
    try {
        return scrivi();
    } catch (const ErroreBasic &e) {
        if (e.numero() != errn::PathNotFound) throw;
    }
    MkDir(cartella);
    return scrivi();
}
}  // namespace

void scriviDocumentoChallenge(const QString &percorso, const QStringList &righe, bool accoda) {
    conCartella(QFileInfo(percorso).path(), [&] {
        FileTestoScrittura f(percorso, accoda ? FileTestoScrittura::Modo::Accoda : FileTestoScrittura::Modo::Nuovo);
        for (const QString &r : righe) f.scriviRiga(r);
        f.chiudi();
        return 0;
    });
}

QStringList righePaginaChallenge(const TitoliChallenge &t, const QString &etichetta, const GridData &g) {
    const QString q = QStringLiteral("\"");
    // Trims before escaping, so that blanks are judged on the plain text. The grid cells further
    // down are escaped without trimming and keep their blanks.
    auto testo = [](const QString &s) { return testoHtml(Trim(senzaNul(s))); };
    QStringList r = {aperturaPaginaHtml().first(),
                     QStringLiteral("<HTML>"),
                     QStringLiteral("<HEAD>"),
                     QStringLiteral("</HEAD>"),
                     QStringLiteral("<STYLE>"),
                     QStringLiteral("TD {"),
                     QStringLiteral("font= 9pt bold; background=#99FFCC; color=#0000CC"),
                     QStringLiteral("}"),
                     QStringLiteral("</STYLE>"),
                     QStringLiteral(R"(<BODY background="grafiche\sfondo.jpg">)"),
                     QStringLiteral("<table width=100% border=0 cellspacing=0><tr>"),
                     QStringLiteral(R"(<th width=33% align="left" bgcolor=#0033FF><B><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
                     testo(t.testo1) + QStringLiteral("</FONT></b></TH>"),
                     QStringLiteral(R"(<th width=34% align="center" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
                     testo(t.testo2) + QStringLiteral("</b></FONT></th>"),
                     QStringLiteral(R"(<th width=33% align="right" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
                     testo(t.testo3) + QStringLiteral("</b></font></th></TABLE>"),
                     QStringLiteral("<TABLE width=100% border=0 cellspacing=0><tr>"),
                     QStringLiteral(R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "5" Color = "#99FF66"FACE = "Arial"<B>)"),
                     testo(etichetta) + QStringLiteral("</FONT></B></TH></TABLE><BR>"),
                     QStringLiteral("<BR>"),
                     QStringLiteral("<TABLE border=") + q + u'1' + q + u'>'};
    for (int riga = 0; riga < g.Rows(); ++riga) {
        r << QStringLiteral("<TR>");
        for (int c = 0; c < g.Cols(); ++c) {
            const QString cella = testoHtml(senzaNul(g.TextMatrix(riga, c)));
            r << (riga == 0 ? QStringLiteral("<TD><B>") + cella + QStringLiteral("</B></TD>")
                            : QStringLiteral("<TD>") + cella + QStringLiteral("</TD>"));
        }
        r << QStringLiteral("</TR>");
        if (riga == 0) r << QStringLiteral("</B>");
    }
    r << QStringLiteral("</TABLE>") << QStringLiteral("</BODY></HTML>");
    return r;
}

// The result is relative to the installation; scriviPaginaChallenge takes it as it stands and
// resolves it to a real path.
QString nomePaginaChallenge(const QString &stemPagine, const QString &etichetta) {
    return QStringLiteral("html\\") + nomePaginaHtml(stemPagine, etichetta);
}

QString scriviPaginaChallenge(const Installazione &inst, const QString &nome, const QStringList &righe) {
    return conCartella(inst.percorso(QStringLiteral("html")), [&] {
        // Resolved inside the function passed on, so a second run works the path out again with
        // the folder in place.
        const QString percorso = inst.percorso(nome);
        FileTestoScrittura f(percorso);
        for (const QString &r : righe) f.scriviRiga(r);
        f.chiudi();
        return percorso;
    });
}

std::optional<QDate> leggiDataGriglia(const QString &testo) {
    const QString t = Trim(senzaNul(testo));
    if (std::optional<QDate> d = leggiData(t)) return d;
    // The anchors demand that the whole cell be a date; the month may be any run without digits,
    // blanks or hyphens and is checked against the short month names next.
    static const QRegularExpression media(QStringLiteral("^(\\d{1,2})-([^\\d\\s-]+)-(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = media.match(t);
    if (!m.hasMatch()) return std::nullopt;
    // indexOf gives -1 for an unknown name, which the added 1 turns into 0, the mark for no month.
    const int mese = int(regionale().mesiBrevi.indexOf(m.captured(2).toLower())) + 1;
    if (mese == 0) return std::nullopt;
    int anno = m.captured(3).toInt();
    // 29 becomes 2029 and 30 becomes 1930; a year of four digits is taken as written.
    if (m.captured(3).size() == 2) anno += anno < 30 ? 2000 : 1900;
    const QDate d(anno, mese, m.captured(1).toInt());
    // Catches days the month doesn't have, such as 31 in February.
    if (!d.isValid()) return std::nullopt;
    return d;
}

void ordinaGrigliaChallenge(GridData &g, int colonna) {
    if (g.Rows() > 1) {
        const bool crescente = g.TextMatrix(0, colonna).startsWith(u'.');
        // The first data row alone decides: if its cell is empty or no date, the whole column gets
        // the generic sort, whatever the rows below hold.
        if (leggiDataGriglia(g.TextMatrix(1, colonna))) {
            // Rows by the date itself; a cell that is empty or no date is the oldest.
            std::vector<QStringList> righe;
            std::vector<std::optional<QDate>> date;
            for (int r = 1; r < g.Rows(); ++r) {
                // The rows are copied out first because the grid is overwritten in place below.
                // Sorting indices keeps each row paired with its date.
                righe.push_back(g.riga(r));
                date.push_back(leggiDataGriglia(g.TextMatrix(r, colonna)));
            }
            std::vector<std::size_t> ordine(righe.size());
            std::iota(ordine.begin(), ordine.end(), std::size_t(0));
            std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
                // An empty optional compares less than any date, so cells without one come first
                // when ascending and last when descending. Descending swaps the operands instead
                // of negating the test, which keeps the order strict and leaves equal dates in
                // their earlier sequence.
                return crescente ? date[a] < date[b] : date[b] < date[a];
            });
            for (std::size_t i = 0; i < ordine.size(); ++i) {
                const QStringList &celle = righe[ordine[i]];
                const int r = int(i) + 1;
                for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(r, c, celle.value(c));
                // Cells that are no date keep their text as it was.
                if (const std::optional<QDate> &d = date[ordine[i]])
                    g.setTextMatrix(r, colonna, Format(*d, QStringLiteral("Medium Date")));
            }
        } else {
            // setSort is given no column, so the current cell has to be placed first.
            g.setCol(colonna);
            g.setRow(1);
            g.setSort(crescente ? Ordinamento::GeneraleCrescente : Ordinamento::GeneraleDecrescente);
        }
    }
    // Numbered after the sort, so that column 0 shows the new position and not the old one.
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 0, QString::number(r));
}

}  // namespace talmor
