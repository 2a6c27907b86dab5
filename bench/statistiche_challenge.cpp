// The circuit statistics on 5,000 players and 200 tournament records, each command wanted under
// 500 ms: club activity, the participation figures (beyond the general standings the command runs
// first, timed on their own), the tables by province and by region, and regions with their
// provinces, through the circuit window's commands. Players and tournaments are spread over 300
// clubs of the clubs table and over every province of the shipped province table. Each runs three
// times; the best time is kept.
#include <QAction>
#include <QApplication>
#include <cstdio>

#include "circuits/standings/StatisticheChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
// Prepares a circuit whose clubs, provinces, tournaments and players refer to each other, then
// times six commands of the circuit window. Provinces are read from the installation's own table
// and dealt out by index; club codes come from one helper, so that archive, clubs table,
// tournaments and players agree. Everything is written before the window is loaded, and each
// command is triggered through its menu action. The exit code does not depend on the times.
constexpr int kGiocatori = 5000;
constexpr int kTornei = 200;
constexpr int kCircoli = 300;
}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    QStringList province;
    for (const VoceProvinciaRegione &v :
         leggiTabellaProvinceRegioni(t.installazione.percorso(kTabellaProvinceRegioni), 1000))
        province << v.sigla;
    // The index wraps round the list, so callers may pass any non-negative number. The table must
    // have given at least one province, or the remainder would divide by zero.
    const auto provincia = [&](int i) { return province[i % province.size()]; };

    QByteArray tabella;
    for (int c = 0; c < kCircoli; ++c) {
        // The club goes both into the archive and into the clubs table written below, under the
        // same code and name.
        aggiungiCircoloArchivio(t.installazione, bench::siglaCircolo(c), QStringLiteral("CIRCOLO %1").arg(c));
        // A record starts as 128 spaces, so the fields not set here stay blank. The records are
        // joined end to end, without separators.
        Record r(layoutTabellaCircoli(), QByteArray(128, ' '));
        r.set("CodiceCircolo", bench::siglaCircolo(c));
        r.set("NomeCircolo", QStringLiteral("CIRCOLO %1").arg(c));
        r.set("ProvinciaCircolo", provincia(c));
        tabella += r.byte();
    }
    t.installazione.scrivi(QStringLiteral("tabelle\\") + kTabellaCircoliNormale, tabella);

    ChallengeProva prova{.nome = QStringLiteral("bench"), .gareValide = 10, .giocatoriCircolo = 4};
    for (int i = 1; i <= kTornei; ++i) {
        Record torneo(layoutRecordTorneo());
        torneo.set("idTorneo", QStringLiteral("%1").arg(i, 3, 10, QChar('0')));
        // Tournaments 1 to 200 go to clubs 1 to 200, one each; club 0 and clubs 201 to 299
        // organise none.
        torneo.set("CircoloOrganizzatore", bench::siglaCircolo(i % kCircoli));
        torneo.set("Provincia", provincia(i * 7));
        torneo.set("NumPartecipanti", QString::number(10 + i % 60));
        prova.tornei.push_back(torneo);
    }
    const char *fasce[] = {"P", "G", "C", "S"};
    // Clubs are dealt in rotation, which gives 17 players to clubs 1 to 200 and 16 to the others.
    // As 300 is a multiple of 4, 5 and 6, the players of one club share age band, sex and
    // admission flag: those of club 7 (players 7, 307, 607 and so on) are all S, M and 0. Scores
    // range from 10000 to 18999 and are all different, since 7919 shares no factor with 9000.
    for (int i = 1; i <= kGiocatori; ++i) {
        prova.recordGiocatori.push_back(
            giocatoreChallengeCon(QStringLiteral("GIOCATORE %1").arg(i), i,
                                  {{"SiglaCircolo", bench::siglaCircolo(i % kCircoli)},
                                   {"ProvinciaResidenza", provincia(i * 3)},
                                   {"Sesso", i % 5 == 0 ? "F" : "M"},
                                   {"FasciaEta", fasce[i % 4]},
                                   {"AnnoNascita", QString::number(90 + i % 20)},
                                   {"FlagAmmissione", i % 6 == 0 ? "1" : "0"},
                                   {"PosizioneChallenge", QString::number(i)},
                                   {"PunteggioGrandPrix", QString::number(10000 + (i * 7919) % 9000)},
                                   {"NumeroRisultatiValidi", QString::number(i % 10)},
                                   {"NumeroGareDisputate", QString::number(i % 24)}},
                                  bench::performanceSintetiche(i)));
    }
    scriviChallenge(t.installazione, prova);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    // Looks the action up once, outside the clock, and times only its trigger. The name must be
    // that of an existing action, because the pointer is used directly.
    auto comando = [&](const char *nome) {
        QAction *azione = f.azione(QString::fromUtf8(nome));
        return bench::migliorDiTre([&] { azione->trigger(); });
    };
    const double circoli = comando("mnuStampeDatiAttivitaCircolo");
    // Timed only to be subtracted from the next figure: with 250 ms here and 620 ms for
    // participation, 370 ms are reported. Each is the best of its own three runs, so the
    // difference is an estimate and not a direct measurement.
    const double classifica = comando("mnuStampeClassifica");
    const double partecipazione = comando("mnuStampeDatiPartecipazione");
    const double perProvincia = comando("mnuStatisticheGeograficheProvincie");
    const double perRegione = comando("mnuStatisticheGeograficheRegioni");
    const double regioniProvince = comando("mnuSuddivisioneRegionieProvincie");
    std::printf("club activity:              %.1f ms (wanted < 500)\n", circoli);
    std::printf("participation figures:      %.1f ms beyond the standings' %.1f ms (wanted < 500)\n",
                partecipazione - classifica, classifica);
    std::printf("by province:                %.1f ms (wanted < 500)\n", perProvincia);
    std::printf("by region:                  %.1f ms (wanted < 500)\n", perRegione);
    std::printf("regions and provinces:      %.1f ms (wanted < 500)\n", regioniProvince);
    return 0;
}
