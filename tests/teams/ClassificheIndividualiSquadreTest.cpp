// The individual and board standings of a team tournament and the player crosstable: the grids built
// from the main window's standings and the records, and the commands of the team window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "TorneoSquadre.h"
#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "core/ui/frmTorneo.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "teams/AccoppiamentoSquadre.h"
#include "teams/ClassificheIndividualiSquadre.h"
#include "teams/IncontroSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

Record squadraDiNome(const QString &nome) {
    Record r(layoutRecordSquadra());
    r.set("NomeSquadra", nome);
    return r;
}

// A main standings grid of 20 columns: row r column c holds "r<r>c<c>", column 1 the given numbers.
void grigliaPrincipale(GridData &g, const QStringList &abbinamenti) {
    g.setCols(20);
    g.setRows(int(abbinamenti.size()) + 1);
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 0; c < 20; ++c)
            g.setTextMatrix(r, c, c == 1 ? abbinamenti[r - 1] : QStringLiteral("r%1c%2").arg(r).arg(c));
}

}  // namespace

TEST(ClassificaIndividualeSquadre, HeadersAndTheirSourceColumns) {
    GridData principale;
    grigliaPrincipale(principale, {"1"});
    std::vector<Record> giocatori{giocatore("ROSSI", [](Record &g) {
        g.set("NumeroSquadra", "2");
        g.set("ScacchieraTurno", "1.2");
    })};
    const RigheSquadre r =
        classificaIndividuale(principale, giocatori, {squadraDiNome("Alfa"), squadraDiNome("Beta")});
    GridData intestazioni;
    intestazioni.setCols(17);
    intestazioni.setFormatString(kFormatoClassificaIndividuale);
    ASSERT_EQ(intestazioni.Cols(), 17);
    struct Caso {
        const char *intestazione;
        int sorgente;  // the main column, or -1 for a cell of the team window's own
    };
    const Caso casi[17] = {{"n.", 0},
                           {"Sort.", 1},
                           {"Giocatore", 2},
                           {"ct.", 3},
                           {"Pr.", 9},
                           {"ELO", 4},
                           {"S", 5},
                           {"An.", 6},
                           {"Citta", 8},
                           {"Squadra", -1},
                           {"Scacchiera per turno", -1},
                           {"Punti", 11},
                           {"Buh.", 12},
                           {"Sca.", 13},
                           {"N.V.", 14},
                           {"V.Elo", 18},
                           {"PRA", 19}};
    ASSERT_EQ(r.righe.size(), 1u);
    ASSERT_EQ(r.righe[0].size(), 17);
    for (int c = 0; c < 17; ++c) {
        EXPECT_EQ(intestazioni.TextMatrix(0, c).trimmed(), casi[c].intestazione) << c;
        if (casi[c].sorgente == 1) {
            EXPECT_EQ(r.righe[0][c], "1");
        } else if (casi[c].sorgente >= 0) {
            EXPECT_EQ(r.righe[0][c], QStringLiteral("r1c%1").arg(casi[c].sorgente)) << c;
        }
    }
    EXPECT_EQ(r.righe[0][9], QString("Beta").leftJustified(40));
    EXPECT_EQ(r.righe[0][10], QString("1.2").leftJustified(30));
    EXPECT_TRUE(r.courier[0]);
}

// A player without a team shows an empty "Squadra"; a row without a record number keeps the copied
// cells; rows follow the number of player records, not the main grid's.
TEST(ClassificaIndividualeSquadre, TeamCellsAndRowsWithoutAPlayer) {
    GridData principale;
    grigliaPrincipale(principale, {"2", "", "1"});
    std::vector<Record> giocatori{giocatore("A", [](Record &g) { g.set("NumeroSquadra", "1"); }),
                                  giocatore("B", [](Record &g) { g.set("NumeroSquadra", "0"); }),
                                  giocatore("C", [](Record &g) { g.set("NumeroSquadra", "1"); }),
                                  giocatore("D", [](Record &g) { g.set("NumeroSquadra", "1"); })};
    const RigheSquadre r = classificaIndividuale(principale, giocatori, {squadraDiNome("Alfa")});
    ASSERT_EQ(r.righe.size(), 4u);
    EXPECT_EQ(r.righe[0][9], "");
    EXPECT_TRUE(r.courier[0]);
    EXPECT_EQ(r.righe[1][9], "r2c9");
    EXPECT_EQ(r.righe[1][10], "r2c10");
    EXPECT_FALSE(r.courier[1]);
    EXPECT_EQ(r.righe[2][9].trimmed(), "Alfa");
    EXPECT_EQ(r.righe[3], QStringList(17, QString()));
}

