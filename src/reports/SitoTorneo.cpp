/*
 * Builds the index page of a tournament's site and puts the link back to it into the listed pages.
 * The prefix made from NomeFile drives it all: it names the index, selects the files of the folder
 * html and is cut off again to make their labels. creaSitoTorneo runs the sequence: check the
 * name, list the pages, write and close the index, then link the pages one at a time. Pages are
 * handled as bytes so that their own text and line ends survive, while index rows are handled as
 * lines of text. Existing pages change only through a scratch file that replaces them when
 * complete.
 */
#include "reports/SitoTorneo.h"

#include <QFile>

#include "core/FileDelTorneo.h"
#include "core/Ricerche.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

// Ends in its separator, so a file name or a pattern is appended directly.
const QString kCartella = QStringLiteral("html\\");

// The file is closed on return, so the caller may replace it right after reading.
QByteArray leggiFile(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroreBasic(f.exists() ? errn::PathFileAccess : errn::FileNotFound);
    const QByteArray contenuto = f.readAll();
    // readAll reports a failed read only through error(); without this test a partly read page
    // would pass for the whole one and be written back shortened.
    if (f.error() != QFileDevice::NoError) throw ErroreBasic(errn::DeviceIO);
    return contenuto;
}

void scriviFile(const QString &percorso, const QByteArray &contenuto) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw ErroreBasic(errn::PathFileAccess);
    // The write is buffered, so a full disk may show only at flush. Testing both keeps an
    // incomplete copy from being taken for a finished one.
    if (f.write(contenuto) != contenuto.size() || !f.flush()) throw ErroreBasic(errn::DeviceIO);
    f.close();
}

}  // namespace

QString nomeInLink(const QString &nome) {
    QString r = nome;
    // "&" goes first: after the quotes it would also catch the "&" of "&quot;" and give
    // "&amp;quot;". In this order a&"b becomes a&amp;&quot;b.
    r.replace(u'&', QLatin1String("&amp;"));
    r.replace(u'"', QLatin1String("&quot;"));
    return r;
}

void collegaPaginaSito(const QString &pagina, const QString &killFile, const QByteArray &link,
                       const QByteArray &marcatore) {
    const QByteArray vecchio = leggiFile(pagina);
    const QByteArray nuovo = conLinkIndice(vecchio, link, marcatore);
    // Equal content means an empty page or one already linked; returning here leaves the page's
    // bytes and file time alone, so the site can be created again at will.
    if (nuovo == vecchio) return;
    try {
        scriviFile(killFile, nuovo);
        sostituisciFile(killFile, pagina);
    } catch (...) {
        // Whichever step failed, the scratch file goes and the same error travels on to the
        // caller.
        QFile::remove(killFile);
        throw;
    }
    QFile::remove(killFile);
}

QStringList conRigaIndice(const QStringList &righe, const QStringList &riga) {
    QStringList r;
    for (const QString &l : righe) {
        // The new lines go in before the closing line, which stays last, so later additions follow
        // earlier ones: "a", closing line with the row "x", "y" gives "a", "x", "y", closing line.
        if (l == kUltimaRigaIndice) r << riga;
        r << l;
    }
    return r;
}

void aggiungiRigaIndice(const QString &pagina, const QString &killFile, const QStringList &riga) {
    // The whole page is read into memory, and the inner block ends the reader's life before the
    // page is replaced below.
    QStringList righe;
    {
        FileTestoLettura vecchia(pagina);
        while (!vecchia.eof()) righe << vecchia.leggiRiga();
    }
    try {
        FileTestoScrittura copia(killFile);
        for (const QString &r : conRigaIndice(righe, riga)) copia.scriviRiga(r);
        // The copy is closed before it takes the page's place, so that nothing of it is still
        // waiting to be written.
        copia.chiudi();
        sostituisciFile(killFile, pagina);
    } catch (...) {
        // Unwinding has already destroyed `copia` here, so the scratch file is no longer held open
        // when it is removed.
        QFile::remove(killFile);
        throw;
    }
    QFile::remove(killFile);
}

