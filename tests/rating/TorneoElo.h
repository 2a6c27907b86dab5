#pragma once
// Small tournaments for the rating tests: players with a rating, a K factor and their games, written
// through the real player record layout; and the golden copies beside the tests.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <vector>

#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Record.h"
#include "support/Tornei.h"

namespace talmor::test {

// One round of a player: the opponent's record number (0 for none) and the result code in UTF-8.
struct Partita {
    int avversario;
    const char *risultato;
};

// A player with EloCorrente and KappaCorrente as given (nullptr leaves a field never written) and
// his games in rounds 1, 2, ...: the opponent's three digits and the result code of each round; the
// other rounds' opponent digits stay never written.
inline Record giocatoreElo(const char *nome, const char *elo, const char *kappa,
                           const std::vector<Partita> &partite,
                           const std::function<void(Record &)> &altro = {}) {
    return giocatore(QString::fromUtf8(nome), [&](Record &r) {
        if (elo) r.set("EloCorrente", QString::fromUtf8(elo));
        if (kappa) r.set("KappaCorrente", QString::fromUtf8(kappa));
        QString avversari = r.get("SorteggioAvversario");
        QString risultati = r.get("Risultato");
        for (size_t t = 0; t < partite.size(); ++t) {
            basic::assegnaMid(avversari, int(3 * t + 1),
                              QStringLiteral("%1").arg(partite[t].avversario, 3, 10, QChar(u'0')));
            basic::assegnaMid(risultati, int(t + 1), QString::fromUtf8(partite[t].risultato));
        }
        r.set("SorteggioAvversario", avversari);
        r.set("Risultato", risultati);
        if (altro) altro(r);
    });
}

// The tournament state of a loaded tournament.
inline Stato statoTorneo(const QString &nome, int giocatori, int turnoAttivo, const QString &modo = {}) {
    Stato s;
    s.NomeFile = nome;
    s.NumeroGiocatori = static_cast<std::int16_t>(giocatori);
    s.TurnoInCorso = static_cast<std::int16_t>(turnoAttivo);
    s.TurnoAttivo = static_cast<std::int16_t>(turnoAttivo);
    s.TipoTabellaElo = modo;
    s.TorneoCaricato = true;
    return s;
}

// A golden copy of the rating tests, tests/rating/dati/<nome>, as bytes.
inline QByteArray golden(const char *nome) {
    QFile f(QStringLiteral(TALMOR_SOURCE_DIR "/tests/rating/dati/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

}  // namespace talmor::test
