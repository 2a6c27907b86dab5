// "Elenco sorteggiato per premi": the fairness of the draw, the rows from every record of the player
// file, and the list in the report view.
#include <gtest/gtest.h>

#include <QAction>
#include <QSet>
#include <QTextEdit>
#include <algorithm>
#include <array>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Ambiente.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ElencoSorteggiato.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

TEST(ElencoSorteggiato, EveryRecordOnceWithTheSameChance) {
    Casuale casuale(2024);
    EXPECT_TRUE(ordineSorteggioPremi(0, casuale).empty());
    EXPECT_EQ(ordineSorteggioPremi(1, casuale), std::vector<int>{1});
    for (int n : {2, 5, 17}) {
        std::vector<int> ordine = ordineSorteggioPremi(n, casuale);
        std::sort(ordine.begin(), ordine.end());
        std::vector<int> tutti(n);
        std::iota(tutti.begin(), tutti.end(), 1);
        EXPECT_EQ(ordine, tutti) << n;
    }
    // Each of three records is drawn first, and last, about a third of the time (a draw by
    // Int(3 * r + 0.5) would give the third record about 600 of 3,000).
    std::array<int, 4> primo{}, ultimo{};
    for (int i = 0; i < 3000; ++i) {
        const std::vector<int> ordine = ordineSorteggioPremi(3, casuale);
        ++primo[ordine.front()];
        ++ultimo[ordine.back()];
    }
    for (int k = 1; k <= 3; ++k) {
        EXPECT_GE(primo[k], 900) << k;
        EXPECT_LE(primo[k], 1100) << k;
        EXPECT_GE(ultimo[k], 900) << k;
        EXPECT_LE(ultimo[k], 1100) << k;
    }
}

namespace {

Stato statoDi(const QString &nome, int giocatori) {
    Stato s;
    s.NomeFile = nome;
    s.NumeroGiocatori = giocatori;
    return s;
}

}  // namespace

TEST(ElencoSorteggiato, RowsFromEveryRecordInDrawOrder) {
    InstallazioneTemp inst;
    Installazione in(inst.cartella());
    std::vector<Record> g;
    for (int i = 1; i <= 4; ++i)
        g.push_back(giocatore(QStringLiteral("ROSSI MARIO %1").arg(i), [i](Record &r) {
            r.set("Categoria", "1N");
            r.set("Citta", "TORINO");
            r.set("SiglaProvincia", "TO");
            r.set("DataNascita", QStringLiteral("0%1").arg(i) + "0390");
            r.set("Sesso", i % 2 ? "M" : "F");
        }));
    // The dummy after NumeroGiocatori is drawn too.
    g.push_back(giocatore("ZZ - FORFAIT", [](Record &r) { r.set("Ritirato", "R"); }));
    scriviGiocatori(inst, "Premi", g);
    const QByteArray prima = inst.leggi("tornei\\Premi.plr");

    Casuale casuale(7);
    GridData grid;
    riempiElencoSorteggiato(in, statoDi("Premi", 4), casuale, grid);
    ASSERT_EQ(grid.Rows(), 6);
    ASSERT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.riga(0),
              (QStringList{"N.", "Giocatore", "Categoria", "Citta", "Provincia", "Nascita", "S"}));
    QSet<QString> nomi;
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(grid.TextMatrix(r, 0), QString::number(r));
        nomi.insert(grid.TextMatrix(r, 1).trimmed());
    }
    EXPECT_EQ(nomi, (QSet<QString>{"Rossi Mario 1", "Rossi Mario 2", "Rossi Mario 3", "Rossi Mario 4",
                                   "Zz - Forfait"}));
    // The rows follow the same generator's order; stored fields keep their blanks.
    Casuale stesso(7);
    const std::vector<int> ordine = ordineSorteggioPremi(5, stesso);
    const int primo = ordine.front();
    ASSERT_LE(primo, 5);
    if (primo <= 4)
        EXPECT_EQ(grid.riga(1),
                  (QStringList{"1", QStringLiteral("Rossi Mario %1").arg(primo).leftJustified(25), "1N",
                               QStringLiteral("TORINO").leftJustified(13), "TO",
                               QStringLiteral("0%1").arg(primo) + "0390", primo % 2 ? "M" : "F"}));
    else
        EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("Zz - Forfait").leftJustified(25));
    EXPECT_EQ(inst.leggi("tornei\\Premi.plr"), prima);
}

TEST(ElencoSorteggiato, OneRecordNoRecordAndNoFile) {
    InstallazioneTemp inst;
    Installazione in(inst.cartella());
    Casuale casuale(1);
    GridData grid;

    scriviGiocatori(inst, "Uno", {giocatore("SOLO")});
    riempiElencoSorteggiato(in, statoDi("Uno", 1), casuale, grid);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(grid.TextMatrix(1, 1).trimmed(), "Solo");

    scriviGiocatori(inst, "Vuoto", {});
    riempiElencoSorteggiato(in, statoDi("Vuoto", 0), casuale, grid);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "N.");

    // A new tournament without players has no player file yet: the heading only, and none made.
    riempiElencoSorteggiato(in, statoDi("Nuovo", 0), casuale, grid);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_FALSE(inst.esiste("tornei\\Nuovo.plr"));
    // With players registered, a missing file is an error; it is not created either.
    try {
        riempiElencoSorteggiato(in, statoDi("Perso", 3), casuale, grid);
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::FileNotFound);
    }
    EXPECT_FALSE(inst.esiste("tornei\\Perso.plr"));
}

TEST(ElencoSorteggiato, FromTheMenuKeepingTheGridsHeight) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Premi", .titolo1 = "Premi", .giocatori = 3});
    scriviGiocatori(t.installazione, "Premi", {giocatore("A"), giocatore("B"), giocatore("C")});
    ASSERT_TRUE(avviaProgramma(t.app()));
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    PannelloReport &r = f.pannello<PannelloReport>();
    // A list fitted to its rows first: the draw leaves that height.
    f.azione(QStringLiteral("mnuStampeElencoGiocatori"))->trigger();
    const int altezza = r.msgStampe()->altezzaTwips();

    QAction *voce = f.azione(QStringLiteral("mnuElencoSorteggiato"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Elenco Sorteggiato Giocatori"));
    FlexGrid *grid = r.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->altezzaTwips(), altezza);
    ASSERT_EQ(grid->dati().Rows(), 4);
    // Widths fitted: the one-letter names' column is narrower than its heading plus three blanks
    // would make a nine-letter one.
    EXPECT_LT(grid->dati().ColWidth(6), grid->dati().ColWidth(2));
}
