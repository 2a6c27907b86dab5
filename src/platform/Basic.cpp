/*
 * Gives C++ code the number, string and formatting functions of Basic. Doubles first become
 * decimal digits in decimale15; testoNumero lays those out for Str and CStr, while the numeric
 * Format rounds and pads them as text. Dates and times go through formatData, which turns a named
 * regional format or a Basic pattern into a list of pieces that rendi prints. Invalid arguments
 * and out-of-range conversions throw ErroreBasic, whereas a numeric pattern that Format does not
 * handle throws std::logic_error. The regional settings that regionale() returns are one object
 * shared by the whole process.
 */
#include "platform/Basic.h"

#include <QHash>

#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/Errore.h"
#include "platform/Testo.h"

namespace talmor::basic {

namespace {

[[noreturn]] void chiamataNonValida(const char *funzione) {
    throw ErroreBasic(errn::InvalidProcedureCall,
                      QStringLiteral("Chiamata di routine non valida: ") + QLatin1String(funzione));
}

[[noreturn]] void overflow() {
    throw ErroreBasic(errn::Overflow, QStringLiteral("Overflow"));
}

// |v| with 15 significant digits: value = c[0].c[1]c[2]... x 10^esp; no trailing zeros (at least one
// digit). Zero is "0", 0.
struct Decimale {
    std::string cifre;
    int esp = 0;
};

// Drops the sign, which callers add themselves. 1234.5 gives "12345" with esp 3, and 0.05 gives
// "5" with esp -2.
Decimale decimale15(double v) {
    Decimale d;
    v = std::fabs(v);
    if (v == 0) {
        d.cifre = "0";
        return d;
    }
    char buf[64];
    // 14 digits after the point plus the one before make 15. The rounding hides binary tails: 0.1
    // + 0.2 becomes "3" with esp -1.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);  // "d.dddddddddddddde+XX"
    const auto e = s.find('e');
    // Position 1 holds the point, so the digits resume at position 2.
    d.cifre = s.substr(0, 1) + s.substr(2, e - 2);
    d.esp = std::stoi(s.substr(e + 1));
    while (d.cifre.size() > 1 && d.cifre.back() == '0') d.cifre.pop_back();
    return d;
}

// The unsigned digits of |v| as Basic prints a Double; puntoIniziale: "0" before the point below 1.
QString testoNumero(double v, QChar punto, bool zeroIniziale) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return QStringLiteral("inf");
    const Decimale d = decimale15(v);
    const int k = int(d.cifre.size());
    const int e = d.esp;
    // Decimals needed in plain notation: 1234.5 has k = 5 and e = 3, hence 1; 0.05 has k = 1 and e
    // = -2, hence 2.
    const int decimali = std::max(0, k - 1 - e);
    QString r;
    // Plain notation holds up to 15 integer digits and 15 decimals. 1E-15 is still written out,
    // while 1.5E-15 would need 16 decimals and 1E+15 has 16 integer digits, so both take the
    // exponent form.
    if (e < 15 && decimali <= 15) {
        std::string intera, frazione;
        if (e >= 0) {
            intera = d.cifre.substr(0, std::min(k, e + 1));
            // The trailing zeros that decimale15 removed come back: 1200 arrives as "12" with esp
            // 3 and gets two.
            if (k < e + 1) intera.append(std::size_t(e + 1 - k), '0');
            if (k > e + 1) frazione = d.cifre.substr(std::size_t(e + 1));
        } else {
            frazione = std::string(std::size_t(-e - 1), '0') + d.cifre;
        }
        // Str leaves the integer part empty below 1 and CStr asks for the zero: " .5" against
        // "0.5".
        if (intera.empty() && zeroIniziale) intera = "0";
        r = QString::fromLatin1(intera.data(), qsizetype(intera.size()));
        if (!frazione.empty()) r += punto + QString::fromLatin1(frazione.data(), qsizetype(frazione.size()));
        return r;
    }
    r = QChar(d.cifre[0]);
    if (k > 1) r += punto + QString::fromLatin1(d.cifre.data() + 1, k - 1);
    r += (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
         QStringLiteral("%1").arg(std::abs(e), 2, 10, QLatin1Char('0'));
    return r;
}

bool negativo(double v) {
    // A NaN fails every comparison, so its sign is read from the bit; negative zero counts as not
    // negative.
    return v < 0 || (std::isnan(v) && std::signbit(v));
}

bool isBlank(QChar c) {
    return c == u' ';
}

}  // namespace

// ---------------------------------------------------------------------------------------------

QString Str(double v) {
    if (v == 0) return QStringLiteral(" 0");
    return (negativo(v) ? QStringLiteral("-") : QStringLiteral(" ")) + testoNumero(v, u'.', false);
}

QString Str(long long v) {
    return v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v);
}

