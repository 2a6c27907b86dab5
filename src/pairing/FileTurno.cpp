/*
 * Carries a paired round from its text file into the player records. scriviFileTurno writes the
 * text, leggiTurnoControllato turns it back into boards or a fault, and memorizzaTurno rereads it
 * through that same check before it changes the records and advances TurnoInCorso. turnoGiaGiocato
 * is a separate guard that memorizzaTurno does not call, so a caller has to ask it first.
 */
#include "pairing/FileTurno.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "core/CopiaDiRitorno.h"
#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

namespace {

// Opponents are stored in three digits.
constexpr int kMassimoNumero = 999;

// Strips spaces and tabs only; a line of nothing but blanks ends with a equal to b and comes back
// empty.
QString senzaSpaziAttorno(const QString &s) {
    qsizetype a = 0, b = s.size();
    while (a < b && (s[a] == u' ' || s[a] == u'\t')) ++a;
    while (b > a && (s[b - 1] == u' ' || s[b - 1] == u'\t')) --b;
    return s.mid(a, b - a);
}

QString intestazione(int turno) {
    return QStringLiteral("Turno n. %1: ").arg(turno);
}

// Writes one character of a per-round field at position r (1-based), bytes kept as they are.
void impostaCarattere(Record &g, const char *campo, int r, char c) {
    // The field is changed in a copy and set back whole, which leaves the other rounds' bytes
    // alone; r must lie between 1 and the field's length.
    QByteArray b = g.getByte(campo);
    b[r - 1] = c;
    g.setByte(campo, b);
}

// The opponent of round r as the record holds it: the three characters read as a pairing number,
// 0 for "000" and for anything that is not a number.
int avversarioDelTurno(const Record &g, int r) {
    bool ok = false;
    // Round 3 starts at index 6 and takes the characters at 6, 7 and 8.
    const int n = g.get("SorteggioAvversario").mid(3 * r - 3, 3).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Whether round r of the record holds a bye asked for before the round was paired.
bool riposoRichiestoNelTurno(const Record &g, int r) {
    const QString risultati = g.get("Risultato");
    // The range test comes first because it guards the index r - 1.
    return r >= 1 && r <= risultati.size() && riposoRichiesto(risultati[r - 1], avversarioDelTurno(g, r));
}

void impostaAvversario(Record &g, int r, int avversario) {
    QByteArray b = g.getByte("SorteggioAvversario");
    // For round 2 and opponent 7, indexes 3 to 5 become "007". A number of four digits would
    // lengthen the field and shift the later rounds, which the limit of 999 in
    // leggiTurnoControllato prevents.
    b.replace(3 * r - 3, 3, QByteArray::number(avversario).rightJustified(3, '0'));
    g.setByte("SorteggioAvversario", b);
}

}  // namespace

void scriviFileTurno(const Installazione &inst, const QString &nomeFile, int turno,
                     const std::vector<Scacchiera> &scacchiere) {
    FileTestoScrittura f(FileDelTorneo(inst, Trim(nomeFile)).turno(turno));
    // Numbers are written unchecked; range and duplicates are tested when the file is read. A
    // board of 3 against nobody becomes the lines "3" and "0".
    for (const Scacchiera &s : scacchiere) {
        f.scriviRiga(QString::number(s.bianco));
        f.scriviRiga(QString::number(s.nero));
    }
    f.chiudi();
}

TurnoDaMemorizzare leggiTurnoDaMemorizzare(const Installazione &inst, const Stato &stato) {
    return leggiTurnoControllato(inst, stato, stato.TurnoInCorso + 1);
}

TurnoDaMemorizzare leggiTurnoControllato(const Installazione &inst, const Stato &stato, int turno) {
    TurnoDaMemorizzare t;
    t.turno = turno;
    const QString testa = intestazione(t.turno);
    if (t.turno < 1) {
        t.errore = testa + QStringLiteral("numero di turno non valido");
        t.mancaIlFile = true;
        return t;
    }
    if (t.turno > kMassimoTurni) {
        t.errore = testa + QStringLiteral("oltre il limite di %1 turni").arg(kMassimoTurni);
        return t;
    }
    const QString percorso = FileDelTorneo::corrente(inst, stato).turno(t.turno);
    if (!QFileInfo(percorso).isFile()) {
        t.errore = testa + QStringLiteral("manca il file del turno");
        t.mancaIlFile = true;
        return t;
    }
    const int n = std::max<int>(stato.NumeroGiocatori, 0);
    // With 7 players this is 6 lines, or 3 boards, and the player left over appears on none of
    // them. With 0 or 1 player no line is needed and the result is an empty list without a fault.
    const int righe = 2 * (n / 2);
    const int massimo = std::min(n, kMassimoNumero);
    std::vector<int> numeri;
    // Keeps the line where each player was first seen, so that the message about a duplicate can
    // name it.
    std::map<int, int> rigaDelGiocatore;
    FileTestoLettura f(percorso);
    for (int riga = 1; riga <= righe; ++riga) {
        if (f.eof()) {
            // riga is the line that could not be read, so riga - 1 were found: a file that ends
            // after 4 of 6 lines reports 4 out of 6.
            t.errore =
                testa + QStringLiteral("file del turno incompleto (%1 righe su %2)").arg(riga - 1).arg(righe);
            t.incompleto = true;
            return t;
        }
        const QString testo = senzaSpaziAttorno(f.leggiRiga());
        const QString errata = testa + QStringLiteral("riga %1 non valida (%2): ").arg(riga).arg(testo);
        if (testo.isEmpty()) {
            t.errore = testa + QStringLiteral("riga %1 vuota").arg(riga);
            return t;
        }
        const std::optional<int> numero = interoStretto(testo);
        if (!numero) {
            t.errore = errata + QStringLiteral("non è un numero");
            return t;
        }
        if (*numero < 0 || *numero > massimo) {
            t.errore = errata + QStringLiteral("nessun giocatore ha questo numero");
            return t;
        }
        // 0 stays out of the duplicate test, since several boards may lack a player.
        if (*numero > 0) {
            auto [it, nuovo] = rigaDelGiocatore.emplace(*numero, riga);
            if (!nuovo) {
                t.errore = errata + QStringLiteral("giocatore già presente alla riga %1").arg(it->second);
                return t;
            }
        }
        numeri.push_back(*numero);
    }
    f.chiudi();
    // Boards are built only once every line has passed, so a fault never returns part of a round.
    // The numbers 4, 1, 2, 0 give the boards 4-1 and 2-0.
    for (std::size_t i = 0; i + 1 < numeri.size(); i += 2) t.scacchiere.push_back({numeri[i], numeri[i + 1]});
    return t;
}

bool riposoRichiesto(QChar risultato, int avversario) {
    // The lower-case "b" that memorizzaTurno gives an unpaired player is not in this set, so
    // turnoGiaGiocato counts it as a result.
    return avversario == 0 && QStringLiteral("\u00BDAB").contains(risultato);
}

std::optional<QString> turnoGiaGiocato(const Installazione &inst, const Stato &stato, int turno) {
    // A round below 1 would make the scan below start at a negative index.
    if (turno < 1 || stato.NumeroGiocatori < 1) return std::nullopt;
    try {
        FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        // Stops at the records the file really holds when the state counts more players.
        const int n = std::min<qint64>(stato.NumeroGiocatori, f.numeroRecord());
        for (int g = 1; g <= n; ++g) {
            const Record rec = f.leggiRecord(g, layoutRecordGiocatore());
            const QByteArray risultati = rec.getByte("Risultato");
            // Runs from the requested round to the end of the field, so a result in a later round
            // also blocks: for round 3 it starts at index 2.
            for (qsizetype k = turno - 1; k < risultati.size(); ++k)
                if (risultati[k] != '.' && risultati[k] != ' ' && risultati[k] != '\0' &&
                    !riposoRichiestoNelTurno(rec, int(k) + 1))
                    return intestazione(turno) +
                           QStringLiteral("i giocatori hanno già risultati di questo turno. Non si può proseguire");
        }
    } catch (const ErroreBasic &) {
    }
    return std::nullopt;
}

bool memorizzaTurno(const Installazione &inst, Stato &stato) {
    const TurnoDaMemorizzare t = leggiTurnoDaMemorizzare(inst, stato);
    if (!t.errore.isEmpty()) return false;
    const int r = t.turno;
    const int n = stato.NumeroGiocatori;
    // Slot 0 takes the marks of boards without a player, which spares a test for 0; players use
    // slots 1 to n, and the loop over the unpaired starts at 1.
    std::vector<bool> accoppiato(std::size_t(std::max(n, 0)) + 1, false);
    for (const Scacchiera &s : t.scacchiere)
        accoppiato[std::size_t(s.bianco)] = accoppiato[std::size_t(s.nero)] = true;

    // Both files are read before anything is written: a missing record file (53) or a player file
    // shorter than the field (62) stops the store with no record changed.
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    file.apriEsistente(FileDelTorneo::Tipo::Record, 512).leggi(1);
    // Both files must take the round before either is written, and on a failure both are put back
    // with the state: the player records never hold a round that TurnoInCorso does not count.
    verificaScrivibili({file.giocatori(), file.record()});
    // Has to be made before the first scriviRecord, while files and state still hold the previous
    // round.
    CopiaDiRitorno copia(stato, {file.giocatori(), file.record()});
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    const LayoutRecord &layout = layoutRecordGiocatore();
    std::vector<Record> giocatori;
    for (int g = 1; g <= n; ++g) giocatori.push_back(f.leggiRecord(g, layout));
    // Changes the record in memory and writes it at once. Each player is written a single time,
    // because the unpaired loop skips those on a board and the reader refuses a player on two
    // boards.
    auto scrivi = [&](int g, const std::function<void(Record &)> &cambia) {
        Record &rec = giocatori[std::size_t(g - 1)];
        cambia(rec);
        f.scriviRecord(g, rec);
    };
    for (int g = 1; g <= n; ++g) {
        if (accoppiato[std::size_t(g)]) continue;
        scrivi(g, [&](Record &rec) {
            // Looks at the opponent still stored, so it must come before impostaAvversario: after
            // "000" is written, a "½" left from a game would pass for a requested bye and be kept.
            if (!riposoRichiestoNelTurno(rec, r)) impostaCarattere(rec, "Risultato", r, 'b');
            impostaCarattere(rec, "Colore", r, 'x');
            impostaAvversario(rec, r, 0);
        });
    }
    for (const Scacchiera &s : t.scacchiere) {
        if (s.bianco > 0)
            scrivi(s.bianco, [&](Record &rec) {
                // A player whose board has no opponent gets "x" and "000" like an unpaired one,
                // but his result is left as it was, without the "b".
                impostaCarattere(rec, "Colore", r, s.nero == 0 ? 'x' : 'b');
                impostaAvversario(rec, r, s.nero);
            });
        if (s.nero > 0)
            scrivi(s.nero, [&](Record &rec) {
                impostaCarattere(rec, "Colore", r, s.bianco == 0 ? 'x' : 'n');
                impostaAvversario(rec, r, s.bianco);
            });
    }
    // The player file is closed before the state is saved, so TurnoInCorso advances only after the
    // records are written.
    f.chiudi();

    // Must precede salvaDatiDt2, which saves from this state; r is at most 30 here, so the
    // narrowing loses nothing.
    stato.TurnoInCorso = static_cast<std::int16_t>(r);
    salvaDatiDt2(inst, stato);
    // Comes last, since a failure in any step above must still put back both files and the state.
    copia.conferma();
    return true;
}

}  // namespace talmor
