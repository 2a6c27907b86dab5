/*
 * Keeps the team file and the player file of one tournament consistent, given that a team's number
 * is nothing but the position of its 512-byte record. Whatever moves team records must therefore
 * carry the same change into NumeroSquadra of the player records: deletion and the draw rewrite
 * the team file first and the players after it. Deletion ends by taking the player count again
 * from the file, because members may have gone. The remaining functions add or correct single
 * teams, tell whether pairings already depend on the numbers, and check or load a tournament
 * before other commands use it.
 */
#include "teams/Squadre.h"

#include <QDir>
#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "core/TipiTorneo.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Testo.h"
#include "platform/Percorsi.h"
#include "teams/RecordSquadra.h"
#include "teams/TurniSquadre.h"

namespace talmor {

using namespace basic;

namespace {

using Tipo = FileDelTorneo::Tipo;

bool esiste(const QString &percorso) { return QFileInfo(percorso).isFile(); }

// Every record of a file of the tournament; none when it is missing.
std::vector<Record> leggiTutti(const FileDelTorneo &file, Tipo tipo, const LayoutRecord &layout) {
    std::vector<Record> r;
    // The test comes before the opening because apriEsistente raises error 53 for a missing file,
    // while callers here want an empty list.
    if (!esiste(file.percorso(tipo))) return r;
    FileCasuale f = file.apriEsistente(tipo, 512);
    const int n = f.numeroRecord();
    r.reserve(n);
    for (int i = 1; i <= n; ++i) r.push_back(f.leggiRecord(i, layout));
    return r;
}

// True when some three-digit triple of the field reads above 0.
bool tieneAvversario(const QString &campo) {
    // The field is read in steps of three characters, one number each: "000012" gives 0 and then
    // 12, so it is true. A tail shorter than three characters is not read.
    for (int i = 0; i + 3 <= campo.size(); i += 3)
        if (Val(campo.mid(i, 3)) > 0) return true;
    return false;
}

// SedeGioco is left out on purpose: a new team keeps that field unwritten, and correggiSquadra
// sets it separately.
void scriviCampi(Record &r, const DatiSquadra &d) {
    r.set("NomeSquadra", d.NomeSquadra);
    r.set("CittaSquadra", d.CittaSquadra);
    r.set("ProvinciaSquadra", d.ProvinciaSquadra);
    r.set("EnteRappresentato", d.EnteRappresentato);
    r.set("ResponsabileSquadra", d.ResponsabileSquadra);
    r.set("IndirizzoSquadra", d.IndirizzoSquadra);
    r.set("TelefonoSquadra", d.TelefonoSquadra);
    r.set("CellulareSquadra", d.CellulareSquadra);
    r.set("EmailSquadra", d.EmailSquadra);
    r.set("StatoSquadra", d.ritirata ? QStringLiteral("R") : QStringLiteral("A"));
}

}  // namespace

int squadraDi(const Record &giocatore) { return int(Val(giocatore.get("NumeroSquadra"))); }

std::vector<Record> leggiSquadre(const FileDelTorneo &file) {
    FileCasuale f = file.apriEsistente(Tipo::Squadre, 512);
    std::vector<Record> r;
    for (int i = 1; i <= f.numeroRecord(); ++i) r.push_back(f.leggiRecord(i, layoutRecordSquadra()));
    return r;
}

int numeroSquadre(const FileDelTorneo &file) {
    if (!esiste(file.squadre())) return 0;
    return file.apriEsistente(Tipo::Squadre, 512).numeroRecord();
}

DatiSquadra datiSquadra(const Record &s) {
    // The values fill DatiSquadra by position, so their order must follow its declaration; nearly
    // all are strings, and a swapped pair would still compile.
    return {s.get("NomeSquadra"),         s.get("CittaSquadra"),     s.get("ProvinciaSquadra"),
            s.get("EnteRappresentato"),   s.get("ResponsabileSquadra"), s.get("IndirizzoSquadra"),
            s.get("TelefonoSquadra"),     s.get("CellulareSquadra"), s.get("EmailSquadra"),
            s.get("SedeGioco"),           s.get("StatoSquadra") == QLatin1String("R")};
}

std::vector<int> squadreConNome(const std::vector<Record> &squadre, const QString &nome) {
    // Passing the typed name through a record field gives it the same cut and padding as the
    // stored names. Without this a short name would never equal its blank-padded copy in the file.
    Record prova(layoutRecordSquadra());
    prova.set("NomeSquadra", nome);
    const QString cercato = UCase(prova.get("NomeSquadra"));
    std::vector<int> trovate;
    // The index counts from 0 and team numbers from 1, so a match at index 2 is reported as team
    // 3.
    for (size_t i = 0; i < squadre.size(); ++i)
        if (UCase(squadre[i].get("NomeSquadra")) == cercato) trovate.push_back(int(i) + 1);
    return trovate;
}

Record recordNuovaSquadra(const DatiSquadra &d) {
    Record r(layoutRecordSquadra());
    scriviCampi(r, d);
    return r;
}

int aggiungiSquadra(const FileDelTorneo &file, const DatiSquadra &d) {
    FileCasuale f(file.squadre(), 512);
    const int n = f.numeroRecord() + 1;
    f.scriviRecord(n, recordNuovaSquadra(d));
    return n;
}

void correggiSquadra(const FileDelTorneo &file, int n, const DatiSquadra &d) {
    FileCasuale f = file.apriEsistente(Tipo::Squadre, 512);
    // The stored record is read first so that the fields without a box survive the save. With 7
    // teams, n = 8 has nothing to read and starts from an empty record, which the write then
    // appends.
    Record r = n <= f.numeroRecord() ? f.leggiRecord(n, layoutRecordSquadra()) : Record(layoutRecordSquadra());
    scriviCampi(r, d);
    r.set("SedeGioco", d.SedeGioco);
    f.scriviRecord(n, r);
}

// Either sign is enough on its own, and the tournament record is looked at first. A missing file
// yields no records and so counts as no pairing.
bool turnoGiaAbbinato(const FileDelTorneo &file) {
    for (const Record &t : leggiTutti(file, Tipo::Record, layoutRecordTorneo()))
        if (Val(t.get("TurnoInCorso")) > 0) return true;
    for (const Record &s : leggiTutti(file, Tipo::Squadre, layoutRecordSquadra()))
        if (tieneAvversario(s.get("AvversarioSquadra"))) return true;
    return false;
}

bool giocatoriConAvversari(const FileDelTorneo &file) {
    for (const Record &g : leggiTutti(file, Tipo::Giocatori, layoutRecordGiocatore()))
        if (tieneAvversario(g.get("SorteggioAvversario"))) return true;
    return false;
}

void allineaNumeroGiocatori(const Installazione &inst, Stato &stato) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    // The count comes from the file and not from the state, so calling this again gives the same
    // result. The state is changed last: if the tournament record cannot be opened or written, it
    // keeps its old count.
    const int n = file.giocatoriRegistrati();
    FileCasuale f = file.apriEsistente(Tipo::Record, 512);
    Record r = f.leggiRecord(1, layoutRecordTorneo());
    r.setCifre("NumeroGiocatori", n);
    f.scriviRecord(1, r);
    stato.NumeroGiocatori = intero16(n);
}

