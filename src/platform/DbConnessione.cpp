/*
 * Opens and shares the SQLite connections and gives them what Jet SQL needs: Unicode case folding,
 * LIKE, the jet_ functions, value conversion, error numbers and table schemas. Connessione::apri
 * looks up the canonical path in a registry of weak pointers and returns the live connection, or
 * opens and sets up a new one. While a ConnessioniDelComando lives, a second map holds strong
 * pointers to the same connections, so they outlast their users. An Istruzione borrows a prepared
 * statement from its connection by SQL text and gives it back when destroyed, so it must end
 * before the connection does. One recursive mutex guards both maps and the command counters.
 */
#include "platform/DbConnessione.h"

#include "platform/Db.h"

#include <QFileInfo>
#include <limits>
#include <map>
#include <mutex>
#include <string>

#include <sys/stat.h>

#include "platform/Errore.h"
#include "platform/VfsGiornale.h"

namespace talmor {

namespace {

// ---- text comparison without regard to case, for every letter ----

bool ascii(const unsigned char *s, int n) {
    for (int i = 0; i < n; ++i)
        if (s[i] >= 0x80) return false;
    return true;
}

// Changes only A to Z and passes other bytes through, so callers use it on bytes already known to
// be below 0x80.
unsigned char minuscola(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The code points of a text folded to one case; an ill-formed byte becomes U+FFFD, as everywhere the
// text is read, and a character of code 0 is a code point like any other.
QList<uint> piegato(const unsigned char *s, int n) {
    return QString::fromUtf8(reinterpret_cast<const char *>(s), n).toCaseFolded().toUcs4();
}

// Replaces SQLite's NOCASE. For plain ASCII it is SQLite's own order; otherwise both texts are
// compared code point by code point after Unicode case folding, which orders ASCII text the same
// way. Whole texts are compared (code 0 included), so the order is total and consistent, as the
// indexes on these columns need. The ASCII bytes before the first other one decide on their own
// where they differ (each folds to one lower-case code point either way), and a text that ends
// within them, the other going on, comes first: only texts equal up to a byte outside ASCII need
// the folding. Only the sign of the result counts.
int collazioneNocase(void *, int n1, const void *a, int n2, const void *b) {
    const auto *x = static_cast<const unsigned char *>(a);
    const auto *y = static_cast<const unsigned char *>(b);
    const int n = std::min(n1, n2);
    for (int i = 0; i < n; ++i) {
        // The OR has its high bit set when either byte has, so one test covers both texts. Folding
        // starts again from the beginning of each text because i counts bytes, and byte positions
        // do not correspond to code points after folding.
        if ((x[i] | y[i]) >= 0x80) {
            const QList<uint> px = piegato(x, n1), py = piegato(y, n2);
            const qsizetype m = std::min(px.size(), py.size());
            for (qsizetype k = 0; k < m; ++k)
                if (px[k] != py[k]) return px[k] < py[k] ? -1 : 1;
            return px.size() < py.size() ? -1 : px.size() > py.size() ? 1 : 0;
        }
        // Both bytes are ASCII here. "Z" against "a" gives 122 - 97 = 25, so Z sorts after a,
        // although its raw byte value is lower.
        const int d = int(minuscola(x[i])) - int(minuscola(y[i]));
        if (d != 0) return d;
    }
    // Reached when one text is a prefix of the other, or both are equal apart from case. "bianchi"
    // against "Bianchini" gives 7 - 9 = -2, so the shorter comes first; two lengths cannot
    // overflow the subtraction.
    return n1 - n2;
}

// Pattern matching of LIKE with % and _ and an optional escape character, on texts whose case has
// been folded already (or that are folded character by character through piega).
template <class C, class F>
bool corrisponde(const C *p, size_t np, const C *s, size_t ns, bool conEscape, C escape, F piega) {
    // stellaP is the position of the last % met and stellaS the text position where its match
    // currently ends. With "a%bc" on "abxbc", the % first takes nothing, c fails against x, and
    // the % is then extended to take "b" and "bx", after which "bc" matches to the end.
    size_t pi = 0, si = 0, stellaP = size_t(-1), stellaS = 0;
    while (si < ns) {
        if (pi < np) {
            const C c = p[pi];
            // The escape is tested before the wildcards, so an escaped % or _ matches only itself.
            // An escape at the very end of the pattern has nothing to stand for and counts as a
            // mismatch.
            if (conEscape && c == escape) {
                if (pi + 1 < np && piega(p[pi + 1]) == piega(s[si])) {
                    pi += 2;
                    ++si;
                    continue;
                }
            } else if (c == C('%')) {
                stellaP = pi++;
                stellaS = si;
                continue;
            } else if (c == C('_') || piega(c) == piega(s[si])) {
                ++pi;
                ++si;
                continue;
            }
        }
        // Without an earlier % a mismatch is final. With one, only the latest is made to take one
        // more character: extending an earlier one could not find a match that this misses, which
        // avoids recursion.
        if (stellaP == size_t(-1)) return false;
        pi = stellaP + 1;
        si = ++stellaS;
    }
    while (pi < np && p[pi] == C('%') && !(conEscape && escape == C('%'))) ++pi;
    // The text is used up, so what remains of the pattern may only be % signs, which can match
    // nothing: "ab%" matches "ab", but "ab_" does not.
    return pi == np;
}

// SQLite turns X LIKE Y into like(Y, X), which is why the pattern comes first. A Null in any
// argument makes the result Null, neither true nor false.
void funzioneLike(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    // like(pattern, text [, escape])
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // The text is asked for before its length because sqlite3_value_text may convert the value
    // (the number 42 becomes "42"), and the byte count must be that of the converted form.
    const auto *p = sqlite3_value_text(argv[0]);
    const int np = sqlite3_value_bytes(argv[0]);
    const auto *s = sqlite3_value_text(argv[1]);
    const int ns = sqlite3_value_bytes(argv[1]);
    QString esc;
    if (argc == 3) {
        esc = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[2])),
                                sqlite3_value_bytes(argv[2]));
        // Counts code points, so a character that takes two UTF-16 units is still accepted as one.
        // An empty escape is refused here, which is what allows esc[0] below.
        if (esc.toUcs4().size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
    }
    const bool conEscape = argc == 3;
    bool ok;
    // Bytes can be compared directly only if pattern, text and escape are all ASCII. A first
    // UTF-16 unit of 0x80 or more, surrogates included, sends the escape to the other branch.
    if (ascii(p, np) && ascii(s, ns) && (!conEscape || esc[0].unicode() < 0x80)) {
        const unsigned char e = conEscape ? static_cast<unsigned char>(esc[0].unicode()) : 0;
        ok = corrisponde(p, size_t(np), s, size_t(ns), conEscape, e, minuscola);
    } else {
        const auto piegato = [](const unsigned char *t, int n) {
            return QString::fromUtf8(reinterpret_cast<const char *>(t), n).toCaseFolded().toUcs4();
        };
        // On code points, _ takes an accented letter whole: é is two bytes in UTF-8, and a byte
        // comparison would need two underscores for it.
        const QList<uint> pp = piegato(p, np), ss = piegato(s, ns);
        const uint e = conEscape ? esc.toCaseFolded().toUcs4().value(0) : 0;
        ok = corrisponde(pp.constData(), size_t(pp.size()), ss.constData(), size_t(ss.size()), conEscape, e,
                         [](uint c) { return c; });
    }
    sqlite3_result_int(ctx, ok ? 1 : 0);
}

// jet_concat(a, b, ...): Jet's &. Null counts as empty text; all Null gives Null.
void funzioneConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    QByteArray out;
    bool tuttiNull = true;
    for (int i = 0; i < argc; ++i) {
        sqlite3_value *v = argv[i];
        switch (sqlite3_value_type(v)) {
            case SQLITE_NULL:
                // This continue goes to the next argument and skips the tuttiNull line after the
                // switch, which each break reaches. So jet_concat(3, Null, 1.5) gives "31,5", and
                // a call with only Nulls gives Null.
                continue;
            case SQLITE_INTEGER:
                out += QByteArray::number(sqlite3_value_int64(v));
                break;
            case SQLITE_FLOAT:
                out += numeroItaliano(sqlite3_value_double(v)).toUtf8();
                break;
            default:
                out +=
                    QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
                break;
        }
        tuttiNull = false;
    }
    if (tuttiNull) return sqlite3_result_null(ctx);
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, as the buffer is destroyed when the
    // function returns.
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// jet_motivo(pattern): a Jet LIKE pattern given as a parameter, read as the translator reads one.
void funzioneMotivo(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // A C++ exception must not travel through SQLite's C code. It becomes an SQL error here, and
    // Istruzione::passo raises it again as an ErroreBasic when the statement fails.
    try {
        const QByteArray m =
            jet::motivoLike(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                              sqlite3_value_bytes(argv[0])))
                .toUtf8();
        sqlite3_result_text(ctx, m.constData(), int(m.size()), SQLITE_TRANSIENT);
    } catch (const ErroreBasic &e) {
        sqlite3_result_error(ctx, e.descrizione().toUtf8().constData(), -1);
    }
}