TEST(ClassificaIndividualeSquadre, RosterBoard) {
    std::vector<Record> giocatori{giocatore("A", [](Record &g) { g.set("OrdineScacchiera", "C"); }),
                                  giocatore("B", [](Record &g) { g.set("OrdineScacchiera", " "); }),
                                  giocatore("C", [](Record &g) { g.set("OrdineScacchiera", "L"); })};
    std::vector<QStringList> righe{QStringList(17, "x"), QStringList(17, "x"), QStringList(17, "x"),
                                   QStringList(17, "x")};
    righe[0][1] = "1";
    righe[1][1] = "2";
    righe[2][1] = "";
    righe[3][1] = "3";
    colonnaScacchieraRosa(righe, giocatori);
    EXPECT_EQ(righe[0][10], " 3a");
    EXPECT_EQ(righe[1][10], "");
    EXPECT_EQ(righe[2][10], "");
    EXPECT_EQ(righe[3][10], " 12a");
    EXPECT_EQ(righe[0][9], "x");
}

TEST(TabelloneGiocatori, FormatResultsAndRows) {
    EXPECT_EQ(formatoTabelloneGiocatori(0).count('|'), 8);
    GridData g;
    g.setCols(12);
    g.setFormatString(formatoTabelloneGiocatori(3));
    EXPECT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.TextMatrix(0, 6), " 2°       ");
    EXPECT_EQ(g.TextMatrix(0, 11).trimmed(), "N.Scacchiera");
    const std::pair<const char *, const char *> codici[] = {{"a", "1f"}, {"b", "0f"}, {"x", "½f"}, {"1", "1"},
                                                            {"0", "0"},  {"½", "½"},  {"A", "A"},  {"B", "B"},
                                                            {".", "."},  {" ", " "}};
    for (const auto &[codice, testo] : codici) EXPECT_EQ(testoRisultatoTabellone(codice), testo) << codice;

    std::vector<Record> giocatori{giocatore("ROSSI",
                                            [](Record &g) {
                                                g.set("NumeroSquadra", "2");
                                                g.set("SorteggioAvversario", "012007000");
                                                g.set("Colore", "bn ");
                                                g.set("Risultato", "ax.");
                                                g.set("ScacchieraTurno", "12.");
                                                g.set("TotalePunti", "1,5");
                                                g.set("PosizioneClassifica", "3  ");
                                            }),
                                  giocatore("VERDI", [](Record &g) { g.set("NumeroSquadra", "0"); })};
    const RigheSquadre r =
        tabelloneGiocatori(giocatori, {squadraDiNome("Alfa"), squadraDiNome("Beta")}, 3, 3);
    ASSERT_EQ(r.righe.size(), 3u);
    const QStringList &a = r.righe[0];
    ASSERT_EQ(a.size(), 12);
    EXPECT_EQ(a[0], "1");
    EXPECT_EQ(a[1].trimmed(), "ROSSI");
    EXPECT_EQ(a[4], "");
    EXPECT_EQ(a[5], "012b1f");
    EXPECT_EQ(a[6], "007n½f");
    EXPECT_EQ(a[7], "000 .");
    EXPECT_EQ(a[8], "1,5 ");
    EXPECT_EQ(a[9], "3°");
    EXPECT_EQ(a[10].trimmed(), "Beta");
    EXPECT_EQ(a[11], QString("12.").leftJustified(30));
    EXPECT_TRUE(r.courier[0]);
    EXPECT_EQ(r.righe[1][10], "");
    EXPECT_EQ(r.righe[1][11], "");
    EXPECT_FALSE(r.courier[1]);
    // NumeroGiocatori past the file: a never-written record, its bytes blanks.
    EXPECT_EQ(r.righe[2][0], "3");
    EXPECT_EQ(r.righe[2][1], QString(25, ' '));
}

