// The group standings from the main window's menu: titles, the standings run, the mended keys saved,
// N read from the tournament record, the grid's size; and a played tournament through the scenario
// runner.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextEdit>

#include "core/RecordTorneo.h"
#include "core/ui/PannelloReport.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "standings/ClassificheGruppi.h"
#include "support/FinestraTorneo.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The list serves as a count to hold the titles below against; a new group entry belongs in both
// tables.
const char *const kVoci[] = {
    "mnuClassificaFasciaEtaSesso",
    "mnuClassificaFasciaEta",
    "mnuClassificaPerSesso",
    "mnuClassificaCircolo",
    "mnuClassificaScuole",
    "mnuClassificaPerCategoria",
    "mnuClassificheFraRaggruppamentiScuoleConGiocatori",
    "mnuClassificheFraRaggruppamentiScuoleSoloScuole",
    "mnuClassificaFraCircoli",
    "mnuClassificaRaggruppamentoImpostato",
    "mnuRaggruppamentoLimitato",
};

// A tournament of `n` players of club MI with nothing played, NumeroRisultatiGruppo `gruppo`.
void torneo(const InstallazioneTemp &inst, const std::vector<Record> &giocatori, const char *gruppo = "2",
            const char *tipo = "S") {
    // The record is read back and changed in one field, so that the values scriviTorneo has
    // written are kept. `gruppo` is text on purpose, as a test also stores a value that is no
    // number.
    scriviTorneo(inst, {.giocatori = int(giocatori.size()), .turni = 5, .tipo = tipo});
    Record r(layoutRecordTorneo(), inst.leggi("tornei\\Prova.dt3").left(512));
    r.set("NumeroRisultatiGruppo", gruppo);
    inst.scrivi("tornei\\Prova.dt3", r.byte());
    scriviGiocatori(inst, "Prova", giocatori);
}

// Players share club, sex, age band and group, so that an unmodified field forms one group in each
// of those views.
std::vector<Record> delCircolo(int n, const std::function<void(int, Record &)> &riempi = {}) {
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &r) {
            r.set("Circolo", "MI");
            r.set("Sesso", "M");
            r.set("FasciaEta", "S");
            r.set("GruppoClassifica", "A");
            // The case's own changes come last and may override the values above; `i` is the
            // pairing number, from 1. An empty function is skipped.
            if (riempi) riempi(i, r);
        }));
    return g;
}

}  // namespace

