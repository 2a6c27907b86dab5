#pragma once
// The program's databases (.mdb files, which are SQLite files here), used the way the Jet engine
// was used through DAO: open a file, run action queries, open recordsets on a table or a SELECT,
// move through them, read and set fields by name, add, edit and delete rows.
//
// Connections. All Database objects on one file share one connection (reference counted), so two
// parts of the program never block each other's writes. The journal is the rollback journal (no
// WAL): a database at rest is one file, which the program copies to make new databases from its
// templates. No statement stays active after a call returns, so an open recordset never keeps a
// read lock on the file.
//
// Tables are STRICT. The Jet kind of each column is kept in the table talmor_campi (tabella,
// campo, tipo, larghezza), written when the table is created:
//   TEXT(n)  TEXT COLLATE NOCASE CHECK(length <= n)   read as QString
//   MEMO     TEXT COLLATE NOCASE                       read as QString
//   BYTE, INTEGER (16 bits), LONG    INT               read as int
//   SINGLE, DOUBLE, CURRENCY         REAL              read as double
//   DATETIME TEXT in the date form of JetSql.h         read as QDate, QDateTime or QTime
//   YESNO    INT NOT NULL DEFAULT 0, -1 for True       read as int -1 or 0
//   COUNTER  INTEGER PRIMARY KEY AUTOINCREMENT         read as int
// Null is an invalid QVariant, always distinct from the empty text. A computed column of a query
// is read by SQLite's own storage class (int or qlonglong, double, QString, QByteArray).
//
// Letter case. Table and field names are found without regard to case. Text comparisons (=, <,
// ORDER BY, UNIQUE, LIKE) ignore case for every letter, accented ones included: the connection
// replaces SQLite's NOCASE collation (ASCII only) with one that folds case over all of Unicode, and
// LIKE with a function that does the same; both take a fast path for plain ASCII text. Indexes on
// text built by this layer are ordered by that collation, so other SQLite tools may see accented
// keys out of order.
//
// Errors are ErroreBasic with the Jet numbers of Errore.h:
//   3024 the database file does not exist         3204 creating a file that exists
//   3343 the file is not a database               3049 the file cannot be opened
//   3163 text longer than the column's width      3022 duplicate value in a unique index or key
//   3314 Null in a required column                3317 a value refused by another CHECK rule
//   3464 a value of the wrong kind in a query     3421 a value the field's kind cannot hold
//   3075 SQL that cannot be read                  3142 text after the end of the statement
//   3078 no such table in a query                 3376 dropping a table that does not exist
//   3010 the table exists                         3375 the index exists
//   3061 an unknown column name (Jet reads it as a parameter) or parameters not all given
//   3065 a SELECT given to esegui                 3218 the file is locked by another writer
//   3027 editing a read-only recordset or file    3034 commit or rollback without a transaction
//   3021 no current row                           3167 the current row was deleted
//   3020 Update or CancelUpdate without AddNew or Edit
//   3164 setting a counter or computed field      3265 no field by that name
//   3001 a position out of range                  3146 any other failure of the engine
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "platform/JetSql.h"

namespace talmor {

class Connessione;
class Recordset;

// A column for Database::creaTabella.
struct DefinizioneCampo {
    QString nome;
    TipoCampo tipo = TipoCampo::Testo;
    int larghezza = 0;          // TEXT: the width, 255 when 0
    bool obbligatorio = false;  // NOT NULL
};

class Database {
public:
    // Opens the database file at this real path (no case matching of the path is done here).
    // Throws 3024 when the file does not exist.
    explicit Database(const QString &percorso);
    // Makes a new empty database file; throws 3204 when the file exists.
    static Database crea(const QString &percorso);

    QString percorso() const;

    // Runs one action query (INSERT, UPDATE, DELETE, or DDL) in Jet SQL, with ? parameters bound
    // in order; returns the rows affected (0 for DDL).
    qint64 esegui(const QString &sql, const QVariantList &parametri = {});

    // A recordset on a table name or a SELECT text (see Recordset).
    Recordset apriRecordset(const QString &sorgente, const QVariantList &parametri = {}) const;

    bool esisteTabella(const QString &nome) const;
    void creaTabella(const QString &nome, const QList<DefinizioneCampo> &campi);
    void eliminaTabella(const QString &nome);
    void creaIndice(const QString &tabella, const QString &nome, const QStringList &campi,
                    bool unico = false);

    // Transactions of the connection (of every Database on the same file); they nest.
    void iniziaTransazione();
    void confermaTransazione();
    void annullaTransazione();

