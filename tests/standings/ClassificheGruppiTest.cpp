// The standings within and between groups, built from records as the standings run leaves them.
#include <gtest/gtest.h>

#include <memory>

#include "core/RecordGiocatore.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "standings/ClassificheGruppi.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// One player as the standings run leaves him, with the fields a case sets.
struct G {
    // The defaults describe a player who falls in no club, school or configured group, so a case
    // names just the fields it is about. Numbers are text with a leading blank, as the record
    // stores them.
    const char *nome = "GIOCATORE";
    int posizione = 1;
    const char *punti = " 0", *buholz = " 0", *scarto = " 0";
    const char *circolo = "..";
    const char *sesso = "M";
    const char *fascia = "S";
    const char *scuola = "     ";
    const char *categoria = "NC";
    const char *gruppo = "";
    const char *elo = "1500";
    const char *ritirato = " ";
};

Record fai(const G &x) {
    return giocatore(QString::fromUtf8(x.nome), [&](Record &r) {
        r.set("PosizioneClassifica", QString::number(x.posizione));
        r.set("TotalePunti", x.punti);
        r.set("Buholz", x.buholz);
        r.set("Scarto", x.scarto);
        r.set("NumeroVittorie", " 1");
        r.set("Circolo", x.circolo);
        r.set("Sesso", x.sesso);
        r.set("FasciaEta", x.fascia);
        r.set("CodiceScuola", x.scuola);
        r.set("Categoria", x.categoria);
        // With an empty `gruppo` the field is not touched at all and stays never written, which is
        // a different state from a field of blanks.
        if (*x.gruppo) r.set("GruppoClassifica", x.gruppo);
        r.set("EloCorrente", x.elo);
        r.set("Ritirato", x.ritirato);
        r.set("DataNascita", "010298");
        r.set("Citta", "PISA");
        r.set("SiglaProvincia", "PI");
        r.set("VariazioneEloIntera", "-12");
        // The two performance values differ so that a test can tell which of them a rating mode
        // puts in column 19.
        r.set("PerformanceRatingIntera", "1600");
        r.set("PerformanceRatingTagliata", "1550");
    });
}

// The order of the list is the pairing order: the first entry is player 1, whatever his position.
std::vector<Record> campo(const std::vector<G> &g) {
    std::vector<Record> r;
    for (const G &x : g) r.push_back(fai(x));
    return r;
}

// Stands in for the database with two clubs and two schools. An unknown club gives a row of
// dashes, an unknown school a record with empty fields.
NomiGruppi nomiProva() {
    NomiGruppi n;
    n.circolo = [](const QString &c) {
        if (c == QLatin1String("MI")) return QStringLiteral("Scacchistica Milanese");
        if (c == QLatin1String("TO")) return QStringLiteral("Torino");
        return QStringLiteral("------------");
    };
    n.scuola = [](const QString &c) {
        DatiScuola d;
        // The code is compared by its numeric value, so "12" and "12   " find the same school.
        if (basic::Val(c) == 12)
            d = {.Denominazione = "Galilei", .TipoScuola = "ITIS", .Citta = "PISA", .Provincia = "PI"};
        if (basic::Val(c) == 7)
            d = {.Denominazione = "Dante", .TipoScuola = "LS", .Citta = "ROMA", .Provincia = "RM"};
        return d;
    };
    return n;
}

const VistaPerGruppo &vista(const char *voce) {
    for (const VistaPerGruppo &v : vistePerGruppo())
        if (QLatin1String(v.voce) == QLatin1String(voce)) return v;
    // A misspelt entry stops the test with its name instead of letting it run on some other view.
    throw std::logic_error(voce);
}

// The rows of the grid from row 1, as "col0|col1|...": only the columns asked, each cell without
// its trailing blanks.
QStringList righe(const GridData &g, std::initializer_list<int> colonne) {
    // The header in row 0 is left out. Trailing blanks go because several columns are padded,
    // which would make the expected lists hard to read.
    QStringList r;
    for (int i = 1; i < g.Rows(); ++i) {
        QStringList c;
        for (int k : colonne) c << basic::RTrim(g.TextMatrix(i, k));
        r << c.join('|');
    }
    return r;
}

