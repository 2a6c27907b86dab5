#pragma once
// Number and text forms of the Basic runtime that records, messages and files rely on, and the
// string functions the ported procedures use, with Basic's semantics.
//
// Strings are QString; one QChar is one character (the system's files are single-byte Windows-1252,
// see Testo.h). Positions are 1-based as in Basic. Where Basic raises "Invalid procedure call"
// (a start position below 1, a negative length, Chr(300), Asc("")), these functions throw
// ErroreBasic(errn::InvalidProcedureCall = 5); lengths beyond the end of a string are tolerated.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace talmor::basic {

template <typename T>
concept Intero = std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> &&
                 !std::same_as<std::remove_cv_t<T>, char> && !std::same_as<std::remove_cv_t<T>, char16_t>;

// ---------------------------------------------------------------------------------------------
// Numbers as text in files and messages (no regional settings: "." is the decimal point).

// Str: the signed-number form, one blank before a number that is not negative, "-" before a negative
// one; no digit before the point below 1: " 24", "-3", " 4.5", " .5", "-.5", " 0".
// Doubles print as Basic prints them: up to 15 significant digits, no trailing zeros; the plain form
// whenever the integer part has at most 15 digits and the fraction at most 15 places (leading zeros
// included), else the E form of Basic (" 1E+15", " 1.23456789012345E-02"). -0 prints " 0".
// NaN and infinities, which Basic cannot hold, print " NaN", " inf", "-inf".
QString Str(double v);
QString Str(long long v);
template <Intero T>
QString Str(T v) {
    return Str(static_cast<long long>(v));
}

// The same number without the sign blank ("24", "-3", "4.5", ".5"): how a count is written as
// "digits without a leading blank, a minus sign first when negative" (Basic LTrim(Str(n))).
QString cifre(double v);
QString cifre(long long v);
template <Intero T>
QString cifre(T v) {
    return cifre(static_cast<long long>(v));
}

// Val: the lenient numeric read. As Basic does, blanks, tabs and line feeds are skipped wherever
// they stand (" 24 " is 24, "1 2" is 12); then an optional sign, digits, an optional "." and digits,
// an optional exponent (E or D, optional sign, at least one digit); reading stops at the first
// character that cannot continue the number ("12abc" is 12, "4,5" is 4, "1.2.3" is 1.2). A text
// without digits ("", NUL characters, "abc", "-") is 0. "&H"/"&O" literals are not read (0).
// A value too large for a double throws ErroreBasic(Overflow).
double Val(const QString &testo);

// The strict integer conversion of a count field: blanks (spaces only) around the number, an
// optional sign directly before the digits, at least one digit, nothing else. Fails (nullopt) on an
// empty or blank text, NUL characters, "2x", "- 3", and on "4.5": unlike Basic CInt, which would
// round "4.5", a count field holding anything but an integer makes the read fail.
// Also fails when the value does not fit an int.
std::optional<int> interoStretto(const QString &testo);

// Rounding half up: floor(x + 0.5) (ratings, averages, rating changes). 2.5 -> 3, -2.5 -> -2.
long long arrotonda(double x);
// Basic Int: the largest integer not above x (Int(-2.5) = -3). Basic Fix: toward zero (Fix(-2.5) = -2).
double Int(double x);
double Fix(double x);

// 16-bit counters (Basic Integer). CInt rounds as Basic does, half to even (CInt(2.5) = 2,
// CInt(3.5) = 4): this is also what assigning a Double to an Integer variable does. intero16 takes an
// integer as it is. Both throw ErroreBasic(errn::Overflow = 6) outside -32768..32767.
// CLng is the 32-bit counterpart (Basic Long).
std::int16_t CInt(double x);
std::int32_t CLng(double x);
std::int16_t intero16(long long n);
template <Intero T>  // integers only: a double goes through CInt, which rounds
std::int16_t intero16(T n) {
    if constexpr (std::is_unsigned_v<T>)
        if (n > 32767u) return intero16(32768LL);  // throws Overflow
    return intero16(static_cast<long long>(n));
}

