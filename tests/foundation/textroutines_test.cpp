#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "foundation/clock.h"
#include "foundation/textroutines.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {

namespace {

// Sets the default locale for one test and restores the previous one.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

const QLocale kPoint = QLocale::c();
const QLocale kComma = QLocale(QLocale::Dutch, QLocale::Netherlands);

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString freshFolder(const QString &name)
{
    const QString path = test::testRoot() + QStringLiteral("/textroutines/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path + QLatin1Char('/');
}

}  // namespace

TEST(TextRoutines, PadLeftToWidthPadsToOneMoreOrCuts)
{
    EXPECT_EQ(PadLeftToWidth(QStringLiteral("abcde"), 10), QStringLiteral("      abcde"));
    EXPECT_EQ(PadLeftToWidth(QStringLiteral("abcdefghij"), 10), QStringLiteral("abcdefghij"));
    EXPECT_EQ(PadLeftToWidth(QStringLiteral("abcdefghijkl"), 10), QStringLiteral("abcdefghij"));
    EXPECT_EQ(PadLeftToWidth(QString(), 2), QStringLiteral("   "));
}

TEST(TextRoutines, FixedNotationFollowsPrecisionDecimalsAndLocale)
{
    struct Case {
        int precision;
        int decimals;
        double value;
        const char *text;
    };
    const Case cases[] = {
        {5, 2, 3.14159, "3.14"},        {3, 1, 1234.5, "1230"},  // more integer digits than the precision
        {2, 1, 123.4, "120"},           {3, 1, 12.34, "12.3"},
        {3, 1, 999.96, "1000"},     // rounding adds an integer digit
        {4, 2, 123.456, "123.50"},  // significant digits run out, zeros follow
        {15, 2, 0.125, "0.13"},     // halves away from zero
        {15, 2, -0.125, "-0.13"},       {15, 0, 2.5, "3"},
        {15, 2, 0.006, "0.01"},         {15, 2, 0.004, "0.00"},
        {15, 2, -0.001, "0.00"},  // no "-0.00"
        {15, 3, 0.0, "0.000"},          {15, 1, 1e20, "100000000000000000000"},
        {8, 2, -1234.5678, "-1234.57"},
    };
    LocaleScope point(kPoint);
    for (const Case &c : cases)
        EXPECT_EQ(FloatToFixedText(c.precision, c.decimals, c.value), QString::fromLatin1(c.text))
            << c.precision << " " << c.decimals << " " << c.value;
    EXPECT_EQ(FloatToFixedPadded(5, 2, 3.14159), QStringLiteral("  3.14"));

    LocaleScope comma(kComma);
    EXPECT_EQ(FloatToFixedText(5, 2, 3.14159), QStringLiteral("3,14"));
    EXPECT_EQ(FloatToFixedPadded(9, 2, -1234.5678), QStringLiteral("  -1234,57"));
    EXPECT_EQ(FloatToFixedText(3, 1, 1234.5), QStringLiteral("1230"));
}

// The byte forms for writers of many numbers (padded, or trimmed in place) give exactly the
// bytes of the text form, in both decimal separators, over widths, decimals and values where
// rounding, cutting and padding change: halves, carries into a new digit, tiny and huge
// values, signed zeros.
TEST(TextRoutines, FixedPaddedBytesEqualTheTextForm)
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  0.0005,
                                  -0.0005,
                                  0.00049999,
                                  0.125,
                                  -0.125,
                                  1.0,
                                  -1.0,
                                  2.5,
                                  9.9995,
                                  99.9995,
                                  999.9995,
                                  9999.9995,
                                  123.456,
                                  -1234.5678,
                                  0.1,
                                  0.2,
                                  0.3,
                                  1e-300,
                                  -1e-300,
                                  5e-324,
                                  1e20,
                                  -1e20,
                                  1e300,
                                  1.7976931348623157e308,
                                  -1.7976931348623157e308,
                                  123456789.123,
                                  999999999.999,
                                  -999999999.999,
                                  999999999.9995,
                                  1e9,
                                  2.0005,
                                  -2.0005,
                                  0.001,
                                  -0.001,
                                  1e-6,
                                  -0.0,
                                  9999999999.9,
                                  0.045,
                                  0.0449999,
                                  1.005,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(27);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 12);
    for (int i = 0; i < 2000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 500; ++i)  // values on a grid of thousandths, as analyses hold
        values.push_back(double(std::uniform_int_distribution<int>(-2000000, 2000000)(random)) / 1000.0);
    // On the grids of 10^-6 to 1 (large values too), and just beside them.
    for (double scale : {1.0, 10.0, 1000.0, 1e6})
        for (int i = 0; i < 200; ++i) {
            const double v =
                double(std::uniform_int_distribution<long long>(-2000000000000LL, 2000000000000LL)(random)) / scale;
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0));
        }

    for (const QLocale &locale : {kPoint, kComma}) {
        LocaleScope scope(locale);
        const QByteArray separator = decimalSeparatorText();
        for (int width : {0, 1, 2, 5, 10, 15, 18, 20})
            for (int decimals : {0, 1, 2, 3, 6, 18})
                for (double v : values) {
                    QByteArray bytes = "x";
                    AppendFixedPadded(bytes, width, decimals, v, separator);
                    const QString padded = FloatToFixedPadded(width, decimals, v);
                    ASSERT_EQ(bytes, "x" + padded.toLatin1()) << width << " " << decimals << " " << v;
                    char trimmed[24];
                    const char *end = WriteFixedTrimmed(trimmed, width, decimals, v, separator);
                    ASSERT_EQ(QByteArray(trimmed, end - trimmed), padded.trimmed().toLatin1())
                        << width << " " << decimals << " " << v;
                }
    }
}

