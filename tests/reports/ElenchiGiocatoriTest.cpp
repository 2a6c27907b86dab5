// "Elenco per sorteggio": its rows from the player file, its report view, and its printout from the
// program as a person would make it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ElenchiGiocatori.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/TestoPdf.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QStringList kIntestazioni{"n.",  "Giocatore", "ct",     "ELO", "K",         "FIDE",  "Città",
                                "Pr.", "Circolo",   "Scuola", "Sex", "D.Nascita", "Codice"};

// Two players: one with every listed field, one as a bare registration (fields never written).
std::vector<Record> duePartecipanti() {
    return {giocatore(QStringLiteral("ROSSI FILIPPO"),
                      [](Record &r) {
                          r.set("Categoria", "1N");
                          r.set("EloCorrente", " 1850");
                          r.set("KappaCorrente", "20");
                          r.set("EloFide", "1900");
                          r.set("Citta", "ROMA");
                          r.set("SiglaProvincia", "RM");
                          r.set("Circolo", "Q9");  // a code no club has
                          r.set("Sesso", "M");
                          r.set("DataNascita", "010290");
                          r.set("CodiceIndividuale", "123456");
                      }),
            giocatore(QStringLiteral("de griffi  anna"))};
}

void torneoConDue(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.nome = "Coppa",
                        .titolo1 = "Coppa Estate",
                        .titolo2 = "Roma",
                        .titolo3 = "2026",
                        .giocatori = 2,
                        .turni = 5});
    scriviGiocatori(inst, QStringLiteral("Coppa"), duePartecipanti());
}

const QString kNul6 = QString(6, QChar(0));

}  // namespace

static void stampaElencoDaScenario(const QString &orologio, const QString &data, const QString &ora);

TEST(ElenchiGiocatori, NamesAndDatesAsTheListsShowThem) {
    struct Caso {
        const char *memorizzato, *mostrato;
    } nomi[] = {{"ROSSI FILIPPO            ", "Rossi Filippo            "},
                {"de griffi  anna", "De Griffi  Anna"},
                {"D'ANGELO M.", "D'Angelo M."},
                // after an apostrophe or a hyphen a new word begins
                {"D'ANGELO NICOLÒ", "D'Angelo Nicolò"},
                {"DELL'ORTO", "Dell'Orto"},
                {"ROSSI-BIANCHI  L.", "Rossi-Bianchi  L."},
                {"", ""}};
    for (const Caso &c : nomi)
        EXPECT_EQ(nomeGiocatoreElenco(QString::fromUtf8(c.memorizzato)), QString::fromUtf8(c.mostrato));
    EXPECT_EQ(dataNascitaElenco(QStringLiteral("010290")), QStringLiteral("01/02/90"));
}

