// The national rating table tabelle\TabellaA.Elo: the installed file against FIDE's two tables it is
// made from, its two lookups, the faults that stop a computation, and talmor-mkdati's conversion.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "support/Errori.h"
#include "archive/CsvProva.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "rating/TabellaElo.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A whole percentage from a CSV fraction with two decimals ("0.64").
int percento(const QString &frazione) {
    // Rounds instead of truncating, because 0.29 * 100 comes out just below 29 in binary floating
    // point and a plain cast would give 28.
    return int(std::lround(frazione.toDouble() * 100));
}

// A table of 505 items for the lookups' own rules: three leading bands (the second overlapping the
// first), filler bands no test difference reaches, four percentage entries (0 with an entry, 40 twice)
// and filler entries no test percentage matches. Items are separated by every form the reader takes.
QByteArray tabellaProva() {
    // Each band is lowest difference, highest difference, percentage. Three real bands and 98
    // fillers make 303 items; the 101 percentage pairs below add 202, which gives the 505 the
    // reader expects. Of the differences tested, only 1000 falls in a filler band.
    QStringList voci{"-10", "10", "50", "0", "20", "60", "21", "30", "70"};
    for (int i = 3; i < 101; ++i)
        voci << "1000"
             << "1000"
             << "99";
    // Pairs of percentage and rating difference, starting at item 304. The two entries for 40
    // carry different values, so a lookup shows which of them it took.
    voci << "0"
         << "999"
         << "40"
         << "-120"
         << "40"
         << "5"
         << "75"
         << "193";
    for (int i = 4; i < 101; ++i)
        voci << "200"
             << "0";
    const char *separatori[] = {",", " ", "\r\n", " , ", "\n", "\t"};
    QByteArray b;
    // The separators rotate by index. The last item, number 504 counting from 0, gets a comma (504
    // % 6 = 0), so the text ends in "0,"; the tests that cut off or append items depend on that
    // ending.
    for (int i = 0; i < voci.size(); ++i) b += voci[i].toLatin1() + separatori[i % 6];
    return b;
}

