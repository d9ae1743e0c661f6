#include <gtest/gtest.h>

#include <QLocale>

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
    EXPECT_TRUE(ShownDateTime(QDateTime(QDate(2026, 12, 15), QTime(9, 5))).startsWith(QString::fromLatin1(GetParam().shown)));
}

INSTANTIATE_TEST_SUITE_P(Locales, ShownDateTest,
                         ::testing::Values(DateCase{"nl_NL", "15-12-2026"}, DateCase{"en_GB", "15/12/2026"}));

}  // namespace
}  // namespace havrion
