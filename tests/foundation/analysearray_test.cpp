#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/analysearray.h"
#include "foundation/leadingnumber.h"
#include "support/localescope.h"
#include "support/testenv.h"

namespace havrion {

TEST(AnalyseArray, NewArrayHoldsTwoZerosAndReadingDoesNotGrowIt)
{
    TAnalyseArray array;
    EXPECT_EQ(array.count(), 2);
    EXPECT_EQ(array.Liste(), (QList<double>{0.0, 0.0}));
    EXPECT_EQ(array.GetAnalyse(5), 0.0);
    EXPECT_EQ(array.GetAnalyse(-1), 0.0);
    EXPECT_EQ(array.GetNull(), 0.0);
    EXPECT_EQ(array.count(), 2);
}

TEST(AnalyseArray, SettingGrowsWithZerosAndNegativeIndicesFail)
{
    TAnalyseArray array;
    array.SetAnalyse(30, 1.5);
    ASSERT_EQ(array.count(), 31);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(array.GetAnalyse(i), 0.0) << i;
    EXPECT_EQ(array.GetAnalyse(30), 1.5);
    array.SetAnalyse(3, 7.0);
    EXPECT_EQ(array.count(), 31);
    EXPECT_THROW(array.SetAnalyse(-1, 2.0), std::out_of_range);
    EXPECT_EQ(array.count(), 31);

    QObject owner;
    TAnalyseArray *copy = array.Autokopier(&owner);
    EXPECT_EQ(copy->parent(), &owner);
    EXPECT_EQ(copy->Liste(), array.Liste());
    copy->SetAnalyse(3, 1.0);
    EXPECT_EQ(array.GetAnalyse(3), 7.0);
}

TEST(AnalyseArray, AnalysisStreamIsPaddedAndCutInTheUsersDecimalSeparator)
{
    struct Case {
        double value;
        const char *dot;    // written with "." as separator
        const char *comma;  // written in a Dutch locale
        double readBack;
    };
    const Case cases[] = {
        {2.5, "      2.500", "      2,500", 2.5},
        {0.0, "      0.000", "      0,000", 0.0},
        {-12.3456, "    -12.346", "    -12,346", -12.346},
        {1234567.1234, "1234567.12", "1234567,12", 1234567.12},
    };
    for (bool dutch : {false, true}) {
        const test::LocaleScope scope{dutch ? QLocale(QLocale::Dutch) : QLocale::c()};
        TAnalyseArray array;
        QByteArray expected;
        for (int i = 0; i < int(std::size(cases)); ++i) {
            array.SetAnalyse(i, cases[i].value);
            expected += QByteArray(dutch ? cases[i].comma : cases[i].dot) + "\r\n";
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        array.WriteAnalyser(buffer);
        EXPECT_EQ(buffer.data(), expected) << "dutch " << dutch;

        TAnalyseArray back;
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        back.ReadAnalyser(buffer);
        ASSERT_EQ(back.count(), int(std::size(cases)));
        for (int i = 0; i < int(std::size(cases)); ++i)
            EXPECT_DOUBLE_EQ(back.GetAnalyse(i), cases[i].readBack) << i;
    }
}

TEST(AnalyseArray, ReadingTakesOneIndexPerLineAndKeepsTheTwoZeros)
{
    TAnalyseArray one;
    one.ReadAnalyser(QByteArray("  3,25\r\n"));
    EXPECT_EQ(one.Liste(), (QList<double>{3.25, 0.0}));

    TAnalyseArray lines;
    lines.ReadAnalyser(QByteArray("1\n\n  2.5 kg\rabc\r\n4e2\r\n"));
    EXPECT_EQ(lines.Liste(), (QList<double>{1.0, 0.0, 2.5, 0.0, 400.0}));
}

// Every line reads as the number at its start once its first comma is a point, to the
// last bit (the sign of a zero too): the written form, the forms other writers give and
// the forms past the quick reading of the written one.
TEST(AnalyseArray, EachLineReadsAsTheLeadingNumberWithItsFirstCommaAPoint)
{
    const char *const lines[] = {"      2.500",
                                 "     -0.000",
                                 "    -12,346",
                                 "1.178",
                                 "0.1",
                                 "0.3",
                                 "+5",
                                 "5.",
                                 "5,",
                                 ".5",
                                 "-,5",
                                 "007.250",
                                 "123456789012345",
                                 "1234567890123456",
                                 "12345678901234.5",
                                 "1234567890123.456",
                                 "9007199254740993",
                                 "0.30000000000000004",
                                 "0.000000000000001",
                                 "99999999999999.9",
                                 "1,5,3",
                                 "1.5,3",
                                 "  7 kg",
                                 "\t4",
                                 "1e3",
                                 "2,5E-1",
                                 "-",
                                 "",
                                 "   ",
                                 "12345678901234567890",
                                 "-0",
                                 "4 ",
                                 "3875334047727647.7",
                                 "410.458098536264801"};
    for (const char *line : lines) {
        QByteArray text(line);
        if (const qsizetype comma = text.indexOf(','); comma >= 0)
            text[comma] = '.';
        const double expected = LeadingReal(QString::fromLatin1(text));
        for (const char *end : {"\r\n", "\n", "\r", ""}) {
            // The line last, without a line end, or followed by another.
            TAnalyseArray array;
            array.ReadAnalyser(QByteArray(line) + (*end ? QByteArray(end) + "2\r\n" : QByteArray()));
            ASSERT_EQ(array.count(), 2) << line;
            EXPECT_EQ(array.GetAnalyse(0), expected) << '"' << line << '"';
            EXPECT_EQ(std::signbit(array.GetAnalyse(0)), std::signbit(expected)) << '"' << line << '"';
            if (*end) {
                EXPECT_EQ(array.GetAnalyse(1), 2.0) << '"' << line << '"';
            }
        }
    }
}

TEST(AnalyseArray, StandAloneFileCarriesOnlyTheHeader)
{
    registerAnalyseArrayClasses();
    TAnalyseArray array;
    array.SetAnalyse(4, 9.5);
    const QString path = QDir(test::testRoot()).filePath(QStringLiteral("array.txt"));
    EXPECT_TRUE(array.WriteToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("object TAnalyseArray\r\nend\r\n"));
    TAnalyseArray back;
    EXPECT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.count(), 2);
}

TEST(LeadingNumber, TakesTheNumberAtTheStart)
{
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {{"2.5", 2.5},   {"   -3", -3.0}, {"+.5x", 0.5},  {"7.", 7.0}, {"1e3", 1000.0},
                          {"1e", 1.0},    {"2E-1 ", 0.2},  {"", 0.0},      {"x1", 0.0}, {"-", 0.0},
                          {"12,5", 12.0}, {" \t1", 0.0},   {"1.2.3", 1.2}, {".", 0.0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(LeadingReal(QString::fromLatin1(c.text)), c.value) << c.text;
}

// The number read is bit for bit the one the C locale's conversion gives for the same
// characters, also at the edges of the double range.
TEST(LeadingNumber, ReadsExactlyWhatTheCLocaleReads)
{
    std::vector<std::string> numbers = {"0",
                                        "-0",
                                        "0.1",
                                        "0.3",
                                        "2.675",
                                        "1e23",
                                        "8.98846567431158e307",
                                        "1.7976931348623157e308",
                                        "1.7976931348623159e308",
                                        "1e309",
                                        "4.9406564584124654e-324",
                                        "2.4703282292062328e-324",
                                        "2.4703282292062327e-324",
                                        "2.2250738585072011e-308",
                                        "1e-400",
                                        "0e-999",
                                        "123456789012345678901234567890",
                                        "0.000000000000000000000000000001",
                                        "9007199254740993",
                                        "-12.346",
                                        "007.50",
                                        ".5",
                                        "5.",
                                        "+3.25e+2",
                                        "0.1000000000000000055511151231257827021181583404541015625"};
    std::mt19937_64 random(27);
    for (int i = 0; i < 2000; ++i) {
        double value;
        do {
            const quint64 bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        // Written as the C library writes it in the C locale, whatever the desktop's locale.
        char buffer[400];
        const auto written = i % 2 ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17)
                                   : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
        numbers.emplace_back(buffer, written.ptr);
    }
    for (const std::string &text : numbers) {
        bool ok = false;
        const double peer = QLocale::c().toDouble(QString::fromStdString(text), &ok);
        const double expected = ok ? peer : 0.0;
        const double read = LeadingReal(QString::fromStdString(text));
        const double fromBytes = LeadingReal(text.data(), text.data() + text.size());
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << ": " << read << " " << expected;
        EXPECT_EQ(std::memcmp(&fromBytes, &expected, sizeof read), 0) << text;
    }
}

}  // namespace havrion
