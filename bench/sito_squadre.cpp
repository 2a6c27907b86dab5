// The team tournament's web site for 50 teams of 8 players, 8 boards, 11 rounds all paired and
// stored (400 players): the whole command "Crea Home page torneo" (the reports saved as pages, the
// index and the back links), the first run loading the main window as it does. The limit is 3 s.
// Best of three after the first run.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "PartiteSquadreSintetiche.h"
#include "TorneoSintetico.h"
#include "core/DatabaseTorneo.h"
#include "core/RecordTorneo.h"
#include "platform/Ambiente.h"
#include "platform/FileCasuale.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "teams/RecordSquadra.h"
#include "teams/TurniSquadre.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;
using bench::Cronometro;
using bench::ms;

namespace {

// Builds a finished team tournament on disk, opens the team window on it and clicks the web site
// button four times. The games are generated once and then written in several forms that must
// agree: round files with the pairings, team records with points, colours and opponents, player
// records and the tournament database. Both the first click and the best of the later three must
// stay under the limit, and a prompt left by the window also makes the run fail.
constexpr int kSquadre = 50, kScacchiere = 8, kTurni = 11, kRipetizioni = 3;

// The games of bench::giocaPartiteSquadre, modulo 53; the round files, the team records and the
// player records as the match store leaves them.
void scriviCoppa(const InstallazioneTemp &inst) {
    bench::scriviTestataCoppa(inst, kSquadre, kScacchiere, kTurni, "Coppa");
    Casuale caso(53);
    const bench::PartiteSquadre partite = bench::giocaPartiteSquadre(kSquadre, kScacchiere, kTurni, 53, caso);
    // Each team record has room for 30 rounds: one character a round for points and colour, three
    // digits a round for the opponent. The fill values stay in place for the rounds after the
    // eleventh.
    std::vector<QString> punti(kSquadre, QString(30, QChar(0))), avversariSquadra(kSquadre, QString(90, '0')),
        coloriSquadra(kSquadre, QString(30, ' '));
    for (int r = 1; r <= kTurni; ++r) {
        QByteArray turno;
        for (const auto &[sa, sb] : partite.incontri[std::size_t(r) - 1]) {
            // The two teams of a match take consecutive lines, the first-named team before its
            // opponent.
            turno += QByteArray::number(sa) + "\r\n" + QByteArray::number(sb) + "\r\n";
            double pa = 0;
            for (int s = 0; s < kScacchiere; ++s) {
                // Players are numbered team by team in board order, so team 3 on its third board
                // (s = 2) is index 2 * 8 + 2 = 18.
                const QChar e = partite.risultati[std::size_t((sa - 1) * kScacchiere + s)][r - 1];
                pa += e == u'1' ? 1 : e == QChar(0xBD) ? 0.5 : 0;
            }
            // Points are doubled so that halves become whole, then stored as a letter counted from
            // A. A 4.5 to 3.5 match stores J (65 + 9) and H (65 + 7); with eight boards the range
            // is A to Q. The opponent's score is the complement to 8, as each board shares out one
            // point.
            punti[sa - 1][r - 1] = QChar(65 + int(2 * pa));
            punti[sb - 1][r - 1] = QChar(65 + int(2 * (kScacchiere - pa)));
            coloriSquadra[sa - 1][r - 1] = u'b';
            coloriSquadra[sb - 1][r - 1] = u'n';
            // Round r occupies the three characters from 3 * (r - 1): opponent 7 in round 2 puts
            // 007 at positions 3 to 5. Replacing exactly three keeps the later rounds aligned.
            avversariSquadra[sa - 1].replace(3 * (r - 1), 3, QString::asprintf("%03d", sb));
            avversariSquadra[sb - 1].replace(3 * (r - 1), 3, QString::asprintf("%03d", sa));
        }
        inst.scrivi("tornei\\Coppa." + QString::number(r), turno);
    }
    const std::vector<Record> giocatori = bench::giocatoriPartite(partite, kScacchiere, caso);
    scriviGiocatori(inst, "Coppa", giocatori);
    QByteArray squadre;
    // Records are appended in team order, so a team's position in the file matches the 1-based
    // number used in the pairings and opponents.
    for (int i = 0; i < kSquadre; ++i) {
        Record s(layoutRecordSquadra());
        s.set("NomeSquadra", QStringLiteral("Squadra %1").arg(i + 1));
        s.set("CittaSquadra", QStringLiteral("Citta %1").arg(i + 1));
        s.set("PuntiScacchieraTurno", punti[i]);
        s.set("ColoreSquadra", coloriSquadra[i]);
        s.set("AvversarioSquadra", avversariSquadra[i]);
        squadre += s.byte();
    }
    inst.scrivi("tornei\\Coppa.sqd", squadre);
    subCreaDatabaseTorneo(Installazione(inst.cartella()), "Coppa", QString::number(kTurni), "05/02/05",
                          QDate(2026, 12, 21));
    // Names the tournament just written; main() writes it before loading the window.
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qa(argc, argv);
    AppTest t;
    scriviCoppa(t.installazione);
    frmSquadre &f = t.app().forms().carica<frmSquadre>();
    QToolButton *sito = f.findChild<QToolButton *>("cmdSitoInternet");
    auto a = Cronometro::now();
    sito->click();
    // Kept apart from the repetitions because it includes work done only once, such as loading the
    // main window.
    const double primo = ms(a, Cronometro::now());
    double migliore = 1e9;
    for (int k = 0; k < kRipetizioni; ++k) {
        a = Cronometro::now();
        sito->click();
        migliore = std::min(migliore, ms(a, Cronometro::now()));
    }
    const int pagine = int(QDir(t.installazione.percorso("html")).entryList(QDir::Files).size());
    std::printf(
        "team web site, 50 teams x 8 players, 8 boards, 11 rounds: first run %.0f ms, best of %d %.0f ms "
        "(limit 3000); files in html: %d\n",
        primo, kRipetizioni, migliore, pagine);
    // The command is expected to finish without asking anything. If it did prompt, the last text
    // is printed and the run fails even when the times are good.
    if (!t.ui().prompts().empty()) {
        std::printf("unexpected message: %s\n", qPrintable(t.ui().prompts().back().testo));
        return 1;
    }
    // Taking the larger of the two means that a slow first run fails the benchmark even if the
    // repetitions are fast.
    return std::max(primo, migliore) < 3000 ? 0 : 1;
}
