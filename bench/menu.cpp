// Every command of the "Stampe" and "Elaborazioni" menus on generated tournaments of 100, 500 and 999
// players with nine rounds played, in-process, the way an arbiter runs them: the program starts on
// the tournament, the menu entry is triggered, the command runs to its end. Each command runs on a
// fresh copy of the installation (commands that pair or draw change the files), three times; the
// best time is kept. A command that asks anything but a notice (an OK-only message box, answered as
// Enter would) needs an answer and is listed without times. The table gives milliseconds per
// command and size and the ratio to the standings ("Classifica") of the same size.
//
// After it, the four speed targets, one line each with the figure, the limit and whether it is met:
// every player list ("Elenchi Giocatori") of 999 players within 2 x the standings (the worst of the
// five); the FIDE list import of 2,000,000 lines within 1 x the sqlite3 tool's .import of the same
// rows into a plain table, with a peak memory under 100 MB (MisuraImportFide.h); the standings engine
// of 999 players x 11 rounds within 2 x a bare read and rewrite of the player file (MisuraMotore.h);
// the archive's semi-automatic pass of 500 players against 50,000 under 300 ms (MisuraArchivio.h).
// Each is measured as its own program measures it. The FIDE import runs first, so that the peak
// memory is the import's and not the menu commands'; it takes the better part of a minute, and
// `--senza-fide` leaves it out.
//
//   build/bin/bench_menu [--senza-fide]
#include <QApplication>
#include <QAction>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "core/FileDelTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Avvio.h"
#include "core/ui/MenuTorneo.h"
#include "core/ui/frmTorneo.h"
#include "platform/Ambiente.h"
#include "platform/Db.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "MisuraArchivio.h"
#include "MisuraImportFide.h"
#include "MisuraMotore.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Cronometro = std::chrono::steady_clock;

constexpr int kTurni = 9;
constexpr int kCircoli = 60;

// n players, nine rounds of a twelve-round tournament: round r pairs player i with the player
// (i + r) places down in a rotation, the higher-rated one winning three games in four. Players
// come from 60 clubs and 26 provinces, some from schools, with birth dates, sex and categories.
std::vector<Record> giocatori(int n, Casuale &caso) {
    std::vector<int> elo(n + 1);
    for (int i = 1; i <= n; ++i) elo[i] = 1400 + caso.intero(1000);
    const bench::Turni t = bench::giocaTurni(n, kTurni, elo, caso);
    static const char *const kCategorie[] = {"NC", "3N", "2N", "1N", "CM", "M "};
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE%1 NOME%2").arg(i).arg(i % 37), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("KappaCorrente", "20");
            rec.set("EloFide", QString::number(elo[i] - 50));
            rec.set("Circolo", QStringLiteral("%1").arg(i % kCircoli, 2, 10, QChar('0')));
            rec.set("SiglaProvincia", QStringLiteral("P%1").arg(QChar('A' + i % 26)));
            rec.set("Sesso", i % 3 == 0 ? "F" : "M");
            rec.set("DataNascita", QStringLiteral("%1%2%3")
                                       .arg(1 + i % 28, 2, 10, QChar('0'))
                                       .arg(1 + i % 12, 2, 10, QChar('0'))
                                       .arg(50 + i % 60, 2, 10, QChar('0')));
            rec.set("Categoria", kCategorie[i % 6]);
            if (i % 4 == 0) rec.set("CodiceScuola", QString::number(1 + i % 30));
            rec.set("Colore", t.colori[i]);
            rec.set("Risultato", t.risultati[i] + QString(30 - kTurni, '.'));
            rec.set("SorteggioAvversario", t.avversari[i] + QString(90 - 3 * kTurni, '0'));
        }));
    return g;
}