std::unique_ptr<GridData> perGruppo(const char *voce, const std::vector<G> &g, const char *tipo = "S",
                                    const char *modo = "0") {
    // A new grid for each call, so no text or colour of an earlier report can satisfy a check.
    // Tests that look at it more than once keep the pointer in a variable, since the grid ends
    // with it.
    auto griglia = std::make_unique<GridData>();
    riempiClassificaPerGruppo(vista(voce), tipo, modo, campo(g), nomiProva(), *griglia);
    return griglia;
}

}  // namespace

TEST(ClassificaPerGruppo, GroupsFollowPairingNumbersAndPlayersKeepTheirPositions) {
    // Player 1 (club MI) is seventh; player 2 (club TO) leads.
    std::vector<G> g = {{.nome = "UNO", .posizione = 7, .circolo = "MI"},
                        {.nome = "DUE", .posizione = 1, .circolo = "TO"}};
    // Position 4 goes to MI and the rest to TO, so the clubs alternate in the overall order and a
    // group's positions have gaps.
    for (int p = 2; p <= 6; ++p)
        g.push_back({.nome = "ALTRO", .posizione = p, .circolo = p == 4 ? "MI" : "TO"});
    auto pgriglia = perGruppo("mnuClassificaCircolo", g);
    GridData &griglia = *pgriglia;
    // MI is listed first because player 1 belongs to it, although TO has the leader. Inside each
    // group the order is by overall position, 4 before 7 for MI, and positions are not renumbered.
    // The heading cuts the club name to 15 characters, while the player rows have it whole.
    EXPECT_EQ(righe(griglia, {0, 1, 2, 8, 10}),
              (QStringList{"||||", "||Raggruppamento:|Circolo:|Scacchistica Mi", "||||",
                           "4°|5|ALTRO|PISA|Scacchistica Milanese", "7°|1|UNO|PISA|Scacchistica Milanese",
                           "||||", "||Raggruppamento:|Circolo:|Torino", "||||", "1°|2|DUE|PISA|Torino",
                           "2°|3|ALTRO|PISA|Torino", "3°|4|ALTRO|PISA|Torino", "5°|6|ALTRO|PISA|Torino",
                           "6°|7|ALTRO|PISA|Torino"}));
}

TEST(ClassificaPerGruppo, HeadingsOfEachView) {
    // The cases include keys that share a heading or have none. A blank sex forms a group apart
    // from "M" but is also headed "Maschile". By age alone, the blank band and "X" get no heading,
    // while "U" does. By sex, the "Femminile" heading is there without a player. A school not
    // found leaves the single blank between type and name.
    struct Caso {
        const char *voce;
        std::vector<G> giocatori;
        QStringList intestazioni;  // columns 2, 8 and 10 of each heading row
    } casi[] = {
        {"mnuClassificaCircolo", {{.circolo = "ZZ"}}, {"Raggruppamento:|Circolo:|------------"}},
        {"mnuClassificaFasciaEtaSesso",
         {{.sesso = "M", .fascia = "C"},
          {.sesso = "F", .fascia = "C"},
          {.sesso = " ", .fascia = "C"},
          {.sesso = "M", .fascia = "U"},
          {.sesso = "M", .fascia = "S"},
          {.sesso = "M", .fascia = " "},
          {.sesso = "F", .fascia = "A"},
          {.sesso = "M", .fascia = "G"},
          {.sesso = "M", .fascia = "P"}},
         {"Raggruppamento di età:|Maschile|Cadetti", "Raggruppamento di età:|Femminile|Cadetti",
          "Raggruppamento di età:|Maschile|Cadetti", "Raggruppamento di età:|Maschile|U",
          "Raggruppamento di età:|Maschile|S", "Raggruppamento di età:|Femminile|Allievi",
          "Raggruppamento di età:|Maschile|Giovanissimi", "Raggruppamento di età:|Maschile|Pulcini"}},
        {"mnuClassificaFasciaEta",
         {{.fascia = "U"}, {.fascia = " "}, {.fascia = "X"}, {.fascia = "U"}, {.fascia = "P"}},
         {"Raggruppamento di età:||U", "Raggruppamento di età:||Pulcini"}},
        {"mnuClassificaPerSesso",
         {{.sesso = "M"}, {.sesso = "X"}},
         {"Raggruppamento:|Maschile|", "Raggruppamento:|Femminile|"}},
        {"mnuClassificaScuole",
         {{.scuola = "12"}, {.scuola = "99"}},
         {"Raggruppamento:|Scuola:|ITIS Galilei", "Raggruppamento:|Scuola:| "}},
        {"mnuClassificaPerCategoria",
         {{.categoria = "1N"}, {.categoria = "NC"}, {.categoria = "1N"}},
         {"Raggruppamento:|Categoria:|1N", "Raggruppamento:|Categoria:|NC"}},
    };
    for (const Caso &c : casi) {
        std::vector<G> giocatori = c.giocatori;
        // Positions follow the pairing order, so the order of the headings depends on the keys
        // alone.
        for (size_t i = 0; i < giocatori.size(); ++i) giocatori[i].posizione = int(i) + 1;
        auto pg = perGruppo(c.voce, giocatori);
        GridData &g = *pg;
        QStringList intestazioni;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.cellBackColor(r, 1) == QColor(255, 0, 0))
                intestazioni << g.TextMatrix(r, 2) + "|" + g.TextMatrix(r, 8) + "|" + g.TextMatrix(r, 10);
        EXPECT_EQ(intestazioni, c.intestazioni) << c.voce;
    }
}