void cancellaSquadra(const Installazione &inst, Stato &stato, int a) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    // The records are copied as raw bytes, and k advances only for those kept, which closes the
    // gap: deleting team 3 of 5 makes teams 4 and 5 the new 3 and 4.
    riscriviTramiteKillFile(file.squadre(), inst.killFile(), 512, [a](FileCasuale &da, FileCasuale &a_) {
        int k = 0;
        for (int i = 1; i <= da.numeroRecord(); ++i)
            if (i != a) a_.scrivi(++k, da.leggi(i));
    });
    if (esiste(file.giocatori())) {
        // Every member of team a goes; the members of later teams follow their team's new number.
        auto rinumera = [a](Record &g) {
            // The result tells whether the record changed. Numbers below a, including 0 for no
            // team, stay as they are.
            const int t = squadraDi(g);
            if (t > a) g.setCifre("NumeroSquadra", t - 1);
            return t > a;
        };
        // A first pass looks for members of the team, since only their removal shortens the player
        // file and needs the rewrite through KillFile. Otherwise the renumbered records are
        // written back in place.
        bool daTogliere = false;
        for (const Record &g : leggiTutti(file, Tipo::Giocatori, layoutRecordGiocatore()))
            if (squadraDi(g) == a) daTogliere = true;
        if (daTogliere) {
            riscriviTramiteKillFile(file.giocatori(), inst.killFile(), 512, [&](FileCasuale &da, FileCasuale &a_) {
                int k = 0;
                for (int i = 1; i <= da.numeroRecord(); ++i) {
                    Record g = da.leggiRecord(i, layoutRecordGiocatore());
                    if (squadraDi(g) == a) continue;
                    // The result is not needed here: each kept record is copied to the new file,
                    // changed or not.
                    rinumera(g);
                    a_.scriviRecord(++k, g);
                }
            });
        } else {
            FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
            for (int i = 1; i <= f.numeroRecord(); ++i) {
                Record g = f.leggiRecord(i, layoutRecordGiocatore());
                if (rinumera(g)) f.scriviRecord(i, g);
            }
        }
    }
    // This must follow the player rewrite, because the count is taken from the finished file.
    allineaNumeroGiocatori(inst, stato);
}

