// "Stampa moduli gara": the list lines of the round's matches and the printed match forms, on the
// recording printer.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/StampanteRegistrata.h"
#include "support/ScriptedUi.h"
#include "support/Scenario.h"
#include "teams/ModuliGara.h"
#include "teams/TorneoSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Op = StampanteRegistrata::Operazione;
using Tipo = StampanteRegistrata::Tipo;

// Copies the operations of one kind in the order they were printed, so the tests can rely on
// positions such as the first rectangle.
std::vector<Op> di(const StampanteRegistrata &s, Tipo tipo) {
    std::vector<Op> v;
    for (const Op &o : s.operazioni)
        if (o.tipo == tipo) v.push_back(o);
    return v;
}
// Finds the first operation with exactly this text, blanks included, on one page; null if there is
// none. The pointer leads into the recorder, which must outlive it and print nothing more
// meanwhile.
const Op *testo(const StampanteRegistrata &s, const QString &t, int pagina = 1) {
    for (const Op &o : s.operazioni)
        if (o.tipo == Tipo::Testo && o.testo == t && o.pagina == pagina) return &o;
    return nullptr;
}

// Titles and names are padded like fixed-width fields, and the white name also starts with two
// blanks, so the tests show where the form trims and where it prints the field as it is.
ModuloGara modulo(int scacchiere) {
    ModuloGara m;
    m.tavolo = 2;
    m.turno = 3;
    m.scacchiere = scacchiere;
    m.titolo1 = QString("Coppa Italia").leftJustified(30);
    m.titolo2 = QString("Roma").leftJustified(30);
    m.titolo3 = QString("2026").leftJustified(30);
    m.bianco = 7;
    m.nero = 4;
    m.nomeBianco = QString("  SQUADRA").leftJustified(40);
    m.nomeNero = QString("TORRE").leftJustified(40);
    return m;
}

// The y of every horizontal row line of the grid (the lines across the box below the heading row).
std::vector<double> righeGriglia(const StampanteRegistrata &s) {
    std::vector<double> y;
    // A grid of n boards gives n - 1 lines here, because its lower edge belongs to the rectangle.
    // The limit of 3700 leaves out the line under the headings, where the first row begins.
    for (const Op &o : di(s, Tipo::Linea))
        if (o.y == o.y2 && o.x == 3500 && o.x2 == 12500 && o.y > 3700) y.push_back(o.y);
    return y;
}

FileDelTorneo fileCoppa(const InstallazioneTemp &inst) { return FileDelTorneo(Installazione(inst.cartella()), "Coppa"); }

Record membroRosa(int squadra, char lettera, const QString &nome) {
    Record r = membro(squadra, "", "");
    r.set("CognomeNome", nome);
    r.set("OrdineScacchiera", QString(QLatin1Char(lettera)));
    r.set("Categoria", "1N");
    // The Elo is stored with a leading blank, yet the roster entry expected further down, "(1N
    // 1800)", has a single blank before the number.
    r.set("EloCorrente", " 1800");
    return r;
}

}  // namespace

// Columns start at fixed positions: table at 0, white number at 10, white name at 15, black number
// at 35, black name at 40. The line is filled to 120 characters and the blanks before the white
// name are dropped.
TEST(ModuliGara, ListLine) {
    const QString r = rigaModuloGara(12, 3, 45, "  Scacchi Roma ", "Torre");
    EXPECT_EQ(r.size(), 120);
    EXPECT_EQ(r.left(45), QString("12        3    Scacchi Roma        45   Torre"));
    EXPECT_EQ(r.mid(45).trimmed(), "");
    // A white name of 22 characters covers the black number; past 25 the black name cuts it.
    EXPECT_EQ(rigaModuloGara(1, 1, 2, "ABCDEFGHIJKLMNOPQRSTUV", "NERA").mid(10, 36),
              QString("1    ABCDEFGHIJKLMNOPQRSTUV   NERA").leftJustified(36));
    // The white name runs from 15 to 44 and the black one is laid over 40 to 43, so one X of the
    // longer name shows again after "NERA".
    EXPECT_EQ(rigaModuloGara(1, 1, 2, QString(30, 'X'), "NERA").mid(15, 30), QString(25, 'X') + "NERAX");
}

