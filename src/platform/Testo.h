#pragma once
// Windows-1252, the single-byte code page of every file the system writes ("½" is the byte 0xBD).
//
// Decoding: every byte maps to one character. 0x00 is the NUL character (a record field never written
// reads as NUL characters); 0x80-0x9F are the Windows characters ("€" 0x80, "Ÿ" 0x9F, ...), not the
// Latin-1 control characters; the five bytes Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become U+0081, U+008D, U+008F, U+0090, U+009D, as Windows and ICU decode them.
// Encoding: the exact inverse, so every byte sequence survives decode + encode unchanged. A character
// outside the code page becomes one "?" (0x3F) for each code point (a surrogate pair is one "?"), so
// the byte count equals the number of code points; no best-fit ("ā" is "?", not "a").
//
// The table is fixed here rather than asked of ICU each time: it is the same as
// QStringDecoder("windows-1252") (the tests compare all 256 bytes), but ICU writes 0x1A for an
// unmappable character and costs a converter per call, and records are decoded field by field.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace talmor {

QByteArray aCp1252(const QString &testo);
QString daCp1252(const QByteArray &byte);
QString daCp1252(const char *byte, qsizetype n);

// The Windows-1252 code of one character, or -1 when the code page has no such character.
int codiceCp1252(QChar c);
// The character of a Windows-1252 code 0..255.
QChar carattereCp1252(unsigned char codice);
// True when every character of the text has a Windows-1252 code.
bool inCp1252(const QString &testo);

// The text without its characters of code 0: what a never-written record field shows on screen, in a
// text document or in a web page (the record itself keeps them).
QString senzaNul(const QString &testo);

}  // namespace talmor
