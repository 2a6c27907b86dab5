// The tournament site: the index page of the pages in html and the back link in each, on folders
// laid out by hand, and the two commands of the main window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "reports/SitoTorneo.h"
#include "reports/Tabelloni.h"
#include "support/InstallazioneTemp.h"
#include "support/RigheCrLf.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The folder tests put pages into the html folder of a temporary installation with scrivi, run
// creaSitoTorneo on a state from statoOpen, and read the bytes back with leggi. The index is cut
// into lines and checked by position, so a line added to its fixed part moves the expected numbers
// in several tests. The last test runs the program itself from a script and checks its output
// against grids filled from the player records read after the run. Each installation belongs to
// one test; they share just the constants and helpers.
const QByteArray kLink = "<A HREF= \"open_2005_index.html\"> Indice Torneo</A>";

// NomeFile decides the prefix of the page names, here open_2005. The blanks around the first title
// are there to be trimmed: the index must show "Open" directly before its closing tags.
Stato statoOpen(const QString &nome = QStringLiteral("Open 2005")) {
    Stato s;
    s.NomeFile = nome;
    s.Titolo1 = QStringLiteral(" Open ");
    s.Titolo2 = QStringLiteral("Roma");
    s.Titolo3 = QStringLiteral("2005");
    return s;
}

QString cartellaHtml(const InstallazioneTemp &inst) {
    return inst.percorso(QStringLiteral("html"));
}

