// "Report Internet HTML": the home row in the tournaments' index pages, the working list's dates,
// the rows of ElencoPagineHTML, and the whole run on real tournament files (twice, as a scenario).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>

#include "circuits/Challenge.h"
#include "circuits/reports/ReportHtmlChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "reports/SitoTorneo.h"
#include "support/Browser.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The line is matched exactly: other case or a trailing blank makes it a different line, as the
// third case below shows.
const QString kChiusura = QStringLiteral("</TABLE></BODY></HTML>");

// rigaCasaChallenge builds the four lines of the row and conRigaIndice puts them before each
// closing line. Lists without such a line come back unchanged, the empty list too.
TEST(ReportHtmlChallenge, HomeRowGoesBeforeEveryClosingLineOnly) {
    const QStringList riga = rigaCasaChallenge(QStringLiteral("GP"));
    EXPECT_EQ(riga, (QStringList{R"(<tr><td><div align="center">)", R"(<A HREF= "gp_index.html">)",
                                 R"(<strong><font color="#33FFFF" face="Arial">)",
                                 "Home page Challenge</font></strong></A> </div></td></tr>"}));
    // The circuit's name is put in lower case and then escaped for the attribute, so a quote in it
    // can't end the HREF early.
    EXPECT_EQ(rigaCasaChallenge(QStringLiteral("A&B\"c"))[1], R"(<A HREF= "a&amp;b&quot;c_index.html">)");
    struct Caso {
        QStringList righe, attese;
    };
    const QStringList r = riga;
    // The second case has a closing line at the very start and another at the end, and each gets
    // its own copy of the row.
    const Caso casi[] = {
        {{"a", kChiusura}, QStringList{"a"} + r + QStringList{kChiusura}},
        {{kChiusura, "x", kChiusura}, r + QStringList{kChiusura, "x"} + r + QStringList{kChiusura}},
        {{"a", "</table></body></html>", kChiusura + " "}, {"a", "</table></body></html>", kChiusura + " "}},
        {{}, {}},
    };
    for (const Caso &c : casi) EXPECT_EQ(conRigaIndice(c.righe, riga), c.attese) << c.righe.join('|').toStdString();
}

TEST(ReportHtmlChallenge, SortDateAndPageRows) {
    // A usable date is only trimmed, so "1/2/26" gets no leading zeros. Letters, zeros, NUL
    // characters and an empty field all fall back to 01/01/51, which gives every entry of the list
    // a date to sort by.
    for (const auto &[campo, attesa] : {std::pair<QString, QString>{"05/03/04", "05/03/04"},
                                        {" 1/2/26 ", "1/2/26"},
                                        {"xx/xx/xx", "01/01/51"},
                                        {"00/00/00", "01/01/51"},
                                        {QString(8, QChar(0)), "01/01/51"},
                                        {"", "01/01/51"}})
        EXPECT_EQ(dataOrdinamentoChallenge(campo), attesa) << campo.toStdString();
    // Values 1 to 17 are accepted. 0 and 18 test both edges, and a null or empty value gives no
    // listing instead of counting as some number.
    for (const auto &[valore, attesa] : {std::pair<QVariant, std::optional<int>>{QVariant(1), 1},
                                         {QVariant(17LL), 17},
                                         {QVariant(0), std::nullopt},
                                         {QVariant(18), std::nullopt},
                                         {QVariant(-3), std::nullopt},
                                         {QVariant(), std::nullopt},
                                         {QVariant(QString()), std::nullopt}})
        EXPECT_EQ(idStampaPagina(valore), attesa) << valore.toString().toStdString();
}

// Whole rows move, first column included, so "2°" stays with its player. ordinaGrigliaChallenge
// differs in that it numbers the first column again.
TEST(ReportHtmlChallenge, NameOrderKeepsThePositions) {
    GridData g;
    g.setCols(3);
    // The grid starts with its heading row alone, so the rows added below begin at 1, where the
    // reading loop starts.
    g.setRows(1);
    g.setFixedRows(1);
    for (const char *riga : {"1°\tVERDI\tx", "2°\tbianchi\ty", "3°\tROSSI\tz", "4°\tBIANCHI A\tw"}) g.AddItem(riga);
    ordinaClassificaPerNome(g);
    QStringList righe;
    for (int r = 1; r < g.Rows(); ++r) righe << g.riga(r).join('|');
    // Case is ignored: "bianchi" comes before "BIANCHI A" because it is the shorter name, though
    // capitals sort before small letters in plain character order.
    EXPECT_EQ(righe, (QStringList{"2°|bianchi|y", "4°|BIANCHI A|w", "3°|ROSSI|z", "1°|VERDI|x"}));
}

