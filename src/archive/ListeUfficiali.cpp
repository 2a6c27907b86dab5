#include "archive/ListeUfficiali.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/DbConnessione.h"
#include "platform/Errore.h"
#include "platform/JetSql.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace talmor {

namespace {

using std::string_view;

// ---- text of the Basic runtime on single-byte text ----

string_view trim(string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Mid(s, inizio, lunghezza), 1-based; what lies beyond the end is empty.
string_view mid(string_view s, int inizio, int lunghezza) {
    const size_t da = size_t(std::max(inizio, 1) - 1);
    if (da >= s.size()) return {};
    return s.substr(da, size_t(lunghezza));
}

bool soloCifre(string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ascii(string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A short text built in place, without allocating.
struct Breve {
    std::array<char, 40> c{};
    int n = 0;
    void aggiungi(string_view s) {
        for (char x : s)
            if (n < int(c.size())) c[size_t(n++)] = x;
    }
    string_view vista() const { return {c.data(), size_t(n)}; }
};

// Val of a field, and the number as a text column stores it (its digits; a fraction with the
// decimal comma, as the system writes numbers). The usual case is read here: digits, then nothing
// or blanks and a character that cannot continue a number (the identification number is read from
// the line's first ten characters, which hold the start of the name too). Anything else goes
// through the runtime's Val.
void numeroInTesto(string_view campo, double &valore, Breve &testo) {
    testo.n = 0;
    size_t i = 0;
    long long n = 0;
    while (i < campo.size() && i < 15 && campo[i] >= '0' && campo[i] <= '9') n = n * 10 + (campo[i++] - '0');
    size_t j = i;
    while (j < campo.size() && (campo[j] == ' ' || campo[j] == '\t' || campo[j] == '\n')) ++j;
    const bool semplice =
        i > 0 && (j == campo.size() || !std::strchr("0123456789.EeDd", campo[j]) || campo[j] == '\0');
    if (semplice) {
        valore = double(n);
        const auto r = std::to_chars(testo.c.data(), testo.c.data() + testo.c.size(), n);
        testo.n = int(r.ptr - testo.c.data());
        return;
    }
    valore = basic::Val(daCp1252(campo.data(), qsizetype(campo.size())));
    testo.aggiungi(basic::CStr(valore).toLatin1().toStdString());
}

std::optional<QDate> dataGMA(string_view testo) {
    std::array<string_view, 3> parti;
    size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        const size_t j = k < 2 ? testo.find('/', i) : testo.size();
        if (j == string_view::npos) return std::nullopt;
        parti[size_t(k)] = trim(testo.substr(i, j - i));
        i = j + 1;
    }
    const auto numero = [](string_view s, size_t massimo, int &n) {
        if (!soloCifre(s) || s.size() > massimo) return false;
        n = 0;
        for (char x : s) n = n * 10 + (x - '0');
        return true;
    };
    int g = 0, m = 0, a = 0;
    if (!numero(parti[0], 2, g) || !numero(parti[1], 2, m) || !numero(parti[2], 4, a)) return std::nullopt;
    if (parti[2].size() <= 2) a += a < 30 ? 2000 : 1900;
    const QDate d(a, m, g);
    if (!d.isValid()) return std::nullopt;
    return d;
}

// ---- a FIDE line, read without allocating ----

struct CampiFide {
    Breve id, nome, titolo, nazione, ro, partite, nascita;
    bool conNascita = false;
    char sesso = 'm';
    bool attivo = false;
};

void leggiFide(string_view riga, CampiFide &f) {
    // The line is read as one item: its leading blanks and tabs are dropped.
    while (!riga.empty() && (riga.front() == ' ' || riga.front() == '\t')) riga.remove_prefix(1);
    double id = 0;
    numeroInTesto(trim(mid(riga, 1, 10)), id, f.id);
    const int s = id > 9999999 ? 1 : id < 1000000 ? -1 : 0;

    // Of the 30 characters of the name only 29 are used; runs of blanks become one blank, and the
    // blanks at both ends go.
    f.nome.n = 0;
    bool blank = false;
    for (char x : mid(riga, 8 + s, 29)) {
        if (x == ' ') {
            blank = f.nome.n > 0;
            continue;
        }
        if (blank) f.nome.aggiungi(" ");
        blank = false;
        f.nome.aggiungi(string_view(&x, 1));
    }

    f.titolo.n = 0;
    f.titolo.aggiungi(trim(mid(riga, 39 + s, 2)));
    if (f.titolo.n == 0) f.titolo.aggiungi(" ");
    f.nazione.n = 0;
    f.nazione.aggiungi(trim(mid(riga, 41 + s, 3)));
    double v = 0;
    numeroInTesto(trim(mid(riga, 44 + s, 4)), v, f.ro);
    numeroInTesto(trim(mid(riga, 48 + s, 3)), v, f.partite);

    f.nascita.n = 0;
    f.nascita.aggiungi(trim(mid(riga, 51 + s, 2)));
    f.nascita.aggiungi("/");
    f.nascita.aggiungi(trim(mid(riga, 53 + s, 2)));
    f.nascita.aggiungi("/19");
    f.nascita.aggiungi(trim(mid(riga, 55 + s, 2)));
    f.conNascita = dataGMA(f.nascita.vista()).has_value();

    const string_view flag = trim(mid(riga, 60 + s, 1));
    f.sesso = flag == "w" ? 'w' : 'm';
    f.attivo = flag == "i";
}

QString testo(string_view s) {
    return daCp1252(s.data(), qsizetype(s.size()));
}

// ---- reading the files ----

[[noreturn]] void erroreLettura(const QIODevice &d) {
    throw ErroreBasic(errn::DeviceIO, d.errorString());
}

// Reads up to n bytes; fewer only at the end of the data.
qint64 leggiTutto(QIODevice &d, char *buffer, qint64 n) {
    qint64 letti = 0;
    while (letti < n) {
        const qint64 r = d.read(buffer + letti, n - letti);
        if (r < 0) erroreLettura(d);
        if (r == 0) break;
        letti += r;
    }
    return letti;
}

// Calls f with each whole 100-byte record, first to last; a trailing piece shorter is ignored.
template <class F>
qint64 perOgniRecord(QIODevice &lista, F f) {
    QByteArray r(kLunghezzaRecordEloFsi, '\0');
    qint64 n = 0;
    while (leggiTutto(lista, r.data(), kLunghezzaRecordEloFsi) == kLunghezzaRecordEloFsi) {
        f(r);
        ++n;
    }
    return n;
}

// A prepared statement of the connection run once per row: values bound, one step, reset.
class Riga {
public:
    Riga(Connessione &c, const QString &sql) : i_(c, sql) {}
    sqlite3_stmt *s() const { return i_.s(); }
    void testo(int k, string_view v) {
        if (ascii(v)) {
            sqlite3_bind_text(s(), k, v.data(), int(v.size()), SQLITE_STATIC);
        } else {
            const QByteArray u = daCp1252(v.data(), qsizetype(v.size())).toUtf8();
            sqlite3_bind_text(s(), k, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        }
    }
    void valore(int k, const QVariant &v) { legaValore(s(), k, v); }
    // Steps once; true when a row is there. riavvia() resets the statement for the next row, whose
    // values are all bound again.
    bool passo() { return i_.passo(); }
    void riavvia() { sqlite3_reset(s()); }
    void esegui() {
        i_.passo();
        riavvia();
    }

private:
    Istruzione i_;
};

// Calls f with each line of the FIDE list, without its line end, reading the list a block at a time.
// Each block loses its commas and, when there is a copy, goes to it before its lines are read. A line
// ends at CR LF, CR or LF; the line end that closes the file gives no line.
template <class F>
void perOgniRigaSenzaVirgole(QIODevice &lista, QIODevice *copia, F f) {
    constexpr qint64 kBlocco = 1 << 20;
    std::vector<char> blocco(static_cast<size_t>(kBlocco));
    std::string riga;
    bool inRiga = false;  // some character read since the last line end
    bool dopoCR = false;
    for (;;) {
        qint64 n = lista.read(blocco.data(), kBlocco);
        if (n < 0) erroreLettura(lista);
        if (n == 0) break;
        const auto fine = std::remove(blocco.begin(), blocco.begin() + n, ',');
        n = qint64(fine - blocco.begin());
        if (copia && copia->write(blocco.data(), n) != n)
            throw ErroreBasic(errn::DeviceIO, copia->errorString());
        const char *p = blocco.data();
        const char *const e = p + n;
        while (p < e) {
            if (dopoCR && *p == '\n') {
                dopoCR = false;
                ++p;
                continue;
            }
            dopoCR = false;
            const char *a = p;
            while (p < e && *p != '\r' && *p != '\n') ++p;
            if (p == e) {
                riga.append(a, size_t(p - a));
                inRiga = true;
                break;
            }
            // A whole line: straight from the block when nothing of it was carried over.
            if (inRiga) {
                riga.append(a, size_t(p - a));
                f(string_view(riga));
                riga.clear();
                inRiga = false;
            } else {
                f(string_view(a, size_t(p - a)));
            }
            dopoCR = *p == '\r';
            ++p;
        }
    }
    if (inRiga) f(string_view(riga));
}

// The FIDE list read on a thread of its own: its blocks lose their commas and go to the copy, its lines
// are split into fields, kRighe lines a batch, while the caller stores the batches already read. On a
// large list the reading takes about a third of the time of the storing, which now runs beside it.
// The batches lie in a few slots used in turn, so the memory is the same for a list of any size.
class LettoreFide {
public:
    static constexpr int kRighe = 2048;
    // The widths of the eight text columns, in the order of CampiFide's texts.
    using Larghezze = std::array<int, 8>;
    struct Lotto {
        std::vector<CampiFide> campi = std::vector<CampiFide>(kRighe);
        int n = 0;
        bool entro = false;  // every text of the batch within its column's width
    };

    // Without widths no batch is said to fit.
    LettoreFide(QIODevice &lista, QIODevice &copia, const std::optional<Larghezze> &larghezze)
        : lista_(lista), copia_(copia), larghezze_(larghezze), t_([this] { leggi(); }) {}
    // Stops the reading when the caller gives up before the end (a row refused, say).
    ~LettoreFide() {
        {
            std::lock_guard<std::mutex> g(m_);
            fermo_ = true;
        }
        cv_.notify_all();
        t_.join();
    }

    // The next batch in the list's order, until rilascia() gives it back; nullptr once the list is
    // over. An error of the reading (or of the copy) comes out here.
    const Lotto *prossimo() {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [&] { return pieni_ > 0 || finito_ || errore_; });
        if (errore_) std::rethrow_exception(errore_);
        if (pieni_ == 0) return nullptr;
        return &lotti_[size_t(testa_)];
    }
    void rilascia() {
        {
            std::lock_guard<std::mutex> g(m_);
            --pieni_;
            testa_ = (testa_ + 1) % kLotti;
        }
        cv_.notify_all();
    }

private:
    static constexpr int kLotti = 4;
    struct Fermato {};

    void leggi() {
        try {
            Lotto *lotto = libero();
            perOgniRigaSenzaVirgole(lista_, &copia_, [&](string_view riga) {
                CampiFide &f = lotto->campi[size_t(lotto->n)];
                leggiFide(riga, f);
                // A text's bytes are its characters, one each in the code page: never fewer than
                // SQLite counts in it.
                // Sex is one character, within any width.
                if (lotto->entro) {
                    const Larghezze &w = *larghezze_;
                    lotto->entro = f.id.n <= w[0] && f.nome.n <= w[1] && f.titolo.n <= w[2] && f.nazione.n <= w[3] &&
                                   f.ro.n <= w[4] && f.partite.n <= w[5] && (!f.conNascita || f.nascita.n <= w[6]);
                }
                if (++lotto->n == kRighe) {
                    pubblica();
                    lotto = libero();
                }
            });
            if (lotto->n > 0) pubblica();
            std::lock_guard<std::mutex> g(m_);
            finito_ = true;
        } catch (const Fermato &) {
        } catch (...) {
            std::lock_guard<std::mutex> g(m_);
            errore_ = std::current_exception();
        }
        cv_.notify_all();
    }
    // The slot after the last one filled, once the caller has given it back.
    Lotto *libero() {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [&] { return pieni_ < kLotti || fermo_; });
        if (fermo_) throw Fermato{};
        Lotto *lotto = &lotti_[size_t(coda_)];
        lotto->n = 0;
        lotto->entro = larghezze_.has_value();
        return lotto;
    }
    void pubblica() {
        {
            std::lock_guard<std::mutex> g(m_);
            ++pieni_;
            coda_ = (coda_ + 1) % kLotti;
        }
        cv_.notify_all();
    }

    QIODevice &lista_;
    QIODevice &copia_;
    const std::optional<Larghezze> larghezze_;
    std::array<Lotto, kLotti> lotti_;
    std::mutex m_;
    std::condition_variable cv_;
    int pieni_ = 0, testa_ = 0, coda_ = 0;
    bool finito_ = false, fermo_ = false;
    std::exception_ptr errore_;
    std::thread t_;
};

// The widths of EloFIDE's text columns, when its checks are those widths and nothing else (each
// text column has its one check, and the table no other); otherwise none.
std::optional<LettoreFide::Larghezze> larghezzeFide(Connessione &c) {
    const InfoTabella *t = c.tabella(QStringLiteral("EloFIDE"));
    if (!t) return std::nullopt;
    int testi = 0;
    for (const InfoColonna &col : t->colonne)
        if (col.tipo == TipoCampo::Testo) ++testi;
    QString sql;
    {
        Istruzione q(c, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
        q.lega(1, t->nome);
        if (!q.passo()) return std::nullopt;
        sql = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 0)));
    }
    if (sql.count(QStringLiteral("CHECK"), Qt::CaseInsensitive) != testi) return std::nullopt;
    LettoreFide::Larghezze w{};
    const char *const nomi[] = {"ID_NUMBER", "NAME", "TITLE", "COUNTRY", "RO", "GAMES", "BIRTHDAY", "Sex"};
    for (size_t k = 0; k < w.size(); ++k) {
        const int i = t->indice(QLatin1String(nomi[k]));
        if (i < 0 || t->colonne[i].tipo != TipoCampo::Testo || t->colonne[i].larghezza <= 0) return std::nullopt;
        w[k] = t->colonne[i].larghezza;
    }
    return w;
}