// ---- The commands of the team window ----

namespace {

constexpr int kSquadre = 4, kMembri = 5, kScacchiere = 4, kTurni = 3;
// The first-listed team's results on boards 1 to 4, and the other team's.
const QStringList kRisultatiBianca{"1", "½", "0", "1f"}, kRisultatiNera{"0", "½", "1", "0f"};

int numeroSocio(int squadra, int scacchiera) {
    return (squadra - 1) * kMembri + scacchiera;
}

// "Coppa", type E, four teams of five players, four boards, three rounds paired and every match
// stored through the pairing and the match store: the first four members play, the fifth sits out.
// The tables of each round, as the pairing made them.
std::vector<std::vector<Scacchiera>> coppa(const InstallazioneTemp &inst) {
    scriviTorneoSquadre(
        inst, "Coppa", kTurni, 0, QString::number(kScacchiere),
        {{"Alfa", "RM", {}, {}}, {"Beta", "MI", {}, {}}, {"Gamma", "TO", {}, {}}, {"Delta", "NA", {}, {}}});
    {
        FileCasuale t(inst.percorso("tornei\\Coppa.dt3"), 512);
        Record r = t.leggiRecord(1, layoutRecordTorneo());
        r.set("TipoAccoppiamento", "E");
        r.set("NumeroGiocatori", QString::number(kSquadre * kMembri));
        t.scriviRecord(1, r);
    }
    std::vector<Record> g;
    for (int s = 1; s <= kSquadre; ++s)
        for (int b = 1; b <= kMembri; ++b)
            g.push_back(giocatore(QStringLiteral("S%1 G%2").arg(s).arg(b), [&](Record &rec) {
                rec.set("NumeroSquadra", QString::number(s));
                rec.set("OrdineScacchiera", QString(QChar(64 + b)));
                rec.set("Categoria", "1N");
                rec.set("ScacchieraTurno", QString(30, QLatin1Char('.')));
            }));
    scriviGiocatori(inst, "Coppa", g);
    const Installazione i(inst.cartella());
    const FileDelTorneo file(i, QStringLiteral("Coppa"));
    Stato stato;
    std::vector<std::vector<Scacchiera>> turni;
    for (int r = 1; r <= kTurni; ++r) {
        const TurnoAutomatico t = calcolaTurnoAutomatico(i, file);
        EXPECT_EQ(t.esito, TurnoAutomatico::Esito::Pronto);
        memorizzaTurnoSquadre(file, stato, t.turno, t.tavoli);
        for (const Scacchiera &tavolo : t.tavoli) {
            IncontroDaMemorizzare m{.turno = t.turno,
                                    .bianca = tavolo.bianco,
                                    .nera = tavolo.nero,
                                    .totaleBianca = 2.5,
                                    .totaleNera = 1.5,
                                    .biancoPrimaScacchiera = true};
            for (int b = 1; b <= kScacchiere; ++b) {
                m.bianchi.push_back({numeroSocio(tavolo.bianco, b), kRisultatiBianca[b - 1]});
                m.neri.push_back({numeroSocio(tavolo.nero, b), kRisultatiNera[b - 1]});
            }
            memorizzaIncontro(file, m);
        }
        turni.push_back(t.tavoli);
    }
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    return turni;
}

double valore(const QString &risultato) {
    if (risultato == "1" || risultato == "1f") return 1;
    return risultato == "½" ? 0.5 : 0;
}

// What the crosstable shows of one player, and his points, worked out from the tables.
struct Atteso {
    QStringList turni;
    double punti = 0;
};
std::vector<Atteso> attesi(const std::vector<std::vector<Scacchiera>> &turni) {
    std::vector<Atteso> a(std::size_t(kSquadre * kMembri) + 1);
    for (const auto &tavoli : turni) {
        for (auto &x : a) x.turni << QString();
        for (const Scacchiera &t : tavoli)
            for (int b = 1; b <= kScacchiere; ++b) {
                const int w = numeroSocio(t.bianco, b), n = numeroSocio(t.nero, b);
                // Board 1 White for the first-listed team, then alternating.
                const bool biancoW = b % 2 == 1;
                a[std::size_t(w)].turni.back() = QStringLiteral("%1").arg(n, 3, 10, QChar('0')) +
                                                 (biancoW ? "b" : "n") + kRisultatiBianca[b - 1];
                a[std::size_t(n)].turni.back() = QStringLiteral("%1").arg(w, 3, 10, QChar('0')) +
                                                 (biancoW ? "n" : "b") + kRisultatiNera[b - 1];
                a[std::size_t(w)].punti += valore(kRisultatiBianca[b - 1]);
                a[std::size_t(n)].punti += valore(kRisultatiNera[b - 1]);
            }
        // The fifth member sat out: the store blanks his opponent, colour and result.
        for (int s = 1; s <= kSquadre; ++s) a[std::size_t(numeroSocio(s, 5))].turni.back() = QString(5, ' ');
    }
    return a;
}

// The lines of the grid dumped after the line that begins with `testata`.
std::vector<QStringList> grigliaDopo(const QString &uscita, const QString &testata) {
    const QStringList righe = uscita.split('\n');
    std::vector<QStringList> g;
    int i = 0;
    while (i < righe.size() && !righe[i].startsWith(testata)) ++i;
    for (int k = 0; k <= kSquadre * kMembri && i + k < righe.size(); ++k)
        g.push_back(righe[i + k].split('\t'));
    return g;
}

double numero(const QString &testo) {
    return QString(testo).replace(',', '.').trimmed().toDouble();
}

}  // namespace