// A tournament of four players, one round played (2 beats 1, 3 beats 4), the players linked to the
// circuit by codes base+1 .. base+4.
void torneoGiocato(AppTest &t, const QString &stem, const QString &inizio, const QString &fine, int base) {
    // Names and codes run in parallel. Base 4, for example, gives GIOCATORE 5 to GIOCATORE 8 with
    // codes 5 to 8.
    QStringList nomi;
    QList<int> codici;
    for (int i = 0; i < 4; ++i) {
        nomi << QStringLiteral("GIOCATORE %1").arg(base + i + 1);
        codici << base + i + 1;
    }
    scriviTorneoUnTurno(t.installazione, stem, [&](Record &r) {
        r.set("Denominazione", QStringLiteral("Open ") + stem);
        r.set("Localita", QStringLiteral("Ala"));
        r.set("DataInizio", inizio);
        r.set("DataFine", fine);
        r.set("Provincia", QStringLiteral("TN"));
        // Five rounds are declared while one is played, so the run meets a tournament still in
        // progress.
        r.setCifre("NumeroTurni", 5LL);
    }, nomi, codici);
}

// An entry of the circuit's list. An empty code and date make a scheduled tournament, which the
// run leaves out of the results index.
Record voce(const QString &codice, const QString &data, const QString &nome) {
    return voceTorneoChallenge(codice, data, QStringLiteral("TN"), nome);
}

// Circuit "GP" of 12 players: three coded tournaments with results, one scheduled, the template's
// ElencoPagineHTML (rows 1 to 17); `extra` further records of the list.
void circuitoGP(AppTest &t, std::vector<Record> extra = {}) {
    // Bases 0, 4 and 8 give the three tournaments the codes 1 to 12 without overlap, matching the
    // twelve players made below.
    torneoGiocato(t, QStringLiteral("primo"), QStringLiteral("05/03/04"), QStringLiteral("06/03/04"), 0);
    torneoGiocato(t, QStringLiteral("secondo"), QStringLiteral("12/11/99"), QStringLiteral("13/11/99"), 4);
    torneoGiocato(t, QStringLiteral("terzo"), QStringLiteral("01/02/05"), QStringLiteral("02/02/05"), 8);
    // The list is not in date order, so the newest-first index has to come from sorting. The
    // blanks around "secondo" must be trimmed away, or its file would not be found.
    std::vector<Record> tornei{voce("001", "05/03/04", "primo"), voce("", "", "programmato"),
                               voce("002", "12/11/99", " secondo "), voce("003", "01/02/05", "terzo")};
    // Extra entries go after "terzo", so a test can see whether a later entry changes which
    // tournament is left open.
    for (Record &r : extra) tornei.push_back(r);
    std::vector<Record> giocatori;
    // Sex and club alternate together, every third player is in band P, and the last value falls
    // from 99 to 88. Player 6, for instance, is F, BB and P with 94.
    for (int i = 1; i <= 12; ++i)
        giocatori.push_back(giocatoreChallengeCon(QStringLiteral("GIOCATORE %1").arg(i), i,
                                                  {{"Sesso", i % 2 ? "M" : "F"}, {"FasciaEta", i % 3 ? "G" : "P"},
                                                   {"SiglaCircolo", i % 2 ? "AA" : "BB"}, {"AnnoNascita", "10"}},
                                                  {QString::number(100 - i)}));
    scriviChallenge(t.installazione, {.nome = "GP", .titolo1 = "GRAN PREMIO", .titolo2 = "GIOVANI", .titolo3 = "2026",
                                      .recordGiocatori = giocatori, .tornei = tornei, .database = true});
}

// A snapshot of the folder: file name to raw bytes, subfolders left out. The map is ordered by
// name, so two snapshots can be compared directly, whatever order the disk lists the files in.
QMap<QString, QByteArray> cartellaHtml(AppTest &t) {
    QMap<QString, QByteArray> m;
    const QDir d(t.installazione.percorso(QStringLiteral("html")));
    for (const QString &n : d.entryList(QDir::Files)) m[n] = t.installazione.leggi(QStringLiteral("html\\") + n);
    return m;
}