// SQLite's checks switched off on the connection while rows known to pass them go in, and on again
// for the others and at the end, however it comes. Changing the setting makes SQLite prepare the
// statements again, with or without the checks, before their next step.
class ControlliSospesi {
public:
    explicit ControlliSospesi(Connessione &c) : c_(c) {}
    ~ControlliSospesi() {
        try {
            spegni(false);
        } catch (...) {
        }
    }
    void spegni(bool s) {
        if (s == spenti_) return;
        c_.esegui(s ? QStringLiteral("PRAGMA ignore_check_constraints = ON")
                    : QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        spenti_ = s;
    }

private:
    Connessione &c_;
    bool spenti_ = false;
};

// The indexes of a table, dropped for a bulk load and made again from their own definitions once the
// rows are in: building an index over two million rows at once costs a fraction of keeping it in
// order row by row. Used inside the load's transaction, so a rollback gives them back unchanged.
class IndiciSospesi {
    static constexpr int kThreadOrdinamento = 4;

public:
    IndiciSospesi(Connessione &c, const QString &tabella) : c_(c) {
        {
            Istruzione q(c, QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND "
                                           "tbl_name = ?1 COLLATE NOCASE AND sql IS NOT NULL"));
            q.lega(1, tabella);
            while (q.passo()) {
                nomi_ << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 0)));
                definizioni_ << QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(q.s(), 1)));
            }
        }
        for (const QString &n : std::as_const(nomi_))
            c.esegui(QStringLiteral("DROP INDEX ") + jet::identificatore(n));
    }
    // SQLite sorts the keys of each index with helper threads of its own, joined before the
    // statement returns; the connection goes back to sorting alone afterwards.
    void ricrea() {
        c_.esegui(QStringLiteral("PRAGMA threads = %1").arg(kThreadOrdinamento));
        try {
            for (const QString &d : std::as_const(definizioni_)) c_.esegui(d);
        } catch (...) {
            c_.esegui(QStringLiteral("PRAGMA threads = 0"));
            throw;
        }
        c_.esegui(QStringLiteral("PRAGMA threads = 0"));
    }