TEST(ClassificaPerGruppo, PlayersOutsideTheAdmittedKeysAreNotListed) {
    // Age views: an empty band; "Per sesso": a letter other than M and F.
    auto peta = perGruppo("mnuClassificaFasciaEta",
                          {{.nome = "SENZA", .fascia = " "}, {.nome = "CON", .posizione = 2, .fascia = "C"}});
    GridData &eta = *peta;
    // The header, three rows for the one group and its one player. The player without an age band
    // takes no row and opens no group.
    EXPECT_EQ(eta.Rows(), 5);
    EXPECT_EQ(eta.TextMatrix(4, 1), "2");
    auto psesso =
        perGruppo("mnuClassificaPerSesso", {{.nome = "X", .sesso = "X"}, {.nome = "M", .posizione = 2}});
    GridData &sesso = *psesso;
    // M heading and its player, then the empty F group.
    EXPECT_EQ(righe(sesso, {1, 8}), (QStringList{"|", "|Maschile", "|", "2|PISA", "|", "|Femminile", "|"}));
}

TEST(ClassificaPerGruppo, ClubNameWholeOrCutByView) {
    // One group with one player, so his row is row 4 in each of these views: header, blank row,
    // heading, blank row, player.
    const std::vector<G> g = {{.circolo = "MI", .categoria = "1N"}};
    // The views by club and by category show the whole name; the other four keep its first 15
    // characters.
    EXPECT_EQ(perGruppo("mnuClassificaCircolo", g)->TextMatrix(4, 10), "Scacchistica Milanese");
    EXPECT_EQ(perGruppo("mnuClassificaPerCategoria", g)->TextMatrix(4, 10), "Scacchistica Milanese");
    for (const char *v : {"mnuClassificaFasciaEtaSesso", "mnuClassificaFasciaEta", "mnuClassificaPerSesso",
                          "mnuClassificaScuole"})
        EXPECT_EQ(perGruppo(v, g)->TextMatrix(4, 10), "Scacchistica Mi") << v;
}