// Recursive: a connection that fails while being opened is destroyed with the lock held.
std::recursive_mutex registroMutex;
// The pointers are weak, so the registry alone keeps no file open. Keys are canonical paths, so
// two spellings of a path, or a symbolic link and its target, find the same connection.
std::map<QString, std::weak_ptr<Connessione>> &registro() {
    static std::map<QString, std::weak_ptr<Connessione>> r;
    return r;
}

// What tells whether a file changed since a kept connection last handed it out.
struct Impronta {
    bool valida = false;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t dimensione = 0;
    qint64 modificaNs = 0;
    bool operator==(const Impronta &) const = default;
};

// A failed stat gives an Impronta with valida false, which Trattenuta::valida refuses on either
// side. The time joins seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
Impronta impronta(const QString &percorso) {
    struct stat st {};
    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size,
            qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec)};
}

// The connections kept by the commands in progress (ConnessioniDelComando), by canonical path, with
// the file and the connection's count of changed rows when last handed out.
struct Trattenuta {
    std::shared_ptr<Connessione> c;
    Impronta impronta;
    qint64 modifiche = 0;

    // The same file (a kept connection holds it open, so no new file can have its inode), unchanged
    // or changed by this connection's own writes.
    bool valida(const Impronta &ora) const {
        if (!impronta.valida || !ora.valida || impronta.dispositivo != ora.dispositivo ||
            impronta.inode != ora.inode)
            return false;
        // If the count of changed rows was 10 at the last handing out and is 12 now, a new size or
        // time is put down to this connection's own writes. If it is still 10, the file must be
        // exactly as it was.
        return impronta == ora || sqlite3_total_changes64(c->db()) != modifiche;
    }
};
// Depth of nested ConnessioniDelComando objects; connections are kept only while it is above 0.
// Read and changed with registroMutex held.
int livelloComando = 0;
// The number of the outermost ConnessioniDelComando alive (0: none), and the last one given.
quint64 comandoAttuale = 0, ultimoComando = 0;
std::map<QString, Trattenuta> &registroTrattenute() {
    static std::map<QString, Trattenuta> t;
    return t;
}