    // The shared connection under this database, for bulk paths that run prepared statements of
    // their own (Istruzione of DbConnessione.h, values bound through the SQLite C API): the official
    // lists importers, two million rows in one transaction, and the paged reading of those lists.
    Connessione &connessione() const { return *c_; }

private:
    explicit Database(std::shared_ptr<Connessione> c);
    std::shared_ptr<Connessione> c_;
    friend class Recordset;
};

// One command's use of the databases. While one lives (they nest; the outermost counts), every
// connection opened stays open after its last Database goes, with its prepared statements and the
// schema it read, and the next Database on the same file takes it again: a command that looks up a
// club for each of a thousand players opens the archive once. When the last one ends, every kept
// connection is closed, so no file stays open between commands and the next command reads the files
// afresh. A kept connection holds no lock (no statement stays active, see above). Before one is taken
// again, the file is compared with what it was when last handed out: a file replaced or copied over
// meanwhile, or changed (size, time of last change) while the connection itself wrote nothing, is
// opened anew.
// The command handlers of the windows make one (Finestra::esegui); code without one opens and closes
// each file with its Database, as before.
class ConnessioniDelComando {
public:
    ConnessioniDelComando();
    ~ConnessioniDelComando();
    ConnessioniDelComando(const ConnessioniDelComando &) = delete;
    ConnessioniDelComando &operator=(const ConnessioniDelComando &) = delete;
    // The number of connections kept now (for tests).
    static int trattenute();
    // The outermost one alive now, as a number no earlier one had (0 when none lives): what a
    // lookup may remember for the rest of the command is remembered under it.
    static quint64 comandoInCorso();
};

// A transaction that is rolled back unless confermata() is called before it goes out of scope.
class Transazione {
public:
    explicit Transazione(Database &db);
    ~Transazione();
    void conferma();
    Transazione(const Transazione &) = delete;
    Transazione &operator=(const Transazione &) = delete;

private:
    Database &db_;
    bool aperta_ = true;
};

// A Jet dynaset. On a table, or on a SELECT of one table without DISTINCT, grouping or aggregates,
// the ids of the rows are collected when it opens (in the query's order) and each row is read by
// its id when it becomes current: RecordCount is exact at once, rows edited or deleted inside a
// loop keep their place, a row added goes to the end. Rows that vanish meanwhile (deleted by
// another statement) are passed over by the moves. A row's values are read when it becomes
// current. Moving to another row drops a pending AddNew or Edit, as in Jet. Any other SELECT (joins,
// DISTINCT, aggregates) gives a snapshot of its rows; in a join a field name that two tables share
// is given as "Table.Field" (and any field may be asked as "Table.Field"). A snapshot takes no
// AddNew or Delete (3027), but its row can be edited when its fields include the whole primary key
// of a table: Edit and Update write each changed field to its own table by that table's key as the
// row held it, and every row of the snapshot with that key shows the new values. Fields of tables
// whose key the row lacks, and computed fields, are not updatable (3164).
//
// Position as in DAO: on opening, the first row is current; Eof() after the last row, Bof() before
// the first; both when there are no rows. (Named Eof/Bof because EOF is a C macro.)
class Recordset {
public:
    Recordset(const Database &db, const QString &sorgente, const QVariantList &parametri = {});
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int RecordCount() const;
    // 0-based position of the current row among the rows, -1 when there is none.
    int AbsolutePosition() const;
    void setAbsolutePosition(int posizione);

    int numeroCampi() const;
    QString nomeCampo(int i) const;
    TipoCampo tipoCampo(int i) const;
    int larghezzaCampo(int i) const;             // TEXT width, 0 for other kinds
    bool campoAggiornabile(int i) const;         // a column of the table, not the counter
    int indiceCampo(const QString &nome) const;  // -1 when no field has the name

    // The field of the current row (of the edit buffer after AddNew or Edit).
    QVariant campo(const QString &nome) const;
    QVariant campo(int i) const;
    // Sets a field of the edit buffer, converting the value to the field's kind (3421 when it
    // cannot); text longer than the width is 3163 at once.
    void setCampo(const QString &nome, const QVariant &valore);
    void setCampo(int i, const QVariant &valore);

    // aggiornabile: AddNew, Edit and Delete are possible (a dynaset); modificabile: Edit is (a
    // dynaset, or a snapshot with an editable table, see above).
    bool aggiornabile() const;
    bool modificabile() const;
    enum class Modo { Nessuna, Modifica, Aggiunta };
    Modo EditMode() const;
    // AddNew: a new row in the buffer, its defaults set and its counter already assigned (the
    // number stays used even if the row is cancelled, as in Jet). Update writes it; the current
    // row stays the one that was current before AddNew.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    // Deletes the current row; it stays current (reading it is 3167) until the next move.
    void Delete();

private:
    struct Dati;
    std::unique_ptr<Dati> d_;
};

}  // namespace talmor
