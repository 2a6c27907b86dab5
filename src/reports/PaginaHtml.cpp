/*
 * Builds a complete HTML page from a grid and the tournament's titles and writes it to the html
 * folder of the installation. righePaginaHtml assembles the page as a list of lines, passing
 * titles and cells through testoHtml, and subPreparaFileHTML copies that list to an open file.
 * scriviPaginaHtml does the file handling around them and creates the folder only when a first
 * attempt shows it is missing. The page name functions make file names from a prefix and a title;
 * their result is meant to be passed to scriviPaginaHtml by the caller.
 */
#include "reports/PaginaHtml.h"

#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"

namespace talmor {

using namespace basic;

QString testoHtml(const QString &testo) {
    QString r;
    r.reserve(testo.size());
    // Each character is handled once, from the source text into a new string, so the ampersands
    // that the replacements bring in are not escaped again. Text that is already escaped would be
    // escaped a second time, so this must run once per value.
    for (QChar c : testo) {
        switch (c.unicode()) {
            case u'&':
                r += QLatin1String("&amp;");
                break;
            case u'<':
                r += QLatin1String("&lt;");
                break;
            case u'>':
                r += QLatin1String("&gt;");
                break;
            case u'"':
                r += QLatin1String("&quot;");
                break;
            case 0:  // a never-written field: left out of the page
                break;
            default:
                r += c;
        }
    }
    return r;
}

namespace {
QString nomePagina(const QString &prefisso, const QString &titolo) {
    // Only the title is trimmed and put in lower case here; the prefix stays as the caller gave
    // it, which is the whole difference between the two public functions. When the conversion
    // yields no value the name is just ".html".
    QString nome = funSpaziInSottolineature(prefisso + QStringLiteral(" ") + LCase(Trim(titolo))).value_or(QString());
    // A slash, backslash or colon would be read as part of a path, so "1/2" becomes "1_2". Control
    // characters include the NULs of a never-written field.
    for (QChar &c : nome)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) c = u'_';
    return nome + QStringLiteral(".html");
}
}  // namespace

QString nomePaginaHtml(const QString &prefisso, const QString &titolo) {
    return nomePagina(LCase(prefisso), titolo);
}

QString nomePaginaHtmlPrefissoIntatto(const QString &prefisso, const QString &titolo) {
    return nomePagina(prefisso, titolo);
}

QStringList aperturaPaginaHtml() {
    // BODY and HTML are left open here; whoever uses these lines must close them, as
    // righePaginaHtml does with its last line.
    return {
        QStringLiteral(R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN">)"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral(R"(<BODY background="grafiche\sfondo.jpg">)"),
    };
}

QStringList righePaginaHtml(const TitoliPagina &titoli, const QString &titolo, const GridData &g) {
    QStringList r = aperturaPaginaHtml();
    r << QStringList{
        QStringLiteral("<B>"),
        QStringLiteral("<table width=100% border=0 cellspacing=0><tr>"),
        QStringLiteral(
            R"(<th width=33% align="left" bgcolor=#0033FF><B><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
        testoHtml(Trim(titoli.titolo1)) + QStringLiteral("</FONT></b></TH>"),
        QStringLiteral(
            R"(<th width=34% align="center" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
        testoHtml(Trim(titoli.titolo2)) + QStringLiteral("</b></FONT></th>"),
        QStringLiteral(
            R"(<th width=33% align="right" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
        testoHtml(Trim(titoli.titolo3)) + QStringLiteral("</b></font></th>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("<TABLE width=100% border=0 cellspacing=0><tr>"),
        QStringLiteral(
            R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "3" Color = "#99FF66"FACE = "Arial"><B>)"),
        testoHtml(titolo) + QStringLiteral("</FONT></B></TH></TABLE>"),
        QStringLiteral("<P>"),
        QStringLiteral(R"(<TABLE bordercolor="#FFFF00"bgcolor="#E4E4E4" border="1" > )"),
    };
    const QString intestazione =
        QStringLiteral(R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial">)");
    const QString cella = QStringLiteral(R"(<TD><FONT color="#0000FF" size= 2 face="Arial">)");
    // Row 0 is taken as the heading and gets the emphasised cell. A grid without rows still gives
    // a complete page with an empty table.
    for (int riga = 0; riga < g.Rows(); ++riga) {
        r << QStringLiteral("<TR>");
        for (int c = 0; c < g.Cols(); ++c) {
            // The cell's text is escaped before the tags are put around it; escaping the joined
            // line would turn the tags themselves into visible text.
            const QString testo = testoHtml(g.TextMatrix(riga, c));
            if (riga == 0)
                r << intestazione + testo + QStringLiteral("</FONT></em></TD>");
            else
                r << cella + testo + QStringLiteral("</FONT></TD>");
        }
        r << QStringLiteral("</TR>");
    }
    r << QStringLiteral("</TABLE>") << QStringLiteral("</BODY></HTML>");
    return r;
}

void subPreparaFileHTML(FileTestoScrittura &file, const TitoliPagina &titoli, const QString &titolo,
                        const GridData &griglia) {
    // The whole list of lines is built before the first one is written. The file stays open, and
    // closing it is left to the caller.
    for (const QString &riga : righePaginaHtml(titoli, titolo, griglia)) file.scriviRiga(riga);
}

QString scriviPaginaHtml(const Installazione &inst, const QString &nomePagina, const TitoliPagina &titoli,
                         const QString &titolo, const GridData &griglia) {
    // nomePagina is the parameter here, a finished file name, and hides the function of the same
    // name above.
    const QString relativo = QStringLiteral("html\\") + nomePagina;
    // Kept as a lambda because it may run twice; each run opens the file anew and writes the page
    // from its first line.
    auto scrivi = [&] {
        const QString percorso = inst.percorso(relativo);
        FileTestoScrittura file(percorso);
        subPreparaFileHTML(file, titoli, titolo, griglia);
        file.chiudi();
        return percorso;
    };
    try {
        return scrivi();
    } catch (const ErroreBasic &e) {
        // Only a missing path leads to a second attempt. That attempt stands outside the try
        // block, so if creating the folder or writing again fails, the error reaches the caller
        // and there is no third try.
        if (e.numero() != errn::PathNotFound) throw;
    }
    MkDir(inst.percorso(QStringLiteral("html")));
    return scrivi();
}

}  // namespace talmor
