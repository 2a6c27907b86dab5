// Team points and tie-breaks from the stored rounds, through the per-command reader and through the
// operations that read their files on every call (both must agree); the board characters, the boards
// per match and the round file of a team tournament.
#include <gtest/gtest.h>

#include "platform/Errore.h"
#include "teams/PuntiSquadre.h"
#include "teams/TorneoSquadre.h"
#include "teams/TurniSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QString kMezzo(QChar(0xBD));

// Four boards; rounds 1 to 5 counted (TurnoInCorso 5), tie-breaks over 7 rounds.
//   team 1: r1 2½ v 2, r2 2 v 3, r3 1½ v 4, r4 bye, r5 v 2 paired not stored, r6 v 99 (no team)
//   team 2: r1 1½ v 1, r2 3 v 4, r3 1½ v 3, r4 bye, r5 v 1 not stored (a blank), r6 4 after the round
//   team 3: r1 2 v 4, r2 2 v 1, r3 2½ v 2; team 4: r1 2 v 3, r2 1 v 2, r3 2½ v 1
//   team 5: one opponent (team 1, 1 point); team 6: no opponent ever.
// Board points 6, 6, 6½, 5½; match points 3, 2, 4, 3.
class PuntiTorneo : public testing::Test {
protected:
    PuntiTorneo() {
        scriviTorneoSquadre(inst, "Coppa", 7, 5, "4",
                            {
                                {"Uno", "RM", {2.5, 2, 1.5, -1, -1}, {2, 3, 4, 0, 2, 99}},
                                {"Due", "MI", {1.5, 3, 1.5, -1, -1, 4}, {1, 4, 3, 0, 1}},
                                {"Tre", "NA", {2, 2, 2.5}, {4, 1, 2}},
                                {"Quattro", "TO", {2, 1, 2.5}, {3, 2, 1}},
                                {"Cinque", "FI", {1}, {1}},
                                {"Sei", "BO", {}, {}},
                            });
        // Team 2's round 5 holds a blank: paired, not stored.
        FileCasuale f(inst.percorso("tornei\\Coppa.sqd"), 512);
        Record due = f.leggiRecord(2, layoutRecordSquadra());
        QByteArray p = due.getByte("PuntiScacchieraTurno");
        p[4] = ' ';
        due.setByte("PuntiScacchieraTurno", p);
        f.scriviRecord(2, due);
        stato.NomeFile = "Coppa";
        stato.TurnoInCorso = 5;
        stato.NumeroTurni = 7;
    }
    FileDelTorneo file() const { return FileDelTorneo(Installazione(inst.cartella()), "Coppa"); }

    InstallazioneTemp inst;
    Stato stato;
};

struct Valori {
    double pi, ps, buhI, buhS, scaI, scaS, sbI, sbS;
};

// The values of team t both ways; they must agree.
Valori valori(const FileDelTorneo &file, const Stato &stato, int t, int scacchiere) {
    const PuntiSquadre p(file, stato);
    const Valori v{p.puntiIndividuali(t),        p.puntiSquadra(t),
                   p.buholzPuntiIndividuali(t),  p.buholzPuntiSquadra(t),
                   p.scartoPuntiIndividuali(t),  p.scartoPuntiSquadra(t),
                   p.sonneborgPuntiIndividuali(t, scacchiere), p.sonneborgPuntiSquadra(t, scacchiere)};
    EXPECT_EQ(funPuntiIndividuali(file, stato, t), v.pi);
    EXPECT_EQ(funPuntiSquadra(file, stato, t), v.ps);
    EXPECT_EQ(funBuholzPuntiIndividuali(file, stato, t), v.buhI);
    EXPECT_EQ(funBuholzPuntiSquadra(file, stato, t), v.buhS);
    EXPECT_EQ(funScartoPuntiIndividuali(file, stato, t), v.scaI);
    EXPECT_EQ(funScartoPuntiSquadra(file, stato, t), v.scaS);
    EXPECT_EQ(funSonneborgPuntiIndividuali(file, stato, t, scacchiere), v.sbI);
    EXPECT_EQ(funSonneborgPuntiSquadra(file, stato, t, scacchiere), v.sbS);
    return v;
}

}  // namespace

