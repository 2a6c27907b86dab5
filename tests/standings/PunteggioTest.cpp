// The scoring run: points, wins, Buchholz, lowest opponent score and Sonneborn-Berger written into
// the player records, by tournament type.
#include <gtest/gtest.h>

#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Percorsi.h"
#include "standings/Punteggio.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QChar kMezzo(0xBD);

// Five players, two rounds: 1-2 "1"/"0" and 3-4 draw; then 1-3 forfeit "a"/"b" and 2-4 adjourned "x";
// player 5 has a bye won in round 1 and one lost in round 2, with no opponent.
std::vector<Record> campo() {
    struct G {
        const char *nome;
        QString risultati;
        const char *avversari;
    } g[] = {{"UNO", "1a", "002003"},
             {"DUE", "0x", "001004"},
             {"TRE", QString(kMezzo) + "b", "004001"},
             {"QUATTRO", QString(kMezzo) + "x", "003002"},
             {"CINQUE", "AB", "000000"}};
    std::vector<Record> r;
    for (const G &x : g)
        r.push_back(giocatore(x.nome, [&](Record &rec) {
            rec.set("Risultato", x.risultati + QString(28, '.'));
            rec.set("SorteggioAvversario", QString::fromUtf8(x.avversari) + QString(84, '0'));
        }));
    return r;
}

std::vector<Record> calcola(const char *tipo, int turnoInCorso = 2) {
    InstallazioneTemp inst(true);
    scriviGiocatori(inst, "Prova", campo());
    Stato s;
    s.NomeFile = "Prova";
    s.NumeroGiocatori = 5;
    s.TurnoInCorso = turnoInCorso;
    s.TipoAccoppiamento = QString::fromUtf8(tipo) + " - qualcosa";
    s.TorneoCaricato = true;
    calcolaParametriIndividuali(Installazione(inst.cartella()), s);
    EXPECT_EQ(s.TipoAccoppiamento, QString::fromUtf8(tipo));
    return leggiGiocatori(inst, "Prova");
}

}  // namespace

TEST(Punteggio, PointsWinsAndTieBreaksOfASwissField) {
    auto g = calcola("S");
    struct Atteso {
        const char *punti, *vittorie, *buholz, *scarto;
    } attesi[] = {
        {" 2  ", " 2 ", " 1    ", " .5   "},  // wins "1" and "a"; opponents 0.5 + 0.5
        {" .5 ", " 0 ", " 3    ", " 1    "},  // the adjourned game scores half a point
        {" .5 ", " 0 ", " 3    ", " 1    "},
        {" 1  ", " 0 ", " 1    ", " .5   "},
        {" 1  ", " 1 ", " 0    ", " 0    "},  // the bye "A" is a win; no opponent: Buchholz 0, lowest 0
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(g[i].getByte("TotalePunti"), QByteArray(attesi[i].punti));
        EXPECT_EQ(g[i].getByte("NumeroVittorie"), QByteArray(attesi[i].vittorie));
        EXPECT_EQ(g[i].getByte("Buholz"), QByteArray(attesi[i].buholz));
        EXPECT_EQ(g[i].getByte("Scarto"), QByteArray(attesi[i].scarto));
    }
}

TEST(Punteggio, SonnebornBergerOfARoundRobin) {
    auto g = calcola("I");
    // 1: "1" against 2 (0.5) and "a" against 3 (0.5); 2: "0", then "x" against 4 (1) gives half;
    // 3: draw against 4 (half of 1), "b" nothing; 4: draw against 3 (half of 0.5) and "x" against 2.
    const char *sb[] = {" 1    ", " .5   ", " .5   ", " .5   ", " 0    "};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g[i].getByte("Buholz"), QByteArray(sb[i])) << i + 1;
        EXPECT_EQ(g[i].getByte("Scarto"), QByteArray(" 0    ")) << i + 1;
    }
}

TEST(Punteggio, OtherTypesAndNoRoundPlayed) {
    auto t = calcola("T");
    EXPECT_EQ(t[0].getByte("Buholz"), QByteArray(" 0    "));
    EXPECT_EQ(t[0].getByte("Scarto"), QByteArray(" 0    "));
    auto zero = calcola("A", 0);
    EXPECT_EQ(zero[0].getByte("TotalePunti"), QByteArray(" 0  "));
    EXPECT_EQ(zero[0].getByte("Buholz"), QByteArray(" 0    "));
    EXPECT_EQ(zero[0].getByte("Scarto"), QByteArray(" 30000"));
}

TEST(Punteggio, NumberFormFillsTheFieldWithoutTheBlankWhenNeeded) {
    EXPECT_EQ(formaNumeroClassifica(10.5, 4), QStringLiteral("10.5"));
    EXPECT_EQ(formaNumeroClassifica(0.5, 4), QStringLiteral(" .5"));
    EXPECT_EQ(formaNumeroClassifica(150.25, 6), QStringLiteral("150.25"));
    EXPECT_EQ(formaNumeroClassifica(7, 4), QStringLiteral(" 7"));
}

// A round's opponent is Val of its three characters: digits, blanks and never-written bytes, and a
// round outside the field.
TEST(Punteggio, TheOpponentOfARoundIsValOfItsThreeCharacters) {
    Record g(layoutRecordGiocatore());
    QByteArray avversari = "012 7 0a9" + QByteArray(3, '\0') + "1.5";
    avversari += QByteArray(90 - avversari.size(), '0');
    avversari.replace(87, 3, "123");
    g.setByte("SorteggioAvversario", avversari);
    const struct {
        int turno, atteso;
    } casi[] = {{1, 12}, {2, 7}, {3, 0}, {4, 0}, {5, 1}, {30, 123}, {31, 0}, {0, 0}, {-2, 0}};
    for (const auto &c : casi) EXPECT_EQ(avversario(g, c.turno), c.atteso) << c.turno;
}
