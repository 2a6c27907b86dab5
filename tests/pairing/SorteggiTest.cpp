// The initial draws: the orders by rating with their dummy, the random order, the refusal once a
// round is paired, and the commands of the main window.
#include <gtest/gtest.h>

#include <QTextEdit>
#include <map>
#include <set>

#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "pairing/Sorteggi.h"
#include "platform/Ambiente.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

struct Giocatore {
    const char *nome, *elo, *fide;  // nullptr: never written
};

// Seven players in registration order: two tied at 2100, an unrated one (0), an estimated rating
// (negative) and one whose FIDE rating is above his national one.
const Giocatore kCampo[] = {{"A", " 1800", nullptr}, {"B", " 2100", "2000"},  {"C", " 2100", nullptr},
                            {"D", " 1950", nullptr}, {"F", nullptr, nullptr}, {"E", "-1500", nullptr},
                            {"G", " 1500", "1900"}};

std::vector<Record> campo() {
    std::vector<Record> g;
    for (const Giocatore &x : kCampo)
        g.push_back(giocatore(QString::fromLatin1(x.nome), [&](Record &r) {
            if (x.elo) r.set("EloCorrente", QString::fromLatin1(x.elo));
            if (x.fide) r.set("EloFide", QString::fromLatin1(x.fide));
        }));
    return g;
}

Stato statoDi(AppTest &t) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    EXPECT_TRUE(caricaFileDT2(t.app().installazione(), s));
    return s;
}

QString nomi(const std::vector<Record> &g) {
    QString s;
    for (const Record &r : g) s += basic::Trim(r.get("CognomeNome")).left(1) + QLatin1Char(' ');
    return s.trimmed();
}

}  // namespace

TEST(InitialDraws, ByRatingOrdersByItsKeyAndAppendsItsDummy) {
    struct Caso {
        ChiaveSorteggio chiave;
        const char *ordine, *secondo;       // after the draw, and after a second one
        const char *provincia, *categoria;  // of the dummy; nullptr: never written
    } casi[] = {
        {ChiaveSorteggio::EloPrincipale, "B C D A G F E Z", "B C D A G F Z E", "**", "**"},
        // E's estimated rating gives way to his FIDE field (0): tied with F and the dummy.
        {ChiaveSorteggio::EloPrincipaleESecondario, "B C D G A F E Z", "B C D G A F E Z", "..", nullptr},
    };
    for (const Caso &c : casi) {
        AppTest t;
        scriviTorneo(t.installazione, {.giocatori = 7, .turni = 5});
        const std::vector<Record> prima = campo();
        scriviGiocatori(t.installazione, "Prova", prima);
        Stato s = statoDi(t);
        sorteggioEloDecrescente(t.app().installazione(), s, c.chiave);

        const std::vector<Record> dopo = leggiGiocatori(t.installazione, "Prova");
        ASSERT_EQ(dopo.size(), 8u);
        EXPECT_EQ(nomi(dopo), QString::fromLatin1(c.ordine));
        // Whole records moved, nothing inside them changed.
        std::multiset<QByteArray> a, b;
        for (const Record &r : prima) a.insert(r.byte());
        for (int i = 0; i < 7; ++i) b.insert(dopo[i].byte());
        EXPECT_EQ(a, b);
        // The dummy: the fields of its draw, every other byte never written.
        Record zz(layoutRecordGiocatore());
        zz.set("CognomeNome", "ZZ - FORFAIT");
        zz.set("SiglaProvincia", c.provincia);
        if (c.categoria) zz.set("Categoria", c.categoria);
        zz.set("EloCorrente", " 0");
        zz.set("Ritirato", "R");
        EXPECT_EQ(dopo[7].byte(), zz.byte());
        EXPECT_EQ(s.NumeroGiocatori, 8);
        EXPECT_EQ(statoDi(t).NumeroGiocatori, 8);

        // A second draw sorts the dummy as any player rated 0, and adds none to an even field.
        sorteggioEloDecrescente(t.app().installazione(), s, c.chiave);
        EXPECT_EQ(nomi(leggiGiocatori(t.installazione, "Prova")), QString::fromLatin1(c.secondo));
        EXPECT_EQ(s.NumeroGiocatori, 8);
    }
}

