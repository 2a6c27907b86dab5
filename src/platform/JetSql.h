#pragma once
// Jet SQL, the dialect of the program's query texts, read into SQLite's dialect in this one place.
//
// What changes on the way:
//  - string literals in double quotes become single-quoted ('...' with each ' doubled); the
//    connection switches SQLite's own double-quoted-string fallback off, so "x" left over would be
//    an identifier, never a string;
//  - [bracketed] names become "quoted" names;
//  - date literals #m/d/yyyy#, #m/d/yyyy h:mm[:ss] [AM|PM]#, #yyyy-mm-dd#, #h:mm[:ss]# become the
//    text form of dates (below); True and False become -1 and 0;
//  - the pattern of LIKE: * becomes %, ? and # become _ (# loses its "digits only" meaning), [c]
//    stands for the character c itself, and SQLite's own % _ \ are escaped, with ESCAPE '\' added;
//    a pattern given as a bound parameter (LIKE ?) goes through the same translation at run time;
//  - a & b & c becomes jet_concat(a, b, c), which keeps Jet's precedence (arithmetic binds tighter,
//    comparisons looser) and Jet's Null rule (a Null operand counts as empty text; all Null gives
//    Null); numbers with a fraction are written with the decimal comma, as Jet does on an Italian
//    system; a date gives its stored text form;
//  - the DDL: CREATE TABLE with Jet's column kinds becomes a STRICT table whose kinds are kept in the
//    metadata table (see Db.h); index names, which Jet keeps per table, become "table.index".
//
// Text form of dates, kept in every DATETIME column: "YYYY-MM-DD" for a date at midnight,
// "YYYY-MM-DD HH:MM:SS" for a date with a time of day, and a time alone on Jet's day zero,
// "1899-12-30 HH:MM:SS". The forms sort and compare as dates.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace talmor {

// The column kinds of Jet. Espressione is a computed column of a query, with no kind of its own.
enum class TipoCampo {
    Testo,
    Memo,
    Byte,
    Intero,
    Lungo,
    Singolo,
    Doppio,
    Valuta,
    Data,
    SiNo,
    Contatore,
    Espressione
};

namespace jet {

// The kind's name as the metadata table keeps it: TEXT, MEMO, BYTE, INTEGER (16 bits), LONG, SINGLE,
// DOUBLE, CURRENCY, DATETIME, YESNO, COUNTER.
QString nomeTipo(TipoCampo tipo);

// A kind named in Jet DDL or in the metadata, without regard to case. Jet SQL's own synonyms are
// read as Jet reads them: INTEGER, INT and INTEGER4 are LONG; SHORT, SMALLINT and INTEGER2 are the
// 16-bit INTEGER; TEXT, CHAR, VARCHAR, STRING are TEXT; DATE, TIME, DATETIME are DATETIME; BIT,
// LOGICAL, BOOLEAN, YESNO are YESNO; AUTOINCREMENT is COUNTER.
std::optional<TipoCampo> tipoDaNome(const QString &nome);

struct CampoJet {
    QString nome;
    TipoCampo tipo = TipoCampo::Testo;
    int larghezza = 0;  // declared width of a TEXT column (255 when not given), 0 for other kinds
};

struct SqlTradotto {
    enum class Genere { Select, Azione, CreaTabella, EliminaTabella, Definizione };
    Genere genere = Genere::Azione;
    QString sql;            // the statement in SQLite's dialect
    QString tabella;        // CreaTabella, EliminaTabella: the table named
    QList<CampoJet> campi;  // CreaTabella: the columns in their order
    // A SELECT on one table, without DISTINCT, grouping or aggregates, can be read as a dynaset:
    // sqlIds lists the row ids in the query's order (same parameters as the query), sqlRiga reads
    // one row by its id (one parameter). Both are empty for any other SELECT.
    QString tabellaBase;
    QString sqlIds;
    QString sqlRiga;
};

// Translates one statement (a trailing ";" allowed). Throws ErroreBasic: 3075 for text it cannot
// read (unterminated literal, bad date, unknown column kind), 3142 for text after the statement.
SqlTradotto traduci(const QString &jetSql);

// The value as a quoted SQL literal, each ' doubled: O'Brien -> 'O''Brien'.
QString letterale(const QString &valore);

// A name quoted for SQLite: Med Avv -> "Med Avv".
QString identificatore(const QString &nome);

// A Jet LIKE pattern as an SQLite pattern for ESCAPE '\': "ROSSI*" -> "ROSSI%", "5%" -> "5\%".
QString motivoLike(const QString &motivoJet);

// The statements of a script, one per ";" outside literals; "--" comments run to the end of the line.
// Blank statements are left out.
QStringList dividiIstruzioni(const QString &script);

// Dates in their text form (above). testoData gives a null QString for a value that is not a
// QDate, QDateTime or QTime; dataDaTesto gives QDate, QDateTime or QTime, or an invalid QVariant for
// text not in the form.
QString testoData(const QVariant &valore);
QVariant dataDaTesto(const QString &testo);

}  // namespace jet
}  // namespace talmor
