/*
 * Runs Jet SQL against SQLite and gives Basic-style recordsets on the results. Database::esegui
 * translates a statement and dispatches on its kind; table changes run inside a savepoint together
 * with the rows that record their Jet column types. A Recordset opens either as a dynaset, a list
 * of rowids whose rows are read one at a time, or as a snapshot held whole in memory. Editing goes
 * through a buffer: AddNew or Edit fills it, setCampo changes it, Update writes it, and a move to
 * another row discards it. Database, its transactions and its recordsets share one Connessione.
 */
#include "platform/Db.h"

#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "platform/DbConnessione.h"
#include "platform/Errore.h"

namespace talmor {

namespace {

// A savepoint around the statements of one DDL change and its metadata.
class Punto {
public:
    // Outside a transaction, SQLite's SAVEPOINT opens one and the matching RELEASE commits it;
    // inside one it just nests. DDL therefore works whether or not iniziaTransazione was called
    // first.
    explicit Punto(Connessione &c) : c_(c) { c_.esegui(QStringLiteral("SAVEPOINT talmor_ddl")); }
    ~Punto() {
        // Without conferma the change is undone. ROLLBACK TO leaves the savepoint on SQLite's
        // stack, so RELEASE must follow to take it off. Errors are swallowed because an exception
        // leaving a destructor ends the program.
        if (aperto_) {
            try {
                c_.esegui(QStringLiteral("ROLLBACK TO talmor_ddl"));
                c_.esegui(QStringLiteral("RELEASE talmor_ddl"));
            } catch (const ErroreBasic &) {
            }
        }
        // Done on both paths: the statements may have changed the tables, and a rollback may have
        // changed them back.
        c_.dimenticaSchema();
    }
    void conferma() {
        c_.esegui(QStringLiteral("RELEASE talmor_ddl"));
        // Cleared only once RELEASE has succeeded; if it throws, the destructor still rolls back.
        aperto_ = false;
    }

private:
    Connessione &c_;
    bool aperto_ = true;
};

// Called before both the inserts of a new table and the deletes of a dropped one, so neither can
// fail because the metadata table is not there yet. NOCASE lets a name be found however its case
// was typed.
void creaMetadati(Connessione &c) {
    c.esegui(
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (tabella TEXT NOT NULL COLLATE NOCASE, campo TEXT NOT "
                       "NULL COLLATE NOCASE, tipo TEXT NOT NULL, larghezza INT NOT NULL, "
                       "PRIMARY KEY (tabella, campo)) STRICT")
            .arg(QLatin1String(tabellaMetadati)));
}

// Text for a value put in a text field: floating numbers in Italian form and True as -1, the way
// Basic writes it.
QString testoJet(const QVariant &v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return numeroItaliano(v.toDouble());
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        default:
            return v.toString();
    }
}

[[noreturn]] void conversione(const QVariant &v, const QString &campo) {
    throw ErroreBasic(errn::TypeConversion, QStringLiteral("%1: %2").arg(campo, v.toString()));
}

// Number held by a value, with True as -1. A string may use a comma for decimals: "3,5" becomes
// "3.5" and gives 3.5. Thousands separators are not understood: "1.234,5" becomes "1.234.5" and
// raises TypeConversion, as dates and byte arrays do.
double numero(const QVariant &v, const QString &campo) {
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool() ? -1 : 0;
        case QMetaType::QString: {
            QString s = v.toString().trimmed();
            s.replace(u',', u'.');
            bool ok = false;
            const double d = s.toDouble(&ok);
            if (!ok) conversione(v, campo);
            return d;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
        case QMetaType::QByteArray:
            conversione(v, campo);
        default: {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok) conversione(v, campo);
            return d;
        }
    }
}

// Keeps the value an int when it fits in 32 bits and widens it otherwise: 7 stays an int,
// 3000000000 becomes a qlonglong.
QVariant intero(qint64 n) {
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return int(n);
    return qlonglong(n);
}

// A date typed as text: the stored form, or the Italian d/m/yyyy [h:mm[:ss]].
QVariant dataDaTestoUtente(const QString &testo, const QString &campo) {
    const QString t = testo.trimmed();
    // The stored form is tried first, so text that came out of the database reads back unchanged
    // in meaning; the Italian pattern is only the fallback.
    const QVariant d = jet::dataDaTesto(t);
    if (d.isValid()) return d;
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const auto m = re.match(t);
    if (!m.hasMatch()) conversione(testo, campo);
    // The groups are day, month, year, so they are passed in reverse: "5/3/2024" is 5 March. The
    // pattern checks only digit counts; QDate and QTime reject values such as 31/2/2024 or 25:00.
    const QDate data(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // Groups that did not match are empty and convert to 0, so a date without a time gets midnight
    // here and still passes the validity check below.
    const QTime ora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!data.isValid() || !ora.isValid()) conversione(testo, campo);
    // A text with no hour gives a plain QDate, while "5/3/2024 0:00" gives a QDateTime at
    // midnight.
    if (m.capturedLength(4) == 0) return data;
    return QDateTime(data, ora);
}

