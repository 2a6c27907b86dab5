// The engine program's files: what it reads in its folder, the bytes of its answers, and that it
// writes nothing when it cannot answer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

#include "engine/Motore.h"

using namespace talmor::engine;

namespace {

using Cartella = std::map<QString, QByteArray>;

// Files are opened without the Text flag, so the bytes reach the disk as given and a CRLF stays a
// CRLF on every platform. Each QFile closes at the end of its iteration, before the engine reads
// the folder. A failed ASSERT records a fatal failure but returns from this helper only.
void scrivi(const QTemporaryDir &d, const Cartella &file) {
    for (const auto &[nome, testo] : file) {
        QFile f(d.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
}

// Hidden files are listed too, so that a leftover of the engine under a dotted name would show in
// the comparison. The keys are the names as the folder holds them, upper and lower case included.
// Subfolders are not looked at.
Cartella leggi(const QTemporaryDir &d) {
    Cartella c;
    for (const QString &nome : QDir(d.path()).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(d.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) c[nome] = f.readAll();
    }
    return c;
}

// A player line of a group file: the name padded to 25, a blank, province and category, the groups.
QByteArray rigaOndrel(const char *nome, const char *gruppi) {
    // Each group is the opponent in three digits, the colour letter and the result in half points:
    // "004B2" is White against 4 and a win, "005N1" Black against 5 and a draw, "000R2" the bye
    // with its full point. leftJustified pads but does not cut, so a name over 25 characters would
    // shift the columns after it.
    return '"' + QByteArray(nome).leftJustified(25, ' ') + " MI1N" + gruppi + "\"\r\n";
}

// A 5-player group after round 1: 1-4 won by White, 5-2 drawn, 3 the bye.
QByteArray giocatoriCinque() {
    return rigaOndrel("UNO", "004B2") + rigaOndrel("DUE", "005N1") + rigaOndrel("TRE", "000R2") +
           rigaOndrel("QUATTRO", "001N0") + rigaOndrel("CINQUE", "002B1");
}
// One number a line with a blank on each side, White before Black. The bye is player 3 against 0,
// so five players still fill six lines.
const QByteArray kCoppieCinque = " 1 \r\n 4 \r\n 5 \r\n 2 \r\n 3 \r\n 0 \r\n";

// SIGLA.5 gives the base name, and the second line of ONDREL.cfg, the one that is not ASSENTE,
// goes with the extension b: hence ondrel.b. After the title the header holds the rounds of the
// tournament, the round in progress and the number of players, here 5, 1 and 5.
Cartella insiemeCinque(const QByteArray &titolo) {
    return {{"SIGLA.5", "\"ondrel\"\r\n"},
            {"ONDREL.cfg", "\"ASSENTE\",5\r\n\"Open\",5\r\n\"ASSENTE\",5\r\n\"ASSENTE\",5\r\n\"ASSENTE\",5\r\n"},
            {"ondrel.b", '"' + titolo + "\",5,1,5\r\n" + kCoppieCinque + giocatoriCinque()}};
}

}  // namespace

TEST(MotoreFile, OndrelAnswerIsTheGroupFileWithTheNewPairsBlock) {
    // The odd field's bye goes to the lowest score, 4 alone on 0, in both modes, and comes last.
    for (const QByteArray &titolo : {QByteArray("Prova     -SV"), QByteArray("Prova     ")}) {
        QTemporaryDir d;
        scrivi(d, insiemeCinque(titolo));
        QString errore;
        ASSERT_EQ(mainMotore({QStringLiteral("ondrel"), d.path()}, errore), 0) << errore.toStdString();
        const Cartella dopo = leggi(d);
        ASSERT_EQ(dopo.size(), 3u) << "answer under the name it was found by, nothing else";
        const QByteArray risposta = dopo.at("ondrel.b");
        const QByteArray testa = '"' + titolo + "\",5,1,5\r\n";
        ASSERT_TRUE(risposta.startsWith(testa)) << risposta.toStdString();
        ASSERT_TRUE(risposta.endsWith(giocatoriCinque())) << risposta.toStdString();
        // The pairs block is what lies between the header and the player lines. The two checks
        // above make the subtraction valid, and they also prove that the engine left both parts as
        // they were.
        const QByteArray coppie = risposta.mid(testa.size(), risposta.size() - testa.size() - giocatoriCinque().size());
        const QList<QByteArray> numeri = coppie.split('\n');
        ASSERT_EQ(numeri.size(), 7) << coppie.toStdString();  // six lines and the empty rest
        QList<int> visti;
        for (int i = 0; i < 6; ++i) {
            const QByteArray &n = numeri[i];
            ASSERT_TRUE(n.startsWith(' ') && n.endsWith(" \r")) << n.toStdString();
            visti << n.trimmed().toInt();
        }
        // The last two places must be checked before the sort below, which loses the order of the
        // boards.
        EXPECT_EQ(visti[4], 4) << titolo.toStdString();
        EXPECT_EQ(visti[5], 0);
        // Sorted, the six numbers show that everyone is paired exactly once. Who meets whom on the
        // first two boards is left open here, since the loop runs the same checks for both titles.
        std::sort(visti.begin(), visti.end());
        EXPECT_EQ(visti, (QList<int>{0, 1, 2, 3, 4, 5}));
    }
}

TEST(MotoreFile, KVTInputFoundWithoutRegardToCaseAndAnswerInCRLF) {
    QTemporaryDir d;
    // After 60 blanks come the number of players in three digits, the rounds of the tournament in
    // two and the round in progress in two: 004, 05 and 00, so round 1 is the one to pair.
    QByteArray testa = QByteArray(60, ' ') + "004050000000001000";
    // A player line of blanks only: no name and no earlier round. The header announces four
    // players, so four of these lines follow.
    QByteArray riga = QByteArray(62, ' ') + ' ';
    scrivi(d, {{"kvtin.SVZ", testa + "\r\n" + QByteArray(180, ' ') + "\r\n" + riga.repeated(1) + "\r\n" + riga + "\r\n" +
                                 riga + "\r\n" + riga + "\r\n"}});
    QString errore;
    ASSERT_EQ(mainMotore({QStringLiteral("kvt"), d.path()}, errore), 0) << errore.toStdString();
    // Round 1 of 4: 1 against 3 (1 White, his number odd), 4 against 2 (2 Black, his number even).
    const Cartella dopo = leggi(d);
    // The round in progress is 0, so the answer is named after round 1. This check comes first
    // because at() throws on a missing key.
    ASSERT_TRUE(dopo.count("turno 1.kvt"));
    EXPECT_EQ(dopo.at("turno 1.kvt"), "1\r\n3\r\n4\r\n2\r\n");
}

TEST(MotoreFile, NoAnswerWhenTheInputCannotBeReadOrNoPairingExists) {
    const QByteArray testaKVT = QByteArray(60, ' ') + "008050101000001000\r\n" + QByteArray(180, ' ') + "\r\n";
    Cartella nessunGruppo = insiemeCinque("Prova     -SV");
    // All five groups are absent, so ondrel.b is not used although it is still in the folder.
    nessunGruppo["ONDREL.cfg"] = QByteArray("\"ASSENTE\",5\r\n").repeated(5);
    Cartella fuori = insiemeCinque("Prova     -SV");
    // The other files stay valid, so the base name with its path is the one thing wrong in this
    // set.
    fuori["SIGLA.5"] = "\"../ondrel\"\r\n";
    Cartella corto = insiemeCinque("Prova     -SV");
    // The header still announces five players, but a single player line follows the pairs.
    corto["ondrel.b"] = "\"Prova     -SV\",5,1,5\r\n" + kCoppieCinque + rigaOndrel("UNO", "004B2");
    Cartella incontrati = insiemeCinque("Prova     ");
    // Two players, each with the other as opponent in round 1. The input is well formed, and the
    // refusal comes from the pairing: the only possible board has already been played.
    incontrati["ondrel.b"] = "\"Prova     \",5,1,2\r\n 1 \r\n 2 \r\n" + rigaOndrel("UNO", "002B2") + rigaOndrel("DUE", "001N0");
    struct Caso {
        const char *nome;
        const char *modo;
        Cartella file;
    } casi[] = {
        {"KVTin.svz missing", "kvt", {}},
        {"KVTin.svz with fewer players than its header", "kvt", {{"KVTin.svz", testaKVT + QByteArray(63, ' ') + "\r\n"}}},
        {"KVTin.svz with a short header", "kvt", {{"KVTin.svz", "008050101\r\n"}}},
        {"SIGLA.5 missing", "ondrel", {}},
        {"no group present", "ondrel", nessunGruppo},
        {"a base name that leaves the folder", "ondrel", fuori},
        {"a group file with a player line missing", "ondrel", corto},
        {"two players who have met", "ondrel", incontrati},
    };
    for (const Caso &c : casi) {
        QTemporaryDir d;
        scrivi(d, c.file);
        QString errore;
        EXPECT_NE(mainMotore({QString::fromLatin1(c.modo), d.path()}, errore), 0) << c.nome;
        EXPECT_FALSE(errore.isEmpty()) << c.nome;
        EXPECT_FALSE(errore.contains(u'\n')) << c.nome;
        // The same names with the same bytes: no answer was added, and no input was changed or
        // removed. Where the case has no files, the folder must still be empty.
        EXPECT_EQ(leggi(d), c.file) << c.nome;
    }
    QString errore;
    // A mode that is neither "kvt" nor "ondrel" fails with a message as well.
    EXPECT_NE(mainMotore({QStringLiteral("svizzero"), QStringLiteral(".")}, errore), 0);
    EXPECT_FALSE(errore.isEmpty());
}

// An input the engine cannot use: a player count of 0, negative, never written (NUL) or 0xFF, or a
// current round that leaves no round to pair. No answer, the reason on one line, a failing status.
TEST(MotoreFile, AnUnusableCountOrRoundIsRefusedWithItsReason) {
    // `turni` is the total and the round in progress, two digits each: "0506" is round 6 of 5.
    // "0505" is refused too, because the round to pair would be the sixth. The four player lines
    // agree with the count "004", which leaves the round as the only fault in those cases.
    const auto kvt = [](const QByteArray &conteggio, const char *turni) {
        const QByteArray riga = QByteArray(62, ' ') + ' ';
        return Cartella{{"KVTin.svz", QByteArray(60, ' ') + conteggio + turni + "000000001000\r\n" +
                                          QByteArray(180, ' ') + "\r\n" + (riga + "\r\n").repeated(4)}};
    };
    // Only the header changes; pairs and players stay those of the valid set. `testa` is a
    // QByteArray so that it can carry a NUL, which needs an explicit length: 15 bytes for the
    // quoted title, 5 for ",5,1," and the NUL make the 21 given below.
    const auto ondrel = [](const QByteArray &testa) {
        Cartella c = insiemeCinque("Prova     -SV");
        c["ondrel.b"] = testa + "\r\n" + kCoppieCinque + giocatoriCinque();
        return c;
    };
    struct Caso {
        const char *nome;
        const char *modo;
        Cartella file;
        const char *motivo;
    } casi[] = {
        {"KVT, no players", "kvt", kvt("000", "0500"), "KVTin.svz: numero dei giocatori non valido"},
        {"KVT, negative", "kvt", kvt("-04", "0500"), "KVTin.svz: numero dei giocatori non valido"},
        {"KVT, NUL", "kvt", kvt(QByteArray(3, '\0'), "0500"), "KVTin.svz: numero dei giocatori non valido"},
        {"KVT, 0xFF", "kvt", kvt("\xFF\xFF\xFF", "0500"), "KVTin.svz: numero dei giocatori non valido"},
        {"KVT, round past the total", "kvt", kvt("004", "0506"), "KVTin.svz: turno in corso 6 oltre i 5 turni del torneo"},
        {"KVT, the last round paired", "kvt", kvt("004", "0505"), "KVTin.svz: turno in corso 5 oltre i 5 turni del torneo"},
        {"Ondrel, no players", "ondrel", ondrel("\"Prova     -SV\",5,1,0"), "ondrel.b: numero dei giocatori non valido"},
        {"Ondrel, negative", "ondrel", ondrel("\"Prova     -SV\",5,1,-5"), "ondrel.b: numero dei giocatori non valido"},
        {"Ondrel, NUL", "ondrel", ondrel(QByteArray("\"Prova     -SV\",5,1,\0", 21)),
         "ondrel.b: numero dei giocatori non valido"},
        {"Ondrel, 0xFF", "ondrel", ondrel("\"Prova     -SV\",5,1,\xFF"), "ondrel.b: numero dei giocatori non valido"},
        {"Ondrel, round past the total", "ondrel", ondrel("\"Prova     -SV\",1,1,5"),
         "ondrel.b: turno in corso 1 oltre i 1 turni del torneo"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir d;
        scrivi(d, c.file);
        QString errore;
        EXPECT_EQ(mainMotore({QString::fromLatin1(c.modo), d.path()}, errore), 1);
        // The whole text is compared, with the name of the file at fault and the numbers read from
        // it, so a refusal for another reason does not pass.
        EXPECT_EQ(errore, QString::fromLatin1(c.motivo));
        EXPECT_EQ(leggi(d), c.file);
    }
}
