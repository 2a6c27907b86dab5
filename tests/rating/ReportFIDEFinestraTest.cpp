// "Report dati Elo FIDE" and "Creazione file trasmissione dati FSI" run from the main window's menu:
// the report's rows, the two questions of an unfinished tournament, and the file with its golden copy.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTextEdit>

#include "core/RecordTorneo.h"
#include "core/StampaGriglia.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "rating/TorneoElo.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A missing file is recorded as a failure but does not stop the test: the empty bytes returned
// then fail the comparison as well.
QByteArray golden(const char *nome) {
    QFile f(QStringLiteral(TALMOR_SOURCE_DIR "/tests/rating/dati/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// The tournament record's base data that the file's header reads.
void datiDiBase(const InstallazioneTemp &inst) {
    // The record is read, changed and written back, so its other fields keep what scriviTorneo put
    // there. It must therefore be called after scriviTorneo.
    const QString percorso = QStringLiteral("tornei\\Prova.dt3");
    Record r(layoutRecordTorneo(), inst.leggi(percorso));
    r.set("Denominazione", " OPEN DI PRIMAVERA");
    r.set("Localita", "MILANO");
    r.set("DataInizio", "01/03/24");
    r.set("DataFine", "03/03/24");
    r.set("Arbitro", "BIANCHI ELENA");
    inst.scrivi(percorso, r.byte());
}

// Two players of a five-round tournament paired to round `turnoInCorso`; that round's codes given.
void torneoDaDue(const InstallazioneTemp &inst, int turnoInCorso, const char *primo, const char *secondo) {
    scriviTorneo(inst,
                 {.giocatori = 2, .turni = 5, .turnoInCorso = turnoInCorso, .turnoAttivo = turnoInCorso});
    auto con = [&](const char *nome, int avversario, const char *codice) {
        std::vector<Partita> partite;
        // The rounds before the last get "1" for both players, since there only the presence of a
        // code matters. With turnoInCorso 0 the list stays empty; with 3 and "." the codes are
        // "1", "1", ".".
        for (int r = 1; r <= turnoInCorso; ++r)
            partite.push_back({avversario, r == turnoInCorso ? codice : "1"});
        return giocatoreElo(nome, "1500", "20", partite, [](Record &r) { r.set("EloFide", "1600"); });
    };
    // Small letters, a hyphen and a dot: the names the file command has to rewrite, "rossi-mario"
    // to "ROSSI MARIO".
    scriviGiocatori(inst, "Prova", {con("rossi-mario", 2, primo), con("verdi.luigi", 1, secondo)});
}

}  // namespace

TEST(ReportDatiFIDE, ByNameNumberedBeforeThePlayersWithoutFideDataGo) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 4, .turni = 1, .turnoInCorso = 1, .turnoAttivo = 1});
    // CESARE (FIDE 2000) lost to the unrated ALDO: a counted game for ALDO only. BRUNO has nothing;
    // the second ALDO is FIDE-rated without games and keeps his place after the first.
    scriviGiocatori(
        t.installazione, "Prova",
        {giocatoreElo("CESARE", "1500", "20", {{2, "0"}}, [](Record &r) { r.set("EloFide", "2000"); }),
         giocatoreElo("ALDO", "1500", "20", {{1, "1"}}), giocatoreElo("BRUNO", "1500", "20", {{0, "A"}}),
         giocatoreElo("ALDO", "1500", "20", {{0, "A"}}, [](Record &r) { r.set("EloFide", "1700"); })});
    frmTorneo &f = avviaFinestraTorneo(t);
    eseguiVoce(f, "mnuReportDatiFIDE");

    EXPECT_TRUE(t.ui().prompts().empty());
    PannelloReport &report = f.pannello<PannelloReport>();
    EXPECT_EQ(report.txtTesto()->toPlainText(), QStringLiteral("Report dati Elo FIDE"));
    FlexGrid *grid = report.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    const GridData &g = grid->dati();
    EXPECT_EQ(grid->altezzaTwips(), altezzaGrigliaReport(g));
    ASSERT_EQ(g.Rows(), 4);
    auto riga = [&g](int r) {
        QStringList c = g.riga(r);
        c[2] = c[2].trimmed();
        // The later columns move one place to the left, so the average is at index 8 here and at 9
        // in the grid.
        c.removeAt(3);  // ct.
        return c;
    };
    // One win against 2000 is 100 %, so the performance is 2000 + 800. A single game is below the
    // three required: no value, and "no".
    EXPECT_EQ(riga(1),
              (QStringList{"1", "2", "ALDO", "", "", "", "", "", "2000", "2800", "1", "1", "", "no"}));
    // A FIDE rating alone is enough to keep the row, even with no figures in it.
    EXPECT_EQ(riga(2), (QStringList{"2", "4", "ALDO", "1700", "", "", "", "", "", "", "", "", "", ""}));
    // The 4 is right: the two ALDO, BRUNO and CESARE are numbered first, then BRUNO's row goes and
    // leaves a gap at 3. CESARE's own columns are blank because his only opponent has no FIDE
    // rating.
    EXPECT_EQ(riga(3), (QStringList{"4", "1", "CESARE", "2000", "", "", "", "", "", "", "", "", "", ""}));
}

