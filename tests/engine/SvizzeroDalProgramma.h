#pragma once
// A whole Swiss tournament played through the program as an arbiter plays it: every round paired
// by "Elaborazione Automatica" (the first by the program, the later ones by the engine through
// Ondrel's shipped start script, run as a real process), stored with "Memorizzo i dati?", then its
// results entered into the player records: drawn from the ratings by TorneoSimulato (draws, some
// forfeits, the bye "A", optionally a player withdrawn midway, marked "R" before the round he
// leaves). Each stored round is compared with what the Swiss core gives on the simulation's own
// history of the same tournament (round 1, which the program pairs itself, with the rules' split of
// the field), and checked against the absolute rules: no rematch, no second
// bye, no colour three times running and no colour difference beyond 2 (topscorers of the last
// round excepted). Used by the test of whole tournaments and by the benchmark.
#include <QProcess>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "engine/TorneoSimulato.h"
#include "platform/Ambiente.h"
#include "registration/FileGiocatori.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

namespace talmor::engine::test {

class SvizzeroDalProgramma {
public:
    struct Turno {
        int turno = 0;
        std::vector<Scacchiera> memorizzato;  // the round file as the program stored it
        std::vector<Scacchiera> nucleo;       // the core on the simulation's history
        double msMenu = 0;                    // from the menu entry to the stored round
        double msNucleo = 0;                  // the core alone
    };

    explicit SvizzeroDalProgramma(TorneoSimulato::Opzioni o) : sim_(o) {
        talmor::test::InstallazioneTemp &inst = t_.installazione;
        inst.installaMotori();
        talmor::test::scriviTorneo(inst, {.titolo1 = QStringLiteral("Svizzero"), .giocatori = o.giocatori,
                                          .turni = o.turni, .tipo = QStringLiteral("S")});
        std::vector<Record> g;
        for (int i = 1; i <= o.giocatori; ++i)
            g.push_back(talmor::test::giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &r) {
                r.set("EloCorrente", QString::number(sim_.elo(i)));
                r.set("KappaCorrente", "20");
            }));
        talmor::test::scriviGiocatori(inst, "Prova", g);
        const QString cartella = inst.cartella();
        t_.processi().motore = [cartella](const AvvioProcessiRegistrato::Avvio &a) {
            const bool kvt = a.programma.endsWith(QLatin1String("kvt.bat"), Qt::CaseInsensitive);
            QProcess::execute(QStringLiteral("/bin/sh"),
                              {cartella + (kvt ? QStringLiteral("/kvt/kvt.sh") : QStringLiteral("/ondrel/callondrel.sh"))});
        };
        t_.ui().fallimento = [this](const QString &d) { errori.push_back("unexpected prompt: " + d.toStdString()); };
        if (!avviaProgramma(t_.app())) errori.push_back("the program did not start");
    }

    bool finito() const { return sim_.turniGiocati() >= sim_.turni(); }
    const TorneoSimulato &simulazione() const { return sim_; }

    // Pairs, stores, checks and plays the next round.
    Turno turno() {
        Turno esito;
        const int r = esito.turno = sim_.turniGiocati() + 1;
        const CasoSvizzero caso = sim_.prossimoTurno();
        for (const GiocatoreSvizzero &g : caso.giocatori)
            if (!g.daAccoppiare) modificaRecord(g.numero, [](Record &rec) { rec.set("Ritirato", "R"); });

        // The colour of round 1; later, the bye's "A" counted as missing by the bridge, its OK to
        // "Proseguo accoppiamento"; then Yes to "Memorizzo i dati?".
        if (r == 1) t_.ui().rispondi(Risposta::Yes);
        if (r > 1 && byeNelTurnoPrima_) t_.ui().rispondi(Risposta::OK);
        if (r > 1) t_.ui().rispondi(Risposta::OK);
        t_.ui().rispondi(Risposta::Yes);
        const auto t0 = std::chrono::steady_clock::now();
        frmTorneo *f = t_.app().forms().trova<frmTorneo>();
        if (!f) {
            errori.push_back("no main window");
            return esito;
        }
        f->azione(QStringLiteral("mnuElaborazioneTurnoAutomatica"))->trigger();
        esito.msMenu = ms(t0);
        if (t_.ui().rispostePendenti()) {
            errori.push_back("round " + std::to_string(r) + ": answers left over");
            t_.ui().azzera();
        }
        esito.memorizzato = turnoMemorizzato(r);

        const auto t1 = std::chrono::steady_clock::now();
        if (r == 1) {
            esito.nucleo = primoTurno();
        } else if (const std::optional<std::vector<Scacchiera>> nucleo =
                       accoppiaTurnoSvizzero(caso.giocatori, caso.turno, caso.turniTotali, caso.coloreIniziale)) {
            esito.nucleo = *nucleo;
        }
        esito.msNucleo = ms(t1);
        if (!uguali(esito.memorizzato, esito.nucleo))
            errori.push_back("round " + std::to_string(r) + ": stored " + testo(esito.memorizzato) + ", core " +
                             testo(esito.nucleo));
        verificaRegole(esito.memorizzato, r);

        sim_.registra(esito.memorizzato);
        byeNelTurnoPrima_ = false;
        for (int i = 1; i <= sim_.giocatori(); ++i) {
            const QString codice = codiceRisultato(sim_.storia(i).back().risultato);
            if (codice.isEmpty()) continue;
            byeNelTurnoPrima_ = byeNelTurnoPrima_ || codice == u"A";
            modificaRecord(i, [&](Record &rec) {
                QString ris = rec.get("Risultato");
                ris[r - 1] = codice[0];
                rec.set("Risultato", ris);
            });
        }
        return esito;
    }

    std::vector<std::string> errori;