// The tournament and the clubs and schools of the local archive.
void preparaTorneo(const InstallazioneTemp &inst, const std::vector<Record> &g) {
    scriviTorneo(inst, {.giocatori = int(g.size()), .turni = 12, .turnoInCorso = kTurni,
                        .turnoAttivo = kTurni, .tipo = "A", .modoElo = "1 "});
    scriviGiocatori(inst, "Prova", g);
    Database db = apriArchivioLocale(Installazione(inst.cartella()));
    Transazione t(db);
    for (int c = 0; c < kCircoli; ++c)
        db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
                  {QStringLiteral("%1").arg(c, 2, 10, QChar('0')), QStringLiteral("CIRCOLO %1").arg(c)});
    for (int s = 1; s <= 30; ++s)
        db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola, Denominazione) VALUES (?, ?)"),
                  {s, QStringLiteral("SCUOLA %1").arg(s)});
    t.conferma();
}

// The leaves of the menus under these top-level ones, in menu order.
std::vector<const VoceMenu *> comandi(const std::set<QString> &radici) {
    std::set<QString> padri, sotto(radici.begin(), radici.end());
    for (const VoceMenu &v : vociMenuTorneo()) padri.insert(QString::fromUtf8(v.padre));
    std::vector<const VoceMenu *> out;
    for (const VoceMenu &v : vociMenuTorneo()) {
        const QString nome = QString::fromUtf8(v.nome);
        if (!sotto.count(QString::fromUtf8(v.padre)) || nome == u"-") continue;
        sotto.insert(nome);
        if (!padri.count(nome)) out.push_back(&v);
    }
    return out;
}

struct Misura {
    double ms = -1;  // best time; -1 when the command did not run
    QString nota;    // why not: the entry disabled, or the prompt that needs an answer
};

// One run of a command on a fresh installation with the tournament.
Misura esegui(const std::vector<Record> &g, const QString &nome) {
    AppTest t;
    preparaTorneo(t.installazione, g);
    // Prompts without an answer are looked at after the command: only a notice (a message box with
    // OK alone) needs none.
    t.ui().fallimento = [](const QString &) {};
    if (!avviaProgramma(t.app())) return {-1, QStringLiteral("no start")};
    frmTorneo *f = t.app().forms().trova<frmTorneo>();
    QAction *a = f ? f->azione(nome) : nullptr;
    if (!a || !a->isEnabled()) return {-1, QStringLiteral("disabled")};
    const size_t prima = t.ui().prompts().size();
    const auto t0 = Cronometro::now();
    a->trigger();
    const auto t1 = Cronometro::now();
    for (size_t i = prima; i < t.ui().prompts().size(); ++i) {
        const Prompt &p = t.ui().prompts()[i];
        if (p.tipo != u"msgbox" || p.pulsanti != Pulsanti::OK)
            return {-1, QStringLiteral("asks: %1 %2").arg(p.tipo, p.titolo.left(30))};
    }
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), {}};
}

