// The team window's listings (players, teams with their rosters, venues, calendar) and the team
// tournament's web site: the grids built from records, the commands of the window, and the road of
// a tournament with one stored round through the scenario runner.
#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include "TorneoSquadre.h"
#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "reports/CalendarioGioco.h"
#include "support/Browser.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "teams/AccoppiamentoSquadre.h"
#include "teams/ElenchiSquadre.h"
#include "teams/IncontroSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The team number is not stored in the record. It is the record's place in the vector handed to
// the lists, counted from 1, so a player with NumeroSquadra "2" belongs to the second squadra(...)
// of the vector.
Record squadra(const QString &nome, const QString &citta = {}, const QString &provincia = {}) {
    Record r(layoutRecordSquadra());
    r.set("NomeSquadra", nome);
    r.set("CittaSquadra", citta);
    r.set("ProvinciaSquadra", provincia);
    return r;
}

// An empty letter leaves OrdineScacchiera unwritten instead of writing an empty text, so the lists
// meet a player who was never given a board. The team number is passed as text because the cases
// below need "" and "0" to stay different.
Record socio(const QString &nome, const QString &squadra, const QString &lettera) {
    return giocatore(nome, [&](Record &g) {
        g.set("NumeroSquadra", squadra);
        if (!lettera.isEmpty()) g.set("OrdineScacchiera", lettera);
    });
}

// The last argument makes leftJustified cut as well as pad, so the result has exactly `larghezza`
// characters: campo("RM", 4) is "RM" and two blanks. Comparing cells against it also checks the
// trailing blanks of the fixed-width fields.
QString campo(const QString &testo, int larghezza) {
    return testo.leftJustified(larghezza, ' ', true);
}

}  // namespace

TEST(ElencoGiocatoriSquadre, CellsOfAPlayer) {
    // Each field gets a different value, so two cells exchanged by celleElencoGiocatori cannot
    // pass unseen.
    const Record pieno = giocatore("ROSSI MARIO", [](Record &g) {
        g.set("Categoria", "1N");
        g.set("EloCorrente", " 1800");
        g.set("KappaCorrente", "30");
        g.set("EloFide", "1900");
        g.set("Citta", "ROMA");
        g.set("SiglaProvincia", "RM");
        g.set("NumeroSquadra", "2");
        g.set("OrdineScacchiera", "C");
        g.set("DataNascita", "050280");
        g.set("FasciaGiovanile", "U1");
        g.set("CodiceIndividuale", "123456");
        g.set("ScacchieraTurno", "12.3");
    });
    const std::vector<Record> squadre{squadra("Alfa"), squadra("Beta")};
    // The first argument comes back as the row number. Three cells are derived: team "2" becomes
    // the number, a dash and the name of the second team; board letter C becomes 3 (code 67 less
    // 64); 050280 becomes 05/02/80. The other cells repeat their field, and the longer texts keep
    // their padding.
    EXPECT_EQ(
        celleElencoGiocatori(7, pieno, squadre),
        (QStringList{"7", campo("ROSSI MARIO", 25), "1N", " 1800", "30", "1900", campo("ROMA", 13), "RM",
                     "2   - " + campo("Beta", 40), "3", "05/02/80", "U1", "123456", campo("12.3", 30)}));

    // The team cell and the board cell by what the record holds.
    struct Caso {
        // `squadra` is the expected start of the team cell without the name's padding, and
        // `scacchiera` the expected board cell. The board is the letter's code less 64, so A gives
        // 1 and a blank, code 32, gives -32.
        const char *numero, *lettera, *squadra, *scacchiera;
    } casi[] = {
        {"0", "A", "", "1"},
        {"", "B", "", "2"},
        {"12", "A", "12  - ", "1"},      // a team the file lacks: no name
        {"1", "", "1   - Alfa", "-32"},  // no board letter: a blank's code
    };
    for (const Caso &c : casi) {
        const QStringList celle = celleElencoGiocatori(1, socio("X", c.numero, c.lettera), squadre);
        // The name is padded in the cell but not in the table, hence the trim on both sides. The
        // next check takes the first six characters untrimmed, to hold the blanks between number
        // and dash. For a player of no team it also demands a cell that is really empty, not one
        // filled with blanks.
        EXPECT_EQ(celle[8].trimmed(), QString(c.squadra).trimmed()) << c.numero;
        EXPECT_EQ(celle[8].left(6), QString(c.squadra).left(6)) << c.numero;
        EXPECT_EQ(celle[9], c.scacchiera) << c.numero;
    }
    // A record never written shows blanks, never a character of code 0.
    const QStringList vuoto = celleElencoGiocatori(1, Record(layoutRecordGiocatore()), squadre);
    for (const QString &c : vuoto) EXPECT_FALSE(c.contains(QChar(0)));
    // The slashes are put in even when the date was never written, so the cell keeps its eight
    // characters.
    EXPECT_EQ(vuoto[10], "  /  /  ");
}

