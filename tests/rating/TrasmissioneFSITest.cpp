// The federation's results file: each field of a player's line, the header, the FIDE figures taken
// from the report by player number, and a failed write that leaves the earlier file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/TorneoElo.h"
#include "rating/TrasmissioneFSI.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QString kMezzo(QChar(0xBD));

// A player with every field the line reads; `cambia` then alters it.
Record giocatoreCompleto(const std::function<void(Record &)> &cambia = {}) {
    // The single game, a win against player 2 in round 1, gives the rounds field something to
    // show; the record stays in memory and no file is needed.
    Record r = giocatoreElo("ROSSI MARIO", "1900", "20", {{2, "1"}});
    r.set("Categoria", "1N");
    r.set("SiglaProvincia", "MI");
    r.set("DataNascita", "010180");
    r.set("CodiceFIDE", "860123");
    r.set("NazioneFIDE", "ITA");
    r.set("VariazioneEloTagliata", "+5");
    r.set("CodiceIndividualeFSI", "12345");
    r.set("PromozioneOttenuta", "da 3N a 2N");
    // Comes last so that a case can overwrite or blank what was set above.
    if (cambia) cambia(r);
    return r;
}

// Field `n` (1 to 15) of the player's line in a tournament of `turni` rounds.
QString campo(const Record &g, int n, int turni = 1) {
    // The FIDE figures are passed ready-made and fill fields 11 to 13, so one argument supplies
    // three of the fifteen. A comma inside another field would shift those after it, which the
    // count catches.
    const QStringList campi = rigaTrasmissioneFSI(g, turni, QStringLiteral("0,0,0.0")).split(u',');
    EXPECT_EQ(campi.size(), 15);
    // value() gives an empty string when the line is too short, so a wrong line fails the
    // comparison instead of reading past the list.
    return campi.value(n - 1);
}

// A report grid as the FIDE data report leaves it: header row, then the rows given (15 cells each).
void riempiReport(GridData &g, const std::vector<QStringList> &righe) {
    // Row 0 stays as the header, so the first given row lands in grid row 1.
    g.setCols(15);
    g.setRows(1 + int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r)
        for (int c = 0; c < 15; ++c) g.setTextMatrix(r + 1, c, righe[r].value(c));
}

// A row of the report: "Sort." and the cells of "Gioc.", "Media", "P.O.", "Part.Tranche", "Punti Tranche".
QStringList rigaReport(int sort, const char *gioc, const char *media, const char *po, const char *tranche,
                       const char *puntiTranche) {
    // The indexes are the report's grid columns and do not follow the parameter order: P.O. is
    // column 7, Media column 9. They must agree with the columns campiFIDETrasmissione() reads.
    QStringList r(15);
    r[1] = QString::number(sort);
    r[5] = QString::fromUtf8(gioc);
    r[9] = QString::fromUtf8(media);
    r[7] = QString::fromUtf8(po);
    r[11] = QString::fromUtf8(tranche);
    r[12] = QString::fromUtf8(puntiTranche);
    return r;
}

}  // namespace