QString prefissoSito(const QString &nomeFile) {
    return funSpaziInSottolineature(LCase(nomeFile)).value_or(QString());
}

QString nomeIndiceSito(const QString &nomeFile) {
    return prefissoSito(nomeFile) + QStringLiteral("_index.html");
}

QString etichettaPaginaSito(const QString &nomeFile, const QString &nomePagina) {
    // Five characters are the length of ".html"; the max gives an empty text, not a negative
    // length, for a name shorter than that.
    const QString senzaEstensione = Left(nomePagina, std::max(Len(nomePagina) - 5, 0));
    // Mid counts from 1, so Len + 2 skips the prefix and the "_" after it. For "open2005" (8
    // characters) the text of "open2005_elenco.html" starts at character 10: "elenco", then
    // "Elenco". This relies on the prefix being as long as nomeFile.
    const QString testo =
        Mid(funSottolineatureInSpazi(senzaEstensione).value_or(QString()), Len(nomeFile) + 2);
    return UCase(Left(testo, 1)) + Mid(testo, 2);
}

// conLinkIndice recognises a finished page by comparing this text byte for byte. If its wording or
// spacing changes, pages linked before the change get a second link.
QString linkIndiceSito(const QString &nomeFile) {
    return QStringLiteral("<A HREF= \"") + nomeInLink(nomeIndiceSito(nomeFile)) +
           QStringLiteral("\"> Indice Torneo</A>");
}

