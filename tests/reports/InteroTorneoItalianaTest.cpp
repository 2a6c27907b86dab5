// "Accoppiamenti e risultati intero torneo italiana": every round of a round robin, its rows built
// from the round files and the player file, and the listing in the report view with its failures.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTextEdit>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "reports/InteroTorneoItaliana.h"
#include "reports/ListaAccoppiamenti.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QString kMezzo = QStringLiteral("½");

// Four players, three rounds: 1-2 won by White and 3-4 drawn; 2-3 a double forfeit and 4-1 won by
// Black; round 3 (1-3, 4-2) without results. `ritirati` are withdrawn.
void scriviGirone(const InstallazioneTemp &inst, const QString &nome, const QList<int> &ritirati = {}) {
    const QString codici[] = {"11.", "0b.", kMezzo + "b.", kMezzo + "0."};
    std::vector<Record> g;
    for (int i = 1; i <= 4; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE N%1").arg(i), [&](Record &r) {
            r.set("Risultato", codici[i - 1] + QString(27, QLatin1Char('.')));
            r.set("Categoria", "1N");
            r.set("EloCorrente", QStringLiteral(" %1").arg(1900 - 10 * i));
            r.set("TotalePunti", QStringLiteral(" %1").arg(i));
            if (ritirati.contains(i)) r.set("Ritirato", "R");
        }));
    scriviGiocatori(inst, nome, g);
    const char *turni[] = {"1\r\n2\r\n3\r\n4\r\n", "2\r\n3\r\n4\r\n1\r\n", "1\r\n3\r\n4\r\n2\r\n"};
    for (int r = 1; r <= 3; ++r) inst.scrivi(QStringLiteral("tornei\\%1.%2").arg(nome).arg(r), turni[r - 1]);
}

Stato statoGirone(const QString &nome, int giocatori = 4, int turni = 3) {
    Stato s;
    s.NomeFile = nome;
    s.NumeroGiocatori = giocatori;
    s.NumeroTurni = turni;
    s.TurnoInCorso = turni;
    s.TipoAccoppiamento = QStringLiteral("I - Individuale Italiana");
    return s;
}

QStringList risultati(const GridData &g, std::initializer_list<int> righe) {
    QStringList t;
    for (int r : righe) t << g.TextMatrix(r, 14);
    return t;
}

}  // namespace

TEST(InteroTorneoItaliana, EveryRoundWithItsHeadingBoardsAndEmptyRows) {
    InstallazioneTemp inst;
    scriviGirone(inst, "Girone");
    const QByteArray giocatoriPrima = inst.leggi("tornei\\Girone.plr");
    GridData g;
    riempiInteroTorneoItaliana(Installazione(inst.cartella()), statoGirone("Girone"), g);

    // The heading, then 3 rounds of 4 rows, with two empty rows between rounds only.
    ASSERT_EQ(g.Rows(), 17);
    ASSERT_EQ(g.Cols(), 15);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Giocatore bianco                    "));
    const QStringList vuota(15, QString());
    for (int r : {2, 5, 6, 8, 11, 12, 14}) EXPECT_EQ(g.riga(r), vuota) << r;
    QStringList intestazione = vuota;
    intestazione[3] = QStringLiteral("Turno n.  1");
    EXPECT_EQ(g.riga(1), intestazione);
    EXPECT_EQ(g.TextMatrix(7, 3), QStringLiteral("Turno n.  2"));
    EXPECT_EQ(g.TextMatrix(13, 3), QStringLiteral("Turno n.  3"));

    // Round 1: numbers without blanks, names with capital initials, stored fields as stored.
    EXPECT_EQ(g.riga(3),
              (QStringList{"1", "", "1", QStringLiteral("Giocatore N1").leftJustified(25), "1N", " 1890",
                           " 1  ", "", "2", QStringLiteral("Giocatore N2").leftJustified(25), "1N", " 1880",
                           " 2  ", "", "1 - 0"}));
    EXPECT_EQ(g.TextMatrix(4, 0), "2");
    EXPECT_EQ(g.TextMatrix(4, 2), "3");
    EXPECT_EQ(g.TextMatrix(4, 8), "4");
    EXPECT_EQ(g.TextMatrix(4, 14), QStringLiteral("½ - ½"));
    // Round 2: codes of position 2; the double forfeit. The points are the same in every round.
    EXPECT_EQ(risultati(g, {9, 10}), (QStringList{"0 - 0 Forfait", "0 - 1"}));
    EXPECT_EQ(g.TextMatrix(10, 6), QStringLiteral(" 4  "));
    EXPECT_EQ(g.TextMatrix(10, 12), QStringLiteral(" 1  "));
    // Round 3, nothing after its last board.
    EXPECT_EQ(risultati(g, {15, 16}), (QStringList{"____ - ____", "____ - ____"}));
    EXPECT_EQ(g.TextMatrix(16, 2), "4");
    EXPECT_EQ(inst.leggi("tornei\\Girone.plr"), giocatoriPrima);
}