TEST(ElencoGiocatoriSquadre, TheGridHasOneRowARecordAndTheBoardsInCourier) {
    GridData g;
    riempiElencoGiocatori(g, {socio("A", "1", "A"), socio("B", "0", "")}, {squadra("Alfa")});
    // One heading row and two records. The size is asserted, not just expected, because the cells
    // read below would otherwise lie outside the grid.
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.Cols(), 14);
    EXPECT_EQ(g.FormatString(), kFormatoElencoGiocatoriSquadre);
    EXPECT_EQ(g.TextMatrix(0, 8).trimmed(), "Squadra");
    EXPECT_EQ(g.TextMatrix(2, 0), "2");
    // Only the last column is checked for a font of its own; column 12 keeps the default, shown as
    // an empty name. Column 13 holds one character for each round, and in a fixed-pitch font the
    // same round stands at the same place in each row.
    EXPECT_EQ(g.cellFontName(1, 13), "Courier");
    EXPECT_EQ(g.cellFontName(2, 13), "Courier");
    EXPECT_EQ(g.cellFontName(1, 12), "");
}

// The team list: teams without players, players of no team, two players on one board and a record
// without a name, in one tournament.
TEST(ElencoSquadre, HeadingRowsRostersAndHiddenRows) {
    const std::vector<Record> squadre{squadra("Alfa", "Roma", "RM"), squadra("Beta", "Milano", "MI"),
                                      squadra("Gamma", "Torino", "TO"), squadra("Delta", "Napoli", "NA")};
    // The records are out of team and board order on purpose, so the sorted list cannot come out
    // right by chance. A2 and A3 share board B of team 1: only their record order decides who
    // comes first. The record without a name has board C of the same team.
    const std::vector<Record> giocatori{socio("G1", "3", "B"), socio("P0", "0", ""), socio("A1", "1", "A"),
                                        socio("G2", "3", "A"), socio("", "1", "C"),  socio("A2", "1", "B"),
                                        socio("A3", "1", "B")};
    GridData g;
    riempiElencoGiocatori(g, giocatori, squadre);
    // elencoSquadre reworks the grid that riempiElencoGiocatori has just filled, so the two calls
    // must come in this order and with the same teams. It sorts the player rows, puts in the team
    // headings, moves the board to column 0 and drops the team and board columns: 14 columns
    // become 12.
    elencoSquadre(g, squadre);

    QStringList intestazioni;
    for (int c = 0; c < g.Cols(); ++c) intestazioni << g.TextMatrix(0, c).trimmed();
    EXPECT_EQ(intestazioni,
              (QStringList{"n.", "Giocatore", "ct.", "Elo ITA", "Kappa", "FIDE", QString::fromUtf8("Città"),
                           "Prov.", "Nascita", "FTG", "Cod.", "Giocate"}));
    // Column 1 of each row, trimmed: the players by team and board (record order on one board),
    // a heading before each team, Beta's alone before Gamma, Delta's appended.
    QStringList nomi;
    // nomi[0] belongs to grid row 1, since the heading row is skipped. The loop on heights and
    // colours further down therefore reads nomi[r - 1] for row r.
    for (int r = 1; r < g.Rows(); ++r) nomi << g.TextMatrix(r, 1).trimmed();
    EXPECT_EQ(nomi, (QStringList{"P0", "1 - Alfa", "A1", "A2", "A3", "", "2 - Beta", "3 - Gamma", "G2", "G1",
                                 "4 - Delta"}));
    EXPECT_EQ(g.TextMatrix(2, 1), " 1 - " + campo("Alfa", 40));
    // mid(2) skips the board and the name, leaving columns 2 to 11. The team's town and province
    // stand in the player's town and province columns, asterisks fill the columns from category to
    // FIDE and the birth date, and the last three stay empty.
    EXPECT_EQ(g.riga(2).mid(2),
              (QStringList{"****", "****", "****", "****", campo("Roma", 30), "RM", "****", "", "", ""}));
    // Row 11 is the last one: 7 players and 4 headings. Delta has no player and comes after the
    // last player row, and such an appended heading carries ten asterisks where Alfa's has four.
    EXPECT_EQ(g.riga(11).mid(2), (QStringList{"**********", "**********", "**********", "**********",
                                              campo("Napoli", 30), "NA", "**********", "", "", ""}));
    // Column 0: the board, empty on the headings; a player of no team has a blank's code.
    QStringList scacchiere;
    for (int r = 1; r < g.Rows(); ++r) scacchiere << g.TextMatrix(r, 0);
    // Read beside the names above: P0 without a board, Alfa's heading, boards 1, 2, 2 and 3 (the
    // nameless record still has its board), the headings of Beta and Gamma, G2 on 1, G1 on 2, and
    // Delta's heading.
    EXPECT_EQ(scacchiere, (QStringList{"-32", "", "1", "2", "2", "3", "", "", "1", "2", ""}));

    for (int r = 1; r < g.Rows(); ++r) {
        // A heading is recognised by the dash between number and name. This holds because no
        // player name in the fixture contains " - ".
        const bool testata = nomi[r - 1].contains(" - ");
        SCOPED_TRACE(r);
        if (testata) {
            EXPECT_EQ(g.RowHeight(r), kAltezzaTestataSquadra);
            EXPECT_FALSE(g.cellBackColor(r, 0).isValid());
            // The heading's band starts at column 1. Column 0, checked just above, keeps no colour
            // of its own.
            for (int c = 1; c < g.Cols(); ++c) EXPECT_EQ(g.cellBackColor(r, c), kSfondoTestataSquadra) << c;
        } else {
            // The record without a name is not removed from the grid: its row stays and is only
            // given the hidden height. Row counts therefore still include it, as the 11 rows above
            // show.
            EXPECT_EQ(g.RowHeight(r), nomi[r - 1].isEmpty() ? kAltezzaRigaNascosta : kAltezzaRigaPredefinita);
            EXPECT_EQ(g.cellBackColor(r, 1), kSfondoGiocatoreSquadra);
            EXPECT_FALSE(g.cellBackColor(r, 2).isValid());
            EXPECT_EQ(g.cellFontName(r, 11), "Courier");
        }
    }
}