// ---------------------------------------------------------------------------------------------
// String functions (1-based).

int Len(const QString &s);
QString Left(const QString &s, int n);                     // n < 0: error 5; n > Len: the whole text
QString Right(const QString &s, int n);                    // n < 0: error 5
QString Mid(const QString &s, int inizio);                 // inizio < 1: error 5; past the end: ""
QString Mid(const QString &s, int inizio, int lunghezza);  // lunghezza < 0: error 5
// The Mid statement (Mid(s, inizio[, lunghezza]) = testo): replaces characters in place, never
// changing the length of s; as many as the shortest of lunghezza, Len(testo) and what is left of s.
// inizio < 1 or beyond Len(s): error 5.
void assegnaMid(QString &s, int inizio, const QString &testo);
void assegnaMid(QString &s, int inizio, int lunghezza, const QString &testo);
// Blanks only (the space character): tabs, NULs and other characters stay.
QString Trim(const QString &s);
QString LTrim(const QString &s);
QString RTrim(const QString &s);
// Character by character (never changes the length: "ß" stays "ß"); a character of Windows-1252
// whose case partner is not in the code page stays as it is ("µ" stays "µ"); "ÿ" becomes "Ÿ".
QString UCase(const QString &s);
QString LCase(const QString &s);
QString Space(int n);                     // n < 0: error 5
QString String(int n, QChar c);           // n < 0: error 5
QString String(int n, const QString &s);  // the first character of s; "" : error 5
// InStr: the position of the first occurrence of cerca from inizio (default 1), 0 when absent;
// exact comparison (Basic's binary compare). An empty cerca gives inizio (0 beyond Len + 1).
// inizio < 1: error 5.
int InStr(const QString &s, const QString &cerca);
int InStr(int inizio, const QString &s, const QString &cerca);
// Chr and Asc in Windows-1252 codes: Chr(189) = "½", Chr(0) = the NUL character; Chr outside
// 0..255: error 5. Asc("") is error 5; a character outside the code page gives 63 ("?").
QString Chr(int codice);
int Asc(const QString &s);
// Replace: every occurrence of cerca, left to right, exact comparison; an empty cerca changes nothing.
QString Replace(const QString &s, const QString &cerca, const QString &con);
// StrConv(s, vbProperCase): each word (after a blank) with a capital initial, the rest in lower case.
QString StrConvProperCase(const QString &s);

