#include <gtest/gtest.h>

#include "feeds/for.h"

namespace havrion {
namespace {

// Membership of every category, including numbers a damaged file may carry, in the named
// category groups. The horse calculations once spelled some of these sets out by hand
// (supplements 4 and 9, pasture 0 and 10, own feeds 0 to 4, roughage 0, 1, 2, 6 and 10);
// the table holds those sets so that a change of a group shows up here.
struct CategoryRow {
    int category;
    bool roughage;
    bool concentrate;
    bool supplement;
    bool other;
    bool own;
    bool pasture;
};

class FeedCategoryGroups : public ::testing::TestWithParam<CategoryRow> {};

TEST_P(FeedCategoryGroups, MembershipIsTheSpelledOutSet)
{
    const CategoryRow row = GetParam();
    EXPECT_EQ(IForKlasse(GrovforKategorier, row.category), row.roughage);
    EXPECT_EQ(IForKlasse(KraftforKategorier, row.category), row.concentrate);
    EXPECT_EQ(IForKlasse(TilskuddsforKategorier, row.category), row.supplement);
    EXPECT_EQ(IForKlasse(AnnetforKategorier, row.category), row.other);
    EXPECT_EQ(IForKlasse(EgetforKategorier, row.category), row.own);
    EXPECT_EQ(IForKlasse(BeiteKategorier, row.category), row.pasture);
}

TEST_P(FeedCategoryGroups, ValidCategoriesOtherThanTheMixFallInExactlyOneClass)
{
    const CategoryRow row = GetParam();
    const int classes = int(row.roughage) + int(row.concentrate) + int(row.supplement) + int(row.other);
    const bool classed = row.category >= 0 && row.category < AntallForkategorier && row.category != 5;
    EXPECT_EQ(classes, classed ? 1 : 0);
    // Pasture is roughage; an own feed is never one of the "other" feeds.
    if (row.pasture) {
        EXPECT_TRUE(row.roughage);
    }
    if (row.own) {
        EXPECT_FALSE(row.other);
    }
}

// clang-format off
const CategoryRow kRows[] = {
    //  cat   rough  conc   suppl  other  own    pasture
    {-1,  false, false, false, false, false, false},
    {0,   true,  false, false, false, true,  true},
    {1,   true,  false, false, false, true,  false},
    {2,   true,  false, false, false, true,  false},
    {3,   false, true,  false, false, true,  false},
    {4,   false, false, true,  false, true,  false},
    {5,   false, false, false, false, false, false},
    {6,   true,  false, false, false, false, false},
    {7,   false, true,  false, false, false, false},
    {8,   false, true,  false, false, false, false},
    {9,   false, false, true,  false, false, false},
    {10,  true,  false, false, false, false, true},
    {11,  false, false, false, true,  false, false},
    {12,  false, false, false, false, false, false},
    {15,  false, false, false, false, false, false},
    {16,  false, false, false, false, false, false},
    {255, false, false, false, false, false, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryCategory, FeedCategoryGroups, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CategoryRow> &info) {
                             const int c = info.param.category;
                             return c < 0 ? std::string("minus") + std::to_string(-c) : std::to_string(c);
                         });

}  // namespace
}  // namespace havrion