// Keeps the connection for the command in progress, if one is, with the file as it is now.
void trattieni(const std::shared_ptr<Connessione> &c) {
    // Runs under the lock taken by apri. Writing over an existing entry renews both the
    // fingerprint and the row count, so the next check looks only at what happened since this
    // handing out.
    if (livelloComando > 0)
        registroTrattenute()[c->percorso()] = {c, impronta(c->percorso()), sqlite3_total_changes64(c->db())};
}

// The reverse of jet::nomeTipo, found by trying each kind in turn. An unknown name gives
// Espressione, so the column's values are then read by their storage class.
TipoCampo tipoMetadati(const QString &nome) {
    for (TipoCampo t : {TipoCampo::Testo, TipoCampo::Memo, TipoCampo::Byte, TipoCampo::Intero,
                        TipoCampo::Lungo, TipoCampo::Singolo, TipoCampo::Doppio, TipoCampo::Valuta,
                        TipoCampo::Data, TipoCampo::SiNo, TipoCampo::Contatore})
        if (jet::nomeTipo(t) == nome) return t;
    return TipoCampo::Espressione;
}

// The kind of a column made without the metadata, from its SQLite type.
TipoCampo tipoSqlite(const QString &dichiarato) {
    // Only these exact declarations are known; VARCHAR(20), for one, gives Espressione. TEXT
    // becomes Memo rather than Testo because no width is known for it.
    const QString d = dichiarato.toUpper();
    if (d == u"INT" || d == u"INTEGER") return TipoCampo::Lungo;
    if (d == u"REAL") return TipoCampo::Doppio;
    if (d == u"TEXT") return TipoCampo::Memo;
    return TipoCampo::Espressione;
}

}  // namespace