std::vector<std::pair<int, int>> scambiSorteggio(int n, Casuale &casuale) {
    std::vector<std::pair<int, int>> scambi;
    const int ripetizioni = 4 * n;
    for (int k = 0; k < ripetizioni; ++k) {
        // CInt rounds to the nearest whole number, so the result runs from 0 to n: with n = 10, a
        // draw of 0.04 gives 0 and 0.96 gives 10. A zero b skips the repetition before c is drawn,
        // so how many random numbers are used depends on the values themselves; drawing both at
        // once would change the sequence.
        const int b = CInt(n * casuale.rnd());
        if (b == 0) continue;
        const int c = CInt(n * casuale.rnd());
        if (c == 0) continue;
        scambi.emplace_back(b, c);
    }
    return scambi;
}

// Follows one number through the exchanges in order: team 2 with (2, 5) and then (5, 1) becomes 5
// and then 1. The second test must be an else, or a number just moved from b to c would be moved
// straight back.
int squadraDopoScambi(int t, const std::vector<std::pair<int, int>> &scambi) {
    for (const auto &[b, c] : scambi) {
        if (t == b) t = c;
        else if (t == c) t = b;
    }
    return t;
}

void sorteggioSquadre(const FileDelTorneo &file, Casuale &casuale) {
    const int n = numeroSquadre(file);
    // The list is drawn once and applied to both files, so a team's record and its members end on
    // the same number. With no teams it is empty, and the player records stay untouched.
    const std::vector<std::pair<int, int>> scambi = scambiSorteggio(n, casuale);
    if (n > 0) {
        FileCasuale f = file.apriEsistente(Tipo::Squadre, 512);
        std::vector<QByteArray> squadre;
        // All records are held in memory while the exchanges run, so each is written only once, at
        // its final place.
        for (int i = 1; i <= n; ++i) squadre.push_back(f.leggi(i));
        for (const auto &[b, c] : scambi) std::swap(squadre[b - 1], squadre[c - 1]);
        for (int i = 1; i <= n; ++i) f.scrivi(i, squadre[i - 1]);
    }
    if (!esiste(file.giocatori())) return;
    FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
    for (int i = 1; i <= f.numeroRecord(); ++i) {
        Record g = f.leggiRecord(i, layoutRecordGiocatore());
        // A number that no exchange touches keeps its bytes: the passes would rewrite it unchanged.
        const int t = squadraDi(g), dopo = squadraDopoScambi(t, scambi);
        // Only the starting number needs testing, since a number found in no pair never moves. One
        // that moves and comes back to its start is still rewritten.
        bool toccato = false;
        for (const auto &[b, c] : scambi)
            if (t == b || t == c) toccato = true;
        if (!toccato) continue;
        g.setCifre("NumeroSquadra", dopo);
        f.scriviRecord(i, g);
    }
}

int recuperoVecchiTracciati(const FileDelTorneo &file) {
    FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
    int cambiati = 0;
    for (int i = 1; i <= f.numeroRecord(); ++i) {
        Record g = f.leggiRecord(i, layoutRecordGiocatore());
        const int codice = Asc(g.get("OrdineScacchiera"));
        // Converted codes lie from 65 to 73, outside this range, so a second run changes nothing.
        if (codice < 49 || codice > 57) continue;
        g.set("OrdineScacchiera", Chr(codice + 16));
        f.scriviRecord(i, g);
        ++cambiati;
    }
    return cambiati;
}