TEST(ReportDatiFIDE, NoFidePlayerClearsTheWindowAndLeavesTheMark) {
    struct Caso {
        const char *descrizione;
        int giocatori;
    } casi[] = {{"no FIDE-rated player", 2}, {"no player at all", 0}};
    for (const Caso &c : casi) {
        AppTest t;
        scriviTorneo(t.installazione, {.giocatori = c.giocatori, .turni = 1});
        std::vector<Record> g;
        // The 1500 is not a FIDE rating: EloFide is left unset, and that is the one that counts
        // here.
        for (int i = 0; i < c.giocatori; ++i) g.push_back(giocatoreElo("SENZA FIDE", "1500", "20", {}));
        scriviGiocatori(t.installazione, "Prova", g);
        frmTorneo &f = avviaFinestraTorneo(t);
        // A value the command never leaves, so the 999 below cannot be left over from before.
        f.Interessato = 5;
        eseguiVoce(f, "mnuReportDatiFIDE");
        EXPECT_TRUE(t.ui().prompts().empty()) << c.descrizione;
        EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden()) << c.descrizione;
        // With nothing to report the window goes back to its background, without a message.
        EXPECT_FALSE(f.pctSfondo()->isHidden()) << c.descrizione;
        EXPECT_EQ(f.Interessato, 999) << c.descrizione;
    }
}

TEST(CreaFileFSI, QuestionsOfAnUnfinishedTournament) {
    // The two questions are independent. This one looks at the codes of the round in progress: "x"
    // counts as missing, while "a" and "B" count as present. With no round paired it is not asked.
    const QString mancano = QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?");
    // This one compares the round reached with the number of rounds, so 3 of 5 raises it even with
    // every code present.
    const QString turno = QStringLiteral("Attenzione: turno attivo diverso da ultimo turno. Continuo?");
    struct Caso {
        const char *descrizione;
        int turnoInCorso;
        const char *primo, *secondo;
        QStringList domande;
    } casi[] = {
        {"5 of 5, every code present", 5, "1", "0", {}},
        {"forfeits and byes are present", 5, "a", "B", {}},
        {"5 of 5 with an adjourned game", 5, "x", "x", {mancano}},
        {"3 of 5, every code present", 3, "½", "½", {turno}},
        {"no round paired", 0, "", "", {turno}},
    };
    for (const Caso &c : casi) {
        AppTest t;
        torneoDaDue(t.installazione, c.turnoInCorso, c.primo, c.secondo);
        frmTorneo &f = avviaFinestraTorneo(t);
        // One answer for each question expected, queued before the command runs.
        for (int i = 0; i < c.domande.size(); ++i) t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, "mnuCreaFileFSI");
        QStringList viste;
        for (const Prompt &p : t.ui().prompts()) {
            viste << p.testo;
            EXPECT_EQ(p.titolo, QStringLiteral("Creazione FILE-Elo FSI.")) << c.descrizione;
            EXPECT_EQ(p.pulsanti, Pulsanti::OKCancel) << c.descrizione;
        }
        // Comparing the whole list checks the number and the order of the questions together with
        // their texts.
        EXPECT_EQ(viste, c.domande) << c.descrizione;
        EXPECT_TRUE(t.installazione.esiste("txt\\Prova.csv")) << c.descrizione;
        // The command also changes the player file: the cleaned name is saved there, not just
        // written to the csv.
        EXPECT_EQ(leggiGiocatori(t.installazione, "Prova")[0].get("CognomeNome").trimmed(),
                  QStringLiteral("ROSSI MARIO"))
            << c.descrizione;
    }
}