int InfoTabella::indice(const QString &colonna) const {
    for (int i = 0; i < colonne.size(); ++i)
        if (colonne[i].nome.compare(colonna, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Keeps 15 significant digits, which hides binary rounding: 0.1 + 0.2 gives "0,3". Large values
// take an exponent, so 1e20 gives "1E+20".
QString numeroItaliano(double v) {
    QString s = QString::number(v, 'g', 15);
    s.replace(u'.', u',');
    s.replace(u'e', u'E');
    return s;
}

// Only an invalid variant or a nullptr is bound as Null. A variant holding an empty text is valid
// and is bound as empty text, which keeps the two apart in the database.
void legaValore(sqlite3_stmt *s, int i, const QVariant &v) {
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr) {
        sqlite3_bind_null(s, i);
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Bool:
            // True is -1, the value that YESNO columns hold, so a bool parameter compares equal to
            // a stored True.
            sqlite3_bind_int(s, i, v.toBool() ? -1 : 0);
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            sqlite3_bind_int64(s, i, v.toLongLong());
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(s, i, v.toDouble());
            return;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime: {
            // Dates are stored as text in the form made by jet::testoData, which leggiValore turns
            // back with jet::dataDaTesto. The bytes are local to this block, hence the copy asked
            // for by SQLITE_TRANSIENT.
            const QByteArray t = jet::testoData(v).toUtf8();
            sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            return;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            return;
        }
    }
}

QVariant leggiValore(sqlite3_stmt *s, int i, TipoCampo tipo) {
    // Taken before any value is read, because sqlite3_column_text may convert the column, and its
    // type is undefined after that.
    const int tipoSql = sqlite3_column_type(s, i);
    if (tipoSql == SQLITE_NULL) return QVariant();
    const auto testo = [&] {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)),
                                 sqlite3_column_bytes(s, i));
    };
    const auto intero = [&]() -> QVariant {
        const qint64 n = sqlite3_column_int64(s, i);
        // 2147483647 comes back as an int and 2147483648 as a qlonglong, so a large number is not
        // cut short.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return int(n);
        return qlonglong(n);
    };
    switch (tipo) {
        case TipoCampo::Testo:
        case TipoCampo::Memo:
            return testo();
        case TipoCampo::Data: {
            const QString t = testo();
            const QVariant d = jet::dataDaTesto(t);
            // Text that cannot be read as a date is returned as it stands, not as Null, so the
            // caller still sees what the row holds.
            return d.isValid() ? d : QVariant(t);
        }
        case TipoCampo::SiNo:
            // Any stored value other than 0 reads as -1, so a 1 written by another tool also
            // compares equal to True.
            return sqlite3_column_int64(s, i) != 0 ? -1 : 0;
        case TipoCampo::Byte:
        case TipoCampo::Intero:
        case TipoCampo::Lungo:
        case TipoCampo::Contatore:
            return intero();
        case TipoCampo::Singolo:
        case TipoCampo::Doppio:
        case TipoCampo::Valuta:
            return sqlite3_column_double(s, i);
        case TipoCampo::Espressione:
            break;
    }
    // Only Espressione gets here, and Null has already returned, so the default case can only be
    // text.
    switch (tipoSql) {
        case SQLITE_INTEGER:
            return intero();
        case SQLITE_FLOAT:
            return sqlite3_column_double(s, i);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(s, i)),
                              sqlite3_column_bytes(s, i));
        default:
            return testo();
    }
}

// ---- statements ----

Istruzione::Istruzione(Connessione &c, const QString &sql) : c_(c), testo_(sql.toUtf8()) {
    // When prendi throws, the object was never built and its destructor does not run, so no
    // statement is handed back to the cache.
    s_ = c_.prendi(testo_);
}