// The road: the board standings and the player crosstable after three stored rounds; the
// pointer of the individual window comes back byte for byte.
TEST(ClassificheIndividualiSquadreScenario, BoardStandingsAndPlayerCrosstable) {
    InstallazioneTemp inst;
    const auto turni = coppa(inst);
    // The individual window's tournament at start-up: the pointer's first item.
    scriviTorneo(inst, {.nome = "Altro", .giocatori = 1}, false);
    scriviGiocatori(inst, "Altro", {giocatore("VERDI ANNA")});
    const QByteArray puntatore = "Altro, vecchio\r\n";
    inst.scrivi("basi\\Ultimo.plr", puntatore);
    const EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                          "click mnuClassificaScacchiera\n"
                                                          "dump frmSquadre.msgStampe\n"
                                                          "click mnuTabelloneGiocatori\n"
                                                          "dump frmSquadre.msgStampe\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(inst.leggi("basi\\Ultimo.plr"), puntatore);
    const std::vector<Atteso> a = attesi(turni);

    const auto classifica = grigliaDopo(e.uscita, "n. ");
    ASSERT_EQ(classifica.size(), std::size_t(kSquadre * kMembri) + 1);
    QStringList intestazioni;
    for (const QString &c : classifica[0]) intestazioni << c.trimmed();
    EXPECT_EQ(intestazioni,
              QStringList({"n.", "Sort.", "Giocatore", "ct.", "Pr.", "ELO", "S", "An.", "Citta", "Squadra",
                           "Scacc.", "Punti", "Buh.", "Sca.", "N.V.", "V.Elo", "PRA"}));
    std::vector<int> posizione(std::size_t(kSquadre * kMembri) + 1);
    double precedente = 99;
    for (int r = 1; r <= kSquadre * kMembri; ++r) {
        const QStringList &c = classifica[std::size_t(r)];
        ASSERT_EQ(c.size(), 17) << r;
        const int p = c[1].toInt();
        ASSERT_GE(p, 1);
        posizione[std::size_t(p)] = c[0].trimmed().toInt();
        const int s = (p - 1) / kMembri + 1, b = (p - 1) % kMembri + 1;
        EXPECT_EQ(c[2].trimmed(), QStringLiteral("S%1 G%2").arg(s).arg(b));
        EXPECT_EQ(c[9].trimmed(), (QStringList{"Alfa", "Beta", "Gamma", "Delta"}[s - 1]));
        EXPECT_EQ(c[10], " " + QString::number(b) + "a");
        EXPECT_EQ(numero(c[11]), a[std::size_t(p)].punti) << r;
        EXPECT_LE(numero(c[11]), precedente);
        precedente = numero(c[11]);
    }

    const auto tabellone = grigliaDopo(e.uscita, "n.   ");
    ASSERT_EQ(tabellone.size(), std::size_t(kSquadre * kMembri) + 1);
    ASSERT_EQ(tabellone[0].size(), kTurni + 9);
    EXPECT_EQ(tabellone[0][5], " 1°       ");
    for (int p = 1; p <= kSquadre * kMembri; ++p) {
        const QStringList &c = tabellone[std::size_t(p)];
        const int s = (p - 1) / kMembri + 1, b = (p - 1) % kMembri + 1;
        QString scacchiere;
        for (const QString &t : a[std::size_t(p)].turni)
            scacchiere += t.trimmed().isEmpty() ? "." : QString::number(b);
        QStringList atteso{QString::number(p), QStringLiteral("S%1 G%2").arg(s).arg(b).leftJustified(25),
                           "1N", QString(5, ' '), ""};
        atteso << a[std::size_t(p)].turni;
        atteso << c[kTurni + 5] << QString::number(posizione[std::size_t(p)]) + "°"
               << QString(QStringList{"Alfa", "Beta", "Gamma", "Delta"}[s - 1]).leftJustified(40)
               << scacchiere.leftJustified(30, '.');
        EXPECT_EQ(c, atteso) << p;
        EXPECT_EQ(numero(c[kTurni + 5]), a[std::size_t(p)].punti) << p;
    }
}