// Rows are 500 high up to 11 boards: four boards end at 3700 + 4 * 500 = 5700. With 12 the height
// is Int(5600 / 12) = 466, and the grid ends at 3700 + 12 * 466 = 9292.
TEST(ModuliGara, GridOfTheBoards) {
    struct Caso {
        int scacchiere;
        double fondo;
        std::vector<double> righe;
        double primoNumero;
    } casi[] = {
        {4, 5700, {4200, 4700, 5200}, 3800},
        {1, 4200, {}, 3800},
        {11, 9200, {4200, 4700, 5200, 5700, 6200, 6700, 7200, 7700, 8200, 8700}, 3800},
        // From 12 boards the rows are Int(5600 / n) high, so the grid ends above the signatures.
        {12, 9292, {4166, 4632, 5098, 5564, 6030, 6496, 6962, 7428, 7894, 8360, 8826}, 3766},
    };
    for (const Caso &c : casi) {
        StampanteRegistrata s;
        stampaPaginaModuloGara(s, modulo(c.scacchiere));
        const std::vector<Op> box = di(s, Tipo::Rettangolo);
        // The grid box is drawn first and the other box second; the checks below go by that order.
        ASSERT_EQ(box.size(), 2u);
        EXPECT_EQ(box[0].x, 3500);
        EXPECT_EQ(box[0].y, 2000);
        EXPECT_EQ(box[0].x2, 12500);
        EXPECT_EQ(box[0].y2, c.fondo) << c.scacchiere;
        EXPECT_EQ(box[1].y2, 1900);
        EXPECT_EQ(righeGriglia(s), c.righe) << c.scacchiere;
        for (const Op &o : di(s, Tipo::Linea))
            if (o.x == o.x2) {
                // The column lines must reach the lower edge of the box exactly, also when the
                // rows are lower than 500.
                EXPECT_EQ(o.y2, c.fondo);
            }
        // The board numbers of both sides, in the font in force.
        const Op *primo = testo(s, " 1 ");
        ASSERT_TRUE(primo);
        EXPECT_EQ(primo->x, 3600);
        // The number stands 400 above the lower line of its row: 4200 - 400 = 3800, and with 12
        // boards 4166 - 400 = 3766.
        EXPECT_EQ(primo->y, c.primoNumero);
        const Op *ultimo = testo(s, QString(" %1 ").arg(c.scacchiere));
        ASSERT_TRUE(ultimo);
        // With one board the first and last number are the same text, hence "greater or equal".
        EXPECT_GE(ultimo->y, primo->y);
        // The page must already be landscape when the first operation is recorded.
        EXPECT_EQ(s.operazioni.front().orientamento, Orientamento::Orizzontale);
    }
}

TEST(ModuliGara, TextsOfTheForm) {
    // The form is printed with and without the board order warning, since that warning moves the
    // lines that follow it.
    for (bool ordinato : {false, true}) {
        StampanteRegistrata s;
        ModuloGara m = modulo(4);
        m.ordinato = ordinato;
        m.rosaBianco = {{1, "ROSSI MARIO (1N 1800)"}, {6, "VERDI LUCA (NC 1440)"}};
        stampaPaginaModuloGara(s, m);
        // The titles keep their padding to 30 characters, with two blanks after the first and one
        // after the second.
        const Op *titoli = testo(s, m.titolo1 + "  " + m.titolo2 + " " + m.titolo3);
        ASSERT_TRUE(titoli);
        EXPECT_EQ(titoli->font, "Arial");
        EXPECT_EQ(titoli->dimensione, 10);
        EXPECT_EQ(titoli->y, 650);
        const Op *tavolo = testo(s, "Tavolo n.  2 ");
        ASSERT_TRUE(tavolo);
        EXPECT_EQ(tavolo->dimensione, 16);
        EXPECT_EQ(testo(s, "Turno n.  3 ")->x, 9000);
        // Beside the team number the name is trimmed, while the heading of the black roster,
        // checked below at x 13000, prints the padded field.
        const Op *bianca = testo(s, " 7  - SQUADRA");
        ASSERT_TRUE(bianca);
        EXPECT_EQ(bianca->dimensione, 12);
        EXPECT_EQ(testo(s, " 4  - TORRE")->x, 7800);
        EXPECT_EQ(testo(s, "Risultato Finale")->dimensione, 8.25);
        EXPECT_EQ(testo(s, m.nomeNero)->x, 13000);
        EXPECT_EQ(testo(s, "ROSSI MARIO (1N 1800)")->y, 3600);
        EXPECT_EQ(testo(s, "ROSSI MARIO (1N 1800)")->x, 600);
        EXPECT_EQ(testo(s, " 6 ")->x, 250);  // board 6 of the roster (the grid has four)
        EXPECT_EQ(testo(s, "Firma resp. squadra nera")->x, 8000);
        const Op *avviso =
            testo(s, "ATTENZIONE: vige l'obbligo di rispetto dell'ordine di scacchiera cui all'elenco indicato");
        const Op *nota =
            testo(s, "Il presente documento deve essere compilato, sottoscritto dai responsabili delle squadre");
        ASSERT_TRUE(nota);
        EXPECT_EQ(avviso != nullptr, ordinato);
        EXPECT_EQ(nota->x, 3500);
        // Without the warning the note starts at 10000; with it, the warning takes 10000 and the
        // note goes to 10250.
        EXPECT_EQ(nota->y, ordinato ? avviso->y + 250 : 10000);
        if (ordinato) {
            EXPECT_EQ(avviso->y, 10000);
        }
        EXPECT_EQ(testo(s, "ed immediatamente consegnato alla direzione di gara.")->y, nota->y + 250);
        // Printing one form neither changes page nor closes the document. Both are left to
        // stampaModuliGara, which knows how many forms there are.
        EXPECT_TRUE(di(s, Tipo::NuovaPagina).empty());
        EXPECT_TRUE(di(s, Tipo::FineDocumento).empty());
    }
}