QString cifre(double v) {
    // Removes the space that Str keeps in the place of the sign; a minus stays.
    return Str(v).mid(v < 0 ? 0 : 1);
}
QString cifre(long long v) {
    return QString::number(v);
}

// Reads the longest number at the start of the text and ignores what follows; blanks, tabs and
// line feeds are skipped even between digits, so "1 2 3abc" gives 123. The decimal separator is
// the point whatever the regional settings.
double Val(const QString &testo) {
    std::string n;  // the number read, in from_chars form
    qsizetype i = 0;
    const qsizetype len = testo.size();
    auto salta = [&] {
        while (i < len && (testo[i] == u' ' || testo[i] == u'\t' || testo[i] == u'\n')) ++i;
    };
    auto cifra = [&]() { return i < len && testo[i] >= u'0' && testo[i] <= u'9'; };
    salta();
    bool meno = false;
    if (i < len && (testo[i] == u'-' || testo[i] == u'+')) {
        // from_chars accepts no leading plus, so the sign stays out of `n` and is applied at the
        // end.
        meno = testo[i] == u'-';
        ++i;
        salta();
    }
    int cifreIntere = 0;  // significant integer digits (for the overflow test)
    bool qualcheCifra = false;
    while (cifra()) {
        // Leading zeros are not counted, so "0001" has one significant digit.
        if (cifreIntere > 0 || testo[i] != u'0') ++cifreIntere;
        n += char(testo[i].unicode());
        qualcheCifra = true;
        ++i;
        salta();
    }
    if (i < len && testo[i] == u'.') {
        n += '.';
        ++i;
        salta();
        while (cifra()) {
            n += char(testo[i].unicode());
            qualcheCifra = true;
            ++i;
            salta();
        }
    }
    // Text without a digit, such as "", "-" or ".", gives 0 and never reaches from_chars.
    if (!qualcheCifra) return 0;
    long long esponente = 0;
    if (i < len && (testo[i] == u'E' || testo[i] == u'e' || testo[i] == u'D' || testo[i] == u'd')) {
        // The exponent is read with its own index and joined to `n` only if it has a digit: "12E"
        // and "12 Euro" both give 12. A "D" exponent is written as "e", the form from_chars knows.
        qsizetype j = i + 1;
        auto saltaJ = [&] {
            while (j < len && (testo[j] == u' ' || testo[j] == u'\t' || testo[j] == u'\n')) ++j;
        };
        saltaJ();
        std::string e = "e";
        if (j < len && (testo[j] == u'-' || testo[j] == u'+')) {
            e += char(testo[j].unicode());
            ++j;
            saltaJ();
        }
        bool cifreEsp = false;
        while (j < len && testo[j] >= u'0' && testo[j] <= u'9') {
            e += char(testo[j].unicode());
            // The cap keeps a very long exponent from overflowing this counter; `n` still receives
            // all its digits.
            if (esponente < 100000) esponente = esponente * 10 + (testo[j].unicode() - u'0');
            cifreEsp = true;
            ++j;
            saltaJ();
        }
        if (cifreEsp) {
            n += e;
            if (e.size() > 1 && e[1] == '-') esponente = -esponente;
        }
    }
    double v = 0;
    const auto res = std::from_chars(n.data(), n.data() + n.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike, so the decimal magnitude tells them
        // apart: "1E400" gives 1 + 400 and raises the overflow, "1E-400" gives 1 - 400 and becomes
        // 0.
        if (cifreIntere + esponente > 0) overflow();
        v = 0;  // underflow
    }
    return meno ? -v : v;
}