private:
    Connessione &c_;
    QStringList nomi_, definizioni_;
};

QVariant data(const std::optional<QDate> &d) {
    return d ? QVariant(*d) : QVariant();
}

QVariant intero(const QString &campo) {
    return int(basic::CLng(basic::Val(campo)));
}

void apriLista(QFile &f) {
    if (!f.exists()) throw ErroreBasic(errn::FileNotFound, f.fileName());
    if (!f.open(QIODevice::ReadOnly)) throw ErroreBasic(errn::PathFileAccess, f.fileName());
}

}  // namespace

std::optional<QDate> dataGiornoMeseAnno(QStringView testo) {
    for (QChar c : testo)
        if (c.unicode() >= 0x80) return std::nullopt;
    const QByteArray b = testo.toLatin1();
    return dataGMA(string_view(b.constData(), size_t(b.size())));
}

RecordEloFsi leggiRecordEloFsi(const QByteArray &record) {
    if (record.size() != kLunghezzaRecordEloFsi) throw std::logic_error("RecordEloFSI: 100 byte");
    const QString r = daCp1252(record);
    const auto campo = [&](int offset, int larghezza) { return r.mid(offset, larghezza); };
    RecordEloFsi e;
    e.CognomeNome = basic::Trim(campo(0, 25)).replace(u'-', u' ');
    e.Provincia = basic::Left(basic::Trim(campo(25, 3)) + QStringLiteral(".."), 2);
    e.Categoria = campo(28, 2);
    e.Elo = campo(32, 4);
    e.Kappa = campo(36, 2);
    e.EloFide = campo(38, 4);
    const QString nascita = campo(45, 6);
    QString giorno = nascita.left(2);
    if (giorno == u"00") giorno = QStringLiteral("01");
    e.DataDiNascita =
        dataGiornoMeseAnno(giorno + u'/' + nascita.mid(2, 2) + QStringLiteral("/19") + nascita.right(2));
    const QString lista = campo(52, 6);
    giorno = lista.left(2);
    if (giorno == u"00") giorno = QStringLiteral("01");
    e.DataAggiornamento = dataGiornoMeseAnno(giorno + u'/' + lista.mid(2, 2) + u'/' + lista.right(2));
    e.IDElo = basic::Trim(campo(58, 20));
    return e;
}

