// The printed rating tables for the federation and for FIDE, on the recording printer: pages and
// blocks, the positions of a card, its summary lines, the header texts, fonts and line width.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/StampanteRegistrata.h"
#include "rating/TabelleElo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "rating/TorneoElo.h"

using namespace talmor;
using namespace talmor::test;
using Tipo = StampanteRegistrata::Tipo;
using Op = StampanteRegistrata::Operazione;

namespace {

// n players of `turni` rounds, each changed by `riempi` (given his number); the tournament record
// carries the header's data.
void torneo(const InstallazioneTemp &inst, int n, int turni,
            const std::function<void(int, Record &)> &riempi = {}) {
    // The current and active rounds are both the last one. With `turni` 0 this gives a tournament
    // without rounds, which the K line check relies on.
    scriviTorneo(inst, {.giocatori = n, .turni = turni, .turnoInCorso = turni, .turnoAttivo = turni});
    // DataInizio is a date the header reformats, while DataFine is free text it must print
    // unchanged. Localita starts with two blanks, which the federation's table keeps and the FIDE
    // table drops.
    campiTorneo(inst, {{"Denominazione", "OPEN DI PRIMAVERA"},
                       {"DataInizio", "01/03/24"},
                       {"DataFine", "3 marzo"},
                       {"Localita", "  MILANO"},
                       {"Provincia", "MI"},
                       {"Arbitro", "ROSSI PAOLO"},
                       {"QualificaArbitro", "AN"}});
    std::vector<Record> g;
    for (int k = 1; k <= n; ++k)
        g.push_back(giocatore(QStringLiteral("GIOCATORE NUMERO %1 LUNGO").arg(k), [&](Record &r) {
            // The ratings carry the player's number, 1500 + k national and 1600 + k FIDE, so a
            // printed rating tells whose record was read: 1503 is player 3's EloCorrente, 1602 is
            // player 2's EloFide.
            r.set("EloCorrente", QStringLiteral("%1").arg(1500 + k));
            r.set("EloFide", QStringLiteral("%1").arg(1600 + k));
            r.set("KappaCorrente", "20");
            r.set("SiglaProvincia", "MI");
            r.set("NazioneFIDE", "ITA");
            r.set("Categoria", "1N");
            r.set("TotalePunti", " 2");
            r.set("PosizioneClassifica", "  4");
            r.set("CodiceFIDE", "  12345");
            r.set("DataNascita", "010190");
            // Runs after the defaults, so a test can replace them for a single player, such as an
            // empty CodiceFIDE for player 2.
            if (riempi) riempi(k, r);
        }));
    scriviGiocatori(inst, "Prova", g);
}

// Prints one table and returns what the printer recorded, in printing order. The state is built
// here, not read back from the tournament record, so `n` and `turni` have to be the values given
// to torneo() for the same folder.
std::vector<Op> stampa(const InstallazioneTemp &inst, int n, int turni, TabellaEloStampata t) {
    Stato s = statoTorneo("Prova", n, turni);
    // statoTorneo() sets the active round but leaves NumeroTurni alone, so it is filled in here.
    s.NumeroTurni = static_cast<std::int16_t>(turni);
    StampanteRegistrata p;
    // Starts in landscape so that the portrait expected of every operation can only come from the
    // printing itself.
    p.setOrientamento(Orientamento::Orizzontale);
    stampaTabelleElo(p, Installazione(inst.cartella()), s, t);
    return p.operazioni;
}

// The texts printed at (x, y) on page 1, in order.
QStringList testiA(const std::vector<Op> &ops, double x, double y, int pagina = 1) {
    QStringList v;
    // Positions are doubles compared with ==, so an expected coordinate must be computed to
    // exactly the printed value; there is no tolerance.
    for (const Op &o : ops)
        if (o.tipo == Tipo::Testo && o.x == x && o.y == y && o.pagina == pagina) v << o.testo;
    return v;
}

// The texts of the line at y, left to right from x1 to x2.
QStringList riga(const std::vector<Op> &ops, double y, double x1, double x2) {
    // Texts stay in the order they were printed; nothing sorts them by x. The right end x2 is
    // excluded, so neighbouring cards 1900 apart can be read without overlap.
    QStringList v;
    for (const Op &o : ops)
        if (o.tipo == Tipo::Testo && o.y == y && o.x >= x1 && o.x < x2 && o.pagina == 1) v << o.testo;
    return v;
}

// Counts the operations of one kind; page 0 means the whole document.
int quante(const std::vector<Op> &ops, Tipo t, int pagina = 0) {
    return int(std::count_if(ops.begin(), ops.end(),
                             [&](const Op &o) { return o.tipo == t && (pagina == 0 || o.pagina == pagina); }));
}

}  // namespace

