#include "standings/ControlloDati.h"

#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "core/TipiTorneo.h"
#include "platform/Basic.h"
#include "pairing/FileTurno.h"
#include "platform/FileCasuale.h"
#include "registration/Manutenzione.h"
#include "standings/CodiciRisultato.h"

namespace talmor {

using basic::Left;

namespace {

const QString kGiocatori = QStringLiteral("Attenzione: dati non validi nel file dei giocatori: ");

bool segnaposto(QChar c) { return c == u'.' || c == u' ' || c == QChar(0); }

// The half point of other programs' files (0xAB), which the rating computations read as a draw.
constexpr QChar kMezzoAltrui(0x00AB);

QString carattere(const QString &campo, int i) { return i < campo.size() ? campo.mid(i, 1) : QString(); }

// The fault of round r of player i (1-based), or an empty text.
QString difettoTurno(const Record &g, int i, int r, int giocatori) {
    const QString risultati = g.get("Risultato"), avversari = g.get("SorteggioAvversario"), colori = g.get("Colore");
    const QString dove = QStringLiteral("giocatore %1, turno %2, ").arg(i).arg(r);
    const QString risultato = carattere(risultati, r - 1);
    const CodiceRisultato *codice = risultato.isEmpty() ? nullptr : codiceRisultato(risultato[0]);
    if (!risultato.isEmpty() && !codice && !segnaposto(risultato[0]) && risultato[0] != kMezzoAltrui)
        return dove + QStringLiteral("risultato '%1'").arg(risultato);
    const QString avversario = avversari.mid(3 * (r - 1), 3);
    if (!std::all_of(avversario.begin(), avversario.end(), segnaposto)) {
        bool cifre = avversario.size() == 3 && std::all_of(avversario.begin(), avversario.end(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        const int n = cifre ? avversario.toInt() : -1;
        if (!cifre || n > giocatori || n == i) return dove + QStringLiteral("avversario '%1'").arg(avversario);
    }
    // The colour letters differ among the programs a tournament may come from; any other byte is damage.
    const QString colore = carattere(colori, r - 1);
    if (!colore.isEmpty() && !segnaposto(colore[0]) && colore[0] != u'*' && !(colore[0] < u'\x80' && colore[0].isLetter()))
        return dove + QStringLiteral("colore '%1'").arg(colore);
    return {};
}

}  // namespace

std::optional<QString> datiNonValidi(const Installazione &inst, const Stato &s) {
    // A team tournament's player file holds the teams' players, counted apart.
    if (tipoTorneo(Left(s.TipoAccoppiamento, 1)).squadre) return std::nullopt;
    const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
    if (!QFileInfo(file.giocatori()).isFile()) return std::nullopt;
    const int n = std::max<int>(s.NumeroGiocatori, 0);
    const int turni = std::clamp<int>(s.TurnoInCorso, 0, kMassimoTurni);
    std::vector<Record> giocatori;
    {
        FileCasuale f(file.giocatori(), 512, FileCasuale::Apertura::SoloEsistente);
        // A last record cut short is read blank-padded, as every reader of the file reads it.
        const int record = int((f.lunghezza() + 511) / 512);
        for (int i = 1; i <= record; ++i) giocatori.push_back(f.leggiRecord(i, layoutRecordGiocatore()));
        f.chiudi();
    }
    const int record = int(giocatori.size());
    if (n > record) return kGiocatori + QStringLiteral("numero giocatori %1, record %2").arg(n).arg(record);
    for (int i = n + 1; i <= record; ++i)
        if (const int r = primoTurnoMemorizzato(giocatori[std::size_t(i - 1)], turni))
            return kGiocatori + QStringLiteral("giocatore %1, turno %2, oltre il numero giocatori %3").arg(i).arg(r).arg(n);
    for (int i = 1; i <= n; ++i)
        for (int r = 1; r <= turni; ++r)
            if (const QString d = difettoTurno(giocatori[std::size_t(i - 1)], i, r, n); !d.isEmpty())
                return kGiocatori + d;
    for (int r = 1; r <= turni; ++r) {
        const TurnoDaMemorizzare t = leggiTurnoControllato(inst, s, r);
        if (!t.errore.isEmpty() && !t.mancaIlFile && !t.incompleto)
            return QStringLiteral("Attenzione: dati non validi nel file del turno: ") + t.errore;
    }
    return std::nullopt;
}

}  // namespace talmor