Istruzione::~Istruzione() {
    c_.restituisci(testo_, s_);
}

void Istruzione::lega(const QVariantList &parametri) {
    // The counts must be equal: extra values are refused as well as missing ones. SQLite numbers
    // parameters from 1, hence the i + 1 in the loop below.
    if (parametri.size() != sqlite3_bind_parameter_count(s_))
        throw ErroreBasic(errn::TooFewParameters, QStringLiteral("parametri attesi %1, dati %2")
                                                      .arg(sqlite3_bind_parameter_count(s_))
                                                      .arg(parametri.size()));
    for (int i = 0; i < parametri.size(); ++i) legaValore(s_, i + 1, parametri[i]);
}

void Istruzione::lega(int i, const QVariant &valore) {
    legaValore(s_, i, valore);
}

bool Istruzione::passo() {
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // errore throws on every path, so no value needs returning after it.
    c_.errore(QString::fromUtf8(testo_));
}

sqlite3_stmt *Connessione::prendi(const QByteArray &sql) {
    // A statement leaves the cache while in use. A second Istruzione with the same text, alive at
    // the same time, therefore gets a statement of its own and cannot disturb the rows of the
    // first.
    if (auto it = libere_.find(sql); it != libere_.end()) {
        sqlite3_stmt *s = it.value();
        libere_.erase(it);
        return s;
    }
    sqlite3_stmt *s = nullptr;
    const char *coda = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &s, &coda) != SQLITE_OK)
        errore(QString::fromUtf8(sql));
    // SQLite prepares an empty text, or one with only comments, without error but gives no
    // statement.
    if (s == nullptr) throw ErroreBasic(errn::SyntaxError, QStringLiteral("istruzione vuota"));
    // SQLite compiles only the first statement and points coda at the rest. "DELETE FROM t; "
    // passes, while a second statement, or a comment after the semicolon, is refused instead of
    // being silently ignored.
    for (; coda != nullptr && *coda != '\0'; ++coda) {
        if (*coda != ' ' && *coda != '\n' && *coda != '\t' && *coda != '\r' && *coda != ';') {
            sqlite3_finalize(s);
            throw ErroreBasic(errn::TextAfterStatement, QString::fromUtf8(sql));
        }
    }
    return s;
}

void Connessione::restituisci(const QByteArray &sql, sqlite3_stmt *s) {
    // The reset ends the statement even if its rows were not all read, so outside a transaction it
    // gives up its read lock. Clearing the bindings keeps old values from reaching the next user.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // Happens when two statements with one text were in use together: the first returned is kept
    // and the second is freed.
    if (libere_.contains(sql)) {
        sqlite3_finalize(s);
        return;
    }
    // The cache is emptied whole when it holds 64 statements. It contains only idle ones, so those
    // in use are not touched.
    if (libere_.size() >= 64) {
        for (sqlite3_stmt *v : std::as_const(libere_)) sqlite3_finalize(v);
        libere_.clear();
    }
    libere_.insert(sql, s);
}

// ---- the connection ----

Connessione::Connessione(const QString &percorso) : percorso_(percorso) {}

Connessione::~Connessione() {
    // Statements go before the connection, because sqlite3_close_v2 leaves the database open until
    // its last statement is finalized.
    for (sqlite3_stmt *s : std::as_const(libere_)) sqlite3_finalize(s);
    sqlite3_close_v2(db_);
    std::lock_guard<std::recursive_mutex> g(registroMutex);
    auto it = registro().find(percorso_);
    // Another connection may already be registered under this path, so the entry is removed only
    // when its pointer is dead.
    if (it != registro().end() && it->second.expired()) registro().erase(it);
}

namespace {

// Every connection of the program is used by one thread at a time (the interface's), so SQLite's
// own locks around each call and the counting of its memory are left out. The sorter's helper
// threads of an index rebuild keep their own locks.
void configuraSQLite() {
    // sqlite3_config is accepted only before SQLite initializes itself, so apri calls this before
    // anything else. The static makes it run once.
    static const bool fatto = [] {
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)fatto;
}

}  // namespace