QString chiaveRapid(const QString &IDElo) {
    return basic::Right(QStringLiteral("0000000") + basic::Trim(IDElo), 7);
}

RigaEloFide leggiRigaEloFide(const QByteArray &riga) {
    CampiFide f;
    leggiFide(string_view(riga.constData(), size_t(riga.size())), f);
    RigaEloFide r;
    r.ID_NUMBER = testo(f.id.vista());
    r.NAME = testo(f.nome.vista());
    r.TITLE = testo(f.titolo.vista());
    r.COUNTRY = testo(f.nazione.vista());
    r.RO = testo(f.ro.vista());
    r.GAMES = testo(f.partite.vista());
    if (f.conNascita) r.BIRTHDAY = testo(f.nascita.vista());
    r.Sex = QChar::fromLatin1(f.sesso);
    r.ACTIVE = f.attivo;
    return r;
}

qint64 importaEloItalia(Database &db, QIODevice &lista) {
    Transazione t(db);
    db.esegui(QStringLiteral("DELETE FROM Elofsi"));
    Riga ins(db.connessione(),
             QStringLiteral("INSERT INTO Elofsi (CognomeNome, Categoria, Provincia, EloItalia, KappaItalia, "
                            "EloFide, \"Data di nascita\", DataAggiornamento, IDElo) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const qint64 n = perOgniRecord(lista, [&](const QByteArray &r) {
        const RecordEloFsi e = leggiRecordEloFsi(r);
        ins.valore(1, e.CognomeNome);
        ins.valore(2, e.Categoria);
        ins.valore(3, e.Provincia);
        ins.valore(4, intero(e.Elo));
        ins.valore(5, intero(e.Kappa));
        ins.valore(6, intero(e.EloFide));
        ins.valore(7, data(e.DataDiNascita));
        ins.valore(8, data(e.DataAggiornamento));
        ins.valore(9, e.IDElo);
        ins.esegui();
    });
    t.conferma();
    return n;
}

