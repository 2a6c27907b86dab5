/*
 * Brings the registry data of a circuit's players up to date from the local archive and copies
 * their archive rows into the circuit database. calcolaAnagrafiche works in memory: it looks each
 * player up by CodiceIndividuale, updates the records found and gathers rows and misses in an
 * EsitoAnagrafiche. scriviAnagrafiche then stores that result, first the table Anagrafe, then the
 * player file.
 */
#include "circuits/AnagraficheChallenge.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <unordered_set>

#include "circuits/Challenge.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"

namespace talmor {

using namespace basic;

namespace {

// A date-time loses its time and becomes short date text, so that its last two characters can
// serve as the year: 14/03/2008 gives 08. Null becomes empty text.
QString testo(const QVariant &v) {
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDateTime) return CStr(v.toDateTime().date());
    if (v.typeId() == QMetaType::QDate) return CStr(v.toDate());
    return v.toString();
}

// The registry fields and their archive columns.
struct Copia {
    const char *campo;
    const char *colonna;
};
constexpr Copia kCopie[] = {
    {"CognomeNome", "CognomeNome"}, {"Citta", "Citta"},   {"Categoria", "Categoria"},
    {"FasciaEta", "FasciaEta"},     {"Sesso", "Sesso"},   {"ProvinciaResidenza", "SiglaProvincia"},
    {"SiglaCircolo", "idCircolo"},  {"CodiceScuola", "idScuola"},
};

}  // namespace

void aggiornaGiocatoreDaArchivio(Record &giocatore, const AnagrafeArchivio &a) {
    // Finds the column by name, ignoring case, because the row comes from a SELECT * in table
    // order. A name not among the columns gives empty text, which blanks the field.
    auto valore = [&a](const char *colonna) {
        for (int i = 0; i < a.colonne.size(); ++i)
            if (a.colonne[i].compare(QLatin1String(colonna), Qt::CaseInsensitive) == 0) return testo(a.riga.value(i));
        return QString();
    };
    for (const Copia &c : kCopie) giocatore.set(c.campo, valore(c.colonna));
    giocatore.set("AnnoNascita", Right(valore("DataDiNascita"), 2));
    if (a.elo) giocatore.set("EloGiovanile", *a.elo);
}

std::optional<AnagrafeArchivio> cercaInArchivio(const Database &archivio, std::int32_t codice,
                                                const QString &archivioElo) {
    Recordset rs = archivio.apriRecordset(QStringLiteral("SELECT * FROM Anagrafe WHERE IdCodice = ?"), {codice});
    if (rs.Eof()) return std::nullopt;
    AnagrafeArchivio a;
    for (int i = 0; i < rs.numeroCampi(); ++i) {
        a.colonne << rs.nomeCampo(i);
        a.riga << rs.campo(i);
    }
    for (Recordset e = archivio.apriRecordset(
             QStringLiteral("SELECT idArchivio, EloCorrente FROM ArchivioElo WHERE IdCodice = ?"), {codice});
         !e.Eof(); e.MoveNext())
        if (testo(e.campo(0)).compare(archivioElo, Qt::CaseInsensitive) == 0) {
            a.elo = testo(e.campo(1));
            break;
        }
    return a;
}

EsitoAnagrafiche calcolaAnagrafiche(const std::vector<Record> &giocatori, const Database &archivio,
                                    const QString &archivioElo) {
    EsitoAnagrafiche esito;
    esito.giocatori = giocatori;
    std::unordered_set<std::int32_t> copiati;
    for (size_t i = 0; i < esito.giocatori.size(); ++i) {
        Record &g = esito.giocatori[i];
        const double v = g.val("CodiceIndividuale");
        // Converting a double outside this range is undefined in C++, so such a code is looked up
        // as 0.
        const std::int32_t codice = v >= INT32_MIN && v <= INT32_MAX ? std::int32_t(v) : 0;
        const std::optional<AnagrafeArchivio> a = cercaInArchivio(archivio, codice, archivioElo);
        if (!a) {
            esito.nonTrovati.push_back(int(i + 1));
            continue;
        }
        aggiornaGiocatoreDaArchivio(g, *a);
        // Two records with the same code are both updated, but insert succeeds only for the first,
        // so the archive row is copied once.
        if (copiati.insert(codice).second) esito.righe.push_back(a->riga);
    }
    return esito;
}

void scriviAnagrafiche(const FileChallenge &fc, const EsitoAnagrafiche &esito) {
    {
        Database db(fc.percorso(FileChallenge::Tipo::Database));
        Transazione t(db);
        db.esegui(QStringLiteral("DELETE FROM Anagrafe"));
        Recordset rs = db.apriRecordset(QStringLiteral("Anagrafe"));
        for (const QVariantList &riga : esito.righe) {
            rs.AddNew();
            for (int j = 0; j < riga.size() && j < rs.numeroCampi(); ++j) rs.setCampo(j, riga[j]);
            rs.Update();
        }
        t.conferma();
    }
    // Record i goes back to number i + 1, so the vector has to keep the order of the file.
    FileCasuale f = fc.apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    for (size_t i = 0; i < esito.giocatori.size(); ++i) f.scriviRecord(int(i + 1), esito.giocatori[i]);
}

}  // namespace talmor