TEST(InteroTorneoItaliana, OpenBoardsByWhoHasWithdrawn) {
    struct Caso {
        QList<int> ritirati;
        QStringList turno3;  // boards 1-3 and 4-2
    } casi[] = {
        {{}, {"____ - ____", "____ - ____"}},
        {{3}, {" 1f  -  0f ", "____ - ____"}},  // Black withdrawn
        {{4}, {"____ - ____", " 0f  -  1f "}},  // White withdrawn
        {{2, 4}, {"____ - ____", " 0f  -  0f "}},
    };
    for (const Caso &c : casi) {
        InstallazioneTemp inst;
        scriviGirone(inst, "Girone", c.ritirati);
        GridData g;
        riempiInteroTorneoItaliana(Installazione(inst.cartella()), statoGirone("Girone"), g);
        EXPECT_EQ(risultati(g, {15, 16}), c.turno3) << c.ritirati.size();
        // Results entered are shown whoever has withdrawn since.
        EXPECT_EQ(risultati(g, {3, 4, 9, 10}), (QStringList{"1 - 0", "½ - ½", "0 - 0 Forfait", "0 - 1"}));
    }
}

TEST(InteroTorneoItaliana, OddFieldSideWithoutPlayerAndBrokenRoundFiles) {
    InstallazioneTemp inst;
    Installazione in(inst.cartella());
    // Three players: one board a round; the player on the round file's extra board is not listed.
    scriviGiocatori(inst, "Tre", {giocatore("A"), giocatore("B"), giocatore("C")});
    inst.scrivi("tornei\\Tre.1", "1\r\n2\r\n3\r\n0\r\n");
    inst.scrivi("tornei\\Tre.2", "0\r\n3\r\n1\r\n0\r\n");
    GridData g;
    riempiInteroTorneoItaliana(in, statoGirone("Tre", 3, 2), g);
    ASSERT_EQ(g.Rows(), 1 + 3 + 2 + 3);
    EXPECT_EQ(g.TextMatrix(3, 14), "____ - ____");
    // A side 0: its number only, and the missing side's forfeit.
    EXPECT_EQ(g.riga(8), (QStringList{"1", "", "0", "", "", "", "", "", "3",
                                      QStringLiteral("C").leftJustified(25), QString(2, QChar(0)),
                                      QString(5, QChar(0)), QString(4, QChar(0)), "", "0 - 1 Forfait"}));

    struct Caso {
        const char *nome;
        int errore;
    } casi[] = {
        {"Corto", errn::InputPastEnd},  // round 2 ends before its second board
        {"Manca", errn::FileNotFound},  // round 2 deleted
        {"SenzaGiocatori", errn::FileNotFound},
    };
    for (const Caso &c : casi) {
        const QString nome = QString::fromUtf8(c.nome);
        scriviGirone(inst, nome);
        if (nome == "Corto") inst.scrivi("tornei\\Corto.2", "2\r\n3\r\n4\r\n");
        if (nome == "Manca") QFile::remove(inst.percorso("tornei\\Manca.2"));
        if (nome == "SenzaGiocatori") QFile::remove(inst.percorso("tornei\\SenzaGiocatori.plr"));
        try {
            riempiInteroTorneoItaliana(in, statoGirone(nome), g);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const ErroreBasic &e) {
            EXPECT_EQ(e.numero(), c.errore) << c.nome;
        }
    }
    EXPECT_FALSE(inst.esiste("tornei\\Manca.2"));
    EXPECT_FALSE(inst.esiste("tornei\\SenzaGiocatori.plr"));
}

