#pragma once
// A small team tournament for the tests of points, tie-breaks and reports: the record with the team
// settings, the team file and its per-round fields written as the match store writes them.
#include <QString>

#include <vector>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "teams/RecordSquadra.h"

namespace talmor::test {

// The points character of a round: Chr(65 + 2 × points).
inline QChar carattere(double punti) { return QChar(65 + int(2 * punti)); }

// A team: its name and province, the points of each round (a negative value leaves the position as
// it was never written) and the opponent of each round (0 for none, "000").
struct SquadraProva {
    QString nome;
    QString provincia;
    std::vector<double> punti;
    std::vector<int> avversari;
    bool ritirata = false;
};

inline Record recordSquadra(const SquadraProva &s) {
    Record r(layoutRecordSquadra());
    r.set("NomeSquadra", s.nome);
    r.set("ProvinciaSquadra", s.provincia);
    r.set("StatoSquadra", s.ritirata ? QStringLiteral("R") : QStringLiteral("A"));
    QByteArray punti = r.getByte("PuntiScacchieraTurno");
    for (std::size_t k = 0; k < s.punti.size(); ++k)
        if (s.punti[k] >= 0) punti[qsizetype(k)] = char(carattere(s.punti[k]).unicode());
    r.setByte("PuntiScacchieraTurno", punti);
    QByteArray avversari = r.getByte("AvversarioSquadra");
    for (std::size_t k = 0; k < s.avversari.size(); ++k)
        avversari.replace(qsizetype(3 * k), 3, QString::asprintf("%03d", s.avversari[k]).toLatin1());
    r.setByte("AvversarioSquadra", avversari);
    return r;
}

// tornei\<nome>.dt3 (type F, `scacchiere` in NumeroGiocatoriSquadra as given) and tornei\<nome>.sqd.
inline void scriviTorneoSquadre(const InstallazioneTemp &inst, const QString &nome, int turni, int turnoInCorso,
                                const QString &scacchiere, const std::vector<SquadraProva> &squadre) {
    scriviTorneo(inst, {.nome = nome, .titolo1 = "Coppa Italia", .titolo2 = "Roma", .titolo3 = "2026",
                        .turni = turni, .turnoInCorso = turnoInCorso, .tipo = "F"},
                 false);
    FileCasuale t(inst.percorso("tornei\\" + nome + ".dt3"), 512);
    Record r = t.leggiRecord(1, layoutRecordTorneo());
    r.set("NumeroGiocatoriSquadra", scacchiere);
    t.scriviRecord(1, r);
    QByteArray b;
    for (const SquadraProva &s : squadre) b += recordSquadra(s).byte();
    inst.scrivi("tornei\\" + nome + ".sqd", b);
}

// A team member with the board character and the result of each round.
inline Record membro(int squadra, const QString &scacchiere, const QString &risultati) {
    return giocatore(QStringLiteral("G"), [&](Record &g) {
        g.set("NumeroSquadra", QString::number(squadra));
        g.set("ScacchieraTurno", scacchiere.leftJustified(30, QLatin1Char('.')));
        g.set("Risultato", risultati.leftJustified(30, QLatin1Char('.')));
    });
}

}  // namespace talmor::test
