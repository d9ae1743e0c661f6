#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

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
        std::optional<test::LocaleScope> scope;
        if (dutch)
            scope.emplace(QLocale(QLocale::Dutch));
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

TEST(AnalyseArray, StandAloneFileCarriesOnlyTheHeader)
{
    registerAnalyseArrayClasses();
    TAnalyseArray array;
    array.SetAnalyse(4, 9.5);
    const QString path = QDir(test::testRoot()).filePath(QStringLiteral("array.txt"));
    array.WriteToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("object TAnalyseArray\r\nend\r\n"));
    TAnalyseArray back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.count(), 2);
}

TEST(LeadingNumber, TakesTheNumberAtTheStart)
{
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {{"2.5", 2.5},      {"   -3", -3.0}, {"+.5x", 0.5},  {"7.", 7.0},  {"1e3", 1000.0},
                          {"1e", 1.0},       {"2E-1 ", 0.2},  {"", 0.0},      {"x1", 0.0}, {"-", 0.0},
                          {"12,5", 12.0},    {" \t1", 0.0},   {"1.2.3", 1.2}, {".", 0.0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(LeadingReal(QString::fromLatin1(c.text)), c.value) << c.text;
}

}  // namespace havrion