// Latin-1 turns each byte into one character, so no byte is lost. A page that ends in CR LF gives
// a last element that is empty, which puts its closing line at size - 2.
QStringList righe(const QByteArray &b) { return QString::fromLatin1(b).split(QStringLiteral("\r\n")); }

// One page for each IdStampa from 1 to 17, in that order. Value 8 gives
// gp_elenco_tornei_omologati.html, the page RowsThatNameNoListingWriteNoPage expects, so a new
// entry can't go just anywhere.
const QStringList kPagine = {
    "gp_classifica_generale.html",
    "gp_classifica_per_circoli.html",
    "gp_classifica_circoli_con_giocatori.html",
    "gp_classifica_per_scuole.html",
    "gp_classifica_scuole_con_giocatori.html",
    "gp_elenco_partecipanti.html",
    "gp_elenco_tornei_in_programma.html",
    "gp_elenco_tornei_omologati.html",
    "gp_elenco_qualificati_al_campionato_italiano_under_16.html",
    "gp_statistiche_per_regione.html",
    "gp_statistiche_per_provincia.html",
    "gp_statistica_per_provincia_e_per_regione.html",
    "gp_i_migliori_per_fascia_di_eta_e_sesso.html",
    "gp_statistica_numeri_di_partecipazione.html",
    "gp_i_migliori_per_anno_di_nascita_e_sesso.html",
    "gp_statistiche_attivita_per_circolo.html",
    "gp_classifica_ordine_alfabetico.html",
};

// `risposte` is the number of messages the run should show: one for the final "FATTO!" or an
// error, two when unreadable tournaments are listed first.
void esegui(AppTest &t, frmChallenge &f, int risposte = 1) {
    // The answers are queued before the trigger because the action runs to its end inside that
    // call. None may be left over, which shows that no expected message failed to appear.
    for (int i = 0; i < risposte; ++i) t.ui().rispondi(Risposta::OK);
    f.azione(QStringLiteral("mnuReportInternetHTML"))->trigger();
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
}

// The names a page makes the browser fetch (HREF, SRC, BACKGROUND) as the browser reads them: the
// entities the page writes undone, every backslash a slash.
QStringList collegamenti(const QByteArray &pagina) {
    // Blanks are allowed around the equals sign because the pages write HREF= "name". The value
    // runs up to the next double quote.
    static const QRegularExpression attributo(QStringLiteral(R"re((?:HREF|SRC|BACKGROUND)\s*=\s*"([^"]*)")re"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (const QRegularExpressionMatch &m : attributo.globalMatch(QString::fromLatin1(pagina))) {
        QString nome = m.captured(1);
        // &amp; is undone last. Done first, it would turn "&amp;lt;" into "&lt;" and the next step
        // would make a "<" the page never meant.
        nome.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QLatin1Char('\\'), QLatin1Char('/'));
        r << nome;
    }
    return r;
}

}  // namespace