// With no player row to stand before, the heading can only be appended, so it shows the ten
// asterisks seen on Delta. The grid must still lose its two columns although there is no player
// row to rework.
TEST(ElencoSquadre, NoPlayersAtAll) {
    GridData g;
    riempiElencoGiocatori(g, {}, {squadra("Alfa")});
    elencoSquadre(g, {squadra("Alfa")});
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.TextMatrix(1, 1), " 1 - " + campo("Alfa", 40));
    EXPECT_EQ(g.TextMatrix(1, 2), "**********");
}

TEST(ResponsabiliSede, OneRowATeamAsStored) {
    Record s = squadra("Alfa");
    s.set("SedeGioco", "Circolo, via Roma 1");
    s.set("ResponsabileSquadra", "BIANCHI");
    s.set("IndirizzoSquadra", "via Po 2");
    s.set("TelefonoSquadra", "06123");
    s.set("CellulareSquadra", "333");
    s.set("EmailSquadra", "a@b.it");
    GridData g;
    // The second team has only its name, so the test also covers a row whose contact fields were
    // never filled in. It must still get a row of its own.
    riempiResponsabiliSede(g, {s, squadra("Beta")});
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.riga(0), (QStringList{"Squadra", "Sede di gioco", "Responsabile", "Indirizzo", "Telefono",
                                      "Cellulare", "Email"}));
    // Each cell is expected with its padding, 40, 50, 25, 40, 15, 15 and 40 characters wide: the
    // list hands on the stored text and does not trim it.
    EXPECT_EQ(g.riga(1), (QStringList{campo("Alfa", 40), campo("Circolo, via Roma 1", 50),
                                      campo("BIANCHI", 25), campo("via Po 2", 40), campo("06123", 15),
                                      campo("333", 15), campo("a@b.it", 40)}));
    EXPECT_EQ(g.TextMatrix(2, 0), campo("Beta", 40));
}