// Covers the rewriting of single fields. The national code is brought to seven digits, 12345 to
// 0012345 and 12345678 to its last seven, but an empty one is a plain 0. An Italian, blank or
// never written federation gives way to the province. A promotion keeps only the category reached,
// and only if that starts with a digit: 2N stays, CM is dropped.
TEST(TrasmissioneFSI, EachFieldOfAPlayersLine) {
    struct Caso {
        const char *descrizione;
        int campo;
        // An empty function leaves the complete player as he is.
        std::function<void(Record &)> cambia;
        QString atteso;
    } casi[] = {
        {"five-digit code", 1, {}, "0012345"},
        {"no national code", 1, [](Record &r) { r.set("CodiceIndividualeFSI", ""); }, "0"},
        {"eight-digit code", 1, [](Record &r) { r.set("CodiceIndividualeFSI", "12345678"); }, "2345678"},
        {"FIDE code trimmed", 2, [](Record &r) { r.set("CodiceFIDE", "  860123"); }, "860123"},
        {"no FIDE code", 2, [](Record &r) { r.set("CodiceFIDE", ""); }, "0"},
        {"name", 3, [](Record &r) { r.set("CognomeNome", "D ANGELO PAOLO"); }, "D ANGELO PAOLO"},
        {"category", 4, {}, "1N"},
        {"Italian", 5, {}, "MI"},
        {"blank federation", 5, [](Record &r) { r.set("NazioneFIDE", ""); }, "MI"},
        {"federation never written", 5, [](Record &r) { r.setByte("NazioneFIDE", QByteArray(3, '\0')); },
         "MI"},
        {"foreign federation", 5, [](Record &r) { r.set("NazioneFIDE", "GER"); }, "GER"},
        {"birth date as stored", 6, [](Record &r) { r.set("DataNascita", "0 0180"); }, "0 0180"},
        {"rating change with +", 10, [](Record &r) { r.set("VariazioneEloTagliata", "+12"); }, "12"},
        {"negative rating change", 10, [](Record &r) { r.set("VariazioneEloTagliata", "-7"); }, "-7"},
        {"the winner's change", 10, [](Record &r) { r.set("VariazioneEloTagliata", "0 (1\u00B0"); }, "0"},
        {"change with a blank", 10, [](Record &r) { r.set("VariazioneEloTagliata", " 0"); }, "0"},
        {"promotion", 14, {}, "2N"},
        {"no promotion", 14, [](Record &r) { r.set("PromozioneOttenuta", ""); }, ""},
        {"promotion not a number", 14, [](Record &r) { r.set("PromozioneOttenuta", "da 1N a CM"); }, ""},
        {"promotion never written", 14,
         [](Record &r) { r.setByte("PromozioneOttenuta", QByteArray(10, '\0')); }, ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(campo(giocatoreCompleto(c.cambia), c.campo), c.atteso) << c.descrizione;
}

TEST(TrasmissioneFSI, NationalRatingKAndFideRating) {
    struct Caso {
        const char *eloFide, *elo, *kappa;
        QString campi7a9;
    } casi[] = {
        {"2105", "2050", "30", "0,30,2105"},  // FIDE-rated: no national rating
        {"", "1800", "", "0,0,0"},            // no K
        {"", "-1600", "20", "-1600,20,0"},    // an estimated rating keeps its "-"
        {"", "1750 ", "20", "1750,20,0"},
    };
    // Fields 7 to 9 are compared together because they depend on each other: a FIDE rating of 2105
    // forces the national rating to 0 although 2050 is stored, while K is still sent.
    for (const Caso &c : casi) {
        Record g = giocatoreCompleto([&](Record &r) {
            r.set("EloFide", c.eloFide);
            r.set("EloCorrente", c.elo);
            r.set("KappaCorrente", c.kappa);
        });
        EXPECT_EQ(campo(g, 7) + u',' + campo(g, 8) + u',' + campo(g, 9), c.campi7a9) << c.eloFide << c.kappa;
    }
}

TEST(TrasmissioneFSI, FiveCharactersARound) {
    // Draw against 2, forfeit loss against 7, a bye alone, nothing, win against 12; rounds 6 to 9 not
    // paired yet.
    Record g = giocatoreElo("ROSSI MARIO", "1900", "20", {{2, "½"}, {7, "b"}, {0, "A"}, {0, "."}, {12, "1"}});
    const QString turni = campo(g, 15, 9);
    // Five characters a round: 1 for the two games actually played and 0 otherwise, the opponent
    // in three digits, then 1 for the win and the bye, 2 for the forfeit loss, 3 for the draw and
    // for a round with nothing. The win against 12 is thus 1, 012, 1.
    EXPECT_EQ(turni, QStringLiteral("10023"
                                    "00072"
                                    "00001"
                                    "00003"
                                    "10121"
                                    "00003"
                                    "00003"
                                    "00003"
                                    "00003"));
    // Nine rounds of five characters; rounds not paired yet still take their place.
    EXPECT_EQ(turni.size(), 45);
}

TEST(TrasmissioneFSI, TheWholeLineWithTwoCommasForNoPromotion) {
    Record g = giocatoreCompleto([](Record &r) { r.set("PromozioneOttenuta", ""); });
    // The FIDE figures are inserted unchanged, and the empty field 14 leaves the two commas before
    // the rounds. Round 2 has no game and closes the line with 00003.
    EXPECT_EQ(rigaTrasmissioneFSI(g, 2, QStringLiteral("1,1900,1.0")),
              QStringLiteral("0012345,860123,ROSSI MARIO,1N,MI,010180,1900,20,0,5,1,1900,1.0,,1002100003"));
}

TEST(TrasmissioneFSI, FideFiguresFromTheReportRowOfThePlayer) {
    // Rows in name order, not in player order: each player is found by "Sort.".
    GridData g;
    // Player 1's row has no "Gioc." or "P.O.", so his figures must come from the tranche columns:
    // 1 game and 0,5 points.
    riempiReport(g, {rigaReport(3, "5", "2150", "2,5", "", ""), rigaReport(1, "", "1900", "", "1", "0,5"),
                     rigaReport(4, "4", "2000", "4", "", ""), rigaReport(5, "2", "", "0", "", "")});
    // Points change from comma to point and get one decimal, 4 becoming 4.0. An empty average is
    // 0, and player 2, who has no row, gets zeros. With nessunFIDE set the row is ignored even
    // though player 3 has one, and the last zero has no decimal.
    struct Caso {
        int giocatore;
        bool nessunFIDE;
        QString atteso;
    } casi[] = {
        {3, false, "5,2150,2.5"}, {1, false, "1,1900,0.5"}, {4, false, "4,2000,4.0"},
        {5, false, "2,0,0.0"},    {2, false, "0,0,0.0"},    {3, true, "0,0,0"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(campiFIDETrasmissione(g, c.nessunFIDE, c.giocatore), c.atteso)
            << c.giocatore << c.nessunFIDE;
}

TEST(TrasmissioneFSI, HeaderLines) {
    Record t(layoutRecordTorneo());
    t.set("Denominazione", " OPEN DI MILANO");
    t.set("Localita", "MILANO");
    t.set("DataInizio", "01/03/24");
    t.set("DataFine", "03/03/24");
    t.set("Arbitro", "BIANCHI ELENA");
    t.setCifre("NumeroTurni", 5);
    t.setNumero("NumeroGiocatori", 6);
    // The name loses its leading blank. Both dates share one line as day, month and four-digit
    // year: 01/03/24 becomes 01032024.
    EXPECT_EQ(intestazioneTrasmissioneFSI(t),
              (QStringList{"OPEN DI MILANO", "MILANO", "01032024,03032024", "BIANCHI ELENA", "5", "6"}));
}

TEST(TrasmissioneFSI, AFailedWriteLeavesTheEarlierFile) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.giocatori = 1, .turni = 1});
    // Known contents at the target path, so that any overwriting or truncation shows in the byte
    // comparison below.
    inst.scrivi("txt\\Prova.csv", "earlier\r\n");
    const Installazione installazione(inst.cartella());
    const Stato s = statoTorneo("Prova", 1, 0);
    // The header is written, then the player file is missing.
    try {
        scriviFileTrasmissioneFSI(installazione, s, GridData(), true);
        // Reached only if the call returns normally, so a missing error fails the test too.
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::FileNotFound);
    }
    EXPECT_EQ(inst.leggi("txt\\Prova.csv"), QByteArray("earlier\r\n"));
    // Looking for the missing player file must not create an empty one.
    EXPECT_FALSE(inst.esiste("tornei\\Prova.plr"));
    // Nothing may be left at the killFile() path after the failure.
    EXPECT_FALSE(QFile::exists(installazione.killFile()));

    // Without the folder txt nothing is written either.
    scriviGiocatori(inst, "Prova", {giocatoreCompleto()});
    QFile::remove(installazione.percorso("txt\\Prova.csv"));
    // Stops the test if the folder survives, since the write would then not meet the condition
    // being checked.
    ASSERT_TRUE(QDir(installazione.percorso("txt")).removeRecursively());
    try {
        scriviFileTrasmissioneFSI(installazione, s, GridData(), true);
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::PathNotFound);
    }
    EXPECT_FALSE(QFile::exists(installazione.killFile()));
}