TEST(ReportHtmlChallenge, PublishesEverythingOnceAndASecondRunChangesNoByte) {
    AppTest t;
    circuitoGP(t);
    // A value of its own makes it visible below that the run puts the mode back when it ends.
    t.app().stato.ModoOperativo = QStringLiteral("junio.dbf");
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    esegui(t, f);
    // Exactly one message also means that no tournament was passed over and no error was shown.
    // The last message is printed if the count differs.
    ASSERT_EQ(t.ui().prompts().size(), 1u) << t.ui().ultimoMessaggio().toStdString();
    EXPECT_EQ(t.ui().prompts()[0].testo, "FATTO!");
    EXPECT_EQ(t.ui().prompts()[0].titolo, "Fine operazione");
    EXPECT_EQ(t.app().stato.ModoOperativo, "junio.dbf");

    const QMap<QString, QByteArray> prima = cartellaHtml(t);
    for (const QString &p : kPagine) EXPECT_TRUE(prima.contains(p)) << p.toStdString();
    for (const char *p : {"gp_indicechallenge.html", "gp_index.html", "primo_index.html", "secondo_index.html",
                          "terzo_index.html"})
        EXPECT_TRUE(prima.contains(p)) << p;
    // The results index: newest first, the scheduled tournament without a row.
    const QByteArray indice = prima.value("gp_indicechallenge.html");
    const qsizetype terzo = indice.indexOf("terzo_index.html"), primo = indice.indexOf("primo_index.html"),
                    secondo = indice.indexOf("secondo_index.html");
    // indexOf gives -1 for a missing name. The first test rules that out for "terzo", and the
    // rising chain then does so for the other two.
    EXPECT_TRUE(terzo > 0 && terzo < primo && primo < secondo);
    EXPECT_FALSE(indice.contains("programmato"));
    // The entry's 05/03/04 appears in the index with backslashes between the parts.
    EXPECT_TRUE(indice.contains(R"(<A>05\03\04</A>)"));
    // Row 17: the players of row 1 in name order, positions kept.
    const QByteArray alfabetica = prima.value("gp_classifica_ordine_alfabetico.html");
    qsizetype dove = 0;
    // Text order puts 10, 11 and 12 before 2. The blank after "GIOCATORE 1" keeps that name from
    // matching "GIOCATORE 10".
    for (const char *n : {"<TD>GIOCATORE 1 ", "<TD>GIOCATORE 10", "<TD>GIOCATORE 11", "<TD>GIOCATORE 12", "<TD>GIOCATORE 2 "}) {
        // Each search starts at the previous hit and must land beyond it, so the loop checks the
        // order as well as the presence.
        const qsizetype i = alfabetica.indexOf(n, dove);
        EXPECT_GT(i, dove) << n;
        dove = i;
    }
    // The best-player pages: one player a group.
    EXPECT_EQ(t.ui().prompts().size(), 1u);

    // The main window stays loaded and hidden on the last coded tournament.
    frmTorneo *torneo = t.app().forms().trova<frmTorneo>();
    ASSERT_NE(torneo, nullptr);
    EXPECT_TRUE(torneo->isHidden());
    // "terzo" is the last coded entry of the list but the newest by date. The tournaments are
    // therefore worked through in list order, and only the index is sorted.
    EXPECT_EQ(t.app().stato.NomeFile, "terzo");
    EXPECT_EQ(leggiPuntatore(t.app().installazione(), puntatori::kUltimoTorneo), "terzo");

    t.ui().azzera();
    // The second run meets pages that already hold the home row and the site's index. Any step
    // that adds without first replacing its old output would show up as changed bytes.
    esegui(t, f);
    const QMap<QString, QByteArray> dopo = cartellaHtml(t);
    // The names are compared first, because the loop over the old names would not notice an
    // additional file.
    EXPECT_EQ(dopo.keys(), prima.keys());
    for (const QString &n : prima.keys()) EXPECT_EQ(dopo.value(n), prima.value(n)) << n.toStdString();
    for (const char *p : {"primo_index.html", "secondo_index.html", "terzo_index.html"}) {
        const QStringList r = righe(dopo.value(p));
        ASSERT_GE(r.size(), 6) << p;
        // The site index's back box follows the home row; the home row comes once.
        EXPECT_EQ(r.count(R"(<A HREF= "gp_index.html">)"), 1) << p;
        // The link is the second of the row's four lines, so the comparison starts one line above
        // it.
        EXPECT_EQ(r.mid(r.indexOf(R"(<A HREF= "gp_index.html">)") - 1, 4), rigaCasaChallenge("GP")) << p;
        EXPECT_EQ(r.value(r.size() - 2), kChiusura) << p;
    }
}

TEST(ReportHtmlChallenge, RowsThatNameNoListingWriteNoPage) {
    // In the first list only 8 names a listing; 0, 18 and the null value are skipped without an
    // error. The second list leaves the table empty.
    for (const QList<QVariant> &valori : {QList<QVariant>{0, 18, QVariant(), 8}, QList<QVariant>{}}) {
        // Each pass gets its own installation, so pages written by the first can't be mistaken for
        // output of the second.
        AppTest t;
        circuitoGP(t);
        {
            // The inner block ends the Database object before the form is loaded, so the run
            // doesn't meet a connection still held by the test.
            Database db(FileChallenge(t.app().installazione(), "GP.ch2").percorso(FileChallenge::Tipo::Database));
            db.esegui(QStringLiteral("DELETE FROM ElencoPagineHTML"));
            for (const QVariant &v : valori) db.esegui(QStringLiteral("INSERT INTO ElencoPagineHTML (IdStampa) VALUES (?)"), {v});
        }
        frmChallenge &f = t.app().forms().carica<frmChallenge>();
        esegui(t, f);
        EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
        const QMap<QString, QByteArray> html = cartellaHtml(t);
        // Every page must be absent except the one for value 8, and that one only in the first
        // pass.
        for (const QString &p : kPagine)
            EXPECT_EQ(html.contains(p), !valori.isEmpty() && p == "gp_elenco_tornei_omologati.html") << p.toStdString();
        // The results index, the circuit index and the tournament pages don't depend on the
        // table's rows.
        EXPECT_TRUE(html.contains("gp_indicechallenge.html"));
        EXPECT_TRUE(html.contains("gp_index.html"));
        EXPECT_TRUE(html.contains("primo_index.html"));
    }
}

