/*
 * Changes the current tournament's player file in bulk. Normalising, forcing and grouping read
 * each record the file's length gives, change fields and write it back under the same number.
 * Deletion and compaction go by the count in the state instead: deletion shifts records down,
 * lowers and saves the count, and compaction then cuts the tail. Neither asks whether it may run,
 * so callers consult compattamentoRifiutato or giocatoreInTurnoMemorizzato first.
 */
#include "registration/Manutenzione.h"

#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "registration/FileGiocatori.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"

namespace talmor {

using namespace basic;

namespace {
QString percorsoGiocatori(const Installazione &inst, const Stato &stato) {
    return FileDelTorneo::corrente(inst, stato).giocatori();
}
}  // namespace

QString nomeNormalizzato(const QString &cognomeNome) {
    QString s = UCase(cognomeNome);
    // Punctuation becomes blanks before runs are collapsed, so mixed runs shrink too:
    // "Rossi-Bianchi, A." becomes "ROSSI BIANCHI  A " and then "ROSSI BIANCHI A".
    for (QChar &c : s)
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char(','))
            c = QLatin1Char(' ');
    QString r;
    for (int i = 0; i < s.size(); ++i) {
        // A blank is dropped when another blank or the end follows. The last blank of an inner or
        // leading run therefore survives, a trailing run disappears, and a name of blanks alone
        // becomes empty.
        const bool doppio = s[i] == QLatin1Char(' ') && (i + 1 >= s.size() || s[i + 1] == QLatin1Char(' '));
        if (!doppio) r += s[i];
    }
    return r;
}

void subNormalizzaNomi(const Installazione &inst, const Stato &stato) {
    FileCasuale f(percorsoGiocatori(inst, stato), 512, FileCasuale::Apertura::SoloEsistente);
    const int n = f.numeroRecord();
    for (int i = 1; i <= n; ++i) {
        Record r = f.leggiRecord(i, layoutRecordGiocatore());
        r.set("CognomeNome", nomeNormalizzato(r.get("CognomeNome")));
        f.scriviRecord(i, r);
    }
    f.chiudi();
}

void subCompattamentoFiles(const Installazione &inst, const Stato &stato) {
    riscriviTramiteKillFile(percorsoGiocatori(inst, stato), inst.killFile(), 512,
                            [&](FileCasuale &sorgente, FileCasuale &kill) {
                                // The smaller number keeps the loop from reading past the source's
                                // end. Records are copied without a layout and keep their numbers.
                                const int tenuti = std::min<int>(stato.NumeroGiocatori, sorgente.numeroRecord());
                                for (int i = 1; i <= tenuti; ++i) kill.scrivi(i, sorgente.leggi(i));
                            });
}

std::optional<QString> compattamentoRifiutato(const Installazione &inst, const Stato &stato) {
    if (!stato.TorneoCaricato) return QStringLiteral("Nessun torneo caricato.\nNon si può proseguire");
    const QFileInfo file(percorsoGiocatori(inst, stato));
    // A missing file counts as 0 records, so the range test below refuses before anything tries to
    // open it. The division ignores an incomplete record at the end.
    const qint64 record = file.isFile() ? file.size() / 512 : 0;
    const auto rifiuto = [&] {
        return QStringLiteral("Numero giocatori del torneo (%1) non valido per il file dei giocatori (%2 record).\n"
                              "Non si può proseguire")
            .arg(stato.NumeroGiocatori)
            .arg(record);
    };
    // With 40 records, counts of 0 and 41 are refused here. A count of 38 goes on, and players 39
    // and 40 are then looked up in the stored rounds.
    if (stato.NumeroGiocatori < 1 || stato.NumeroGiocatori > record) return rifiuto();
    // The records past the count are dropped only when none of them stands in a stored round.
    for (int n = stato.NumeroGiocatori + 1; n <= record; ++n)
        if (giocatoreInTurnoMemorizzato(inst, stato, n)) return rifiuto();
    return std::nullopt;
}