private:
    static double ms(std::chrono::steady_clock::time_point da) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - da).count();
    }

    // Round 1 as the rules give it, White drawn for board 1: S1 = 1 .. N/2 against S2 in order, the
    // odd pairing numbers of S1 White.
    std::vector<Scacchiera> primoTurno() const {
        const int meta = sim_.giocatori() / 2;
        std::vector<Scacchiera> s;
        for (int b = 1; b <= meta; ++b) s.push_back(b % 2 ? Scacchiera{b, b + meta} : Scacchiera{b + meta, b});
        return s;
    }

    static bool uguali(const std::vector<Scacchiera> &a, const std::vector<Scacchiera> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Scacchiera &x, const Scacchiera &y) { return x.bianco == y.bianco && x.nero == y.nero; });
    }

    static std::string testo(const std::vector<Scacchiera> &s) {
        std::string t;
        for (const Scacchiera &b : s) t += (t.empty() ? "" : " ") + std::to_string(b.bianco) + "-" + std::to_string(b.nero);
        return t.empty() ? "nothing" : t;
    }

    // The result code the arbiter enters for a round of the simulation ("" for a player not paired).
    static QString codiceRisultato(char trf) {
        switch (trf) {
        case '1': return QStringLiteral("1");
        case '0': return QStringLiteral("0");
        case '=': return QStringLiteral("\u00BD");
        case '+': return QStringLiteral("a");
        case '-': return QStringLiteral("b");
        case 'U': return QStringLiteral("A");
        default: return {};
        }
    }

    void modificaRecord(int numero, const std::function<void(Record &)> &cambia) {
        FileGiocatori f(Installazione(t_.installazione.cartella()), QStringLiteral("Prova"));
        Record rec = f.leggi(numero);
        cambia(rec);
        f.scrivi(numero, rec);
    }

    // The boards of the stored round file: pairs up to the first without a player.
    std::vector<Scacchiera> turnoMemorizzato(int r) const {
        const QList<QByteArray> righe = t_.installazione.leggi(QStringLiteral("tornei\\Prova.%1").arg(r)).split('\n');
        std::vector<Scacchiera> s;
        for (qsizetype i = 0; i + 1 < righe.size() && int(s.size()) < sim_.giocatori() / 2; i += 2) {
            const Scacchiera b{righe[i].trimmed().toInt(), righe[i + 1].trimmed().toInt()};
            if (b.bianco == 0) break;
            s.push_back(b);
        }
        return s;
    }

    void verificaRegole(const std::vector<Scacchiera> &s, int r) {
        const bool ultimo = r == sim_.turni();
        auto errore = [&](const std::string &e) { errori.push_back("round " + std::to_string(r) + ": " + e); };
        auto colori = [&](int numero, Colore c) {
            const GiocatoreSvizzero &g = sim_.giocatore(numero);
            if (ultimo && g.punti > (r - 1) / 2.0) return;  // a topscorer of the last round
            std::vector<Colore> col = g.colori();
            col.push_back(c);
            int differenza = 0;
            for (Colore x : col) differenza += x == Colore::Bianco ? 1 : -1;
            const std::size_t n = col.size();
            if (std::abs(differenza) > 2 || (n >= 3 && col[n - 1] == col[n - 2] && col[n - 2] == col[n - 3]))
                errore("player " + std::to_string(numero) + " breaks the colour rules");
        };
        for (const Scacchiera &b : s) {
            if (b.nero == 0) {
                if (sim_.riposi(b.bianco) > 0) errore("player " + std::to_string(b.bianco) + " has a second bye");
                continue;
            }
            if (sim_.giocatore(b.bianco).haGiocatoCon(b.nero))
                errore("rematch " + std::to_string(b.bianco) + "-" + std::to_string(b.nero));
            colori(b.bianco, Colore::Bianco);
            colori(b.nero, Colore::Nero);
        }
    }

    TorneoSimulato sim_;
    talmor::test::AppTest t_;
    bool byeNelTurnoPrima_ = false;
};

}  // namespace talmor::engine::test