TEST(ClassificaPerGruppo, PlayerRowAndTypeColumns) {
    // The values are chosen to show the conversions: the cut Buchholz in column 12 is 12 - 2 = 10,
    // the points turn from "3.5" to "3,5", and the negative rating keeps its sign.
    const G x{.nome = "rossi mario",
              .punti = "3.5",
              .buholz = " 12",
              .scarto = " 2",
              .elo = "-1440",
              .ritirato = "R"};
    // The tournament type decides the heading of column 12 and whether column 13 is filled. The
    // mode decides column 19: "0" and "2" give the performance of 1600, "1" and "3" the cut one of
    // 1550.
    struct Caso {
        const char *tipo, *modo;
        QString intestazione12, colonna13, pra;
    } casi[] = {
        {"S", "0", "Buh.", "2", "1600"},
        {"A", "1", "Buh.", "2", "1550"},
        {"E", "3", "Buh.", "", "1550"},
        {"I", "2", "Sonn.", "", "1600"},
    };
    for (const Caso &c : casi) {
        auto pg = perGruppo("mnuClassificaPerCategoria", {x}, c.tipo, c.modo);
        GridData &g = *pg;
        EXPECT_EQ(g.Cols(), 20);
        EXPECT_EQ(g.TextMatrix(0, 12), c.intestazione12) << c.tipo;
        // The heading of column 13 stays even for the types that leave the column empty.
        EXPECT_EQ(g.TextMatrix(0, 13), "Sca.");
        // The name is padded to 25 characters and keeps its small letters. Column 6 is the year
        // from the birth date "010298", and the dashes in column 10 are the name found for club
        // "..".
        EXPECT_EQ(g.riga(4), (QStringList{"1°",
                                          "1",
                                          "rossi mario              ",
                                          "NC",
                                          "-1440",
                                          "M",
                                          "98",
                                          "S",
                                          "PISA         ",
                                          "PI",
                                          "------------",
                                          "3,5",
                                          "10",
                                          c.colonna13,
                                          "1",
                                          "",
                                          "R",
                                          "",
                                          "-12  ",
                                          c.pra}))
            << c.tipo;
    }
}

TEST(ClassificaPerGruppo, Colours) {
    // One player with default values is enough: row 2 is his group's heading, row 4 his own, rows
    // 1 and 3 the blank rows.
    auto pg = perGruppo("mnuClassificaCircolo", {{}});
    GridData &g = *pg;
    const QColor rosso(255, 0, 0), blu(0, 0, 255), bianco(255, 255, 255);
    // Column 0 of a heading is left uncoloured, so the loop over the red cells starts at 1.
    EXPECT_FALSE(g.cellBackColor(2, 0).isValid());
    for (int c = 1; c < 20; ++c) {
        EXPECT_EQ(g.cellBackColor(2, c), rosso) << c;
        EXPECT_EQ(g.cellForeColor(2, c), bianco) << c;
    }
    for (int c = 0; c < 20; ++c) {
        const bool colorata = c == 2 || c == 11 || c == 12 || c == 13;
        // A colour that was never set is turned into a plain QColor() before comparing, so that
        // two unset colours count as equal.
        EXPECT_EQ(g.cellBackColor(4, c).isValid() ? g.cellBackColor(4, c) : QColor(),
                  colorata ? blu : QColor())
            << c;
        if (colorata) {
            EXPECT_EQ(g.cellForeColor(4, c), bianco);
        }
        // The blank rows around a heading carry no colour in any column.
        EXPECT_FALSE(g.cellBackColor(1, c).isValid());
        EXPECT_FALSE(g.cellBackColor(3, c).isValid());
    }
}

TEST(ClassificaPerGruppo, WithoutPlayersTheHeaderAndOneEmptyRow) {
    for (const VistaPerGruppo &v : vistePerGruppo()) {
        GridData g;
        riempiClassificaPerGruppo(v, "S", "0", {}, nomiProva(), g);
        const bool sesso = QLatin1String(v.voce) == QLatin1String("mnuClassificaPerSesso");
        // The view by sex has its two groups fixed in advance, so even without players it shows
        // them: 1 + 2 * 3 = 7 rows. The other views take their groups from the players and are
        // left with the header and one empty row.
        EXPECT_EQ(g.Rows(), sesso ? 7 : 2) << v.voce;
        EXPECT_EQ(g.TextMatrix(0, 0), "clas.");
    }
}

TEST(ClassificaPerGruppo, HeightByRows) {
    // 245 twips a row: 2 * 245 = 490 and 21 * 245 = 5145. With 22 rows the rule no longer applies,
    // as 5390 would follow from it and the height is 6500.
    EXPECT_EQ(altezzaPerRighe(2), 490);
    EXPECT_EQ(altezzaPerRighe(21), 5145);
    EXPECT_EQ(altezzaPerRighe(22), 6500);
}

