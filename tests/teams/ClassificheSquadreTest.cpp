// The team standings, the team crosstable and the team card: computed from the files, and on the team
// window's report surface as the arbiter drives them.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "core/RecordTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "teams/AccoppiamentoSquadre.h"
#include "teams/ClassificheSquadre.h"
#include "teams/IncontroSquadre.h"
#include "teams/TorneoSquadre.h"
#include "teams/TurniSquadre.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Fields of the tournament record of `nome` rewritten.
void impostaRecord(const InstallazioneTemp &inst, const QString &nome,
                   std::initializer_list<std::pair<const char *, QString>> campi) {
    FileCasuale t(inst.percorso("tornei\\" + nome + ".dt3"), 512);
    Record r = t.leggiRecord(1, layoutRecordTorneo());
    for (const auto &[campo, valore] : campi) r.set(campo, valore);
    t.scriviRecord(1, r);
}

struct Torneo {
    InstallazioneTemp inst;
    Stato stato;
    // `tipo` and `puntiSquadra` into the record; the state as the team window loads it.
    Torneo(int turni, int turnoInCorso, const QString &scacchiere, const std::vector<SquadraProva> &squadre,
           const QString &tipo = "F", const QString &puntiSquadra = "1") {
        scriviTorneoSquadre(inst, "Coppa", turni, turnoInCorso, scacchiere, squadre);
        impostaRecord(inst, "Coppa", {{"TipoAccoppiamento", tipo}, {"SquadrePuntiSquadra", puntiSquadra}});
        stato.NomeFile = "Coppa";
        stato.NumeroTurni = std::int16_t(turni);
        stato.TurnoInCorso = std::int16_t(turnoInCorso);
    }
    FileDelTorneo file() const { return FileDelTorneo(Installazione(inst.cartella()), "Coppa"); }
    Record squadra(int n) const {
        return FileCasuale(inst.percorso("tornei\\Coppa.sqd"), 512).leggiRecord(n, layoutRecordSquadra());
    }
};

QStringList colonna(const GrigliaSquadre &g, int c) {
    QStringList l;
    for (const QStringList &r : g.righe) l << r[c];
    return l;
}

}  // namespace

// ---- The order ---------------------------------------------------------------------------------

TEST(ClassificaSquadre, OrderGoesCriterionByCriterionAndKeepsTeamOrderForFullTies) {
    struct Caso {
        const char *nome;
        bool puntiSquadraPrima;
        std::vector<ValoriClassificaSquadra> valori;
        std::vector<int> atteso;
    };
    const Caso casi[] = {
        {"match points first", true, {{1, 9, 25, 0, 0}, {2, 10, 20, 0, 0}}, {2, 1}},
        {"board points first", false, {{1, 9, 25, 0, 0}, {2, 10, 20, 0, 0}}, {1, 2}},
        // A weighted key would put team 1 first: 250 of cut Buchholz outweighs a match point.
        {"secondary points before a large tie-break", false, {{1, 14, 30, 250, 0}, {2, 15, 30, 120, 0}}, {2, 1}},
        {"second tie-break of 100 after the first", true, {{1, 4, 8, 10, 150}, {2, 4, 8, 11, 0}}, {2, 1}},
        {"second tie-break decides", true, {{1, 4, 8, 10, 1}, {2, 4, 8, 10, 2}}, {2, 1}},
        {"full ties keep team order", true, {{1, 2, 4, 1, 1}, {2, 2, 4, 1, 1}, {3, 2, 4, 1, 1}, {4, 6, 0, 0, 0}},
         {4, 1, 2, 3}},
    };
    for (const Caso &c : casi) {
        std::vector<int> ordine;
        for (const ValoriClassificaSquadra &v : ordinaClassificaSquadre(c.valori, c.puntiSquadraPrima))
            ordine.push_back(v.squadra);
        EXPECT_EQ(ordine, c.atteso) << c.nome;
    }
}

// ---- The standings from the files ------------------------------------------------------------