// Fifteen players fill a page as three blocks of five, one rectangle each. The page break follows
// the full page even when no player is left, so 15 and 16 players both give one NuovaPagina; with
// 16 the last player opens page 2 alone.
TEST(TabelleElo, PagesOfFifteenPlayers) {
    for (auto t : {TabellaEloStampata::FSI, TabellaEloStampata::FIDE}) {
        SCOPED_TRACE(int(t));
        {
            InstallazioneTemp inst;
            torneo(inst, 15, 3);
            const auto ops = stampa(inst, 15, 3, t);
            ASSERT_GE(ops.size(), 2u);
            EXPECT_EQ(ops[ops.size() - 2].tipo, Tipo::NuovaPagina);
            EXPECT_EQ(ops.back().tipo, Tipo::FineDocumento);
            EXPECT_EQ(quante(ops, Tipo::Rettangolo), 3);
            // The last operation, FineDocumento, is left out: it comes after the page break, so
            // its page number is not tied to page 1.
            for (std::size_t i = 0; i + 1 < ops.size(); ++i) EXPECT_EQ(ops[i].pagina, 1);
            for (const Op &o : ops) EXPECT_EQ(o.orientamento, Orientamento::Verticale);
        }
        {
            InstallazioneTemp inst;
            torneo(inst, 16, 3);
            const auto ops = stampa(inst, 16, 3, t);
            EXPECT_EQ(ops.back().tipo, Tipo::FineDocumento);
            EXPECT_EQ(quante(ops, Tipo::NuovaPagina), 1);
            EXPECT_EQ(quante(ops, Tipo::FineDocumento), 1);
            EXPECT_EQ(quante(ops, Tipo::Rettangolo, 2), 1);
            EXPECT_EQ(testiA(ops, 500, 500, 2), QStringList{"Nome del Torneo: OPEN DI PRIMAVERA   "});
            const QString titolo = t == TabellaEloStampata::FSI ? "Report Elo-FSI. Pagina " : "Report Elo-FIDE. Pagina ";
            EXPECT_EQ(testiA(ops, 7500, 1500, 2), QStringList{titolo + " 2  di  2 "});
            // The name is cut to 18 characters: "GIOCATORE NUMERO 16 LUNGO" loses its final 6 and
            // reads like player 1's. The number in the next line is what proves that this is card
            // 16.
            EXPECT_EQ(testiA(ops, 600, 1750, 2), QStringList{"GIOCATORE NUMERO 1"});
            EXPECT_EQ(testiA(ops, 600, 1950, 2), QStringList{" 16   " + QString(t == TabellaEloStampata::FSI ? "MI" : "ITA") + "   1N"});
            // Nothing of a second card on page 2.
            EXPECT_TRUE(testiA(ops, 2500, 1750, 2).isEmpty());
            EXPECT_EQ(ops.back().pagina, 2);
        }
        {
            InstallazioneTemp inst;
            torneo(inst, 0, 3);
            const auto ops = stampa(inst, 0, 3, t);
            // Without players not even the header or a page break is printed, only the end of the
            // document.
            ASSERT_EQ(ops.size(), 1u);
            EXPECT_EQ(ops[0].tipo, Tipo::FineDocumento);
        }
    }
}