namespace {

// The between-groups fixture of type "S": MI at positions 1, 4, 6; TO at 2, 3; ".." at 5. Record
// order: MI (4), .. (5), TO (2), MI (1), TO (3), MI (6).
std::vector<G> fixtureCircoli() {
    // Record order and standings order differ on purpose, so a total taken from the first records
    // in the list would differ from one taken by position. The player at position 5 has no club
    // and forms the group "..".
    return {
        {.nome = "MI4", .posizione = 4, .punti = "3.5", .buholz = " 15", .scarto = " 1", .circolo = "MI"},
        {.nome = "NESSUNO5", .posizione = 5, .punti = " 3", .buholz = " 14", .scarto = " 1", .circolo = ".."},
        {.nome = "TO2", .posizione = 2, .punti = "4.5", .buholz = " 19", .scarto = " 3", .circolo = "TO"},
        {.nome = "MI1", .posizione = 1, .punti = " 5", .buholz = " 20", .scarto = " 2", .circolo = "MI"},
        {.nome = "TO3", .posizione = 3, .punti = " 4", .buholz = " 19", .scarto = " 2", .circolo = "TO"},
        {.nome = "MI6", .posizione = 6, .punti = "2.5", .buholz = " 12", .scarto = " 0", .circolo = "MI"},
    };
}

// Follows the steps of a report between groups: mend the keys, total the groups, fill the grid.
// The records come by value, so the mending stays in the copy and a test may pass the same list
// twice.
std::unique_ptr<GridData> fraGruppi(TipoFraGruppi tipo, int n, std::vector<Record> r,
                                    const char *tipoTorneo = "S") {
    // Mending has to come before the totals: otherwise "0", "A12" and a never-written school code
    // would not fall into the same group.
    for (Record &x : r) riparaChiaveFraGruppi(tipo, x);
    auto g = std::make_unique<GridData>();
    // Totals and grid are made from the same mended records, so the keys of the groups and of the
    // players match.
    riempiClassificaFraGruppi(tipo, tipoTorneo, "0", totaliFraGruppi(tipo, n, r), r, nomiProva(), *g);
    return g;
}

}  // namespace

TEST(ClassificaFraGruppi, ClubsCountTheirFirstNMembersInStandingsOrder) {
    // With N = 2, MI counts positions 1 and 4: 5 + 3.5 points. Column 13 of a group row adds up
    // the lowest scores of the counted players, 3 + 2 for TO and 2 + 1 for MI. Here the heading
    // has the whole club name and the player rows the cut one.
    auto pg = fraGruppi(TipoFraGruppi::Circoli, 2, campo(fixtureCircoli()));
    GridData &g = *pg;
    // TO and MI both total 8.5 points: TO's cut Buchholz (16 + 17) beats MI's (18 + 14); MI's player
    // at position 6 is listed but not counted.
    EXPECT_EQ(
        righe(g, {0, 1, 2, 10, 11, 12, 13}),
        (QStringList{
            "||||||", "||TO Torino|Gioc.Validi:  2/ 2|8,5|33|5", "||||||", "2°|3|TO2|Torino|4,5|16|3",
            "3°|5|TO3|Torino|4|17|2", "||||||", "||MI Scacchistica Milanese|Gioc.Validi:  2/ 3|8,5|32|3",
            "||||||", "1°|4|MI1|Scacchistica Mi|5|18|2", "4°|1|MI4|Scacchistica Mi|3,5|14|1",
            "6°|6|MI6|Scacchistica Mi|2,5|12|0", "||||||", "||.. ------------|Gioc.Validi:  1/ 1|3|13|1",
            "||||||", "5°|2|NESSUNO5|------------|3|13|1"}));
    EXPECT_EQ(g.TextMatrix(0, 12), "Buh.");
}