std::shared_ptr<Connessione> Connessione::apri(const QString &percorso, bool nuovo) {
    configuraSQLite();
    const QFileInfo fi(percorso);
    // Creating refuses anything already at the path, a directory included. Opening needs a regular
    // file, so a directory is reported as a database not found.
    if (nuovo && fi.exists()) throw ErroreBasic::suDatabase(errn::DatabaseExists, percorso, percorso);
    if (!nuovo && !fi.isFile()) throw ErroreBasic::suDatabase(errn::DatabaseNotFound, percorso, percorso);
    std::lock_guard<std::recursive_mutex> g(registroMutex);
    if (!nuovo) {
        const QString canonico = fi.canonicalFilePath();
        auto it = registro().find(canonico);
        if (it != registro().end())
            if (auto c = it->second.lock()) {
                auto t = registroTrattenute().find(canonico);
                // Kept only by the command (the registry's pointer is weak, c is this one) and the file
                // changed behind it: that connection is closed and the file opened again below.
                const bool superata = t != registroTrattenute().end() && t->second.c == c &&
                                      c.use_count() == 2 && !t->second.valida(impronta(canonico));
                // A use count of 2 means c here and the kept map. If a Database also holds the
                // connection the count is at least 3, and it is shared again even when the file
                // has changed, since its users must stay on one connection.
                if (!superata) {
                    trattieni(c);
                    return c;
                }
                // The entry goes first and then c, the last owner. The destructor thus closes the
                // old file and clears its registry entry before the file is opened again below.
                registroTrattenute().erase(t);
                c.reset();
            }
    }
    sqlite3 *db = nullptr;
    const int flag = SQLITE_OPEN_READWRITE | (nuovo ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(percorso).constData(), &db, flag, vfsGiornale());
    // SQLite usually gives a handle even when opening fails. It supplies the message and must
    // still be closed, after the message has been copied.
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        const QString descrizione = percorso + QStringLiteral(": ") + msg;
        if (nuovo) throw ErroreBasic::suFile(errn::PathNotFound, descrizione, percorso);
        throw ErroreBasic::suDatabase(errn::CannotOpenDatabase, descrizione, percorso);
    }
    // A missing file has no canonical path, so a new file's path is resolved only now that the
    // open has made it. From here c owns the handle, and a throw further down closes it.
    std::shared_ptr<Connessione> c(new Connessione(QFileInfo(percorso).canonicalFilePath()));
    c->db_ = db;
    sqlite3_extended_result_codes(db, 1);
    // With both settings off, a name in double quotes that matches no column is an error instead
    // of being taken as a text literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // A statement that finds the file locked retries for up to 2 seconds before failing with
    // SQLITE_BUSY, which errore reports as Locked.
    sqlite3_busy_timeout(db, 2000);
    // Must come before the CREATE TABLE below, whose key columns are NOCASE: their index has to be
    // ordered by this collation from the start.
    sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, collazioneNocase);
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "like", 2, det, nullptr, funzioneLike, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, det, nullptr, funzioneLike, nullptr, nullptr);
    sqlite3_create_function(db, "jet_concat", -1, det, nullptr, funzioneConcat, nullptr, nullptr);
    sqlite3_create_function(db, "jet_motivo", 1, det, nullptr, funzioneMotivo, nullptr, nullptr);
    // Reads the header (a file that is not a database fails here) and keeps the rollback journal.
    c->esegui(QStringLiteral("PRAGMA journal_mode = DELETE"));
    if (nuovo)
        c->esegui(QStringLiteral("CREATE TABLE %1 (tabella TEXT NOT NULL COLLATE NOCASE, campo TEXT NOT NULL "
                                 "COLLATE NOCASE, tipo TEXT NOT NULL, larghezza INT NOT NULL, "
                                 "PRIMARY KEY (tabella, campo)) STRICT")
                      .arg(QLatin1String(tabellaMetadati)));
    // Registered only once the setup has succeeded, so a connection that failed halfway is never
    // found by a later apri.
    registro()[c->percorso_] = c;
    trattieni(c);
    return c;
}