TEST(TextRoutines, TextToFloatIsStrictAndAcceptsEitherSeparator)
{
    struct Case {
        const char *text;
        bool converts;
        double value;
    };
    const Case cases[] = {
        {"12,5", true, 12.5}, {"12.5", true, 12.5},   {"  -3", true, -3},  {"+4.", true, 4},    {".5", true, 0.5},
        {"1e3", true, 1000},  {"2,5E-1", true, 0.25}, {"1e+2", true, 100}, {"12.5 ", false, 0}, {"1,234,5", false, 0},
        {"1.2.3", false, 0},  {"", false, 0},         {" ", false, 0},     {".", false, 0},     {"-", false, 0},
        {"1e", false, 0},     {"e5", false, 0},       {"inf", false, 0},   {"nan", false, 0},   {"0x10", false, 0},
        {"12a", false, 0},    {"\t12", false, 0},     {"1e999", false, 0}, {"1e-999", true, 0},
    };
    for (const QLocale &locale : {kPoint, kComma}) {
        LocaleScope scope(locale);
        for (const Case &c : cases) {
            double v = -99;
            EXPECT_EQ(TryTextToFloat(QString::fromLatin1(c.text), v), c.converts) << c.text;
            EXPECT_DOUBLE_EQ(TextToFloat(QString::fromLatin1(c.text)), c.value) << c.text;
        }
    }
    // Non-ASCII digits are no digits here.
    EXPECT_EQ(TextToFloat(QStringLiteral("\u0661\u0662")), 0.0);
}

TEST(TextRoutines, WrittenNumbersReadBackInBothLocales)
{
    for (const QLocale &locale : {kPoint, kComma}) {
        LocaleScope scope(locale);
        for (double v : {0.0, 1.5, -273.15, 12345.678, 0.001})
            EXPECT_DOUBLE_EQ(TextToFloat(FloatToFixedText(15, 3, v)), v) << v;
    }
}