QVariant data(const QVariant &v, const QString &campo) {
    switch (v.typeId()) {
        case QMetaType::QDate:
        case QMetaType::QTime:
            return v;
        case QMetaType::QDateTime:
            return jet::dataDaTesto(jet::testoData(v));  // to the second, as stored
        case QMetaType::QString:
            return dataDaTestoUtente(v.toString(), campo);
        default:
            conversione(v, campo);
    }
}

// A name as Jet DDL writes it: [name].
QString nomeJet(const QString &nome) {
    return u'[' + nome + u']';
}

}  // namespace

// ---- Database ----

Database::Database(const QString &percorso) : c_(Connessione::apri(percorso, false)) {}
Database::Database(std::shared_ptr<Connessione> c) : c_(std::move(c)) {}
Database Database::crea(const QString &percorso) {
    return Database(Connessione::apri(percorso, true));
}

QString Database::percorso() const {
    return c_->percorso();
}

// Runs an action or DDL statement. An action returns the number of rows changed, DDL returns 0,
// and a SELECT is refused because its rows would be lost; those go through apriRecordset.
qint64 Database::esegui(const QString &sql, const QVariantList &parametri) {
    const auto tradotto = c_->traduzione(sql);
    const jet::SqlTradotto &t = *tradotto;
    switch (t.genere) {
        case jet::SqlTradotto::Genere::Select:
            throw ErroreBasic(errn::SelectNotAction, sql);
        case jet::SqlTradotto::Genere::CreaTabella: {
            // The table and its metadata rows stand or fall together: an exception before conferma
            // undoes both.
            Punto p(*c_);
            {
                // The inner block destroys the statement as soon as it has run, before other
                // statements use the connection.
                Istruzione i(*c_, t.sql);
                i.lega(parametri);
                i.passo();
            }
            creaMetadati(*c_);
            // SQLite's declared types do not carry the Jet ones, so each field's Jet type name and
            // width are stored as a row keyed by table and field.
            for (const jet::CampoJet &campo : t.campi) {
                Istruzione i(*c_, QStringLiteral(
                                      "INSERT INTO %1 (tabella, campo, tipo, larghezza) VALUES (?, ?, ?, ?)")
                                      .arg(QLatin1String(tabellaMetadati)));
                i.lega({t.tabella, campo.nome, jet::nomeTipo(campo.tipo), campo.larghezza});
                i.passo();
            }
            p.conferma();
            return 0;
        }
        case jet::SqlTradotto::Genere::EliminaTabella: {
            // Checked before the savepoint opens, so a missing table gives the Basic error with
            // the database path instead of SQLite's own.
            if (!esisteTabella(t.tabella))
                throw ErroreBasic::suDatabase(errn::TableNotFound, t.tabella, c_->percorso(), t.tabella);
            Punto p(*c_);
            {
                Istruzione i(*c_, t.sql);
                i.lega(parametri);
                i.passo();
            }
            creaMetadati(*c_);
            Istruzione i(
                *c_, QStringLiteral("DELETE FROM %1 WHERE tabella = ?").arg(QLatin1String(tabellaMetadati)));
            i.lega({t.tabella});
            i.passo();
            p.conferma();
            return 0;
        }
        case jet::SqlTradotto::Genere::Definizione: {
            Punto p(*c_);
            // Declared after p, so if a step throws it is destroyed first and the rollback finds
            // no statement still open.
            Istruzione i(*c_, t.sql);
            i.lega(parametri);
            i.passo();
            p.conferma();
            return 0;
        }
        case jet::SqlTradotto::Genere::Azione:
            break;
    }
    Istruzione i(*c_, t.sql);
    i.lega(parametri);
    // Steps until the statement reports no more rows; anything it returns is ignored, and the
    // change count is read only when it has finished.
    while (i.passo()) {
    }
    return sqlite3_changes64(c_->db());
}

Recordset Database::apriRecordset(const QString &sorgente, const QVariantList &parametri) const {
    return Recordset(*this, sorgente, parametri);
}

bool Database::esisteTabella(const QString &nome) const {
    return c_->tabella(nome) != nullptr;
}

// Writes Jet DDL and hands it to esegui instead of creating the table directly, so the metadata
// rows get written too. A required 16-bit field "eta" gives "[eta] SHORT NOT NULL".
void Database::creaTabella(const QString &nome, const QList<DefinizioneCampo> &campi) {
    QStringList colonne;
    for (const DefinizioneCampo &c : campi) {
        // Jet DDL reads INTEGER as LONG: the 16-bit kind is SHORT there.
        const QString tipo = c.tipo == TipoCampo::Intero ? QStringLiteral("SHORT") : jet::nomeTipo(c.tipo);
        QString d = nomeJet(c.nome) + u' ' + tipo;
        // Width goes only on text fields, and 0 means none was given.
        if (c.tipo == TipoCampo::Testo && c.larghezza > 0) d += QStringLiteral("(%1)").arg(c.larghezza);
        if (c.obbligatorio) d += QStringLiteral(" NOT NULL");
        colonne << d;
    }
    esegui(QStringLiteral("CREATE TABLE %1 (%2)").arg(nomeJet(nome), colonne.join(QStringLiteral(", "))));
}

