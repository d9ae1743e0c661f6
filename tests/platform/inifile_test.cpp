/*
 * Checks how INI text is decoded, listed and looked up, first in bytes held in memory and at the
 * end in a file on disk. Lookups go by section and key without regard to case, and the caller's
 * default comes back where there is no value to give. The decoding test feeds the same words in
 * different encodings, and the surrogate tests build broken UTF-16 with units() and utf16Ini(), so
 * that the reader meets unpaired halves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <initializer_list>

#include "platform/inifile.h"
#include "support/asciicase.h"
#include "support/testenv.h"

using havrion::IniFile;
using havrion::test::swapAsciiCase;

namespace {

// The expected values below depend on the first of two equal names winning, both for gspraaknr and
// for the second ENERGYRECORD section.
const QByteArray kSample = "; national file\r\n"
                           "[EnergyRecord]\r\n"
                           "GSpraaknr=31\r\n"
                           "  Guarantyfeedfile =  Garantie voer  \r\n"
                           "gspraaknr=99\r\n"
                           "Quoted=\"  kept blanks \"\r\n"
                           "Single='x'\r\n"
                           "Unmatched=\"half\r\n"
                           "Inner=a \"b\" c ; not a comment\r\n"
                           "Path=C:\\data\\n\r\n"
                           "NoEquals\r\n"
                           "Empty=\r\n"
                           "Hex=$1F\r\n"
                           "Bad=12a\r\n"
                           "Negative= -7 \r\n"
                           "[Breeds]\n"
                           "Breed0Name=Fjord\n"
                           "[ENERGYRECORD]\n"
                           "CurrencyDecimals=3\n";

// INI bytes in UTF-16 LE with its byte-order mark.
QByteArray utf16Ini(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    // size() counts code units of two bytes, so lone surrogate halves are copied as they are
    // instead of being replaced by an encoder. utf16() gives the host's byte order, which fits the
    // mark on a little-endian machine.
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

struct Lookup {
    const char *section;
    const char *key;
    const char *expected;
};

TEST(IniFile, StringLookupsFollowProfileRules)
{
    const IniFile ini = IniFile::fromBytes(kSample);
    const Lookup cases[] = {
        {"EnergyRecord", "GSpraaknr", "31"},
        {"energyrecord", "GSPRAAKNR", "31"},  // case of section and key ignored, first duplicate wins
        {"Energyrecord", "Guarantyfeedfile", "Garantie voer"},
        {"EnergyRecord", "Quoted", "  kept blanks "},  // one pair of quotes goes, inside kept
        {"EnergyRecord", "Single", "x"},
        {"EnergyRecord", "Unmatched", "\"half"},
        {"EnergyRecord", "Inner", "a \"b\" c ; not a comment"},
        {"EnergyRecord", "Path", "C:\\data\\n"},  // no unescaping
        {"EnergyRecord", "Empty", ""},
        {"EnergyRecord", "NoEquals", "<default>"},
        {"EnergyRecord", "CurrencyDecimals", "<default>"},  // only in the later duplicate section
        {"EnergyRecord", "Missing", "<default>"},
        {"Nowhere", "GSpraaknr", "<default>"},
        {" Breeds ", "breed0name", "Fjord"},  // LF-only lines read too
    };
    // The default is a text that no value in the sample has, which keeps an empty value apart from
    // none: Empty gives "" while NoEquals gives the default.
    for (const Lookup &c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, QStringLiteral("<default>")), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

TEST(IniFile, IntegersTakeTheDefaultWhenTheyDoNotConvert)
{
    const IniFile ini = IniFile::fromBytes(kSample);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "GSpraaknr", 47), 31);
    // A dollar sign marks hexadecimal, so $1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Hex", 0), 31);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Negative", 0), -7);
    // Text that converts just in part counts as not converting: 12a gives the default 2, not 12.
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Bad", 2), 2);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Empty", 2), 2);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Missing", 47), 47);
}

TEST(IniFile, ListsSectionsAndKeysInFileOrder)
{
    const IniFile ini = IniFile::fromBytes(kSample);
    // ENERGYRECORD differs from the first section just by case, so it adds no entry to the list.
    EXPECT_EQ(ini.sections(), (QStringList{"EnergyRecord", "Breeds"}));
    EXPECT_TRUE(ini.sectionExists("BREEDS"));
    EXPECT_FALSE(ini.sectionExists("Nutrient"));
    EXPECT_TRUE(ini.valueExists("energyRecord", "empty"));
    EXPECT_FALSE(ini.valueExists("energyRecord", "NoEquals"));
    const QStringList keys = ini.keys("ENERGYRECORD");
    EXPECT_EQ(keys.first(), "GSpraaknr");
    // The pattern is anchored and ignores case, so a second listing of the key for gspraaknr=99
    // would raise the count to 2.
    EXPECT_EQ(keys.filter(QRegularExpression("^gspraaknr$", QRegularExpression::CaseInsensitiveOption)).size(), 1);
    EXPECT_FALSE(keys.contains("NoEquals"));
}

TEST(IniFile, DecodesByByteOrderMark)
{
    // å, € and œ are the bytes E5, 80 and 9C in Windows-1252. The last two are control characters
    // in Latin-1, so a reader that mixed up the two code pages would fail here.
    const QString expected = QString::fromUtf8("Hestegård € œ");
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const QByteArray utf16 = utf16Ini(QStringLiteral("[S]\r\nName=") + expected + QStringLiteral("\r\n"));
    const Case cases[] = {
        {"windows-1252", QByteArray("[S]\r\nName=Hesteg\xE5rd \x80 \x9C\r\n")},
        {"utf-8 bom", QByteArray("\xEF\xBB\xBF[S]\r\nName=") + expected.toUtf8() + "\r\n"},
        {"utf-16 le bom", utf16},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IniFile::fromBytes(c.bytes).readString("s", "name"), expected) << c.name;
    // UTF-8 without a mark is read as Windows-1252, as the profile functions do.
    EXPECT_EQ(IniFile::fromBytes("[S]\nName=\xC3\xA5").readString("S", "Name"), QString::fromUtf8("Ã¥"));
}

// A text of single UTF-16 code units, halves of surrogate pairs on their own included.
QString units(std::initializer_list<char16_t> codeUnits)
{
    return QString(reinterpret_cast<const QChar *>(codeUnits.begin()), qsizetype(codeUnits.size()));
}

// A broken UTF-16 file can hold a half of a surrogate pair on its own in a name; the names
// listed are still found again, with their values, whatever the case of their letters.
TEST(IniFile, NamesWithLoneSurrogateHalvesAreFoundInAnyCase)
{
    struct Case {
        const char *what;
        QString name;
    };
    const Case cases[] = {
        {"low half before a letter that folds", units({u'y', 0x0A53, 0xDFF5, 0x01F6, 0x5300})},
        {"high half before letters that fold", units({u'a', 0xD800, u'B', 0x00C4})},
        {"high half at the end", units({u'N', 0x00E9, 0xD83D})},
        {"a whole pair", units({u'x', 0xD83D, 0xDE00, 0x01F6})},
    };
    for (const Case &c : cases) {
        // arg() replaces both %1 marks, so the same name serves as section and as key, once right
        // before "]" and once before "=".
        const IniFile ini = IniFile::fromBytes(utf16Ini(QStringLiteral("[%1]\r\n%1=v\r\n").arg(c.name)));
        ASSERT_EQ(ini.sections(), QStringList{c.name}) << c.what;
        for (const QString &spelling : {c.name, swapAsciiCase(c.name)}) {
            EXPECT_TRUE(ini.sectionExists(spelling)) << c.what;
            EXPECT_EQ(ini.readString(spelling, spelling, QStringLiteral("<default>")), "v") << c.what;
        }
    }

    // The file the fuzzer found: a section name with a lone low half, no "]" and no line end.
    const IniFile found = IniFile::fromBytes(QByteArray::fromHex("fffe5b007900530a3d0a5b6f8194f5a2c2a4f5dff601005376"));
    // The name goes back in as sections() listed it, with its letter case swapped, so the check
    // needs no spelling of the broken name here. The count is asserted first because first() needs
    // an entry.
    ASSERT_EQ(found.sections().size(), 1);
    EXPECT_TRUE(found.sectionExists(swapAsciiCase(found.sections().first())));

    // Names that differ only where one holds a lone half stay two names.
    const IniFile two = IniFile::fromBytes(utf16Ini(units({u'[', u'a', 0xDC00, u']', u'\n', u'k', u'=', u'1', u'\n', u'[',
                                                           u'A', 0xFFFD, u']', u'\n', u'k', u'=', u'2', u'\n'})));
    // The letters differ by case too, so a comparison that turned lone halves into U+FFFD would
    // take the two sections for one.
    EXPECT_EQ(two.sections().size(), 2);
    EXPECT_EQ(two.readString(units({u'A', 0xDC00}), "K"), "1");
    EXPECT_EQ(two.readString(units({u'a', 0xFFFD}), "K"), "2");
}

TEST(IniFile, MissingFileGivesDefaults)
{
    const QString path = QDir(havrion::test::testRoot()).filePath("no-such.ini");
    const IniFile missing(path);
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.readInteger("EnergyRecord", "GSpraaknr", 47), 47);

    const QString written = QDir(havrion::test::testRoot()).filePath("real.ini");
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[A]\r\nB=c\r\n");
    // Closing flushes what QFile has buffered; without it the reader could find the file still
    // empty.
    file.close();
    const IniFile real(written);
    EXPECT_TRUE(real.exists());
    EXPECT_EQ(real.readString("a", "b"), "c");
    EXPECT_EQ(real.path(), written);
}

}  // namespace