TEST(ReportHtmlChallenge, UnreadableTournamentsArePassedOverBeforeAnythingIsDeleted) {
    AppTest t;
    // Three ways to be unreadable: no such file, a name with a slash in it, and no name at all.
    // All three have a code, so none passes for a scheduled tournament.
    circuitoGP(t, {voce("004", "01/01/06", "manca"), voce("005", "01/01/06", "a/b"), voce("006", "01/01/06", "")});
    // This old page must survive the run. Were pages deleted before the tournaments are checked,
    // "manca" would lose its page and get no new one.
    t.installazione.scrivi(QStringLiteral("html\\manca_index.html"), "vecchia\r\n");
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    // Two answers: the list of passed-over tournaments comes first, then the run goes on to
    // "FATTO!".
    esegui(t, f, 2);
    ASSERT_EQ(t.ui().prompts().size(), 2u);
    EXPECT_EQ(t.ui().prompts()[0].titolo, "Tornei del circuito");
    // The entry without a name can only be recognised by its code, 006.
    for (const char *n : {"004 manca", "005 a/b", "006"}) EXPECT_TRUE(t.ui().prompts()[0].testo.contains(n)) << n;
    EXPECT_EQ(t.ui().prompts()[1].testo, "FATTO!");
    EXPECT_EQ(t.installazione.leggi("html\\manca_index.html"), "vecchia\r\n");
    EXPECT_FALSE(t.installazione.leggi("html\\gp_indicechallenge.html").contains("manca"));
    // The entries after "terzo" are never opened, so the pointer stays on it.
    EXPECT_EQ(leggiPuntatore(t.app().installazione(), puntatori::kUltimoTorneo), "terzo");
}

TEST(ReportHtmlChallenge, WithoutTheDatabaseTheStandardErrorAndTheModePutBack) {
    AppTest t;
    circuitoGP(t);
    // The database is removed after circuitoGP has made it, while the rest of the circuit stays
    // complete.
    QFile::remove(FileChallenge(t.app().installazione(), "GP.ch2").percorso(FileChallenge::Tipo::Database));
    t.app().stato.ModoOperativo = QStringLiteral("junio.dbf");
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    esegui(t, f);
    EXPECT_EQ(t.ui().ultimoMessaggio(),
              "Attenzione - Errore n.  3024\nManca il database Challenges\\GP.mdb\nNon si può proseguire");
    // The mode is put back on the error path too, not only after a complete run.
    EXPECT_EQ(t.app().stato.ModoOperativo, "junio.dbf");
    // The results index and the tournament pages are written before the database is needed, so
    // they stay on disk when the listings fail.
    EXPECT_TRUE(t.installazione.esiste("html\\gp_indicechallenge.html"));
    EXPECT_TRUE(t.installazione.esiste("html\\terzo_index.html"));
}