namespace {

// "Coppa": six teams, four boards, round 2 paired; team 1 with eight players on A to H, two players
// of team 2 on board B.
struct TorneoModuli {
    InstallazioneTemp inst;
    TorneoModuli() {
        std::vector<SquadraProva> sq;
        for (int i = 1; i <= 6; ++i) sq.push_back({"Squadra " + QString::number(i), "RM", {}, {}});
        scriviTorneoSquadre(inst, "Coppa", 5, 2, "4", sq);
        // Six teams make three matches. The third is 5 against nobody, and team 6 is in no pair.
        inst.scrivi("tornei\\Coppa.2", "1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n");
        std::vector<Record> g;
        for (char l = 'A'; l <= 'H'; ++l) g.push_back(membroRosa(1, l, QString("UNO ") + l));
        g.push_back(membroRosa(2, 'B', "PRIMO B"));
        g.push_back(membroRosa(2, 'B', "SECONDO B"));
        // The players are written in this order, so "SECONDO B" is the later of the two records on
        // board B.
        scriviGiocatori(inst, "Coppa", g);
    }
};

}  // namespace

// The flags go by table, the first for table 1. Two forms need one page change, between them, and
// a single end of document as the last operation.
TEST(ModuliGara, TickedTablesOnly) {
    TorneoModuli t;
    StampanteRegistrata s;
    EXPECT_EQ(stampaModuliGara(s, fileCoppa(t.inst), 2, {false, true, true}), 2);
    EXPECT_EQ(di(s, Tipo::NuovaPagina).size(), 1u);
    ASSERT_EQ(di(s, Tipo::FineDocumento).size(), 1u);
    EXPECT_EQ(s.operazioni.back().tipo, Tipo::FineDocumento);
    EXPECT_TRUE(testo(s, "Tavolo n.  2 ", 1));
    EXPECT_TRUE(testo(s, "Tavolo n.  3 ", 2));
    EXPECT_TRUE(testo(s, "Turno n.  2 ", 1));
    // Table 3 is 5 v 0: no team 0, so that side has neither name nor roster.
    EXPECT_TRUE(testo(s, " 0  - ", 2));
    EXPECT_TRUE(testo(s, " 5  - Squadra 5", 2));
    EXPECT_EQ(testo(s, " 1 ", 2)->font, "Arial");  // the second form starts in the first one's font
    EXPECT_EQ(testo(s, " 1 ", 2)->dimensione, 8.25);
}

// A list of flags shorter than the round is accepted: one flag prints table 1 and leaves out the
// other two.
TEST(ModuliGara, RostersInBoardOrder) {
    TorneoModuli t;
    StampanteRegistrata s;
    EXPECT_EQ(stampaModuliGara(s, fileCoppa(t.inst), 2, {true}), 1);
    EXPECT_EQ(righeGriglia(s).size(), 3u);
    int bianchi = 0;
    // Roster names of the white team are the texts at x 600. All eight players are printed, though
    // the grid has only four rows.
    for (const Op &o : di(s, Tipo::Testo))
        if (o.x == 600) ++bianchi;
    EXPECT_EQ(bianchi, 8);
    EXPECT_EQ(testo(s, "UNO A (1N 1800)")->y, 3600);
    EXPECT_GT(testo(s, "UNO H (1N 1800)")->y, testo(s, "UNO G (1N 1800)")->y);
    // Two records on board B: the later.
    EXPECT_TRUE(testo(s, "SECONDO B (1N 1800)"));
    EXPECT_FALSE(testo(s, "PRIMO B (1N 1800)"));
    // 13350 is the name column of the black roster.
    EXPECT_EQ(testo(s, "SECONDO B (1N 1800)")->x, 13350);
}

TEST(ModuliGara, NothingTickedOrNoRound) {
    TorneoModuli t;
    StampanteRegistrata s;
    // Zero forms and no round are different answers: nothing ticked gives 0, while round 3, which
    // has no file, gives nullopt. In both cases the printer stays untouched, without even an end
    // of document.
    EXPECT_EQ(stampaModuliGara(s, fileCoppa(t.inst), 2, {false, false}), 0);
    EXPECT_EQ(stampaModuliGara(s, fileCoppa(t.inst), 2, {}), 0);
    EXPECT_EQ(stampaModuliGara(s, fileCoppa(t.inst), 3, {true}), std::nullopt);
    EXPECT_TRUE(s.operazioni.empty());
    EXPECT_EQ(righeModuliGara(fileCoppa(t.inst), 3), std::nullopt);
    const std::optional<QStringList> righe = righeModuliGara(fileCoppa(t.inst), 2);
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 3);
    // Twenty characters hold the table, the white number and the first five letters of the name,
    // which starts at 15.
    EXPECT_EQ(righe->at(2).left(20), QString("3         5    Squad"));
    // The missing opponent is listed as number 0 in the black number column.
    EXPECT_EQ(righe->at(2).mid(35, 1), "0");
}
