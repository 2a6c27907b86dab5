/*
 * Keeps each event as a database file named after it, with a pointer file telling which one is
 * current, and maintains the list of member tournaments inside that database. Work on the current
 * event goes through apriFestivalCorrente, which reads the pointer, checks the name, builds the
 * path and opens the database. An event must therefore have been created or opened before members
 * can be added, listed or removed. For the event window, righeMembriFestival reads the members'
 * files and rigaMembro turns each record into display text.
 */
#include "events/Festival.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/RecordTorneo.h"
#include "core/TipiTorneo.h"
#include "events/MembriLetti.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

const QString kTemplate = QStringLiteral("archivi\\tariffafsi.mdb");
const QString kMembri = QStringLiteral("tblNomeFileTornei");
const QString kDati = QStringLiteral("tblDatiFestival");

void controllaNome(const QString &nome) {
    if (!nomeFestivalValido(nome)) throw ErroreBasic(errn::BadFileName);
}

}  // namespace

bool nomeFestivalValido(const QString &nome) {
    return nomeFileValido(nome) && !nome.contains(QLatin1Char(','));
}

// The name is checked here, where the path is built, so percorsoDatabaseFestival, esisteFestival
// and creaFestival all refuse a bad name before they touch the disk.
QString scrittoDatabaseFestival(const QString &nome) {
    controllaNome(nome);
    return QStringLiteral("Festival\\") + nome + QStringLiteral(".mdb");
}

QString percorsoDatabaseFestival(const Installazione &inst, const QString &nome) {
    return inst.percorso(scrittoDatabaseFestival(nome));
}

// An invalid name in the pointer counts as no event. Whether the database exists is not looked at
// here; that shows when it is opened.
std::optional<QString> festivalCorrente(const Installazione &inst) {
    std::optional<QString> nome = leggiPuntatore(inst, puntatori::kUltimaManifestazione);
    if (!nome || !nomeFestivalValido(*nome)) return std::nullopt;
    return nome;
}

// Without a valid name there is no database path to report, so the error names the pointer file
// instead.
ErroreBasic erroreSenzaFestival(const Installazione &inst) {
    const QString puntatore = inst.percorso(puntatori::kUltimaManifestazione);
    return ErroreBasic::suFile(errn::DatabaseNotFound, puntatore, puntatore);
}

Database apriFestivalCorrente(const Installazione &inst) {
    std::optional<QString> nome = festivalCorrente(inst);
    if (!nome) throw erroreSenzaFestival(inst);
    // Database raises 3024 for a file that is not there and makes none.
    return Database(percorsoDatabaseFestival(inst, *nome));
}

bool esisteFestival(const Installazione &inst, const QString &nome) {
    return QFileInfo(percorsoDatabaseFestival(inst, nome)).isFile();
}

// The order matters: a bad name throws while the path is built, and a failed copy throws before
// the pointer is written, so in both cases the previous event stays current.
void creaFestival(const Installazione &inst, const QString &nome) {
    const QString destinazione = percorsoDatabaseFestival(inst, nome);
    FileCopy(inst.percorso(kTemplate), destinazione);
    scriviPuntatore(inst, puntatori::kUltimaManifestazione, nome);
}

// Checks the name but not the database, so an event whose file is gone can become current; the
// next function that opens it then raises 3024.
void apriFestival(const Installazione &inst, const QString &nome) {
    controllaNome(nome);
    scriviPuntatore(inst, puntatori::kUltimaManifestazione, nome);
}

// The stems come back untrimmed, as eliminaMembro needs them for its exact comparison. Code that
// builds file names from them trims them first.
QStringList membriFestival(const Installazione &inst) {
    Database db = apriFestivalCorrente(inst);
    QStringList membri;
    // A table's recordset walks its rows by row id: the order of insertion.
    for (Recordset rs = db.apriRecordset(kMembri); !rs.Eof(); rs.MoveNext())
        membri << rs.campo(QStringLiteral("NomeFile")).toString();
    return membri;
}

