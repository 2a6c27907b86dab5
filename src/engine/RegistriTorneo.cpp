/*
 * Fills the gaps in an exchange file's history from the tournament's own player records, then has
 * the Swiss core pair the round. turnoSvizzeroDaScambio drives the rest: it loads the records,
 * accepts them only if names and opponents match the file, lets them overwrite the history, takes
 * the dummy out, pairs, and puts the dummy's number on the bye board. Missing or mismatched
 * records just leave the file's history in use, while a field with no pairing throws ErroreMotore.
 */
#include "engine/RegistriTorneo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/RecordGiocatore.h"
#include "engine/ErroreMotore.h"
#include "pairing/FileTurno.h"
#include "pairing/Sorteggi.h"
#include "platform/Errore.h"
#include "platform/Record.h"
#include "platform/Percorsi.h"

namespace talmor::engine {

namespace {

// Colore and Risultato are indexed with at() up to this count, so both fields must hold at least
// 30 characters.
constexpr int kTurniRecord = 30;
constexpr int kLunghezzaRecord = 512;

int numeroAvversario(const QString &tre) {
    bool ok = false;
    const int n = tre.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// A code not listed scores 0, so lost forfeits ("b", "B") need no case of their own.
double puntiCodice(QChar codice) {
    switch (codice.unicode()) {
    case u'1':
    case u'a':
    case u'A': return 1;
    case u'\u00BD':
    case u'x': return 0.5;
    default: return 0;
    }
}

}  // namespace

std::optional<std::vector<GiocatoreRegistrato>> registriTorneoCorrente(const QString &cartellaScambio, int giocatori) {
    const QFileInfo scambio(cartellaScambio);
    // absoluteDir() drops the last path component, so <inst>/kvt gives <inst>; a trailing slash
    // would give the kvt folder itself.
    const Installazione inst(scambio.absoluteDir().absolutePath());
    const std::optional<QString> nome = leggiPuntatore(inst, puntatori::kUltimoTorneo);
    if (!nome) return std::nullopt;
    QByteArray byte;
    try {
        QFile file(FileDelTorneo(inst, nome->trimmed()).giocatori());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;  // opened for reading only: the engine never writes it
        byte = file.read(qint64(giocatori) * kLunghezzaRecord);
    } catch (const ErroreBasic &) {
        return std::nullopt;  // a name that makes no tournament: the exchange file alone decides
    }
    // A short read means fewer records than players; a partial list could not be matched one to
    // one with the file.
    if (byte.size() < qint64(giocatori) * kLunghezzaRecord) return std::nullopt;
    std::vector<GiocatoreRegistrato> registri;
    for (int i = 0; i < giocatori; ++i) {
        const Record r(layoutRecordGiocatore(), byte.mid(qsizetype(i) * kLunghezzaRecord, kLunghezzaRecord));
        GiocatoreRegistrato g;
        g.nome = r.get("CognomeNome");
        g.ritirato = r.get("Ritirato") == QLatin1String("R");
        const QString colori = r.get("Colore"), risultati = r.get("Risultato"), avversari = r.get("SorteggioAvversario");
        // Opponents are packed three characters a round: for round 2, t is 1 and characters 3 to 5
        // are taken.
        for (int t = 0; t < kTurniRecord; ++t)
            g.turni.push_back({numeroAvversario(avversari.mid(3 * t, 3)), colori.at(t), risultati.at(t)});
        registri.push_back(std::move(g));
    }
    return registri;
}

bool stessiGiocatori(const std::vector<GiocatoreRegistrato> &registri, const std::vector<StoriaGiocatore> &storie,
                     const std::vector<QString> &nomi, int larghezzaNome) {
    if (registri.size() != storie.size() || nomi.size() != storie.size()) return false;
    auto senzaCoda = [](QString s) {
        while (!s.isEmpty() && (s.back() == u' ' || s.back() == QChar(0))) s.chop(1);
        return s;
    };
    for (std::size_t i = 0; i < storie.size(); ++i) {
        const GiocatoreRegistrato &g = registri[i];
        // The cut comes before the trimming, because cutting a long name can leave a blank at its
        // new end.
        if (senzaCoda(g.nome.left(larghezzaNome)) != senzaCoda(nomi[i])) return false;
        const std::vector<TurnoStorico> &turni = storie[i].turni;
        if (turni.size() > g.turni.size()) return false;
        for (std::size_t t = 0; t < turni.size(); ++t)
            if (turni[t].avversario != g.turni[t].avversario) return false;
    }
    return true;
}

TurnoStorico turnoDaRegistro(const TurnoRegistrato &t) {
    TurnoStorico s;
    s.punti = puntiCodice(t.risultato);
    const char16_t codice = t.risultato.unicode();
    if (t.avversario == 0) {
        s.tipo = s.punti >= 1 ? TipoTurno::RiposoAssegnato : s.punti > 0 ? TipoTurno::RiposoMezzo : TipoTurno::Assente;
    } else if (codice == u'a' || codice == u'A') {
        s.tipo = TipoTurno::VittoriaForfait;
        s.avversario = t.avversario;
        s.vittoriaForfait = true;
    } else if (codice == u'b' || codice == u'B') {
        s.tipo = TipoTurno::SconfittaForfait;
        s.avversario = t.avversario;
    } else {
        s.tipo = TipoTurno::Partita;
        s.avversario = t.avversario;
        if (t.colore == u'b') s.colore = Colore::Bianco;
        else if (t.colore == u'n') s.colore = Colore::Nero;
    }
    return s;
}

int togliFittizio(std::vector<StoriaGiocatore> &storie, const std::vector<QString> &nomi) {
    int fittizio = 0;
    for (std::size_t i = 0; i < storie.size() && i < nomi.size(); ++i)
        if (nomeFittizio(nomi[i]) && (!fittizio || storie[i].numero < fittizio)) fittizio = storie[i].numero;
    if (!fittizio) return 0;
    for (StoriaGiocatore &s : storie) {
        // The dummy stays in the vector, only marked, so that `storie` keeps its positions in step
        // with `nomi`.
        if (s.numero == fittizio) {
            s.ritirato = true;
            continue;
        }
        for (TurnoStorico &t : s.turni)
            if (t.avversario == fittizio) {
                t.avversario = 0;
                t.colore.reset();
                t.vittoriaForfait = false;
                // The type is set explicitly because tipoTurno would otherwise judge by points: a
                // round that scored 0 against the dummy would pass for an absence, and the core
                // would let the player take another bye.
                t.tipo = TipoTurno::RiposoAssegnato;
            }
    }
    return fittizio;
}

void completaDaiRegistri(std::vector<StoriaGiocatore> &storie, const std::vector<GiocatoreRegistrato> &registri,
                         int turno) {
    for (std::size_t i = 0; i < storie.size() && i < registri.size(); ++i) {
        StoriaGiocatore &s = storie[i];
        const GiocatoreRegistrato &g = registri[i];
        if (g.ritirato) s.ritirato = true;
        for (std::size_t t = 0; t < s.turni.size() && t < g.turni.size(); ++t) {
            // The records hold no virtual points and turnoDaRegistro leaves them at 0, so the
            // file's value is carried across the overwrite.
            const double virtuali = s.turni[t].virtuali;
            s.turni[t] = turnoDaRegistro(g.turni[t]);
            s.turni[t].virtuali = virtuali;
        }
        // `turno` counts from 1, so round 4 is read from g.turni[3]; a round outside the record is
        // skipped.
        if (turno >= 1 && std::size_t(turno) <= g.turni.size()) {
            const TurnoRegistrato &r = g.turni[std::size_t(turno - 1)];
            if (riposoRichiesto(r.risultato, r.avversario)) s.ritirato = true;
        }
    }
}

std::vector<Scacchiera> turnoSvizzeroDaScambio(const QString &cartella, std::vector<StoriaGiocatore> storie,
                                               const std::vector<QString> &nomi, int larghezzaNome, int turno,
                                               int turniTotali) {
    if (const auto registri = registriTorneoCorrente(cartella, int(storie.size()));
        registri && stessiGiocatori(*registri, storie, nomi, larghezzaNome))
        completaDaiRegistri(storie, *registri, turno);
    // This must follow the completion, which rewrites each round from the records and would bring
    // the dummy back as an opponent; the match test also needs the dummy's number still in the
    // history.
    const int fittizio = togliFittizio(storie, nomi);
    std::optional<std::vector<Scacchiera>> s = accoppiaTurnoSvizzero(campoSvizzero(storie), turno, turniTotali);
    if (!s) throw ErroreMotore{QStringLiteral("nessun accoppiamento possibile senza ripetere un incontro")};
    for (Scacchiera &b : *s)
        if (b.nero == 0 && fittizio) b.nero = fittizio;
    return *s;
}

}  // namespace talmor::engine