TEST(TabelleElo, HeaderTextsFontsAndLineWidth) {
    InstallazioneTemp inst;
    torneo(inst, 2, 1);
    struct Caso {
        TabellaEloStampata t;
        const char *fontTitoli;
        double dimensione;
        const char *luogo, *pagina;
    } casi[] = {{TabellaEloStampata::FSI, "Times New Roman", 14, "Luogo:   MILANO            (MI)",
                 "Report Elo-FSI. Pagina  1  di  1 "},
                {TabellaEloStampata::FIDE, "Arial", 12, "Luogo: MILANO (MI)", "Report Elo-FIDE. Pagina  1  di  1 "}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.fontTitoli);
        const auto ops = stampa(inst, 2, 1, c.t);
        ASSERT_GE(ops.size(), 5u);
        // Height of a title line: points times 20, times the recorder's line factor, so 280 or 240
        // units before the factor. Inside this loop the name hides the helper riga().
        const double riga = c.dimensione * 20 * StampanteRegistrata::kFattoreRiga;
        EXPECT_EQ(ops[0].testo, "Nome del Torneo: OPEN DI PRIMAVERA   ");
        EXPECT_EQ(ops[0].y, 500);
        // The start date is rewritten from 01/03/24 to 01-mar-24; the end, which is not in that
        // form, passes through as stored.
        EXPECT_EQ(ops[1].testo, "Inizio il: 01-mar-24       Fine il: 3 marzo ");
        EXPECT_EQ(ops[1].x, 500);
        EXPECT_EQ(ops[1].y, 500 + riga);
        EXPECT_EQ(ops[2].testo, QString::fromUtf8(c.luogo));
        EXPECT_EQ(ops[2].x, 6000);
        EXPECT_EQ(ops[2].y, 500 + riga);
        EXPECT_EQ(ops[3].testo, "Arbitro principale: AN  ROSSI PAOLO         ");
        EXPECT_EQ(ops[3].y, 500 + 2 * riga);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ops[std::size_t(i)].font, QString::fromUtf8(c.fontTitoli));
            EXPECT_EQ(ops[std::size_t(i)].dimensione, c.dimensione);
        }
        EXPECT_EQ(ops[4].testo, QString::fromUtf8(c.pagina));
        EXPECT_EQ(ops[4].dimensione, 8);
        for (const Op &o : ops) {
            if (o.tipo == Tipo::Linea || o.tipo == Tipo::Rettangolo) {
                EXPECT_EQ(o.spessore, 6);
            }
            // The address difference is the operation's index, valid because the loop takes
            // references into the vector. Texts from index 4 on, after the four title texts, use
            // size 8.
            if (o.tipo == Tipo::Testo && &o - &ops[0] >= 4) {
                EXPECT_EQ(o.font, c.t == TabellaEloStampata::FSI ? "Times New Roman" : "Arial");
                EXPECT_EQ(o.dimensione, 8);
            }
        }
    }
}

