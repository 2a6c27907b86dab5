/*
 * Turns the history gathered from the input files into the players the Swiss core works on.
 * campoSvizzero classifies each round through tipoTurno, sums the scores and keeps withdrawn
 * players, whose results the core may still look up for their opponents; giocatoriSvizzeri filters
 * that same list.
 */
#include "engine/StoriaGiocatori.h"

namespace talmor::engine {

TipoTurno tipoTurno(const TurnoStorico &t) {
    if (t.tipo) return *t.tipo;
    if (t.colore) return TipoTurno::Partita;
    // With an opponent but no colour, anything below a full point counts as a lost forfeit, even
    // 0.5.
    if (t.avversario) return t.vittoriaForfait || t.punti >= 1 ? TipoTurno::VittoriaForfait : TipoTurno::SconfittaForfait;
    if (t.punti >= 1) return TipoTurno::RiposoAssegnato;
    if (t.punti > 0) return TipoTurno::RiposoMezzo;
    return TipoTurno::Assente;
}

std::vector<GiocatoreSvizzero> campoSvizzero(const std::vector<StoriaGiocatore> &storie) {
    std::vector<GiocatoreSvizzero> giocatori;
    for (const StoriaGiocatore &s : storie) {
        GiocatoreSvizzero g;
        g.numero = s.numero;
        g.daAccoppiare = !s.ritirato;
        // The sum starts from this round's virtual points: 1 virtual, then a win and a draw, gives
        // 2.5. Virtual points of past rounds are passed on but not added.
        g.punti = s.puntiVirtuali;
        for (const TurnoStorico &t : s.turni) {
            const TipoTurno tipo = tipoTurno(t);
            const bool partita = tipo == TipoTurno::Partita;
            const bool forfait = tipo == TipoTurno::VittoriaForfait || tipo == TipoTurno::SconfittaForfait;
            g.turni.push_back({.tipo = tipo,
                               .avversario = partita || forfait ? t.avversario : 0,
                               .colore = partita ? t.colore : std::nullopt,
                               .punti = t.punti,
                               .virtuali = t.virtuali});
            g.punti += t.punti;
            if (!partita && !forfait) ++g.turniSenzaPartita;
            if (tipo == TipoTurno::VittoriaForfait) g.vittoriaForfait = true;
        }
        giocatori.push_back(std::move(g));
    }
    return giocatori;
}

std::vector<GiocatoreSvizzero> giocatoriSvizzeri(const std::vector<StoriaGiocatore> &storie) {
    std::vector<GiocatoreSvizzero> tutti = campoSvizzero(storie), daAccoppiare;
    for (GiocatoreSvizzero &g : tutti)
        if (g.daAccoppiare) daAccoppiare.push_back(std::move(g));
    return daAccoppiare;
}

}  // namespace talmor::engine