TEST(CreaFileFSI, CancelOnEitherQuestionTouchesNothing) {
    // Cancel is tried on each question in turn. Both answers are needed in both passes, because a
    // Cancel on the first does not keep the second from being asked.
    const std::pair<Risposta, Risposta> risposte[] = {{Risposta::Cancel, Risposta::OK},
                                                      {Risposta::OK, Risposta::Cancel}};
    for (const auto &[prima, seconda] : risposte) {
        AppTest t;
        // The "." in round 3 raises the first question, and 3 rounds of 5 the second.
        torneoDaDue(t.installazione, 3, ".", "1");
        // An earlier export, to show that a cancelled command neither replaces nor deletes it.
        t.installazione.scrivi("txt\\Prova.csv", "earlier\r\n");
        frmTorneo &f = avviaFinestraTorneo(t);
        // Read after the window has opened, so the comparison covers the command alone.
        const QByteArray giocatori = t.installazione.leggi("tornei\\Prova.plr");
        t.ui().rispondi(prima);
        t.ui().rispondi(seconda);
        eseguiVoce(f, "mnuCreaFileFSI");
        ASSERT_EQ(t.ui().prompts().size(), 2u);
        EXPECT_EQ(t.ui().prompts()[0].testo,
                  QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?"));
        EXPECT_EQ(t.ui().prompts()[1].testo,
                  QStringLiteral("Attenzione: turno attivo diverso da ultimo turno. Continuo?"));
        // The names must stay as they were too: they may be rewritten only after both answers are
        // OK.
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), giocatori);
        EXPECT_EQ(t.installazione.leggi("txt\\Prova.csv"), QByteArray("earlier\r\n"));
        EXPECT_FALSE(f.pctSfondo()->isHidden());
    }
}

TEST(CreaFileFSI, AFailedWriteKeepsTheEarlierFileAndSaysWhy) {
    AppTest t;
    // Five rounds of five with both codes present: no question is asked, so the single prompt
    // below is the error.
    torneoDaDue(t.installazione, 5, "1", "0");
    t.installazione.scrivi("txt\\Prova.csv", "earlier\r\n");
    frmTorneo &f = avviaFinestraTorneo(t);
    // Removed only now, because the window needs the record to open the tournament. The command
    // then fails when it reads the header data.
    QFile::remove(t.installazione.percorso("tornei\\Prova.dt3"));
    t.ui().rispondi(Risposta::OK);
    eseguiVoce(f, "mnuCreaFileFSI");
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, testoErroreStandard(errn::FileNotFound));
    EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
    // The failure must come before the earlier file is opened for writing, or its content would be
    // lost.
    EXPECT_EQ(t.installazione.leggi("txt\\Prova.csv"), QByteArray("earlier\r\n"));
    // Nor may the failed read leave a new empty record in place of the missing one.
    EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.dt3"));
}

