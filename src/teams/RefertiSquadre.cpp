/*
 * Builds the match report of a team tournament as a list of text rows, then copies those rows into
 * a grid. refertiSquadre reads the calendar, the tournament record and the teams once, then goes
 * round by round and joins each pair of teams with the players grouped under their team number.
 * The rows carry their kind and their finished texts, so riempiRefertiSquadre needs no file and
 * picks the looks by kind alone. Both steps depend on the same column positions, kBianco or kNero
 * plus an offset.
 */
#include "teams/RefertiSquadre.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <unordered_map>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "reports/CalendarioGioco.h"
#include "teams/PuntiSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/TestiSquadre.h"
#include "teams/TurniSquadre.h"

namespace talmor {

using namespace basic;

const QString kFormatoRefertiSquadre =
    QStringLiteral("|        |                                            |           |          |<          |        |                                            |           |          |<          ");

namespace {

// kColonne has to agree with the columns that kFormatoRefertiSquadre declares; each cell list is
// made with this size, so indexes 0 to 10 are valid.
constexpr int kColonne = 11, kAltezzaRiga = 400, kRigheScacchiereMinime = 4;
// The offsets within a side are 0 number, 1 name, 2 province or category, 3 rating, 4 points or
// result: White's name is in column 2, Black's result in column 10.
constexpr int kBianco = 1, kNero = 6;  // first column of each side

}  // namespace

std::vector<GiornoRefertiSquadre> leggiCalendarioRefertiSquadre(const FileDelTorneo &file) {
    std::vector<GiornoRefertiSquadre> giorni;
    if (!QFileInfo(file.database()).isFile()) return giorni;
    try {
        giorni = leggiCalendario(file);
    } catch (const ErroreBasic &) {
        // A table that cannot be read: the rounds go without dates and times.
        giorni.clear();
    }
    return giorni;
}

// A value of another type, a text included, is not parsed: d stays invalid and the result is
// empty.
QString dataRefertiSquadre(const QVariant &data) {
    QDate d;
    if (data.typeId() == QMetaType::QDate) d = data.toDate();
    else if (data.typeId() == QMetaType::QDateTime) d = data.toDateTime().date();
    // Day zero of the OLE Automation date count is a valid QDate, so isValid alone would let it be
    // printed.
    if (!d.isValid() || d == QDate(1899, 12, 30)) return QString();
    return Format(d, QStringLiteral("dddd, d mmm yyyy"));
}

QString orarioRefertiSquadre(const QVariant &orario) {
    if (orario.isNull()) return QString();
    if (orario.typeId() == QMetaType::QTime || orario.typeId() == QMetaType::QDateTime) {
        const QTime t = orario.typeId() == QMetaType::QTime ? orario.toTime() : orario.toDateTime().time();
        return !t.isValid() || t == QTime(0, 0) ? QString() : Format(t, QStringLiteral("Short Time"));
    }
    const QString testo = orario.toString();
    if (Trim(testo).isEmpty()) return QString();
    // "15.00" becomes "15:00" and "00.00" becomes empty, while a text such as "da definire" fails
    // to parse and is returned unchanged, outer blanks included.
    if (const std::optional<QTime> t = orarioDelTesto(testo))
        return *t == QTime(0, 0) ? QString() : Format(*t, QStringLiteral("Short Time"));
    return testo;
}

QString risultatoRefertiSquadre(QChar codice) { return testoRisultatoSquadre(QString(codice)); }

namespace {

struct Membro {
    int numero;  // record number
    Record record;
};

// The players of the player file by the team number that NumeroSquadra holds, in record order.
std::unordered_map<int, std::vector<Membro>> membriPerSquadra(const FileDelTorneo &file) {
    std::unordered_map<int, std::vector<Membro>> membri;
    // Without a player file the map is empty, so the report still shows its team rows, with blank
    // board rows under them.
    if (!QFileInfo(file.giocatori()).isFile()) return membri;
    FileCasuale g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
    for (int n = 1; n <= g.numeroRecord(); ++n) {
        Record r = g.leggiRecord(n, layoutRecordGiocatore());
        // Players whose field gives 0 or less belong to no team and are left out of the map.
        const int squadra = CInt(Val(r.get("NumeroSquadra")));
        if (squadra >= 1) membri[squadra].push_back({n, std::move(r)});
    }
    return membri;
}

}  // namespace

RefertiSquadre refertiSquadre(const FileDelTorneo &file) {
    const std::vector<GiornoRefertiSquadre> calendario = leggiCalendarioRefertiSquadre(file);
    RefertiSquadre referti;
    int scacchiere = 0;
    {
        FileCasuale t = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        const Record torneo = t.leggiRecord(1, layoutRecordTorneo());
        referti.numeroTurni = CInt(Val(torneo.get("NumeroTurni")));
        scacchiere = scacchierePerIncontro(torneo);
    }
    std::vector<Record> squadre;
    {
        FileCasuale s = file.apriEsistente(FileDelTorneo::Tipo::Squadre, 512);
        for (int n = 1; n <= s.numeroRecord(); ++n) squadre.push_back(s.leggiRecord(n, layoutRecordSquadra()));
    }
    const int numeroSquadre = int(squadre.size());
    // Integer division: 7 teams give 3 pairs to read.
    const int incontri = numeroSquadre / 2;
    // With 3 boards a match still takes 4 rows, the last one blank; with 6 boards it takes 6.
    const int righeScacchiere = std::max(kRigheScacchiereMinime, scacchiere);

    for (int k = 1; k <= referti.numeroTurni; ++k) {
        if (!QFileInfo(file.turno(k)).isFile()) break;
        RigaRefertiSquadre turno{TipoRigaReferto::Turno, QStringList(kColonne)};
        turno.celle[2] = QStringLiteral("Turno n. ") + Str(k);
        // The calendar may be shorter than the tournament: with 5 calendar rows, round 6 shows its
        // title alone.
        if (k <= int(calendario.size())) {
            turno.celle[7] = dataRefertiSquadre(calendario[std::size_t(k - 1)].data);
            const QString ora = orarioRefertiSquadre(calendario[std::size_t(k - 1)].orario);
            if (!ora.isEmpty()) {
                turno.celle[8] = QStringLiteral("ore");
                turno.celle[9] = ora;
            }
        }
        // Added before the pairs are read, so that the row is already in the report if the round
        // file proves too short.
        referti.righe.push_back(turno);
        std::vector<Scacchiera> coppie;
        try {
            coppie = leggiTurnoSquadre(file, k, incontri);
        } catch (const ErroreBasic &e) {
            // Only a read past the end is taken as a shortened round file; any other error goes on
            // to the caller.
            if (e.numero() != errn::InputPastEnd) throw;
            break;  // the round's row stays, without matches, and the report ends
        }
        const auto membri = membriPerSquadra(file);
        for (const Scacchiera &c : coppie) {
            // Both numbers are checked before they index squadre, where team n is at n - 1.
            auto esiste = [&](int n) { return n >= 1 && n <= numeroSquadre; };
            if (!esiste(c.bianco) || !esiste(c.nero)) continue;
            RigaRefertiSquadre squadreRiga{TipoRigaReferto::Squadre, QStringList(kColonne)};
            std::vector<RigaRefertiSquadre> righe(std::size_t(righeScacchiere),
                                                  {TipoRigaReferto::Scacchiera, QStringList(kColonne)});
            // The same steps fill both sides of the match, each shifted to its first column. The
            // team row leaves offset 3 empty, as a team has no rating here.
            for (auto [colonna, numero] : {std::pair{kBianco, c.bianco}, std::pair{kNero, c.nero}}) {
                const Record &s = squadre[std::size_t(numero - 1)];
                squadreRiga.celle[colonna] = QString::number(numero);
                squadreRiga.celle[colonna + 1] = testoCellaSquadre(s.get("NomeSquadra"));
                squadreRiga.celle[colonna + 2] = testoCellaSquadre(s.get("ProvinciaSquadra"));
                // A negative value from puntiDelTurno is shown as 0.
                squadreRiga.celle[colonna + 4] = CStr(std::max(0.0, puntiDelTurno(s, k)));
                const auto trovati = membri.find(numero);
                // Skips the players of this side only; its team cells are already filled and the
                // other side is still handled.
                if (trovati == membri.end()) continue;
                for (const Membro &m : trovati->second) {
                    const std::optional<int> b = scacchieraDaCarattere(Mid(m.record.get("ScacchieraTurno"), k, 1)[0]);
                    // Drops a player without a board in this round, and one whose board lies
                    // beyond the rows made, which would index outside righe.
                    if (!b || *b > righeScacchiere) continue;
                    QStringList &celle = righe[std::size_t(*b - 1)].celle;
                    celle[colonna] = QString::number(m.numero);
                    celle[colonna + 1] = testoCellaSquadre(m.record.get("CognomeNome"));
                    celle[colonna + 2] = testoCellaSquadre(m.record.get("Categoria"));
                    celle[colonna + 3] = testoCellaSquadre(m.record.get("EloCorrente"));
                    celle[colonna + 4] = risultatoRefertiSquadre(Mid(m.record.get("Risultato"), k, 1)[0]);
                }
            }
            // The rows are copied into the report, so this comes after both sides have been
            // filled.
            referti.righe.push_back(squadreRiga);
            referti.righe.insert(referti.righe.end(), righe.begin(), righe.end());
        }
    }
    return referti;
}

void riempiRefertiSquadre(const RefertiSquadre &referti, GridData &g) {
    g.setCols(kColonne);
    g.setFormatString(kFormatoRefertiSquadre);
    // One more than the report's rows for the fixed row 0; report row i therefore goes to grid row
    // i + 1.
    g.setRows(int(referti.righe.size()) + 1);
    for (int i = 0; i < int(referti.righe.size()); ++i) {
        const RigaRefertiSquadre &riga = referti.righe[std::size_t(i)];
        const int r = i + 1;
        for (int c = 0; c < kColonne; ++c)
            if (!riga.celle[c].isEmpty()) g.setTextMatrix(r, c, riga.celle[c]);
        if (riga.tipo == TipoRigaReferto::Scacchiera) continue;
        g.setRowHeight(r, kAltezzaRiga);
        const bool turno = riga.tipo == TipoRigaReferto::Turno;
        // The colour and font setters act on the current cell, so the row and then each column
        // must be selected before them.
        g.setRow(r);
        for (int c = 1; c < kColonne; ++c) {
            g.setCol(c);
            g.setCellBackColor(turno ? QColor(255, 192, 192) : QColor(128, 255, 255));
            g.setCellForeColor(turno ? QColor(255, 255, 192) : QColor(0, 0, 255));
            // Round rows enlarge the title alone; team rows enlarge all coloured cells except the
            // two team numbers.
            if (turno ? c == 2 : c != kBianco && c != kNero) g.setCellFontSize(14);
        }
    }
}

}  // namespace talmor
