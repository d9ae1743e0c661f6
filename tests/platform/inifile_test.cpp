#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/inifile.h"
#include "support/testenv.h"

using havrion::IniFile;

namespace {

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
    for (const Lookup &c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, QStringLiteral("<default>")), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

TEST(IniFile, IntegersTakeTheDefaultWhenTheyDoNotConvert)
{
    const IniFile ini = IniFile::fromBytes(kSample);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "GSpraaknr", 47), 31);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Hex", 0), 31);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Negative", 0), -7);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Bad", 2), 2);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Empty", 2), 2);
    EXPECT_EQ(ini.readInteger("EnergyRecord", "Missing", 47), 47);
}

TEST(IniFile, ListsSectionsAndKeysInFileOrder)
{
    const IniFile ini = IniFile::fromBytes(kSample);
    EXPECT_EQ(ini.sections(), (QStringList{"EnergyRecord", "Breeds"}));
    EXPECT_TRUE(ini.sectionExists("BREEDS"));
    EXPECT_FALSE(ini.sectionExists("Nutrient"));
    EXPECT_TRUE(ini.valueExists("energyRecord", "empty"));
    EXPECT_FALSE(ini.valueExists("energyRecord", "NoEquals"));
    const QStringList keys = ini.keys("ENERGYRECORD");
    EXPECT_EQ(keys.first(), "GSpraaknr");
    EXPECT_EQ(keys.filter(QRegularExpression("^gspraaknr$", QRegularExpression::CaseInsensitiveOption)).size(), 1);
    EXPECT_FALSE(keys.contains("NoEquals"));
}

TEST(IniFile, DecodesByByteOrderMark)
{
    const QString expected = QString::fromUtf8("Hestegård € œ");
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    QByteArray utf16 = QByteArray("\xFF\xFE", 2);
    const QString text = QStringLiteral("[S]\r\nName=") + expected + QStringLiteral("\r\n");
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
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
    file.close();
    const IniFile real(written);
    EXPECT_TRUE(real.exists());
    EXPECT_EQ(real.readString("a", "b"), "c");
    EXPECT_EQ(real.path(), written);
}

}  // namespace