// ---- The commands of the team window ----

namespace {

// One member more than the boards, so in each match one player of each team sits out and the lists
// have somebody without a game. Member b of team t is record (t - 1) * 5 + b: the first of Beta is
// record 6.
constexpr int kSquadre = 6, kMembri = 5, kScacchiere = 4;
const QStringList kNomi{"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
const QStringList kProvince{"RM", "MI", "TO", "NA", "FI", "BO"};

// `nome`, type F, six teams of five players, four boards, three rounds, its database made with the
// tournament (each round on 5/2/2005 at 15.00); round 1 paired and stored (the first-listed team
// 2½–1½), round 2 paired.
void torneo(const InstallazioneTemp &inst, const QString &nome) {
    std::vector<SquadraProva> s;
    for (int t = 0; t < kSquadre; ++t) s.push_back({kNomi[t], kProvince[t], {}, {}});
    scriviTorneoSquadre(inst, nome, 3, 0, QString::number(kScacchiere), s);
    {
        // The block ends the life of both file objects before the steps below open the tournament
        // again. Records count from 1, and each is read, changed in one field and written back, so
        // what scriviTorneoSquadre put there stays.
        FileCasuale f(inst.percorso("tornei\\" + nome + ".sqd"), 512);
        for (int t = 1; t <= kSquadre; ++t) {
            Record r = f.leggiRecord(t, layoutRecordSquadra());
            r.set("CittaSquadra", "Citta " + kNomi[t - 1]);
            f.scriviRecord(t, r);
        }
        FileCasuale d(inst.percorso("tornei\\" + nome + ".dt3"), 512);
        Record r = d.leggiRecord(1, layoutRecordTorneo());
        // scriviTorneoSquadre is given no players, so the count, 6 * 5 = 30, is entered here to
        // agree with the player file written below.
        r.set("NumeroGiocatori", QString::number(kSquadre * kMembri));
        d.scriviRecord(1, r);
    }
    std::vector<Record> g;
    for (int t = 1; t <= kSquadre; ++t)
        for (int b = 1; b <= kMembri; ++b)
            g.push_back(giocatore(QStringLiteral("S%1 G%2").arg(t).arg(b), [&](Record &rec) {
                rec.set("NumeroSquadra", QString::number(t));
                // Code 64 + b gives A for board 1 up to E for the fifth member, the reverse of
                // what the lists do when they show the board number.
                rec.set("OrdineScacchiera", QString(QChar(64 + b)));
                rec.set("Categoria", "1N");
                // A dot stands for a round without a game. Storing round 1 replaces the first dot
                // of those who played, and the scenario test below counts on the dots left over.
                rec.set("ScacchieraTurno", QString(30, QLatin1Char('.')));
            }));
    scriviGiocatori(inst, nome, g);
    const Installazione i(inst.cartella());
    subCreaDatabaseTorneo(i, nome, "3", "05/02/05", QDate(2026, 12, 21));
    const FileDelTorneo file(i, nome);
    Stato stato;
    // The pairing gets no round number: it finds the next round from the files. That is why round
    // 1 must be paired and have its matches stored before the second pass, and why the second pass
    // stops right after storing its pairing, leaving round 2 without results.
    for (int turno = 1; turno <= 2; ++turno) {
        const TurnoAutomatico t = calcolaTurnoAutomatico(i, file);
        ASSERT_EQ(t.esito, TurnoAutomatico::Esito::Pronto);
        memorizzaTurnoSquadre(file, stato, t.turno, t.tavoli);
        if (turno == 2) break;
        for (const Scacchiera &tavolo : t.tavoli) {
            // The totals are given, not added up from the boards, so they must agree with the
            // results below: 1 + ½ + 1 + 0 = 2.5 and 0 + ½ + 0 + 1 = 1.5.
            IncontroDaMemorizzare m{.turno = 1,
                                    .bianca = tavolo.bianco,
                                    .nera = tavolo.nero,
                                    .totaleBianca = 2.5,
                                    .totaleNera = 1.5,
                                    .biancoPrimaScacchiera = true};
            const QStringList bianchi{"1", "½", "1", "0"}, neri{"0", "½", "0", "1"};
            for (int b = 1; b <= kScacchiere; ++b) {
                // The member on board b is given by record number: for team 3 on board 2, (3 - 1)
                // * 5 + 2 = 12. As b stops at 4, no fifth member enters the match.
                m.bianchi.push_back({(tavolo.bianco - 1) * kMembri + b, bianchi[b - 1]});
                m.neri.push_back({(tavolo.nero - 1) * kMembri + b, neri[b - 1]});
            }
            memorizzaIncontro(file, m);
        }
    }
    // Both pointer files name the tournament, each as one line ending in CR LF. They have to be
    // there before frmSquadre is loaded; the site test also checks that Ultimo.plr keeps its
    // bytes.
    inst.scrivi("basi\\UltimoSquadre.plr", (nome + "\r\n").toLatin1());
    inst.scrivi("basi\\Ultimo.plr", (nome + "\r\n").toLatin1());
}

// The site's eight pages, after the folder html.
QStringList pagineSito(const QString &p) {
    // A page's name is the stem and the listing's title in lower case with underscores for blanks.
    // The calendar's title ends with a full stop of its own, which gives the two dots before html.
    // The caller passes the stem already in lower case.
    return {p + "_elenco_squadre.html",
            p + "_calendario_della_manifestazione..html",
            p + "_tabellone_squadre.html",
            p + "_classifiche_per_squadre.html",
            p + "_calendario_e_dati_a_referto.html",
            p + "_tabella_risultati_giocatori.html",
            p + "_classifiche_individuali.html",
            p + "_responsabili_squadre_e_sedi_gioco.html"};
}

class ComandiElenchi : public testing::Test {
protected:
    // To be called first in each test: the files must exist before the form loads, and until then
    // `f` is null, so griglia() and esegui() cannot be used.
    void apri(const QString &nome = "Coppa") {
        torneo(t.installazione, nome);
        f = &t.app().forms().carica<frmSquadre>();
    }
    GridData &griglia() const { return f->msgStampe()->dati(); }
    void esegui(const char *nome) const {
        QAction *a = f->azione(nome);
        // A disabled command is reported here by its name. Without this check the test would go on
        // to read whatever listing the command before it had left on the screen.
        ASSERT_TRUE(a->isEnabled()) << nome;
        a->trigger();
    }
    AppTest t;
    frmSquadre *f = nullptr;
};

}  // namespace

TEST_F(ComandiElenchi, CalendarAsTheTableHoldsItWithTheFormatStringsWidths) {
    apri();
    {
        // The change goes straight into the table, after the form was loaded, so the listing
        // passes only if it reads the database when the command is given. The block closes the
        // database before that.
        Database db(t.installazione.percorso("tornei\\Coppa.mdb"));
        db.esegui(QStringLiteral("UPDATE tblCalendario SET Orario = '9.30' WHERE rowid = 2"));
    }
    esegui("mnuStampaCalendario");
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Calendario della manifestazione.");
    ASSERT_FALSE(f->msgStampe()->isHidden());
    ASSERT_EQ(griglia().Rows(), 4);
    EXPECT_EQ(griglia().riga(1), (QStringList{"", "Turno n.  1", "sabato, 5 feb 2005", "ore 15:00"}));
    // The table holds '9.30' as entered above; the listing shows it with two digits for the hour
    // and a colon.
    EXPECT_EQ(griglia().TextMatrix(2, 3), "ore 09:30");
    EXPECT_EQ(griglia().TextMatrix(3, 1), "Turno n.  3");
    GridData dichiarata;
    // A calendar with no rounds still sets the columns up, which gives the widths declared in the
    // format string. The grid on the screen must have the same ones, not widths fitted to its
    // texts.
    riempiCalendario({}, dichiarata);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(griglia().ColWidth(c), dichiarata.ColWidth(c)) << c;
}

TEST_F(ComandiElenchi, CalendarEmptyOrUnreadableShowsItsTitleOnly) {
    apri();
    // The faults build on one another: the table without rows, then no table, then no file. The
    // order matters, as the first two need the database still there. The empty text stands for
    // removing the file.
    for (const char *guasto : {"DELETE FROM tblCalendario", "DROP TABLE tblCalendario", ""}) {
        SCOPED_TRACE(guasto);
        if (*guasto)
            Database(t.installazione.percorso("tornei\\Coppa.mdb")).esegui(QString::fromUtf8(guasto));
        else
            QFile::remove(t.installazione.percorso("tornei\\Coppa.mdb"));
        esegui("mnuStampaCalendario");
        EXPECT_TRUE(t.ui().prompts().empty());
        EXPECT_FALSE(f->txtEtichettaStampe()->isHidden());
        EXPECT_EQ(f->txtEtichettaStampe()->text(), "Calendario della manifestazione.");
        EXPECT_TRUE(f->msgStampe()->isHidden());
    }
    // The last command ran without a database, and it must not have created an empty one while
    // trying to open it.
    EXPECT_FALSE(t.installazione.esiste("tornei\\Coppa.mdb"));
}

TEST_F(ComandiElenchi, PlayerTeamAndContactListsFromTheMenu) {
    apri();
    esegui("mnuElencoGiocatori");
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Elenco Giocatori");
    EXPECT_FALSE(f->msgStampe()->isHidden());
    EXPECT_EQ(griglia().Rows(), kSquadre * kMembri + 1);
    // Row 6 is record 6, the first member of team 2, so the first row where the team changes is
    // the one checked.
    EXPECT_EQ(griglia().TextMatrix(6, 8), "2   - " + campo("Beta", 40));
    esegui("mnuElenchiSquadre");
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Elenco Squadre");
    EXPECT_FALSE(f->msgStampe()->isHidden());
    // Each team has its heading and five players: 6 * (5 + 1) + 1 = 37 rows with the grid's own
    // heading. The grid still held the 14-column player list when this command was given, so the
    // 12 columns checked next also show that it was rebuilt.
    EXPECT_EQ(griglia().Rows(), kSquadre * (kMembri + 1) + 1);
    EXPECT_EQ(griglia().Cols(), 12);
    esegui("mnuStampaResponsabiliSede");
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Responsabili squadre e sedi gioco");
    EXPECT_EQ(griglia().Rows(), kSquadre + 1);
    EXPECT_EQ(griglia().TextMatrix(6, 0), campo("Zeta", 40));
    EXPECT_TRUE(t.ui().prompts().empty());
}

// The site twice on a stem with capitals, a page of the tournament saved before: every page and
// the index in lower case, every listed page with one back link, the screen cleared, no message.
TEST_F(ComandiElenchi, SiteWritesThePagesAndTheIndexWithOneBackLinkAPage) {
    apri("Coppa2005");
    // A page outside the eight of the site, without a back link. The index must list it as well,
    // and the site must add the link to it the first time and not again the second time.
    t.installazione.scrivi("html\\coppa2005_cartellino_squadra_n._1.html", "<HTML>\r\n<BODY>\r\n</HTML>\r\n");
    const QByteArray puntatore = t.installazione.leggi("basi\\Ultimo.plr");
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        f->findChild<QToolButton *>("cmdSitoInternet")->click();
        // Each unexpected message is reported with its own text, which says more than a failed
        // check for an empty list.
        for (const auto &p : t.ui().prompts()) ADD_FAILURE() << p.testo.toStdString();
        ASSERT_TRUE(t.installazione.esiste("html\\coppa2005_index.html"));
        const QString indice = QString::fromLatin1(t.installazione.leggi("html\\coppa2005_index.html"));
        QStringList pagine = pagineSito("coppa2005");
        pagine << "coppa2005_cartellino_squadra_n._1.html";
        for (const QString &p : pagine) {
            SCOPED_TRACE(p.toStdString());
            ASSERT_TRUE(t.installazione.esiste("html\\" + p));
            // The quotes are part of the search, so the whole file name must match and not merely
            // a piece of a longer one.
            EXPECT_TRUE(indice.contains("\"" + p + "\""));
            EXPECT_EQ(t.installazione.leggi("html\\" + p).count("Indice Torneo</A>"), 1);
        }
        // The heading appears once after the second pass too: the page is written anew, not added
        // to.
        EXPECT_EQ(t.installazione.leggi("html\\coppa2005_elenco_squadre.html").count("1 - Alfa"), 1);
        EXPECT_TRUE(f->msgStampe()->isHidden());
        EXPECT_TRUE(f->txtEtichettaStampe()->isHidden());
        EXPECT_FALSE(f->findChild<QToolButton *>("cmdNuovoHTML")->isEnabled());
        EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), puntatore);
    }
    // This goes through the whole folder and not only the pages named above, so a file written
    // under the stem's own capitals is found too.
    for (const QString &nome : QDir(t.installazione.percorso("html")).entryList(QDir::Files))
        EXPECT_EQ(nome, nome.toLower());
}