TEST(ClassificaFraGruppi, NoneCountedOrAllCounted) {
    // With N = 0 the totals are all zero, and the groups stay in the order in which their first
    // records appear: MI, "..", TO. With N = 9 no group has enough members to be cut, and MI leads
    // with 5 + 3.5 + 2.5 = 11.
    struct Caso {
        int n;
        QStringList gruppi;  // columns 2, 10 and 11 of the group rows
    } casi[] = {
        {0,
         {"MI Scacchistica Milanese|Gioc.Validi:  0/ 3|0", ".. ------------|Gioc.Validi:  0/ 1|0",
          "TO Torino|Gioc.Validi:  0/ 2|0"}},
        {9,
         {"MI Scacchistica Milanese|Gioc.Validi:  3/ 3|11", "TO Torino|Gioc.Validi:  2/ 2|8,5",
          ".. ------------|Gioc.Validi:  1/ 1|3"}},
    };
    for (const Caso &c : casi) {
        auto pg = fraGruppi(TipoFraGruppi::Circoli, c.n, campo(fixtureCircoli()));
        GridData &g = *pg;
        QStringList gruppi;
        // Picks the group rows by their red cell in column 1, as player rows are not coloured
        // there.
        for (int r = 1; r < g.Rows(); ++r)
            if (g.cellBackColor(r, 1).isValid() && g.cellBackColor(r, 1) == QColor(255, 0, 0))
                gruppi << g.TextMatrix(r, 2) + "|" + g.TextMatrix(r, 10) + "|" + g.TextMatrix(r, 11);
        EXPECT_EQ(gruppi, c.gruppi) << c.n;
        // N changes the totals and the order of the groups, never the number of rows: the header,
        // three rows for each of three groups, and six players.
        EXPECT_EQ(g.Rows(), 1 + 3 * 3 + 6);
    }
}

TEST(ClassificaFraGruppi, PointsDecideBeforeCutBuchholzThenFirstAppearanceOnTies) {
    // A: 10 points with 60 more cut Buchholz than B's 10.5 points; C equals B in everything.
    const std::vector<G> g = {
        {.posizione = 3, .punti = " 10", .buholz = " 100", .scarto = " 0", .gruppo = "A"},
        {.posizione = 1, .punti = "10.5", .buholz = " 40", .scarto = " 0", .gruppo = "B"},
        {.posizione = 2, .punti = "10.5", .buholz = " 40", .scarto = " 0", .gruppo = "C"},
        {.posizione = 4, .punti = " 10", .buholz = " 100", .scarto = " 1", .gruppo = "D"},
    };
    std::vector<QString> chiavi;
    // The N of 0 does not matter here, because configured groups count every member. D has A's
    // points but a cut Buchholz of 100 - 1 = 99, so it comes after A; B and C are equal and keep
    // their record order.
    for (const GruppoFra &x : totaliFraGruppi(TipoFraGruppi::Raggruppamento, 0, campo(g)))
        chiavi.push_back(x.chiave);
    EXPECT_EQ(chiavi, (std::vector<QString>{"B", "C", "A", "D"}));
}

TEST(ClassificaFraGruppi, ConfiguredGroupsCountAllTheLimitedOnesTheFirstN) {
    std::vector<G> g;
    // Four members with a point each, so the total tells directly how many were counted.
    for (int p = 1; p <= 4; ++p) g.push_back({.posizione = p, .punti = " 1", .gruppo = "SQUADRA"});
    g.push_back({.posizione = 5, .punti = " 1"});  // never written: the group with the empty key
    const std::vector<Record> r = campo(g);
    auto ptutti = fraGruppi(TipoFraGruppi::Raggruppamento, 2, r);
    GridData &tutti = *ptutti;
    // The given N of 2 is ignored for this type: all four members count, for 4 points. The group
    // text in column 10 stays empty, unlike for clubs and schools.
    EXPECT_EQ(righe(tutti, {2, 8, 10, 11}).mid(0, 2), (QStringList{"|||", "Raggruppamento:|SQUADRA||4"}));
    // The first group takes rows 1 to 3 and its players rows 4 to 7, so row 9 is the heading of
    // the second group, whose key is empty.
    EXPECT_EQ(tutti.TextMatrix(9, 2), "Raggruppamento:");
    EXPECT_EQ(tutti.TextMatrix(9, 8), "");
    EXPECT_EQ(tutti.TextMatrix(9, 11), "1");
    auto plimitato = fraGruppi(TipoFraGruppi::RaggruppamentoLimitato, 2, r);
    GridData &limitato = *plimitato;
    // The limited type stops after two of the four members and totals 2 points.
    EXPECT_EQ(limitato.TextMatrix(2, 11), "2");
    EXPECT_EQ(limitato.TextMatrix(2, 10), "");
}