// Player 5's opponents take three digits a round, 001 to 004 and then 000, and his results one
// character. The letters a and b print as + and -, and opponent 000 leaves the rating column
// without any text.
TEST(TabelleElo, CardPositionsAndTheBlocksBottom) {
    InstallazioneTemp inst;
    torneo(inst, 5, 5, [](int k, Record &r) {
        if (k == 5) {
            r.set("SorteggioAvversario", "001002003004000");
            r.set("Risultato", QStringLiteral("10\u00BDab"));
        }
    });
    const auto ops = stampa(inst, 5, 5, TabellaEloStampata::FSI);
    // Card 5 of block 1: L = 8100; round r at y 2500 + 250 r.
    const struct {
        int r;
        const char *risultato, *elo;
    } righe[] = {{1, "1", "1501 "}, {2, "0", "1502 "}, {3, "\u00BD", "1503 "}, {4, "+", "1504 "}, {5, "-", nullptr}};
    for (const auto &c : righe) {
        SCOPED_TRACE(c.r);
        const double y = 2500 + 250 * c.r;
        EXPECT_EQ(testiA(ops, 8200, y), QStringList{basic::Str(c.r) + " "});
        EXPECT_EQ(testiA(ops, 9640, y), QStringList{QString::fromUtf8(c.risultato)});
        EXPECT_EQ(testiA(ops, 9100, y), c.elo ? QStringList{QString::fromLatin1(c.elo)} : QStringList{});
    }
    // Card 1's result column: 1700 from its left edge.
    EXPECT_EQ(testiA(ops, 2200, 2750).size(), 1);

    // The rules of the block: its frame, the header line and the card columns.
    int verticali = 0;
    // Selects the vertical rule 300 to the right of card 5's left edge (8400 - 8100). It must end
    // with the last round: 2700 + 250 * 5 = 3950.
    for (const Op &o : ops)
        if (o.tipo == Tipo::Linea && o.x == o.x2 && o.x == 8400 && o.y < 4800) {
            EXPECT_EQ(o.y, 2700);
            EXPECT_EQ(o.y2, 2700 + 250 * 5);
            ++verticali;
        }
    EXPECT_EQ(verticali, 1);

    // Eleven rounds still fit the block. The summary starts at 2700 + 250 * 11 = 5450, so K stands
    // at 5950 and the birth date at 6150, both above the bottom at 6200.
    for (auto t : {TabellaEloStampata::FSI, TabellaEloStampata::FIDE}) {
        InstallazioneTemp undici;
        torneo(undici, 1, 11);
        const auto o = stampa(undici, 1, 11, t);
        const double fondo = 4800 + 1400;  // block 1
        if (t == TabellaEloStampata::FSI)
            EXPECT_EQ(testiA(o, 600, fondo - 250), QStringList{"K"});
        else
            EXPECT_EQ(testiA(o, 600, fondo - 50), QStringList{"Bd - 010190"});
    }
}

TEST(TabelleElo, NationalSummaryLines) {
    InstallazioneTemp inst;
    struct Caso {
        const char *variazione;
        QStringList stampati;
    } casi[] = {{"+12", {"+", " 12 "}}, {"-7", {"-", " 7 "}}, {"0 (1\u00B0", {"0"}}, {"", {"0"}}};
    // The four cards differ only in the rating change; their rounds are identical, so player 2
    // even meets himself. The printing just looks up the opponent's number.
    torneo(inst, 4, 5, [&](int k, Record &r) {
        r.set("VariazioneEloIntera", QString::fromUtf8(casi[k - 1].variazione));
        r.set("TotalePunti", " 3.5");
        r.set("SorteggioAvversario", "002003000004002");
        r.set("Risultato", QStringLiteral("a1A.\u00BD"));
    });
    const auto ops = stampa(inst, 4, 5, TabellaEloStampata::FSI);
    // The summary hangs below the last round: 2700 + 250 * 5 = 3950, and its two lines follow at
    // 300 and 500 more.
    const double b = 4800 - 2100 + 250 * 5;
    for (int l = 1; l <= 4; ++l) {
        SCOPED_TRACE(l);
        const double sinistra = 500 + 1900 * (l - 1);
        QStringList attesi{"Vz", " 4 "};
        // A signed change is two texts, the sign and the number, while an empty change or the
        // winner's "0 (1°" is the single text 0. The list therefore has five or four entries.
        attesi << casi[l - 1].stampati << " 2,5 ";
        EXPECT_EQ(riga(ops, b + 300, sinistra, sinistra + 1900), attesi);
        EXPECT_EQ(testiA(ops, sinistra + 500, b + 300), QStringList{" 4 "});
        EXPECT_EQ(testiA(ops, sinistra + 1500, b + 300), QStringList{" 2,5 "});
        EXPECT_EQ(riga(ops, b + 500, sinistra, sinistra + 1900), (QStringList{"K", " 20 "}));
        // Forfeit and bye against a numbered opponent still print his rating; no opponent, none.
        const double y = 2500;
        EXPECT_EQ(testiA(ops, sinistra + 1000, y + 250), QStringList{"1502 "});
        EXPECT_EQ(testiA(ops, sinistra + 1000, y + 750), QStringList{});
        // Round 4 holds ".", no result, yet the opponent's rating is printed.
        EXPECT_EQ(testiA(ops, sinistra + 1000, y + 1000), QStringList{"1504 "});
    }
    // The card's rating line.
    EXPECT_EQ(testiA(ops, 600, 2150), QStringList{"1501   3.5"});

    // With no round the K line prints 0.
    InstallazioneTemp zero;
    // torneo() still writes a KappaCorrente of 20, so the 0 comes from the missing rounds and not
    // from an empty field.
    torneo(zero, 1, 0);
    EXPECT_EQ(riga(stampa(zero, 1, 0, TabellaEloStampata::FSI), 4800 - 2100 + 500, 500, 2400),
              (QStringList{"K", " 0 "}));
}