QStringList righeIndiceSito(const TitoliPagina &titoli, const QString &nomeFile, const QStringList &pagine) {
    QStringList r = aperturaPaginaHtml();
    r << QStringList{
        QStringLiteral("<table width=100% border=0 cellspacing=0><tr>"),
        QStringLiteral(
            R"(<th width=33% align="left" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial">)"),
        testoHtml(Trim(titoli.titolo1)) + QStringLiteral("</FONT></TH>"),
        QStringLiteral(
            R"(<th width=34% align="center" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial">)"),
        testoHtml(Trim(titoli.titolo2)) + QStringLiteral("</FONT></TH>"),
        QStringLiteral(
            R"(<th width=33% align="right" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial">)"),
        testoHtml(Trim(titoli.titolo3)) + QStringLiteral("</font></TH></TABLE>"),
        QStringLiteral("<TABLE width=100% border=0 cellspacing=0><tr>"),
        QStringLiteral(
            R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "5" Color = "#99FF66"FACE = "Arial"><B>)"),
        QStringLiteral("Pagina del Torneo</FONT></B></TH></TABLE>"),
        QStringLiteral("<P>"),
        QStringLiteral(
            R"(<img src="grafiche\logo.gif"alt="" width="260" height="260" border="0" align="right"><BR>)"),
        QStringLiteral(
            R"(<TABLE width="36%" border="2" valign="top" align="center" cellpadding="0" bordercolor="#FF0000" bgcolor="#0000FF">)"),
        QStringLiteral(R"(<tr><td bgcolor=#FF0000><div align="center">)"),
        QStringLiteral(R"(<strong><font color="#FFFF00" face="Arial">Elenco documenti disponibili:)"),
        QStringLiteral("</font></strong></A> </div></td></tr>"),
    };
    for (const QString &pagina : pagine) {
        // The two uses of the name need different treatment: the link keeps the real file name
        // apart from its letter case, and the label is text for display, escaped after it has been
        // cut so that the cut counts real characters.
        r << QStringLiteral(R"(<tr><td><div align="center">)")
          << QStringLiteral("<A HREF= \"") + nomeInLink(LCase(pagina)) + QStringLiteral("\">")
          << QStringLiteral(R"(<strong><font color="#FFFF00" face="Arial">)")
          << testoHtml(etichettaPaginaSito(nomeFile, pagina))
          << QStringLiteral("</font></strong></A> </div></td></tr>");
    }
    // It must stay a list entry of its own, since conRigaIndice looks for a line equal to it.
    r << kUltimaRigaIndice;
    return r;
}

QStringList pagineSito(const Installazione &inst, const QString &nomeFile) {
    // The "_" after the prefix keeps the pages of "open2005" out of the site of "open". The index
    // begins with the same prefix, so it has to be named to be left out.
    return pagineHtml(inst, prefissoSito(nomeFile) + QStringLiteral("_"), nomeIndiceSito(nomeFile));
}

QStringList pagineHtml(const Installazione &inst, const QString &inizio, const QString &indice) {
    QStringList pagine;
    for (const QString &nome : inst.dir(kCartella + QStringLiteral("*"))) {
        if (!nome.startsWith(inizio, Qt::CaseInsensitive) || nome.compare(indice, Qt::CaseInsensitive) == 0)
            continue;
        pagine << nome;
        // The limit counts accepted pages, not the files looked at.
        if (pagine.size() == kMassimoPagineSito) break;
    }
    return pagine;
}

bool paginaDaCollegare(const QString &nomePagina) {
    return nomePagina.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           nomePagina.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

QByteArray conLinkIndice(const QByteArray &contenuto, const QByteArray &link, const QByteArray &marcatore) {
    if (contenuto.isEmpty()) return contenuto;
    // The starts of the lines and the end of each line's text (before its line end).
    struct Riga {
        qsizetype inizio, fineTesto;
    };
    std::vector<Riga> righe;
    qsizetype i = 0;
    const qsizetype n = contenuto.size();
    while (i < n) {
        // Each turn takes one line and its line end, with CR LF counted as one end. Text that
        // closes with a line end yields no empty line after it: "A\r\nB\r\n" is two lines, and B
        // is the last.
        Riga r{i, i};
        while (i < n && contenuto[i] != '\r' && contenuto[i] != '\n') ++i;
        r.fineTesto = i;
        if (i < n && contenuto[i] == '\r') ++i;
        if (i < n && contenuto[i] == '\n') ++i;
        righe.push_back(r);
    }
    // A page of one line has no line before the last, so it cannot be linked yet and the link goes
    // in front of that line.
    if (righe.size() >= 2) {
        const Riga &penultima = righe[righe.size() - 2];
        // The text compared holds no line end, so a link of several lines can never match it. Such
        // a caller needs `marcatore`, equal to the last line of its link, or each run would insert
        // the link again.
        if (contenuto.mid(penultima.inizio, penultima.fineTesto - penultima.inizio) ==
            (marcatore.isEmpty() ? link : marcatore))
            return contenuto;
    }
    // Non-empty content gives at least one line, so back() is valid.
    const qsizetype ultima = righe.back().inizio;
    return contenuto.left(ultima) + link + QByteArrayLiteral("\r\n") + contenuto.mid(ultima);
}

void creaSitoTorneo(const Installazione &inst, const Stato &stato) {
    const QString nomeFile = stato.NomeFile;
    // The name becomes part of every path below: it must name a file of the tournament.
    (void)FileDelTorneo::corrente(inst, stato);
    const TitoliPagina titoli{stato.Titolo1, stato.Titolo2, stato.Titolo3};
    QStringList pagine;
    {
        FileTestoScrittura indice(inst.percorso(kCartella + nomeIndiceSito(nomeFile)));
        // The index exists before the folder is listed, so the listing always sees it (and skips it).
        pagine = pagineSito(inst, nomeFile);
        for (const QString &riga : righeIndiceSito(titoli, nomeFile, pagine)) indice.scriviRiga(riga);
        indice.chiudi();
    }
    // The link is converted to the bytes of Windows-1252 once, so that it matches the pages'
    // encoding both when inserted and when compared.
    const QByteArray link = aCp1252(linkIndiceSito(nomeFile));
    const QString killFile = inst.percorso(kCartella + QStringLiteral("killfile.html"));
    // The list was taken before the scratch file appeared, so the loop never meets that file as a
    // page.
    for (const QString &pagina : pagine)
        if (paginaDaCollegare(pagina)) collegaPaginaSito(inst.percorso(kCartella + pagina), killFile, link);
}

}  // namespace talmor