bool giocatoreInTurnoMemorizzato(const Installazione &inst, const Stato &stato, int n) {
    FileCasuale f(percorsoGiocatori(inst, stato), 512, FileCasuale::Apertura::SoloEsistente);
    // A number outside the file is answered with false instead of being read.
    if (n < 1 || n > f.numeroRecord()) return false;
    return primoTurnoMemorizzato(f.leggiRecord(n, layoutRecordGiocatore()), stato.TurnoInCorso) > 0;
}

int primoTurnoMemorizzato(const Record &giocatore, int turnoInCorso) {
    const QString colori = giocatore.get("Colore");
    // Character r of Colore belongs to round r. With " bn" and three rounds the answer is 2; with
    // only one round it is 0. The second bound stops at the end of the text when turnoInCorso is
    // larger.
    for (int r = 1; r <= turnoInCorso && r <= colori.size(); ++r) {
        const QChar c = colori[r - 1];
        if (c == QLatin1Char('b') || c == QLatin1Char('n') || c == QLatin1Char('x')) return r;
    }
    return 0;
}

void eliminaGiocatore(const Installazione &inst, Stato &stato, int n) {
    if (n < 1 || n > stato.NumeroGiocatori) return;
    {
        FileCasuale f(percorsoGiocatori(inst, stato), 512, FileCasuale::Apertura::SoloEsistente);
        // Ascending order matters, since each record must be read before it is overwritten.
        // Deleting 3 of 5 copies 4 to 3 and 5 to 4; record 5 remains as a duplicate until the
        // compaction. Deleting the last player copies nothing.
        for (int i = n; i < stato.NumeroGiocatori; ++i) f.scrivi(i, f.leggi(i + 1));
        f.chiudi();
    }
    // The count must drop before subCompattamentoFiles, which uses it to decide how many records
    // to keep.
    stato.NumeroGiocatori = static_cast<std::int16_t>(stato.NumeroGiocatori - 1);
    salvaDatiDt2(inst, stato);
    subCompattamentoFiles(inst, stato);
}

bool rigaForzabile(int riga) {
    // This list and the one in rigaBloccata share no row and together cover rows 1 to 21; rows 22
    // to 25 are in neither.
    static const int righe[] = {2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 18, 21};
    return std::find(std::begin(righe), std::end(righe), riga) != std::end(righe);
}

bool rigaBloccata(int riga) {
    static const int righe[] = {1, 7, 11, 15, 16, 17, 19, 20};
    return std::find(std::begin(righe), std::end(righe), riga) != std::end(righe);
}

void applicaForzamento(const Installazione &inst, const Stato &stato, const QStringList &valori) {
    FileCasuale f(percorsoGiocatori(inst, stato), 512, FileCasuale::Apertura::SoloEsistente);
    const int n = f.numeroRecord();
    for (int i = 1; i <= n; ++i) {
        Record r = f.leggiRecord(i, layoutRecordGiocatore());
        for (int riga = 1; riga <= 21 && riga <= valori.size(); ++riga) {
            const QString &v = valori[riga - 1];
            // An empty value means that the field is left alone, so forcing cannot be used to
            // clear a field with an empty text. Values given for locked rows are ignored.
            if (v.isEmpty() || !rigaForzabile(riga)) continue;
            r.set(righeScheda()[riga - 1].campo, v);
        }
        f.scriviRecord(i, r);
    }
    f.chiudi();
}

void forzaGruppoClassifica(const Installazione &inst, const Stato &stato, Raggruppamento tipo) {
    FileCasuale f(percorsoGiocatori(inst, stato), 512, FileCasuale::Apertura::SoloEsistente);
    const int n = f.numeroRecord();
    for (int i = 1; i <= n; ++i) {
        Record r = f.leggiRecord(i, layoutRecordGiocatore());
        // The last branch serves Regione: the region is looked up from the province and cut to 10
        // characters. The previous key of every record is overwritten.
        QString chiave = tipo == Raggruppamento::Circolo     ? r.get("Circolo")
                         : tipo == Raggruppamento::Provincia ? r.get("SiglaProvincia")
                                                             : Left(funRegioneProvincia(inst, r.get("SiglaProvincia")), 10);
        r.set("GruppoClassifica", chiave);
        f.scriviRecord(i, r);
    }
    f.chiudi();
}

}  // namespace talmor
