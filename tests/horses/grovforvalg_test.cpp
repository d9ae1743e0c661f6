// The roughage dialog's rules that are not about the ration: its help pages, its icon and its
// place on the screen.

#include <gtest/gtest.h>

#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "horses/grovforvalg.h"

namespace havrion {
namespace {

struct HelpCase {
    RoughageHelp page;
    const char *article;  // the maker's feed-help article, or the manual page
    // Chooses how the expected address is built: the local manual path with the article appended
    // as it stands, hence the leading slash in that entry, or the article address made by the
    // preferences.
    bool manual;
};

class RoughageHelpPages : public ::testing::TestWithParam<HelpCase> {};

TEST_P(RoughageHelpPages, EachButtonHasItsPage)
{
    const HelpCase &c = GetParam();
    const TPreferences prefs;
    const QString expected = c.manual ? prefs.LocalInfofilePath() + QString::fromUtf8(c.article)
                                      : prefs.VendrelArticlesURL(QString::fromUtf8(c.article));
    EXPECT_EQ(RoughageHelpAddress(c.page, prefs), expected) << c.article;
}

INSTANTIATE_TEST_SUITE_P(Buttons, RoughageHelpPages,
                         ::testing::Values(HelpCase{RoughageHelp::FeedAnalysis, "71-feedhelp/396-analyze", false},
                                           HelpCase{RoughageHelp::OwnAnalysedFeed, "/feed-lists/importfeedanalysis", true},
                                           HelpCase{RoughageHelp::DryRoughages, "71-feedhelp/350-hay", false},
                                           HelpCase{RoughageHelp::Silages, "71-feedhelp/351-haylage", false},
                                           HelpCase{RoughageHelp::Pastures, "71-feedhelp/352-pasture", false},
                                           HelpCase{RoughageHelp::LocalFeeds, "71-feedhelp/353-localforage", false}));

// A null list is allowed and gives the same icon as an ordinary feed list, 20; only the mix list
// gets 43.
TEST(RoughageDialogIcon, TheMixListsForAMixListElseTheFeedLists)
{
    TForListe mix;
    mix.SetForListeType(ForListeTyp::MixForliste);
    TForListe feeds;
    EXPECT_EQ(RoughageDialogIcon(&mix), 43);
    EXPECT_EQ(RoughageDialogIcon(&feeds), 20);
    EXPECT_EQ(RoughageDialogIcon(nullptr), 20);
}

struct PlaceCase {
    const char *what;
    QPoint mainTopLeft;
    QRect workArea;
    QRect placed;
};

class RoughageDialogPlace : public ::testing::TestWithParam<PlaceCase> {};

// The wanted place is 40 to the right of and 87 below the main window's corner, at 739 x 687. A
// corner at (100, 50) thus gives (140, 137). What does not fit is moved first and shortened only
// if the work area is too low.
TEST_P(RoughageDialogPlace, BelowTheMainWindowsCornerInsideTheWorkArea)
{
    const PlaceCase &c = GetParam();
    const QRect placed = RoughageDialogGeometry(c.mainTopLeft, c.workArea);
    EXPECT_EQ(placed, c.placed) << c.what;
    EXPECT_TRUE(c.workArea.contains(placed)) << c.what;
}

// Moved up: 87 + 687 passes 768, so y becomes 768 - 687 = 81. With the panel the work area still
// ends at 27 + 741 = 768, which again gives 81. At a height of 600 the dialog starts at 0 and is
// cut to 600. Far right: 1340 + 739 passes 1920, so x becomes 1920 - 739 = 1181.
INSTANTIATE_TEST_SUITE_P(
    Screens, RoughageDialogPlace,
    ::testing::Values(PlaceCase{"room enough", {100, 50}, {0, 0, 1920, 1080}, {140, 137, 739, 687}},
                      PlaceCase{"1366 x 768: moved up", {0, 0}, {0, 0, 1366, 768}, {40, 81, 739, 687}},
                      PlaceCase{"a panel above the work area", {0, 27}, {0, 27, 1366, 741}, {40, 81, 739, 687}},
                      PlaceCase{"a low screen: shorter", {0, 0}, {0, 0, 1024, 600}, {40, 0, 739, 600}},
                      PlaceCase{"a main window far right: moved left", {1300, 0}, {0, 0, 1920, 1080},
                                {1181, 87, 739, 687}}));

}  // namespace
}  // namespace havrion