// The values fill DatiFestival in the order its members are declared, so reordering the struct
// would silently put texts in the wrong columns. The nation is a constant and is not read from the
// record.
DatiFestival datiFestivalDaRecord(const Record &r, const QString &nomeCircolo) {
    auto campo = [&](const char *nome) { return senzaNul(r.get(nome)); };
    return {campo("Denominazione"), campo("DataInizio"),   campo("DataFine"),
            campo("Localita"),      campo("Provincia"),    QStringLiteral("ITA"),
            campo("Responsabile"),  campo("TelResponsabile"), nomeCircolo};
}

// The event is opened before the stem is checked, so without an event the error is 3024 even for a
// bad stem.
EsitoAggiunta aggiungiMembro(const Installazione &inst, const QString &stem) {
    Database db = apriFestivalCorrente(inst);
    if (!FileDelTorneo::nomeTorneoValido(stem)) throw ErroreBasic(errn::BadFileName);
    Recordset membri = db.apriRecordset(kMembri);
    // An empty member table means this tournament is the first, and its record supplies the
    // event's own data. The record is read before anything is added, so a missing tournament file
    // leaves both tables as they were.
    if (membri.RecordCount() == 0) {
        const FileDelTorneo torneo(inst, stem);
        FileCasuale f = torneo.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        const Record r = f.leggiRecord(1, layoutRecordTorneo());
        f.chiudi();
        QString codice = r.get("CircoloOrganizzatore");
        const DatiFestival d = datiFestivalDaRecord(r, funNomeCircolo(inst, codice));
        Recordset dati = db.apriRecordset(kDati);
        dati.AddNew();
        // Pairs each database column with the value for it. The pointers refer to members of d,
        // which must outlive the loop below.
        const std::pair<const char *, const QString *> colonne[] = {
            {"Denominazione", &d.Denominazione},
            {"DataInizio", &d.DataInizio},
            {"DataFine", &d.DataFine},
            {"Localita", &d.Localita},
            {"Provincia", &d.Provincia},
            {"NazioneFIDE", &d.NazioneFIDE},
            {"NomeResponsabile", &d.NomeResponsabile},
            {"TelefonoResponsabile", &d.TelefonoResponsabile},
            {"CircoloOrganizzatore", &d.CircoloOrganizzatore},
        };
        for (const auto &[nome, valore] : colonne) dati.setCampo(QString::fromUtf8(nome), *valore);
        dati.Update();
    } else {
        for (; !membri.Eof(); membri.MoveNext())
            // File names match without regard to case: the same stem in other letters names the
            // same files, and a member counted twice would count its players twice.
            if (Trim(membri.campo(QStringLiteral("NomeFile")).toString()).compare(stem, Qt::CaseInsensitive) == 0)
                return EsitoAggiunta::GiaPresente;
    }
    membri.AddNew();
    membri.setCampo(QStringLiteral("NomeFile"), stem);
    membri.Update();
    return EsitoAggiunta::Aggiunto;
}

int eliminaMembro(const Installazione &inst, const QString &voce) {
    Database db = apriFestivalCorrente(inst);
    int eliminati = 0;
    // The test is made here, with letter case and blanks counting: "estate" does not remove
    // "Estate". The walk goes on after a match, so duplicates of the same stem are deleted as
    // well.
    for (Recordset rs = db.apriRecordset(kMembri); !rs.Eof(); rs.MoveNext())
        if (rs.campo(QStringLiteral("NomeFile")).toString() == voce) {
            rs.Delete();
            ++eliminati;
        }
    return eliminati;
}

QString dataMembro(const QString &campo) {
    // Takes two characters at a fixed offset and makes them exactly two, with blanks for NULs and
    // for a field that is too short. The separators in the field are ignored, and an empty field
    // ends up as "  /  /  ".
    auto cifre = [&](int inizio) {
        QString s = campo.mid(inizio, 2);
        s.replace(QChar(u'\0'), QLatin1Char(' '));
        return s.leftJustified(2, QLatin1Char(' '));
    };
    const QString costruita = cifre(0) + QLatin1Char('/') + cifre(3) + QLatin1Char('/') + cifre(6);
    // Qt reads a two-digit year as 19yy: "12/05/24" comes out as 1924 and is moved to 2024 below,
    // while "12/05/45" stays in 1945.
    QDate d = QDate::fromString(costruita, QStringLiteral("dd/MM/yy"));
    if (!d.isValid()) return costruita;
    // Two-digit years as Basic reads them: 00-29 in this century, 30-99 in the last.
    if (d.year() < 1930) d = d.addYears(100);
    return Format(d, QStringLiteral("dd-mmm-yy"));
}