// Players sharing clubs and schools, and codes that are written apart but name one club or school:
// every row shows its own player's club and school, in both lists that show them.
TEST(ElenchiGiocatori, ClubsAndSchoolsOfManyPlayersRowByRow) {
    AppTest t;
    {
        Database db(t.installazione.percorso(QStringLiteral("archivi\\database.mdb")));
        for (const auto &[sigla, nome] : {std::pair{"RM", "Scacchi Roma"}, std::pair{"MI", "Scacchi Milano"}})
            db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
                      {sigla, nome});
        for (const auto &[id, nome] : {std::pair{7, "Galilei"}, std::pair{8, "Volta"}})
            db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola, TipoScuola, Denominazione) VALUES (?, ?, ?)"),
                      {id, "Liceo", nome});
    }
    const struct {
        const char *circolo, *scuola, *nomeCircolo, *nomeScuola;
    } casi[] = {{"RM", "7", "Scacchi Roma", "Liceo Galilei"}, {"MI", "8", "Scacchi Milano", "Liceo Volta"},
                {"RM", "8", "Scacchi Roma", "Liceo Volta"},   {"mi", "07", "Scacchi Milano", "Liceo Galilei"},
                {"TO", "9", "------------", " "},             {"MI", "7", "Scacchi Milano", "Liceo Galilei"}};
    std::vector<Record> g;
    for (const auto &c : casi)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(g.size() + 1), [&](Record &r) {
            r.set("Circolo", c.circolo);
            r.set("CodiceScuola", c.scuola);
        }));
    scriviTorneo(t.installazione, {.nome = "Coppa", .giocatori = int(g.size()), .turni = 5});
    scriviGiocatori(t.installazione, QStringLiteral("Coppa"), g);
    Stato s;
    s.NomeFile = QStringLiteral("Coppa");
    s.NumeroGiocatori = int(g.size());
    GridData sorteggio, anagrafico;
    riempiElencoPerSorteggio(t.app().installazione(), s, sorteggio);
    riempiElencoAnagrafico(t.app().installazione(), s, anagrafico);
    for (size_t i = 0; i < std::size(casi); ++i) {
        SCOPED_TRACE(i);
        const int riga = int(i) + 1;
        EXPECT_EQ(sorteggio.TextMatrix(riga, 8), QString::fromUtf8(casi[i].nomeCircolo));
        EXPECT_EQ(sorteggio.TextMatrix(riga, 9), QString::fromUtf8(casi[i].nomeScuola));
        EXPECT_EQ(anagrafico.TextMatrix(riga, 7), QString::fromUtf8(casi[i].nomeCircolo));
        EXPECT_EQ(anagrafico.TextMatrix(riga, 8), QString::fromUtf8(casi[i].nomeScuola));
    }
}

TEST(ElenchiGiocatori, ElencoPerSorteggioRowsFromThePlayerFile) {
    AppTest t;
    torneoConDue(t.installazione);
    Stato s;
    s.NomeFile = QStringLiteral("Coppa");
    s.NumeroGiocatori = 2;
    GridData g;
    riempiElencoPerSorteggio(t.app().installazione(), s, g);

    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.Cols(), 13);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.riga(0), kIntestazioni);
    EXPECT_EQ(g.riga(1), (QStringList{"1", QStringLiteral("Rossi Filippo").leftJustified(25), "1N", " 1850",
                                      "20", "1900", QStringLiteral("ROMA").leftJustified(13), "RM",
                                      "------------", " ", "M", "01/02/90", "123456"}));
    // Fields never written show as stored, NUL characters and all.
    EXPECT_EQ(
        g.riga(2),
        (QStringList{"2", QStringLiteral("De Griffi  Anna").leftJustified(25), QString(2, QChar(0)),
                     QString(5, QChar(0)), QString(2, QChar(0)), QString(4, QChar(0)), QString(13, QChar(0)),
                     QString(2, QChar(0)), "------------", " ", QString(QChar(0)),
                     QString(2, QChar(0)) + "/" + QString(2, QChar(0)) + "/" + QString(2, QChar(0)), kNul6}));
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("tornei\\Coppa.plr")).size(), 2 * 512);  // nothing written

    // Without players: the header row alone, and no player file needed.
    s.NomeFile = QStringLiteral("Vuoto");
    s.NumeroGiocatori = 0;
    riempiElencoPerSorteggio(t.app().installazione(), s, g);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.riga(0), kIntestazioni);
    EXPECT_FALSE(t.installazione.esiste(QStringLiteral("tornei\\Vuoto.plr")));

    // Players counted but no player file: file not found.
    s.NumeroGiocatori = 1;
    try {
        riempiElencoPerSorteggio(t.app().installazione(), s, g);
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::FileNotFound);
    }
}