ConnessioniDelComando::ConnessioniDelComando() {
    std::lock_guard<std::recursive_mutex> g(registroMutex);
    // Only the outermost object takes a new number; nested ones raise the depth and leave
    // comandoAttuale alone.
    if (livelloComando++ == 0) comandoAttuale = ++ultimoComando;
}

ConnessioniDelComando::~ConnessioniDelComando() {
    std::map<QString, Trattenuta> chiuse;
    {
        std::lock_guard<std::recursive_mutex> g(registroMutex);
        if (--livelloComando > 0) return;
        comandoAttuale = 0;
        // The swap empties the shared map under the lock, and the connections are released when
        // chiuse is destroyed. One that a Database still holds stays open until that Database
        // goes.
        chiuse.swap(registroTrattenute());
    }
    // Closed here, outside the lock that each connection's destructor takes again.
}

quint64 ConnessioniDelComando::comandoInCorso() {
    std::lock_guard<std::recursive_mutex> g(registroMutex);
    return comandoAttuale;
}

int ConnessioniDelComando::trattenute() {
    std::lock_guard<std::recursive_mutex> g(registroMutex);
    return int(registroTrattenute().size());
}

void Connessione::esegui(const QString &sql) {
    Istruzione i(*this, sql);
    while (i.passo()) {
    }
}

// Call it straight after the failing SQLite call, since the code and message belong to the
// connection's latest call. It never returns.
void Connessione::errore(const QString &sql) const {
    const int ext = sqlite3_extended_errcode(db_);
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
    const QString descr = sql.isEmpty() ? msg : msg + QStringLiteral(" [") + sql + u']';
    // Every error of the engine names the database; a missing table names the table as well.
    auto su = [this](int numero, const QString &descrizione, const QString &tabella = {}) {
        return ErroreBasic::suDatabase(numero, descrizione, percorso_, tabella);
    };
    int n = errn::DatabaseError;
    QString tabella;
    switch (ext) {
        case SQLITE_CONSTRAINT_CHECK: {
            // The message ends with the name of the constraint. One named lunghezza_Nome is a
            // width check, and "Nome" alone becomes the description; other CHECK rules keep the
            // full message and the SQL.
            const QString prefisso = QStringLiteral("CHECK constraint failed: lunghezza_");
            if (msg.startsWith(prefisso)) throw su(errn::FieldTooSmall, msg.mid(prefisso.size()));
            throw su(errn::ValidationRule, descr);
        }
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
            throw su(errn::DuplicateKey, descr);
        case SQLITE_CONSTRAINT_NOTNULL:
            throw su(errn::NullNotAllowed, descr);
        case SQLITE_CONSTRAINT_DATATYPE:
            throw su(errn::TypeMismatchCriteria, descr);
        default:
            break;
    }
    // The low byte of an extended code is the primary one: 517, a form of SQLITE_BUSY, gives 517 &
    // 0xff = 5, which is SQLITE_BUSY.
    switch (ext & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            n = errn::Locked;
            break;
        case SQLITE_READONLY:
            n = errn::ReadOnly;
            break;
        case SQLITE_NOTADB:
            n = errn::UnrecognizedFormat;
            break;
        case SQLITE_CANTOPEN:
        case SQLITE_CORRUPT:
            n = errn::CannotOpenDatabase;
            break;
        case SQLITE_RANGE:
            n = errn::TooFewParameters;
            break;
        case SQLITE_ERROR:
            // SQLITE_ERROR covers many failures, so the message text decides. "no such table:
            // main.Soci" gives InputTableNotFound, and the table name is cut to "Soci", without
            // the schema before the dot.
            if (msg.startsWith(QLatin1String("no such table"))) {
                n = errn::InputTableNotFound;
                tabella = msg.mid(msg.indexOf(u':') + 1).trimmed();
                if (const int punto = tabella.lastIndexOf(u'.'); punto >= 0) tabella = tabella.mid(punto + 1);
            }
            else if (msg.startsWith(QLatin1String("no such column")))
                n = errn::TooFewParameters;
            else if (msg.startsWith(QLatin1String("table")) && msg.endsWith(QLatin1String("already exists")))
                n = errn::TableExists;
            else if (msg.startsWith(QLatin1String("index")) && msg.endsWith(QLatin1String("already exists")))
                n = errn::IndexExists;
            else
                n = errn::SyntaxError;
            break;
        default:
            break;
    }
    throw su(n, descr, tabella);
}