TEST(ClassificaSquadre, BeforeTheFirstRoundZerosAndTheTieBreaksWithoutOpponents) {
    for (const char *tipo : {"F", "E"}) {
        Torneo t(3, 0, "4", {{"Alfa", "RM", {}, {}}, {"Beta", "MI", {}, {}}, {"Gamma", "NA", {}, {}}}, tipo);
        t.stato.NumeroTurni = 0;
        t.stato.TipoAccoppiamento = "X";
        const ClassificaSquadre c = classificaSquadre(t.file(), t.stato);
        EXPECT_EQ(t.stato.NumeroTurni, 3);
        EXPECT_EQ(t.stato.TipoAccoppiamento, tipo);
        EXPECT_EQ(c.griglia.colonne, 20);
        EXPECT_EQ(c.squadre, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(colonna(c.griglia, 0), (QStringList{"1", "2", "3"}));
        const QStringList &r = c.griglia.righe[1];
        EXPECT_EQ(r[1], "2");
        EXPECT_EQ(r[2], QString("Beta").leftJustified(40));
        EXPECT_EQ(r[4], "MI");
        for (int k : {6, 7, 8, 9, 11, 12}) EXPECT_EQ(r[k], "0") << k;
        for (int k : {16, 17, 18, 19}) EXPECT_EQ(r[k], "") << k;
        if (QString(tipo) == "E") {
            EXPECT_EQ(r[13], "0");
            EXPECT_EQ(r[14], "");
            EXPECT_TRUE(c.griglia.formato.contains("|Sonneborg||| 1°Sc.| 2°Sc.| 3°Sc.| 4°Sc."));
        } else {
            EXPECT_EQ(r[13], "-9999");
            EXPECT_EQ(r[14], "9999");
            EXPECT_TRUE(c.griglia.formato.endsWith("|Buhholz|Scarto|| 1°Sc.| 2°Sc.| 3°Sc.| 4°Sc."));
        }
    }
}

TEST(ClassificaSquadre, MatchesCountedRanksWrittenAndPointsOnTheBoards) {
    // Round 1: 1–2 2½–1½, 3–4 2–2; round 2: 1–3 0–4 stored, 2–4 paired and not stored. Team 4
    // withdrawn.
    Torneo t(3, 2, "4",
             {{"Alfa", "RM", {2.5, 0}, {2, 3}},
              {"Beta", "MI", {1.5, -1}, {1, 4}},
              {"Gamma", "NA", {2, 4}, {4, 1}},
              {"Delta", "TO", {2, -1}, {3, 2}, true}});
    // Team 1's members: board 1 won round 1, board 2 lost round 1 and drew nothing.
    scriviGiocatori(t.inst, "Coppa", {membro(1, "1.", "1."), membro(1, "22", "00"), membro(3, "11", "½1")});
    const ClassificaSquadre c = classificaSquadre(t.file(), t.stato);
    auto riga = [&](int squadra) {
        for (const QStringList &r : c.griglia.righe)
            if (r[1] == QString::number(squadra)) return r;
        return QStringList();
    };
    // Played, won, drawn, lost.
    EXPECT_EQ(riga(1).mid(6, 4), (QStringList{"2", "1", "0", "1"}));
    EXPECT_EQ(riga(2).mid(6, 4), (QStringList{"1", "0", "0", "1"}));
    EXPECT_EQ(riga(3).mid(6, 4), (QStringList{"2", "1", "1", "0"}));
    EXPECT_EQ(riga(4).mid(6, 4), (QStringList{"1", "0", "1", "0"}));
    EXPECT_EQ(riga(1)[12], "2,5");
    EXPECT_EQ(riga(1)[16], "1");
    EXPECT_EQ(riga(1)[17], "");
    EXPECT_EQ(riga(3)[16], "1,5");
    // Match points 3, 2, 1, 0 for Gamma, Alfa, Delta, Beta: the withdrawn team ranked among them.
    EXPECT_EQ(c.squadre, (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(colonna(c.griglia, 0), (QStringList{"1", "2", "3", "4"}));
    memorizzaClassificaSquadre(t.file(), c.squadre);
    EXPECT_EQ(t.squadra(3).get("ClassificaSquadra"), "1  ");
    EXPECT_EQ(t.squadra(2).get("ClassificaSquadra"), "4  ");
    EXPECT_EQ(t.squadra(2).get("NomeSquadra"), QString("Beta").leftJustified(40));
}

// ---- The crosstable ----------------------------------------------------------------------------

TEST(TabelloneSquadre, EveryRoundOfTheTournamentPointsTextsAndTotals) {
    // Four boards: 12.5 and 10 points in a round; round 3 paired with no result, round 4 not paired.
    Torneo t(4, 3, "4", {{"Alfa", "RM", {2.5, 2, -1}, {2, 3, 4}}, {"Beta", "MI", {1.5, 0.5}, {1, 4}},
                         {"Gamma", "NA", {12.5, 10}, {4, 1}}});
    FileCasuale f(t.inst.percorso("tornei\\Coppa.sqd"), 512);
    Record alfa = f.leggiRecord(1, layoutRecordSquadra());
    alfa.set("ColoreSquadra", "bnb");
    alfa.set("ClassificaSquadra", "2");
    f.scriviRecord(1, alfa);
    f.chiudi();
    const GrigliaSquadre g = tabelloneSquadre(t.file(), t.stato);
    EXPECT_EQ(g.colonne, 11);
    EXPECT_TRUE(g.formato.endsWith("|<prov.||< 1° Turno|< 2° Turno|< 3° Turno|< 4° Turno|<Punti ind. |<Punti Sq.|Class."));
    const QStringList &a = g.righe[0];
    EXPECT_EQ(a.mid(0, 4), (QStringList{"1", QString("Alfa").leftJustified(40), "RM", ""}));
    EXPECT_EQ(a.mid(4, 4), (QStringList{"b002 2.5", "n003 2.0", "b004 0.0", "     0.0"}));
    EXPECT_EQ(a.mid(8, 3), (QStringList{"4,5", "3", "2°"}));
    EXPECT_EQ(g.righe[1][5], " 004 0.5");
    EXPECT_EQ(g.righe[1][9], "0");
    EXPECT_EQ(g.righe[2].mid(4, 2), (QStringList{" 004 12.5", " 001 10.0"}));
    EXPECT_EQ(g.righe[2][10], "°");
}

// ---- The card ----------------------------------------------------------------------------------

TEST(CartellinoSquadra, RoundsMembersOnTheirBoardsAndBoardTen) {
    // Twelve boards: a member on board 10 (":") and one on board 1; round 2 not paired.
    Torneo t(2, 1, "12", {{"Alfa", "RM", {6.5}, {2}}, {"Beta", "MI", {5.5}, {1}}});
    scriviGiocatori(t.inst, "Coppa",
                    {membro(1, QString(carattereScacchiera(10)), "1"), membro(1, "1", "0"), membro(2, "1", "1"),
                     membro(1, "1", "½")});
    const CartellinoSquadra c = cartellinoSquadra(t.file(), t.stato, 1);
    EXPECT_EQ(c.nome, QString("Alfa").leftJustified(40));
    EXPECT_EQ(c.griglia.colonne, 18);
    EXPECT_TRUE(c.griglia.formato.endsWith("|<Punti Sq. |<sc. 1|<sc. 2|<sc. 3|<sc. 4|<sc. 5|<sc. 6|<sc. 7|<sc. 8"
                                           "|<sc. 9|<sc. 10|<sc. 11|<sc. 12"));
    ASSERT_EQ(c.griglia.righe.size(), 2u);
    const QStringList &r1 = c.griglia.righe[0];
    EXPECT_EQ(r1.mid(0, 6), (QStringList{"1", QString("Beta").leftJustified(40), " ", "002", "6.5", "2"}));
    EXPECT_EQ(r1[6], "½");  // the later member on board 1 overwrites
    EXPECT_EQ(r1[7], "");
    EXPECT_EQ(r1[15], "1");
    const QStringList &r2 = c.griglia.righe[1];
    EXPECT_EQ(r2.mid(0, 6), (QStringList{"", "", " ", "   ", "0.0", "0"}));

    EXPECT_EQ(squadraSuccessiva(4, 4, true), 1);
    EXPECT_EQ(squadraSuccessiva(1, 4, false), 4);
    EXPECT_EQ(squadraSuccessiva(2, 4, true), 3);
}

// ---- On the team window -----------------------------------------------------------------------

class ClassificheSquadreFinestra : public testing::Test {
protected:
    void apri(const std::vector<SquadraProva> &squadre, const QString &puntiSquadra = "1") {
        scriviTorneoSquadre(t.installazione, "Coppa", 2, 1, "4", squadre);
        impostaRecord(t.installazione, "Coppa", {{"SquadrePuntiSquadra", puntiSquadra}});
        t.installazione.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
        f = &t.app().forms().carica<frmSquadre>();
    }
    GridData &griglia() const { return f->msgStampe()->dati(); }
    QToolButton *freccia(const char *nome) const { return f->findChild<QToolButton *>(nome); }
    AppTest t;
    frmSquadre *f = nullptr;
};

TEST_F(ClassificheSquadreFinestra, StandingsGridHeadersColoursAndTheRankRewritten) {
    apri({{"Alfa", "RM", {1}, {2}}, {"Beta", "MI", {3}, {1}}});
    for (int volta = 0; volta < 2; ++volta) {
        f->azione("mnuClassificaSquadre")->trigger();
        EXPECT_EQ(f->txtEtichettaStampe()->text(), "Classifiche per squadre");
        EXPECT_FALSE(f->msgStampe()->isHidden());
        EXPECT_EQ(griglia().Rows(), 3);
        EXPECT_EQ(griglia().Cols(), 20);
        EXPECT_EQ(griglia().TextMatrix(0, 13), "Buhholz");
        EXPECT_EQ(griglia().TextMatrix(0, 16), " 1°Sc.");
        EXPECT_EQ(griglia().TextMatrix(1, 1), "2");
        for (int c : {11, 15, 5, 2}) EXPECT_EQ(griglia().cellBackColor(1, c), QColor(128, 255, 255)) << c;
        EXPECT_NE(griglia().cellBackColor(1, 12), QColor(128, 255, 255));
        FileCasuale sqd(t.installazione.percorso("tornei\\Coppa.sqd"), 512);
        EXPECT_EQ(sqd.leggiRecord(2, layoutRecordSquadra()).get("ClassificaSquadra"), "1  ");
        EXPECT_EQ(sqd.leggiRecord(1, layoutRecordSquadra()).get("ClassificaSquadra"), "2  ");
    }
}

TEST_F(ClassificheSquadreFinestra, CardStepsFromTeamToTeamWrappingAtBothEnds) {
    apri({{"Alfa", "RM", {1}, {2}}, {"Beta", "MI", {3}, {1}}, {"Gamma", "NA", {}, {}}});
    EXPECT_TRUE(f->regione("fraCartelliniSquadre")->isHidden());
    f->azione("mnuCartellinoSquadre")->trigger();
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Cartellino Squadra " + QString("Alfa").leftJustified(40));
    EXPECT_FALSE(f->regione("fraCartelliniSquadre")->isHidden());
    EXPECT_EQ(freccia("cmdDecrementaCartellinoSquadre")->toolTip(), "Diminuisci");
    EXPECT_EQ(freccia("cmdIncrementaCartellinoSquadre")->toolTip(), "Aumenta");
    EXPECT_EQ(griglia().Rows(), 3);
    EXPECT_EQ(griglia().Cols(), 10);
    EXPECT_EQ(griglia().TextMatrix(1, 1), QString("Beta").leftJustified(40));
    const struct {
        const char *freccia;
        const char *squadra;
    } passi[] = {{"cmdDecrementaCartellinoSquadre", "Gamma"}, {"cmdDecrementaCartellinoSquadre", "Beta"},
                 {"cmdIncrementaCartellinoSquadre", "Gamma"}, {"cmdIncrementaCartellinoSquadre", "Alfa"}};
    for (const auto &p : passi) {
        freccia(p.freccia)->click();
        EXPECT_EQ(f->txtEtichettaStampe()->text(), "Cartellino Squadra " + QString(p.squadra).leftJustified(40))
            << p.freccia;
    }
    f->cmdPulisciVideo_Click();
    EXPECT_TRUE(f->regione("fraCartelliniSquadre")->isHidden());
}

TEST_F(ClassificheSquadreFinestra, CardWithoutTeamsShowsTheHeaderRowOnly) {
    apri({});
    f->azione("mnuCartellinoSquadre")->trigger();
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Cartellino Squadra");
    EXPECT_EQ(griglia().Rows(), 1);
    EXPECT_EQ(griglia().Cols(), 10);
    EXPECT_FALSE(f->msgStampe()->isHidden());
    EXPECT_TRUE(f->regione("fraCartelliniSquadre")->isHidden());
}

// ---- The arbiter's road ------------------------------------------------------------------------

// "Coppa", type E, four teams of five players, four boards: three rounds paired by the automatic
// round and every match stored by the match store; then the team standings, the team crosstable and
// the card of team 2.
TEST(ClassificheSquadreScenario, StandingsCrosstableAndCardOfARoundRobin) {
    InstallazioneTemp inst;
    scriviTorneoSquadre(inst, "Coppa", 3, 0, "4",
                        {{"Alfa", "RM", {}, {}}, {"Beta", "MI", {}, {}}, {"Gamma", "NA", {}, {}}, {"Delta", "TO", {}, {}}});
    impostaRecord(inst, "Coppa", {{"TipoAccoppiamento", "E"}, {"SquadrePuntiSquadra", "1"}});
    std::vector<Record> g;
    for (int s = 1; s <= 4; ++s)
        for (int b = 1; b <= 5; ++b)
            g.push_back(giocatore(QStringLiteral("S%1 G%2").arg(s).arg(b), [&](Record &r) {
                r.set("NumeroSquadra", QString::number(s));
                r.set("OrdineScacchiera", QString(QChar(64 + b)));
            }));
    scriviGiocatori(inst, "Coppa", g);
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    inst.scrivi("basi\\Ultimo.plr", "Coppa\r\n");
    const FileDelTorneo file(Installazione(inst.cartella()), "Coppa");
    Stato stato;
    stato.NomeFile = "Coppa";
    stato.NumeroTurni = 3;
    // The white side's results board by board, round by round, first match then second.
    const QStringList esiti[3][2] = {{{"1", "1", "½", "0"}, {"1", "1", "1", "1"}},
                                     {{"½", "½", "½", "½"}, {"1f", "0", "0", "½"}},
                                     {{"0", "0", "1", "½"}, {"1", "½", "½", "0"}}};
    std::vector<std::vector<Scacchiera>> turni;
    for (int r = 1; r <= 3; ++r) {
        const TurnoAutomatico a = calcolaTurnoAutomatico(Installazione(inst.cartella()), file);
        ASSERT_EQ(a.esito, TurnoAutomatico::Esito::Pronto);
        ASSERT_EQ(a.turno, r);
        memorizzaTurnoSquadre(file, stato, r, a.tavoli);
        turni.push_back(a.tavoli);
        for (std::size_t m = 0; m < 2; ++m) {
            IncontroDaMemorizzare d{.turno = r, .bianca = a.tavoli[m].bianco, .nera = a.tavoli[m].nero};
            for (int b = 1; b <= 4; ++b) {
                const QString w = esiti[r - 1][m][b - 1];
                const QString n = w == "1" ? "0" : w == "0" ? "1" : w == "1f" ? "0f" : w;
                d.bianchi.push_back({(d.bianca - 1) * 5 + b, w});
                d.neri.push_back({(d.nera - 1) * 5 + b, n});
                d.totaleBianca += valoreRisultato(w);
                d.totaleNera += valoreRisultato(n);
            }
            memorizzaIncontro(file, d);
        }
    }
    // The round-robin table of four teams: 1–4, 2–3; 4–3, 1–2; 2–4, 3–1.
    ASSERT_EQ(turni[0][0].bianco, 1);
    ASSERT_EQ(turni[0][0].nero, 4);
    ASSERT_EQ(turni[0][1].bianco, 2);
    ASSERT_EQ(turni[1][0].bianco, 4);
    ASSERT_EQ(turni[1][0].nero, 3);
    ASSERT_EQ(turni[1][1].bianco, 1);
    ASSERT_EQ(turni[2][0].bianco, 2);
    ASSERT_EQ(turni[2][0].nero, 4);
    ASSERT_EQ(turni[2][1].bianco, 3);
    const QByteArray puntatore = inst.leggi("basi\\Ultimo.plr");

    const EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                          "click mnuClassificaSquadre\n"
                                                          "dump frmSquadre.msgStampe\n"
                                                          "click mnuTabelloneSquadre\n"
                                                          "dump frmSquadre.msgStampe\n"
                                                          "click mnuCartellinoSquadre\n"
                                                          "click cmdIncrementaCartellinoSquadre\n"
                                                          "dump txtEtichettaStampe\n"
                                                          "dump frmSquadre.msgStampe\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    auto n40 = [](const char *s) { return QString(s).leftJustified(40); };
    auto n30 = QString(30, ' ');
    auto righe = [](std::vector<QStringList> r) {
        QString t;
        for (const QStringList &c : r) t += c.join('\t') + '\n';
        return t;
    };
    // Round 1: Alfa 2½–1½ Delta, Beta 4–0 Gamma. Round 2: Delta 2–2 Gamma, Alfa 1½–2½ Beta (a forfeit
    // win on board 1). Round 3: Beta 1½–2½ Delta, Gamma 2–2 Alfa.
    // Match points: Alfa 2+0+1 = 3, Beta 2+2+0 = 4, Gamma 0+1+1 = 2, Delta 0+1+2 = 3.
    // Board points: Alfa 6, Beta 8, Gamma 4, Delta 6.
    // Sonneborn-Berger on match points: Alfa beat Delta (3), drew Gamma (2 / 2) = 4; Beta beat Gamma
    // and Alfa = 5; Gamma drew Delta and Alfa = 3; Delta drew Gamma, beat Beta = 1 + 4 = 5.
    // Delta above Alfa: 3 each, 6 each, Sonneborn-Berger 5 against 4.
    // Points on the boards 1 to 4: Beta 1, 2, 3, 2 (the forfeit loss counts nothing); Delta 1½, 1½,
    // 1, 2; Alfa 2 (the forfeit win counts), 1½, 1, 1½; Gamma 1½, 1, 1, ½.
    const QString classifica = righe({
        {"class.", "Sort.  ", QString("Denominazione").leftJustified(37), QString("Citta").leftJustified(30), "Prov.",
         "", "G.  ", "  +  ", "  =  ", "  -  ", "", "P.S.    ", "P.I.    ", "Sonneborg", "", "", " 1°Sc.", " 2°Sc.",
         " 3°Sc.", " 4°Sc."},
        {"1", "2", n40("Beta"), n30, "MI", "", "3", "2", "0", "1", "", "4", "8", "5", "", "", "1", "2", "3", "2"},
        {"2", "4", n40("Delta"), n30, "TO", "", "3", "1", "1", "1", "", "3", "6", "5", "", "", "1,5", "1,5",
         "1", "2"},
        {"3", "1", n40("Alfa"), n30, "RM", "", "3", "1", "1", "1", "", "3", "6", "4", "", "", "2", "1,5",
         "1", "1,5"},
        {"4", "3", n40("Gamma"), n30, "NA", "", "3", "0", "2", "1", "", "2", "4", "3", "", "", "1,5", "1",
         "1", "0,5"},
    });
    EXPECT_TRUE(e.uscita.contains(classifica)) << e.uscita.toStdString() << "\nexpected\n" << classifica.toStdString();

    const QString tabellone = righe({
        {"n. ", QString("Squadra").leftJustified(51), "prov.", "", " 1° Turno", " 2° Turno", " 3° Turno",
         "Punti ind. ", "Punti Sq.", "Class."},
        {"1", n40("Alfa"), "RM", "", "b004 2.5", "b002 1.5", "n003 2.0", "6", "3", "3°"},
        {"2", n40("Beta"), "MI", "", "b003 4.0", "n001 2.5", "b004 1.5", "8", "4", "1°"},
        {"3", n40("Gamma"), "NA", "", "n002 0.0", "n004 2.0", "b001 2.0", "4", "2", "4°"},
        {"4", n40("Delta"), "TO", "", "n001 1.5", "b003 2.0", "n002 2.5", "6", "3", "2°"},
    });
    EXPECT_TRUE(e.uscita.contains(tabellone)) << e.uscita.toStdString() << "\nexpected\n" << tabellone.toStdString();

    const QString cartellino = QStringLiteral("Cartellino Squadra ") + n40("Beta") + "\n" +
                               righe({
                                   {"n. ", QString("Squadra").leftJustified(20), "Colore  ", "Sq.Avv. ",
                                    "Punti.Ind.", "Punti Sq. ", "sc. 1", "sc. 2", "sc. 3", "sc. 4"},
                                   {"1", n40("Gamma"), "b", "003", "4.0", "2", "1", "1", "1", "1"},
                                   // A stored forfeit "b" shows as "0f", as on every team report.
                                   {"2", n40("Alfa"), "n", "001", "2.5", "2", "0f", "1", "1", "½"},
                                   {"3", n40("Delta"), "b", "004", "1.5", "0", "0", "0", "1", "½"},
                               });
    EXPECT_TRUE(e.uscita.contains(cartellino)) << e.uscita.toStdString() << "\nexpected\n" << cartellino.toStdString();
    EXPECT_EQ(inst.leggi("basi\\Ultimo.plr"), puntatore);
}