// One line of the targets' table; `figura` and `limite` already written with their unit.
void rigaObiettivo(const char *misura, const QString &figura, const QString &limite, bool raggiunto) {
    std::printf("%-58s %16s %16s  %s\n", misura, qPrintable(figura), qPrintable(limite),
                raggiunto ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool senzaFide =
        std::any_of(argv + 1, argv + argc, [](const char *a) { return !std::strcmp(a, "--senza-fide"); });
    QApplication app(argc, argv);
    bench::TempiImportFide fide;
    if (!senzaFide) {
        test::AppTest t;
        QRandomGenerator g(20260101);
        Database db(t.installazione.percorso(kEloUfficiali));
        fide = bench::misuraImportFide(t, db, g, 2000000);
    }
    const std::vector<const VoceMenu *> voci = comandi({QStringLiteral("mnuStampe"), QStringLiteral("mnuElaborazioni")});
    const int dimensioni[] = {100, 500, 999};
    const int ripetizioni = 3;
    std::map<QString, std::map<int, Misura>> tabella;
    for (int n : dimensioni) {
        Casuale caso(2026);
        const std::vector<Record> g = giocatori(n, caso);
        for (const VoceMenu *v : voci) {
            const QString nome = QString::fromUtf8(v->nome);
            Misura migliore;
            for (int k = 0; k < ripetizioni; ++k) {
                const Misura m = esegui(g, nome);
                if (m.ms < 0) {
                    migliore = m;
                    break;
                }
                if (migliore.ms < 0 || m.ms < migliore.ms) migliore = m;
            }
            tabella[nome][n] = migliore;
        }
    }
    std::printf("%-44s", "command");
    for (int n : dimensioni) std::printf(" %9d %6s", n, "/std");
    std::printf("\n");
    int disabilitati = 0;
    for (const VoceMenu *v : voci) {
        const QString nome = QString::fromUtf8(v->nome);
        bool mai = true;
        for (int n : dimensioni) mai = mai && tabella[nome][n].nota == u"disabled";
        if (mai) {
            ++disabilitati;
            continue;
        }
        QString testo = QString::fromUtf8(v->testo).remove(u'&');
        std::printf("%-44s", qPrintable(testo.left(44)));
        QString nota;
        for (int n : dimensioni) {
            const Misura &m = tabella[nome][n];
            const double classifica = tabella[QStringLiteral("mnuClassifica")][n].ms;
            if (m.ms < 0) {
                std::printf(" %9s %6s", "-", "-");
                nota = m.nota;
            } else {
                std::printf(" %9.1f %6.2f", m.ms, classifica > 0 ? m.ms / classifica : 0.0);
            }
        }
        std::printf("  %s\n", qPrintable(nota));
    }
    std::printf("(%d entries of these menus have no command yet)\n", disabilitati);

    // The targets.
    double elenchi = 0;
    for (const VoceMenu *v : comandi({QStringLiteral("mnuElencoGiocatori")})) {
        const double m = tabella[QString::fromUtf8(v->nome)][999].ms;
        const double classifica = tabella[QStringLiteral("mnuClassifica")][999].ms;
        elenchi = std::max(elenchi, m < 0 || classifica <= 0 ? 1e9 : m / classifica);
    }
    Casuale caso(2026);
    bench::TempiMotore motore;
    for (int n : {100, 500, 999}) motore = bench::misuraMotore(n, caso);
    const bench::TempiArchivio archivio = bench::misuraArchivio(50000, 500, false);

    const auto volte = [](double r) {
        return r >= 1e9 ? QStringLiteral("-") : QStringLiteral("%1 x").arg(r, 0, 'f', 2);
    };
    std::printf("\n%-58s %16s %16s\n", "target", "figure", "limit");
    rigaObiettivo("1 player lists of 999 / standings (worst of the five)", volte(elenchi), "2.00 x",
                  elenchi <= 2.0);
    if (senzaFide) {
        std::printf("%-58s %16s\n", "2 FIDE import of 2,000,000 / sqlite3 .import; peak memory",
                    "(--senza-fide)");
    } else {
        const double r = fide.sqlite3 && fide.sempliceOk ? fide.noi / fide.semplice : 1e9;
        rigaObiettivo("2 FIDE import of 2,000,000 / sqlite3 .import; peak memory",
                      volte(r) + QStringLiteral("; %1 MB").arg(fide.piccoMB), "1.00 x; 100 MB",
                      r <= 1.0 && fide.piccoMB < 100);
    }
    const double rm = motore.motore / motore.nudo;
    rigaObiettivo("3 standings engine of 999 x 11 rounds / bare I/O", volte(rm), "2.00 x", rm <= 2.0);
    rigaObiettivo("4 semi-automatic pass of 500 against 50,000 archive players",
                  archivio.avviato ? QStringLiteral("%1 ms").arg(archivio.inTutto(), 0, 'f', 1)
                                   : QStringLiteral("-"),
                  "300 ms", archivio.avviato && archivio.inTutto() < 300);
    return 0;
}