// Unlike Val, the whole text must be an integer: spaces are allowed only at the ends, then one
// optional sign and digits. "", "+", "3.5" and "1 2" all give nothing.
std::optional<int> interoStretto(const QString &testo) {
    qsizetype i = 0, fine = testo.size();
    while (i < fine && isBlank(testo[i])) ++i;
    while (fine > i && isBlank(testo[fine - 1])) --fine;
    if (i == fine) return std::nullopt;
    bool meno = false;
    if (testo[i] == u'+' || testo[i] == u'-') {
        meno = testo[i] == u'-';
        ++i;
    }
    if (i == fine) return std::nullopt;
    long long v = 0;
    for (; i < fine; ++i) {
        const QChar c = testo[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
        // One more than INT_MAX may pass, because 2147483648 is valid after a minus; the range
        // test below refuses it without one. Stopping here also keeps `v` far from overflowing.
        if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (meno) v = -v;
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// Halves go towards plus infinity: 2.5 gives 3 and -2.5 gives -2. CInt and CLng follow another
// rule.
long long arrotonda(double x) {
    return static_cast<long long>(std::floor(x + 0.5));
}
// Goes down for negatives too: Int(-2.5) is -3, where Fix(-2.5) is -2.
double Int(double x) {
    return std::floor(x);
}
double Fix(double x) {
    return std::trunc(x);
}

namespace {
double arrotondaPari(double x) {
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}
}  // namespace

std::int16_t CInt(double x) {
    if (std::isnan(x)) overflow();
    const double r = arrotondaPari(x);
    // The range is tested after rounding: 32767.4 fits, while 32767.5 rounds to 32768 and
    // overflows.
    if (r < -32768 || r > 32767) overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x) {
    // NaN needs its own test because it would pass both range comparisons; infinities stay
    // infinite through the rounding and fail them.
    if (std::isnan(x)) overflow();
    const double r = arrotondaPari(x);
    if (r < -2147483648.0 || r > 2147483647.0) overflow();
    return static_cast<std::int32_t>(r);
}

std::int16_t intero16(long long n) {
    if (n < -32768 || n > 32767) overflow();
    return static_cast<std::int16_t>(n);
}

// ---------------------------------------------------------------------------------------------

int Len(const QString &s) {
    return int(s.size());
}

QString Left(const QString &s, int n) {
    if (n < 0) chiamataNonValida("Left");
    // A length beyond the end gives the whole string; only a negative one is an error.
    return s.left(n);
}

QString Right(const QString &s, int n) {
    if (n < 0) chiamataNonValida("Right");
    return s.right(n);
}

QString Mid(const QString &s, int inizio) {
    if (inizio < 1) chiamataNonValida("Mid");
    // Positions count from 1. A start past the end gives an empty string, while a start below 1 is
    // an error.
    if (inizio > s.size()) return {};
    return s.mid(inizio - 1);
}

QString Mid(const QString &s, int inizio, int lunghezza) {
    if (inizio < 1 || lunghezza < 0) chiamataNonValida("Mid");
    if (inizio > s.size()) return {};
    return s.mid(inizio - 1, lunghezza);
}

void assegnaMid(QString &s, int inizio, const QString &testo) {
    assegnaMid(s, inizio, int(testo.size()), testo);
}

// Overwrites characters in place and never changes the length of `s`. Unlike the reading Mid, a
// start past the end is an error, so an empty `s` is always refused.
void assegnaMid(QString &s, int inizio, int lunghezza, const QString &testo) {
    if (inizio < 1 || inizio > s.size() || lunghezza < 0) chiamataNonValida("Mid");
    // The shortest of three limits wins: writing "xyz" at position 4 of "ABCDE" has room for 5 - 4
    // + 1 = 2 characters and gives "ABCxy".
    const qsizetype n = std::min({qsizetype(lunghezza), testo.size(), s.size() - inizio + 1});
    for (qsizetype k = 0; k < n; ++k) s[inizio - 1 + k] = testo[k];
}

// Only the space is removed; tabs and line ends stay.
QString LTrim(const QString &s) {
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    return s.mid(i);
}

QString RTrim(const QString &s) {
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1])) --n;
    return s.left(n);
}

QString Trim(const QString &s) {
    return LTrim(RTrim(s));
}

namespace {
template <typename F>
QString cambiaCaso(const QString &s, F f) {
    // Works character by character, so the length never changes.
    QString r = s;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        const QChar m = f(c);
        if (m == c) continue;
        // A character of code page 1252 stays as it is when its other case falls outside the page,
        // such as the micro sign, whose capital is a Greek letter. Otherwise Asc could no longer
        // give its code.
        if (codiceCp1252(c) >= 0 && codiceCp1252(m) < 0) continue;
        r[i] = m;
    }
    return r;
}
}  // namespace

QString UCase(const QString &s) {
    return cambiaCaso(s, [](QChar c) { return c.toUpper(); });
}

QString LCase(const QString &s) {
    return cambiaCaso(s, [](QChar c) { return c.toLower(); });
}

QString Space(int n) {
    if (n < 0) chiamataNonValida("Space");
    return QString(n, u' ');
}

