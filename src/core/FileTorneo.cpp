/*
 * Carries the tournament state between Stato and the single 512-byte record of the .dt3 file, and
 * builds the status bar text from the same state. Loading and saving both go through
 * layoutRecordTorneo and convert between the record's fixed-width text and the numbers in memory.
 * Loading answers false on a Basic error met while reading, whereas saving lets its errors reach
 * the caller. A save needs an existing record file, because it alters a record and does not create
 * one.
 */
#include "core/FileTorneo.h"

#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

bool caricaFileDT2(const Installazione &inst, Stato &stato) {
    QString nome = Trim(stato.NomeFile);
    if (!nomeFileValido(nome)) return false;
    QString percorso = FileDelTorneo(inst, nome).record();
    if (!QFileInfo(percorso).isFile()) return false;
    try {
        FileCasuale f(percorso, 512, FileCasuale::Apertura::SoloEsistente);
        Record r = f.leggiRecord(1, layoutRecordTorneo());
        f.chiudi();
        // The strict reading rejects a count that is not an integer, and the range test comes
        // before the cast to 16 bits, so the cast cannot change the value.
        std::optional<int> giocatori = r.interoStretto("NumeroGiocatori");
        if (!giocatori || *giocatori < -32768 || *giocatori > 32767) return false;
        stato.NumeroGiocatori = static_cast<std::int16_t>(*giocatori);
        stato.NumeroTurni = CInt(r.val("NumeroTurni"));
        stato.TurnoInCorso = CInt(r.val("TurnoInCorso"));
        stato.TurnoAttivo = CInt(r.val("TurnoAttivo"));
        stato.Titolo1 = r.get("Titolo1");
        stato.Titolo2 = r.get("Titolo2");
        stato.Titolo3 = r.get("Titolo3");
        stato.TipoAccoppiamento = r.get("TipoAccoppiamento");
        stato.NomeArchivioElo = Trim(r.get("NomeArchivioElo"));
        // The mode must equal one of the four values exactly before it serves as an index, so 1.5
        // or 7 selects nothing and the state keeps the text it had.
        double modo = r.val("TipoTabellaElo");
        if (modo == 0 || modo == 1 || modo == 2 || modo == 3)
            stato.TipoTabellaElo = testiTipoTabellaElo().at(static_cast<int>(modo));
        return true;
    } catch (const ErroreBasic &) {
        return false;
    }
}

void salvaDatiDt2(const Installazione &inst, const Stato &stato) {
    FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Record, 512);
    // The record is read before it is changed because fields not set below, such as DataInizio or
    // Arbitro, must go back with the bytes they had.
    Record r = f.leggiRecord(1, layoutRecordTorneo());
    r.set("NomeFile", stato.NomeFile);
    r.set("Titolo1", stato.Titolo1);
    r.set("Titolo2", stato.Titolo2);
    r.set("Titolo3", stato.Titolo3);
    r.setNumero("NumeroGiocatori", stato.NumeroGiocatori);
    r.setCifre("NumeroTurni", stato.NumeroTurni);
    r.setCifre("TurnoInCorso", stato.TurnoInCorso);
    r.setCifre("TurnoAttivo", stato.TurnoAttivo);
    r.set("TipoAccoppiamento", stato.TipoAccoppiamento);
    r.set("NomeArchivioElo", stato.NomeArchivioElo);
    // Only the digit and the blank after it fit the field: "2 - Elo Tagliato Performance Intera"
    // is stored as "2 ". The two added blanks fill the width when the text is empty.
    r.set("TipoTabellaElo", Left(stato.TipoTabellaElo + QStringLiteral("  "), 2));
    f.scriviRecord(1, r);
    f.chiudi();
}

QString testoStatusBarTorneo(const Stato &s) {
    // Str puts a blank before a number that is not negative, so round 3 of 7 reads "Turno n.  3 di
    // 7" with two blanks before each number.
    auto titolo = [](const QString &t) { return Trim(senzaNul(t)); };
    return titolo(s.Titolo1) + QStringLiteral(" |  ") + titolo(s.Titolo2) + QStringLiteral("  | ") + titolo(s.Titolo3) +
           QStringLiteral(" | ") + QStringLiteral("Turno n. ") + Str(s.TurnoInCorso) + QStringLiteral(" di ") +
           Str(s.NumeroTurni) + QStringLiteral(" | ") + s.NomeFile;
}

}  // namespace talmor
