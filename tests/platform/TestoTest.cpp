/*
 * Checks the conversion between QString and Windows-1252 bytes in both directions, on known pairs,
 * on the zero byte, on all 256 byte values against Qt's own decoder, and on characters that the
 * code page does not have.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/Testo.h"

using namespace talmor;

TEST(Testo, HalfIsByteBDBothWays) {
    EXPECT_EQ(aCp1252(QStringLiteral("½")), QByteArray("\xBD"));
    EXPECT_EQ(daCp1252(QByteArray("\xBD")), QStringLiteral("½"));
    EXPECT_EQ(aCp1252(QStringLiteral("1½°€")), QByteArray("1\xBD\xB0\x80"));
    EXPECT_EQ(daCp1252(QByteArray("\x80\x9F\xE0")), QStringLiteral("€Ÿà"));
}

TEST(Testo, NulByteIsNulCharacterBothWays) {
    const QByteArray nul(3, '\0');
    EXPECT_EQ(daCp1252(nul), QString(3, QChar(0)));
    EXPECT_EQ(aCp1252(QString(3, QChar(0))), nul);
}

TEST(Testo, EveryByteRoundTripsAndDecodesAsIcuDoes) {
    QStringDecoder icu("windows-1252");
    ASSERT_TRUE(icu.isValid());
    // The loop also covers values the code page leaves undefined, such as 0x81: each must decode
    // to one character that encodes back to the same byte, or binary data kept in strings would
    // change.
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString c = daCp1252(byte);
        ASSERT_EQ(c.size(), 1) << b;
        EXPECT_EQ(c, QString(icu(byte))) << "byte " << b;
        EXPECT_EQ(aCp1252(c), byte) << "byte " << b;
        EXPECT_EQ(codiceCp1252(c[0]), b);
    }
}

TEST(Testo, OutsideTheCodePageIsOneQuestionMarkPerCodePoint) {
    EXPECT_EQ(aCp1252(QStringLiteral("aāb")), QByteArray("a?b"));
    EXPECT_EQ(aCp1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")),
              QByteArray("x?y"));  // U+1F600, a surrogate pair
    EXPECT_EQ(codiceCp1252(QChar(0x0100)), -1);
    EXPECT_FALSE(inCp1252(QStringLiteral("Ωmega")));
    EXPECT_TRUE(inCp1252(QStringLiteral("Città ½")));
}