// The stem is trimmed for the validity check but shown as stored, so that the text in the grid can
// still be matched exactly by eliminaMembro.
RigaMembro rigaMembro(int n, const QString &stem, const std::optional<Record> &torneo, int fittizi) {
    RigaMembro riga;
    riga.apribile = FileDelTorneo::nomeTorneoValido(Trim(stem));
    riga.celle = QStringList{QString::number(n), stem};
    // Without a record the row is filled up with empty cells to the same 15 columns as the others,
    // and the icon and strip text stay empty.
    if (!torneo) {
        while (riga.celle.size() < 15) riga.celle << QString();
        return riga;
    }
    const Record &r = *torneo;
    auto campo = [&](const char *nome) { return senzaNul(r.get(nome)); };
    const TipoTorneo &tipo = tipoTorneo(campo("TipoAccoppiamento"));
    // These thirteen cells follow the number and the stem, in grid column order. dataMembro gets
    // the raw field because it picks characters by position and handles NULs itself. With 12
    // stored players and 2 dummies the cell shows 10, and never less than 0; without dummies the
    // stored text is shown unconverted.
    riga.celle << dataMembro(r.get("DataInizio")) << dataMembro(r.get("DataFine")) << campo("Localita")
               << campo("Provincia") << campo("Denominazione") << tipo.descrizione << campo("TipoTabellaElo")
               << campo("Arbitro")
               << (fittizi > 0 ? CStr(std::max(0, CInt(Val(campo("NumeroGiocatori"))) - fittizi)) : campo("NumeroGiocatori"))
               << campo("NumeroTurni")
               << campo("TempoDiRiflessione") << campo("MediaElo") << campo("Vincitore");
    if (!tipo.icona.isEmpty()) riga.icona = QStringLiteral("ICONE\\") + tipo.icona;
    riga.striscia = campo("Denominazione");
    return riga;
}

// A missing result means the event could not be read, while an empty vector means an event without
// members.
std::optional<std::vector<RigaMembro>> righeMembriFestival(const Installazione &inst) {
    QStringList membri;
    // Only the reading of the member list is guarded, and any ErroreBasic from it gives a missing
    // result. An error while a member's files are read below goes on to the caller.
    try {
        membri = membriFestival(inst);
    } catch (const ErroreBasic &) {
        return std::nullopt;
    }
    std::vector<RigaMembro> righe;
    for (const QString &m : membri) {
        std::optional<Record> letto;
        // Starts again at 0 for each member, so one tournament's dummies are not taken off the
        // next one's players.
        int fittizi = 0;
        const QString stem = Trim(m);
        if (FileDelTorneo::nomeTorneoValido(stem)) {
            const FileDelTorneo file(inst, stem);
            // Only an existing file is opened: a member without a record is shown by name.
            if (QFileInfo(file.record()).isFile()) {
                FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
                // An existing file with no records leaves letto empty, and the member is then
                // shown by name like one without a file.
                if (f.numeroRecord() >= 1) letto = f.leggiRecord(1, layoutRecordTorneo());
            }
            // The dummies serve only to correct the player count of the record, so without a
            // record the player file is not opened.
            if (letto && QFileInfo(file.giocatori()).isFile()) {
                FileCasuale g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
                for (int i = 1; i <= g.numeroRecord(); ++i)
                    if (giocatoreFittizio(g.leggiRecord(i, layoutRecordGiocatore()))) ++fittizi;
            }
        }
        // Every member gets a row, readable or not, so the numbers run on without gaps and match
        // the member order.
        righe.push_back(rigaMembro(static_cast<int>(righe.size()) + 1, m, letto, fittizi));
    }
    return righe;
}

}  // namespace talmor
