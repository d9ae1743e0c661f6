// A horse without meals of its own follows its stable's. Showing its meal sheet writes the
// stable's meal count and times into it; for an unchanged horse with nothing split over
// meals that only spells out what it followed and is no edit. Everything else the step
// changes (a split thrown away, the horse's own meal count) is one, and an edit made
// before the step stays one. Both model generations, one table.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/mealsheet.h"
#include "horses/stall.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

struct FollowCase {
    const char *name;
    int ownMeals;             // the horse's meal count before the sheet is shown (0: follows)
    QStringList split;        // the hay's meal texts
    bool editedBefore;        // an unsaved edit of the horse before the sheet is shown
    bool modifiedAfterwards;  // the horse has an edit to ask about afterwards
};

void PrintTo(const FollowCase &c, std::ostream *out) { *out << c.name; }

const FollowCase kCases[] = {
    {"FollowsWithNothingSplit", 0, {}, false, false},
    {"FollowsWithNoughtsOnly", 0, {"0", "0,00"}, false, false},
    {"FollowsButASplitIsThrownAway", 0, {"1,5", "2"}, false, true},
    {"OwnMealCountDiffersFromTheStable", 2, {}, false, true},
    {"AnEarlierEditStaysAnEdit", 0, {}, true, true},
};

class MealsFollowStableTest : public ::testing::TestWithParam<FollowCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        const QString save = test::testRoot() + QStringLiteral("/mealsfollow/");
        QDir().mkpath(save);
        preferences().SetActiveSaveDirectory(save);
        registerHorseClasses();
    }
    void TearDown() override { DestroyPreferences(); }

    test::ScriptedMessages m_messages;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
};

TEST_P(MealsFollowStableTest, FirstModelSheetCountsOnlyRealChanges)
{
    const FollowCase &c = GetParam();
    TStall stall;
    stall.SetStallNoMeals(3);
    stall.SetSFTider({QStringLiteral("25200"), QStringLiteral("43200"), QStringLiteral("68400")});
    THest *horse = stall.AddHest(new THest);
    horse->SetNavn(QStringLiteral("Blesen"));
    auto *hay = new TFor;
    hay->SetFornavn(QStringLiteral("Hooi"));
    hay->SetFortype(1);
    hay->SetTildeltKg(8.0);
    hay->SetFordeling(c.split);
    horse->ForListe()->Add(hay);
    horse->SetHestNoMeals(c.ownMeals);
    horse->TakeStartChecksum();
    if (c.editedBefore)
        horse->SetNavn(QStringLiteral("Bles"));

    ASSERT_TRUE(FillMealSheet(*horse, false));
    EXPECT_EQ(horse->HestNoMeals(), 3);
    EXPECT_EQ(hay->Fordeling(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(horse->IsModified(), c.modifiedAfterwards);
}

TEST_P(MealsFollowStableTest, SecondModelSheetCountsOnlyRealChanges)
{
    const FollowCase &c = GetParam();
    TStable stable(QStringLiteral("Weide"));
    stable.SetNumberOfMeals(3);
    stable.SetMealHours({QStringLiteral("25200"), QStringLiteral("43200"), QStringLiteral("68400")});
    auto *horse = new THorse(QStringLiteral("Zwerver"));
    stable.AddHorse(horse);
    auto hay = std::make_unique<TFeedInfo>(8.0, 0.18);
    hay->SetMeals(c.split);
    horse->FeedList().Add(-907, std::move(hay));
    horse->SetNumberOfMeals(c.ownMeals);
    // Saved: the stable file holds the horse, so the stable is asked about at the quit when
    // the horse changed.
    ASSERT_TRUE(stable.LagreStallen());
    ASSERT_FALSE(horse->IsModified());
    if (c.editedBefore)
        horse->SetHorseOwner(QStringLiteral("Piet"));

    horse->SyncToStableMealHours();
    EXPECT_EQ(horse->NumberOfMeals(), 3);
    EXPECT_EQ(horse->FeedList().GetInfo(-907)->Meals(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(horse->IsModified(), c.modifiedAfterwards);
    EXPECT_EQ(stable.GetCheckSumNow() != stable.StartChecksum(), c.modifiedAfterwards);
    EXPECT_EQ(stable.HorseStored(*horse), !c.modifiedAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Cases, MealsFollowStableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FollowCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
