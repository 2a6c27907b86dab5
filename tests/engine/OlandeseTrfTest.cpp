// The Swiss core against tournaments paired round by round by the Dutch system (tournament report
// files beside this test, dutch/*.trf): every round from the second is paired from the rounds before
// it and must give the file's pairing, colours and bye included.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

#include "engine/TorneoTrf.h"

using namespace talmor::engine;

namespace {

// Black 0 marks the bye.
std::string tavola(const Scacchiera &s) {
    return s.nero ? std::to_string(s.bianco) + "-" + std::to_string(s.nero) : std::to_string(s.bianco) + " bye";
}

// The first board where the two pairings differ, empty when equal.
std::string primaDifferenza(const std::vector<Scacchiera> &dato, const std::vector<Scacchiera> &atteso) {
    // The pairs are ordered, White first, so 1-2 and 2-1 count as different boards and a wrong
    // colour is reported. The order of the boards themselves does not matter.
    std::set<std::pair<int, int>> a, d;
    for (const Scacchiera &s : atteso) a.emplace(s.bianco, s.nero);
    for (const Scacchiera &s : dato) d.emplace(s.bianco, s.nero);
    for (std::size_t i = 0; i < dato.size(); ++i)
        if (!a.count({dato[i].bianco, dato[i].nero}))
            return "board " + std::to_string(i + 1) + " is " + tavola(dato[i]);
    // Reached when every board given is also expected: what can still differ is a board that the
    // engine left out.
    for (const Scacchiera &s : atteso)
        if (!d.count({s.bianco, s.nero})) return "board " + tavola(s) + " is missing";
    return {};
}

}  // namespace

TEST(OlandeseTrf, EveryRoundOfTheTournamentsAsTheDutchSystemPairsIt) {
    const QDir cartella(QStringLiteral(TALMOR_SOURCE_DIR "/tests/engine/dutch"));
    const QStringList file = cartella.entryList({QStringLiteral("*.trf")}, QDir::Files, QDir::Name);
    // The exact count makes the test fail when files are missing or the folder is not found, where
    // an empty list would otherwise pass without pairing anything.
    ASSERT_EQ(file.size(), 56);
    int casi = 0, uguali = 0;
    for (const QString &nome : file) {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        std::string errore;
        const std::optional<TorneoTrf> t = leggiTrf(f.readAll().toStdString(), errore);
        ASSERT_TRUE(t) << nome.toStdString() << ": " << errore;
        int turni = 0;
        // Players may have rounds lists of different length, so the longest gives the number of
        // rounds.
        for (const GiocatoreTrf &g : t->giocatori) turni = std::max(turni, int(g.turni.size()));
        for (int r = 2; r <= turni; ++r) {
            ++casi;
            // The field is built for round r from the file, and its result is compared with the
            // file's own round r. An error in one round therefore does not carry over into the
            // next.
            const auto s = accoppiaTurnoSvizzero(campoTrf(*t, r), r, t->turniTotali, coloreInizialeTrf(*t));
            if (!s) {
                ADD_FAILURE() << nome.toStdString() << ", round " << r << ": no pairing";
                continue;
            }
            const std::string d = primaDifferenza(*s, turnoTrf(*t, r));
            if (d.empty()) ++uguali;
            else ADD_FAILURE() << nome.toStdString() << ", round " << r << ": " << d;
        }
    }
    std::printf("%d of %d rounds as the file pairs them\n", uguali, casi);
    // A reader that lost rounds would lower both counters alike, and the comparison below would
    // still hold; the fixed total catches that.
    EXPECT_EQ(casi, 376);
    EXPECT_EQ(uguali, casi);
}

TEST(OlandeseTrf, TheReaderRefusesWhatIsNotAReportFile) {
    std::string errore;
    // The line is readable but is not a player line, so the complaint is about the file as a
    // whole. The second text has a player line with a letter in place of the rank, and there the
    // message names the line.
    EXPECT_FALSE(leggiTrf("012 Nothing here\n", errore));
    EXPECT_EQ(errore, "no player line (001)");
    EXPECT_FALSE(leggiTrf("001    x      Name\n", errore));
    EXPECT_EQ(errore, "line 1: no starting rank");
}

namespace {

struct Uscita {
    int stato = -1;
    QString testo, errore;
};

// Runs the command-line program as a separate process, waiting up to a minute. Standard output and
// standard error are kept apart, so a test can require that a failure prints no boards.
Uscita esegui(const QStringList &argomenti) {
    QProcess p;
    p.start(QStringLiteral(TALMOR_DUTCH), argomenti);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST(OlandeseTrf, TheProgramPrintsTheBoardsOfARound) {
    const Uscita u =
        esegui({QStringLiteral(TALMOR_SOURCE_DIR "/tests/engine/dutch/swiss-007p-05r-s1001.trf"), QStringLiteral("3")});
    EXPECT_EQ(u.stato, 0) << u.errore.toStdString();
    // The number of boards comes first, then White and Black of each. Seven players make three
    // games and the bye, written with 0 as opponent: four boards.
    EXPECT_EQ(u.testo, QStringLiteral("4\n1 2\n6 7\n3 4\n5 0\n"));
}

TEST(OlandeseTrf, TheProgramFailsWithAMessage) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("incontrati.trf"));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two players who met in round 1: round 2 has no pairing.
    const QByteArray inizio = "001    1      Uno                               2000                              1.0    1";
    const QByteArray fine = "001    2      Due                               1900                              0.0    2";
    // Padding each line to 91 characters puts the round at column 92, where the report format has
    // it. XXR gives three rounds, so round 2 is within the tournament and only the earlier meeting
    // prevents a pairing.
    f.write("XXR 3\n" + inizio.leftJustified(91, ' ') + "   2 w 1\n" + fine.leftJustified(91, ' ') + "   1 b 0\n");
    // Closing flushes the buffered text; the other process could otherwise find the file empty.
    f.close();
    Uscita u = esegui({percorso, QStringLiteral("2")});
    EXPECT_EQ(u.stato, 1);
    EXPECT_EQ(u.testo, QString());
    EXPECT_EQ(u.errore, QStringLiteral("talmor-dutch: nessun accoppiamento possibile per il turno 2\n"));
    u = esegui({cartella.filePath(QStringLiteral("manca.trf")), QStringLiteral("2")});
    EXPECT_EQ(u.stato, 1);
    // Only the end is compared, because the message includes the path of the temporary folder,
    // which changes at each run.
    EXPECT_TRUE(u.errore.endsWith(QStringLiteral("manca.trf: lettura impossibile\n"))) << u.errore.toStdString();
}