TEST(TextRoutines, IsNumberTextWantsPointNotationEndingInADigitOrPoint)
{
    struct Case {
        const char *text;
        bool number;
    };
    const Case cases[] = {
        {"12", true},    {"12.", true},  {"-0.5", true}, {"1e5", true}, {"", false},
        {"12,5", false}, {"12 ", false}, {"abc", false}, {"1e", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsNumberText(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST(TextRoutines, CharacterHelpers)
{
    EXPECT_EQ(RepeatChar(QLatin1Char('x'), 3), QStringLiteral("xxx"));
    EXPECT_EQ(RepeatChar(QLatin1Char('x'), -1), QString());
    EXPECT_EQ(SpaceString(0), QString());
    EXPECT_EQ(SpaceString(2), QStringLiteral("  "));
    EXPECT_EQ(UpperFirst(QStringLiteral("hest")), QStringLiteral("Hest"));
    EXPECT_EQ(UpperFirst(QStringLiteral("ørn")), QStringLiteral("ørn"));  // a to z only
    EXPECT_EQ(LowerFirst(QStringLiteral("Save Now")), QStringLiteral("save Now"));
    EXPECT_EQ(LowerFirst(QStringLiteral("Østlig")), QStringLiteral("Østlig"));
    EXPECT_EQ(LowerFirst(QString()), QString());
    EXPECT_EQ(TextCharSum(QStringLiteral("AB")), 65 + 66);
    EXPECT_EQ(TwoDigits(7), QStringLiteral("07"));
    EXPECT_EQ(TwoDigits(12), QStringLiteral("12"));
}

TEST(TextRoutines, LabelTextBreaksLinesWithLineFeeds)
{
    struct Case {
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"first\rsecond", "first\nsecond"},
        {"first\r\nsecond", "first\nsecond"},
        {"first\nsecond", "first\nsecond"},
        {"a\r\rb", "a\n\nb"},
        {"a\r\n\r\nb\r", "a\n\nb\n"},
        {"\n\r", "\n\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LabelText(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown)) << c.text;
}

TEST(TextRoutines, CopyNames)
{
    struct Case {
        const char *name;
        const char *marker;
        const char *result;
    };
    const Case cases[] = {
        {"Stall1", "", "Stall2"},
        {"Stall9", "", "Stall10"},
        {"Stall19", "", "Stall110"},
        {"Stall10", "", "Stall101"},
        {"Mix", "", "Mix1"},
        {"", "", ""},
        {"Stall", " copy", "Stall copy1"},
        {"Stall copy1", " copy", "Stall copy2"},
        {"Stall copy9", " copy", "Stall copy10"},
        {"A copy copy", " copy", "A copy copy1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NextCopyName(QString::fromUtf8(c.name), QString::fromUtf8(c.marker)), QString::fromUtf8(c.result))
            << c.name;
}

TEST(TextRoutines, LanguageWordsReplaceButtonWordsAndMakeTheCaption)
{
    EXPECT_EQ(CloseScreenCaption(), QStringLiteral("Close screen"));
    LanguageWords dutch;
    dutch.cancel = QStringLiteral("Annuleren");
    dutch.yes = QStringLiteral("Ja");
    dutch.no = QStringLiteral("Nee");
    dutch.close = QStringLiteral("Sluit");
    dutch.screen = QStringLiteral("Scherm");
    setLanguageWords(dutch);
    EXPECT_EQ(TranslateButtonWord(QStringLiteral("Press \"Yes\" to save"), ButtonYes),
              QStringLiteral("Press \"Ja\" to save"));
    EXPECT_EQ(TranslateButtonWord(QStringLiteral("Not now? Press \"No\""), ButtonNo),
              QStringLiteral("Not now? Press \"Nee\""));
    EXPECT_EQ(TranslateButtonWord(QStringLiteral("Cancel stops"), ButtonCancel), QStringLiteral("Annuleren stops"));
    EXPECT_EQ(TranslateButtonWord(QStringLiteral("nothing here"), ButtonYes), QStringLiteral("nothing here"));
    EXPECT_EQ(CloseScreenCaption(), QStringLiteral("Sluit scherm"));
    setLanguageWords(LanguageWords());
}

TEST(TextRoutines, AgeInMonthsCountsBackFromToday)
{
    const QDate today(2021, 3, 31);
    FixedClock fixed(QDateTime(today, QTime(12, 0)));
    setClock(&fixed);
    struct Case {
        QDate date;
        int months;
    };
    const Case cases[] = {
        {today, 1},
        {today.addDays(10), 1},
        {today.addDays(-40), 2},
        {QDate(2021, 2, 28), 2},  // one month back from 31 March is 28 February
        {QDate(2021, 3, 1), 1},
        {today.addYears(-5), 36},
        {QDate(2018, 3, 31), 36},
        {QDate(2018, 4, 1), 36},
        {QDate(2018, 5, 1), 35},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AgeInMonths(c.date), c.months) << c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(CurrentYear(), 2021);
    setClock(nullptr);
}

// The count is the smallest n for which today moved back n months lies before the date,
// for every pair of days over several years (month ends and leap days included).
TEST(TextRoutines, AgeInMonthsIsTheFirstMonthBackBeforeTheDate)
{
    auto counted = [](const QDate &date, const QDate &today) {
        for (int n = 1; n <= 36; ++n)
            if (today.addMonths(-n) < date)
                return n;
        return 36;
    };
    for (QDate today(2024, 1, 25); today <= QDate(2024, 3, 31); today = today.addDays(1))
        for (QDate date = today.addDays(-1200); date <= today.addDays(40); date = date.addDays(1))
            ASSERT_EQ(AgeInMonths(date, today), counted(date, today))
                << date.toString(Qt::ISODate).toStdString() << " " << today.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(AgeInMonths(QDate(), QDate(2024, 1, 1)), counted(QDate(), QDate(2024, 1, 1)));
}

TEST(TextRoutines, DatesAndTimesWriteAndRead)
{
    EXPECT_EQ(DateToText(QDate(2021, 3, 5)), QStringLiteral("05/03/2021"));
    EXPECT_EQ(DateTimeToText(QDateTime(QDate(2021, 3, 5), QTime(14, 30, 59))), QStringLiteral("05/03/2021/14/30"));
    EXPECT_EQ(TextToDate(QStringLiteral("05/03/2021")), QDate(2021, 3, 5));
    EXPECT_EQ(TextToDate(QStringLiteral("05-03-2021")), QDate(2021, 3, 5));  // separators are not checked
    EXPECT_EQ(TextToDateTime(QStringLiteral(" 05/03/2021 ")), QDateTime(QDate(2021, 3, 5), QTime(0, 0)));
    EXPECT_EQ(TextToDateTime(QStringLiteral("05/03/2021/14/30")), QDateTime(QDate(2021, 3, 5), QTime(14, 30)));
    EXPECT_EQ(TextToDateTime(QStringLiteral("05/03/2021 14:30")), QDateTime(QDate(2021, 3, 5), QTime(14, 30)));
    EXPECT_EQ(TryTextToDate(QStringLiteral("05/03/2021")), QDate(2021, 3, 5));
    for (const char *bad : {"", "31/02/2021", "aa/03/2021", "05/13/2021", "5/3/2021", "05/03/20x1", "00/00/0000"}) {
        EXPECT_THROW(TextToDate(QString::fromLatin1(bad)), ConversionError) << bad;
        EXPECT_EQ(TryTextToDate(QString::fromLatin1(bad)), std::nullopt) << bad;
    }
    for (const char *bad : {"05/03/2021/25/00", "05/03/2021/1", "05/03/2021 xx:30"})
        EXPECT_THROW(TextToDateTime(QString::fromLatin1(bad)), ConversionError) << bad;
}

TEST(TextRoutines, EveryYearTheReaderTakesWritesBackInFourDigits)
{
    for (int year : {1, 9, 99, 999, 1000, 1899, 2021, 9999}) {
        const QDateTime when(QDate(year, 7, 4), QTime(9, 5));
        const QString text = DateTimeToText(when);
        EXPECT_EQ(text.size(), 16) << text.toStdString();
        EXPECT_EQ(TextToDateTime(text), when) << text.toStdString();
        EXPECT_EQ(TextToDate(DateToText(when.date())), when.date()) << year;
    }
    EXPECT_EQ(DateToText(QDate(99, 1, 1)), QStringLiteral("01/01/0099"));
}

TEST(TextRoutines, Booleans)
{
    EXPECT_EQ(BoolToText(true), QStringLiteral("True"));
    EXPECT_EQ(BoolToText(false), QStringLiteral("False"));
    EXPECT_TRUE(TextToBool(QStringLiteral("  true ")));
    EXPECT_TRUE(TextToBool(QStringLiteral("TRUE")));
    EXPECT_FALSE(TextToBool(QStringLiteral("yes")));
    EXPECT_FALSE(TextToBool(QStringLiteral("truely")));
}

TEST(TextRoutines, XmlBuildersEscapeValuesOnce)
{
    EXPECT_EQ(XmlElement(QStringLiteral("Name"), QStringLiteral("Hay & <oats> \"best\"")),
              QStringLiteral("<Name>Hay &amp; &lt;oats&gt; &quot;best&quot;</Name>"));
    EXPECT_EQ(XmlOpenTag(QStringLiteral("Feed")) + XmlAttribute(QStringLiteral("id"), QStringLiteral("a\"b")) +
                  XmlEmptyTagClose() + XmlLineEnd(),
              QStringLiteral("<Feed id=\"a&quot;b\" /> \r"));
    // Text escaped once keeps its references; bare ampersands are escaped.
    EXPECT_EQ(EscapeAmpersandUTF8(XmlElement(QStringLiteral("N"), QStringLiteral("R&D 4 & 5 &amp;"))),
              QByteArray("<N>R&amp;D 4 &amp; 5 &amp;amp;</N>"));
    EXPECT_EQ(EscapeAmpersandUTF8(QStringLiteral("a & b &#38; &#x26; &lt; &foo; æ")),
              QStringLiteral("a &amp; b &#38; &#x26; &lt; &amp;foo; æ").toUtf8());
}

TEST(TextRoutines, XmlStringListsWriteAndReadBack)
{
    QStringList lines;
    XmlWriteStringList(lines, {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("Notes"),
                       QStringLiteral("Line"), 4);
    EXPECT_EQ(lines, (QStringList{"    <Notes>", "      <Line>a</Line>", "      <Line>b</Line>", "    </Notes>"}));

    lines.clear();
    const QStringList items{QStringLiteral("x < y & \"z\""), QString(), QStringLiteral("æøå")};
    XmlWriteStringList(lines, items, QStringLiteral("Notes"), QStringLiteral("Line"), 0);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(lines.join(QLatin1Char('\n'))));
    QStringList read{QStringLiteral("old")};
    XmlReadStringList(doc.documentElement(), &read);
    EXPECT_EQ(read, items);
    XmlReadStringList(doc.documentElement(), nullptr);  // no list: nothing happens
}

TEST(TextRoutines, EncodeHtmlLettersOnlyTheNordicLetters)
{
    EXPECT_EQ(EncodeHtmlLetters(QStringLiteral("ÄÅÆÖØäåæôöø üé<")),
              QStringLiteral("&Auml;&Aring;&AElig;&Ouml;&Oslash;&auml;&aring;&aelig;&ocirc;&ouml;&oslash; üé<"));
}

TEST(TextRoutines, TextFilesInUtf8AndTheCodePage)
{
    const QString dir = freshFolder(QStringLiteral("files"));
    ASSERT_TRUE(SaveTextAsUTF8(dir + QStringLiteral("a.txt"), QStringLiteral("Hæst")));
    EXPECT_EQ(readAll(dir + QStringLiteral("a.txt")), QByteArray("\xEF\xBB\xBFH\xC3\xA6st\r\n"));
    const Outcome refused = SaveTextAsUTF8(dir + QStringLiteral("missing/a.txt"), QStringLiteral("x"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(QStringLiteral("missing/a.txt")));

    // A code-page file with mixed line ends becomes UTF-8 with CR LF lines.
    writeAll(dir + QStringLiteral("cp.txt"), QByteArray("H\xE6st\n\x80 5\r\nend"));
    ASSERT_TRUE(ConvertFileToUTF8(dir + QStringLiteral("cp.txt")));
    EXPECT_EQ(readAll(dir + QStringLiteral("cp.txt")),
              QByteArray("\xEF\xBB\xBFH\xC3\xA6st\r\n\xE2\x82\xAC 5\r\nend\r\n"));

    EXPECT_EQ(FileTextWithName(dir + QStringLiteral("cp.txt")), dir + QStringLiteral("cp.txt\rHæst\r\n€ 5\r\nend\r\n"));
    EXPECT_EQ(FileTextWithName(dir + QStringLiteral("none.txt")), QString());

    test::ScriptedMessages messages;
    const Outcome missing = ConvertFileToUTF8(dir + QStringLiteral("none.txt"));
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), QStringLiteral("File not found: ") + dir + QStringLiteral("none.txt"));
    EXPECT_TRUE(messages.records.empty());
}

TEST(TextRoutines, CopyTextFileKeepsTheEncoding)
{
    const QString dir = freshFolder(QStringLiteral("copy"));
    const QByteArray utf16("\xFF\xFEH\0\xE6\0\r\0\n\0", 10);
    const QByteArray cp("H\xE6\r\n", 4);
    writeAll(dir + QStringLiteral("u.txt"), utf16);
    writeAll(dir + QStringLiteral("c.txt"), cp);
    ASSERT_TRUE(CopyTextFile(dir + QStringLiteral("u.txt"), dir + QStringLiteral("u2.txt")));
    ASSERT_TRUE(CopyTextFile(dir + QStringLiteral("c.txt"), dir + QStringLiteral("c2.txt")));
    EXPECT_EQ(readAll(dir + QStringLiteral("u2.txt")), utf16);
    EXPECT_EQ(readAll(dir + QStringLiteral("c2.txt")), cp);
}

TEST(TextRoutines, JpegToBmpWritesTheBitmapBesideIt)
{
    const QString dir = freshFolder(QStringLiteral("jpeg"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir + QStringLiteral("horse.v1.jpg"), "JPEG"));
    ASSERT_TRUE(JpegToBmp(dir + QStringLiteral("horse.v1.jpg")));
    QImage bmp;
    ASSERT_TRUE(bmp.load(dir + QStringLiteral("horse.v1.bmp"), "BMP"));
    EXPECT_EQ(bmp.size(), image.size());

    test::ScriptedMessages messages;
    writeAll(dir + QStringLiteral("bad.jpg"), "not a picture");
    const Outcome bad = JpegToBmp(dir + QStringLiteral("bad.jpg"));
    EXPECT_FALSE(bad);
    EXPECT_TRUE(bad.error().contains(dir + QStringLiteral("bad.jpg"))) << bad.error().toStdString();
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("bad.bmp")));
    EXPECT_TRUE(messages.records.empty());
}

TEST(TextRoutines, ClipboardHtmlOffsetsCountUtf8Bytes)
{
    const QString fragment = QStringLiteral("<b>Hæst</b>");
    const QByteArray text = ClipboardHtmlText(fragment);
    const QByteArray header =
        "Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000081\r\nEndFragment:000095\r\n";
    ASSERT_EQ(header.size(), 81);
    EXPECT_EQ(text, header + fragment.toUtf8() + "\r\n");
    EXPECT_EQ(text.size(), 95);  // "æ" is two bytes

    CopyHtmlToClipboard(fragment);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasHtml());
    EXPECT_EQ(data->html(), fragment);
    EXPECT_FALSE(data->hasText());
}

// Around and past a million bytes the offsets still point at the fragment and the end.
TEST(TextRoutines, ClipboardHtmlOffsetsHoldForLargeFragments)
{
    for (qsizetype size : {qsizetype(10), qsizetype(999900), qsizetype(999917), qsizetype(999918), qsizetype(999920),
                           qsizetype(1000000), qsizetype(2500000)}) {
        const QString fragment(size, QLatin1Char('a'));
        const QByteArray text = ClipboardHtmlText(fragment);
        auto field = [&text](const QByteArray &name) {
            const qsizetype at = text.indexOf(name + ':') + name.size() + 1;
            return text.mid(at, text.indexOf('\r', at) - at);
        };
        const QByteArray start = field("StartFragment"), end = field("EndFragment");
        EXPECT_EQ(start.size(), end.size()) << size;
        EXPECT_GE(start.size(), 6) << size;
        EXPECT_EQ(text.mid(start.toLongLong(), end.toLongLong() - start.toLongLong()), fragment.toUtf8() + "\r\n")
            << size;
        EXPECT_EQ(end.toLongLong(), text.size()) << size;
    }
}

}  // namespace havrion