qint64 importaEloRapid(Database &db, QIODevice &lista) {
    Transazione t(db);
    Connessione &c = db.connessione();
    // The first row with the code, in table order (the index on IDElo keeps the rows of one code in it).
    Riga cerca(c, QStringLiteral("SELECT rowid FROM Elofsi WHERE IDElo = ? ORDER BY rowid LIMIT 1"));
    Riga cambia(c, QStringLiteral("UPDATE Elofsi SET EloRapid = ?, KappaRapid = ? WHERE rowid = ?"));
    Riga ins(c, QStringLiteral("INSERT INTO Elofsi (CognomeNome, Categoria, Provincia, EloRapid, KappaRapid, "
                               "EloFide, \"Data di nascita\", IDElo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const qint64 n = perOgniRecord(lista, [&](const QByteArray &r) {
        const RecordEloFsi e = leggiRecordEloFsi(r);
        const QString chiave = chiaveRapid(e.IDElo);
        cerca.valore(1, chiave);
        const bool trovato = cerca.passo();
        const qint64 id = trovato ? sqlite3_column_int64(cerca.s(), 0) : 0;
        cerca.riavvia();
        if (trovato) {
            cambia.valore(1, e.Elo);
            cambia.valore(2, e.Kappa);
            cambia.valore(3, id);
            cambia.esegui();
        } else {
            ins.valore(1, e.CognomeNome);
            ins.valore(2, e.Categoria);
            ins.valore(3, e.Provincia);
            ins.valore(4, e.Elo);
            ins.valore(5, e.Kappa);
            ins.valore(6, intero(e.EloFide));
            ins.valore(7, data(e.DataDiNascita));
            ins.valore(8, chiave);
            ins.esegui();
        }
    });
    t.conferma();
    return n;
}