QString String(int n, QChar c) {
    if (n < 0) chiamataNonValida("String");
    return QString(n, c);
}

QString String(int n, const QString &s) {
    // Only the first character of `s` is repeated, so there must be one.
    if (s.isEmpty()) chiamataNonValida("String");
    return String(n, s[0]);
}

int InStr(const QString &s, const QString &cerca) {
    return InStr(1, s, cerca);
}

int InStr(int inizio, const QString &s, const QString &cerca) {
    if (inizio < 1) chiamataNonValida("InStr");
    // A start just after the last character is still allowed, so that an empty search text is
    // found there: InStr(4, "abc", "") gives 4. Further on the answer is 0.
    if (inizio > s.size() + 1) return 0;
    if (cerca.isEmpty()) return inizio;
    const qsizetype p = s.indexOf(cerca, inizio - 1, Qt::CaseSensitive);
    return p < 0 ? 0 : int(p + 1);
}

QString Chr(int codice) {
    if (codice < 0 || codice > 255) chiamataNonValida("Chr");
    return QString(carattereCp1252(static_cast<unsigned char>(codice)));
}

int Asc(const QString &s) {
    if (s.isEmpty()) chiamataNonValida("Asc");
    const int k = codiceCp1252(s[0]);
    // A character with no code in page 1252 answers as a question mark, so Chr(Asc(s)) need not
    // give it back.
    return k < 0 ? int('?') : k;
}

QString Replace(const QString &s, const QString &cerca, const QString &con) {
    // QString::replace with an empty search text would insert `con` around every character, so
    // this case returns early.
    if (cerca.isEmpty()) return s;
    QString r = s;
    return r.replace(cerca, con, Qt::CaseSensitive);
}

// ---------------------------------------------------------------------------------------------

namespace {
Regionale &regionaleCorrente() {
    // Built at first use, so the order in which static objects are initialised does not matter;
    // all threads see the same one.
    static Regionale r;
    return r;
}
}  // namespace

const Regionale &regionale() {
    return regionaleCorrente();
}
void impostaRegionale(const Regionale &r) {
    regionaleCorrente() = r;
}

RegionaleTemporaneo::RegionaleTemporaneo(const Regionale &r) : prima_(regionale()) {
    impostaRegionale(r);
}
// Puts the earlier settings back also when an exception leaves the scope. Nested objects must end
// in the reverse order of their creation, or an inner value would remain in force.
RegionaleTemporaneo::~RegionaleTemporaneo() {
    impostaRegionale(prima_);
}

QString CStr(double v, const Regionale &r) {
    // Unlike Str, there is no space for the sign, the zero before the separator is kept and the
    // separator is regional: 0.5 gives "0,5" with a comma.
    if (v == 0) return QStringLiteral("0");
    return (negativo(v) ? QStringLiteral("-") : QString()) + testoNumero(v, r.separatoreDecimale, true);
}

QString CStr(long long v, const Regionale &) {
    return QString::number(v);
}

QString CStr(const QDate &d, const Regionale &r) {
    return Format(d, QStringLiteral("Short Date"), r);
}

QString CStr(const QDateTime &t, const Regionale &r) {
    return Format(t, QStringLiteral("General Date"), r);
}

// ---------------------------------------------------------------------------------------------
// Format for numbers.

