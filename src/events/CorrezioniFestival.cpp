/*
 * Applies one correction to the tournament record of each member of a festival, and tells whether
 * a member's files are present and complete enough to use. A correction passes through three
 * steps: voceCorrezione finds the entry for a label, valoreCorrezione checks and normalises the
 * answer, and scriviCorrezionePlurima stores the result. The last step does no checking of its
 * own, so it must be given a value that the second one returned. The file checks at the end are
 * independent of this path and report problems as returned errors, not as exceptions.
 */
#include "events/CorrezioniFestival.h"

#include <QFileInfo>

#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "events/Festival.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

// Each entry ties a label to a record field and the check for its answer. The two numbers after
// the check are the inclusive limits and matter only for Numero entries. The table is built once
// and lives until the program ends, so pointers to its entries stay valid.
const std::vector<VoceCorrezione> &vociCorrezioniPlurime() {
    using C = ControlloCorrezione;
    static const std::vector<VoceCorrezione> v = {
        {QStringLiteral("Data Inizio Torneo"), "DataInizio", C::Data},
        {QStringLiteral("Data Fine Torneo"), "DataFine", C::Data},
        {QStringLiteral("Orario Inizio"), "OrarioInizio", C::Nessuno},
        {QStringLiteral("Località Torneo"), "Localita", C::Nessuno},
        {QStringLiteral("Provincia Località Torneo"), "Provincia", C::Provincia},
        {QStringLiteral("Denominazione"), "Denominazione", C::Nessuno},
        {QStringLiteral("Arbitro Torneo"), "Arbitro", C::Nessuno},
        {QStringLiteral("Tipo Tabella Elo"), "TipoTabellaElo", C::Numero, 0, 3},
        {QStringLiteral("Numero Turni Torneo"), "NumeroTurni", C::Numero, 1, 30},
        {QStringLiteral("Tempo di Riflessione Torneo"), "TempoDiRiflessione", C::Nessuno},
        {QStringLiteral("Sistema Accoppiamento"), "TipoAccoppiamento", C::Nessuno},
        {QStringLiteral("Circolo Organizzatore"), "CircoloOrganizzatore", C::Nessuno},
        {QStringLiteral("Nome Responsabile Torneo"), "Responsabile", C::Nessuno},
        {QStringLiteral("Telefono Responsabile Torneo"), "TelResponsabile", C::Nessuno},
        {QStringLiteral("Tipo Gara"), "TipoGara", C::Nessuno},
        {QStringLiteral("Tipo Regolamento Adottato"), "Regolamento", C::Nessuno},
        {QStringLiteral("Valido Elo Italia si/no"), "EloItalia", C::Nessuno},
    };
    return v;
}

// The label must match exactly, including case and accents; otherwise the result is null and the
// caller has to test for it.
const VoceCorrezione *voceCorrezione(const QString &testo) {
    for (const VoceCorrezione &v : vociCorrezioniPlurime())
        if (v.testo == testo) return &v;
    return nullptr;
}

// An empty optional means the answer is refused, which differs from an accepted empty text.
std::optional<QString> valoreCorrezione(const VoceCorrezione &voce, const QString &risposta) {
    switch (voce.controllo) {
    case ControlloCorrezione::Data: {
        // The record's date fields are read at fixed positions: the date is written in that form.
        const std::optional<QDate> d = leggiData(risposta);
        if (!d) return std::nullopt;
        // Day and month are padded and the year has two digits, so 5 March 2024 is stored as
        // 05/03/24.
        return d->toString(QStringLiteral("dd/MM/yy"));
    }
    case ControlloCorrezione::Provincia:
        // The length is tested on the answer as typed, blanks included: "mi" becomes "MI", "mi "
        // is refused, and an empty answer passes.
        if (Len(risposta) > 2) return std::nullopt;
        return UCase(risposta);
    case ControlloCorrezione::Numero: {
        const std::optional<int> n = interoStretto(Trim(risposta));
        // Both limits are allowed: with the range 1 to 30 for the number of rounds, 30 is accepted
        // and 31 refused. The number is then written again from its value, which drops blanks
        // around it.
        if (!n || *n < voce.minimo || *n > voce.massimo) return std::nullopt;
        return QString::number(*n);
    }
    case ControlloCorrezione::Nessuno:
        break;
    }
    // Entries without a check keep the answer exactly as given, with no trimming.
    return risposta;
}

// Returns the trimmed names of the members actually written, so a caller can compare it with the
// membership to see which were skipped. Members are changed one after another, with no undo for
// those already done.
QStringList scriviCorrezionePlurima(const Installazione &inst, const VoceCorrezione &voce, const QString &valore) {
    QStringList scritti;
    for (const QString &m : membriFestival(inst)) {
        const QString stem = Trim(m);
        // A member with an unusable name or no record file is passed over, so it does not stop the
        // correction of the others.
        if (!FileDelTorneo::nomeTorneoValido(stem)) continue;
        const FileDelTorneo file(inst, stem);
        if (!QFileInfo::exists(file.record())) continue;
        FileCasuale dt3(file.record(), layoutRecordTorneo().lunghezza(), FileCasuale::Apertura::SoloEsistente);
        // The whole record is read, one field replaced and the record written back, which
        // preserves the other fields. The tournament's data is record 1 of the file.
        Record r = dt3.leggiRecord(1, layoutRecordTorneo());
        r.set(voce.campo, valore);
        dt3.scriviRecord(1, r);
        dt3.chiudi();
        scritti << stem;
    }
    return scritti;
}

// Checks go from the name to the record file, its size and, on request, the players file, and the
// first failure is returned. The name comes first because the paths are built from it.
std::optional<ErroreBasic> fileMancanteMembro(const Installazione &inst, const QString &stem, bool giocatori) {
    const QString s = Trim(stem);
    if (!FileDelTorneo::nomeTorneoValido(s)) return ErroreBasic(errn::BadFileName, QStringLiteral("Nome file non valido"));
    const FileDelTorneo file(inst, s);
    const QFileInfo record(file.record());
    if (!record.isFile()) return ErroreBasic::suFile(errn::FileNotFound, QStringLiteral("File non trovato"), file.record());
    // A file shorter than one record cannot supply record 1 in full, so it is reported as ending
    // too early even though it exists.
    if (record.size() < layoutRecordTorneo().lunghezza())
        return ErroreBasic::suFile(errn::InputPastEnd, QStringLiteral("Input oltre la fine del file"), file.record());
    if (giocatori && !QFileInfo(file.giocatori()).isFile())
        return ErroreBasic::suFile(errn::FileNotFound, QStringLiteral("File non trovato"), file.giocatori());
    return std::nullopt;
}

// Stops at the first member with a problem, in list order; an empty list gives no error.
std::optional<ErroreBasic> primoMembroMancante(const Installazione &inst, const QStringList &membri) {
    for (const QString &m : membri)
        if (std::optional<ErroreBasic> mancante = fileMancanteMembro(inst, m)) return mancante;
    return std::nullopt;
}

// An empty optional from the check means no problem was found, hence the negation.
bool membroRicalcolabile(const Installazione &inst, const QString &stem) { return !fileMancanteMembro(inst, stem); }

}  // namespace talmor