qint64 importaEloFIDE(Database &db, QIODevice &lista, QIODevice &copia) {
    Transazione t(db);
    db.esegui(QStringLiteral("DELETE FROM EloFIDE"));
    IndiciSospesi indici(db.connessione(), QStringLiteral("EloFIDE"));
    // The rows go in kRighePerLotto at a time, through one statement of as many rows, bound where the
    // reader's batch holds them; the last lines, fewer than a statement, go one by one.
    constexpr int kRighePerLotto = 64;
    static_assert(LettoreFide::kRighe % kRighePerLotto == 0);
    constexpr int kColonne = 9;
    const QString colonne = QStringLiteral(
        "INSERT INTO EloFIDE (ID_NUMBER, NAME, TITLE, COUNTRY, RO, GAMES, BIRTHDAY, Sex, ACTIVE) VALUES ");
    const QString valori = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QStringList lotto;
    for (int i = 0; i < kRighePerLotto; ++i) lotto << valori;
    Riga insLotto(db.connessione(), colonne + lotto.join(QStringLiteral(", ")));
    Riga ins(db.connessione(), colonne + valori);
    const auto lega = [](Riga &r, int base, const CampiFide &f) {
        r.testo(base + 1, f.id.vista());
        r.testo(base + 2, f.nome.vista());
        r.testo(base + 3, f.titolo.vista());
        r.testo(base + 4, f.nazione.vista());
        r.testo(base + 5, f.ro.vista());
        r.testo(base + 6, f.partite.vista());
        if (f.conNascita)
            r.testo(base + 7, f.nascita.vista());
        else
            sqlite3_bind_null(r.s(), base + 7);
        r.testo(base + 8, string_view(&f.sesso, 1));
        sqlite3_bind_int(r.s(), base + 9, f.attivo ? -1 : 0);
    };
    // The table's checks are its columns' widths, which the reader measures on every line: a batch
    // whose texts all fit goes in without SQLite checking them again; a batch with a text too long
    // for its column goes in with the checks, and the error is SQLite's own.
    qint64 righe = 0;
    {
        ControlliSospesi controlli(db.connessione());
        LettoreFide lettore(lista, copia, larghezzeFide(db.connessione()));
        while (const LettoreFide::Lotto *l = lettore.prossimo()) {
            controlli.spegni(l->entro);
            int i = 0;
            for (; i + kRighePerLotto <= l->n; i += kRighePerLotto) {
                for (int k = 0; k < kRighePerLotto; ++k)
                    lega(insLotto, k * kColonne, l->campi[size_t(i + k)]);
                insLotto.esegui();
            }
            for (; i < l->n; ++i) {
                lega(ins, 0, l->campi[size_t(i)]);
                ins.esegui();
            }
            righe += l->n;
            lettore.rilascia();
        }
    }
    indici.ricrea();
    if (auto *file = qobject_cast<QFileDevice *>(&copia); file && !file->flush())
        throw ErroreBasic(errn::DeviceIO, copia.errorString());
    t.conferma();
    return righe;
}

