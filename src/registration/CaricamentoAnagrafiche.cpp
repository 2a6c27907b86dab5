#include "registration/CaricamentoAnagrafiche.h"

#include <QSignalBlocker>

#include <set>
#include <string>
#include <unordered_map>

#include <sqlite3.h>

#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/DbConnessione.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "registration/FileGiocatori.h"
#include "registration/Iscrizione.h"

namespace talmor {

using namespace basic;

namespace {

// The archive columns copied into the player's fields, in the order they are copied.
struct Copia {
    const char *colonna;
    const char *campo;
};
constexpr Copia kCopieAnagrafe[] = {
    {"CognomeNome", "CognomeNome"},  {"Categoria", "Categoria"},
    {"idCircolo", "Circolo"},        {"Citta", "Citta"},
    {"idCodice", "CodiceIndividuale"}, {"Cap", "CodicePostale"},
    {"DataDiNascita", "DataNascita"}, {"FasciaEta", "FasciaEta"},
    {"Indirizzo", "Indirizzo"},      {"Sesso", "Sesso"},
    {"SiglaProvincia", "SiglaProvincia"}, {"Telefono", "Telefono"},
    {"EloItalia", "EloItalia"},      {"KappaEloItalia", "KappaEloItalia"},
    {"CodiceFSI", "CodiceIndividualeFSI"}, {"idScuola", "CodiceScuola"},
};

bool nullo(const QVariant &v) { return !v.isValid() || v.isNull(); }

// Copies a column into a field; a Null column leaves the field as it is (the archive has no value
// to give, and the data already in the tournament are better than none).
void copia(Record &giocatore, const Recordset &rs, const char *colonna, const char *campo) {
    const QVariant v = rs.campo(QString::fromLatin1(colonna));
    if (nullo(v)) return;
    QString t = testoCampo(v);
    if (qstrcmp(campo, "DataNascita") == 0) t = dataSeiCifre(t);
    giocatore.set(campo, t);
}

}  // namespace

long long codiceCollegamento(const Record &giocatore) {
    return static_cast<long long>(Val(giocatore.get("CodiceIndividuale")));
}

int collegamentoAutomatico(const Installazione &inst, const Stato &stato, const std::function<void(int)> &avanzamento) {
    Database db = apriArchivioLocale(inst);
    // One read transaction for the lookups of every player: the archive's lock is taken once, not
    // once a lookup. Nothing is written to the archive; the transaction ends with the pass.
    Transazione lettura(db);
    FileGiocatori file(inst, stato.NomeFile);
    const int n = file.numeroGiocatori();

    // The codes the tournament's players hold already: none of them is given to a second player.
    std::set<long long> tenuti;
    for (int i = 1; i <= n; ++i)
        if (const long long c = codiceCollegamento(file.leggi(i))) tenuti.insert(c);

    int collegati = 0;
    for (int i = 1; i <= n; ++i) {
        Record g = file.leggi(i);
        if (avanzamento) avanzamento(i);
        if (codiceCollegamento(g) != 0) continue;
        const QString nome = Trim(g.get("CognomeNome"));
        const Recordset rs = db.apriRecordset(
            QStringLiteral("SELECT idCodice, CognomeNome FROM Anagrafe WHERE CognomeNome = ?"), {nome});
        if (rs.Eof()) continue;
        if (Trim(testoCampo(rs.campo(QStringLiteral("CognomeNome")))) != nome) continue;
        const QVariant codice = rs.campo(QStringLiteral("idCodice"));
        if (nullo(codice)) continue;
        const long long c = codice.toLongLong();
        if (c == 0 || tenuti.count(c)) continue;
        g.set("CodiceIndividuale", cifre(c));
        file.scrivi(i, g);
        tenuti.insert(c);
        ++collegati;
    }
    file.chiudi();
    return collegati;
}

int primoNonCollegato(const Installazione &inst, const Stato &stato, int dopo, QString *nome) {
    FileGiocatori file(inst, stato.NomeFile);
    const int n = file.numeroGiocatori();
    for (int i = std::max(dopo + 1, 1); i <= n; ++i) {
        const Record g = file.leggi(i);
        if (codiceCollegamento(g) != 0) continue;
        if (nome) *nome = g.get("CognomeNome");
        return i;
    }
    return 0;
}

void collegaGiocatore(const Installazione &inst, const Stato &stato, int n, long long codice) {
    FileGiocatori file(inst, stato.NomeFile);
    Record g = file.leggi(n);
    g.set("CodiceIndividuale", cifre(codice));
    file.scrivi(n, g);
    file.chiudi();
}

void caricamentoFinale(const Installazione &inst, Stato &stato) {
    {
        const Database db = apriArchivioLocale(inst);
        FileGiocatori file(inst, stato.NomeFile);
        const int n = file.numeroGiocatori();
        const bool conElo = stato.ModoOperativo != kModoNonVariareElo;
        for (int i = 1; i <= n; ++i) {
            Record g = file.leggi(i);
            if (const long long codice = codiceCollegamento(g)) {
                const Recordset a =
                    db.apriRecordset(QStringLiteral("SELECT * FROM Anagrafe WHERE idCodice = ?"), {codice});
                if (!a.Eof())
                    for (const Copia &c : kCopieAnagrafe) copia(g, a, c.colonna, c.campo);
                if (conElo) {
                    const Recordset elo = db.apriRecordset(
                        QStringLiteral("SELECT * FROM ArchivioElo WHERE IdCodice = ? AND idArchivio = ?"),
                        {codiceCollegamento(g), stato.NomeArchivioElo});
                    if (!elo.Eof()) {
                        copia(g, elo, "EloCorrente", "EloCorrente");
                        copia(g, elo, "KappaCorrente", "KappaCorrente");
                    }
                }
            }
            file.scrivi(i, g);
        }
        file.chiudi();
    }
    stato.ModoOperativo = QString();
}

void caricaElencoArchivio(const Installazione &inst, GridData &g) {
    static const char *const colonne[] = {"CognomeNome", "Categoria", "Citta", "SiglaProvincia", "DataDiNascita",
                                          "idCodice"};
    Database db = apriArchivioLocale(inst);
    Transazione lettura(db);  // the count and the list read one state of the table, the lock taken once
    Connessione &c = db.connessione();
    const InfoTabella *t = c.tabella(QStringLiteral("Anagrafe"));
    if (!t) throw ErroreBasic(errn::InputTableNotFound, QStringLiteral("Anagrafe"));
    QStringList nomi;
    std::vector<TipoCampo> tipi;
    for (const char *colonna : colonne) {
        const int i = t->indice(QString::fromLatin1(colonna));
        if (i < 0) throw ErroreBasic(errn::ItemNotFound, QString::fromLatin1(colonna));
        nomi << t->colonne[i].nome;
        tipi.push_back(t->colonne[i].tipo);
    }
    // One statement for the whole table: the list holds every archive player.
    QStringList citati;
    for (const QString &nome : nomi) citati << QLatin1Char('"') + nome + QLatin1Char('"');
    Istruzione q(c, QStringLiteral("SELECT %1 FROM \"%2\"").arg(citati.join(QStringLiteral(", ")), t->nome));
    // The cells of the columns whose values many players share (category, town, province, birth
    // date) are kept by the bytes the database holds, so each distinct value is converted once and
    // its text shared by the rows that hold it; names and codes are converted row by row.
    constexpr bool condivisa[6] = {false, true, true, true, true, false};
    std::vector<std::unordered_map<std::string, QString>> gia(6);
    const auto converti = [&](int i) {
        const TipoCampo tipo = tipi[size_t(i)];
        // A text column's cell is its text as it stands (what testoCampo gives for it).
        if (tipo == TipoCampo::Testo || tipo == TipoCampo::Memo)
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), i)),
                                     sqlite3_column_bytes(q.s(), i));
        // A whole number's, its digits (as testoCampo writes the number leggiValore gives).
        const bool intero = tipo == TipoCampo::Byte || tipo == TipoCampo::Intero || tipo == TipoCampo::Lungo ||
                            tipo == TipoCampo::Contatore;
        if (intero && sqlite3_column_type(q.s(), i) == SQLITE_INTEGER)
            return QString::number(sqlite3_column_int64(q.s(), i));
        return testoCampo(leggiValore(q.s(), i, tipo));
    };
    const auto cella = [&](int i) {
        if (sqlite3_column_type(q.s(), i) == SQLITE_NULL) return QString();
        if (!condivisa[i]) return converti(i);
        const std::string chiave(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), i)),
                                 size_t(sqlite3_column_bytes(q.s(), i)));
        auto [posto, nuovo] = gia[size_t(i)].try_emplace(chiave);
        if (nuovo) posto->second = converti(i);
        return posto->second;
    };
    // The rows go straight into the grid, made at once for the rows the table holds (counted in
    // the same read transaction as the list, so the two agree; more or fewer would still fit).
    Istruzione conta(c, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t->nome));
    const int attese = conta.passo() ? int(sqlite3_column_int64(conta.s(), 0)) : 0;
    {
        // One change signal for the whole list, not one a cell.
        const QSignalBlocker silenzio(g);
        g.setCols(7);
        g.setRows(attese + 1);
        for (int i = 0; i < 6; ++i) g.setTextMatrix(0, i + 1, nomi[i]);
        int r = 1;
        for (; q.passo(); ++r) {
            if (r >= g.Rows()) g.setRows(r + 1);
            for (int i = 0; i < 6; ++i) g.setTextMatrix(r, i + 1, cella(i));
        }
        g.setRows(r);
    }
    emit g.cambiato();
}

int rigaPiuVicina(const GridData &g, const QString &nome, bool ordinata) {
    const QString chiave = UCase(nome);
    const auto primaRiga = [&](int r) { return QString::compare(g.TextMatrix(r, 1), chiave, Qt::CaseSensitive) >= 0; };
    if (ordinata) {
        // The first row of the ones that qualify: every row after it qualifies too.
        int da = 1, a = g.Rows();
        while (da < a) {
            const int m = da + (a - da) / 2;
            if (primaRiga(m)) a = m;
            else da = m + 1;
        }
        return da < g.Rows() ? da : -1;
    }
    for (int r = 1; r < g.Rows(); ++r)
        if (primaRiga(r)) return r;
    return -1;
}

bool ordinataPerCodici(const GridData &g) {
    for (int r = 2; r < g.Rows(); ++r)
        if (QString::compare(g.TextMatrix(r - 1, 1), g.TextMatrix(r, 1), Qt::CaseSensitive) > 0) return false;
    return true;
}

}  // namespace talmor
