/*
 * Overloads that GoogleTest finds by argument-dependent lookup: texts come out in quotes, so stray
 * blanks show, and a variant carries its type name, telling a number from equal text.
 */
#pragma once
// Failed checks print Qt texts and values readably.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }
inline void PrintTo(const QVariant &v, std::ostream *os) {
    *os << (v.isValid() ? QStringLiteral("%1(%2)").arg(QString::fromLatin1(v.typeName()), v.toString())
                        : QStringLiteral("Null"))
               .toStdString();
}