qint64 leggiListaEloFIDE(QIODevice &lista) {
    CampiFide f;
    qint64 righe = 0;
    perOgniRigaSenzaVirgole(lista, nullptr, [&](string_view riga) {
        leggiFide(riga, f);
        ++righe;
    });
    return righe;
}

qint64 importaEloItalia(Database &db, const QString &lista) {
    QFile f(lista);
    apriLista(f);
    return importaEloItalia(db, f);
}

qint64 importaEloRapid(Database &db, const QString &lista) {
    QFile f(lista);
    apriLista(f);
    return importaEloRapid(db, f);
}

qint64 importaEloFIDE(Database &db, const QString &lista, const QString &copia) {
    QFile f(lista);
    apriLista(f);
    QFile c(copia);
    if (!c.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw ErroreBasic(errn::PathFileAccess, copia);
    const qint64 n = importaEloFIDE(db, f, c);
    c.close();
    if (c.error() != QFileDevice::NoError) throw ErroreBasic(errn::DeviceIO, copia);
    return n;
}

bool contieneListaEloFIDE(const QString &lista) {
    QFile f(lista);
    apriLista(f);
    bool trovata = false;
    perOgniRigaSenzaVirgole(f, nullptr, [&](string_view riga) {
        if (trovata) return;
        // The identification number as the import reads it: the line's leading blanks and tabs
        // dropped, then its first ten characters, of which the name may take those after the digits.
        while (!riga.empty() && (riga.front() == ' ' || riga.front() == '\t')) riga.remove_prefix(1);
        double id = 0;
        Breve testo;
        numeroInTesto(trim(mid(riga, 1, 10)), id, testo);
        trovata = id > 0;
    });
    return trovata;
}

bool contieneListaEloFsi(const QString &lista) {
    QFile f(lista);
    apriLista(f);
    bool trovata = false;
    perOgniRecord(f, [&](const QByteArray &r) {
        if (!trovata) trovata = !leggiRecordEloFsi(r).CognomeNome.trimmed().isEmpty();
    });
    return trovata;
}

std::optional<QString> percorsoCopiaSenzaVirgole(const QString &lista) {
    const QString scritto = basic::Left(lista, std::max(0, basic::Len(lista) - 3)) + QStringLiteral("BAK");
    const QFileInfo fi(scritto);
    const QString copia = percorsoSenzaCaso(fi.absolutePath(), fi.fileName());
    const QFileInfo a(copia), b(lista);
    if (a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath()) return std::nullopt;
    return copia;
}

}  // namespace talmor