TEST(InitialDraws, TheRandomDrawIsAPermutationReachingEveryPosition) {
    AppTest t;
    const int n = 5;
    scriviTorneo(t.installazione, {.giocatori = n, .turni = 5});
    std::vector<Record> prima;
    for (int i = 1; i <= n; ++i) prima.push_back(giocatore(QStringLiteral("G%1").arg(i)));
    // A record beyond the players stays where it is.
    prima.push_back(giocatore(QStringLiteral("OLTRE")));
    std::map<std::pair<int, int>, int> visti;  // (player, position) -> times
    for (std::uint64_t seme = 1; seme <= 200; ++seme) {
        scriviGiocatori(t.installazione, "Prova", prima);
        Stato s = statoDi(t);
        Casuale casuale(seme);
        const std::vector<int> ordine = sorteggioCasuale(t.app().installazione(), s, casuale);
        const std::vector<Record> dopo = leggiGiocatori(t.installazione, "Prova");
        ASSERT_EQ(dopo.size(), std::size_t(n + 1));
        EXPECT_EQ(std::set<int>(ordine.begin(), ordine.end()), (std::set<int>{1, 2, 3, 4, 5}));
        for (int p = 0; p < n; ++p) {
            EXPECT_EQ(dopo[p].byte(), prima[ordine[p] - 1].byte());
            ++visti[{ordine[p], p + 1}];
        }
        EXPECT_EQ(dopo[n].byte(), prima[n].byte());
        EXPECT_EQ(s.NumeroGiocatori, n);
    }
    EXPECT_EQ(visti.size(), std::size_t(n * n));  // every player at every place
    // The same seed gives the same order.
    Casuale uno(7), due(7);
    scriviGiocatori(t.installazione, "Prova", prima);
    Stato s = statoDi(t);
    EXPECT_EQ(sorteggioCasuale(t.app().installazione(), s, uno),
              sorteggioCasuale(t.app().installazione(), s, due));
}

TEST(InitialDraws, EachCommandListsTheNewOrderAndEndsWithFatto) {
    for (const char *voce :
         {"mnuSorteggioCasuale", "mnuSorteggioDecrescente1", "mnuSorteggioEloDecrescente2"}) {
        AppTest t;
        scriviTorneo(t.installazione, {.giocatori = 7, .turni = 5});
        scriviGiocatori(t.installazione, "Prova", campo());
        ASSERT_TRUE(avviaProgramma(t.app()));
        frmTorneo &f = *t.app().forms().trova<frmTorneo>();
        t.ui().rispondi(Risposta::OK);
        f.azione(QString::fromLatin1(voce))->trigger();
        const Prompt &p = t.ui().prompts().back();
        EXPECT_EQ(p.testo, QStringLiteral("FATTO!"));
        EXPECT_EQ(p.titolo, QStringLiteral("Fine operazione"));
        EXPECT_EQ(f.pannello<PannelloReport>().txtTesto()->toPlainText(), QStringLiteral("Elenco Giocatori"));
        GridData &g = f.pannello<PannelloReport>().msgStampe()->dati();
        const bool casuale = QLatin1String(voce) == QLatin1String("mnuSorteggioCasuale");
        // The random draw adds no dummy to an odd field.
        const int attesi = casuale ? 7 : 8;
        EXPECT_EQ(t.app().stato.NumeroGiocatori, attesi);
        ASSERT_EQ(g.Rows(), attesi + 1);
        const std::vector<Record> dopo = leggiGiocatori(t.installazione, "Prova");
        for (int i = 0; i < attesi; ++i)
            EXPECT_EQ(g.TextMatrix(i + 1, 1), nomeCapitalizzato(dopo[i].get("CognomeNome")));
        if (!casuale) {
            EXPECT_EQ(g.TextMatrix(1, 1).trimmed(), "B");
        }
    }
}

TEST(InitialDraws, RefusedOnceARoundIsPairedOrAResultEntered) {
    for (auto [inCorso, attivo] : {std::pair{1, 0}, std::pair{0, 1}}) {
        for (const char *voce :
             {"mnuSorteggioCasuale", "mnuSorteggioDecrescente1", "mnuSorteggioEloDecrescente2"}) {
            AppTest t;
            scriviTorneo(t.installazione,
                         {.giocatori = 7, .turni = 5, .turnoInCorso = inCorso, .turnoAttivo = attivo});
            scriviGiocatori(t.installazione, "Prova", campo());
            ASSERT_TRUE(avviaProgramma(t.app()));
            frmTorneo &f = *t.app().forms().trova<frmTorneo>();
            const QByteArray plr = t.installazione.leggi("tornei\\Prova.plr");
            t.ui().rispondi(Risposta::OK);
            f.azione(QString::fromLatin1(voce))->trigger();
            ASSERT_EQ(t.ui().prompts().size(), 1u) << voce;
            const Prompt &p = t.ui().prompts().back();
            EXPECT_EQ(p.testo, QStringLiteral("Torneo In corso!"));
            EXPECT_EQ(p.titolo, QStringLiteral("Sorteggio Elo Decrescente"));
            EXPECT_EQ(p.icona, Icona::Nessuna);
            EXPECT_EQ(p.pulsanti, Pulsanti::OK);
            EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), plr) << voce;
            EXPECT_EQ(t.app().stato.NumeroGiocatori, 7);
        }
    }
}