bool torneoASquadre(const Installazione &inst, const QString &nome) {
    // The name is tested before FileDelTorneo is built from it, because an invalid one raises
    // error 52 and here should just mean no.
    if (!FileDelTorneo::nomeTorneoValido(nome)) return false;
    const FileDelTorneo file(inst, nome);
    const QFileInfo record(file.record());
    // A file under 512 bytes has no complete record 1 to read the type from.
    if (!record.isFile() || record.size() < 512) return false;
    const Record r = file.apriEsistente(Tipo::Record, 512).leggiRecord(1, layoutRecordTorneo());
    return tipoTorneo(Left(r.get("TipoAccoppiamento"), 1)).squadre;
}

QStringList fileTorneiSquadre(const Installazione &inst) {
    QStringList r;
    const QDir cartella(FileDelTorneo::percorsoCartella(inst));
    for (const QFileInfo &f : cartella.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // The extension is compared without regard to case, so "COPPA.SQD" is listed too. The stem
        // passed on is everything before the last dot.
        if (f.suffix().compare(QLatin1String("sqd"), Qt::CaseInsensitive) != 0) continue;
        if (torneoASquadre(inst, f.completeBaseName())) r << f.fileName();
    }
    return r;
}

std::optional<DannoSquadre> fileSquadreDanneggiati(const FileDelTorneo &file, int turnoInCorso) {
    const QString sqd = file.scritto(Tipo::Squadre);
    const QFileInfo info(file.squadre());
    if (!info.isFile()) return std::nullopt;
    // The length is checked before any record is read, as the loops below rely on whole records.
    if (info.size() % 512 != 0) return DannoSquadre{sqd, QStringLiteral("Lunghezza non multipla di 512 byte")};
    // Without a tournament record the largest possible match is assumed, which makes the limit
    // below as loose as it can be.
    const int scacchiere = esiste(file.record()) ? scacchierePerIncontro(file) : kMassimoScacchiere;
    const std::vector<Record> squadre = leggiTutti(file, Tipo::Squadre, layoutRecordSquadra());
    for (std::size_t i = 0; i < squadre.size(); ++i) {
        const QString punti = squadre[i].get("PuntiScacchieraTurno");
        for (int k = 0; k < punti.size(); ++k)
            if (codiceCp1252(punti[k]) > 65 + 2 * scacchiere)
                return DannoSquadre{sqd, QStringLiteral("Punti scacchiera non validi: squadra %1, turno %2")
                                             .arg(i + 1)
                                             .arg(k + 1)};
    }
    for (int r = 1; r <= std::min(turnoInCorso, 30); ++r) {
        if (!esiste(file.turno(r))) continue;
        std::vector<Scacchiera> coppie;
        try {
            coppie = leggiTurnoSquadre(file, r);
        } catch (const ErroreBasic &) {
            continue;  // a round file cut short: the commands that read it report it themselves
        }
        for (const Scacchiera &c : coppie)
            if (c.bianco != 0 && c.bianco == c.nero)
                return DannoSquadre{file.scritto(Tipo::Turno, r),
                                    QStringLiteral("Squadra %1 abbinata con se stessa").arg(c.bianco)};
    }
    return std::nullopt;
}

QString testoDannoSquadre(const DannoSquadre &d) {
    return QStringLiteral("Attenzione - File danneggiato: ") + d.file + QStringLiteral("\n") + d.motivo +
           QStringLiteral("\nNon si può proseguire");
}

bool caricaTorneoSquadre(const Installazione &inst, Stato &stato) {
    // The caption is saved first because caricaFileDT2 replaces it in the state.
    const QString precedente = stato.TipoTabellaElo;
    if (!caricaFileDT2(inst, stato)) return false;
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    const QString modo = LTrim(file.apriEsistente(Tipo::Record, 512).leggiRecord(1, layoutRecordTorneo()).get("TipoTabellaElo"));
    // Leading blanks are already cut, so " 2" counts as 2. The empty test must come first, since
    // at(0) needs a character.
    if (modo.isEmpty() || modo.at(0) < QLatin1Char('0') || modo.at(0) > QLatin1Char('3')) stato.TipoTabellaElo = precedente;
    return true;
}

}  // namespace talmor
