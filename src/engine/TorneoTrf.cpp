/*
 * Parses tournament report text into players and rounds, then derives from that one structure the
 * pairing input, the drawn colour and the boards of a round. leggiTrf comes first: it checks the
 * lines and sorts the players by number, and the boards of turnoTrf take their order from that
 * sort. A round's place in a player's list is its number minus one, and a list may be shorter than
 * the tournament. The three later functions only read the structure, so they can be called in
 * whichever order suits the caller.
 */
#include "engine/TorneoTrf.h"

#include <algorithm>
#include <sstream>

namespace talmor::engine {

namespace {

// Cuts a fixed-width field at a zero-based offset. The guard matters because substr throws when
// the start lies past the end, and report lines may be cut short; such a field comes back empty.
std::string colonne(const std::string &riga, std::size_t da, std::size_t quante) {
    return da < riga.size() ? riga.substr(da, quante) : std::string();
}

// Accepts one run of digits with blanks around it, so " 12 " gives 12, while "1 2", "-3" and "4a"
// are refused. An all-blank field returns false before n is touched, but a bad character can leave
// n half built, so callers must not use n after a false.
bool numero(const std::string &s, int &n) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size()) return false;
    n = 0;
    for (; i < s.size() && s[i] != ' '; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        n = n * 10 + (s[i] - '0');
    }
    for (; i < s.size(); ++i)
        if (s[i] != ' ') return false;
    return true;
}

double puntiDi(char r) {
    switch (r) {
    case '1': case '+': case 'U': case 'W': case 'F': return 1;
    case '=': case 'D': case 'H': return 0.5;
    default: return 0;
    }
}

// A bye counts as requested only when no opponent is given; 'U' is left out, since that is the bye
// the pairing assigns.
bool richiesto(const TurnoTrf &t) {
    return t.avversario == 0 && (t.risultato == 'H' || t.risultato == 'F' || t.risultato == 'Z');
}

}  // namespace

std::optional<TorneoTrf> leggiTrf(const std::string &testo, std::string &errore) {
    TorneoTrf t;
    std::istringstream in(testo);
    std::string riga;
    int linea = 0, turniLetti = 0;
    while (std::getline(in, riga)) {
        ++linea;
        // getline cuts at the line feed only, so text with Windows line ends keeps a carriage
        // return that would otherwise make the XXR number unreadable.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.rfind("XXR", 0) == 0) {
            if (!numero(colonne(riga, 3, std::string::npos), t.turniTotali)) {
                errore = "line " + std::to_string(linea) + ": XXR without a number of rounds";
                return std::nullopt;
            }
            continue;
        }
        if (riga.rfind("001", 0) != 0) continue;
        GiocatoreTrf g;
        if (!numero(colonne(riga, 4, 4), g.numero) || g.numero <= 0) {
            errore = "line " + std::to_string(linea) + ": no starting rank";
            return std::nullopt;
        }
        // Round blocks start at offset 91 and repeat every 10 characters, 8 of them used: round 1
        // at 91, round 2 at 101, round 3 at 111. Inside a block the opponent takes offsets 0 to 3,
        // the colour 5 and the result 7.
        for (std::size_t da = 91; da < riga.size(); da += 10) {
            const std::string blocco = colonne(riga, da, 8);
            // A blank block ends the player's rounds. Skipping it instead would shift later rounds
            // down and break the match between index and round number.
            if (blocco.find_first_not_of(' ') == std::string::npos) break;
            TurnoTrf r;
            const std::string avv = colonne(blocco, 0, 4);
            // A blank opponent keeps the default 0, the same value that "0000" gives, so both mean
            // no opponent.
            if (avv.find_first_not_of(' ') != std::string::npos && !numero(avv, r.avversario)) {
                errore = "line " + std::to_string(linea) + ": bad opponent \"" + avv + "\"";
                return std::nullopt;
            }
            r.colore = blocco.size() > 5 ? blocco[5] : '-';
            r.risultato = blocco.size() > 7 ? blocco[7] : ' ';
            if (r.colore != 'w' && r.colore != 'b' && r.colore != '-' && r.colore != ' ') {
                errore = "line " + std::to_string(linea) + ": bad colour '" + std::string(1, r.colore) + "'";
                return std::nullopt;
            }
            g.turni.push_back(r);
        }
        turniLetti = std::max(turniLetti, int(g.turni.size()));
        t.giocatori.push_back(std::move(g));
    }
    if (t.giocatori.empty()) {
        errore = "no player line (001)";
        return std::nullopt;
    }
    // An XXR value of 0 is treated like a missing XXR line: the longest list of rounds decides.
    if (t.turniTotali == 0) t.turniTotali = turniLetti;
    std::sort(t.giocatori.begin(), t.giocatori.end(),
              [](const GiocatoreTrf &a, const GiocatoreTrf &b) { return a.numero < b.numero; });
    return t;
}