TEST_F(PuntiTorneo, PointsAndTieBreaksOfEveryTeam) {
    struct Caso {
        int squadra, scacchiere;
        Valori atteso;
    } casi[] = {
        // Opponents 2, 3, 4 and 2 again (round 5, paired only: in Buchholz and the weakest, not in
        // Sonneborn-Berger); the bye and team 99 skipped. SB: won 2½ of 4 (+P), drew 2-2 (+P/2), lost.
        {1, 4, {6, 3, 6 + 6.5 + 5.5 + 6 - 5.5, 2 + 4 + 3 + 2 - 2, 5.5, 2, 6 + 6.5 / 2, 2 + 4 / 2.0}},
        // With 5 boards, 2½ is a draw and 2 a loss.
        {1, 5, {6, 3, 18.5, 9, 5.5, 2, 6 / 2.0, 2 / 2.0}},
        // Round 6's points lie after TurnoInCorso.
        {2, 4, {6, 2, 6 + 5.5 + 6.5 + 6 - 5.5, 3 + 3 + 4 + 3 - 3, 5.5, 3, 5.5, 3}},
        {3, 4, {6.5, 4, 5.5 + 6 + 6 - 5.5, 3 + 3 + 2 - 2, 5.5, 2, 5.5 / 2 + 6 / 2 + 6, 3 / 2.0 + 3 / 2.0 + 2}},
        // A single opponent: Buchholz less the weakest 0.
        {5, 4, {1, 0, 0, 0, 6, 3, 0, 0}},
        // No opponent at all.
        {6, 4, {0, 0, -9999, -9999, 9999, 9999, 0, 0}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.squadra * 10 + c.scacchiere);
        const Valori v = valori(file(), stato, c.squadra, c.scacchiere);
        EXPECT_EQ(v.pi, c.atteso.pi);
        EXPECT_EQ(v.ps, c.atteso.ps);
        EXPECT_EQ(v.buhI, c.atteso.buhI);
        EXPECT_EQ(v.buhS, c.atteso.buhS);
        EXPECT_EQ(v.scaI, c.atteso.scaI);
        EXPECT_EQ(v.scaS, c.atteso.scaS);
        EXPECT_EQ(v.sbI, c.atteso.sbI);
        EXPECT_EQ(v.sbS, c.atteso.sbS);
    }
}

TEST_F(PuntiTorneo, BeforeTheFirstRoundNothingCounts) {
    stato.TurnoInCorso = 0;
    const Valori v = valori(file(), stato, 1, 4);
    EXPECT_EQ(v.pi, 0);
    EXPECT_EQ(v.ps, 0);
    // The opponents stand, with their points so far: none.
    EXPECT_EQ(v.buhI, 0);
    EXPECT_EQ(v.scaI, 0);
    EXPECT_EQ(v.sbI, 0);
    for (int b = 1; b <= 30; ++b) EXPECT_EQ(PuntiSquadre(file(), stato).puntiScacchiera(b, 1), std::nullopt);
}

TEST_F(PuntiTorneo, PointsOnEachBoard) {
    scriviGiocatori(inst, "Coppa",
                    {
                        membro(1, "2222", "ab" + QString("x") + "A"),     // forfeits and an adjourned draw
                        membro(1, "3:..3", "11.." + kMezzo),                 // a substitute, and board 10
                        membro(2, "2", "1"),                                 // another team, same board
                        membro(1, "444", "0b0"),                             // every game lost
                        membro(1, "55", "Ab"),                               // a bye and a forfeit loss
                        membro(1, ".....6", ".....1"),                       // after TurnoInCorso
                    });
    struct Caso {
        int scacchiera;
        std::optional<double> atteso;
    } casi[] = {
        {1, std::nullopt}, {2, 1.5}, {3, 1.5}, {4, std::nullopt}, {5, std::nullopt}, {6, std::nullopt},
        {10, 1},           {30, std::nullopt},
    };
    const PuntiSquadre p(file(), stato);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.scacchiera);
        EXPECT_EQ(p.puntiScacchiera(c.scacchiera, 1), c.atteso);
        EXPECT_EQ(funCalcolaPuntiScacchiera(file(), stato, c.scacchiera, 1), c.atteso);
    }
    EXPECT_EQ(p.puntiScacchiera(2, 2), 1);
    EXPECT_EQ(p.puntiScacchiera(2, 3), std::nullopt);
}

