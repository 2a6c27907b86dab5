// The general standings with a region or school column: column 10 refilled from each row's player,
// everything else as "C&lassifica" left it; and the special-standings commands and a bulk rating
// change of a played tournament through the scenario runner.
#include <gtest/gtest.h>

#include <QDir>

#include "core/ui/PannelloReport.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// One entry stands for one player, in pairing order. The fields stay raw text because blank, empty
// and unknown codes are cases of their own for the region and school lookups.
struct Provenienza {
    const char *provincia, *nazione, *scuola;
};

// A played tournament: `turni` rounds of a rotation among `n` players (an even
// number), the lower number wins, each with the province, country and school given.
void torneoGiocato(const InstallazioneTemp &inst, const std::vector<Provenienza> &p, int turni) {
    // Index 0 of both vectors stays unused, so a pairing number is its own index. An odd n would
    // leave a player without a game, since n / 2 pairs are made per round.
    const int n = int(p.size());
    std::vector<QString> risultati(n + 1), avversari(n + 1);
    for (int r = 1; r <= turni; ++r) {
        // Player n stays fixed and meets r in round r, while the others turn modulo n - 1. With n
        // = 8 and r = 2 the pairs are 2-8, 3-1, 4-7 and 5-6. `turni` must stay below n, since r =
        // n would pair player n with himself.
        std::vector<std::pair<int, int>> coppie = {{r, n}};
        for (int k = 1; k < n / 2; ++k)
            coppie.push_back({(r + k - 1) % (n - 1) + 1, (r - k + n - 2) % (n - 1) + 1});
        // Both strings grow once per round for both players, so the result at character r belongs
        // to the r-th group of three digits in the opponents' string.
        for (auto [a, b] : coppie) {
            const int vince = std::min(a, b);
            risultati[a] += QChar(a == vince ? '1' : '0');
            risultati[b] += QChar(b == vince ? '1' : '0');
            avversari[a] += QStringLiteral("%1").arg(b, 3, 10, QChar('0'));
            avversari[b] += QStringLiteral("%1").arg(a, 3, 10, QChar('0'));
        }
    }
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            rec.set("Circolo", "MI");
            rec.set("SiglaProvincia", QString::fromLatin1(p[i - 1].provincia));
            rec.set("NazioneFIDE", QString::fromLatin1(p[i - 1].nazione));
            rec.set("CodiceScuola", QString::fromLatin1(p[i - 1].scuola));
            // The current rating (1410, 1420, ...) and its K of 20 differ from EloItalia (1501,
            // 1502, ...) and its K of 15, so that copying one pair over the other shows in the
            // stored records.
            rec.set("EloCorrente", QString::number(1400 + 10 * i));
            rec.set("KappaCorrente", "20");
            rec.set("EloItalia", QString::number(1500 + i));
            rec.set("KappaEloItalia", "15");
            rec.set("Categoria", "NC");
            rec.set("Sesso", "M");
            // The result field has 30 characters, one a round, and the opponent field 90 digits,
            // three a round. Rounds not played are filled with dots and zeros: three rounds leave
            // 27 dots and 81 zeros.
            rec.set("Risultato", risultati[i] + QString(30 - turni, '.'));
            rec.set("SorteggioAvversario", avversari[i] + QString(90 - 3 * turni, '0'));
        }));
    scriviTorneo(inst,
                 {.giocatori = n, .turni = turni, .turnoInCorso = turni, .turnoAttivo = turni, .tipo = "S"});
    scriviGiocatori(inst, "Prova", g);
}

// Besides known codes the list holds an unknown province (player 2), a foreign country without a
// province (3 and 8), a blank province with an unknown country (4), and the school codes "99", ""
// and "0", which match no school.
const std::vector<Provenienza> kOtto = {{"MI", "ITA", "12"}, {"XX", "ITA", "99"}, {"", "GER", ""},
                                        {"  ", "QQQ", "7"},  {"TO", "ITA", "12"}, {"MI", "ITA", "7"},
                                        {"RM", "ITA", "0"},  {"", "GER", "12"}};

void scuole(const InstallazioneTemp &inst) {
    // The connection is local to the function, so it is gone before the test opens the main window
    // on the same installation.
    Database db(inst.percorso(QStringLiteral("archivi\\database.mdb")));
    const QString scuola = QStringLiteral(
        "INSERT INTO Scuole (idScuola, TipoScuola, Denominazione, Citta, Provincia) VALUES (?, ?, ?, ?, ?)");
    db.esegui(scuola, {12, "ITIS", "Galilei", "PISA", "PI"});
    db.esegui(scuola, {7, "LS", "Dante", "ROMA", "RM"});
}

// The cells of the grid that one menu entry leaves, a row a list.
std::vector<QStringList> griglia(frmTorneo &f, const char *voce) {
    // The entry refills the one report grid, so the cells are copied out as text; a result taken
    // earlier stays as it was when the next entry runs.
    eseguiVoce(f, voce);
    const GridData &d = f.pannello<PannelloReport>().msgStampe()->dati();
    std::vector<QStringList> righe(size_t(d.Rows()));
    for (int r = 0; r < d.Rows(); ++r)
        for (int c = 0; c < d.Cols(); ++c) righe[size_t(r)] << d.TextMatrix(r, c);
    return righe;
}

}  // namespace