TEST(TabelleElo, FideSummaryLines) {
    InstallazioneTemp inst;
    torneo(inst, 3, 4, [](int k, Record &r) {
        if (k == 1) {
            // A forfeit against a FIDE-rated opponent is no FIDE game; nor a game v one without FIDE rating.
            r.set("SorteggioAvversario", "002003002003");
            r.set("Risultato", QStringLiteral("a1\u00BD0"));
        }
        if (k == 2) r.set("CodiceFIDE", "");
        if (k == 3) r.set("EloFide", "   0");
    });
    const auto ops = stampa(inst, 3, 4, TabellaEloStampata::FIDE);
    const double b = 4800 - 2100 + 250 * 4;
    // Only round 3 counts, the draw with player 2: one game, average 1602 and half a point,
    // printed as ,5 without a leading zero.
    EXPECT_EQ(riga(ops, b + 300, 500, 2400), (QStringList{"Rc - ", " 1 ", " 1602 ", " ,5 "}));
    EXPECT_EQ(testiA(ops, 1500, 2500 + 250), QStringList{});  // the forfeit
    EXPECT_EQ(testiA(ops, 1500, 2500 + 500), QStringList{});  // v unrated
    EXPECT_EQ(testiA(ops, 1500, 2500 + 750), QStringList{"1602"});
    EXPECT_EQ(testiA(ops, 600, b + 500), QStringList{"Co - 12345"});
    EXPECT_EQ(testiA(ops, 600, b + 700), QStringList{"Bd - 010190"});
    // Standing, FIDE rating and points, in that order; the national card has the rating first and
    // no standing.
    EXPECT_EQ(testiA(ops, 600, 2150), QStringList{"  4 1601  2  "});
    // Player 2 played no FIDE game.
    EXPECT_EQ(riga(ops, b + 300, 2400, 4300), QStringList{"Rc - "});
    EXPECT_EQ(testiA(ops, 2500, b + 500), QStringList{"Co - "});
}

TEST(TabelleElo, ARecordPastTheFileEndPrintsBlanks) {
    InstallazioneTemp inst;
    torneo(inst, 1, 1, [](int, Record &r) {
        r.set("SorteggioAvversario", "007");
        r.set("Risultato", "1");
    });
    const auto ops = stampa(inst, 1, 1, TabellaEloStampata::FSI);
    // Opponent 7 does not exist in a file of one record. Five blanks, as wide as a printed "1501
    // ", take the place of the rating, unlike opponent 000, for whom no text is printed.
    EXPECT_EQ(testiA(ops, 1500, 2750), QStringList{"     "});
}
