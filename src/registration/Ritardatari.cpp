/*
 * Brings late players into a tournament whose first round is already paired. Here m is the number
 * of players in that round and those above m are the late ones: they are appended to the round 1
 * file, where they meet each other on the boards after the existing ones. The Swiss variant also
 * sorts all players by rating and renumbers the round file to match; the other keeps the numbers.
 * Several files change one after another, so copiaRitardatari has to be taken beforehand for
 * ripristinaRitardatari to undo the work.
 */
#include "registration/Ritardatari.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <vector>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "registration/FileGiocatori.h"
#include "registration/Manutenzione.h"

namespace talmor {

using namespace basic;

namespace {

Record fittizioBase() {
    Record r(layoutRecordGiocatore());
    r.set("CognomeNome", QStringLiteral("ZZ FORFAIT"));
    r.set("Categoria", QStringLiteral("**"));
    r.set("SiglaProvincia", QStringLiteral("**"));
    return r;
}

// Keeps a missing file (nothing) apart from an empty one (zero bytes), because rimetti deletes the
// file in the first case and writes an empty one in the second.
std::optional<QByteArray> leggiSeEsiste(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

void rimetti(const QString &percorso, const std::optional<QByteArray> &byte) {
    if (!byte) {
        QFile::remove(percorso);
        return;
    }
    QFile f(percorso);
    // Truncation leaves no old bytes behind when the new content is shorter, and a write that
    // takes fewer bytes than asked counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(*byte) != byte->size())
        throw ErroreBasic(errn::DeviceIO);
}

// The first m numbers of the round file of round 1 (one pairing number a line, White then Black,
// board by board); lines missing count as 0.
std::vector<int> primoTurno(const Installazione &inst, const Stato &stato, int m) {
    QFile f(FileDelTorneo::corrente(inst, stato).turno(1));
    if (!f.open(QIODevice::ReadOnly)) throw ErroreBasic(errn::FileNotFound);
    // Lines end in CR and LF: the split removes the LF, and trimming each line removes the CR
    // before Val reads it.
    const QList<QByteArray> righe = f.readAll().split('\n');
    std::vector<int> a;
    for (int i = 0; i < m; ++i)
        a.push_back(i < righe.size() ? int(Val(QString::fromLatin1(righe[i]).trimmed())) : 0);
    return a;
}

void scriviPrimoTurno(const Installazione &inst, const Stato &stato, std::vector<int> numeri) {
    // Each board needs two lines, so an odd list gets a 0 as its last opponent: 7 numbers are
    // written as 8 lines.
    if (numeri.size() % 2) numeri.push_back(0);
    QByteArray testo;
    for (int x : numeri) testo += cifre(x).toLatin1() + "\r\n";
    rimetti(FileDelTorneo::corrente(inst, stato).turno(1), testo);
}

// Raises NumeroGiocatori to even with the dummy as its last record.
void completaPari(const Installazione &inst, Stato &stato, const Record &fittizio) {
    if (stato.NumeroGiocatori % 2 == 0) return;
    // With 11 players the dummy becomes number 12. The count changes only in memory here; the
    // callers store it at their end through scriviNumeroGiocatori.
    stato.NumeroGiocatori = static_cast<std::int16_t>(stato.NumeroGiocatori + 1);
    FileGiocatori f(inst, stato.NomeFile);
    f.scrivi(stato.NumeroGiocatori, fittizio);
    f.chiudi();
}

}  // namespace

Record fittizioSvizzero() {
    Record r = fittizioBase();
    // With zero ratings the dummy's sort key is 0. As it is added last, the stable sort keeps it
    // behind other players whose key is 0.
    r.set("EloCorrente", QStringLiteral("0"));
    r.set("EloItalia", QStringLiteral("0"));
    r.set("EloFide", QStringLiteral("0"));
    r.set("Ritirato", QStringLiteral("R"));
    return r;
}

Record fittizioItaloSvizzero() { return fittizioBase(); }

void scriviNumeroGiocatori(const Installazione &inst, const Stato &stato) {
    FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Record, 512);
    // The record is read first so that its other fields are written back unchanged. The
    // TurnoInCorso that the insertions set to 0 is not stored here.
    Record r = f.leggiRecord(1, layoutRecordTorneo());
    r.setCifre("NumeroGiocatori", stato.NumeroGiocatori);
    f.scriviRecord(1, r);
    f.chiudi();
}

void inserisciRitardatariSvizzero(const Installazione &inst, Stato &stato, int m) {
    stato.TurnoInCorso = 0;
    completaPari(inst, stato, fittizioSvizzero());
    const int n = stato.NumeroGiocatori;
    std::map<int, int> nuovo;
    {
        FileGiocatori f(inst, stato.NomeFile);
        std::vector<Record> g;
        for (int i = 1; i <= n; ++i) {
            Record r = f.leggi(i);
            // The old number is stored in the record so that it travels through the sort; the
            // renumbering map is built from it afterwards.
            r.set("PosizioneOriginale", cifre(i));
            g.push_back(r);
        }
        // The higher of the two ratings decides: 1800 and 1950 give 1950.
        auto chiave = [](const Record &r) { return std::max(Val(r.get("EloCorrente")), Val(r.get("EloFide"))); };
        // Adjacent exchanges of strictly smaller keys only: the order a stable descending sort gives.
        std::stable_sort(g.begin(), g.end(), [&](const Record &x, const Record &y) { return chiave(x) > chiave(y); });
        for (int i = 1; i <= n; ++i) {
            f.scrivi(i, g[i - 1]);
            // Maps old number to new. If late player 11 sorts first, 11 becomes 1 and the former 1
            // becomes 2.
            nuovo[int(Val(g[i - 1].get("PosizioneOriginale")))] = i;
        }
        f.chiudi();
    }
    std::vector<int> a = primoTurno(inst, stato, m);
    // The late players are added under their old numbers, so that one pass translates the whole
    // list. With m = 10 and n = 12, the numbers 11 and 12 form board 6.
    for (int i = m + 1; i <= n; ++i) a.push_back(i);
    // A number without a player, such as the 0 of an empty seat, stays or becomes 0. The lookup
    // uses find-like counting first, because indexing alone would add an entry to the map.
    for (int &x : a) x = nuovo.count(x) ? nuovo[x] : 0;
    scriviPrimoTurno(inst, stato, a);
    scriviNumeroGiocatori(inst, stato);
}

void inserisciRitardatariItaloSvizzero(const Installazione &inst, Stato &stato, int m) {
    stato.TurnoInCorso = 0;
    completaPari(inst, stato, fittizioItaloSvizzero());
    std::vector<int> a = primoTurno(inst, stato, m);
    // Nobody is renumbered here, so the numbers already in the round file remain valid and only
    // the new ones follow them.
    for (int i = m + 1; i <= stato.NumeroGiocatori; ++i) a.push_back(i);
    scriviPrimoTurno(inst, stato, a);
    scriviNumeroGiocatori(inst, stato);
}

void rinunciaRitardatari(const Installazione &inst, Stato &stato, int m) {
    // The count goes back to m first, because the compaction cuts the player file to it; the
    // tournament record follows. The round file is not touched.
    stato.NumeroGiocatori = static_cast<std::int16_t>(m);
    subCompattamentoFiles(inst, stato);
    scriviNumeroGiocatori(inst, stato);
}

CopiaRitardatari copiaRitardatari(const Installazione &inst, const Stato &stato) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    return {stato, leggiSeEsiste(file.giocatori()), leggiSeEsiste(file.turno(1)),
            leggiSeEsiste(file.record())};
}

void ripristinaRitardatari(const Installazione &inst, Stato &stato, const CopiaRitardatari &copia) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, copia.stato);
    // The files are put back before the state is assigned, so an exception from one of them leaves
    // stato as it was. Their paths come from the copied state.
    rimetti(file.giocatori(), copia.giocatori);
    rimetti(file.turno(1), copia.turno1);
    rimetti(file.record(), copia.torneo);
    // The current operating mode is saved because the assignment below overwrites the whole state;
    // the restoration must not bring back the mode held in the copy.
    const QString modo = stato.ModoOperativo;
    stato = copia.stato;
    stato.ModoOperativo = modo;
}

}  // namespace talmor