// The pointer file comes back also when there was none (removed again) and after a failure in the
// engine; a later run finds the main window loaded and computes on the record's present counts.
TEST(ClassificheIndividualiSquadre, PointerBackOnEveryRouteAndALaterRun) {
    AppTest t;
    coppa(t.installazione);
    frmSquadre &f = t.app().forms().carica<frmSquadre>();
    f.azione("mnuTabelloneGiocatori")->trigger();
    EXPECT_FALSE(QFileInfo::exists(t.installazione.percorso("basi\\Ultimo.plr")));
    ASSERT_NE(t.app().forms().trova<frmTorneo>(), nullptr);
    EXPECT_TRUE(t.app().forms().trova<frmTorneo>()->isHidden());
    EXPECT_EQ(f.msgStampe()->dati().Cols(), kTurni + 9);
    EXPECT_EQ(f.txtEtichettaStampe()->text(), "Tabella risultati Giocatori");
    {
        // The record says two rounds now: the later run reads it again.
        FileCasuale d(t.installazione.percorso("tornei\\Coppa.dt3"), 512);
        Record r = d.leggiRecord(1, layoutRecordTorneo());
        r.set("TurnoInCorso", "2");
        d.scriviRecord(1, r);
    }
    t.app().stato.TurnoInCorso = 3;
    f.azione("mnuTabelloneGiocatori")->trigger();
    EXPECT_EQ(f.msgStampe()->dati().Cols(), 2 + 9);

    const QByteArray puntatore = "Altro, vecchio\r\n";
    t.installazione.scrivi("basi\\Ultimo.plr", puntatore);
    QFile::remove(t.installazione.percorso("tornei\\Coppa.plr"));
    QDir().mkpath(t.installazione.percorso("tornei\\Coppa.plr"));
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuClassificheIndividuali")->trigger();
    EXPECT_TRUE(t.ui().prompts().back().testo.startsWith("Attenzione - Errore n."))
        << t.ui().prompts().back().testo.toStdString();
    // The team window's report names the file that cannot be read.
    EXPECT_TRUE(t.ui().prompts().back().testo.contains("\nFile tornei\\Coppa.plr\nNon si può proseguire"))
        << t.ui().prompts().back().testo.toStdString();
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), puntatore);
}