TEST(ClassificaFraGruppi, KeysMendedBeforeGrouping) {
    struct Caso {
        TipoFraGruppi tipo;
        const char *campo;
        QByteArray prima;  // the stored bytes of the key field
        // The expected return value: true when the key was changed, so that the caller knows the
        // record has to be saved. A key that is blank already returns false.
        bool riparato;
        QString dopo;
    } casi[] = {
        {TipoFraGruppi::Raggruppamento, "GruppoClassifica", QByteArray(10, '\0'), true, QString(10, ' ')},
        {TipoFraGruppi::RaggruppamentoLimitato, "GruppoClassifica", QByteArray(10, '\0'), true,
         QString(10, ' ')},
        {TipoFraGruppi::Raggruppamento, "GruppoClassifica", "ROSSI     ", false, "ROSSI     "},
        {TipoFraGruppi::Raggruppamento, "GruppoClassifica", "          ", false, QString(10, ' ')},
        {TipoFraGruppi::Scuole, "CodiceScuola", "0    ", true, "     "},
        {TipoFraGruppi::Scuole, "CodiceScuola", QByteArray(5, '\0'), true, "     "},
        {TipoFraGruppi::Scuole, "CodiceScuola", "A12  ", true, "     "},
        {TipoFraGruppi::Scuole, "CodiceScuola", "12   ", false, "12   "},
        {TipoFraGruppi::Scuole, "CodiceScuola", "     ", false, "     "},
        {TipoFraGruppi::Circoli, "Circolo", QByteArray(2, '\0'), false, QString(2, QChar(0))},
    };
    for (const Caso &c : casi) {
        Record r(layoutRecordGiocatore());
        // The bytes are set directly because zero bytes and blanks look alike as a missing key but
        // must be told apart here.
        r.setByte(c.campo, c.prima);
        EXPECT_EQ(riparaChiaveFraGruppi(c.tipo, r), c.riparato) << c.prima.toStdString();
        EXPECT_EQ(r.get(c.campo), c.dopo) << c.prima.toStdString();
    }
}

