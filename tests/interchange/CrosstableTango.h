#pragma once
// The Tango crosstable of tests/interchange/dati/tango.txt (also the scenario's txt/tango.txt): 7
// players and 6 rounds printed, a line of starting number 12 at rank 7, and lines without a number.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

namespace talmor::test {

inline QByteArray crosstableTango() {
    QFile f(QStringLiteral(TALMOR_SOURCE_DIR "/tests/interchange/dati/tango.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}  // namespace talmor::test
