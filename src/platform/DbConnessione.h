#pragma once
// Inside the database layer: the shared connection to one file, its prepared statements, the
// schema it knows, and the conversions between QVariant and SQLite values. Other code uses Db.h.
#include <sqlite3.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "platform/JetSql.h"

namespace talmor {

struct InfoColonna {
    QString nome;  // as declared
    TipoCampo tipo = TipoCampo::Espressione;
    int larghezza = 0;
    QVariant predefinito;  // the DEFAULT value, which AddNew puts in the buffer
    bool chiave = false;   // a column of the table's primary key
};

struct InfoTabella {
    QString nome;  // as declared
    QList<InfoColonna> colonne;
    int contatore = -1;  // index of the COUNTER column
    int indice(const QString &colonna) const;
};

class Connessione;

// A prepared statement in use. It is reset and its parameters cleared when it goes out of scope,
// and handed back to the connection for the next use of the same text.
class Istruzione {
public:
    Istruzione(Connessione &c, const QString &sql);
    ~Istruzione();
    Istruzione(const Istruzione &) = delete;
    Istruzione &operator=(const Istruzione &) = delete;

    // Binds the parameters in order; 3061 when their number is not the statement's.
    void lega(const QVariantList &parametri);
    void lega(int i, const QVariant &valore);  // 1-based
    // Steps once: true when a row is there.
    bool passo();
    sqlite3_stmt *s() const { return s_; }

private:
    Connessione &c_;
    QByteArray testo_;
    sqlite3_stmt *s_ = nullptr;
};

class Connessione {
public:
    // The connection to the file, shared with every other user of it in the process.
    static std::shared_ptr<Connessione> apri(const QString &percorso, bool nuovo);
    ~Connessione();
    Connessione(const Connessione &) = delete;
    Connessione &operator=(const Connessione &) = delete;

    sqlite3 *db() const { return db_; }
    const QString &percorso() const { return percorso_; }

    // Runs a statement that takes no parameters and returns no rows.
    void esegui(const QString &sql);
    // Throws the ErroreBasic for the connection's last error (see Db.h for the numbers).
    [[noreturn]] void errore(const QString &sql = {}) const;

    // The translation of a Jet SQL text, kept for the next use of the same text (the bulk
    // importers run one INSERT text many times).
    std::shared_ptr<const jet::SqlTradotto> traduzione(const QString &jetSql);

    // The table by its name in any letter case, or nullptr; kept until the schema changes.
    const InfoTabella *tabella(const QString &nome);
    void dimenticaSchema() { schema_.clear(); }

    int livelloTransazione = 0;

private:
    explicit Connessione(const QString &percorso);
    friend class Istruzione;
    sqlite3_stmt *prendi(const QByteArray &sql);
    void restituisci(const QByteArray &sql, sqlite3_stmt *s);

    sqlite3 *db_ = nullptr;
    QString percorso_;
    QHash<QByteArray, sqlite3_stmt *> libere_;
    QHash<QString, std::shared_ptr<InfoTabella>> schema_;
    QHash<QString, std::shared_ptr<const jet::SqlTradotto>> traduzioni_;
};

// The name of the metadata table that keeps each column's Jet kind.
inline constexpr const char *tabellaMetadati = "talmor_campi";

// A number with a fraction as Jet writes it on an Italian system: 2.5 -> "2,5", 3.0 -> "3".
QString numeroItaliano(double v);

// QVariant -> SQLite parameter: invalid QVariant is NULL, bool is -1/0, dates in their text form.
void legaValore(sqlite3_stmt *s, int i, const QVariant &v);
// SQLite value -> QVariant by the column's Jet kind (see Db.h).
QVariant leggiValore(sqlite3_stmt *s, int i, TipoCampo tipo);

}  // namespace talmor
