// The check of a tournament's data when it is opened: a 10-player tournament with 3 rounds stored,
// one field or byte damaged at a time, is named once at the opening, and the check writes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "core/Stato.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "standings/ControlloDati.h"
#include "support/FinestraTorneo.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Boards of round r (1 to 3): player i of 1 to 5 White against 5 + (i + r - 2) % 5 + 1, White wins.
int avversarioBianco(int i, int r) { return 5 + (i + r - 2) % 5 + 1; }

void torneoDieci(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.giocatori = 10, .turni = 5, .turnoInCorso = 3, .turnoAttivo = 3, .tipo = "A"});
    std::vector<Record> g;
    for (int n = 1; n <= 10; ++n) g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(n)));
    for (int r = 1; r <= 3; ++r) {
        QByteArray turno;
        for (int i = 1; i <= 5; ++i) {
            const int nero = avversarioBianco(i, r);
            turno += QByteArray::number(i) + "\r\n" + QByteArray::number(nero) + "\r\n";
            for (auto [n, avversario, colore, risultato] : {std::tuple{i, nero, "b", "1"}, std::tuple{nero, i, "n", "0"}}) {
                Record &p = g[std::size_t(n - 1)];
                QString a = p.get("SorteggioAvversario"), c = p.get("Colore"), s = p.get("Risultato");
                basic::assegnaMid(a, 3 * r - 2, QStringLiteral("%1").arg(avversario, 3, 10, QChar(u'0')));
                basic::assegnaMid(c, r, QString::fromLatin1(colore));
                basic::assegnaMid(s, r, QString::fromLatin1(risultato));
                p.set("SorteggioAvversario", a);
                p.set("Colore", c);
                p.set("Risultato", s);
            }
        }
        inst.scrivi(QStringLiteral("tornei\\Prova.%1").arg(r), turno);
    }
    scriviGiocatori(inst, "Prova", g);
}

// Sets the characters of a field of player n from position `da`.
std::function<void(const InstallazioneTemp &)> campo(int n, const char *nome, int da, const char *testo) {
    return [=](const InstallazioneTemp &inst) {
        std::vector<Record> g = leggiGiocatori(inst, "Prova");
        QString v = g[std::size_t(n - 1)].get(nome);
        basic::assegnaMid(v, da, QString::fromLatin1(testo));
        g[std::size_t(n - 1)].set(nome, v);
        scriviGiocatori(inst, "Prova", g);
    };
}

}  // namespace

TEST(ControlloDati, EachDamageIsNamedOnceAtTheOpeningAndNothingIsWritten) {
    const QString giocatori = QStringLiteral("Attenzione: dati non validi nel file dei giocatori: ");
    struct Caso {
        const char *nome;
        std::function<void(const InstallazioneTemp &)> danno;
        QString messaggio;
        QStringList poi = {};  // what the start-up shows after it, as it did before the check
    } casi[] = {
        {"a result that is no code", campo(3, "Risultato", 1, "Z"), giocatori + "giocatore 3, turno 1, risultato 'Z'"},
        {"a negative opponent", campo(3, "SorteggioAvversario", 1, "-01"), giocatori + "giocatore 3, turno 1, avversario '-01'"},
        {"an opponent past the field", campo(3, "SorteggioAvversario", 4, "999"),
         giocatori + "giocatore 3, turno 2, avversario '999'",
         {"Attenzione - Errore n.  62\nNon si può proseguire"}},
        {"the player himself", campo(3, "SorteggioAvversario", 7, "003"), giocatori + "giocatore 3, turno 3, avversario '003'"},
        {"a colour byte", campo(8, "Colore", 2, "9"), giocatori + "giocatore 8, turno 2, colore '9'"},
        {"a count short of the records",
         [](const InstallazioneTemp &inst) { scriviTorneo(inst, {.giocatori = 5, .turni = 5, .turnoInCorso = 3, .turnoAttivo = 3, .tipo = "A"}); },
         giocatori + "giocatore 6, turno 1, oltre il numero giocatori 5"},
        {"a round file naming a player past the field",
         [](const InstallazioneTemp &inst) { inst.scrivi("tornei\\Prova.2", "1\r\n7\r\n14\r\n8\r\n"); },
         "Attenzione: dati non validi nel file del turno: Turno n. 2: riga 3 non valida (14): nessun giocatore ha "
         "questo numero"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        torneoDieci(t.installazione);
        c.danno(t.installazione);
        const auto prima = fotografia(t.installazione);

        // The check alone reads and writes nothing.
        Stato s;
        s.NomeFile = QStringLiteral("Prova");
        s.NumeroGiocatori = c.nome == QLatin1String("a count short of the records") ? 5 : 10;
        s.NumeroTurni = 5;
        s.TurnoInCorso = s.TurnoAttivo = 3;
        s.TipoAccoppiamento = QStringLiteral("A");
        EXPECT_EQ(datiNonValidi(Installazione(t.installazione.cartella()), s), c.messaggio);
        EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});

        // The opening shows it once, then goes on: the tournament is loaded and only the start-up's
        // scoring run writes (the player file).
        t.ui().fallimento = [](const QString &) {};
        frmTorneo &f = avviaFinestraTorneo(t);
        QStringList visti;
        for (const Prompt &p : t.ui().prompts()) visti << p.testo;
        EXPECT_EQ(visti, QStringList{c.messaggio} + c.poi);
        EXPECT_EQ(t.ui().prompts().at(0).icona, Icona::Esclamazione);
        EXPECT_TRUE(t.app().stato.TorneoCaricato);
        for (const QString &d : differenze(prima, fotografia(t.installazione)))
            EXPECT_EQ(d, "cambiato tornei/Prova.plr");
        EXPECT_TRUE(f.azione("mnuClassifica")->isEnabled());
    }
    // The same tournament undamaged opens without a word.
    AppTest t;
    torneoDieci(t.installazione);
    avviaFinestraTorneo(t);
    EXPECT_TRUE(t.ui().prompts().empty());
}