TEST(ClassificheGruppiFinestra, EveryEntryShowsItsTitledReport) {
    const struct {
        const char *voce, *titolo;
    } casi[] = {
        {"mnuClassificaFasciaEtaSesso", "Classifica per fascia di età al  0 turno."},
        {"mnuClassificaFasciaEta", "Classifica per fascia di età al  0 turno."},
        {"mnuClassificaPerSesso", "Classifica per sesso al  0 turno."},
        {"mnuClassificaCircolo", "Classifica per circolo al  0 turno."},
        {"mnuClassificaScuole", "Classifica per scuola al  0 turno."},
        {"mnuClassificaPerCategoria", "Classifica per categoria al  0 turno."},
        {"mnuClassificheFraRaggruppamentiScuoleConGiocatori", "Classifica fra scuole al  0 turno."},
        {"mnuClassificheFraRaggruppamentiScuoleSoloScuole", "Classifica fra scuole al  0 turno."},
        {"mnuClassificaFraCircoli", "Classifica fra circoli al  0 turno."},
        {"mnuClassificaRaggruppamentoImpostato", "Classifica per raggruppamento al  0 turno."},
        {"mnuRaggruppamentoLimitato", "Classifica per raggruppamento limitato al  0 turno."},
    };
    // Compares the lengths of the two tables, not their names: it catches an entry missing from
    // the titles, not a misspelt one.
    ASSERT_EQ(std::size(casi), std::size(kVoci));
    AppTest t;
    torneo(t.installazione, delCircolo(3));
    frmTorneo &f = avviaFinestraTorneo(t);
    PannelloReport &report = f.pannello<PannelloReport>();
    // The entries run one after another in the same window, so each must set the title, the grid's
    // visibility and its width again over what the previous one left.
    for (const auto &c : casi) {
        eseguiVoce(f, c.voce);
        EXPECT_EQ(report.txtTesto()->toPlainText(), QString::fromUtf8(c.titolo));
        EXPECT_FALSE(report.msgStampe()->isHidden()) << c.voce;
        EXPECT_EQ(report.msgStampe()->larghezzaTwips(), 12000) << c.voce;
        // The standings run has written every position.
        for (const Record &r : leggiGiocatori(t.installazione, "Prova"))
            EXPECT_GT(r.val("PosizioneClassifica"), 0);
    }
    // No entry may stop to ask or tell the user something.
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(ClassificheGruppiFinestra, HeightByRowsOrByTheReportWindow) {
    // 1 header + 3 group rows + 17 players = 21 rows; one player more makes 22.
    const struct {
        // Up to 21 rows the height is 245 twips a row, 21 * 245 = 5145; from 22 rows on it is
        // fixed at 6500. The cases stand on both sides of that step, for views within groups and
        // between groups.
        const char *voce;
        int giocatori, altezza;
    } casi[] = {
        {"mnuClassificaCircolo", 17, 5145},
        {"mnuClassificaCircolo", 18, 6500},
        {"mnuClassificaRaggruppamentoImpostato", 17, 5145},
        {"mnuRaggruppamentoLimitato", 18, 6500},
    };
    for (const auto &c : casi) {
        // Each case has a program and an installation of its own, since the number of players
        // differs.
        AppTest t;
        torneo(t.installazione, delCircolo(c.giocatori));
        frmTorneo &f = avviaFinestraTorneo(t);
        eseguiVoce(f, c.voce);
        FlexGrid *g = f.pannello<PannelloReport>().msgStampe();
        // The four extra rows are the header and the three rows that open the single group.
        EXPECT_EQ(g->dati().Rows(), c.giocatori + 4);
        EXPECT_EQ(g->altezzaTwips(), c.altezza) << c.voce << " " << c.giocatori;
    }
    // Clubs go through the report window's own sizing, which stops at 5620.
    AppTest t;
    // Thirty players of one club make 34 rows, enough to reach the limit.
    torneo(t.installazione, delCircolo(30));
    frmTorneo &f = avviaFinestraTorneo(t);
    eseguiVoce(f, "mnuClassificaFraCircoli");
    EXPECT_EQ(f.pannello<PannelloReport>().msgStampe()->altezzaTwips(), 5620);
}

TEST(ClassificheGruppiFinestra, OnlyTheAgeViewsFitTheirColumns) {
    AppTest t;
    torneo(t.installazione, delCircolo(2));
    frmTorneo &f = avviaFinestraTorneo(t);
    // This grid gets the format string and nothing else, so its widths are what a view shows when
    // it does not fit its columns.
    GridData formato;
    formato.setFormatString(kFormatoClassificheGruppi);
    for (const char *v : {"mnuClassificaFasciaEtaSesso", "mnuClassificaFasciaEta", "mnuClassificaPerSesso",
                          "mnuClassificaCircolo"}) {
        // The two age views run first. The views by sex and club therefore also show that the
        // fitted width does not stay behind in the shared grid.
        eseguiVoce(f, v);
        const bool eta = QByteArray(v).contains("FasciaEta");
        // Column 2 must differ from the format's width for the age views and equal it for the
        // others.
        EXPECT_EQ(f.pannello<PannelloReport>().msgStampe()->dati().ColWidth(2) == formato.ColWidth(2), !eta)
            << v;
    }
}

TEST(ClassificheGruppiFinestra, MendedKeysAreSavedAndNIsReadFromTheRecord) {
    AppTest t;
    // Codes "0", never written, "A12" lose their code; "12" keeps it; player 1 has no configured group.
    const QByteArray codici[] = {"0    ", QByteArray(5, '\0'), "A12  ", "12   "};
    std::vector<Record> g = delCircolo(4, [&](int i, Record &r) {
        // Raw bytes are written so that a field of zero bytes, the never-written state, can be
        // stored as well as text.
        r.setByte("CodiceScuola", codici[i - 1]);
        if (i == 1) r.setByte("GruppoClassifica", QByteArray(10, '\0'));
    });
    // The "x" goes into NumeroRisultatiGruppo, the N of the reports between groups.
    torneo(t.installazione, g, "x");
    frmTorneo &f = avviaFinestraTorneo(t);
    // A reference to the live grid, which shows whatever report ran last.
    GridData &griglia = f.pannello<PannelloReport>().msgStampe()->dati();

    eseguiVoce(f, "mnuClassificheFraRaggruppamentiScuoleConGiocatori");
    std::vector<Record> dopo = leggiGiocatori(t.installazione, "Prova");
    const QString attesi[] = {"     ", "     ", "     ", "12   "};
    // The mended codes are read from the file, not from memory. Three of them become five blanks,
    // and "12" is unchanged.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dopo[i].get("CodiceScuola"), attesi[i]) << i;
    // Each report mends its own key: the schools report leaves the group field unwritten, and the
    // group report below turns it into blanks.
    EXPECT_TRUE(dopo[0].maiScritto("GruppoClassifica"));
    // "x" holds no digit: no member counts.
    EXPECT_EQ(griglia.TextMatrix(2, 10), "Gioc.Validi:  0/ 3");

    eseguiVoce(f, "mnuClassificaRaggruppamentoImpostato");
    dopo = leggiGiocatori(t.installazione, "Prova");
    EXPECT_EQ(dopo[0].get("GruppoClassifica"), QString(10, ' '));
    EXPECT_EQ(dopo[1].get("GruppoClassifica"), "A         ");
    // Player 1 comes first: the group with the empty key, then "A"; nothing played, all equal.
    EXPECT_EQ(griglia.TextMatrix(2, 2), "Raggruppamento:");
    // Row 2 is the heading of the first group, with an empty name, and row 4 its one player. The
    // next group opens with rows 5 to 7, which puts the "A" heading in row 6.
    EXPECT_EQ(griglia.TextMatrix(2, 8), "");
    EXPECT_EQ(griglia.TextMatrix(4, 1), "1");
    EXPECT_EQ(griglia.TextMatrix(6, 8), "A");
}

TEST(ClassificheGruppiScenario, ClubsClubViewAndSchoolsOfAPlayedTournament) {
    InstallazioneTemp inst;
    {
        // The block closes the connection before the scenario opens the same installation.
        Database db(inst.percorso(QStringLiteral("archivi\\database.mdb")));
        const QString circolo =
            QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)");
        db.esegui(circolo, {"MI", "Scacchistica Milanese"});
        db.esegui(circolo, {"TO", "Torino"});
        const QString scuola = QStringLiteral(
            "INSERT INTO Scuole (idScuola, TipoScuola, Denominazione, Citta, Provincia) VALUES (?, ?, ?, ?, "
            "?)");
        db.esegui(scuola, {12, "ITIS", "Galilei", "PISA", "PI"});
        db.esegui(scuola, {7, "LS", "Dante", "ROMA", "RM"});
    }
    // 12 players, 5 rounds of a rotation: in round r player i meets the one r places on (mod 11,
    // player 12 opposite the rotating one); the lower number wins, every third game is drawn.
    const int n = 12, turni = 5;
    // Two characters a player: player i starts at 2 * (i - 1), so player 3 is "TO". The ".."
    // entries are players without a club.
    const char *circoli = "MITOTOMI..MITO..MITOMI..";
    // Players 6, 8 and 10 have "0", an empty code and "A12", which all end up in the group without
    // a school.
    const char *scuole[] = {"12", "12", "7", "7", "12", "0", "7", "", "7", "A12", "12", "7"};
    std::vector<QString> risultati(n + 1), avversari(n + 1);
    for (int r = 1; r <= turni; ++r) {
        std::vector<std::pair<int, int>> coppie = {{r, 12}};
        // Adding 10 keeps the second dividend from going negative, since r - k can fall to -4. In
        // round 2, k = 1 gives players 3 and 1, and k = 2 gives 4 and 11.
        for (int k = 1; k <= 5; ++k) coppie.push_back({(r + k - 1) % 11 + 1, (r - k + 10) % 11 + 1});
        for (auto [a, b] : coppie) {
            // The rule depends on numbers and round alone, so the field is the same on each run.
            // Players 1 and 3 meet in round 2, and 1 + 3 + 2 = 6 makes it a draw.
            const bool patta = (a + b + r) % 3 == 0;
            const int vince = std::min(a, b);
            // The half point takes a single character, 0xBD, like a win or a loss; anything longer
            // would shift the rounds that follow.
            risultati[a] += patta ? QChar(0xBD) : QChar(a == vince ? '1' : '0');
            risultati[b] += patta ? QChar(0xBD) : QChar(b == vince ? '1' : '0');
            avversari[a] += QStringLiteral("%1").arg(b, 3, 10, QChar('0'));
            avversari[b] += QStringLiteral("%1").arg(a, 3, 10, QChar('0'));
        }
    }
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i, 2, 10, QChar('0')), [&](Record &rec) {
            rec.set("Circolo", QString::fromLatin1(circoli + 2 * (i - 1), 2));
            rec.set("CodiceScuola", scuole[i - 1]);
            rec.set("EloCorrente", QString::number(1400 + 10 * i));
            rec.set("Categoria", "NC");
            // Players 3, 6, 9 and 12 are female, and player 9 is also withdrawn.
            rec.set("Sesso", i % 3 ? "M" : "F");
            rec.set("FasciaEta", "S");
            rec.set("DataNascita", "120510");
            rec.set("Citta", "MILANO");
            rec.set("SiglaProvincia", "MI");
            rec.set("Ritirato", i == 9 ? "R" : " ");
            rec.set("Risultato", risultati[i] + QString(30 - turni, '.'));
            rec.set("SorteggioAvversario", avversari[i] + QString(90 - 3 * turni, '0'));
        }));
    scriviTorneo(inst,
                 {.giocatori = n, .turni = turni, .turnoInCorso = turni, .turnoAttivo = turni, .tipo = "S"});
    // The number of counted results, 2, is put into the record already on disk, as in the helper
    // above.
    Record r(layoutRecordTorneo(), inst.leggi("tornei\\Prova.dt3").left(512));
    r.set("NumeroRisultatiGruppo", "2");
    inst.scrivi("tornei\\Prova.dt3", r.byte());
    scriviGiocatori(inst, "Prova", g);

    // The three reports share one grid, so each is dumped before the next click replaces it.
    EsitoScenario e = eseguiScenario(QStringLiteral("click mnuClassificaFraCircoli\n"
                                                    "dump msgStampe\n"
                                                    "click mnuClassificaCircolo\n"
                                                    "dump msgStampe\n"
                                                    "click mnuClassificheFraRaggruppamentiScuoleSoloScuole\n"
                                                    "dump msgStampe\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The expected text is found through the source directory, so the test does not depend on
    // where it is started. A change to the players, clubs, schools or pairing rule above changes
    // this text too.
    QFile atteso(QStringLiteral(TALMOR_SOURCE_DIR "/tests/standings/dati/classifiche_gruppi.expected"));
    ASSERT_TRUE(atteso.open(QIODevice::ReadOnly));
    EXPECT_EQ(e.uscita.toStdString(), QString::fromUtf8(atteso.readAll()).toStdString());
}