// Returns void because ASSERT_TRUE needs that; a failed open ends this helper but not the calling
// test. The file is opened without text mode, so line ends go out as given.
void scrivi(const InstallazioneTemp &inst, const QString &nome, const QByteArray &contenuto) {
    QFile f(cartellaHtml(inst) + QLatin1Char('/') + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

// Uses EXPECT because the function returns a value. A file that cannot be opened is reported by
// name and read as empty.
QByteArray leggi(const InstallazioneTemp &inst, const QString &nome) {
    QFile f(cartellaHtml(inst) + QLatin1Char('/') + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// Every file of the folder html with its bytes.
QMap<QString, QByteArray> contenuti(const InstallazioneTemp &inst) {
    // Two such maps are equal when names and bytes both agree, so comparing them catches a file
    // that was added, removed or changed.
    QMap<QString, QByteArray> m;
    for (const QString &n : QDir(cartellaHtml(inst)).entryList(QDir::Files)) m[n] = leggi(inst, n);
    return m;
}

// The comma must come through the rewrite without splitting its line, and the link belongs before
// the closing line.
const QByteArray kPagina = "<HTML>\r\n<P>uno, due\r\n</BODY></HTML>\r\n";

}  // namespace

TEST(SitoTorneo, LabelsAndNames) {
    EXPECT_EQ(prefissoSito("Open 2005"), "open_2005");
    EXPECT_EQ(nomeIndiceSito("Open 2005"), "open_2005_index.html");
    // The prefix goes, then the last five characters, underscores become blanks and the first
    // letter a capital. Five are cut whatever the extension: "foto.jpg" leaves "Fot", and a
    // remainder shorter than that gives an empty label.
    EXPECT_EQ(etichettaPaginaSito("open2005", "open2005_elenco_giocatori_dati_elo.html"),
              "Elenco giocatori dati elo");
    EXPECT_EQ(etichettaPaginaSito("Open 2005", "open_2005_foto.jpg"), "Fot");
    EXPECT_EQ(etichettaPaginaSito("a", "a_"), "");
    // The name is escaped for HTML as well as put in lower case, since it stands inside a quoted
    // attribute.
    EXPECT_EQ(linkIndiceSito("Rossi & \"B\""),
              "<A HREF= \"rossi_&amp;_&quot;b&quot;_index.html\"> Indice Torneo</A>");
    for (const char *s : {"x.html", "X.HTM", "x.Html"}) EXPECT_TRUE(paginaDaCollegare(s)) << s;
    for (const char *s : {"x.jpg", "x.pdf", "x.html.bak", "xhtml"}) EXPECT_FALSE(paginaDaCollegare(s)) << s;
}

TEST(SitoTorneo, BackLinkBeforeTheLastLine) {
    const QByteArray l = "L";
    // The link goes before the last line, whether or not that line is terminated, and brings its
    // own CR LF while the other line ends stay as they were: "a\nb" becomes a, LF, L, CR LF, b. An
    // empty page stays empty.
    const struct {
        QByteArray prima, dopo;
    } casi[] = {
        {"", ""},
        {"solo", "L\r\nsolo"},
        {"a\r\nb\r\n", "a\r\nL\r\nb\r\n"},
        {"a\nb", "a\nL\r\nb"},
        {"a\rb\r", "a\rL\r\nb\r"},
        {"a\r\nL\r\nb\r\n", "a\r\nL\r\nb\r\n"},  // already linked
        {"a,\"b\"\r\nc", "a,\"b\"\r\nL\r\nc"},
    };
    for (const auto &c : casi) EXPECT_EQ(conLinkIndice(c.prima, l), c.dopo) << c.prima.toStdString();
}

TEST(SitoTorneo, EmptyFolderGivesTheFixedLines) {
    InstallazioneTemp inst;
    // The folder is emptied first so that the count below covers the fixed lines alone.
    QDir(cartellaHtml(inst)).removeRecursively();
    QDir().mkpath(cartellaHtml(inst));
    creaSitoTorneo(Installazione(inst.cartella()), statoOpen());
    const QList<QByteArray> r = righeCrLf(leggi(inst, "open_2005_index.html"));
    // An assertion that stops the test, because the checks below read up to index 21.
    ASSERT_EQ(r.size(), 22);
    EXPECT_EQ(r[7], "Open</FONT></TH>");
    EXPECT_EQ(r[11], "2005</font></TH></TABLE>");
    EXPECT_EQ(r[16],
              "<img src=\"grafiche\\logo.gif\"alt=\"\" width=\"260\" height=\"260\" border=\"0\" "
              "align=\"right\"><BR>");
    EXPECT_EQ(r[19], "<strong><font color=\"#FFFF00\" face=\"Arial\">Elenco documenti disponibili:");
    EXPECT_EQ(r[21], "</TABLE></BODY></HTML>");
    EXPECT_EQ(r.count("</TABLE></BODY></HTML>"), 1);
    // Neither a scratch page nor anything else may stay beside the index.
    EXPECT_EQ(QDir(cartellaHtml(inst)).entryList(QDir::Files), QStringList{"open_2005_index.html"});
}

TEST(SitoTorneo, PagesListedLinkedAndLeftAloneOnTheSecondRun) {
    InstallazioneTemp inst;
    const Installazione i(inst.cartella());
    // The mixed-case names test that the prefix is matched, and the links sorted, without regard
    // to case.
    scrivi(inst, "open_2005_Tabellone_per_sorteggio.html", kPagina);
    scrivi(inst, "open_2005_classifica_al_turno_2.html", kPagina);
    scrivi(inst, "OPEN_2005_elenco.htm", kPagina);
    scrivi(inst, "altro_elenco.html", kPagina);
    // The explicit length keeps the zero byte and what follows it; a plain C string would end
    // there. The picture must be listed but not rewritten.
    scrivi(inst, "open_2005_foto.jpg", QByteArray("\r\n\0x\n\r", 6));
    scrivi(inst, "open_2005_vuota.html", "");
    creaSitoTorneo(i, statoOpen());
    const QList<QByteArray> r = righeCrLf(leggi(inst, "open_2005_index.html"));
    // Five of the six files carry the prefix, and each listed file takes five lines: 22 + 25 = 47.
    ASSERT_EQ(r.size(), 22 + 5 * 5);
    const QByteArray attese[][2] = {{"open_2005_classifica_al_turno_2.html", "Classifica al turno 2"},
                                    {"open_2005_elenco.htm", "Elenc"},
                                    {"open_2005_foto.jpg", "Fot"},
                                    {"open_2005_tabellone_per_sorteggio.html", "Tabellone per sorteggio"},
                                    {"open_2005_vuota.html", "Vuota"}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r[21 + 5 * k], "<tr><td><div align=\"center\">");
        EXPECT_EQ(r[22 + 5 * k], "<A HREF= \"" + attese[k][0] + "\">");
        EXPECT_EQ(r[23 + 5 * k], "<strong><font color=\"#FFFF00\" face=\"Arial\">");
        EXPECT_EQ(r[24 + 5 * k], attese[k][1]);
        EXPECT_EQ(r[25 + 5 * k], "</font></strong></A> </div></td></tr>");
    }
    EXPECT_EQ(r.back(), "</TABLE></BODY></HTML>");
    const QByteArray collegata = "<HTML>\r\n<P>uno, due\r\n" + kLink + "\r\n</BODY></HTML>\r\n";
    EXPECT_EQ(leggi(inst, "open_2005_Tabellone_per_sorteggio.html"), collegata);
    EXPECT_EQ(leggi(inst, "OPEN_2005_elenco.htm"), collegata);
    EXPECT_EQ(leggi(inst, "altro_elenco.html"), kPagina);
    EXPECT_EQ(leggi(inst, "open_2005_foto.jpg"), QByteArray("\r\n\0x\n\r", 6));
    EXPECT_EQ(leggi(inst, "open_2005_vuota.html"), "");
    EXPECT_FALSE(QFile::exists(cartellaHtml(inst) + "/killfile.html"));

    // By now the pages carry the link and the index exists, so equality shows that no link is
    // doubled and the index does not list itself.
    const QMap<QString, QByteArray> primaVolta = contenuti(inst);
    creaSitoTorneo(i, statoOpen());
    EXPECT_EQ(contenuti(inst), primaVolta);

    // A page saved after the run is listed and linked once at the next.
    scrivi(inst, "open_2005_nuova.html", kPagina);
    creaSitoTorneo(i, statoOpen());
    EXPECT_EQ(leggi(inst, "open_2005_nuova.html"), collegata);
    EXPECT_EQ(righeCrLf(leggi(inst, "open_2005_index.html")).count("<A HREF= \"open_2005_nuova.html\">"), 1);
}

TEST(SitoTorneo, AnotherTournamentsPagesAndEscapedTitles) {
    InstallazioneTemp inst;
    const Installazione i(inst.cartella());
    // With the name "open" the prefix is "open_", which these two files of "open_b" carry too.
    // They are listed and linked, the other index included.
    scrivi(inst, "open_b_classifica.html", kPagina);
    scrivi(inst, "open_b_index.html", kPagina);
    Stato s = statoOpen(QStringLiteral("open"));
    s.Titolo1 = QStringLiteral("Rossi & Figli <Open>");
    creaSitoTorneo(i, s);
    const QList<QByteArray> r = righeCrLf(leggi(inst, "open_index.html"));
    EXPECT_EQ(r[7], "Rossi &amp; Figli &lt;Open&gt;</FONT></TH>");
    ASSERT_EQ(r.size(), 22 + 10);
    // The label is the fourth line of a block: 21 + 3 for the first file and 26 + 3 for the
    // second.
    EXPECT_EQ(r[24], "B classifica");
    EXPECT_EQ(r[29], "B index");
    EXPECT_TRUE(leggi(inst, "open_b_index.html").contains("<A HREF= \"open_index.html\"> Indice Torneo</A>"));
}

// A page that cannot be rewritten keeps its content; the index stays as written.
TEST(SitoTorneo, AFailedRewriteKeepsThePage) {
    InstallazioneTemp inst;
    scrivi(inst, "open_2005_a.html", kPagina);
    // A folder under the scratch page's name makes opening that file for writing fail.
    QDir().mkpath(cartellaHtml(inst) + "/killfile.html");  // the scratch page cannot be written
    EXPECT_THROW(creaSitoTorneo(Installazione(inst.cartella()), statoOpen()), ErroreBasic);
    EXPECT_EQ(leggi(inst, "open_2005_a.html"), kPagina);
    // 22 fixed lines and 5 for the one page: the index is complete before the rewriting of pages
    // begins.
    EXPECT_EQ(righeCrLf(leggi(inst, "open_2005_index.html")).size(), 27);
}

namespace {

// "Open 2005": six players, Italo-Swiss, two rounds with results.
void open2005(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.nome = "Open 2005",
                        .titolo1 = "Open 2005",
                        .titolo2 = "Roma",
                        .titolo3 = "2005",
                        .giocatori = 6,
                        .turni = 5,
                        .turnoInCorso = 2,
                        .turnoAttivo = 2,
                        .tipo = "A"});
    std::vector<Record> g;
    for (int i = 1; i <= 6; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &r) {
            // Ratings fall from 1950 for player 1 to 1700 for player 6.
            r.set("EloCorrente", basic::Str(2000 - 50 * i));
            r.set("Categoria", "1N");
        }));
    const struct {
        int turno, bianco, nero;
        const char *rb, *rn;
    } partite[] = {{1, 1, 4, "1", "0"}, {1, 5, 2, "0", "1"}, {1, 3, 6, "½", "½"},
                   {2, 2, 1, "½", "½"}, {2, 4, 3, "0", "1"}, {2, 6, 5, "a", "b"}};
    // Writes one round into the three fields of a player and keeps the other rounds. Positions
    // count from 1 and an opponent takes three digits, so round 2 against player 1 puts "001" at
    // position 4.
    auto metti = [&](int n, int t, int avv, const char *col, const char *ris) {
        Record &r = g[n - 1];
        QString a = r.get("SorteggioAvversario"), c = r.get("Colore"), s = r.get("Risultato");
        basic::assegnaMid(a, 3 * t - 2, 3, QString::number(avv).rightJustified(3, u'0'));
        basic::assegnaMid(c, t, 1, QString::fromUtf8(col));
        basic::assegnaMid(s, t, 1, QString::fromUtf8(ris));
        r.set("SorteggioAvversario", a);
        r.set("Colore", c);
        r.set("Risultato", s);
    };
    // A game is stored twice, once from each side; opponents, colours and results must agree
    // between the two records.
    for (const auto &p : partite) {
        metti(p.bianco, p.turno, p.nero, "b", p.rb);
        metti(p.nero, p.turno, p.bianco, "n", p.rn);
    }
    scriviGiocatori(inst, "Open 2005", g);
}

