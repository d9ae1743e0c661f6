#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace havrion {

TEST(Codepage, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
    EXPECT_EQ(toWindows1252Html(text), all);
}

TEST(Codepage, HighBytesDecodeToTheirCharacters)
{
    struct Case {
        unsigned char byte;
        char16_t ch;
    };
    const Case cases[] = {
        {0x80, 0x20AC},
        {0x82, 0x201A},
        {0x83, 0x0192},
        {0x84, 0x201E},
        {0x85, 0x2026},
        {0x86, 0x2020},
        {0x87, 0x2021},
        {0x88, 0x02C6},
        {0x89, 0x2030},
        {0x8A, 0x0160},
        {0x8B, 0x2039},
        {0x8C, 0x0152},
        {0x8E, 0x017D},
        {0x91, 0x2018},
        {0x92, 0x2019},
        {0x93, 0x201C},
        {0x94, 0x201D},
        {0x95, 0x2022},
        {0x96, 0x2013},
        {0x97, 0x2014},
        {0x98, 0x02DC},
        {0x99, 0x2122},
        {0x9A, 0x0161},
        {0x9B, 0x203A},
        {0x9C, 0x0153},
        {0x9E, 0x017E},
        {0x9F, 0x0178},
        // undefined bytes keep their control character; Latin-1 bytes are themselves
        {0x81, 0x81},
        {0x8D, 0x8D},
        {0x8F, 0x8F},
        {0x90, 0x90},
        {0x9D, 0x9D},
        {0xE6, 0xE6},
        {0xFF, 0xFF},
    };
    for (const Case &c : cases) {
        const QString s = fromWindows1252(QByteArray(1, char(c.byte)));
        EXPECT_EQ(s, QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(toWindows1252(s), QByteArray(1, char(c.byte))) << int(c.byte);
    }
}

TEST(Codepage, UnmappableCharactersBecomeQuestionMarksOrReferences)
{
    // U+0080 is no Windows-1252 character (the byte 0x80 is the euro sign);
    // U+1F40E lies outside the BMP and must count as one character.
    const QString text =
        QStringLiteral("a\u0080b\u0101c") + QString::fromUcs4(U"\U0001F40E") + QStringLiteral("\u20AC");
    EXPECT_EQ(toWindows1252(text), QByteArray("a?b?c?\x80"));
    EXPECT_EQ(toWindows1252Html(text), QByteArray("a&#128;b&#257;c&#128014;\x80"));
    // a lone surrogate has no code point to refer to
    EXPECT_EQ(toWindows1252Html(QString(QChar(0xD800))), QByteArray("?"));
    const QString lone = QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y\u00e9") + QChar(0xDC00);
    EXPECT_EQ(toWindows1252(lone), QByteArray("x?y\xE9?"));

    // Written in place or appended, the same bytes.
    QByteArray appended = "->";
    appendWindows1252(appended, text + lone);
    EXPECT_EQ(appended, QByteArray("->a?b?c?\x80x?y\xE9?"));
    char written[32];
    const char *end = writeWindows1252(written, text + lone);
    EXPECT_EQ(QByteArray(written, end - written), appended.mid(2));
    EXPECT_FALSE(isWindows1252Char(0x0080));
    EXPECT_TRUE(isWindows1252Char(0x2122));
}

}  // namespace havrion
