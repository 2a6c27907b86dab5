/*
 * Builds the circuit's small web site in the html folder: a results page listing the tournaments,
 * and an index page linking the circuit's pages. Both are collected as a list of HTML lines,
 * opened by aperturaPaginaHtml, headed by bandaTitoli, ended by kUltimaRigaIndice and handed to
 * scriviPaginaChallenge. After writing the index, scriviSitoChallenge also adds a box leading back
 * to it to the circuit pages that paginaDaCollegare accepts. Texts pass through testoHtml and file
 * names through nomeInLink before they enter the markup.
 */
#include "circuits/reports/SitoChallenge.h"

#include <algorithm>

#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/Testo.h"
#include "reports/PaginaHtml.h"
#include "reports/SitoTorneo.h"

namespace talmor {

using namespace basic;

namespace {

const QString kCartella = QStringLiteral("html\\");

// The heading band shared by both pages: the three title lines, trimmed and escaped, and the band
// of the page's own title.
QStringList bandaTitoli(const TitoliChallenge &titoli) {
    // The last line leaves a table, a row and a heading cell open. The caller must follow with the
    // page's title and the closing tags, as both page writers do.
    return {
        QStringLiteral("<table width=100% border=0 cellspacing=0><tr>"),
        QStringLiteral(
            R"(<th width=33% align="left" bgcolor=#0033FF><B><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
        testoHtml(Trim(titoli.testo1)) + QStringLiteral("</FONT></b></TH>"),
        QStringLiteral(
            R"(<th width=34% align="center" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
        testoHtml(Trim(titoli.testo2)) + QStringLiteral("</b></FONT></th>"),
        QStringLiteral(
            R"(<th width=33% align="right" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"),
        testoHtml(Trim(titoli.testo3)) + QStringLiteral("</b></font></th></TABLE>"),
        QStringLiteral("<TABLE width=100% border=0 cellspacing=0><tr>"),
        QStringLiteral(
            R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "5" Color = "#99FF66"FACE = "Arial"<B>)"),
    };
}

// The opening of the red box used by both pages (the results list, the back box).
const QString kApreRiquadro = QStringLiteral(
    R"(<TABLE width="80%" border="2" valign="top" align="center" cellpadding="0" bordercolor="#FF0000">)");

// A stored dd/mm/yy date as dd\mm\yy.
QString dataConBarre(const QString &data) {
    // Works by position, so "15/03/24" gives "15\03\24"; a shorter text leaves the missing parts
    // empty between the backslashes.
    return Mid(data, 1, 2) + u'\\' + Mid(data, 4, 2) + u'\\' + Mid(data, 7, 2);
}

// Builds one table row from record 1 of the tournament's own record file, which must exist. The
// dates shown come from that record and not from the list entry, whose date only decides the
// order. Two cells, the "X" and the place with the name, link to the same tournament index page.
QStringList rigaTorneo(const Installazione &inst, const QString &torneo) {
    const FileDelTorneo file(inst, torneo);
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
    const Record r = f.leggiRecord(1, layoutRecordTorneo());
    // Kept because two cells need it: the province itself and the region looked up from it.
    const QString provincia = r.get("Provincia");
    return {
        QStringLiteral("<tr>"),
        QStringLiteral(R"(<td align="center")"),
        QStringLiteral(R"(width = "5%">)"),
        QStringLiteral(R"(<strong><font color="#0000FF" face="Arial">)"),
        QStringLiteral("<A HREF= \"") + nomeInLink(nomeIndiceSito(torneo)) + QStringLiteral("\"> X </A>"),
        QStringLiteral("</font></strong></td>"),
        QStringLiteral(R"(<td align="center")"),
        QStringLiteral(R"(width = "10%">)"),
        QStringLiteral(R"(<font color="#0000FF" face="Arial">)"),
        QStringLiteral("<A>") + testoHtml(dataConBarre(r.get("DataInizio"))) + QStringLiteral("</A>"),
        QStringLiteral("</font></td>"),
        QStringLiteral(R"(<td align="center")"),
        QStringLiteral(R"(width = "10%">)"),
        QStringLiteral(R"(<font color="#0000FF" face="Arial">)"),
        QStringLiteral("<A>") + testoHtml(dataConBarre(r.get("DataFine"))) + QStringLiteral("</A>"),
        QStringLiteral("</font></td>"),
        QStringLiteral(R"(<td align="center")"),
        QStringLiteral(R"(width = "40%">)"),
        QStringLiteral(R"(<strong><font color="#FF0000" face="Arial">)"),
        QStringLiteral("<A HREF= \"") + nomeInLink(nomeIndiceSito(torneo)) + QStringLiteral("\">") +
            testoHtml(Trim(r.get("Localita"))) + u' ' + testoHtml(Trim(r.get("Denominazione"))) +
            QStringLiteral(" </A>"),
        QStringLiteral("</font></strong></td>"),
        QStringLiteral(R"(<td align="center")"),
        QStringLiteral(R"(width = "5%">)"),
        QStringLiteral(R"(<font color="#0000FF" face="Arial">)"),
        QStringLiteral("<A>") + testoHtml(provincia) + QStringLiteral("</A>"),
        QStringLiteral("</font></td>"),
        QStringLiteral(R"(<td align="center")"),
        QStringLiteral(R"(width = "30%">)"),
        QStringLiteral(R"(<font color="#0000FF" face="Arial">)"),
        QStringLiteral("<A>") + testoHtml(funRegioneProvincia(inst, provincia)) + QStringLiteral("</A>"),
        QStringLiteral("</font></td>"),
        QStringLiteral("</tr> "),
    };
}

}  // namespace

// The circuit name is lowered but the suffix is fixed, and etichettaPaginaChallenge recognises the
// results page by that suffix. For "Nord" the name is "nord_indicechallenge.html". Change both
// places together.
QString nomeIndiceRisultati(const QString &circuito) { return LCase(circuito) + QStringLiteral("_indicechallenge.html"); }

// This name is used for the file that is written and for the links to it, so they agree. For
// "Nord" it is "nord_index.html".
QString nomeIndiceChallenge(const QString &circuito) { return LCase(circuito) + QStringLiteral("_index.html"); }

// elenco is taken by value, so sorting it here leaves the caller's list in its order.
void scriviIndiceRisultati(const Installazione &inst, const QString &circuito, const TitoliChallenge &titoli,
                           QList<VoceRisultati> elenco) {
    // Newest first; an entry without a tournament (or without a date) after every date.
    auto data = [](const VoceRisultati &v) { return v.torneo.isEmpty() ? std::nullopt : leggiData(v.data); };
    // An entry with a date goes before one without, and two without count as equal, which gives
    // the sort the consistent order it requires. Being stable, it keeps equal dates in list order:
    // 01/02/24, none, 05/03/24 becomes 05/03/24, 01/02/24, none.
    std::stable_sort(elenco.begin(), elenco.end(), [&data](const VoceRisultati &a, const VoceRisultati &b) {
        const std::optional<QDate> da = data(a), db = data(b);
        if (!db) return bool(da);
        return da && *da > *db;
    });
    QStringList righe = aperturaPaginaHtml();
    // The first line after the band finishes the heading cell that bandaTitoli left open. The
    // first red box is a closed table with the caption; the second is opened for the tournament
    // rows that follow.
    righe << bandaTitoli(titoli)
          << QStringList{
                 QStringLiteral("Risultati e classifiche tornei.</FONT></B></TH></TABLE>"),
                 QStringLiteral("<P>"),
                 kApreRiquadro,
                 QStringLiteral("<tr>"),
                 QStringLiteral(R"(<td bgcolor=#FF0000 align="center">)"),
                 QStringLiteral(R"(<strong><font color="#FFFF00" face="Arial">Elenco tornei disponibili)"),
                 QStringLiteral("</font></strong></A></td>"),
                 QStringLiteral("</tr>"),
                 QStringLiteral("</TABLE>"),
                 kApreRiquadro,
             };
    // Entries without a tournament name have no record file to read and give no row.
    for (const VoceRisultati &v : elenco)
        if (!v.torneo.isEmpty()) righe << rigaTorneo(inst, v.torneo);
    righe << kUltimaRigaIndice;
    scriviPaginaChallenge(inst, kCartella + nomeIndiceRisultati(circuito), righe);
}

// The prefix includes the underscore; etichettaPaginaChallenge counts on page names starting this
// way when it cuts the circuit name off.
QStringList pagineChallenge(const Installazione &inst, const QString &circuito) {
    return pagineHtml(inst, circuito + u'_', nomeIndiceChallenge(circuito));
}

QString etichettaPaginaChallenge(const QString &circuito, const QString &pagina) {
    // Skips the circuit name and the underscore: for "nord" the rest starts at character 6, so
    // "nord_classifica.html" leaves "classifica.html".
    const QString resto = Mid(pagina, Len(circuito) + 2);
    if (resto == QLatin1String("indicechallenge.html")) return QStringLiteral("Risultati e classifiche tornei");
    // The first letter is raised before the conversion. If the conversion gives no value, the rest
    // is used as it stood, without the capital.
    const QString testo = funSottolineatureInSpazi(UCase(Left(resto, 1)) + Mid(resto, 2)).value_or(resto);
    // A rest shorter than an extension keeps every character.
    return Len(testo) < 5 ? testo : Left(testo, Len(testo) - 5);
}

// Writes the index page first, then adds the box to the other pages. The page list is read once,
// before the index is written, and serves both steps, so the linked pages and the pages considered
// for the box are the same set.
void scriviSitoChallenge(const Installazione &inst, const QString &circuito, const TitoliChallenge &titoli) {
    const QString indice = nomeIndiceChallenge(circuito);
    const QStringList pagine = pagineChallenge(inst, circuito);
    QStringList righe = aperturaPaginaHtml();
    // The page title closes the heading cell opened by bandaTitoli; the table opened last holds
    // one row for each page and the final Home row.
    righe << QStringLiteral("<BR>") << bandaTitoli(titoli)
          << QStringLiteral("Pagina della competizione</FONT></B></TH></TABLE><BR>")
          << QStringLiteral(
                 R"(<img src="grafiche\logochallenge.jpg"alt="" width="260" height="260" border="1" align="right">)")
          << QStringLiteral("<TABLE align= center border=2 bordercolor=#FF0000>");
    // The link uses the file name itself, while the visible text is the label derived from it.
    for (const QString &p : pagine)
        righe << QStringLiteral("<TR><TD bgcolor=#DEF3BD>") << QStringLiteral("<strong><font color= #0033FF face=Arial>")
              << QStringLiteral("<A HREF= \"") + nomeInLink(p) + QStringLiteral("\">") +
                     testoHtml(etichettaPaginaChallenge(circuito, p)) + QStringLiteral("</A>")
              << QStringLiteral("</TD></STRONG></FONT></TR>");
    righe << QStringLiteral("<TR><TD bgcolor= #DEF3BD>") << QStringLiteral("<strong><font color= #0033FF face=Arial>")
          // "Home" leads to this index page itself: the site has no other front page.
          << QStringLiteral("<A HREF= \"") + nomeInLink(indice) + QStringLiteral("\">Home</A><BR>")
          << QStringLiteral("</TD></STRONG></FONT></TR>")
          << kUltimaRigaIndice;
    scriviPaginaChallenge(inst, kCartella + indice, righe);

    // The box ends with the marker line, the same constant that is passed separately to
    // collegaPaginaSito, so the two cannot differ.
    const QStringList riquadro = {
        kApreRiquadro,
        QStringLiteral("<tr>"),
        QStringLiteral(R"(<td bgcolor=#FF0000 align="center">)"),
        QStringLiteral(R"(<strong><font color="#FFFF00" face="Arial"><A HREF= ")") + nomeInLink(indice) +
            QStringLiteral("\">Indice generale competizione"),
        QStringLiteral("</font></strong></A></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</TABLE>"),
        kMarcatoreSitoChallenge,
    };
    // Box and marker are converted to Windows-1252 bytes once, before the loop, since
    // collegaPaginaSito receives bytes. The lines are joined with CR LF and the last one has no
    // line end of its own.
    const QByteArray box = aCp1252(riquadro.join(QStringLiteral("\r\n")));
    const QByteArray marcatore = aCp1252(kMarcatoreSitoChallenge);
    // One scratch file name serves the pages in turn, so they must be handled one after the other.
    const QString killFile = inst.percorso(kCartella + QStringLiteral("killfile.html"));
    for (const QString &p : pagine)
        if (paginaDaCollegare(p)) collegaPaginaSito(inst.percorso(kCartella + p), killFile, box, marcatore);
}

}  // namespace talmor
