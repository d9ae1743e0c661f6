#include <gtest/gtest.h>

#include <QLocale>

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "support/localescope.h"

namespace havrion {
namespace {

struct PriceCase {
    const char *locale;
    double price;
    const char *shown;
};

class PriceTextTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceTextTest, TwoFixedDecimalsWithTheRegionalSeparator)
{
    const test::LocaleScope locale{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(PriceText(GetParam().price), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Prices, PriceTextTest,
                         ::testing::Values(PriceCase{"nl_NL", 2.4, "2,40"}, PriceCase{"nl_NL", 0.0, "0,00"},
                                           PriceCase{"nl_NL", 0.125, "0,13"}, PriceCase{"en_GB", 2.4, "2.40"},
                                           PriceCase{"C", 1234.5, "1234.50"}));

struct DateCase {
    const char *locale;
    const char *shown;
};

class ShownDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ShownDateTest, TheUsersShortDateFormat)
{
    const test::LocaleScope locale{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(ShownDate(QDate(2026, 12, 15)), QString::fromLatin1(GetParam().shown));
    EXPECT_TRUE(
        ShownDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 5))).startsWith(QString::fromLatin1(GetParam().shown)));
}

INSTANTIATE_TEST_SUITE_P(Locales, ShownDateTest,
                         ::testing::Values(DateCase{"nl_NL", "15-12-2026"}, DateCase{"en_GB", "15/12/2026"}));

// Every figure a user reads, in each locale the program is run under: one form per rule.
struct FigureCase {
    const char *locale;
    const char *number;    // 1234.5 with two decimals
    const char *rounded;   // 0.125 with two decimals
    const char *price;     // 2.4
    const char *format;    // the date format
    const char *date;      // 15 December 2026
    const char *currency;  // of the national file (no preferences loaded)
};

class ShownFigures : public ::testing::TestWithParam<FigureCase> {
protected:
    void TearDown() override { ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok()); }
};

TEST_P(ShownFigures, OneFormPerFigureInTheLocale)
{
    const FigureCase &c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    const test::LocaleScope scope{locale};
    const Outcome start = StartNationalTables(locale);
    ASSERT_TRUE(start.ok()) << start.error().toStdString();
    ASSERT_FALSE(HasPreferences());

    EXPECT_EQ(ShownNumber(1234.5, 2), QString::fromLatin1(c.number));
    EXPECT_EQ(ShownNumber(0.125, 2), QString::fromLatin1(c.rounded));
    EXPECT_EQ(ShownNumber(71.6, 0), QStringLiteral("72"));
    EXPECT_EQ(PriceText(2.4), QString::fromLatin1(c.price));
    EXPECT_EQ(ShownDateFormat(), QString::fromLatin1(c.format));
    EXPECT_EQ(ShownDate(QDate(2026, 12, 15)), QString::fromLatin1(c.date));
    EXPECT_TRUE(
        ShownDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 5))).startsWith(QString::fromLatin1(c.date) + ' '));
    EXPECT_EQ(ShownCountry(), nationalTables().iniGSpraaknr);
    EXPECT_EQ(ShownCurrency(), QString::fromUtf8(c.currency));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ShownFigures,
    ::testing::Values(FigureCase{"nl_NL", "1234,50", "0,13", "2,40", "dd-MM-yyyy", "15-12-2026", "€"},
                      // A British installation pays in pounds.
                      FigureCase{"en_GB", "1234.50", "0.13", "2.40", "dd/MM/yyyy", "15/12/2026", "£"},
                      // The C locale reads the national file of country 44 without being a British
                      // installation: the euro.
                      FigureCase{"C", "1234.50", "0.13", "2.40", "dd-MM-yyyy", "15-12-2026", "€"}));

// Once the preferences are loaded, the user's country in them sets the currency.
TEST(ShownCurrencyOfThePreferences, FollowsTheUsersCountry)
{
    ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
    CreatePreferences();
    preferences().SetGSpraakNr(47);
    EXPECT_EQ(ShownCountry(), 47);
    EXPECT_EQ(ShownCurrency(), QStringLiteral("kr"));
    DestroyPreferences();
    EXPECT_EQ(ShownCurrency(), QStringLiteral("€"));
}

}  // namespace
}  // namespace havrion