namespace {

frmTorneo &avviaGirone(AppTest &t) {
    scriviTorneo(
        t.installazione,
        {.nome = "Girone", .titolo1 = "Girone", .giocatori = 4, .turni = 3, .turnoInCorso = 3, .tipo = "I"});
    scriviGirone(t.installazione, "Girone");
    EXPECT_TRUE(avviaProgramma(t.app()));
    return *t.app().forms().trova<frmTorneo>();
}

}  // namespace

TEST(InteroTorneoItaliana, FromTheMenuWithTheTotalsRecomputed) {
    AppTest t;
    frmTorneo &f = avviaGirone(t);
    QAction *voce = f.azione(QStringLiteral("mnuStampaInteroTorneoItaliana"));
    ASSERT_TRUE(voce->isVisible());
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();

    EXPECT_TRUE(t.ui().prompts().empty());
    PannelloReport &r = f.pannello<PannelloReport>();
    EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Accoppiamenti e Risultati Torneo"));
    FlexGrid *grid = r.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->sinistraTwips(), 80);
    EXPECT_EQ(grid->larghezzaTwips(), 10000);
    const GridData &g = grid->dati();
    ASSERT_EQ(g.Rows(), 17);
    EXPECT_EQ(grid->altezzaTwips(), std::min(100 + 17 * g.RowHeight(0), 5620));
    // Widths fitted to the texts: White's names are narrower than the format string's padded heading.
    GridData dichiarata;
    dichiaraGrigliaAccoppiamenti(dichiarata);
    EXPECT_LT(g.ColWidth(3), dichiarata.ColWidth(3));
    // The totals of the results of rounds 1 and 2 (the stored 1 to 4 were out of date), in every round.
    ASSERT_EQ(g.TextMatrix(15, 3).trimmed(), QStringLiteral("Giocatore N1"));
    EXPECT_EQ(g.TextMatrix(3, 6), QStringLiteral(" 2  "));  // player 1: 1 + 1
    EXPECT_EQ(g.TextMatrix(15, 6), QStringLiteral(" 2  "));
    EXPECT_EQ(g.TextMatrix(3, 12), QStringLiteral(" 0  "));  // player 2: 0 + 0
    EXPECT_EQ(g.TextMatrix(4, 6), QStringLiteral(" .5 "));   // player 3: ½ + 0
}

TEST(InteroTorneoItaliana, MissingRoundFileGivesTheErrorAndClearsTheWindow) {
    AppTest t;
    frmTorneo &f = avviaGirone(t);
    QFile::remove(t.installazione.percorso("tornei\\Girone.2"));
    t.ui().rispondi(Risposta::OK);
    f.azione(QStringLiteral("mnuStampaInteroTorneoItaliana"))->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &p = t.ui().prompts()[0];
    EXPECT_EQ(p.testo, QStringLiteral("Attenzione - Errore n.  53\nNon si può proseguire"));
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden());
    EXPECT_TRUE(f.pannello<PannelloReport>().txtTesto()->isHidden());
    EXPECT_FALSE(t.installazione.esiste("tornei\\Girone.2"));
}