// Six players, five rounds (a round robin): two FIDE-rated Italians, a FIDE-rated German, three
// players without FIDE rating; names with "-" and ".". Round 5 is paired, board 3 (5 - 1) without
// its result.
TEST(CreaFileFSI, ScenarioFromTheMissingResultToTheFile) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.giocatori = 6, .turni = 5, .turnoInCorso = 5, .turnoAttivo = 5, .tipo = "A"});
    // After scriviTorneo, whose record it completes.
    datiDiBase(inst);
    auto dati = [](const char *cat, const char *prov, const char *nascita, const char *fide,
                   const char *codiceFide, const char *nazione, const char *codiceFsi, const char *variazione,
                   const char *promozione) {
        // Captures by value, because the function returned is used after dati has ended. The
        // pointers stay good, as they point to string literals.
        return [=](Record &r) {
            r.set("Categoria", cat);
            r.set("SiglaProvincia", prov);
            r.set("DataNascita", nascita);
            // An empty rating, FIDE code or country is left unwritten, which in a record differs
            // from a field written with blanks. The fields set without a test are written even
            // when empty.
            if (*fide) r.set("EloFide", fide);
            if (*codiceFide) r.set("CodiceFIDE", codiceFide);
            if (*nazione) r.set("NazioneFIDE", nazione);
            r.set("CodiceIndividualeFSI", codiceFsi);
            r.set("VariazioneEloTagliata", variazione);
            r.set("PromozioneOttenuta", promozione);
        };
    };
    // Rounds: 1-6 2-5 3-4 | 6-4 5-3 1-2 | 2-6 3-1 4-5 | 6-5 1-4 2-3 | 3-6 4-2 5-1.
    scriviGiocatori(
        inst, "Prova",
        {giocatoreElo("Rossi-Bianchi Mario", "2050", "20", {{6, "1"}, {2, "½"}, {3, "½"}, {4, "1"}, {5, "."}},
                      dati("1N", "MI", "010180", "2105", "  860123", "ITA", "12345", "+12", "")),
         giocatoreElo("VERDI LUIGI", "1900", "20", {{5, "½"}, {1, "½"}, {6, "1"}, {3, "0"}, {4, "½"}},
                      dati("2N", "TO", "150592", "1950", "860999", "ITA", "234567", "-7", "da 3N a 2N")),
         giocatoreElo("MULLER HANS", "2150", "15", {{4, "a"}, {5, "1"}, {1, "½"}, {2, "1"}, {6, "1"}},
                      dati("CM", "  ", "030375", "2200", "4600010", "GER", "", "0 (1\u00B0 Cl.)", "")),
         giocatoreElo("D.ANGELO PAOLO", "1700", "30", {{3, "b"}, {6, "1"}, {5, "0"}, {1, "0"}, {2, "½"}},
                      dati("2N", "RM", "220701", "", "", "", "12345678", "+3", "")),
         giocatoreElo("NERI-ROSSI ANNA", "-1600", "20", {{2, "½"}, {3, "0"}, {4, "1"}, {6, "½"}, {1, "."}},
                      dati("3N", "FI", "101010", "", "", "ITA", "345", " 0", "da 1N a CM")),
         giocatoreElo("GIALLI P. LUCA", "0", "", {{1, "0"}, {4, "0"}, {2, "0"}, {5, "½"}, {3, "0"}},
                      dati("NC", "NA", "051112", "", "", "", "", "", ""))});
    // The pairings of round 5, two lines a board: 3-6, 4-2, 5-1. They must agree with the fifth
    // pair of each player above.
    inst.scrivi("tornei\\Prova.5", "3\r\n6\r\n4\r\n2\r\n5\r\n1\r\n");

    // Cancel on the missing result: no file, names as they were.
    const EsitoScenario annullato =
        eseguiScenario(QStringLiteral("answer Cancel\nclick mnuCreaFileFSI\n"), inst.cartella());
    ASSERT_EQ(annullato.codice, 0) << annullato.uscita.toStdString();
    // The whole output is this one prompt. Five rounds of five are paired, so the question about
    // the round does not follow.
    EXPECT_EQ(annullato.uscita, QStringLiteral("PROMPT msgbox Creazione FILE-Elo FSI. | "
                                               "Attenzione: mancano uno o più risultati. Continuo?\n"));
    // The second run works in the same folder, so the cancelled one must leave neither a file nor
    // cleaned names behind.
    EXPECT_FALSE(inst.esiste("txt\\Prova.csv"));
    EXPECT_EQ(leggiGiocatori(inst, "Prova")[0].get("CognomeNome").trimmed(),
              QStringLiteral("Rossi-Bianchi Mario"));

    // The control's name contains "½", so the script has to be read as UTF-8. Two steps down lead
    // from board 1 to board 3, the only one without a result.
    const QString script = QString::fromUtf8(
        "click mnuInserimentoRisultati\n"
        "click cmdInserimentoFrecciaGiu\n"
        "click cmdInserimentoFrecciaGiu\n"
        "click cmdInserimento½\n"  // board 3 drawn
        "click mnuReportDatiFIDE\n"
        "dump msgStampe\n"
        "click mnuCreaFileFSI\n");  // no question now
    // The script holds no answer: once the draw is entered no question may come up.
    const EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The output takes in the dumped FIDE report, so a change in its grid shows up here as well as
    // a change in the prompts.
    EXPECT_EQ(e.uscita.toUtf8(), golden("scenario_fsi.expected"));
    // Compared byte for byte, line ends and encoding included.
    EXPECT_EQ(inst.leggi("txt\\Prova.csv"), golden("Prova.csv"));
    QStringList nomi;
    for (const Record &r : leggiGiocatori(inst, "Prova")) nomi << r.get("CognomeNome").trimmed();
    // Hyphens and dots become blanks and letters capitals. In "GIALLI P. LUCA" the dot and the
    // blank after it leave one blank, not two.
    EXPECT_EQ(nomi, (QStringList{"ROSSI BIANCHI MARIO", "VERDI LUIGI", "MULLER HANS", "D ANGELO PAOLO",
                                 "NERI ROSSI ANNA", "GIALLI P LUCA"}));
}