TEST(ClassificaRegioniScuole, ColumnTenIsReplacedAndTheRestIsTheGeneralStandings) {
    AppTest t;
    torneoGiocato(t.installazione, kOtto, 3);
    scuole(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    // The general standings must be taken first: they are the baseline that both views are
    // compared with further down.
    const std::vector<QStringList> generale = griglia(f, "mnuClassifica");
    struct {
        const char *voce, *intestazione;
        // The expected cells follow pairing numbers and not standings order, which keeps them
        // readable next to kOtto: the second one, "Nome Inesistente", belongs to province "XX".
        std::vector<QString> celle;  // by pairing number
    } viste[] = {
        {"mnuClassificaConRegioni",
         "Regione",
         {"Lombardia", "Nome Inesistente", "Germania", "", "Piemonte", "Lombardia", "Lazio", "Germania"}},
        {"mnuClassificaConScuole",
         "Scuola",
         {"ITIS Galilei", " ", " ", "LS Dante", "ITIS Galilei", "LS Dante", " ", "ITIS Galilei"}},
    };
    for (const auto &v : viste) {
        std::vector<QStringList> d = griglia(f, v.voce);
        EXPECT_FALSE(f.pannello<PannelloReport>().msgStampe()->isHidden());
        // Eight players and the header row. The check is an ASSERT because the loops below index
        // rows of both grids.
        ASSERT_EQ(d.size(), 9u) << v.voce;
        EXPECT_EQ(d[0][10].trimmed(), QString::fromUtf8(v.intestazione)) << v.voce;
        for (size_t r = 1; r < d.size(); ++r) {
            // Column 1 holds the pairing number, which leads from a row in standings order back to
            // the player's expected cell.
            const int numero = d[r][1].toInt();
            EXPECT_EQ(d[r][10], v.celle[size_t(numero - 1)]) << v.voce << " player " << numero;
        }
        // Every other cell, positions and order included, as the general standings left it.
        for (size_t r = 0; r < d.size(); ++r) d[r][10] = generale[r][10];
        EXPECT_EQ(d, generale) << v.voce;
    }
}

TEST(ClassificaRegioniScuole, APlayedTournamentThroughTheScenarioRunner) {
    InstallazioneTemp inst;
    torneoGiocato(inst,
                  {{"MI", "ITA", ""},
                   {"TO", "ITA", ""},
                   {"RM", "ITA", ""},
                   {"", "GER", ""},
                   {"MI", "ITA", ""},
                   {"TO", "ITA", ""},
                   {"NA", "ITA", ""},
                   {"VE", "ITA", ""}},
                  3);
    // The inputs and answers for the new group stand in the script ahead of the click on
    // mnuNuovoGruppoClassifica. "Yes" is followed by a second set of six inputs, "No" by the
    // title.
    EsitoScenario e = eseguiScenario(QStringLiteral("click mnuClassificaConRegioni\n"
                                                    "dump msgStampe\n"
                                                    "input Giovanili2025\n"
                                                    "input U12\n"
                                                    "input \"Under 12\"\n"
                                                    "input Milano\n"
                                                    "input A1\n"
                                                    "input A2\n"
                                                    "input A3\n"
                                                    "answer Yes\n"
                                                    "input U16\n"
                                                    "input \"Under 16\"\n"
                                                    "input Torino\n"
                                                    "input B1\n"
                                                    "input B2\n"
                                                    "input B3\n"
                                                    "answer No\n"
                                                    "input \"Classifiche giovanili, 2025\"\n"
                                                    "click mnuNuovoGruppoClassifica\n"
                                                    "click mnuConfigurazioniEsistenti\n"
                                                    "dump msgStampe\n"
                                                    "answer OK\n"
                                                    "click mnuEloItaliaEloCorrente\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QStringList righe = e.uscita.split('\n');
    int regioni = 0, germania = 0;
    for (const QString &r : righe) {
        const QStringList celle = r.split('\t');
        // Messages and the rows of narrower grids have no column 10 and must be passed over before
        // celle[10] is read.
        if (celle.size() <= 10) continue;
        if (QStringList({"Lombardia", "Piemonte", "Lazio", "Campania", "Veneto"}).contains(celle[10]))
            ++regioni;
        if (celle[10] == "Germania") ++germania;
    }
    // Seven Italian players and one German make 7 and 1 for a single dump of the standings. Were
    // the second dump still showing them, the counts would double.
    EXPECT_EQ(regioni, 7) << e.uscita.toStdString();
    EXPECT_EQ(germania, 1);
    EXPECT_TRUE(e.uscita.contains("Giovani.txt\tClassifiche giovanili, 2025")) << e.uscita.toStdString();
    // The file name keeps the first seven characters of the name entered, "Giovani" from
    // "Giovanili2025"; the title goes to the .txt file without the quotes of the script.
    EXPECT_EQ(inst.leggi("Gruppi_Classifica\\Giovani.grp").size(), 1024);
    EXPECT_EQ(inst.leggi("Gruppi_Classifica\\Giovani.txt"), "Classifiche giovanili, 2025\r\n");
    const std::vector<Record> g = leggiGiocatori(inst, "Prova");
    ASSERT_EQ(g.size(), 8u);
    for (int i = 1; i <= 8; ++i) {
        // The bulk change has put EloItalia in place of the current rating: player 1 goes from
        // 1410 to 1501, read back with the blank that fills the field, and K goes from 20 to 15.
        EXPECT_EQ(g[size_t(i - 1)].get("EloCorrente"), QString::number(1500 + i) + ' ') << i;
        EXPECT_EQ(g[size_t(i - 1)].get("KappaCorrente"), "15") << i;
    }
}