// The site in a real browser: the index, the team standings and the team list open and draw their
// heading bands, and "Città" (a team's town in the standings, the heading of the team list), written
// as the single byte 0xE0, is what the browser reads back.
TEST_F(ComandiElenchi, SitePagesOpenInHeadlessChromium) {
    if (!chromiumDisponibile()) GTEST_SKIP() << "chromium is not on PATH";
    apri();
    {
        // The town is changed after the form was loaded: the standings page must take it from the
        // team file when the site is made.
        FileCasuale file(t.installazione.percorso("tornei\\Coppa.sqd"), 512);
        Record r = file.leggiRecord(1, layoutRecordSquadra());
        r.set("CittaSquadra", QStringLiteral("Città di Castello"));
        file.scriviRecord(1, r);
    }
    f->findChild<QToolButton *>("cmdSitoInternet")->click();
    for (const auto &p : t.ui().prompts()) ADD_FAILURE() << p.testo.toStdString();
    struct Caso {
        const char *pagina;
        QStringList testi;  // as the browser reads them
    } casi[] = {
        {"coppa_index.html", {"Pagina del Torneo", "Classifiche per squadre", "Elenco squadre"}},
        {"coppa_classifiche_per_squadre.html", {"Classifiche per squadre", "Città di Castello", "Indice Torneo"}},
        {"coppa_elenco_squadre.html", {"Elenco Squadre", "Città", "Indice Torneo"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.pagina);
        const QByteArray byte = t.installazione.leggi(QStringLiteral("html\\") + c.pagina);
        // 0xC3 is the first byte of "à" in UTF-8 (C3 A0). The pages are meant to hold one byte for
        // each character, so finding it means the text was written in the wrong encoding.
        EXPECT_FALSE(byte.contains("\xC3")) << "a character written in UTF-8";
        // Only the texts with "à" are looked for as bytes, where toLatin1 turns the letter into
        // 0xE0. The others are left to the browser check below, which reads the page as displayed.
        for (const QString &testo : c.testi)
            if (testo.contains(QChar(0xE0))) { EXPECT_TRUE(byte.contains(testo.toLatin1())) << testo.toStdString(); }
        paginaLeggibile(t.installazione.percorso(QStringLiteral("html\\") + c.pagina), QSize(1000, 600), c.testi);
    }
}

// The road of the team lists and the site through the scenario runner: the team list dumped as the
// hand-made grid, and the pages of the site with their index.
TEST(ElenchiSquadreScenario, TeamListDumpAndTheSite) {
    InstallazioneTemp inst;
    torneo(inst, "Coppa");
    const EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                          "click mnuElenchiSquadre\n"
                                                          "dump msgStampe\n"
                                                          "click cmdSitoInternet\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();

    QStringList attese;
    QStringList intestazioni = kFormatoElencoGiocatoriSquadre.split('|');
    // Column 9 goes before column 8, because removing 8 first would shift the next one into its
    // place. What is left are the 12 columns of the team list; the loop below then takes off the
    // alignment mark that opens each column of a FlexGrid format string.
    intestazioni.removeAt(9);
    intestazioni.removeAt(8);
    for (QString &c : intestazioni) c.remove(0, 1);
    attese << intestazioni.join('\t');
    for (int t = 1; t <= kSquadre; ++t) {
        // Each team has players here, so each heading has the four-asterisk form. The empty first
        // cell is the board column.
        attese << QStringList{"",
                              " " + QString::number(t) + " - " + campo(kNomi[t - 1], 40),
                              "****",
                              "****",
                              "****",
                              "****",
                              campo("Citta " + kNomi[t - 1], 30),
                              kProvince[t - 1],
                              "****",
                              "",
                              "",
                              ""}
                      .join('\t');
        for (int b = 1; b <= kMembri; ++b) {
            // Round 1 stored: the four boards played on their own board, the fifth member sat out.
            const QString giocate = (b <= kScacchiere ? QString::number(b) : QString(".")) + QString(29, '.');
            // Fields that torneo() left unwritten are expected as blanks of their full width, five
            // for the Italian rating or thirteen for the town, and the birth date keeps its
            // slashes. The dump must hand them on untrimmed.
            attese << QStringList{QString::number(b),
                                  campo(QStringLiteral("S%1 G%2").arg(t).arg(b), 25),
                                  "1N",
                                  QString(5, ' '),
                                  "  ",
                                  "    ",
                                  QString(13, ' '),
                                  "  ",
                                  "  /  /  ",
                                  "  ",
                                  QString(6, ' '),
                                  giocate}
                          .join('\t');
        }
    }
    const QStringList righe = e.uscita.split('\n');
    // The dump is found by its heading line, as the output may hold other lines around it. indexOf
    // gives -1 when the line is missing, so the check below must stop the test before the slice is
    // taken. The slice then covers 1 + 6 * 6 = 37 lines, which must follow without a gap.
    const qsizetype inizio = righe.indexOf(attese[0]);
    ASSERT_GE(inizio, 0) << e.uscita.toStdString();
    EXPECT_EQ(righe.mid(inizio, attese.size()), attese);

    const QString indice = QString::fromLatin1(inst.leggi("html\\coppa_index.html"));
    for (const QString &p : pagineSito("coppa")) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_TRUE(indice.contains("\"" + p + "\""));
        EXPECT_EQ(inst.leggi("html\\" + p).count("Indice Torneo</A>"), 1);
    }
    EXPECT_TRUE(inst.leggi("html\\coppa_responsabili_squadre_e_sedi_gioco.html").contains("Zeta"));
}
