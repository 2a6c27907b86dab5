/*
 * Pins down a set of Basic-style functions in C++: turning numbers into text and back, rounding,
 * string slicing, and formatting by pattern. Most checks compare one call with a literal result;
 * failing calls go through numeroErrore, which runs a lambda and yields the Basic error number it
 * raised, such as 5 for an invalid argument or 6 for overflow. Two families of number text are
 * kept apart: Str and Val use the point, while CStr and Format follow the regional settings,
 * Italian by default here. Those settings are shared state, so a test that replaces them does so
 * inside a scope that puts them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "support/Errori.h"
#include "platform/Basic.h"
#include "platform/Errore.h"

using namespace talmor;
using namespace talmor::basic;

namespace {
}  // namespace

// The first character is the sign's place: a blank for zero and above, a minus below. The zero
// before the point is dropped, so 0.5 gives " .5", and negative zero counts as plain zero.
TEST(BasicStr, SignedNumberForm) {
    EXPECT_EQ(Str(4.5), QStringLiteral(" 4.5"));
    EXPECT_EQ(Str(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(Str(-0.5), QStringLiteral("-.5"));
    EXPECT_EQ(Str(-3), QStringLiteral("-3"));
    EXPECT_EQ(Str(24), QStringLiteral(" 24"));
    EXPECT_EQ(Str(std::int16_t(3)), QStringLiteral(" 3"));
    EXPECT_EQ(Str(0), QStringLiteral(" 0"));
    EXPECT_EQ(Str(0.0), QStringLiteral(" 0"));
    EXPECT_EQ(Str(-0.0), QStringLiteral(" 0"));
    EXPECT_EQ(Str(24.0), QStringLiteral(" 24"));
    EXPECT_EQ(Str(-1234.25), QStringLiteral("-1234.25"));
}

// Rounding to fifteen significant digits hides binary noise: 0.1 + 0.2 is 0.30000000000000004 as a
// double but prints as " .3".
TEST(BasicStr, DoublesWithFifteenSignificantDigits) {
    EXPECT_EQ(Str(1.0 / 3), QStringLiteral(" .333333333333333"));
    EXPECT_EQ(Str(2.0 / 3), QStringLiteral(" .666666666666667"));
    EXPECT_EQ(Str(0.1 + 0.2), QStringLiteral(" .3"));
    EXPECT_EQ(Str(123456789012345.0), QStringLiteral(" 123456789012345"));
    // 1e15 needs sixteen digits written out, one too many, so it turns to exponent form, while the
    // fifteen-digit value above stays plain.
    EXPECT_EQ(Str(1e15), QStringLiteral(" 1E+15"));
    EXPECT_EQ(Str(1e-7), QStringLiteral(" .0000001"));
    EXPECT_EQ(Str(-2.5e-20), QStringLiteral("-2.5E-20"));
    // Small numbers are judged by the decimals they need: 1e-7 fits in seven and stays plain, this
    // one would need sixteen and gets an exponent of at least two digits.
    EXPECT_EQ(Str(0.0123456789012345), QStringLiteral(" 1.23456789012345E-02"));
}

// The same digits as Str but with no blank for the sign, for text where a number is joined to
// other characters; a minus is still written.
TEST(BasicStr, DigitsWithoutTheLeadingBlank) {
    EXPECT_EQ(cifre(9), QStringLiteral("9"));
    EXPECT_EQ(cifre(-3), QStringLiteral("-3"));
    EXPECT_EQ(cifre(0), QStringLiteral("0"));
    EXPECT_EQ(cifre(0.5), QStringLiteral(".5"));
}

// Reading stops at the first character that cannot continue the number and keeps what came before,
// so "12abc" is 12 and "1.2.3" is 1.2. Text with no number at all gives 0 rather than an error,
// which means a caller cannot tell "abc" from "0".
TEST(BasicVal, LenientRead) {
    EXPECT_EQ(Val(QStringLiteral(" 24 ")), 24);
    EXPECT_EQ(Val(QStringLiteral("4.5")), 4.5);
    EXPECT_EQ(Val(QStringLiteral("12abc")), 12);
    EXPECT_EQ(Val(QString()), 0);
    EXPECT_EQ(Val(QString(4, QChar(0))), 0);
    EXPECT_EQ(Val(QStringLiteral("-3")), -3);
    EXPECT_EQ(Val(QStringLiteral("+7")), 7);
    EXPECT_EQ(Val(QStringLiteral(".5")), 0.5);
    EXPECT_EQ(Val(QStringLiteral("4,5")), 4);  // "." is the only decimal point
    EXPECT_EQ(Val(QStringLiteral("1.2.3")), 1.2);
    EXPECT_EQ(Val(QStringLiteral("abc")), 0);
    EXPECT_EQ(Val(QStringLiteral("-")), 0);
    EXPECT_EQ(Val(QStringLiteral("9 ")), 9);
    // A null character ends the number, unlike a blank, which is skipped: the 8 after it is not
    // read.
    EXPECT_EQ(Val(QString(QStringLiteral("7")) + QChar(0) + QStringLiteral("8")), 7);
}

// Blanks, tabs and line breaks are passed over even between digits, so "1 2" is twelve and not
// one.
TEST(BasicVal, BlanksInsideAreSkippedAsBasicDoes) {
    EXPECT_EQ(Val(QStringLiteral("1 2")), 12);
    EXPECT_EQ(Val(QStringLiteral(" - 3")), -3);
    EXPECT_EQ(Val(QStringLiteral("\t5\n0")), 50);
}

TEST(BasicVal, Exponent) {
    EXPECT_EQ(Val(QStringLiteral("1E3")), 1000);
    EXPECT_EQ(Val(QStringLiteral("2d2")), 200);
    // An exponent letter with no digits after it is ignored and the mantissa stands.
    EXPECT_EQ(Val(QStringLiteral("1e")), 1);
    EXPECT_EQ(Val(QStringLiteral("5E-1x")), 0.5);
    // The one failure in these Val tests: 1E400 is beyond the largest double, about 1.8E308, and
    // raises an error instead of returning infinity.
    EXPECT_EQ(numeroErrore([] { Val(QStringLiteral("1E400")); }), errn::Overflow);
}

// The strict counterpart of Val: the whole text must be one integer, and std::nullopt separates
// "no number" from a real 0. Only outer spaces are forgiven; a tab, or a space after the sign, is
// refused although Val accepts both. Eleven nines are refused too, being past the 32-bit range.
TEST(BasicInteroStretto, BlanksAroundAllowedAnythingElseFails) {
    EXPECT_EQ(interoStretto(QStringLiteral(" 24 ")), 24);
    EXPECT_EQ(interoStretto(QStringLiteral("-3")), -3);
    EXPECT_EQ(interoStretto(QStringLiteral("+5")), 5);
    EXPECT_EQ(interoStretto(QStringLiteral("0")), 0);
    EXPECT_EQ(interoStretto(QStringLiteral("    ")), std::nullopt);
    EXPECT_EQ(interoStretto(QString()), std::nullopt);
    EXPECT_EQ(interoStretto(QString(4, QChar(0))), std::nullopt);
    EXPECT_EQ(interoStretto(QStringLiteral("2x")), std::nullopt);
    EXPECT_EQ(interoStretto(QStringLiteral("4.5")), std::nullopt);
    EXPECT_EQ(interoStretto(QStringLiteral("- 3")), std::nullopt);
    EXPECT_EQ(interoStretto(QStringLiteral("-")), std::nullopt);
    EXPECT_EQ(interoStretto(QStringLiteral("\t5")), std::nullopt);
    EXPECT_EQ(interoStretto(QStringLiteral("99999999999")), std::nullopt);
}

// Three ways to an integer that part on negatives. arrotonda sends halves upwards, as floor(x +
// 0.5) does: -2.5 + 0.5 is -2. Int goes down to -3, Fix cuts towards zero to -2.
TEST(BasicNumeri, RoundingIntFix) {
    EXPECT_EQ(arrotonda(2.5), 3);
    EXPECT_EQ(arrotonda(-2.5), -2);
    EXPECT_EQ(arrotonda(2.4999), 2);
    EXPECT_EQ(arrotonda(1849.5), 1850);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.9), 2);
}

// CInt sends halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; arrotonda would give 3
// for the first. Swapping one for the other changes results at every other half.
TEST(BasicNumeri, SixteenBitCounters) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(intero16(-32768), -32768);
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, 32767.5 goes to the
    // even 32768 and overflows.
    EXPECT_EQ(numeroErrore([] { CInt(32767.5); }), errn::Overflow);
    EXPECT_EQ(numeroErrore([] { intero16(32768); }), 6);
    EXPECT_EQ(numeroErrore([] { intero16(-32769); }), 6);
    EXPECT_EQ(CLng(100000.0), 100000);
    EXPECT_EQ(numeroErrore([] { CLng(3e9); }), 6);
}

// Positions count from 1. A length past the end is cut to what is there, and a start past the end
// gives an empty string, but a start of 0 or a negative length raises error 5. QString's == treats
// null and empty as equal, so these checks do not tell which one comes back.
TEST(BasicStringhe, LeftRightMid) {
    const QString s = QStringLiteral("abcdef");
    EXPECT_EQ(Left(s, 2), QStringLiteral("ab"));
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Right(s, 2), QStringLiteral("ef"));
    EXPECT_EQ(Right(s, 99), s);
    EXPECT_EQ(Mid(s, 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Mid(s, 5, 100), QStringLiteral("ef"));
    EXPECT_EQ(Mid(s, 3), QStringLiteral("cdef"));
    EXPECT_EQ(Mid(s, 7), QString());
    EXPECT_EQ(Mid(s, 2, 0), QString());
    EXPECT_EQ(numeroErrore([&] { Mid(s, 0); }), errn::InvalidProcedureCall);
    EXPECT_EQ(numeroErrore([&] { Mid(s, 1, -1); }), 5);
    EXPECT_EQ(numeroErrore([&] { Left(s, -1); }), 5);
    EXPECT_EQ(Len(s), 6);
}

TEST(BasicStringhe, MidStatementKeepsTheLength) {
    QString s = QStringLiteral("000000");
    assegnaMid(s, 4, QStringLiteral("123"));
    EXPECT_EQ(s, QStringLiteral("000123"));
    // Only two places remain from position 5, so the third 9 is dropped and the string stays six
    // characters long.
    assegnaMid(s, 5, QStringLiteral("999"));
    EXPECT_EQ(s, QStringLiteral("000199"));
    // The extra argument limits how many characters are taken: just the "x" of "xy".
    assegnaMid(s, 1, 1, QStringLiteral("xy"));
    EXPECT_EQ(s, QStringLiteral("x00199"));
    // Writing past the end is an error, whereas reading there with Mid gives an empty string.
    EXPECT_EQ(numeroErrore([&] { assegnaMid(s, 7, QStringLiteral("1")); }), 5);
}

// Only the space character is removed. Tabs and null characters stay, so a field filled with nulls
// does not become empty.
TEST(BasicStringhe, TrimBlanksOnly) {
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(RTrim(QStringLiteral("  a ")), QStringLiteral("  a"));
    const QString nul(2, QChar(0));
    EXPECT_EQ(Trim(nul), nul);
}

TEST(BasicStringhe, CaseCharacterByCharacter) {
    EXPECT_EQ(UCase(QStringLiteral("rossi, mario d'àèìòù")), QStringLiteral("ROSSI, MARIO D'ÀÈÌÒÙ"));
    // One character always maps to one character, which keeps string lengths and column positions:
    // ß does not grow into "SS", and µ stays as it is.
    EXPECT_EQ(UCase(QStringLiteral("ß µ ÿ")), QStringLiteral("ß µ Ÿ"));
    EXPECT_EQ(LCase(QStringLiteral("ÀB")), QStringLiteral("àb"));
}

TEST(BasicStringhe, SpaceStringInStr) {
    EXPECT_EQ(Space(3), QStringLiteral("   "));
    EXPECT_EQ(String(3, QChar(u'x')), QStringLiteral("xxx"));
    // Given a string, only its first character is repeated.
    EXPECT_EQ(String(2, QStringLiteral("ab")), QStringLiteral("aa"));
    EXPECT_EQ(numeroErrore([] { Space(-1); }), 5);
    EXPECT_EQ(InStr(QStringLiteral("abcabc"), QStringLiteral("c")), 3);
    // The result counts from the start of the whole text, not from the position where the search
    // began.
    EXPECT_EQ(InStr(4, QStringLiteral("abcabc"), QStringLiteral("c")), 6);
    EXPECT_EQ(InStr(QStringLiteral("abc"), QStringLiteral("C")), 0);
    // An empty search text is found at the starting position, unless that lies past the end of the
    // text, as in the next check.
    EXPECT_EQ(InStr(QStringLiteral("abc"), QString()), 1);
    EXPECT_EQ(InStr(5, QStringLiteral("abc"), QString()), 0);
    EXPECT_EQ(InStr(9, QStringLiteral("abc"), QStringLiteral("a")), 0);
}

// Codes follow Windows-1252, not Unicode: 128 is the euro sign. A character with no place in that
// table, such as Ω, reads as 63, the question mark.
TEST(BasicStringhe, ChrAscReplace) {
    EXPECT_EQ(Chr(189), QStringLiteral("½"));
    EXPECT_EQ(Chr(128), QStringLiteral("€"));
    EXPECT_EQ(Chr(0), QString(1, QChar(0)));
    EXPECT_EQ(Asc(QStringLiteral("½")), 189);
    EXPECT_EQ(Asc(QStringLiteral("A")), 65);
    EXPECT_EQ(Asc(QStringLiteral("Ω")), 63);
    EXPECT_EQ(numeroErrore([] { Chr(256); }), 5);
    EXPECT_EQ(numeroErrore([] { Asc(QString()); }), 5);
    EXPECT_EQ(Replace(QStringLiteral("4,5 e 3,5"), QStringLiteral(","), QStringLiteral(".")),
              QStringLiteral("4.5 e 3.5"));
    // An empty search text leaves the string untouched.
    EXPECT_EQ(Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

// Unlike Str, CStr writes no blank for the sign and keeps the zero before the separator. It does
// not group thousands.
TEST(BasicRegionale, CStrUsesTheDecimalComma) {
    EXPECT_EQ(CStr(4.5), QStringLiteral("4,5"));
    EXPECT_EQ(CStr(0.5), QStringLiteral("0,5"));
    EXPECT_EQ(CStr(-0.5), QStringLiteral("-0,5"));
    EXPECT_EQ(CStr(24), QStringLiteral("24"));
    EXPECT_EQ(CStr(1234567.0), QStringLiteral("1234567"));
    {
        Regionale inglese;
        inglese.separatoreDecimale = u'.';
        // Puts the given settings in force until the block ends; the check after the block
        // confirms that the comma is back.
        RegionaleTemporaneo r(inglese);
        EXPECT_EQ(CStr(4.5), QStringLiteral("4.5"));
    }
    EXPECT_EQ(CStr(4.5), QStringLiteral("4,5"));
}

// In a pattern the point and comma are fixed symbols for decimals and grouping; the output uses
// the regional characters, so "#,##0.00" gives 1.234.567,89. A 0 forces a digit, a # shows one
// only if needed. Halves round away from zero, so 2.5 gives 3 where CInt gives 2.
TEST(BasicFormat, NumberPatterns) {
    EXPECT_EQ(Format(4.4, QStringLiteral("0")), QStringLiteral("4"));
    EXPECT_EQ(Format(2.5, QStringLiteral("0")), QStringLiteral("3"));
    EXPECT_EQ(Format(3.14159, QStringLiteral("0.0")), QStringLiteral("3,1"));
    EXPECT_EQ(Format(3.14159, QStringLiteral("0.00")), QStringLiteral("3,14"));
    EXPECT_EQ(Format(0.125, QStringLiteral("0.00")), QStringLiteral("0,13"));
    // The double nearest 1.005 lies slightly below it, so rounding the binary value would give
    // 1,00. The result shows that rounding works on the decimal digits.
    EXPECT_EQ(Format(1.005, QStringLiteral("0.00")), QStringLiteral("1,01"));
    EXPECT_EQ(Format(9.999, QStringLiteral("0.00")), QStringLiteral("10,00"));
    EXPECT_EQ(Format(5, QStringLiteral("#0.00")), QStringLiteral("5,00"));
    EXPECT_EQ(Format(0.5, QStringLiteral("#0.00")), QStringLiteral("0,50"));
    EXPECT_EQ(Format(0.5, QStringLiteral("#.00")), QStringLiteral(",50"));
    EXPECT_EQ(Format(7, QStringLiteral("000")), QStringLiteral("007"));
    EXPECT_EQ(Format(1234, QStringLiteral("000")), QStringLiteral("1234"));
    EXPECT_EQ(Format(-1.5, QStringLiteral("0.0")), QStringLiteral("-1,5"));
    // The sign is decided after rounding, so a value that rounds to zero shows no minus.
    EXPECT_EQ(Format(-0.001, QStringLiteral("0.00")), QStringLiteral("0,00"));
    EXPECT_EQ(Format(1234567.891, QStringLiteral("#,##0.00")), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(Format(2.5, QStringLiteral("0.0#")), QStringLiteral("2,5"));
    EXPECT_EQ(Format(2.567, QStringLiteral("0.0#")), QStringLiteral("2,57"));
    EXPECT_EQ(Format(12, QStringLiteral("0 punti")), QStringLiteral("12 punti"));
    EXPECT_EQ(Format(4.5, QString()), QStringLiteral("4,5"));
    // Percent and multi-section patterns throw a C++ logic_error, not a numbered Basic error, so
    // they surface as a programming mistake.
    EXPECT_THROW(Format(1.0, QStringLiteral("0%")), std::logic_error);
    EXPECT_THROW(Format(1.0, QStringLiteral("0;(0)")), std::logic_error);
}

// "mm" means minutes after an hour or before seconds, and the month elsewhere; "dd/mm/yyyy hh:mm"
// uses both readings in one pattern. Pattern letters ignore case, and day and month names come out
// in Italian.
TEST(BasicFormat, DatesAndTimes) {
    const QDate d(2024, 12, 21);
    const QTime t(9, 5, 7);
    const QDateTime dt(d, t);
    EXPECT_EQ(Format(d, QStringLiteral("dd/mm/yy")), QStringLiteral("21/12/24"));
    EXPECT_EQ(Format(d, QStringLiteral("dd/mm/yyyy")), QStringLiteral("21/12/2024"));
    EXPECT_EQ(Format(QDate(2024, 3, 4), QStringLiteral("d/m/yyyy")), QStringLiteral("4/3/2024"));
    EXPECT_EQ(Format(t, QStringLiteral("hh:mm")), QStringLiteral("09:05"));
    EXPECT_EQ(Format(t, QStringLiteral("hh:mm:ss")), QStringLiteral("09:05:07"));
    EXPECT_EQ(Format(dt, QStringLiteral("h:m")), QStringLiteral("9:5"));
    EXPECT_EQ(Format(dt, QStringLiteral("mm:ss")), QStringLiteral("05:07"));
    EXPECT_EQ(Format(dt, QStringLiteral("dd/mm/yyyy hh:mm")), QStringLiteral("21/12/2024 09:05"));
    EXPECT_EQ(Format(dt, QStringLiteral("DD/MM/YY")), QStringLiteral("21/12/24"));
    EXPECT_EQ(Format(d, QStringLiteral("Short Date")), QStringLiteral("21/12/2024"));
    EXPECT_EQ(Format(d, QStringLiteral("Medium Date")), QStringLiteral("21-dic-24"));
    EXPECT_EQ(Format(d, QStringLiteral("Long Date")), QStringLiteral("sabato 21 dicembre 2024"));
    EXPECT_EQ(Format(d, QStringLiteral("dddd d mmmm")), QStringLiteral("sabato 21 dicembre"));
    EXPECT_EQ(Format(t, QStringLiteral("Long Time")), QStringLiteral("09:05:07"));
    EXPECT_EQ(CStr(d), QStringLiteral("21/12/2024"));
    EXPECT_EQ(CStr(dt), QStringLiteral("21/12/2024 09:05:07"));
    // A time of exactly midnight is left out, so such a value reads as a plain date.
    EXPECT_EQ(CStr(QDateTime(d, QTime(0, 0))), QStringLiteral("21/12/2024"));
    // Settings passed as an argument apply to that call alone. The / and : of a pattern stand for
    // the regional separators and are not copied literally.
    Regionale r;
    r.separatoreData = u'-';
    r.separatoreOra = u'.';
    EXPECT_EQ(Format(dt, QStringLiteral("dd/mm/yy hh:mm"), r), QStringLiteral("21-12-24 09.05"));
}