// Runs the converter that lies beside the test executable and waits without a time limit. Returns
// its exit code, or -1 when it does not start or crashes, so that a crash can't pass for the exit
// code 1 of a refused table.
int mkdati(const QStringList &argomenti) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/talmor-mkdati"), argomenti);
    if (!p.waitForFinished(-1)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Gives an empty array when the file can't be opened; callers notice through the comparison or
// search they make on the content.
QByteArray leggiFile(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(TabellaElo, InstalledLookupsAtTheBandEdges) {
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    // The pairs stand on both sides of a band edge: 3 is still 50, 4 is already 51. The last two
    // are the limits of a 16-bit integer.
    struct Caso {
        int differenza, percento;
    } casi[] = {{100, 64}, {-100, 36}, {-50, 43}, {0, 50},   {3, 50},      {-3, 50},   {4, 51},    {-4, 49},
                {10, 51},  {-10, 49},  {11, 52},  {-11, 48}, {357, 89},    {358, 90},  {-357, 11}, {-358, 10},
                {735, 99}, {736, 100}, {-735, 1}, {-736, 0}, {32767, 100}, {-32768, 0}};
    for (const Caso &c : casi)
        EXPECT_EQ(funProbabilitaAttesa(inst, std::int16_t(c.differenza)), c.percento / 100.0) << c.differenza;

    // The performance is the average plus the difference found for the percentage: 1500 + 351 =
    // 1851 for 89. Percentage 0 gives 0 instead of a rating below the average, and so does 50.5,
    // which lies between two whole entries.
    struct CasoPerformance {
        double media, percentuale, performance;
    } performance[] = {{1500, 100, 2300}, {1500, 89, 1851}, {1500, 50, 1500}, {1500, 11, 1149},
                       {1500, 1, 823},    {1500, 0, 0},     {1500, 50.5, 0}};
    for (const CasoPerformance &c : performance)
        EXPECT_EQ(funPerformanceDaPercentuale(inst, c.media, c.percentuale), c.performance) << c.percentuale;
}

TEST(TabellaElo, InstalledFileHoldsFideTablesAndCoversEveryDifference) {
    InstallazioneTemp temp;
    const QString percorso = temp.percorso(kPercorsoTabellaElo);
    const QByteArray byte = leggiFile(percorso);
    EXPECT_TRUE(byte.startsWith("-3,3,50\r\n4,10,51\r\n")) << byte.left(40).toStdString();
    // One line for each of the 101 bands and 101 percentages. The equal count of bare "\n" on the
    // next line shows that no line ends without "\r".
    EXPECT_EQ(byte.count("\r\n"), 202);
    EXPECT_EQ(byte.count('\n'), 202);
    const TabellaElo t = TabellaElo::leggi(percorso);
    ASSERT_EQ(t.differenze().size(), 101u);
    ASSERT_EQ(t.percentuali().size(), 101u);

    // Every 16-bit difference lies in a band, and the first band holding it gives FIDE's expected
    // score: pd_high of the row of the difference's size for a higher-rated player, pd_low for a lower.
    const auto pd = leggiCsvProva(fonteDati("fide_pd_table.csv"));
    // 51 rows become 101 bands: each row but the first is mirrored for negative differences, while
    // 0 to 3 becomes the single band -3 to 3.
    ASSERT_EQ(pd.size(), 51u);
    // Works out the expected percentage from the source rows, independently of the converted
    // table. An empty d_to marks the open last row; -1 means no row matched and can't equal a
    // percentage.
    auto atteso = [&pd](int d) {
        const int a = std::abs(d);
        for (const auto &r : pd)
            if (a >= r.at("d_from").toInt() && (r.at("d_to").isEmpty() || a <= r.at("d_to").toInt()))
                return percento(r.at(d >= 0 ? "pd_high" : "pd_low"));
        return -1;
    };
    // The counter is an int because a 16-bit one could never pass 32767 and end the loop.
    for (int d = -32768; d <= 32767; ++d) {
        const std::int16_t d16 = static_cast<std::int16_t>(d);
        // Checked before the value, so that a difference outside every band is reported with its
        // number.
        ASSERT_EQ(numeroErrore([&] { t.probabilitaAttesa(d16); }), 0) << d;
        ASSERT_EQ(std::lround(t.probabilitaAttesa(d16) * 100), atteso(d)) << d;
    }

    // Every percentage 0 to 100 once, in order, with FIDE's dp.
    const auto dp = leggiCsvProva(fonteDati("fide_dp_table.csv"));
    ASSERT_EQ(dp.size(), 101u);
    for (int p = 0; p <= 100; ++p) EXPECT_EQ(t.percentuali()[p].percentuale, p);
    for (const auto &r : dp)
        EXPECT_EQ(t.differenzaPerformance(percento(r.at("p"))), r.at("dp").toInt())
            << r.at("p").toStdString();
    EXPECT_EQ(t.differenzaPerformance(100), 800);
    EXPECT_EQ(t.differenzaPerformance(89), 351);
    EXPECT_EQ(t.differenzaPerformance(11), -351);
}

TEST(TabellaElo, LookupsTakeTheFirstMatchingEntry) {
    InstallazioneTemp temp;
    // Stored in another case than the program spells it.
    QFile::remove(temp.percorso(kPercorsoTabellaElo));
    // The installed table is removed first: where file names are case-sensitive, both would
    // otherwise lie side by side and the lookup could open the wrong one.
    temp.scrivi(QStringLiteral("tabelle\\tabellaa.ELO"), tabellaProva());
    Installazione inst(temp.cartella());
    // 0 and 10 lie in both of the first two bands and must take 0.5 from the first; 11 lies only
    // in the second and gives 0.6.
    struct Caso {
        int differenza;
        double attesa;
    } casi[] = {{-10, 0.5}, {10, 0.5}, {0, 0.5}, {11, 0.6}, {20, 0.6}, {21, 0.7}, {30, 0.7}, {1000, 0.99}};
    for (const Caso &c : casi)
        EXPECT_EQ(funProbabilitaAttesa(inst, std::int16_t(c.differenza)), c.attesa) << c.differenza;
    // 1500 - 120 = 1380; the second entry for 40 would give 1505.
    EXPECT_EQ(funPerformanceDaPercentuale(inst, 1500, 40), 1380);  // the first of the two entries
    EXPECT_EQ(funPerformanceDaPercentuale(inst, 1500, 0), 0);      // even with an entry for 0
    EXPECT_EQ(funPerformanceDaPercentuale(inst, 1500, 75), 1693);
    EXPECT_EQ(funPerformanceDaPercentuale(inst, 1500, 60), 0);  // no entry
}

TEST(TabellaElo, FaultsOfTheTableAreErrors) {
    const QByteArray buona = tabellaProva();
    struct Caso {
        const char *cosa;
        std::function<void(const InstallazioneTemp &)> prepara;
        int numero;
    } casi[] = {
        {"missing", [](const InstallazioneTemp &t) { QFile::remove(t.percorso(kPercorsoTabellaElo)); },
         errn::FileNotFound},
        {"one item short",
         [&](const InstallazioneTemp &t) { t.scrivi(kPercorsoTabellaElo, buona.chopped(2)); },
         errn::InputPastEnd},
        {"empty", [](const InstallazioneTemp &t) { t.scrivi(kPercorsoTabellaElo, "\r\n"); },
         errn::InputPastEnd},
        {"not a number",
         [&](const InstallazioneTemp &t) {
             // Works on a copy, since replace changes the array in place and the other cases share
             // the good table. The bad item is in the percentage half, yet the band lookup must
             // fail too: the table is read whole before it is searched.
             t.scrivi(kPercorsoTabellaElo, QByteArray(buona).replace("-120", "x"));
         },
         errn::TypeMismatch},
        {"two commas",
         [&](const InstallazioneTemp &t) { t.scrivi(kPercorsoTabellaElo, QByteArray("1,,") + buona); },
         errn::TypeMismatch},
        {"beyond 16 bits",
         [&](const InstallazioneTemp &t) { t.scrivi(kPercorsoTabellaElo, QByteArray("40000 ") + buona); },
         errn::TypeMismatch},
        {"outside every band", [&](const InstallazioneTemp &t) { t.scrivi(kPercorsoTabellaElo, buona); },
         errn::SubscriptOutOfRange},
    };
    for (const Caso &c : casi) {
        InstallazioneTemp temp;
        c.prepara(temp);
        Installazione inst(temp.cartella());
        // 500 lies between the band ending at 30 and the fillers at 1000, so a table that reads
        // without error still ends in SubscriptOutOfRange; the other faults must show up earlier,
        // while reading.
        EXPECT_EQ(numeroErrore([&] { funProbabilitaAttesa(inst, 500); }), c.numero) << c.cosa;
    }
    // Items after the 505th are never read, whatever they hold.
    InstallazioneTemp temp;
    // The good table ends in a comma, so "x" begins a 506th item instead of altering the 505th.
    temp.scrivi(kPercorsoTabellaElo, buona + "x,y");
    EXPECT_EQ(funProbabilitaAttesa(Installazione(temp.cartella()), 15), 0.6);
}

TEST(TabellaElo, ATableReplacedOrRemovedOnDiskIsSeenAtTheNextLookup) {
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    EXPECT_EQ(funProbabilitaAttesa(inst, 100), 0.64);
    temp.scrivi(kPercorsoTabellaElo, tabellaProva());
    // The same installation object is used throughout. The installed table gives 0.52 for 15, so
    // 0.6 can only come from the replaced file.
    EXPECT_EQ(funProbabilitaAttesa(inst, 15), 0.6);
    QFile::remove(temp.percorso(kPercorsoTabellaElo));
    EXPECT_EQ(numeroErrore([&] { funProbabilitaAttesa(inst, 15); }), errn::FileNotFound);
}

TEST(TabellaElo, MkdatiConvertsFideTablesAndStopsOnFaultyRows) {
    QTemporaryDir dir;
    const QString pd = fonteDati("fide_pd_table.csv"), dp = fonteDati("fide_dp_table.csv");
    const QString uscita = dir.filePath(QStringLiteral("TabellaA.Elo"));
    ASSERT_EQ(mkdati({QStringLiteral("tabellaelo"), pd, dp, uscita}), 0);
    InstallazioneTemp temp;
    EXPECT_EQ(leggiFile(uscita), temp.leggi(kPercorsoTabellaElo));

    // One row changed at a time: each stops the conversion and leaves no table behind.
    struct Caso {
        // Each replacement breaks one rule of the tables. For instance 0.50,0.50 in the row 11 to
        // 17 still adds up to 1.00, but falls below the 0.51 of the row before it.
        const char *cosa;
        bool inPd;
        const char *da, *a;
    } casi[] = {
        {"gap between rows", true, "\n4,10,", "\n5,10,"},
        {"pd_high + pd_low not 1.00", true, "189,197,0.75,0.25", "189,197,0.75,0.26"},
        {"pd_high falls", true, "11,17,0.52,0.48", "11,17,0.50,0.50"},
        {"closed last row", true, "736,,", "736,800,"},
        {"a row missing", true, "0,3,0.50,0.50\n", ""},
        {"dp asymmetric", false, "0.89,351", "0.89,352"},
        {"p given twice", false, "0.88,336", "0.89,336"},
        {"p not two decimals", false, "0.50,0", "0.5,0"},
    };
    for (const Caso &c : casi) {
        QByteArray testo = leggiFile(c.inPd ? pd : dp);
        // Guards against a replacement that finds nothing: the conversion would then run on
        // unchanged data.
        ASSERT_TRUE(testo.contains(c.da)) << c.cosa;
        testo.replace(c.da, c.a);
        const QString file = dir.filePath(QStringLiteral("modificato.csv"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo);
        // Closed before the converter starts, so that the other process finds the whole text on
        // disk.
        f.close();
        EXPECT_EQ(mkdati({QStringLiteral("tabellaelo"), c.inPd ? file : pd, c.inPd ? dp : file, uscita}), 1)
            << c.cosa;
        // In the first case the table of the successful conversion above is still there, so a
        // refused conversion must also remove an earlier result.
        EXPECT_FALSE(QFile::exists(uscita)) << c.cosa;
    }
}
