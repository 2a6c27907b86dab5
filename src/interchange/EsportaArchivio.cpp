/*
 * Finds the tournament's players that the local archive still lacks and adds the chosen ones to
 * it. Each entry offered carries a signed number: its size is the record's position in the players
 * file, its sign tells whether the player needs a new code or only a rating row. The export takes
 * those same numbers back, so the file's order must not change in between. For a new player the
 * code assigned in the archive is then written back into the tournament's record.
 */
#include "interchange/EsportaArchivio.h"

#include <cmath>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"

namespace talmor {

using namespace basic;

namespace {

const int kKappaNuovo = 45;

// A blank or non-numeric code reads as 0, so it counts as no code.
bool senzaCodice(const Record &r) {
    return Val(r.get("CodiceIndividuale")) == 0;
}

// A number of the archive's rows from a record field read leniently.
long long numero(const Record &r, std::string_view campo) {
    return arrotonda(r.val(campo));
}

std::set<int> codiciUsati(const Database &archivio) {
    std::set<int> usati;
    for (Recordset rs = archivio.apriRecordset(QStringLiteral("SELECT idCodice FROM Anagrafe")); !rs.Eof();
         rs.MoveNext())
        usati.insert(rs.campo(0).toInt());
    return usati;
}

// Any sex other than exactly "F" or "M" is stored as "M", and a birth date that can't be formed is
// stored as null.
void aggiungiAnagrafe(Database &archivio, int codice, const Record &r, const QDateTime &adesso) {
    const QString sesso = r.get("Sesso");
    const std::optional<QDate> nascita = dataNascitaArchivio(r.get("DataNascita"));
    archivio.esegui(
        QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome, Indirizzo, CAP, Citta, "
                       "SiglaProvincia, Telefono, Categoria, FasciaEta, NazioneFIDE, idCircolo, Sesso, "
                       "idScuola, DataDiNascita, DataInserimento, DataAggiornamento) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {codice, r.get("CognomeNome"), r.get("Indirizzo"), r.get("CodicePostale"), r.get("Citta"),
         r.get("SiglaProvincia"), r.get("Telefono"), r.get("Categoria"), r.get("FasciaEta"),
         r.get("NazioneFIDE"), r.get("Circolo"),
         sesso == QStringLiteral("F") || sesso == QStringLiteral("M") ? sesso : QStringLiteral("M"),
         numero(r, "CodiceScuola"), nascita ? QVariant(*nascita) : QVariant(), adesso, adesso});
}

// A row already present for this code and list is left as it is, so exporting a player again never
// overwrites a rating.
void aggiungiArchivioElo(Database &archivio, int codice, const QString &lista, const Record &r,
                         const QDateTime &adesso) {
    if (!archivio
             .apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = ? AND idArchivio = ?"),
                            {codice, lista})
             .Eof())
        return;
    archivio.esegui(
        QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente, "
                       "NumeroValutazioni, NumeroValutazioniPeriodo, MediaEloAvversari, "
                       "NumeroPartiteMedia, NumeroPuntiMedia, DataAggiornamento, DataInserimento) "
                       "VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, ?, ?)"),
        {codice, lista, numero(r, "EloCorrente"), kKappaNuovo, adesso, adesso});
}

}  // namespace

// Two passes put the players without a code first. Positions start from 1 so that the sign always
// means something: a third player without a code gives 3, a fifth with a code but an Elo of 0
// gives -5.
std::vector<VoceEsportaArchivio> vociEsportaArchivio(const std::vector<Record> &giocatori) {
    std::vector<VoceEsportaArchivio> voci;
    for (int i = 0; i < int(giocatori.size()); ++i)
        if (senzaCodice(giocatori[i])) voci.push_back({giocatori[i].get("CognomeNome"), i + 1});
    for (int i = 0; i < int(giocatori.size()); ++i)
        if (!senzaCodice(giocatori[i]) && giocatori[i].val("EloCorrente") < 1)
            voci.push_back(
                {giocatori[i].get("CognomeNome") + QStringLiteral(" (Solo nuovo tipo Elo)"), -(i + 1)});
    return voci;
}

std::vector<Record> tuttiIGiocatori(const FileDelTorneo &file) {
    FileCasuale plr = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
    std::vector<Record> giocatori;
    for (int n = 1; n <= plr.numeroRecord(); ++n)
        giocatori.push_back(plr.leggiRecord(n, layoutRecordGiocatore()));
    return giocatori;
}

std::vector<VoceEsportaArchivio> vociEsportaArchivio(const Installazione &inst, const Stato &stato) {
    return vociEsportaArchivio(tuttiIGiocatori(FileDelTorneo::corrente(inst, stato)));
}

// Fills the lowest gap first: {1, 2, 4} gives 3, {1, 2, 3} gives 4 and an empty set gives 1. Codes
// below 1 are ignored.
int primoCodiceLibero(const std::set<int> &usati) {
    const int massimo = usati.empty() ? 0 : std::max(0, *usati.rbegin());
    for (int c = 1; c <= massimo; ++c)
        if (!usati.contains(c)) return c;
    return massimo + 1;
}

// Reads day, month and year as two digits each: "150829" is 15 August 2029, "150830" is 15 August
// 1930. A part that reads as 0 or less becomes 11, so only an impossible date, such as 31
// February, gives no value.
std::optional<QDate> dataNascitaArchivio(const QString &campo) {
    auto parte = [&campo](int inizio) {
        const double v = Val(Mid(campo, inizio, 2));
        return v <= 0 ? 11 : int(v);
    };
    int anno = parte(5);
    anno += anno < 30 ? 2000 : 1900;
    const QDate d(anno, parte(3), parte(1));
    if (!d.isValid()) return std::nullopt;
    return d;
}

void esportaNuoviGiocatori(const Installazione &inst, const Stato &stato, const std::vector<int> &dati,
                           const QDateTime &adesso) {
    Database archivio = apriArchivioLocale(inst);
    FileCasuale file =
        FileDelTorneo::corrente(inst, stato)
            .apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
    // Read once, then extended with each code assigned below, so two new players of the same run
    // can't receive the same one.
    std::set<int> usati = codiciUsati(archivio);
    for (const int dato : dati) {
        const int n = std::abs(dato);
        Record r = file.leggiRecord(n, layoutRecordGiocatore());
        const bool nuovo = dato > 0;
        const int codice = nuovo ? primoCodiceLibero(usati) : int(numero(r, "CodiceIndividuale"));
        // One transaction for each player keeps the personal row and the rating row together, and
        // players already confirmed stay stored if a later one fails.
        Transazione t(archivio);
        if (nuovo) aggiungiAnagrafe(archivio, codice, r, adesso);
        aggiungiArchivioElo(archivio, codice, stato.NomeArchivioElo, r, adesso);
        t.conferma();
        if (!nuovo) continue;
        usati.insert(codice);
        // Written only after the archive has confirmed the code. From here on the player has a
        // code and is no longer listed as new.
        r.set("CodiceIndividuale", cifre(codice));
        r.set("KappaCorrente", QString::number(kKappaNuovo));
        file.scriviRecord(n, r);
    }
}

}  // namespace talmor