void Database::eliminaTabella(const QString &nome) {
    esegui(QStringLiteral("DROP TABLE ") + nomeJet(nome));
}

void Database::creaIndice(const QString &tabella, const QString &nome, const QStringList &campi, bool unico) {
    QStringList c;
    for (const QString &n : campi) c << nomeJet(n);
    // All the parts go into one arg call, which replaces the markers in a single pass, so a "%1"
    // inside a name is not taken for a placeholder. A unique index on a and b gives "CREATE UNIQUE
    // INDEX [i] ON [t] ([a], [b])".
    esegui(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
               .arg(unico ? QStringLiteral("UNIQUE ") : QString(), nomeJet(nome), nomeJet(tabella),
                    c.join(QStringLiteral(", "))));
}

// SQLite does not nest BEGIN, so the first level is a real transaction and deeper ones are
// numbered savepoints. Two calls issue BEGIN, then SAVEPOINT talmor_1. The level lives in the
// connection, so it counts for every Database that shares it.
void Database::iniziaTransazione() {
    const int l = c_->livelloTransazione;
    c_->esegui(l == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT talmor_%1").arg(l));
    // Raised only after the statement succeeded, so a failed BEGIN leaves the count right.
    ++c_->livelloTransazione;
}

// Ends the innermost level: from level 2 it releases talmor_1, from level 1 it commits. With no
// transaction open it raises NoTransaction.
void Database::confermaTransazione() {
    const int l = c_->livelloTransazione - 1;
    if (l < 0) throw ErroreBasic(errn::NoTransaction);
    c_->esegui(l == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE talmor_%1").arg(l));
    // If COMMIT throws, the level stays as it was and the transaction can still be rolled back.
    --c_->livelloTransazione;
}

void Database::annullaTransazione() {
    const int l = c_->livelloTransazione - 1;
    if (l < 0) throw ErroreBasic(errn::NoTransaction);
    // The rollback may undo table changes made since the level began, so what is known of the
    // schema is dropped.
    c_->dimenticaSchema();
    if (l == 0) {
        c_->esegui(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the work but keeps the savepoint; RELEASE removes it, so the stack
        // matches the level again.
        c_->esegui(QStringLiteral("ROLLBACK TO talmor_%1").arg(l));
        c_->esegui(QStringLiteral("RELEASE talmor_%1").arg(l));
    }
    --c_->livelloTransazione;
}

// Scope guard for one transaction level: leaving the scope without conferma, by return or by
// exception, rolls it back.
Transazione::Transazione(Database &db) : db_(db) {
    db_.iniziaTransazione();
}

Transazione::~Transazione() {
    if (!aperta_) return;
    try {
        db_.annullaTransazione();
    } catch (const ErroreBasic &) {
    }
}

void Transazione::conferma() {
    db_.confermaTransazione();
    // Set after the commit, so a commit that throws still ends in a rollback from the destructor.
    aperta_ = false;
}

// ---- Recordset ----

struct Recordset::Dati {
    struct Campo {
        QString nome;
        QString tabella;  // origin table, empty for a computed column
        QString colonna;  // origin column
        TipoCampo tipo = TipoCampo::Espressione;
        int larghezza = 0;
        int base = -1;  // index of the column in the base table (dynaset)
        bool aggiornabile = false;
        int tabellaJoin = -1;  // snapshot: the entry of tabelleJoin its table has, -1 when none
    };
    // A table that a snapshot's row reaches with its whole primary key: its columns in the row can be
    // written back to it, by that key.
    struct TabellaJoin {
        QString nome;
        std::vector<int> chiavi;  // the fields of the row that hold the key
    };
    std::vector<TabellaJoin> tabelleJoin;

    std::shared_ptr<Connessione> c;
    bool snapshot = false;
    InfoTabella info;  // the base table of a dynaset
    // Query that reads one row of a dynaset by its rowid.
    QString sqlRiga;
    // The rows in order: rowids for a dynaset, indexes into righe for a snapshot. Going through it
    // lets both kinds share the movement code.
    std::vector<qint64> ids;
    std::vector<std::vector<QVariant>> righe;  // snapshot
    std::vector<Campo> campi;
    QHash<QString, int> perNome;
    // Index into ids, from -1 (before the first row) to n() (past the last).
    long pos = 0;
    // Set by Delete until the next move: pos then designates the row that followed the deleted
    // one, but no row is current.
    bool cancellata = false;
    // Values of the current row, empty when there is none.
    std::vector<QVariant> valori;
    Modo modo = Modo::Nessuna;
    // The row being added or edited; cambiati marks the fields setCampo has touched.
    std::vector<QVariant> buffer;
    std::vector<bool> cambiati;
    qint64 idRiservato = 0;

    long n() const { return long(ids.size()); }
    // False right after a deletion, even of the last row, so that corrente reports RecordDeleted
    // and a move is still allowed. An empty recordset is at both ends at once.
    bool eof() const { return !cancellata && (ids.empty() || pos >= n()); }
    bool bof() const { return !cancellata && (ids.empty() || pos < 0); }

    // Builds the field list from a prepared statement, which need not have run. SQLite gives the
    // origin table and column of each result column, or null for an expression, which then keeps
    // the type Espressione and stays read-only.
    void campiDa(sqlite3_stmt *s, bool dinamico) {
        const int k = sqlite3_column_count(s);
        for (int i = 0; i < k; ++i) {
            Campo f;
            f.nome = QString::fromUtf8(sqlite3_column_name(s, i));
            if (const char *t = sqlite3_column_table_name(s, i)) f.tabella = QString::fromUtf8(t);
            if (const char *o = sqlite3_column_origin_name(s, i)) f.colonna = QString::fromUtf8(o);
            const InfoTabella *t = nullptr;
            if (dinamico && f.tabella.compare(info.nome, Qt::CaseInsensitive) == 0) {
                t = &info;
            } else if (!f.tabella.isEmpty()) {
                t = c->tabella(f.tabella);
            }
            if (t) {
                const int j = t->indice(f.colonna);
                if (j >= 0) {
                    f.tipo = t->colonne[j].tipo;
                    f.larghezza = t->colonne[j].larghezza;
                    // The address tells whether the column belongs to the dynaset's base table;
                    // columns of other tables get their type and width but no base index, so they
                    // cannot be edited here. Autonumbers stay read-only.
                    if (t == &info) {
                        f.base = j;
                        f.aggiornabile = f.tipo != TipoCampo::Contatore;
                    }
                }
            }
            campi.push_back(f);
        }
        // Names two fields share are given with their table, as Jet does for a join.
        QHash<QString, int> quanti;
        // Counted before renaming, so both sides of a clash change: "id" from A and from B become
        // "A.id" and "B.id". Case is ignored.
        for (const Campo &f : campi) ++quanti[f.nome.toLower()];
        for (Campo &f : campi)
            if (quanti[f.nome.toLower()] > 1 && !f.tabella.isEmpty()) f.nome = f.tabella + u'.' + f.nome;
        // The first field with a name wins. Each field with an origin is also found as
        // table.column, so Ordini.importo selected under an alias answers to both names.
        for (int i = 0; i < int(campi.size()); ++i) {
            const Campo &f = campi[size_t(i)];
            if (!perNome.contains(f.nome.toLower())) perNome.insert(f.nome.toLower(), i);
            if (!f.tabella.isEmpty()) {
                const QString q = (f.tabella + u'.' + f.colonna).toLower();
                if (!perNome.contains(q)) perNome.insert(q, i);
            }
        }
        if (!dinamico) preparaJoin();
    }

    // The field of a snapshot with this origin table and column, -1 when none.
    int campoDi(const QString &tabella, const QString &colonna) const {
        for (size_t i = 0; i < campi.size(); ++i)
            if (campi[i].tabella.compare(tabella, Qt::CaseInsensitive) == 0 &&
                campi[i].colonna.compare(colonna, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    // Makes the columns of each table whose primary key the snapshot's rows carry editable.
    void preparaJoin() {
        for (Campo &f : campi) {
            if (f.tabella.isEmpty() || f.colonna.isEmpty() || f.tipo == TipoCampo::Contatore) continue;
            int k = -1;
            for (size_t j = 0; j < tabelleJoin.size(); ++j)
                if (tabelleJoin[j].nome.compare(f.tabella, Qt::CaseInsensitive) == 0) k = int(j);
            if (k < 0) {
                const InfoTabella *t = c->tabella(f.tabella);
                if (!t) continue;
                TabellaJoin tj{t->nome, {}};
                bool completa = true;
                // The whole primary key must be in the row. With key (a, b) and only a selected,
                // an update by a alone could hit several rows, so that table stays read-only. An
                // autonumber cannot be edited but still serves as a key, since campoDi looks at
                // every field.
                for (const InfoColonna &col : t->colonne) {
                    if (!col.chiave) continue;
                    const int i = campoDi(t->nome, col.nome);
                    if (i < 0) completa = false;
                    else tj.chiavi.push_back(i);
                }
                if (!completa || tj.chiavi.empty()) continue;
                tabelleJoin.push_back(tj);
                k = int(tabelleJoin.size()) - 1;
            }
            f.tabellaJoin = k;
            f.aggiornabile = true;
        }
    }

    // Writes the changed fields of the edit buffer of a snapshot row, each to its own table by that
    // table's key as the row held it; the rows of the snapshot with the same key take the new values.
    void aggiornaJoin() {
        for (size_t k = 0; k < tabelleJoin.size(); ++k) {
            const TabellaJoin &tj = tabelleJoin[k];
            QStringList colonne;
            QVariantList parametri;
            std::vector<size_t> cambiatiQui;
            for (size_t i = 0; i < campi.size(); ++i) {
                if (!cambiati[i] || campi[i].tabellaJoin != int(k)) continue;
                colonne << jet::identificatore(campi[i].colonna) + QStringLiteral(" = ?");
                parametri << buffer[i];
                cambiatiQui.push_back(i);
            }
            if (colonne.isEmpty()) continue;
            QStringList dove;
            for (int i : tj.chiavi) {
                dove << jet::identificatore(campi[size_t(i)].colonna) + QStringLiteral(" = ?");
                // The old key from valori, not the buffer, finds the row, so a key column can
                // itself be edited. These follow the new values, matching the order of the
                // placeholders in SET and WHERE.
                parametri << valori[size_t(i)];
            }
            {
                Istruzione q(*c, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                     .arg(jet::identificatore(tj.nome), colonne.join(u','),
                                          dove.join(QStringLiteral(" AND "))));
                q.lega(parametri);
                q.passo();
            }
            // One record may appear in many joined rows: a customer's city changed on one order
            // has to show on all that customer's orders in the snapshot.
            for (auto &riga : righe) {
                bool stessa = true;
                for (int i : tj.chiavi)
                    if (riga[size_t(i)] != valori[size_t(i)]) stessa = false;
                if (!stessa) continue;
                for (size_t i : cambiatiQui) riga[i] = buffer[i];
            }
        }
        // Refreshed only after the last table, because every pass compares against the old keys.
        valori = righe[size_t(ids[size_t(pos)])];
    }

    // Returns false when the row no longer exists, leaving valori as it was.
    bool leggiRiga(qint64 id) {
        Istruzione q(*c, sqlRiga);
        q.lega(1, id);
        if (!q.passo()) return false;
        valori.resize(campi.size());
        for (size_t i = 0; i < campi.size(); ++i) valori[i] = leggiValore(q.s(), int(i), campi[i].tipo);
        return true;
    }

    // Makes the row at pos current; rows that vanished are dropped, going on in the direction given.
    void carica(int verso) {
        valori.clear();
        while (pos >= 0 && pos < n()) {
            if (snapshot) {
                valori = righe[size_t(ids[size_t(pos)])];
                return;
            }
            if (leggiRiga(ids[size_t(pos)])) return;
            // With ids 10, 20, 30 and pos 1, if 20 has vanished, going forward keeps pos 1, which
            // is now 30, while going back moves to pos 0, which is 10.
            ids.erase(ids.begin() + pos);
            if (verso < 0) --pos;
        }
        // Running off either end settles on exactly -1 or n(), so one step the other way lands on
        // a row again.
        pos = pos < 0 ? -1 : n();
    }

    void scarta() {
        modo = Modo::Nessuna;
        buffer.clear();
        cambiati.clear();
    }

    void corrente() const {
        // Tested first, since eof and bof are both false after a deletion.
        if (cancellata) throw ErroreBasic(errn::RecordDeleted);
        if (eof() || bof()) throw ErroreBasic(errn::NoCurrentRecord);
    }

    int indice(int i) const {
        if (i < 0 || i >= int(campi.size())) throw ErroreBasic(errn::ItemNotFound, QString::number(i));
        return i;
    }

    // Converts a value to what the field stores, or throws. Null passes for every type; whether
    // the field accepts it is left to the database.
    QVariant converti(const Campo &f, const QVariant &v) const {
        if (!v.isValid() || v.typeId() == QMetaType::Nullptr) return QVariant();
        switch (f.tipo) {
            case TipoCampo::Testo:
            case TipoCampo::Memo: {
                const QString s = testoJet(v);
                if (f.larghezza > 0 && s.size() > f.larghezza) throw ErroreBasic(errn::FieldTooSmall, f.nome);
                return s;
            }
            case TipoCampo::Byte:
            case TipoCampo::Intero:
            case TipoCampo::Lungo:
                // Basic's rounding: half to even.
                return intero(qint64(std::nearbyint(numero(v, f.nome))));
            case TipoCampo::Singolo:
            case TipoCampo::Doppio:
            case TipoCampo::Valuta:
                return numero(v, f.nome);
            case TipoCampo::SiNo:
                // The words are tried first; other text must be a number, where anything but zero
                // counts as True and is stored as -1.
                if (v.typeId() == QMetaType::QString) {
                    const QString s = v.toString().trimmed();
                    for (const char *vero : {"True", "Vero"})
                        if (s.compare(QLatin1String(vero), Qt::CaseInsensitive) == 0) return -1;
                    for (const char *falso : {"False", "Falso"})
                        if (s.compare(QLatin1String(falso), Qt::CaseInsensitive) == 0) return 0;
                }
                return numero(v, f.nome) != 0 ? -1 : 0;
            case TipoCampo::Data:
                return data(v, f.nome);
            case TipoCampo::Contatore:
            case TipoCampo::Espressione:
                break;
        }
        return v;
    }

    // Takes the next autonumber at once, so that AddNew can show it before the row is written. The
    // number is used up even if the addition is cancelled.
    qint64 riservaContatore() {
        qint64 prossimo = 1;
        {
            // The larger of the recorded sequence and the highest rowid, plus one: 7 and 9 give
            // 10. The coalesce calls are needed because the two-argument max is null if either
            // side is; an empty, unused table gives 1.
            Istruzione q(*c, QStringLiteral(
                                 "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                                 "coalesce((SELECT max(rowid) FROM %1), 0)) + 1")
                                 .arg(jet::identificatore(info.nome)));
            q.lega(1, info.nome);
            if (q.passo()) prossimo = sqlite3_column_int64(q.s(), 0);
        }
        Istruzione u(*c, QStringLiteral("UPDATE sqlite_sequence SET seq = ?1 WHERE name = ?2"));
        u.lega({prossimo, info.nome});
        u.passo();
        // No row changed means the table has no entry in sqlite_sequence yet, so one is added. The
        // numbered placeholders let both statements bind the same list.
        if (sqlite3_changes64(c->db()) == 0) {
            Istruzione i(*c, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?2, ?1)"));
            i.lega({prossimo, info.nome});
            i.passo();
        }
        return prossimo;
    }
};

// The source is a SELECT or a bare table name, with or without brackets. A table opens as a
// dynaset in rowid order; a query does so when its translation offers row-id queries that SQLite
// accepts, and is a snapshot otherwise.
Recordset::Recordset(const Database &db, const QString &sorgente, const QVariantList &parametri)
    : d_(std::make_unique<Dati>()) {
    Dati &d = *d_;
    // Shares ownership of the connection, so the recordset stays usable after its Database is
    // gone.
    d.c = db.c_;
    const QString s = sorgente.trimmed();
    static const QRegularExpression select(QStringLiteral(R"(^select\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString sqlIds;
    QString sqlTutto;
    if (!select.match(s).hasMatch()) {
        const QString nome = s.startsWith(u'[') && s.endsWith(u']') ? s.mid(1, s.size() - 2) : s;
        const InfoTabella *t = d.c->tabella(nome);
        if (!t) throw ErroreBasic::suDatabase(errn::InputTableNotFound, nome, d.c->percorso(), nome);
        d.info = *t;
        const QString q = jet::identificatore(t->nome);
        sqlIds = QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(q);
        d.sqlRiga = QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(q);
        if (!parametri.isEmpty()) throw ErroreBasic(errn::TooFewParameters, sorgente);
    } else {
        const auto tradotto = d.c->traduzione(s);
        const jet::SqlTradotto &t = *tradotto;
        sqlTutto = t.sql;
        {
            Istruzione prova(*d.c, sqlTutto);  // reports errors in the query itself
            prova.lega(parametri);
        }
        const InfoTabella *base = t.sqlIds.isEmpty() ? nullptr : d.c->tabella(t.tabellaBase);
        if (base) {
            try {
                // Both queries are only prepared, as a trial. The assignments come after both
                // succeed, so a failure leaves sqlIds empty and the snapshot branch below is
                // taken.
                Istruzione a(*d.c, t.sqlIds);
                Istruzione b(*d.c, t.sqlRiga);
                d.info = *base;
                sqlIds = t.sqlIds;
                d.sqlRiga = t.sqlRiga;
            } catch (const ErroreBasic &) {
                // A form the row-id reading cannot take (an alias in ORDER BY, a view): a snapshot.
            }
        }
    }
    if (!sqlIds.isEmpty()) {
        {
            Istruzione r(*d.c, d.sqlRiga);
            d.campiDa(r.s(), true);
        }
        // Which rows belong is fixed here, while their values are read when they become current:
        // later changes by others show up, new rows do not.
        Istruzione q(*d.c, sqlIds);
        q.lega(parametri);
        while (q.passo()) d.ids.push_back(sqlite3_column_int64(q.s(), 0));
    } else {
        d.snapshot = true;
        Istruzione q(*d.c, sqlTutto);
        // Must precede the reading loop, which needs each field's type to convert the values.
        d.campiDa(q.s(), false);
        q.lega(parametri);
        while (q.passo()) {
            std::vector<QVariant> riga(d.campi.size());
            for (size_t i = 0; i < d.campi.size(); ++i) riga[i] = leggiValore(q.s(), int(i), d.campi[i].tipo);
            d.ids.push_back(qint64(d.righe.size()));
            d.righe.push_back(std::move(riga));
        }
    }
    d.pos = 0;
    d.carica(1);
}

// Defined here because Dati is complete only in this file, and unique_ptr needs that to destroy
// it. A moved-from recordset has no data and can only be assigned to or destroyed.
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;

bool Recordset::Eof() const {
    return d_->eof();
}
bool Recordset::Bof() const {
    return d_->bof();
}

void Recordset::MoveFirst() {
    if (d_->ids.empty()) throw ErroreBasic(errn::NoCurrentRecord);
    d_->scarta();
    d_->cancellata = false;
    d_->pos = 0;
    d_->carica(1);
}

void Recordset::MoveLast() {
    if (d_->ids.empty()) throw ErroreBasic(errn::NoCurrentRecord);
    d_->scarta();
    d_->cancellata = false;
    d_->pos = d_->n() - 1;
    d_->carica(-1);
}

// Allowed from before the first row, where it goes to row 0, but not from the end.
void Recordset::MoveNext() {
    if (d_->eof()) throw ErroreBasic(errn::NoCurrentRecord);
    d_->scarta();
    if (d_->cancellata)
        d_->cancellata = false;  // the row after the deleted one took its place
    else
        ++d_->pos;
    d_->carica(1);
}

void Recordset::MovePrevious() {
    if (d_->bof()) throw ErroreBasic(errn::NoCurrentRecord);
    d_->scarta();
    d_->cancellata = false;
    // Right after a deletion too: pos designates the following row, so one less is the row before
    // the deleted one.
    --d_->pos;
    d_->carica(-1);
}

int Recordset::RecordCount() const {
    return int(d_->ids.size());
}

int Recordset::AbsolutePosition() const {
    return d_->cancellata || d_->eof() || d_->bof() ? -1 : int(d_->pos);
}

void Recordset::setAbsolutePosition(int posizione) {
    if (posizione < 0 || posizione >= RecordCount())
        throw ErroreBasic(errn::InvalidArgument, QString::number(posizione));
    // Already there with nothing being edited: the row is not read again. Otherwise the move
    // discards an edit in progress, even one to the same position.
    if (!d_->cancellata && d_->pos == posizione && d_->modo == Modo::Nessuna && !d_->valori.empty()) return;
    d_->scarta();
    d_->cancellata = false;
    d_->pos = posizione;
    d_->carica(1);
}

int Recordset::numeroCampi() const {
    return int(d_->campi.size());
}
QString Recordset::nomeCampo(int i) const {
    return d_->campi[size_t(d_->indice(i))].nome;
}
TipoCampo Recordset::tipoCampo(int i) const {
    return d_->campi[size_t(d_->indice(i))].tipo;
}
int Recordset::larghezzaCampo(int i) const {
    return d_->campi[size_t(d_->indice(i))].larghezza;
}
bool Recordset::campoAggiornabile(int i) const {
    return d_->campi[size_t(d_->indice(i))].aggiornabile;
}

int Recordset::indiceCampo(const QString &nome) const {
    return d_->perNome.value(nome.toLower(), -1);
}

QVariant Recordset::campo(const QString &nome) const {
    const int i = indiceCampo(nome);
    if (i < 0) throw ErroreBasic::suDatabase(errn::ItemNotFound, nome, d_->c->percorso(), d_->info.nome);
    return campo(i);
}

QVariant Recordset::campo(int i) const {
    d_->indice(i);
    // While adding or editing, reads come from the buffer, so values just set are visible, and
    // AddNew works with no current row.
    if (d_->modo != Modo::Nessuna) return d_->buffer[size_t(i)];
    d_->corrente();
    return d_->valori[size_t(i)];
}

void Recordset::setCampo(const QString &nome, const QVariant &valore) {
    const int i = indiceCampo(nome);
    if (i < 0) throw ErroreBasic(errn::ItemNotFound, nome);
    setCampo(i, valore);
}

void Recordset::setCampo(int i, const QVariant &valore) {
    const Dati::Campo &f = d_->campi[size_t(d_->indice(i))];
    if (d_->modo == Modo::Nessuna) throw ErroreBasic(errn::UpdateWithoutEdit, f.nome);
    if (!f.aggiornabile) throw ErroreBasic(errn::FieldNotUpdatable, f.nome);
    // A failed conversion throws before the buffer or the flag changes, so the field keeps its
    // previous value.
    d_->buffer[size_t(i)] = d_->converti(f, valore);
    d_->cambiati[size_t(i)] = true;
}

// Adding and deleting need a dynaset; modificabile also accepts a snapshot whose rows carry some
// table's full key, which allows Edit only.
bool Recordset::aggiornabile() const {
    return !d_->snapshot;
}
bool Recordset::modificabile() const {
    return !d_->snapshot || !d_->tabelleJoin.empty();
}
Recordset::Modo Recordset::EditMode() const {
    return d_->modo;
}

void Recordset::AddNew() {
    Dati &d = *d_;
    if (d.snapshot) throw ErroreBasic(errn::ReadOnly);
    d.scarta();
    d.buffer.assign(d.campi.size(), QVariant());
    d.cambiati.assign(d.campi.size(), false);
    // Starts from the defaults of the base table's columns, so they can be read before Update.
    for (size_t i = 0; i < d.campi.size(); ++i)
        if (d.campi[i].base >= 0) d.buffer[i] = d.info.colonne[d.campi[i].base].predefinito;
    d.idRiservato = 0;
    if (d.info.contatore >= 0) {
        d.idRiservato = d.riservaContatore();
        for (size_t i = 0; i < d.campi.size(); ++i)
            if (d.campi[i].base == d.info.contatore) d.buffer[i] = intero(d.idRiservato);
    }
    d.modo = Modo::Aggiunta;
}

void Recordset::Edit() {
    Dati &d = *d_;
    if (d.snapshot && d.tabelleJoin.empty()) throw ErroreBasic(errn::ReadOnly);
    // Checked before the old edit is dropped, so a refused Edit leaves it in place.
    d.corrente();
    d.scarta();
    d.buffer = d.valori;
    d.cambiati.assign(d.campi.size(), false);
    d.modo = Modo::Modifica;
}

void Recordset::Update() {
    Dati &d = *d_;
    if (d.modo == Modo::Nessuna) throw ErroreBasic(errn::UpdateWithoutEdit);
    if (d.snapshot) {
        d.aggiornaJoin();
        d.scarta();
        return;
    }
    const QString tabella = jet::identificatore(d.info.nome);
    QStringList colonne;
    QVariantList valori;
    if (d.modo == Modo::Aggiunta) {
        // Added from the reserved number, so the row gets it even when the query does not select
        // that column.
        if (d.info.contatore >= 0) {
            colonne << jet::identificatore(d.info.colonne[d.info.contatore].nome);
            valori << d.idRiservato;
        }
        for (size_t i = 0; i < d.campi.size(); ++i) {
            // A null field that was not touched is left out, so the database applies its own
            // default; one explicitly set to null is written as null.
            if (!d.campi[i].aggiornabile || (!d.cambiati[i] && !d.buffer[i].isValid())) continue;
            colonne << jet::identificatore(d.info.colonne[d.campi[i].base].nome);
            valori << d.buffer[i];
        }
        QString sql = colonne.isEmpty()
                          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabella)
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabella, colonne.join(QStringLiteral(", ")),
                                     QStringList(colonne.size(), QStringLiteral("?")).join(u','));
        {
            Istruzione q(*d.c, sql);
            q.lega(valori);
            q.passo();
        }
        // The new row goes to the end of the list without becoming current. At the end with 3
        // rows, pos is 3, which the new row would now occupy, so pos moves to 4 and Eof stays
        // true.
        const bool allaFine = d.pos >= d.n() && !d.cancellata;
        d.ids.push_back(sqlite3_last_insert_rowid(d.c->db()));
        if (allaFine) d.pos = d.n();
    } else {
        for (size_t i = 0; i < d.campi.size(); ++i) {
            if (!d.cambiati[i]) continue;
            colonne << jet::identificatore(d.info.colonne[d.campi[i].base].nome) + QStringLiteral(" = ?");
            valori << d.buffer[i];
        }
        if (!colonne.isEmpty()) {
            // The rowid comes last, to match the placeholder in WHERE. With no changed field, no
            // statement runs.
            valori << d.ids[size_t(d.pos)];
            Istruzione q(*d.c,
                         QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(tabella, colonne.join(u',')));
            q.lega(valori);
            q.passo();
            // Read back so that valori holds what the database stored rather than what was sent.
            d.leggiRiga(d.ids[size_t(d.pos)]);
        }
    }
    d.scarta();
}

// Drops the buffer; the current row and its position stay as they were.
void Recordset::CancelUpdate() {
    if (d_->modo == Modo::Nessuna) throw ErroreBasic(errn::UpdateWithoutEdit);
    d_->scarta();
}

void Recordset::Delete() {
    Dati &d = *d_;
    if (d.snapshot) throw ErroreBasic(errn::ReadOnly);
    if (d.modo == Modo::Aggiunta) throw ErroreBasic(errn::NoCurrentRecord);
    d.corrente();
    d.scarta();
    {
        Istruzione q(*d.c,
                     QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(jet::identificatore(d.info.nome)));
        q.lega(1, d.ids[size_t(d.pos)]);
        q.passo();
    }
    // With rows 10, 20, 30 and 20 deleted, pos stays 1 and now designates 30. MoveNext then loads
    // 30 without advancing, and MovePrevious goes to 10; until a move, reading a field raises
    // RecordDeleted.
    d.ids.erase(d.ids.begin() + d.pos);
    d.valori.clear();
    d.cancellata = true;
}

}  // namespace talmor