QString dumpGriglia(const GridData &g) {
    QString s;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList celle = g.riga(r);
        // Fields left unset hold zero characters; they are spelled out here to match the text of
        // the scenario's dump.
        for (QString &c : celle) c.replace(QChar(0), QStringLiteral("\\0"));
        s += celle.join(u'\t') + u'\n';
    }
    return s;
}

}  // namespace

TEST(SitoTorneo, ChartsAndSiteFromTheProgram) {
    InstallazioneTemp inst;
    open2005(inst);
    const EsitoScenario e = eseguiScenario(QStringLiteral("click mnuTabelloneClassifica\n"
                                                          "dump txtTesto\n"
                                                          "dump msgStampe\n"
                                                          "click mnuTabellaIncrociata\n"
                                                          "dump msgStampe\n"
                                                          "click cmdNuovoHTML\n"
                                                          "click cmdSitoInternet\n"
                                                          "click mnuCreaSito\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The charts as the stored records give them after the run.
    const std::vector<Record> dopo = leggiGiocatori(inst, "Open 2005");
    GridData tabellone, incrociata;
    riempiTabellone(dopo, 2, "0 ", tabellone);
    // Works in place on the chart in pairing order, so it must follow the filling.
    riordinaTabellonePerClassifica(tabellone);
    riempiTabellaIncrociata(dopo, 2, "0 ", incrociata);
    EXPECT_EQ(e.uscita, "Tabellone per classifica\n" + dumpGriglia(tabellone) + dumpGriglia(incrociata));
    // Player 1 leads with 1.5 points: White against 4 won, Black against 2 drawn.
    EXPECT_EQ(tabellone.riga(1).mid(0, 3),
              (QStringList{"1°", "1", QStringLiteral("Giocatore 1").leftJustified(25)}));
    EXPECT_EQ(tabellone.riga(1).mid(6, 2), (QStringList{"004b1", "002n½"}));
    EXPECT_EQ(tabellone.TextMatrix(1, 8), QStringLiteral(" 1.5"));
    // The row of player 6 depends on the standings, so it is searched for. Zero means not found,
    // as row 0 holds the headings.
    int fila6 = 0;
    for (int r = 1; r <= 6; ++r)
        if (tabellone.TextMatrix(r, 1) == "6") fila6 = r;
    ASSERT_GT(fila6, 0);
    // Column 7 is round 2, where the stored code "a" shows as 1F.
    EXPECT_EQ(tabellone.TextMatrix(fila6, 7), "005b1F");

    const QStringList attese{
        "open_2005_classifica_al_turno_2.html", "open_2005_elenco_giocatori_dati_elo.html",
        "open_2005_tabella_incrociata_al_turno_n._2.html", "open_2005_tabellone_per_sorteggio.html"};
    // Sorted by name, the same order in which the index is expected to list the pages.
    QStringList pagine = QDir(cartellaHtml(inst)).entryList({"open_2005_*"}, QDir::Files, QDir::Name);
    pagine.removeAll("open_2005_index.html");
    EXPECT_EQ(pagine, attese);
    const QList<QByteArray> indice = righeCrLf(leggi(inst, "open_2005_index.html"));
    ASSERT_EQ(indice.size(), 22 + 4 * 5);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(indice[22 + 5 * k], "<A HREF= \"" + attese[k].toLatin1() + "\">");
        const QByteArray pagina = leggi(inst, attese[k]);
        EXPECT_EQ(pagina.count(kLink), 1) << attese[k].toStdString();
        EXPECT_TRUE(pagina.endsWith(kLink + "\r\n</BODY></HTML>\r\n"));
    }
    EXPECT_EQ(indice[24], "Classifica al turno 2");

    // The site once more changes no byte.
    const QMap<QString, QByteArray> prima = contenuti(inst);
    ASSERT_EQ(eseguiScenario(QStringLiteral("click mnuCreaSito\n"), inst.cartella()).codice, 0);
    EXPECT_EQ(contenuti(inst), prima);
}