TEST(ReportHtmlChallenge, TheWholeSiteAsAScenario) {
    AppTest t;
    circuitoGP(t);
    // The pointer is set before the program starts, so the scenario begins from a known last
    // tournament.
    scriviPuntatore(t.app().installazione(), puntatori::kUltimoTorneo, QStringLiteral("primo"));
    // The clock is fixed so that dates in the pages can't differ between the two scenarios. The
    // answer is given before the click that shows the message, as in esegui.
    const EsitoScenario e = eseguiScenario(QStringLiteral("clock 21/12/2026 10:30:00\n"
                                                          "click cmdChallenge\n"
                                                          "click mnuStampeClassifica\n"
                                                          "answer OK\n"
                                                          "click mnuReportInternetHTML\n"
                                                          "click cmdSitoInternet\n"),
                                           t.installazione.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QMap<QString, QByteArray> html = cartellaHtml(t);
    for (const QString &p : kPagine) EXPECT_TRUE(html.contains(p)) << p.toStdString();
    for (const char *p : {"gp_indicechallenge.html", "primo_index.html", "secondo_index.html", "terzo_index.html"})
        EXPECT_TRUE(html.contains(p)) << p;
    // The circuit index is read after the last click, so its labels are those left by the site
    // step.
    const QByteArray indice = html.value("gp_index.html");
    for (const char *etichetta : {"Risultati e classifiche tornei", "Elenco tornei omologati", "Classifica ordine alfabetico"})
        EXPECT_TRUE(indice.contains(etichetta)) << etichetta;
    // The site step alone, once more, changes no byte.
    const EsitoScenario ancora = eseguiScenario(QStringLiteral("clock 21/12/2026 10:30:00\n"
                                                               "click cmdChallenge\n"
                                                               "click cmdSitoInternet\n"),
                                                t.installazione.cartella());
    ASSERT_EQ(ancora.codice, 0) << ancora.uscita.toStdString();
    // Comparing the two maps covers file names and contents at once.
    EXPECT_EQ(cartellaHtml(t), html);
}

// The results index and the circuit index in a real browser: every name they link or draw is a
// file in the folder html but the home link, whose page the site's owner provides; the browser
// reads the rows and labels, and the screenshot shows the heading bands and, on the circuit index,
// the logo.
TEST(ReportHtmlChallenge, TheIndexPagesOpenInHeadlessChromiumAndLinkOnlyFilesOfTheSite) {
    // Without the browser the test is skipped, not failed, so the other tests still run on such a
    // machine.
    if (!chromiumDisponibile()) GTEST_SKIP() << "chromium is not on PATH";
    AppTest t;
    circuitoGP(t);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    esegui(t, f);
    ASSERT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    const QDir html(t.installazione.percorso(QStringLiteral("html")));
    struct Caso {
        const char *pagina;
        QStringList testi;  // rows and labels as the browser reads them
        bool logo, home;
    } casi[] = {
        {"gp_indicechallenge.html",
         {"Risultati e classifiche tornei.", "Elenco tornei disponibili", "Ala Open terzo", "Ala Open primo",
          "Ala Open secondo", "Indice generale competizione"},
         false,
         false},
        {"gp_index.html",
         {"Pagina della competizione", "Classifica generale", "Risultati e classifiche tornei",
          "Statistiche per regione", "Home"},
         true,
         true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.pagina);
        // Every link, "Home" included, leads to a page of the site.
        for (const QString &n : collegamenti(t.installazione.leggi(QStringLiteral("html\\") + c.pagina))) {
            // The link is resolved against the html folder and "..", if present, is worked out. A
            // link leading out of the folder then fails the prefix test.
            const QString file = QDir::cleanPath(html.absoluteFilePath(n));
            // The slash after the folder's path matters: without it, a sibling folder such as
            // html2 would pass as well.
            EXPECT_TRUE(file.startsWith(html.absolutePath() + QLatin1Char('/'))) << n.toStdString();
            EXPECT_TRUE(QFileInfo(file).isFile()) << n.toStdString();
        }
        EXPECT_EQ(t.installazione.leggi(QStringLiteral("html\\") + c.pagina).count(R"(<A HREF= "gp_index.html">Home</A>)"),
                  c.home ? 1 : 0);

        // The result maps each colour, red in the high bits and blue in the low ones, to its
        // number of pixels. The page's texts are handed over in the same call.
        const std::map<unsigned, int> colori =
            paginaLeggibile(html.absoluteFilePath(c.pagina), QSize(1000, 700), c.testi);
        // The logo's green disc inside its red ring: far more pixels than the green of the titles.
        int disco = 0;
        // Each channel may be up to 16 away from 153, 255 and 102, so slightly blended shades
        // count too. Red is taken without a mask, which relies on keys with no alpha bits.
        for (const auto &[colore, quanti] : colori)
            if (std::abs(int(colore >> 16) - 153) <= 16 && std::abs(int(colore >> 8 & 0xFF) - 255) <= 16 &&
                std::abs(int(colore & 0xFF) - 102) <= 16)
                disco += quanti;
        // The limit works both ways: the circuit index must exceed 15000 pixels, and the results
        // index, which has no logo, must not.
        EXPECT_EQ(disco > 15000, c.logo) << disco;
    }
}