TEST(ElenchiGiocatori, ElencoPerSorteggioFromTheMenu) {
    AppTest t;
    torneoConDue(t.installazione);
    ASSERT_TRUE(avviaProgramma(t.app()));
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    QAction *voce = f.azione(QStringLiteral("mnuStampeElencoGiocatori"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();

    PannelloReport &r = f.pannello<PannelloReport>();
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Elenco Giocatori"));
    FlexGrid *grid = r.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->larghezzaTwips(), 11900);
    EXPECT_EQ(grid->altezzaTwips(), 100 + 3 * grid->dati().RowHeight(0));
    EXPECT_EQ(grid->dati().Rows(), 3);
    EXPECT_EQ(grid->dati().TextMatrix(2, 1), QStringLiteral("De Griffi  Anna").leftJustified(25));
    // Widths fitted to the widest cell, trimmed and followed by three blanks.
    auto larghezza = [grid](const char *t) {
        return larghezzaTestoTwips(QString::fromUtf8(t), grid->dati().FontName(), grid->dati().FontSize());
    };
    EXPECT_EQ(grid->dati().ColWidth(1),
              std::max(larghezza("Rossi Filippo   "), larghezza("De Griffi  Anna   ")));
}

// The footer of the printout carries the date and time of the program's clock, which the script sets.
TEST(ElenchiGiocatori, ElencoPerSorteggioPrintedFromTheProgram) {
    struct Caso {
        const char *orologio, *data, *ora;
    } casi[] = {{"clock 21/12/2026 10:30:00\n", "21/12/26", "10:30:00"},
                {"clock 01/02/2027 09:00:00\n", "01/02/27", "09:00:00"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.orologio);
        stampaElencoDaScenario(QString::fromUtf8(c.orologio), QString::fromUtf8(c.data), QString::fromUtf8(c.ora));
    }
}

// A grid holding never-written fields is dumped whole, code 0 shown as "\0".
TEST(ElenchiGiocatori, DumpShowsNeverWrittenFieldsAndEveryRow) {
    InstallazioneTemp inst;
    torneoConDue(inst);
    EsitoScenario e = eseguiScenario(QStringLiteral("click mnuStampeElencoGiocatori\ndump msgStampe\n"), inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QStringList righe = e.uscita.split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 4) << e.uscita.toStdString();  // three rows and the empty text after the last line break
    EXPECT_FALSE(righe[1].contains(QLatin1String("\\0")));
    const QStringList celle = righe[2].split(QLatin1Char('\t'));
    ASSERT_EQ(celle.size(), kIntestazioni.size()) << righe[2].toStdString();
    EXPECT_EQ(celle[6], QStringLiteral("\\0").repeated(13)) << righe[2].toStdString();  // Citta, 13 characters
    EXPECT_TRUE(righe[3].isEmpty());
}

static void stampaElencoDaScenario(const QString &orologio, const QString &data, const QString &ora) {
    InstallazioneTemp inst;
    torneoConDue(inst);
    EsitoScenario e = eseguiScenario(orologio + QStringLiteral("click mnuStampeElencoGiocatori\n"
                                                    "font Arial 10\n"
                                                    "answer OK\n"
                                                    "click cmdStampa\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(e.uscita, QStringLiteral("PROMPT font  | Arial\nPROMPT msgbox Fine operazione | FATTO!\n"));
    const QString pdf = inst.percorso(QStringLiteral("txt\\Stampa.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));

    const std::optional<QString> letto = testoPdf(pdf);
    ASSERT_TRUE(letto) << "pdftotext is not installed or did not finish";
    const QStringList righe = letto->split(QLatin1Char('\n'));

    // Each line's words in order on one line of the page.
    auto suUnaRiga = [&righe](const QStringList &parole) {
        for (const QString &r : righe) {
            qsizetype da = 0;
            bool tutte = true;
            for (const QString &w : parole) {
                da = r.indexOf(w, da);
                if (da < 0) {
                    tutte = false;
                    break;
                }
                da += w.size();
            }
            if (tutte) return true;
        }
        return false;
    };
    const QStringList attese[] = {
        {"Coppa Estate", "Roma", "2026"},
        {"Elenco Giocatori"},
        kIntestazioni,
        {"1", "Rossi Filippo", "1N", "1850", "20", "1900", "ROMA", "RM", "------------", "M", "01/02/90",
         "123456"},
        {"2", "De Griffi Anna", "------------"},
        {data, ora, "Elenco Giocatori", "Coppa Estate", "Roma", "2026", "Pagina", "1"},
    };
    for (const QStringList &a : attese)
        EXPECT_TRUE(suUnaRiga(a)) << a.join(" ").toStdString() << "\n" << righe.join("\n").toStdString();
}
