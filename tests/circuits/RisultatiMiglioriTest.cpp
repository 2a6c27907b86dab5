// The merge of a circuit player's best results: order, the slot dropped, score and count over N.
#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "circuits/Challenge.h"
#include "circuits/RisultatiMigliori.h"
#include "platform/Errore.h"
#include "platform/Record.h"

using namespace talmor;

namespace {

// An entry of performance p, the tournament code c and position 1.
QString voce(int p, const char *c = "001") {
    // Four characters of performance, three of code and three of position make ten, padded to the
    // 13 of an entry. voce(1500) is "1500", "001", "1" and five blanks. Longer performances would
    // push the code out of place.
    return (QString::number(p).leftJustified(4) + QString::fromLatin1(c) + QStringLiteral("1  ")).leftJustified(13);
}

// The stored entries are joined without separators, so each must be exactly 13 characters: entry i
// starts at 13 * (i - 1). The pending one goes into its own field.
Record giocatore(const std::vector<QString> &memorizzate, const QString &attesa) {
    Record r(layoutGiocatoreChallenge());
    QString tutte;
    for (const QString &v : memorizzate) tutte += v;
    r.set("RisultatiGara", tutte);
    r.set("RisultatoInAttesa", attesa);
    return r;
}

// Slots are numbered from 1. Empty slots and results of 0 are both left out, so the list shows the
// order of the others but not their slot numbers.
std::vector<int> performance(const Record &r) {
    std::vector<int> p;
    for (int i = 1; i <= kRisultatiGara; ++i)
        if (const int v = risultatoGara(r, i).performance(); v != 0) p.push_back(v);
    return p;
}

}  // namespace

TEST(RiordinoRisultatiGara, OrderScoreAndCountOverN) {
    const std::vector<QString> ventiquattro = [] {
        std::vector<QString> v;
        // The values run from 2000 down to 1770 in steps of 10, already in order.
        for (int i = 0; i < 24; ++i) v.push_back(voce(2000 - 10 * i));
        return v;
    }();
    std::vector<int> ventiquattroAttese;
    for (int i = 0; i < 24; ++i) ventiquattroAttese.push_back(2000 - 10 * i);
    std::vector<int> conMigliore = ventiquattroAttese;
    // 1995 belongs between 2000 and 1990, so it goes in second place and 1770, the weakest, drops
    // out to keep 24.
    conMigliore.insert(conMigliore.begin() + 1, 1995);
    conMigliore.pop_back();
    struct Caso {
        const char *nome;
        std::vector<QString> memorizzate;
        QString attesa;
        int n;
        std::vector<int> attese;
        const char *punteggio, *validi;
    };
    // In the first case N is 3, so the score is 1500 + 1450 + 1400 = 4350 and 1300 is kept without
    // counting. With N 0 the merge still takes place, but score and count are 0. A null score is
    // not checked.
    const std::vector<Caso> casi = {
        {"the example", {voce(1500), voce(1400), voce(1300)}, voce(1450), 3, {1500, 1450, 1400, 1300}, "4350 ", "3 "},
        {"nothing pending", {voce(1300), voce(1500)}, QString(13, u' '), 4, {1500, 1300}, "2800 ", "2 "},
        {"N 0", {voce(1500)}, voce(1450), 0, {1500, 1450}, "0    ", "0 "},
        {"N above the results", {voce(1500)}, voce(1450), 10, {1500, 1450}, "2950 ", "2 "},
        {"24 stored, pending better than the weakest", ventiquattro, voce(1995), 24, conMigliore, nullptr, "24"},
        {"24 stored, pending worse than all", ventiquattro, voce(100), 24, ventiquattroAttese, nullptr, "24"},
        {"N 25 counts the 24 kept", ventiquattro, voce(100), 25, ventiquattroAttese, nullptr, "24"},
        // A negative performance sorts behind every empty slot too, so it is the one dropped.
        {"zero and negative behind, zero never counted", {voce(0), voce(-50), voce(1200)}, voce(0), 3, {1200},
         "1200 ", "1 "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Record r = giocatore(c.memorizzate, c.attesa);
        subRiordinaRisultatiGara(r, c.n);
        EXPECT_EQ(performance(r), c.attese);
        if (c.punteggio) { EXPECT_EQ(r.get("PunteggioGrandPrix"), c.punteggio); }
        EXPECT_EQ(r.get("NumeroRisultatiValidi"), c.validi);
        // The pending field is blank afterwards, even when its entry was too weak to be kept, so a
        // second call can't merge it again.
        EXPECT_EQ(r.get("RisultatoInAttesa"), QString(13, u' '));
    }
}

TEST(RiordinoRisultatiGara, EqualPerformancesKeepThePendingEntryFirst) {
    // The pending 1500 goes ahead of the stored 1500, so the codes come out as 003, 001, 002.
    Record r = giocatore({voce(1500, "001"), voce(1400, "002")}, voce(1500, "003"));
    subRiordinaRisultatiGara(r, 3);
    EXPECT_EQ(risultatoGara(r, 1).codiceTorneo(), "003");
    EXPECT_EQ(risultatoGara(r, 2).codiceTorneo(), "001");
    EXPECT_EQ(risultatoGara(r, 3).codiceTorneo(), "002");
    // The entries travel whole.
    EXPECT_EQ(risultatoGara(r, 1).testo(), voce(1500, "003"));
}

TEST(RiordinoRisultatiGara, AScoreOfFiveDigitsAndOneBeyond) {
    // 24 * 2400 = 57600 fills all five characters of the score field.
    std::vector<QString> v(24, voce(2400));
    Record r = giocatore(v, QString(13, u' '));
    subRiordinaRisultatiGara(r, 24);
    EXPECT_EQ(r.get("PunteggioGrandPrix"), "57600");
    // 24 results of 4200 make 100800, which five characters cannot hold: error 6, record unchanged.
    Record troppo = giocatore(std::vector<QString>(24, voce(4200)), voce(4200));
    // The copy is taken before the call. Comparing whole records at the end shows that the error
    // comes before any field changes, the pending entry included.
    const Record prima = troppo;
    try {
        subRiordinaRisultatiGara(troppo, 24);
        // Reached only if the call returns normally, so a missing error can't pass unnoticed.
        FAIL() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::Overflow);
    }
    EXPECT_EQ(troppo, prima);
}