QString Format(double v, const QString &modello, const Regionale &r) {
    // The pattern is cut into leading text, one run of placeholders and trailing text, and the
    // number is then shaped as digits. 1234.567 with "#,##0.00" splits into "1234" and "567",
    // rounds to "1234" and "57", and becomes "1.234,57" when the separators are a point for
    // thousands and a comma for decimals.
    if (modello.isEmpty()) return CStr(v, r);
    // A pattern that this code cannot render stops the caller here instead of yielding a wrong
    // text.
    auto errore = [&](const char *perche) {
        throw std::logic_error("Format: modello non gestito \"" + modello.toStdString() + "\": " + perche);
    };
    auto segnaposto = [](QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
    for (QChar c : modello)
        if (c == u';' || c == u'%' || c == u'"' || c == u'\\') errore("sezioni, percentuali o testo citato");
    // `a` and `b` enclose the first run of placeholders; a second run after some text is refused
    // below.
    qsizetype a = 0;
    while (a < modello.size() && !segnaposto(modello[a])) ++a;
    qsizetype b = a;
    while (b < modello.size() && segnaposto(modello[b])) ++b;
    for (qsizetype k = b; k < modello.size(); ++k)
        if (segnaposto(modello[k])) errore("segnaposto dopo il testo");
    const QString prima = modello.left(a), dopo = modello.mid(b), numero = modello.mid(a, b - a);
    if (numero.isEmpty()) errore("nessun segnaposto");
    for (QString t : {prima, dopo}) {
        const QString u = t.toUpper();
        if (u.contains(QLatin1String("E+")) || u.contains(QLatin1String("E-"))) errore("esponente");
    }
    const qsizetype punto = numero.indexOf(u'.');
    if (punto >= 0 && numero.indexOf(u'.', punto + 1) >= 0) errore("due punti decimali");
    const QString intera = punto >= 0 ? numero.left(punto) : numero;
    const QString decimale = punto >= 0 ? numero.mid(punto + 1) : QString();
    if (decimale.contains(u',')) errore("virgola tra i decimali");
    const bool raggruppa = intera.contains(u',');
    // Every place from the first 0 onwards must be filled, even one marked #, and commas do not
    // count: "#,##0" needs 1 digit, "0,000" needs 4 and "0##" needs 3.
    int minimoIntere = 0;
    {
        const qsizetype primoZero = intera.indexOf(u'0');
        if (primoZero >= 0)
            for (qsizetype k = primoZero; k < intera.size(); ++k)
                if (intera[k] != u',') ++minimoIntere;
    }
    const int decimali = int(decimale.size());
    // The pattern's length sets the most decimals and its last 0 the fewest: ".0#" prints one or
    // two. Without a 0, lastIndexOf gives -1 and the minimum is 0.
    const int minimoDecimali = int(decimale.lastIndexOf(u'0') + 1);

    std::string cifreIntere, cifreDecimali;
    if (std::isfinite(v)) {
        const Decimale d = decimale15(v);
        const int k = int(d.cifre.size());
        if (d.esp >= 0) {
            cifreIntere = d.cifre.substr(0, std::min(k, d.esp + 1));
            if (k < d.esp + 1) cifreIntere.append(std::size_t(d.esp + 1 - k), '0');
            if (k > d.esp + 1) cifreDecimali = d.cifre.substr(std::size_t(d.esp + 1));
        } else {
            cifreDecimali = std::string(std::size_t(-d.esp - 1), '0') + d.cifre;
        }
    } else {
        errore("valore non finito");
    }
    if (int(cifreDecimali.size()) > decimali) {
        // Rounds the decimal digits, not the binary value, and a half goes away from zero: 1.005
        // with "0.00" gives 1.01, and 2.5 with "0" gives 3, where CInt gives 2.
        const bool su = cifreDecimali[std::size_t(decimali)] >= '5';
        cifreDecimali.resize(std::size_t(decimali));
        if (su) {
            // Both parts are joined so that a carry can cross the point: 9.99 with "0.0" goes from
            // "99" to "00", then "100", which splits into "10" and "0". An empty string works too:
            // 0.5 with "0" becomes "1".
            std::string tutte = cifreIntere + cifreDecimali;
            int k = int(tutte.size()) - 1;
            while (k >= 0 && tutte[std::size_t(k)] == '9') tutte[std::size_t(k--)] = '0';
            if (k >= 0)
                ++tutte[std::size_t(k)];
            else
                tutte.insert(tutte.begin(), '1');
            // The split counts from the right, because a carry may have lengthened the integer
            // part.
            cifreIntere = tutte.substr(0, tutte.size() - cifreDecimali.size());
            cifreDecimali = tutte.substr(tutte.size() - cifreDecimali.size());
        }
    }
    // A value that rounds to zero gets no minus: -0.004 with "0.00" prints a plain zero.
    const bool zero = (cifreIntere + cifreDecimali).find_first_not_of('0') == std::string::npos;
    while (!cifreIntere.empty() && cifreIntere.front() == '0') cifreIntere.erase(cifreIntere.begin());
    // Leading zeros have just been removed, so only those the pattern demands return; 0 with "#"
    // prints no digit at all.
    if (int(cifreIntere.size()) < minimoIntere)
        cifreIntere.insert(cifreIntere.begin(), std::size_t(minimoIntere - int(cifreIntere.size())), '0');
    while (int(cifreDecimali.size()) < decimali) cifreDecimali.push_back('0');
    // Zeros under a # are dropped down to the minimum, so 1.5 with "0.0##" keeps one decimal.
    while (int(cifreDecimali.size()) > minimoDecimali && cifreDecimali.back() == '0')
        cifreDecimali.pop_back();

    QString testoIntere = QString::fromLatin1(cifreIntere.data(), qsizetype(cifreIntere.size()));
    // Inserting from the right leaves the lower positions still valid: for "1234567" the separator
    // goes in at 4, then at 1.
    if (raggruppa)
        for (qsizetype k = testoIntere.size() - 3; k > 0; k -= 3) testoIntere.insert(k, r.separatoreMigliaia);
    QString out = prima + testoIntere;
    // The separator follows the pattern, not the digits left: 5 with "0.##" still ends in it.
    if (punto >= 0)
        out +=
            r.separatoreDecimale + QString::fromLatin1(cifreDecimali.data(), qsizetype(cifreDecimali.size()));
    out += dopo;
    // The minus precedes the leading text as well: -5 with "Euro 0" gives "-Euro 5".
    if (v < 0 && !zero) out.prepend(u'-');
    return out;
}

// ---------------------------------------------------------------------------------------------
// Format for dates and times.

namespace {

// The pieces a date pattern is made of. MAmb and MMAmb are provisional: they mark m and mm in a
// Basic pattern, where months and minutes share the letter, until daModelloBasic settles them. The
// Windows reader never produces them.
enum class Pezzo {
    Testo,
    G,
    GG,
    GGG,
    GGGG,
    M,
    MM,
    MMM,
    MMMM,
    AA,
    AAAA,
    GiornoAnno,
    H,
    HH,
    Min,
    MinMin,
    S,
    SS,
    MAmb,
    MMAmb
};
struct Elemento {
    Pezzo p;
    // Filled only when `p` is Testo.
    QString testo;
};

QList<Elemento> leggiModelloWindows(const QString &m);

// Windows regional pattern ("dd/MM/yyyy", "HH:mm:ss", "dddd d MMMM yyyy"). A list of fifty thousand
// birth dates formats them all with the same pattern or two: the last patterns read are kept.
QList<Elemento> daModelloWindows(const QString &m) {
    // One table per thread needs no lock, and returning the list by value keeps the caller's
    // pieces valid after a later clear.
    thread_local QHash<QString, QList<Elemento>> letti;
    if (const auto it = letti.constFind(m); it != letti.constEnd()) return *it;
    // Emptying the whole table at 16 patterns bounds its size; patterns still in use are simply
    // read again.
    if (letti.size() >= 16) letti.clear();
    return *letti.insert(m, leggiModelloWindows(m));
}

QList<Elemento> leggiModelloWindows(const QString &m) {
    QList<Elemento> out;
    qsizetype i = 0;
    while (i < m.size()) {
        const QChar c = m[i];
        if (c == u'\'') {
            qsizetype j = i + 1;
            QString t;
            while (j < m.size()) {
                if (m[j] == u'\'') {
                    // Two quotes inside quoted text stand for one. Text whose closing quote is
                    // absent runs to the end of the pattern.
                    if (j + 1 < m.size() && m[j + 1] == u'\'') {
                        t += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                t += m[j++];
            }
            out.append({Pezzo::Testo, t});
            i = j + 1;
            continue;
        }
        // The length of a run of equal characters chooses the piece. Case matters here: M is a
        // month and m a minute.
        qsizetype j = i;
        while (j < m.size() && m[j] == c) ++j;
        const int n = int(j - i);
        switch (c.unicode()) {
            case u'd':
                out.append({n == 1 ? Pezzo::G : n == 2 ? Pezzo::GG : n == 3 ? Pezzo::GGG : Pezzo::GGGG, {}});
                break;
            case u'M':
                out.append({n == 1 ? Pezzo::M : n == 2 ? Pezzo::MM : n == 3 ? Pezzo::MMM : Pezzo::MMMM, {}});
                break;
            case u'y':
                out.append({n <= 2 ? Pezzo::AA : Pezzo::AAAA, {}});
                break;
            case u'H':
            case u'h':
                out.append({n == 1 ? Pezzo::H : Pezzo::HH, {}});
                break;
            case u'm':
                out.append({n == 1 ? Pezzo::Min : Pezzo::MinMin, {}});
                break;
            case u's':
                out.append({n == 1 ? Pezzo::S : Pezzo::SS, {}});
                break;
            case u't':
                break;  // AM/PM marker: hours are 24-hour here
            default:
                out.append({Pezzo::Testo, QString(n, c)});
                break;
        }
        i = j;
    }
    return out;
}

QString rendi(const QList<Elemento> &pezzi, const QDate &dataIn, const QTime &oraIn, const Regionale &r);

// Basic Format pattern ("dd/mm/yyyy", "hh:mm:ss").
QList<Elemento> daModelloBasic(const QString &m, const Regionale &r) {
    QList<Elemento> out;
    qsizetype i = 0;
    while (i < m.size()) {
        const QChar c = m[i];
        // Letters are compared without case, unlike in a Windows pattern, so M and m are the same
        // and the pass at the end must tell months from minutes.
        const QChar l = c.toLower();
        if (c == u'"') {
            qsizetype j = m.indexOf(u'"', i + 1);
            // Without a closing quote, the rest of the pattern is literal text.
            if (j < 0) j = m.size();
            out.append({Pezzo::Testo, m.mid(i + 1, j - i - 1)});
            i = j + 1;
            continue;
        }
        if (c == u'\\') {
            // The next character is taken literally, even if it is a pattern letter; a backslash
            // at the very end prints nothing.
            if (i + 1 < m.size()) out.append({Pezzo::Testo, QString(m[i + 1])});
            i += 2;
            continue;
        }
        if (c == u'/') {
            // The slash and the colon stand for the regional separators: "dd/mm" prints "31-12"
            // when the date separator is a hyphen. In a Windows pattern they print as they are.
            out.append({Pezzo::Testo, QString(r.separatoreData)});
            ++i;
            continue;
        }
        if (c == u':') {
            out.append({Pezzo::Testo, QString(r.separatoreOra)});
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < m.size() && m[j].toLower() == l) ++j;
        const int n = int(j - i);
        switch (l.unicode()) {
            case u'd':
                // Five d's insert the regional short date and six or more the long one, already
                // split into pieces.
                if (n == 5)
                    out.append(daModelloWindows(r.dataBreve));
                else if (n >= 6)
                    out.append(daModelloWindows(r.dataEstesa));
                else
                    out.append({n == 1   ? Pezzo::G
                                : n == 2 ? Pezzo::GG
                                : n == 3 ? Pezzo::GGG
                                         : Pezzo::GGGG,
                                {}});
                break;
            case u'm':
                out.append({n == 1   ? Pezzo::MAmb
                            : n == 2 ? Pezzo::MMAmb
                            : n == 3 ? Pezzo::MMM
                                     : Pezzo::MMMM,
                            {}});
                break;
            case u'n':
                out.append({n == 1 ? Pezzo::Min : Pezzo::MinMin, {}});
                break;
            case u'y':
                // A single y is the day of the year, not a short year; three or more give the full
                // year.
                out.append({n == 1 ? Pezzo::GiornoAnno : n == 2 ? Pezzo::AA : Pezzo::AAAA, {}});
                break;
            case u'h':
                out.append({n == 1 ? Pezzo::H : Pezzo::HH, {}});
                break;
            case u's':
                out.append({n == 1 ? Pezzo::S : Pezzo::SS, {}});
                break;
            default:
                out.append({Pezzo::Testo, m.mid(i, n)});
                break;
        }
        i = j;
    }
    // m and mm are minutes after an hour or before a second, months otherwise.
    for (qsizetype k = 0; k < out.size(); ++k) {
        // Only the nearest pieces that are not text decide, the one before first. In "dd/mm/yyyy
        // hh:mm" the first mm follows a day and precedes a year, so it is a month; the second
        // follows the hour, so it is minutes. In "mm:ss" the seconds after it decide.
        if (out[k].p != Pezzo::MAmb && out[k].p != Pezzo::MMAmb) continue;
        bool minuti = false;
        for (qsizetype p = k - 1; p >= 0; --p)
            if (out[p].p != Pezzo::Testo) {
                minuti = out[p].p == Pezzo::H || out[p].p == Pezzo::HH;
                break;
            }
        if (!minuti)
            for (qsizetype p = k + 1; p < out.size(); ++p)
                if (out[p].p != Pezzo::Testo) {
                    minuti = out[p].p == Pezzo::S || out[p].p == Pezzo::SS;
                    break;
                }
        const bool uno = out[k].p == Pezzo::MAmb;
        out[k].p = minuti ? (uno ? Pezzo::Min : Pezzo::MinMin) : (uno ? Pezzo::M : Pezzo::MM);
    }
    return out;
}

QString due(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString rendi(const QList<Elemento> &pezzi, const QDate &dataIn, const QTime &oraIn, const Regionale &r) {
    // Basic's day zero is 30/12/1899; a missing time is midnight.
    const QDate d = dataIn.isValid() ? dataIn : QDate(1899, 12, 30);
    const QTime t = oraIn.isValid() ? oraIn : QTime(0, 0);
    // A list of names that is too short gives an empty name rather than a bad access. Qt counts
    // weekdays from 1 for Monday, so the lists of day names must begin with Monday.
    auto nome = [](const QStringList &l, int i) { return i >= 0 && i < l.size() ? l[i] : QString(); };
    QString out;
    for (const Elemento &e : pezzi) {
        switch (e.p) {
            case Pezzo::Testo:
                out += e.testo;
                break;
            case Pezzo::G:
                out += QString::number(d.day());
                break;
            case Pezzo::GG:
                out += due(d.day());
                break;
            case Pezzo::GGG:
                out += nome(r.giorniBrevi, d.dayOfWeek() - 1);
                break;
            case Pezzo::GGGG:
                out += nome(r.giorni, d.dayOfWeek() - 1);
                break;
            case Pezzo::M:
                out += QString::number(d.month());
                break;
            case Pezzo::MM:
                out += due(d.month());
                break;
            case Pezzo::MMM:
                out += nome(r.mesiBrevi, d.month() - 1);
                break;
            case Pezzo::MMMM:
                out += nome(r.mesi, d.month() - 1);
                break;
            case Pezzo::AA:
                // The remainder is padded to two digits, so 2005 prints "05".
                out += due(d.year() % 100);
                break;
            case Pezzo::AAAA:
                out += QString::number(d.year());
                break;
            case Pezzo::GiornoAnno:
                out += QString::number(d.dayOfYear());
                break;
            case Pezzo::H:
                out += QString::number(t.hour());
                break;
            case Pezzo::HH:
                out += due(t.hour());
                break;
            case Pezzo::Min:
                out += QString::number(t.minute());
                break;
            case Pezzo::MinMin:
                out += due(t.minute());
                break;
            case Pezzo::S:
                out += QString::number(t.second());
                break;
            case Pezzo::SS:
                out += due(t.second());
                break;
            case Pezzo::MAmb:
            case Pezzo::MMAmb:
                break;  // resolved before
        }
    }
    return out;
}

QString formatData(const QDate &d, const QTime &t, const QString &modello, const Regionale &r) {
    // The trimmed text serves only to recognise the named formats, in any case; another pattern
    // goes on untrimmed, so its outer spaces are printed.
    const QString nome = modello.trimmed();
    auto chiamato = [&](const char *n) { return nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (chiamato("Short Date")) return rendi(daModelloWindows(r.dataBreve), d, t, r);
    if (chiamato("Medium Date")) return rendi(daModelloWindows(r.dataMedia), d, t, r);
    if (chiamato("Long Date")) return rendi(daModelloWindows(r.dataEstesa), d, t, r);
    if (chiamato("Short Time")) return rendi(daModelloWindows(r.oraBreve), d, t, r);
    if (chiamato("Long Time")) return rendi(daModelloWindows(r.ora), d, t, r);
    if (chiamato("General Date") || nome.isEmpty()) {
        QString s = d.isValid() ? rendi(daModelloWindows(r.dataBreve), d, t, r) : QString();
        // General Date omits a midnight time, and an invalid date as well; with both absent the
        // result is an empty string.
        if (t.isValid() && t != QTime(0, 0)) {
            if (!s.isEmpty()) s += u' ';
            s += rendi(daModelloWindows(r.ora), d, t, r);
        }
        return s;
    }
    return rendi(daModelloBasic(modello, r), d, t, r);
}

}  // namespace

QString Format(const QDateTime &t, const QString &modello, const Regionale &r) {
    return formatData(t.date(), t.time(), modello, r);
}
QString Format(const QDate &d, const QString &modello, const Regionale &r) {
    // The invalid time makes General Date print the date alone, while hour pieces in a pattern
    // print as midnight.
    return formatData(d, QTime(), modello, r);
}
QString Format(const QTime &t, const QString &modello, const Regionale &r) {
    // With no valid date, General Date prints only the time, but date pieces in a pattern show day
    // zero.
    return formatData(QDate(), t, modello, r);
}

QString StrConvProperCase(const QString &s) {
    QString r;
    r.reserve(s.size());
    bool inizioParola = true;
    for (const QChar c : s) {
        r += inizioParola ? UCase(QString(c)) : LCase(QString(c));
        // Only a space starts a new word, so "rossi-bianchi" becomes "Rossi-bianchi" and
        // "d'angelo" becomes "D'angelo".
        inizioParola = c == QLatin1Char(' ');
    }
    return r;
}

}  // namespace talmor::basic