std::vector<GiocatoreSvizzero> campoTrf(const TorneoTrf &t, int turno) {
    std::vector<GiocatoreSvizzero> campo;
    for (const GiocatoreTrf &g : t.giocatori) {
        GiocatoreSvizzero s;
        s.numero = g.numero;
        // Only rounds before turno count: for turno 3, r takes 0 and 1, which are rounds 1 and 2.
        for (int r = 0; r + 1 < turno; ++r) {
            // A round beyond the player's list becomes a default entry, with no opponent and a
            // blank result, and so ends up as an absence worth 0 points. Every player thus gets
            // the same number of rounds.
            const TurnoTrf x = std::size_t(r) < g.turni.size() ? g.turni[std::size_t(r)] : TurnoTrf{};
            TurnoSvizzero u;
            u.punti = puntiDi(x.risultato);
            switch (x.risultato) {
            case '1': case '=': case '0': case 'W': case 'D': case 'L':
                // A played result needs both an opponent and a colour to count as a game. Without
                // them only its points are kept: '1' becomes a full bye, '=' a half bye and '0' an
                // absence.
                if (x.avversario && (x.colore == 'w' || x.colore == 'b')) {
                    u.tipo = TipoTurno::Partita;
                    u.avversario = x.avversario;
                    u.colore = x.colore == 'w' ? Colore::Bianco : Colore::Nero;
                } else {
                    u.tipo = u.punti >= 1 ? TipoTurno::RiposoIntero : u.punti > 0 ? TipoTurno::RiposoMezzo : TipoTurno::Assente;
                }
                break;
            case '+':
                u.tipo = x.avversario ? TipoTurno::VittoriaForfait : TipoTurno::RiposoIntero;
                u.avversario = x.avversario;
                break;
            case '-':
                u.tipo = x.avversario ? TipoTurno::SconfittaForfait : TipoTurno::Assente;
                u.avversario = x.avversario;
                break;
            case 'U': u.tipo = TipoTurno::RiposoAssegnato; break;
            case 'F': u.tipo = TipoTurno::RiposoIntero; break;
            case 'H': u.tipo = TipoTurno::RiposoMezzo; break;
            // 'Z', a blank and unknown letters all land here, and puntiDi gives them 0 points as
            // well.
            default: u.tipo = TipoTurno::Assente; break;
            }
            s.punti += u.punti;
            s.turni.push_back(u);
        }
        if (std::size_t(turno - 1) < g.turni.size() && richiesto(g.turni[std::size_t(turno - 1)])) s.daAccoppiare = false;
        campo.push_back(std::move(s));
    }
    return campo;
}

std::optional<Colore> coloreInizialeTrf(const TorneoTrf &t) {
    for (const GiocatoreTrf &g : t.giocatori)
        if (g.numero == 1 && !g.turni.empty()) {
            // When number 1 has neither colour in round 1, for instance because of a bye, nothing
            // can be deduced and the result stays empty.
            if (g.turni[0].colore == 'w') return Colore::Bianco;
            if (g.turni[0].colore == 'b') return Colore::Nero;
        }
    return std::nullopt;
}

std::vector<Scacchiera> turnoTrf(const TorneoTrf &t, int turno) {
    std::vector<Scacchiera> s;
    int riposo = 0;
    for (const GiocatoreTrf &g : t.giocatori) {
        if (std::size_t(turno - 1) >= g.turni.size()) continue;
        const TurnoTrf &x = g.turni[std::size_t(turno - 1)];
        // Each game stands on two player lines, and taking only White's avoids listing it twice:
        // player 4 with opponent 7 and 'w' gives board {4, 7}, while the line of 7 with 'b' adds
        // nothing.
        if (x.avversario && x.colore == 'w') s.push_back({g.numero, x.avversario});
        else if (!x.avversario && x.risultato == 'U') riposo = g.numero;
    }
    // The bye is held back until the loop ends so that it follows the games whatever the player's
    // number.
    if (riposo) s.push_back({riposo, 0});
    return s;
}

}  // namespace talmor::engine
