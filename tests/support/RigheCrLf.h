#pragma once
// The lines of a text file written with CR LF line ends, as the tests compare them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

namespace talmor::test {

// The lines of `contenuto` without their ends (a last empty line dropped); a line that does not end
// in CR LF fails the test.
inline QList<QByteArray> righeCrLf(const QByteArray &contenuto) {
    QList<QByteArray> r = contenuto.split('\n');
    if (!r.isEmpty() && r.back().isEmpty()) r.removeLast();
    for (QByteArray &l : r) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
    }
    return r;
}

}  // namespace talmor::test