TEST(ClassificaFraGruppi, SchoolsNumberedWithoutTheGroupWithoutSchool) {
    // Three of the five players end up without a school, each by another road: code "0", a code
    // starting with a letter and, once its bytes are overwritten below, a code never written.
    std::vector<G> g = {
        {.posizione = 1, .punti = " 5", .scuola = "0    "},
        {.posizione = 2, .punti = " 4", .scuola = "12   "},
        {.posizione = 3, .punti = " 3", .scuola = "A12  "},
        {.posizione = 4, .punti = " 2", .scuola = "7    "},
        {.posizione = 5, .punti = " 1", .scuola = "     "},
    };
    std::vector<Record> r = campo(g);
    r[4].setByte("CodiceScuola", QByteArray(5, '\0'));
    // N is larger than any group, so all members count; type "I" is used for its own column
    // headings.
    auto ps = fraGruppi(TipoFraGruppi::Scuole, 9, r, "I");
    GridData &s = *ps;
    // The group without a school (three players, 9 points) first and unnumbered; then 12 and 7.
    EXPECT_EQ(
        righe(s, {0, 1, 2, 4, 8, 9, 10, 11}).filter("Gioc"),
        (QStringList{"||||||Gioc.Validi:  3/ 3|9", " 1°|**|ITIS Galilei|n. 12|PISA|PI|Gioc.Validi:  1/ 1|4",
                     " 2°|**|LS Dante|n. 7|ROMA|RM|Gioc.Validi:  1/ 1|2"}));
    EXPECT_EQ(s.TextMatrix(0, 12), "Sonn.");
    // Row 8 is the heading of school 12: the first group takes rows 1 to 3 and its players rows 4
    // to 6, and row 7 is blank. Unlike in the views within groups, column 0 is red here, where it
    // holds the school's rank.
    EXPECT_EQ(s.cellBackColor(8, 0), QColor(255, 0, 0));
    EXPECT_EQ(s.cellForeColor(8, 0), QColor(255, 255, 255));
    // Column 13 of a group row holds the cut total for any type; the player rows' stays empty.
    EXPECT_EQ(s.TextMatrix(2, 13), "0");
    EXPECT_EQ(s.TextMatrix(4, 13), "");

    // Changes the grid in place, so the checks on the full report have to come before this call.
    riduciASoloScuole(s);
    EXPECT_EQ(s.Cols(), 14);
    // The header and the two numbered schools. The group without a school is dropped together with
    // the player rows and the blank rows.
    EXPECT_EQ(s.Rows(), 3);
    // The columns not wanted get width 0 and are not removed, so school, town, count and points
    // keep their column numbers.
    for (int c : {1, 3, 4, 5, 6, 7}) EXPECT_EQ(s.ColWidth(c), 0) << c;
    // The heading becomes "Buh." even though type "I" had put "Sonn." there.
    EXPECT_EQ(s.TextMatrix(0, 12), "Buh.");
    EXPECT_EQ(s.TextMatrix(0, 2).trimmed(), "Istituto scolastico");
    EXPECT_EQ(righe(s, {0, 2, 8, 10, 11}), (QStringList{" 1°|ITIS Galilei|PISA|Gioc.Validi:  1/ 1|4",
                                                        " 2°|LS Dante|ROMA|Gioc.Validi:  1/ 1|2"}));
    for (int r = 1; r <= 2; ++r) {
        // The rank keeps its red cell, while the rest of the row goes from the red of a heading to
        // black on white.
        EXPECT_EQ(s.cellBackColor(r, 0), QColor(255, 0, 0));
        for (int c = 1; c < 14; ++c) {
            EXPECT_EQ(s.cellBackColor(r, c), QColor(255, 255, 255)) << c;
            EXPECT_EQ(s.cellForeColor(r, c), QColor(0, 0, 0)) << c;
        }
    }
}

TEST(ClassificaFraGruppi, SchoolOnlyListWithoutSchoolsAndReportsWithoutPlayers) {
    // Both players lack a school, one by the code "0" and one by the default blanks, so there is
    // no numbered group to keep.
    auto ps = fraGruppi(TipoFraGruppi::Scuole, 2, campo({{.scuola = "0    "}, {.posizione = 2}}));
    GridData &s = *ps;
    riduciASoloScuole(s);
    // With nothing to list the grid still has one row under the header, empty and uncoloured, cut
    // to the 14 columns of this list.
    EXPECT_EQ(s.Rows(), 2);
    EXPECT_EQ(s.riga(1), QStringList(14, QString()));
    EXPECT_FALSE(s.cellBackColor(1, 0).isValid());
    for (TipoFraGruppi t : {TipoFraGruppi::Circoli, TipoFraGruppi::Scuole, TipoFraGruppi::Raggruppamento,
                            TipoFraGruppi::RaggruppamentoLimitato}) {
        auto pg = fraGruppi(t, 2, {});
        GridData &g = *pg;
        // No players means no groups for any of the four types, again with one empty row left
        // under the header, here with the full 20 columns.
        EXPECT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.Cols(), 20);
        EXPECT_EQ(g.riga(1), QStringList(20, QString()));
    }
}

TEST(ClassificaFraGruppi, AWithdrawnPlayerAmongTheFirstNCounts) {
    auto pg = fraGruppi(TipoFraGruppi::Circoli, 1,
                        campo({{.posizione = 2, .punti = " 1", .circolo = "MI"},
                               {.posizione = 1, .punti = " 3", .circolo = "MI", .ritirato = "R"}}));
    GridData &g = *pg;
    // N is 1, and the member counted is the one at position 1, the second record, with 3 points.
    // Skipping him as withdrawn, or counting in record order, would give 1.
    EXPECT_EQ(g.TextMatrix(2, 11), "3");
    // The withdrawn player is also the first one listed in his group, marked in column 16.
    EXPECT_EQ(g.TextMatrix(4, 16), "R");
}
