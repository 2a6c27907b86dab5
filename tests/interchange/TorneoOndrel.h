#pragma once
// The tournament that the tests of the Ondrel bridges hand to the engine: 7 players, 5 rounds, at
// round 3, whose boards 1-2, 3-4, 5-6 and 7-0 are in the round file.
//   round 1: 1-5 won by White, 2-6 drawn, 3-7 forfeit (3 "a", 7 "b"), 4 bye win "A"
//   round 2: 6-1 won by Black, 4-2 won by White, 7-3 drawn, 5 bye loss "B"
//   round 3: 1-2 won by White, 3-4 missing ("."), 5-6 drawn, 7 forfeit loss alone
// Player 7 has the estimated rating -1500 with K 25; player 6 never had province nor category
// written, and the tournament record's Denominazione is never written.
#include <QString>
#include <vector>

#include "core/FileTorneo.h"
#include "core/Stato.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

namespace talmor::test {

struct StoriaOndrel {
    const char *nome;
    const char *colore;
    const char *risultato;  // UTF-8
    const char *avversari;
    const char *elo;
};

inline const std::vector<StoriaOndrel> &storiaOndrel() {
    static const std::vector<StoriaOndrel> s = {
        {"ROSSI MARIO", "bnb", "111", "005006002", "2000"},
        {"BIANCHI LUCA", "bnn", "\u00BD00", "006004001", "1900"},
        {"VERDI ANNA", "bnb", "a\u00BD.", "007007004", "1800"},
        {"NERI PAOLO", "xbn", "A1.", "000002003", "1700"},
        {"GIALLI SARA", "nxb", "0B\u00BD", "001000006", "1600"},
        {"NESSUNO DATO", "nbn", "\u00BD0\u00BD", "002001005", "1550"},
        {"STIMATO ELIO", "nbx", "b\u00BDb", "003003000", "-1500"},
    };
    return s;
}

// The players of storiaOndrel, with `risultatoCorrente` (7 codes, UTF-8) in place of round 3's
// results when given.
inline std::vector<Record> giocatoriOndrel(const char *risultatoCorrente = nullptr) {
    std::vector<Record> g;
    int i = 0;
    for (const StoriaOndrel &s : storiaOndrel()) {
        QString risultato = QString::fromUtf8(s.risultato);
        if (risultatoCorrente) risultato[2] = QString::fromUtf8(risultatoCorrente)[i];
        const bool conProvincia = i != 5;
        const bool stimato = i == 6;
        g.push_back(giocatore(QString::fromUtf8(s.nome), [&](Record &r) {
            r.set("Colore", QString::fromLatin1(s.colore));
            r.set("Risultato", risultato + QString(27, u'.'));
            r.set("SorteggioAvversario", QString::fromLatin1(s.avversari));
            r.set("EloCorrente", QString::fromLatin1(s.elo));
            r.set("KappaCorrente", stimato ? "25" : "20");
            if (conProvincia) {
                r.set("SiglaProvincia", "MI");
                r.set("Categoria", "1N");
            }
        }));
        ++i;
    }
    return g;
}

// Writes the tournament "Prova" (type `tipo`, titled "Open di Primavera") at round `turnoInCorso`
// of `turni`, the players and the round file of round 3.
inline void scriviTorneoOndrel(const InstallazioneTemp &inst, const char *tipo = "S", int turni = 5,
                               int turnoInCorso = 3, const char *risultatoCorrente = nullptr) {
    scriviTorneo(inst, {.titolo1 = QStringLiteral("Open di Primavera"),
                        .giocatori = 7,
                        .turni = turni,
                        .turnoInCorso = turnoInCorso,
                        .tipo = QString::fromLatin1(tipo)});
    scriviGiocatori(inst, "Prova", giocatoriOndrel(risultatoCorrente));
    inst.scrivi("tornei\\Prova.3", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n0\r\n");
}

// The lines of a set file, each ended by CR LF.
inline QByteArray righe(std::initializer_list<const char *> r) {
    QByteArray b;
    for (const char *l : r) b += QByteArray(l) + "\r\n";
    return b;
}

// The tournament state as the program loads it.
inline Stato statoOndrel(const InstallazioneTemp &inst) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    caricaFileDT2(Installazione(inst.cartella()), s);
    return s;
}

}  // namespace talmor::test
