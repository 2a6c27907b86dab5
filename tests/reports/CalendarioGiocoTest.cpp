// "Calendario di gioco": the texts of dates and times, and the calendar from tblCalendario in the
// report view, with a missing database or table.
#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QTextEdit>

#include "core/DatabaseTorneo.h"
#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "reports/CalendarioGioco.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

TEST(CalendarioGioco, DatesAndTimesAsTheCalendarShowsThem) {
    EXPECT_EQ(testoDataCalendario(QDate(2005, 3, 5)), QStringLiteral("sabato, 5 mar 2005"));
    EXPECT_EQ(testoDataCalendario(QDateTime(QDate(2026, 12, 21), QTime(9, 0))),
              QStringLiteral("lunedì, 21 dic 2026"));
    EXPECT_EQ(testoDataCalendario(QVariant()), QString());

    struct Caso {
        QVariant orario;
        const char *testo;
    } casi[] = {
        {QStringLiteral("15.00"), "ore 15:00"},  // as the base-data window writes it
        {QStringLiteral("09:30"), "ore 09:30"},
        {QStringLiteral("9.30"), "ore 09:30"},
        {QStringLiteral(" 21:15:00 "), "ore 21:15"},
        {QStringLiteral("25.00"), "ore 25.00"},  // not a time: as stored
        {QStringLiteral("pomeriggio "), "ore pomeriggio "},
        {QString(), ""},
        {QStringLiteral("   "), ""},
        {QVariant(), ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(testoOrarioCalendario(c.orario), QString::fromUtf8(c.testo)) << c.testo;
    EXPECT_EQ(celleCalendario(10, {QDate(2005, 3, 6), QStringLiteral("15.00")}),
              (QStringList{"Turno n.  10", "domenica, 6 mar 2005", "ore 15:00"}));
}

namespace {

// The tournament "Festa" with its database and these calendar rows.
frmTorneo &avviaFesta(AppTest &t, const std::vector<std::pair<QVariant, QVariant>> &righe) {
    scriviTorneo(t.installazione, {.nome = "Festa", .titolo1 = "Festa", .turni = int(righe.size())});
    subCreaDatabaseTorneo(Installazione(t.installazione.cartella()), "Festa", "0", "", QDate(2005, 3, 5));
    Database db(t.installazione.percorso("tornei\\Festa.mdb"));
    for (const auto &[data, orario] : righe)
        db.esegui(QStringLiteral("INSERT INTO tblCalendario (Data, Orario) VALUES (?, ?)"), {data, orario});
    EXPECT_TRUE(avviaProgramma(t.app()));
    return *t.app().forms().trova<frmTorneo>();
}

}  // namespace

TEST(CalendarioGioco, TenRoundsFromTheMenu) {
    AppTest t;
    std::vector<std::pair<QVariant, QVariant>> righe{{QDate(2005, 3, 5), QStringLiteral("15.00")},
                                                     {QDate(2005, 3, 5), QStringLiteral("09:30")}};
    for (int k = 3; k <= 10; ++k) righe.push_back({QDate(2005, 3, k), QStringLiteral("15.00")});
    frmTorneo &f = avviaFesta(t, righe);
    QAction *voce = f.azione(QStringLiteral("mnuStampaCalendario"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();

    EXPECT_TRUE(t.ui().prompts().empty());
    PannelloReport &r = f.pannello<PannelloReport>();
    EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Calendario della manifestazione."));
    FlexGrid *grid = r.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    const GridData &g = grid->dati();
    ASSERT_EQ(g.Rows(), 11);
    ASSERT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.FormatString(),
              QStringLiteral("|<Turno         |<Data                              |<Orario di inizio"));
    EXPECT_EQ(g.riga(1), (QStringList{"", "Turno n.  1", "sabato, 5 mar 2005", "ore 15:00"}));
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("ore 09:30"));
    EXPECT_EQ(g.riga(10),
              (QStringList{"", "Turno n.  10", QStringLiteral("giovedì, 10 mar 2005"), "ore 15:00"}));
    EXPECT_EQ(grid->altezzaTwips(), std::min(100 + 11 * g.RowHeight(0), 5620));
    // Widths fitted to the texts, narrower than the format string's padded date heading.
    GridData dichiarata;
    riempiCalendario({}, dichiarata);
    EXPECT_LT(g.ColWidth(2), dichiarata.ColWidth(2));
}

TEST(CalendarioGioco, EmptyTableAndEmptyCells) {
    {
        AppTest t;
        frmTorneo &f = avviaFesta(t, {});
        f.azione(QStringLiteral("mnuStampaCalendario"))->trigger();
        EXPECT_TRUE(t.ui().prompts().empty());
        PannelloReport &r = f.pannello<PannelloReport>();
        EXPECT_FALSE(r.txtTesto()->isHidden());
        EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Calendario della manifestazione."));
        EXPECT_TRUE(r.msgStampe()->isHidden());
    }
    AppTest t;
    frmTorneo &f = avviaFesta(t, {{QVariant(), QStringLiteral("15.00")},
                                  {QDate(2005, 3, 6), QVariant()},
                                  {QDate(2005, 3, 7), QString()}});
    f.azione(QStringLiteral("mnuStampaCalendario"))->trigger();
    const GridData &g = f.pannello<PannelloReport>().msgStampe()->dati();
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.riga(1), (QStringList{"", "Turno n.  1", "", "ore 15:00"}));
    EXPECT_EQ(g.riga(2), (QStringList{"", "Turno n.  2", "domenica, 6 mar 2005", ""}));
    EXPECT_EQ(g.TextMatrix(3, 3), QString());
}

TEST(CalendarioGioco, MissingDatabaseOrTableGivesTheErrorAndKeepsTheTitle) {
    struct Caso {
        bool database;
        const char *messaggio;
    } casi[] = {
        {false, "Attenzione - Errore n.  3024\nNon si può proseguire"},
        {true, "Attenzione - Errore n.  3078\nNon si può proseguire"},
    };
    for (const Caso &c : casi) {
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Festa", .titolo1 = "Festa"});
        if (c.database) {
            Database::crea(t.installazione.percorso("tornei\\Festa.mdb"));
        }
        ASSERT_TRUE(avviaProgramma(t.app()));
        frmTorneo &f = *t.app().forms().trova<frmTorneo>();
        t.ui().rispondi(Risposta::OK);
        f.azione(QStringLiteral("mnuStampaCalendario"))->trigger();
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        EXPECT_EQ(t.ui().prompts()[0].testo, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
        PannelloReport &r = f.pannello<PannelloReport>();
        EXPECT_FALSE(r.txtTesto()->isHidden());
        EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Calendario della manifestazione."));
        EXPECT_TRUE(r.msgStampe()->isHidden());
        // Reading never makes the database.
        EXPECT_EQ(t.installazione.esiste("tornei\\Festa.mdb"), c.database);
    }
}
