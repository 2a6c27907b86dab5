/*
 * Turns one statement of Jet SQL into SQL for SQLite, and converts dates to and from the text form
 * the database stores. The statement is cut into tokens, the rewriting (dates, True and False,
 * LIKE patterns, the & operator, table definitions) is done on the token list, and the list is
 * then printed back as text with names and strings quoted for SQLite. traduci drives this: values
 * are rewritten first, then the first words choose how the statement is handled. Bad input leaves
 * as an ErroreBasic, so a caller gets either a whole translation or an exception. Apart from
 * constant tables and compiled expressions, no state is kept between calls.
 */
#include "platform/JetSql.h"

#include <QRegularExpression>
#include <vector>

#include "platform/Errore.h"

namespace talmor::jet {

namespace {

// Parola is a bare word and Nome a name in brackets or backquotes. Keyword tests look at Parola
// alone, so [Order] stays a column name where Order would be a keyword.
enum class T { Parola, Nome, Stringa, Data, Numero, Parametro, Simbolo };

struct Tok {
    T t;
    QString s;      // word or symbol as written; the value of a literal or of a quoted name
    // scrivi prints one blank where this is true, so rewritten tokens must set it themselves or
    // words would run together.
    bool spazio;    // blank (or comment) before it
    // Used to cut pieces out of the source. Tokens made during rewriting carry 0 here, so it means
    // something only on the direct result of leggi.
    qsizetype pos;  // where it starts in the source text
};

using Toks = std::vector<Tok>;

// Being noreturn lets functions such as chiusa end on this call without a value to return.
[[noreturn]] void sintassi(const QString &perche) {
    throw ErroreBasic(errn::SyntaxError, perche);
}

// Letters are those of Unicode, so accented names need no brackets. A digit is excluded here and
// starts a number instead.
bool iniziaParola(QChar c) {
    return c.isLetter() || c == u'_';
}
// The $ keeps function names such as Left$ in one token.
bool continuaParola(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Reads the text into tokens; blanks and comments only mark the token that follows them.
Toks leggi(const QString &q) {
    Toks v;
    const qsizetype n = q.size();
    qsizetype i = 0;
    bool spazio = false;
    // Called with i on the opening character; leaves i just past the closing one and returns the
    // text between without its quotes.
    auto fino = [&](QChar chiusa, const char *cosa) {
        // The text up to the closing character; a doubled closing character stands for itself.
        QString valore;
        qsizetype j = i + 1;
        for (;;) {
            // Reaching the end of the text first is a syntax error, so an open quote cannot
            // swallow the rest of the statement silently.
            if (j >= n) sintassi(QStringLiteral("%1 non chiuso").arg(QLatin1String(cosa)));
            if (q[j] == chiusa) {
                // 'it''s' yields it's. Brackets and dates have no doubling: the first ] or # ends
                // them.
                if (chiusa != u']' && chiusa != u'#' && j + 1 < n && q[j + 1] == chiusa) {
                    valore += chiusa;
                    j += 2;
                    continue;
                }
                break;
            }
            valore += q[j++];
        }
        i = j + 1;
        return valore;
    };
    while (i < n) {
        const QChar c = q[i];
        const qsizetype inizio = i;
        if (c.isSpace()) {
            spazio = true;
            ++i;
            continue;
        }
        // Two minus signs in a row open a comment up to the end of the line, so a double negation
        // needs a blank between the signs.
        if (c == u'-' && i + 1 < n && q[i + 1] == u'-') {
            while (i < n && q[i] != u'\n') ++i;
            spazio = true;
            continue;
        }
        if (c == u'/' && i + 1 < n && q[i + 1] == u'*') {
            const qsizetype fine = q.indexOf(QLatin1String("*/"), i + 2);
            i = fine < 0 ? n : fine + 2;
            spazio = true;
            continue;
        }
        // The token takes the blank seen before it; the flag is then cleared so that it marks this
        // token alone.
        Tok t{T::Simbolo, {}, spazio, inizio};
        spazio = false;
        // Both quote characters make a text value here. Double quotes do not mark a name on input,
        // though they do in the SQL that is written.
        if (c == u'\'' || c == u'"') {
            t.t = T::Stringa;
            t.s = fino(c, "testo tra virgolette");
        } else if (c == u'[') {
            t.t = T::Nome;
            t.s = fino(u']', "nome tra parentesi quadre");
        } else if (c == u'`') {
            t.t = T::Nome;
            t.s = fino(u'`', "nome tra apici inversi");
        } else if (c == u'#') {
            t.t = T::Data;
            t.s = fino(u'#', "data tra #");
        } else if (c == u'?') {
            t.t = T::Parametro;
            t.s = QStringLiteral("?");
            ++i;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && q[i + 1].isDigit())) {
            t.t = T::Numero;
            qsizetype j = i;
            while (j < n && (q[j].isDigit() || q[j] == u'.')) ++j;
            // The exponent is taken only when a digit follows the e and its optional sign: 1e-5 is
            // one number, while 2e gives the number 2 and then the word e.
            if (j < n && (q[j] == u'e' || q[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (q[k] == u'+' || q[k] == u'-')) ++k;
                if (k < n && q[k].isDigit()) {
                    j = k;
                    while (j < n && q[j].isDigit()) ++j;
                }
            }
            t.s = q.mid(i, j - i);
            i = j;
        } else if (iniziaParola(c)) {
            t.t = T::Parola;
            qsizetype j = i;
            while (j < n && continuaParola(q[j])) ++j;
            t.s = q.mid(i, j - i);
            i = j;
        } else {
            // Pairs are tried before single characters so that <= stays one operator. Any other
            // character becomes a symbol of its own, so i moves on at each pass whatever the input
            // holds.
            static const QStringList doppi = {QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("<>"), QStringLiteral("!="),
                                              QStringLiteral("=="), QStringLiteral("||")};
            const QString due = q.mid(i, 2);
            t.s = doppi.contains(due) ? due : QString(c);
            i += t.s.size();
        }
        v.push_back(std::move(t));
    }
    return v;
}

// Compares without regard to case, and fails for a quoted name even when its letters are the same.
bool eParola(const Tok &t, const char *w) {
    return t.t == T::Parola && t.s.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}
bool eSimbolo(const Tok &t, const char *s) {
    return t.t == T::Simbolo && t.s == QLatin1String(s);
}
// Keywords pass this test too, as they are plain words; callers that must exclude them add chiave.
bool eNome(const Tok &t) {
    return t.t == T::Parola || t.t == T::Nome;
}

// Quoted names come out in double quotes and strings in single quotes, with inner quotes doubled.
// Bare words keep the spelling of the source.
QString scriviTok(const Tok &t) {
    switch (t.t) {
        case T::Nome:
            return identificatore(t.s);
        case T::Stringa:
            return letterale(t.s);
        default:
            return t.s;
    }
}

// Prints the tokens from da up to but not including a, which may lie past the end. The blank
// before the first token is dropped, so a piece can be set into a template without a stray space.
QString scrivi(const Toks &v, size_t da, size_t a) {
    QString out;
    for (size_t i = da; i < a && i < v.size(); ++i) {
        if (i > da && v[i].spazio) out += u' ';
        out += scriviTok(v[i]);
    }
    return out;
}

// Index of the parenthesis that closes the one at aperta, which must itself be "(" for the count
// to start at 1. In f(a,(b)) the count goes 1, 2, 1, 0, and the last token is returned.
size_t chiusa(const Toks &v, size_t aperta) {
    int livello = 0;
    for (size_t i = aperta; i < v.size(); ++i) {
        if (eSimbolo(v[i], "(")) ++livello;
        if (eSimbolo(v[i], ")") && --livello == 0) return i;
    }
    sintassi(QStringLiteral("parentesi non chiusa"));
}

// The same count backwards, starting on a ")". The loop tests before it decrements, so the
// unsigned index visits 0 and then stops.
size_t aperta(const Toks &v, size_t chiusa) {
    int livello = 0;
    for (size_t i = chiusa + 1; i-- > 0;) {
        if (eSimbolo(v[i], ")")) ++livello;
        if (eSimbolo(v[i], "(") && --livello == 0) return i;
    }
    sintassi(QStringLiteral("parentesi non aperta"));
}

Tok parola(const QString &s, bool spazio = false) {
    return Tok{T::Parola, s, spazio, 0};
}
Tok simbolo(const QString &s, bool spazio = false) {
    return Tok{T::Simbolo, s, spazio, 0};
}

// ---- dates ----

int annoJet(int a, int cifre) {
    // The digits as written decide, not the value: 29 becomes 2029 and 30 becomes 1930, but 0029
    // stays the year 29.
    if (cifre > 2) return a;
    return a < 30 ? 2000 + a : 1900 + a;  // Jet's window for two-digit years
}

// Reads the inside of a #...# literal, month first when slashes are used: 3/4/2021 gives
// "2021-03-04", and 1:30 PM alone gives "1899-12-30 13:30:00".
QString dataJet(const QString &testo) {
    // Groups 1 to 3 are month, day and year, 4 to 6 year, month and day, and 7 to 10 hour, minute,
    // second and AM or PM. Date and time are both optional.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(?:(\d{1,2})/(\d{1,2})/(\d{1,4})|(\d{4})-(\d{1,2})-(\d{1,2}))?\s*)"
                       R"((?:(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const auto m = re.match(testo);
    const bool conData = m.hasMatch() && (m.capturedLength(1) > 0 || m.capturedLength(4) > 0);
    const bool conOra = m.hasMatch() && m.capturedLength(7) > 0;
    // Since both parts are optional, blank text matches the expression as well; this test refuses
    // it together with text that does not match.
    if (!conData && !conOra) sintassi(QStringLiteral("data non valida: #%1#").arg(testo));
    // The day that stands for a time without a date. It also keeps d valid for the check below
    // when no date was written.
    QDate d(1899, 12, 30);
    if (m.capturedLength(1) > 0)
        d = QDate(annoJet(m.captured(3).toInt(), int(m.capturedLength(3))), m.captured(1).toInt(),
                  m.captured(2).toInt());
    else if (m.capturedLength(4) > 0)
        d = QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    QTime t(0, 0);
    if (conOra) {
        int h = m.captured(7).toInt();
        const QString ampm = m.captured(10).toUpper();
        if (!ampm.isEmpty()) {
            if (h < 1 || h > 12) sintassi(QStringLiteral("ora non valida: #%1#").arg(testo));
            // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. The modulo is what brings both
            // twelves to the right half of the day.
            h = (h % 12) + (ampm == u"PM" ? 12 : 0);
        }
        // Seconds left out are an empty capture, which toInt reads as 0.
        t = QTime(h, m.captured(8).toInt(), m.captured(9).toInt());
    }
    // The expression checks digits only; impossible values such as 2/30/2020 or 25:00 give invalid
    // objects and are caught here.
    if (!d.isValid() || !t.isValid()) sintassi(QStringLiteral("data non valida: #%1#").arg(testo));
    if (!conData) return testoData(t);
    return testoData(QDateTime(d, t));
}

// ---- expressions ----

bool chiave(const Tok &t) {
    // Words that cannot be a value or an alias when written bare. A quoted name with the same
    // letters is not affected.
    static const QStringList parole = {"SELECT",   "FROM",   "WHERE",   "AND",    "OR",     "NOT",   "IN",
                                       "IS",       "LIKE",   "BETWEEN", "ON",     "AS",     "BY",    "ORDER",
                                       "GROUP",    "HAVING", "CASE",    "WHEN",   "THEN",   "ELSE",  "END",
                                       "INNER",    "LEFT",   "RIGHT",   "JOIN",   "OUTER",  "UNION", "ALL",
                                       "DISTINCT", "SET",    "VALUES",  "INTO",   "ASC",    "DESC",  "ESCAPE",
                                       "EXISTS",   "LIMIT",  "MOD",     "UPDATE", "DELETE", "INSERT"};
    return t.t == T::Parola && parole.contains(t.s, Qt::CaseInsensitive);
}

// The operators that bind tighter than &. With & left out, a & b + 1 joins a with the sum b + 1.
bool aritmetico(const Tok &t) {
    return (t.t == T::Simbolo && (t.s == u"+" || t.s == u"-" || t.s == u"*" || t.s == u"/" || t.s == u"\\" ||
                                  t.s == u"^" || t.s == u"%")) ||
           eParola(t, "MOD");
}

bool letterale(const Tok &t) {
    return t.t == T::Stringa || t.t == T::Numero || t.t == T::Parametro || t.t == T::Data;
}

// Start of the value that ends at i, or -1 when no value ends there.
long inizioValore(const Toks &v, long i) {
    // Indexes are signed so that a caller may ask about the place before the first token and get
    // -1.
    if (i < 0) return -1;
    const Tok &t = v[size_t(i)];
    if (letterale(t)) return i;
    // A qualified name counts as one value: from the last word the loop steps back two tokens per
    // dot, so for T.Nome the start is T.
    if (eNome(t) && (!chiave(t) || eParola(t, "NULL"))) {
        while (i >= 2 && eSimbolo(v[size_t(i - 1)], ".") && eNome(v[size_t(i - 2)])) i -= 2;
        return i;
    }
    if (eSimbolo(t, ")")) {
        const long a = long(aperta(v, size_t(i)));
        // A bare word before the parenthesis is a function name and belongs to the value, as in
        // Trim(a). After a keyword, as in IN (...), the value starts at the parenthesis.
        if (a > 0 && v[size_t(a - 1)].t == T::Parola && !chiave(v[size_t(a - 1)])) return a - 1;
        return a;
    }
    return -1;
}

// End (one past) of the value that starts at i, unary signs included, or -1.
long fineValore(const Toks &v, long i) {
    const long n = long(v.size());
    while (i < n && (eSimbolo(v[size_t(i)], "-") || eSimbolo(v[size_t(i)], "+"))) ++i;
    if (i >= n) return -1;
    const Tok &t = v[size_t(i)];
    if (letterale(t)) return i + 1;
    if (eSimbolo(t, "(")) return long(chiusa(v, size_t(i))) + 1;
    if (eNome(t) && (!chiave(t) || eParola(t, "NULL"))) {
        long j = i + 1;
        while (j + 1 < n && eSimbolo(v[size_t(j)], ".") && eNome(v[size_t(j + 1)])) j += 2;
        // Only a single bare word can be followed by call parentheses; a quoted or dotted name
        // ends before them.
        if (t.t == T::Parola && j == i + 1 && j < n && eSimbolo(v[size_t(j)], "("))
            j = long(chiusa(v, size_t(j))) + 1;
        return j;
    }
    return -1;
}

// End of an arithmetic expression (values joined by arithmetic operators) that starts at i.
long fineAritmetica(const Toks &v, long i) {
    // An operator with no value after it makes fineValore return -1, which ends the loop and
    // reaches the caller as an error.
    long e = fineValore(v, i);
    while (e >= 0 && e < long(v.size()) && aritmetico(v[size_t(e)])) e = fineValore(v, e + 1);
    return e;
}

// Replaces each chain of & by one call: a & b & c becomes jet_concat(a, b, c). Each round starts
// again from the leftmost &, because the previous one moved the tokens. An & nested inside a term
// is copied as it is and handled in a later round; since a round removes at least one &, the loop
// ends.
void concatenazioni(Toks &v) {
    for (;;) {
        long amp = -1;
        for (size_t i = 0; i < v.size(); ++i)
            if (eSimbolo(v[i], "&")) {
                amp = long(i);
                break;
            }
        if (amp < 0) return;
        long l = inizioValore(v, amp - 1);
        if (l < 0) sintassi(QStringLiteral("manca il primo termine di &"));
        // Widens the first term to the left over its whole arithmetic expression. For x * 2 & y, l
        // moves from 2 to x. For = -3 & y nothing before the minus is a value, so the term starts
        // at the minus and the = stops the loop.
        while (l > 0 && aritmetico(v[size_t(l - 1)])) {
            const long prima = inizioValore(v, l - 2);
            l = prima >= 0 ? prima : l - 1;  // a sign with no value before it is a unary sign
        }
        // Token ranges of the terms, end excluded. They index v, so v must stay unchanged until
        // the terms have been copied.
        std::vector<std::pair<long, long>> termini{{l, amp}};
        long p = amp;
        // On entry to each pass p is on an &; afterwards it is one past the term that follows it.
        do {
            const long r = fineAritmetica(v, p + 1);
            if (r < 0) sintassi(QStringLiteral("manca un termine di &"));
            termini.emplace_back(p + 1, r);
            p = r;
        } while (p < long(v.size()) && eSimbolo(v[size_t(p)], "&"));
        // The call takes over the blank of its first term, or SELECT a & b would print SELECT and
        // the function name as one word.
        Toks nuovi{parola(QStringLiteral("jet_concat"), v[size_t(l)].spazio), simbolo(QStringLiteral("("))};
        for (size_t k = 0; k < termini.size(); ++k) {
            if (k > 0) nuovi.push_back(simbolo(QStringLiteral(",")));
            for (long j = termini[k].first; j < termini[k].second; ++j) {
                Tok t = v[size_t(j)];
                // No blank after the opening parenthesis, one after each comma; the other tokens
                // keep their own spacing.
                if (j == termini[k].first) t.spazio = k > 0;
                nuovi.push_back(t);
            }
        }
        nuovi.push_back(simbolo(QStringLiteral(")")));
        // The old tokens go only now that nuovi holds copies of them. The insertion point is
        // computed again because erasing invalidates iterators.
        v.erase(v.begin() + l, v.begin() + p);
        v.insert(v.begin() + l, nuovi.begin(), nuovi.end());
    }
}

// Dates, True/False and LIKE patterns, everywhere in the statement.
void valori(Toks &v) {
    // This pass changes tokens in place and leaves the size alone, so the reference stays valid.
    // The LIKE pass below inserts tokens and has to be more careful.
    for (size_t i = 0; i < v.size(); ++i) {
        Tok &t = v[i];
        if (t.t == T::Data) {
            // From here on the date is plain text in year-month-day order, so comparing texts also
            // compares dates.
            t.t = T::Stringa;
            t.s = dataJet(t.s);
        } else if (eParola(t, "TRUE") || eParola(t, "FALSE")) {
            // The text must change before the type: eParola looks for a bare word and would fail
            // once the token is a number.
            t.s = eParola(t, "TRUE") ? QStringLiteral("-1") : QStringLiteral("0");
            t.t = T::Numero;
        }
    }
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        if (!eParola(v[i], "LIKE")) continue;
        // A reference into v, so it may be used only until the first insert or erase below.
        Tok &m = v[i + 1];
        // SQLite has no escape character in LIKE unless one is named; the backslash is the one
        // motivoLike writes before literal characters.
        const Tok escape[] = {parola(QStringLiteral("ESCAPE"), true),
                              Tok{T::Stringa, QStringLiteral("\\"), true, 0}};
        if (m.t == T::Stringa) {
            // LIKE 'a*' becomes LIKE 'a%' ESCAPE '\'.
            m.s = motivoLike(m.s);
            v.insert(v.begin() + long(i) + 2, std::begin(escape), std::end(escape));
        } else if (m.t == T::Parametro) {
            // A parameter's value is not known yet, so its pattern is converted when the statement
            // runs: LIKE ? becomes LIKE jet_motivo(?) ESCAPE '\'. The ? is kept in place, so the
            // number and order of parameters do not change. The copy is made before m is erased.
            Tok p = m;
            p.spazio = false;
            const Tok nuovi[] = {parola(QStringLiteral("jet_motivo"), true),
                                 simbolo(QStringLiteral("(")),
                                 p,
                                 simbolo(QStringLiteral(")")),
                                 escape[0],
                                 escape[1]};
            v.erase(v.begin() + long(i) + 1);
            v.insert(v.begin() + long(i) + 1, std::begin(nuovi), std::end(nuovi));
        }
    }
    concatenazioni(v);
}

// ---- SELECT on one table ----

void dynaset(const Toks &v, SqlTradotto &r) {
    // Fills in the two statements that read a result row by row: sqlIds lists the row ids and
    // sqlRiga fetches one row by its id. This needs each result row to be one row of one table;
    // for any other SELECT it returns early and leaves the fields as they were. SELECT, a column,
    // FROM and a table make four tokens at least.
    if (v.size() < 4) return;
    // These merge or limit rows, so a result row could not be found again by its id alone.
    if (eParola(v[1], "DISTINCT") || eParola(v[1], "DISTINCTROW") || eParola(v[1], "TOP")) return;
    static const QStringList aggregati = {"COUNT", "SUM",    "AVG", "MIN",  "MAX",   "FIRST",       "LAST",
                                          "STDEV", "STDEVP", "VAR", "VARP", "TOTAL", "GROUP_CONCAT"};
    size_t from = 0;
    int livello = 0;
    // Stops at the first FROM outside parentheses. A FROM inside a function's parentheses is
    // passed over.
    for (size_t i = 1; i < v.size() && from == 0; ++i) {
        if (eSimbolo(v[i], "(")) ++livello;
        if (eSimbolo(v[i], ")")) --livello;
        // A ? among the columns would vanish from sqlIds and would come before the row id in
        // sqlRiga. A nested SELECT is refused as well.
        if (v[i].t == T::Parametro || eParola(v[i], "SELECT")) return;
        // The name counts as an aggregate only when a parenthesis follows, so a column called
        // Count does not stop the function.
        if (v[i].t == T::Parola && aggregati.contains(v[i].s, Qt::CaseInsensitive) && i + 1 < v.size() &&
            eSimbolo(v[i + 1], "("))
            return;
        if (livello == 0 && eParola(v[i], "FROM")) from = i;
    }
    if (from == 0 || from + 1 >= v.size() || !eNome(v[from + 1]) || chiave(v[from + 1])) return;
    const Tok &tabella = v[from + 1];
    size_t k = from + 2;
    // The row id is qualified with the alias when there is one, as SQLite no longer knows the
    // table by its own name then. The pointer is good because v is const here.
    const Tok *alias = &tabella;
    if (k < v.size() && eParola(v[k], "AS")) ++k;
    if (k < v.size() && eNome(v[k]) && !chiave(v[k])) alias = &v[k++];
    // Only WHERE, ORDER or the end may follow the table; a comma or a JOIN would bring in a second
    // one.
    if (k < v.size() && !eParola(v[k], "WHERE") && !eParola(v[k], "ORDER")) return;
    livello = 0;
    for (size_t i = k; i < v.size(); ++i) {
        if (eSimbolo(v[i], "(")) ++livello;
        if (eSimbolo(v[i], ")")) --livello;
        // Tested outside parentheses only, so a subquery in the WHERE may group its own rows.
        if (livello == 0 && (eParola(v[i], "GROUP") || eParola(v[i], "HAVING") || eParola(v[i], "UNION") ||
                             eParola(v[i], "INTERSECT") || eParola(v[i], "EXCEPT") || eParola(v[i], "JOIN")))
            return;
    }
    const QString q = scriviTok(*alias);
    r.tabellaBase = tabella.s;
    // SELECT Nome FROM Clienti c WHERE c.Eta > 30 gives SELECT "c".rowid style text only if c was
    // quoted; written bare, it gives SELECT c.rowid FROM Clienti c WHERE c.Eta > 30. The texts are
    // passed in one arg call, so a %1 inside the statement is not taken for a placeholder.
    r.sqlIds = QStringLiteral("SELECT %1.rowid FROM %2").arg(q, scrivi(v, from + 1, v.size()));
    // Condition and order are left out, so the row's id is the only parameter.
    r.sqlRiga = QStringLiteral("SELECT %1 FROM %2 WHERE %3.rowid = ?")
                    .arg(scrivi(v, 1, from), scrivi(v, from + 1, k), q);
}

// ---- DDL ----

std::vector<Toks> elementi(const Toks &v, size_t aperta, size_t chiusa) {
    // Starts with one empty element, so empty parentheses or a trailing comma leave an empty
    // element that creaTabella refuses. A comma inside inner parentheses, as in CHECK (a IN
    // (1,2)), does not split.
    std::vector<Toks> out(1);
    int livello = 0;
    for (size_t i = aperta + 1; i < chiusa; ++i) {
        if (eSimbolo(v[i], "(")) ++livello;
        if (eSimbolo(v[i], ")")) --livello;
        if (livello == 0 && eSimbolo(v[i], ",")) {
            out.emplace_back();
            continue;
        }
        out.back().push_back(v[i]);
    }
    return out;
}

bool contiene(const Toks &v, const char *w) {
    for (const Tok &t : v)
        if (eParola(t, w)) return true;
    return false;
}

// Replaces "[CONSTRAINT name] PRIMARY KEY" in a column's constraints: dropped for the counter
// (which is the key already), UNIQUE for any other column of a table with a counter.
void chiavePrimaria(Toks &resto, bool togli) {
    for (size_t i = 0; i + 1 < resto.size(); ++i) {
        if (!eParola(resto[i], "PRIMARY") || !eParola(resto[i + 1], "KEY")) continue;
        size_t da = i;
        // Takes in the two tokens CONSTRAINT and name, so that dropping the key does not leave its
        // name behind. When the key becomes UNIQUE the constraint keeps its name.
        if (da >= 2 && eParola(resto[da - 2], "CONSTRAINT")) da -= 2;
        if (togli) {
            resto.erase(resto.begin() + long(da), resto.begin() + long(i) + 2);
        } else {
            resto[i] = parola(QStringLiteral("UNIQUE"), resto[i].spazio);
            resto.erase(resto.begin() + long(i) + 1);
        }
        return;
    }
}

void creaTabella(const Toks &v, SqlTradotto &r) {
    // Works in two passes. The columns are all read first, because a counter may come after a
    // column whose PRIMARY KEY has to change on its account; the SQL is written afterwards.
    if (v.size() < 5 || !eNome(v[2]) || !eSimbolo(v[3], "("))
        sintassi(QStringLiteral("CREATE TABLE non valida"));
    r.genere = SqlTradotto::Genere::CreaTabella;
    r.tabella = v[2].s;
    const size_t fine = chiusa(v, 3);
    if (fine + 1 != v.size()) sintassi(QStringLiteral("testo dopo la CREATE TABLE"));
    std::vector<Toks> voci = elementi(v, 3, fine);
    struct Colonna {
        CampoJet campo;
        Toks resto;
    };
    std::vector<Colonna> colonne;
    std::vector<Toks> vincoli;
    // Name of the counter column; empty means the table has none and keys stay as written.
    QString contatore;
    for (Toks &e : voci) {
        if (e.empty()) sintassi(QStringLiteral("colonna vuota in CREATE TABLE"));
        // These words open a table constraint when bare. A column with such a name must be in
        // brackets, which makes it a Nome and fails these tests.
        if (eParola(e[0], "CONSTRAINT") || eParola(e[0], "PRIMARY") || eParola(e[0], "UNIQUE") ||
            eParola(e[0], "FOREIGN") || eParola(e[0], "CHECK")) {
            vincoli.push_back(e);
            continue;
        }
        if (e.size() < 2 || !eNome(e[0]) || e[1].t != T::Parola)
            sintassi(QStringLiteral("colonna non valida in CREATE TABLE"));
        Colonna c;
        c.campo.nome = e[0].s;
        const auto tipo = tipoDaNome(e[1].s);
        if (!tipo) sintassi(QStringLiteral("tipo di campo sconosciuto: %1").arg(e[1].s));
        c.campo.tipo = *tipo;
        size_t k = 2;
        // Only text takes a width. TEXT(50) fills tokens 1 to 4, so k moves from 2 to 5 and what
        // remains is the column's constraints.
        if (k < e.size() && eSimbolo(e[k], "(")) {
            if (*tipo != TipoCampo::Testo || k + 2 >= e.size() || e[k + 1].t != T::Numero ||
                !eSimbolo(e[k + 2], ")"))
                sintassi(QStringLiteral("larghezza non valida per %1").arg(c.campo.nome));
            c.campo.larghezza = e[k + 1].s.toInt();
            // Refuses 0 and also a fraction such as 2.5, which toInt reads as 0.
            if (c.campo.larghezza < 1)
                sintassi(QStringLiteral("larghezza non valida per %1").arg(c.campo.nome));
            k += 3;
        } else if (*tipo == TipoCampo::Testo) {
            c.campo.larghezza = 255;
        }
        c.resto.assign(e.begin() + long(k), e.end());
        if (*tipo == TipoCampo::Contatore) {
            if (!contatore.isEmpty()) sintassi(QStringLiteral("una tabella ha un solo contatore"));
            contatore = c.campo.nome;
        }
        colonne.push_back(std::move(c));
    }
    QStringList parti;
    for (Colonna &c : colonne) {
        const QString n = identificatore(c.campo.nome);
        QString d = n;
        if (!contatore.isEmpty()) chiavePrimaria(c.resto, c.campo.tipo == TipoCampo::Contatore);
        switch (c.campo.tipo) {
            case TipoCampo::Testo:
                // SQLite puts no limit on the length of TEXT, so a check does it: Nome TEXT(30)
                // gets CHECK (length("Nome") <= 30). A null passes, since a check fails only on a
                // false result. The constraint bears the column's name, and NOCASE makes
                // comparisons ignore the case of ASCII letters.
                d += QStringLiteral(" TEXT COLLATE NOCASE CONSTRAINT %1 CHECK (length(%2) <= %3)")
                         .arg(identificatore(QStringLiteral("lunghezza_") + c.campo.nome), n)
                         .arg(c.campo.larghezza);
                break;
            case TipoCampo::Memo:
                d += QStringLiteral(" TEXT COLLATE NOCASE");
                break;
            case TipoCampo::Byte:
            case TipoCampo::Intero:
            case TipoCampo::Lungo:
                // The three sizes share one SQLite type; which one was declared is kept only in
                // r.campi.
                d += QStringLiteral(" INT");
                break;
            case TipoCampo::Singolo:
            case TipoCampo::Doppio:
            case TipoCampo::Valuta:
                d += QStringLiteral(" REAL");
                break;
            case TipoCampo::Data:
                // Text in the form testoData writes, which sorts in date order.
                d += QStringLiteral(" TEXT");
                break;
            case TipoCampo::SiNo:
                d += QStringLiteral(" INT");
                // NOT NULL also contains the word NULL, so a column that says either is left as
                // written and nothing is doubled.
                if (!contiene(c.resto, "NULL")) d += QStringLiteral(" NOT NULL");
                if (!contiene(c.resto, "DEFAULT")) d += QStringLiteral(" DEFAULT 0");
                break;
            case TipoCampo::Contatore:
                // The key is part of the type here, which is why chiavePrimaria has already
                // removed a written one: SQLite allows a single primary key.
                d += QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
                break;
            case TipoCampo::Espressione:
                // tipoDaNome gives no column this type; the case only completes the switch.
                break;
        }
        if (!c.resto.empty()) d += u' ' + scrivi(c.resto, 0, c.resto.size());
        parti << d;
        r.campi << c.campo;
    }
    for (Toks &e : vincoli) {
        if (!contatore.isEmpty()) {
            size_t i = 0;
            while (i + 1 < e.size() && !(eParola(e[i], "PRIMARY") && eParola(e[i + 1], "KEY"))) ++i;
            if (i + 1 < e.size()) {
                const size_t a = i + 2;
                // Holds only when the counter is the sole column, as the parenthesis must close
                // right after its name. PRIMARY KEY (ID, Anno) becomes UNIQUE (ID, Anno) even when
                // ID is the counter.
                if (a + 2 < e.size() && eSimbolo(e[a], "(") && eNome(e[a + 1]) && eSimbolo(e[a + 2], ")") &&
                    e[a + 1].s.compare(contatore, Qt::CaseInsensitive) == 0)
                    continue;  // the counter is the key already
                e[i] = parola(QStringLiteral("UNIQUE"), e[i].spazio);
                e.erase(e.begin() + long(i) + 1);
            }
        }
        parti << scrivi(e, 0, e.size());
    }
    // STRICT makes SQLite enforce the declared types, and accepts only a few type names; those
    // written above are among them.
    r.sql = QStringLiteral("CREATE TABLE %1 (%2) STRICT").arg(identificatore(r.tabella), parti.join(u", "));
}

// SQLite keeps index names for the whole database, so the table's name is put in front: PerNome on
// Clienti becomes "Clienti.PerNome". Creating and dropping must both go through here to agree on
// the name.
QString nomeIndice(const QString &tabella, const QString &indice) {
    return identificatore(tabella + u'.' + indice);
}

void creaIndice(const Toks &v, SqlTradotto &r) {
    // CREATE [UNIQUE] INDEX name ON table (columns) [WITH PRIMARY | DISALLOW NULL | IGNORE NULL]
    size_t k = 1;
    bool unico = false;
    // Reading v[1] relies on traduci having checked that a second token exists.
    if (eParola(v[k], "UNIQUE")) {
        unico = true;
        ++k;
    }
    // The size test comes first so that the five tokens read after it are within the list.
    if (k + 4 >= v.size() || !eParola(v[k], "INDEX") || !eNome(v[k + 1]) || !eParola(v[k + 2], "ON") ||
        !eNome(v[k + 3]) || !eSimbolo(v[k + 4], "("))
        sintassi(QStringLiteral("CREATE INDEX non valida"));
    const size_t fine = chiusa(v, k + 4);
    for (size_t i = fine + 1; i < v.size(); ++i) {
        // A primary index becomes a unique one, as SQLite cannot add a primary key to an existing
        // table.
        if (eParola(v[i], "PRIMARY")) unico = true;
        if (!eParola(v[i], "WITH") && !eParola(v[i], "PRIMARY") && !eParola(v[i], "DISALLOW") &&
            !eParola(v[i], "IGNORE") && !eParola(v[i], "NULL"))
            sintassi(QStringLiteral("CREATE INDEX non valida"));
    }
    r.genere = SqlTradotto::Genere::Definizione;
    r.tabella = v[k + 3].s;
    r.sql = QStringLiteral("CREATE %1INDEX %2 ON %3 %4")
                .arg(unico ? QStringLiteral("UNIQUE ") : QString(), nomeIndice(v[k + 3].s, v[k + 1].s),
                     identificatore(v[k + 3].s), scrivi(v, k + 4, fine + 1));
}

}  // namespace

// Do not count on tipoDaNome to reverse this: Intero is named INTEGER, which tipoDaNome reads as
// Lungo. Espressione has no name and gives a null string.
QString nomeTipo(TipoCampo tipo) {
    switch (tipo) {
        case TipoCampo::Testo:
            return QStringLiteral("TEXT");
        case TipoCampo::Memo:
            return QStringLiteral("MEMO");
        case TipoCampo::Byte:
            return QStringLiteral("BYTE");
        case TipoCampo::Intero:
            return QStringLiteral("INTEGER");
        case TipoCampo::Lungo:
            return QStringLiteral("LONG");
        case TipoCampo::Singolo:
            return QStringLiteral("SINGLE");
        case TipoCampo::Doppio:
            return QStringLiteral("DOUBLE");
        case TipoCampo::Valuta:
            return QStringLiteral("CURRENCY");
        case TipoCampo::Data:
            return QStringLiteral("DATETIME");
        case TipoCampo::SiNo:
            return QStringLiteral("YESNO");
        case TipoCampo::Contatore:
            return QStringLiteral("COUNTER");
        case TipoCampo::Espressione:
            break;
    }
    return QString();
}

// Matches without regard to case. An unknown name gives nullopt, which creaTabella reports as a
// syntax error.
std::optional<TipoCampo> tipoDaNome(const QString &nome) {
    static const QList<std::pair<QStringList, TipoCampo>> sinonimi = {
        {{"TEXT", "CHAR", "VARCHAR", "STRING", "ALPHANUMERIC", "CHARACTER"}, TipoCampo::Testo},
        {{"MEMO", "LONGTEXT", "LONGCHAR", "NOTE"}, TipoCampo::Memo},
        {{"BYTE", "TINYINT", "INTEGER1"}, TipoCampo::Byte},
        {{"SHORT", "SMALLINT", "INTEGER2"}, TipoCampo::Intero},
        {{"LONG", "INT", "INTEGER", "INTEGER4"}, TipoCampo::Lungo},
        {{"SINGLE", "REAL", "FLOAT4", "IEEESINGLE"}, TipoCampo::Singolo},
        {{"DOUBLE", "FLOAT", "FLOAT8", "IEEEDOUBLE", "NUMBER"}, TipoCampo::Doppio},
        {{"CURRENCY", "MONEY"}, TipoCampo::Valuta},
        {{"DATETIME", "DATE", "TIME", "TIMESTAMP"}, TipoCampo::Data},
        {{"YESNO", "BIT", "LOGICAL", "LOGICAL1", "BOOLEAN"}, TipoCampo::SiNo},
        {{"COUNTER", "AUTOINCREMENT"}, TipoCampo::Contatore},
    };
    for (const auto &[nomi, tipo] : sinonimi)
        if (nomi.contains(nome, Qt::CaseInsensitive)) return tipo;
    return std::nullopt;
}

// D'Angelo becomes 'D''Angelo'.
QString letterale(const QString &valore) {
    QString s = valore;
    s.replace(u'\'', QLatin1String("''"));
    return u'\'' + s + u'\'';
}

// The result is quoted even when the name is a plain word, so names with blanks or equal to
// keywords work as well.
QString identificatore(const QString &nome) {
    QString s = nome;
    s.replace(u'"', QLatin1String("\"\""));
    return u'"' + s + u'"';
}

// Rewrites the wildcards and puts a backslash before characters that are special only in SQLite:
// A*_1? becomes A%\_1_. The result is right only together with ESCAPE '\'.
QString motivoLike(const QString &motivoJet) {
    QString out;
    for (qsizetype i = 0; i < motivoJet.size(); ++i) {
        const QChar c = motivoJet[i];
        if (c == u'*') {
            out += u'%';
        } else if (c == u'?' || c == u'#') {
            out += u'_';
        } else if (c == u'[') {
            // [c]: the character c itself. Lists and ranges are not supported.
            if (i + 2 >= motivoJet.size() || motivoJet[i + 2] != u']' || motivoJet[i + 1] == u'!')
                sintassi(QStringLiteral("motivo di LIKE non valido: %1").arg(motivoJet));
            // The bracketed character stands for itself: [*] gives a plain *, while [%] gives \%
            // because % is special in SQLite.
            const QChar l = motivoJet[i + 1];
            if (l == u'%' || l == u'_' || l == u'\\') out += u'\\';
            out += l;
            // Together with the loop's own step this passes the three characters of [c].
            i += 2;
        } else {
            if (c == u'%' || c == u'_' || c == u'\\') out += u'\\';
            out += c;
        }
    }
    return out;
}

// Comments do not reach the result, since leggi turns them into blanks.
SqlTradotto traduci(const QString &jetSql) {
    Toks v = leggi(jetSql);
    for (size_t i = 0; i < v.size(); ++i) {
        // One semicolon is allowed, as the last token. Looking at tokens keeps a semicolon inside
        // a string out of this.
        if (!eSimbolo(v[i], ";")) continue;
        if (i + 1 < v.size()) throw ErroreBasic(errn::TextAfterStatement, jetSql);
        v.pop_back();
    }
    if (v.empty()) sintassi(QStringLiteral("istruzione vuota"));
    // Comes before the choice below so that literals in table definitions, such as DEFAULT True,
    // are rewritten too.
    valori(v);
    SqlTradotto r;
    if (eParola(v[0], "SELECT")) {
        r.genere = SqlTradotto::Genere::Select;
        // Only adds the row-by-row statements where possible; the full SELECT is still written at
        // the end.
        dynaset(v, r);
    } else if (eParola(v[0], "CREATE") && v.size() > 1 && eParola(v[1], "TABLE")) {
        creaTabella(v, r);
        return r;
    } else if (eParola(v[0], "CREATE") && v.size() > 1 &&
               (eParola(v[1], "INDEX") || eParola(v[1], "UNIQUE"))) {
        creaIndice(v, r);
        return r;
    } else if (eParola(v[0], "DROP") && v.size() == 3 && eParola(v[1], "TABLE") && eNome(v[2])) {
        // The token count must match exactly. Other forms of DROP fall through and are passed on
        // as a generic definition.
        r.genere = SqlTradotto::Genere::EliminaTabella;
        r.tabella = v[2].s;
        r.sql = QStringLiteral("DROP TABLE ") + identificatore(v[2].s);
        return r;
    } else if (eParola(v[0], "DROP") && v.size() == 5 && eParola(v[1], "INDEX") && eNome(v[2]) &&
               eParola(v[3], "ON") && eNome(v[4])) {
        r.genere = SqlTradotto::Genere::Definizione;
        r.tabella = v[4].s;
        r.sql = QStringLiteral("DROP INDEX ") + nomeIndice(v[4].s, v[2].s);
        return r;
    } else if (eParola(v[0], "CREATE") || eParola(v[0], "DROP") || eParola(v[0], "ALTER")) {
        // Statements that match none of these tests, such as UPDATE or INSERT, keep the kind
        // SqlTradotto starts with.
        r.genere = SqlTradotto::Genere::Definizione;
    }
    r.sql = scrivi(v, 0, v.size());
    return r;
}

QStringList dividiIstruzioni(const QString &script) {
    // Reading the whole script first means a quote left open anywhere fails before any statement
    // is returned. The pieces are cut from the source as written, not translated, so each can be
    // given to traduci.
    const Toks v = leggi(script);
    QStringList out;
    qsizetype inizio = 0;
    // True until a token is seen: pieces with nothing but blanks or comments are dropped, so "A;
    // ;B" gives A and B.
    bool vuota = true;
    for (const Tok &t : v) {
        if (eSimbolo(t, ";")) {
            if (!vuota) out << script.mid(inizio, t.pos - inizio).trimmed();
            inizio = t.pos + 1;
            vuota = true;
        } else {
            vuota = false;
        }
    }
    if (!vuota) out << script.mid(inizio).trimmed();
    return out;
}

// The variant's type picks the form. Types other than the three below, and an empty variant, give
// a null string.
QString testoData(const QVariant &valore) {
    switch (valore.typeId()) {
        case QMetaType::QDate:
            return valore.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        case QMetaType::QTime:
            // A time alone is stored on the day 1899-12-30, by which dataDaTesto recognises it
            // again.
            return QStringLiteral("1899-12-30 ") + valore.toTime().toString(QStringLiteral("HH:mm:ss"));
        case QMetaType::QDateTime: {
            const QDateTime dt = valore.toDateTime();
            const QTime t = dt.time();
            // Midnight is written as the date alone, so it reads back as a QDate and not a
            // QDateTime. Milliseconds are neither tested nor stored.
            if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
                return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
            return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
        default:
            return QString();
    }
}

namespace {

// The value of the digits testo[da, da + n), or -1 when one of them is no ASCII digit.
int cifreAscii(const QString &testo, qsizetype da, int n) {
    // The caller must make sure that da + n lies within the text; callers pass at most four
    // digits, so v cannot overflow.
    int v = 0;
    for (qsizetype i = da; i < da + n; ++i) {
        const char16_t c = testo.at(i).unicode();
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

}  // namespace

// Reverses testoData and returns a QDate, a QTime or a QDateTime. Text of another form, or an
// impossible date or time, gives an invalid QVariant.
QVariant dataDaTesto(const QString &testo) {
    // The two forms the database stores, read without the expression below (which a list of many
    // thousand dates would otherwise run for each): "yyyy-MM-dd" and "yyyy-MM-dd hh:mm:ss".
    if ((testo.size() == 10 || testo.size() == 19) && testo.at(4) == u'-' && testo.at(7) == u'-') {
        // The fields have fixed places: year at 0, month at 5, day at 8. A wrong character does
        // not fail here but leaves the text to the expression below.
        const int a = cifreAscii(testo, 0, 4), m = cifreAscii(testo, 5, 2), g = cifreAscii(testo, 8, 2);
        if (a >= 0 && m >= 0 && g >= 0) {
            const QDate d(a, m, g);
            if (testo.size() == 10) return d.isValid() ? QVariant(d) : QVariant();
            if (testo.at(10) == u' ' && testo.at(13) == u':' && testo.at(16) == u':') {
                const int h = cifreAscii(testo, 11, 2), mi = cifreAscii(testo, 14, 2), se = cifreAscii(testo, 17, 2);
                if (h >= 0 && mi >= 0 && se >= 0) {
                    // With the digits in place an impossible date is final, since the expression
                    // would reach the same answer.
                    if (!d.isValid()) return QVariant();
                    const QTime t(h, mi, se);
                    if (!t.isValid()) return QVariant();
                    // "1899-12-30 08:30:00" is the time 08:30. Without a time part the same day
                    // comes back as an ordinary date.
                    if (d == QDate(1899, 12, 30)) return t;
                    return QDateTime(d, t);
                }
            }
        }
    }
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?: (\d{2}):(\d{2}):(\d{2}))?$)"));
    const auto m = re.match(testo);
    if (!m.hasMatch()) return QVariant();
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) return QVariant();
    // The time group is optional; when it is absent its length is 0 and the text was a date alone.
    if (m.capturedLength(4) == 0) return d;
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!t.isValid()) return QVariant();
    if (d == QDate(1899, 12, 30)) return t;
    return QDateTime(d, t);
}

}  // namespace talmor::jet