// ---------------------------------------------------------------------------------------------
// Regional settings: numbers and dates on screen (Italian by default).
//
// Date and time patterns are written as Windows regional settings write them: d dd ddd dddd,
// M MM MMM MMMM, yy yyyy, H HH (h hh are taken as 24-hour too), m mm, s ss, text in single quotes;
// other characters are copied.
struct Regionale {
    QChar separatoreDecimale = u',';
    QChar separatoreMigliaia = u'.';
    QChar separatoreData = u'/';  // what "/" prints in a Basic Format pattern
    QChar separatoreOra = u':';   // what ":" prints in a Basic Format pattern
    QString dataBreve = QStringLiteral("dd/MM/yyyy");
    QString dataMedia = QStringLiteral("dd-MMM-yy");
    QString dataEstesa = QStringLiteral("dddd d MMMM yyyy");
    QString oraBreve = QStringLiteral("HH:mm");
    QString ora = QStringLiteral("HH:mm:ss");
    QStringList mesi{QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
                     QStringLiteral("aprile"),  QStringLiteral("maggio"),   QStringLiteral("giugno"),
                     QStringLiteral("luglio"),  QStringLiteral("agosto"),   QStringLiteral("settembre"),
                     QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre")};
    QStringList mesiBrevi{QStringLiteral("gen"), QStringLiteral("feb"), QStringLiteral("mar"),
                          QStringLiteral("apr"), QStringLiteral("mag"), QStringLiteral("giu"),
                          QStringLiteral("lug"), QStringLiteral("ago"), QStringLiteral("set"),
                          QStringLiteral("ott"), QStringLiteral("nov"), QStringLiteral("dic")};
    // Monday first (QDate::dayOfWeek() - 1).
    QStringList giorni{QStringLiteral("lunedì"),  QStringLiteral("martedì"), QStringLiteral("mercoledì"),
                       QStringLiteral("giovedì"), QStringLiteral("venerdì"), QStringLiteral("sabato"),
                       QStringLiteral("domenica")};
    QStringList giorniBrevi{QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mer"),
                            QStringLiteral("gio"), QStringLiteral("ven"), QStringLiteral("sab"),
                            QStringLiteral("dom")};
};

// The settings in force for the process (Italian unless changed). Tests change them with
// impostaRegionale or, for one scope, RegionaleTemporaneo.
const Regionale &regionale();
void impostaRegionale(const Regionale &r);
class RegionaleTemporaneo {
public:
    explicit RegionaleTemporaneo(const Regionale &r);
    ~RegionaleTemporaneo();
    RegionaleTemporaneo(const RegionaleTemporaneo &) = delete;
    RegionaleTemporaneo &operator=(const RegionaleTemporaneo &) = delete;

private:
    Regionale prima_;
};

// CStr: a number as the screen shows it: the digits of Str, no sign blank, a digit before the point,
// the regional decimal separator, no grouping: CStr(4.5) = "4,5", CStr(0.5) = "0,5", CStr(-3) = "-3".
QString CStr(double v, const Regionale &r = regionale());
QString CStr(long long v, const Regionale &r = regionale());
template <Intero T>
QString CStr(T v, const Regionale &r = regionale()) {
    return CStr(static_cast<long long>(v), r);
}
// A date as the short date ("21/12/2024"); a date and time as Basic's general date: the short date,
// a blank and the long time, the date alone at midnight.
QString CStr(const QDate &d, const Regionale &r = regionale());
QString CStr(const QDateTime &t, const Regionale &r = regionale());

// Format for numbers, with the few pattern forms the reports use: digit placeholders "0" (a digit
// always) and "#" (a digit when significant), an optional "," among the integer placeholders for
// grouping, an optional "." and decimal placeholders ("0" first, then "#"), and literal text before
// and after ("0", "0.0", "0.00", "#0.00", "000", "#,##0", "0.0#"). Rounds half away from zero on the
// 15-digit decimal value (Format(2.5, "0") = "3", Format(0.125, "0.00") = "0,13"); "-" in front of a
// negative value that does not round to zero. Output uses the regional separators. An empty pattern
// gives CStr. Any other pattern (sections with ";", "%", "E+", quotes) is a programming error:
// std::logic_error.
QString Format(double v, const QString &modello, const Regionale &r = regionale());
template <Intero T>
QString Format(T v, const QString &modello, const Regionale &r = regionale()) {
    return Format(static_cast<double>(v), modello, r);
}
// Format for dates and times, Basic's pattern letters: d dd ddd dddd, m mm mmm mmmm (minutes instead
// when m follows an hour or precedes a second), n nn (minutes), yy yyyy, h hh (24-hour), s ss;
// "/" and ":" print the regional separators; text in double quotes and a character after "\" are
// copied; any other character is copied. Named forms: "Short Date", "Medium Date", "Long Date",
// "Short Time", "Long Time", "General Date" (the regional patterns). Examples: "dd/mm/yy",
// "dd/mm/yyyy", "hh:mm", "hh:mm:ss".
QString Format(const QDateTime &t, const QString &modello, const Regionale &r = regionale());
QString Format(const QDate &d, const QString &modello, const Regionale &r = regionale());
QString Format(const QTime &t, const QString &modello, const Regionale &r = regionale());

}  // namespace talmor::basic