std::shared_ptr<const jet::SqlTradotto> Connessione::traduzione(const QString &jetSql) {
    if (auto it = traduzioni_.constFind(jetSql); it != traduzioni_.constEnd()) return it.value();
    // A text that jet::traduci refuses throws here, so it is not cached. Clearing the full cache
    // below drops only the map's references; callers keep their translations through the shared
    // pointer.
    auto t = std::make_shared<const jet::SqlTradotto>(jet::traduci(jetSql));
    if (traduzioni_.size() >= 64) traduzioni_.clear();
    traduzioni_.insert(jetSql, t);
    return t;
}

// The result belongs to schema_ and is valid only while its entry stays there. A missing table
// gives a null pointer and is not remembered, so a table created later is found.
const InfoTabella *Connessione::tabella(const QString &nome) {
    const QString chiave = nome.toLower();
    if (auto it = schema_.find(chiave); it != schema_.end()) return it.value().get();
    auto t = std::make_shared<InfoTabella>();
    {
        Istruzione q(*this,
                     QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 "
                                    "COLLATE NOCASE"));
        q.lega(1, nome);
        if (!q.passo()) return nullptr;
        // The name as the database spells it replaces the one asked for, and the queries below use
        // it.
        t->nome = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 0)));
    }
    {
        Istruzione q(*this, QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?1)"));
        q.lega(1, t->nome);
        while (q.passo()) {
            InfoColonna c;
            c.nome = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 0)));
            c.tipo =
                tipoSqlite(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 1))));
            if (sqlite3_column_type(q.s(), 2) != SQLITE_NULL)
                c.predefinito =
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 2)));
            // pk is 0 for a column outside the primary key, otherwise its position in the key
            // counted from 1.
            c.chiave = sqlite3_column_int(q.s(), 3) > 0;
            t->colonne << c;
        }
    }
    bool conMetadati = false;
    {
        // Checked first because a file made by another tool may lack this table, and selecting
        // from it would throw. The kinds taken from the SQLite types then remain.
        Istruzione q(*this, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
        q.lega(1, QLatin1String(tabellaMetadati));
        conMetadati = q.passo();
    }
    if (conMetadati) {
        Istruzione q(*this, QStringLiteral("SELECT campo, tipo, larghezza FROM %1 WHERE tabella = ?1")
                                .arg(QLatin1String(tabellaMetadati)));
        q.lega(1, t->nome);
        while (q.passo()) {
            const int i =
                t->indice(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 0))));
            // A metadata row for a column the table does not have is passed over.
            if (i < 0) continue;
            t->colonne[i].tipo = tipoMetadati(
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 1))));
            t->colonne[i].larghezza = sqlite3_column_int(q.s(), 2);
        }
    }
    // Follows the metadata step because a default is read by the column's final kind: a date
    // default becomes a date only once the column is known as Data.
    for (int i = 0; i < t->colonne.size(); ++i) {
        InfoColonna &c = t->colonne[i];
        if (c.tipo == TipoCampo::Contatore) t->contatore = i;
        if (c.predefinito.isValid()) {
            // The DEFAULT clause is SQL text of this table's own schema.
            const QString espr = c.predefinito.toString();
            // Cleared before the expression is evaluated, so one that cannot be computed leaves
            // the column without a default instead of with its SQL text.
            c.predefinito = QVariant();
            // Prepared directly, not through an Istruzione, so that a failure is passed over
            // instead of thrown. Finalizing a null statement does nothing.
            sqlite3_stmt *s = nullptr;
            const QByteArray q = (QStringLiteral("SELECT ") + espr).toUtf8();
            if (sqlite3_prepare_v2(db_, q.constData(), int(q.size()), &s, nullptr) == SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                c.predefinito = leggiValore(s, 0, c.tipo);
            sqlite3_finalize(s);
        }
    }
    // Stored only when complete, so an error thrown above leaves no half-filled table in the
    // cache.
    schema_.insert(chiave, t);
    return t.get();
}

}  // namespace talmor