TEST(PuntiSquadre, MatchPointsFromTheBoardPointsOfARound) {
    struct Caso {
        int scacchiere;
        double punti, incontro;
    } casi[] = {
        {4, 3, 2}, {4, 2.5, 2}, {4, 2, 1}, {4, 1.5, 0}, {4, 0, 0}, {5, 3, 2}, {5, 2.5, 1}, {5, 2, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.scacchiere * 100 + c.punti * 10);
        const Record r = recordSquadra({"S", "", {c.punti}, {}});
        EXPECT_EQ(puntiSquadra(r, 1, c.scacchiere), c.incontro);
        EXPECT_EQ(puntiIndividuali(r, 1), c.punti);
    }
    // A position never written, a blank, "." and "A" give nothing.
    Record r(layoutRecordSquadra());
    r.set("PuntiScacchieraTurno", QString(QChar(0)) + " .A");
    EXPECT_EQ(puntiIndividuali(r, 4), 0);
    EXPECT_EQ(puntiSquadra(r, 4, 4), 0);
}

TEST(TurniSquadre, BoardCharactersAndBoardsPerMatch) {
    for (auto [b, c] : std::vector<std::pair<int, QChar>>{{1, '1'}, {9, '9'}, {10, ':'}, {11, ';'}, {30, 'N'}}) {
        EXPECT_EQ(carattereScacchiera(b), c);
        EXPECT_EQ(scacchieraDaCarattere(c), b);
    }
    EXPECT_EQ(carattereScacchiera(0), QChar());
    EXPECT_EQ(carattereScacchiera(31), QChar());
    for (QChar c : {QChar('.'), QChar(' '), QChar(0), QChar('0'), QChar('O')})
        EXPECT_EQ(scacchieraDaCarattere(c), std::nullopt) << int(c.unicode());

    struct Caso {
        QByteArray campo;
        int scacchiere;
    } casi[] = {{"8 ", 8}, {" 5", 5}, {"  ", 4}, {QByteArray(2, '\0'), 4}, {"x ", 4}, {"0 ", 4}, {"31", 30}, {"30", 30}};
    for (const Caso &c : casi) {
        Record t(layoutRecordTorneo());
        t.setByte("NumeroGiocatoriSquadra", c.campo);
        EXPECT_EQ(scacchierePerIncontro(t), c.scacchiere) << c.campo.toStdString();
    }
}

TEST(TurniSquadre, TheRoundFileReadAsPairs) {
    InstallazioneTemp inst;
    const FileDelTorneo file(Installazione(inst.cartella()), "Coppa");
    inst.scrivi("tornei\\Coppa.2", "3\r\n1\r\n 4 \r\n2\r\n5\r\n0\r\n");
    EXPECT_EQ(leggiTurnoSquadre(file, 2), (std::vector<Scacchiera>{{3, 1}, {4, 2}, {5, 0}}));
    EXPECT_EQ(leggiTurnoSquadre(file, 2, 2), (std::vector<Scacchiera>{{3, 1}, {4, 2}}));
    auto errore = [&](int turno, std::optional<int> coppie) {
        try {
            leggiTurnoSquadre(file, turno, coppie);
        } catch (const ErroreBasic &e) {
            return e.numero();
        }
        return 0;
    };
    EXPECT_EQ(errore(2, 4), errn::InputPastEnd);
    EXPECT_EQ(errore(3, std::nullopt), errn::FileNotFound);
    inst.scrivi("tornei\\Coppa.4", "3\r\n1\r\n4\r\n");
    EXPECT_EQ(errore(4, std::nullopt), errn::InputPastEnd);
}
