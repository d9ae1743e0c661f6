/*
 * Checks the rules behind a stable's window without opening one: editing meal times, copying them
 * to the horses, building the caption and file path, and undoing edits by reloading the saved XML.
 * The meal tests edit a TStable through XmlStableMealTimes, then read the result back from the
 * stable or its horses. The restore tests share a fixture that must set up tables, preferences and
 * a save folder before a stable can be written or read. Signal spies run through both groups,
 * because one announcement per real change is part of what is checked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "feeds_xml/feedlist.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "horses_xml/stableinforules.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// ---- Meal times over the XML stable --------------------------------------------------------

struct MealEdit {
    const char *what;
    int count;  // the number of meals set first (0: not set)
    int index;  // the meal whose time is set next (-1: none)
    int seconds;
    bool countChanged;
    bool timeChanged;
    QStringList times;  // the stable's times afterwards
};

class XmlStableMealTimesTest : public ::testing::TestWithParam<MealEdit> {};

TEST_P(XmlStableMealTimesTest, CountAndTimesFollowTheSharedRules)
{
    // A fresh stable per row means each edit starts from the four default times, 28800, 43200,
    // 57600 and 72000 seconds after midnight, which are 8:00, 12:00, 16:00 and 20:00.
    const MealEdit &e = GetParam();
    TStable stable(QStringLiteral("S"));
    XmlStableMealTimes meals(stable);
    QSignalSpy changed(&stable, &StreamedObject::changed);
    // The count goes first because the time's index is judged against the new count. A skipped
    // step leaves its flag false, so a row that does not set something must also expect false for
    // it.
    const bool countChanged = e.count != 0 && meals.setCount(e.count);
    const bool timeChanged = e.index != -1 && meals.setTime(e.index, e.seconds);
    EXPECT_EQ(countChanged, e.countChanged) << e.what;
    EXPECT_EQ(timeChanged, e.timeChanged) << e.what;
    EXPECT_EQ(stable.MealHours(), e.times) << e.what;
    EXPECT_EQ(stable.NumberOfMeals(), int(e.times.size())) << e.what;
    // Each edit that reports a change must emit exactly one signal, and a refused or identical
    // edit none. Callers can therefore rely on the returned bool and the signal agreeing.
    EXPECT_EQ(changed.count(), int(countChanged) + int(timeChanged)) << e.what;
}

// Changing the count discards the old times and sets all to 0, while setting the same count keeps
// them. Counts are held within 1 to 8, so 12 gives eight meals and -3 gives one. Times stop at the
// day's last second: 90000 would be 25:00 and becomes 86399, or 23:59:59. In the last row the
// count drops to 1, so index 2 no longer exists and the time is refused.
INSTANTIATE_TEST_SUITE_P(
    Edits, XmlStableMealTimesTest,
    ::testing::Values(
        MealEdit{"same count", 4, -1, 0, false, false, {"28800", "43200", "57600", "72000"}},
        MealEdit{"fewer meals start at midnight", 2, -1, 0, true, false, {"0", "0"}},
        MealEdit{"more than eight is eight", 12, -1, 0, true, false, QStringList(8, "0")},
        MealEdit{"less than one is one", -3, -1, 0, true, false, {"0"}},
        MealEdit{"a time", 0, 1, 45000, false, true, {"28800", "45000", "57600", "72000"}},
        MealEdit{"the same time", 0, 0, 28800, false, false, {"28800", "43200", "57600", "72000"}},
        MealEdit{
            "a time past midnight stays in the day", 0, 3, 90000, false, true, {"28800", "43200", "57600", "86399"}},
        MealEdit{"no such meal", 1, 2, 100, true, false, {"0"}}));

TEST(XmlStableMealTimesCopyTest, EveryHorseTakesTheTimesAndTheCountOnce)
{
    TStable stable(QStringLiteral("S"));
    auto *a = new THorse(QStringLiteral("A"));
    auto *b = new THorse(QStringLiteral("B"));
    stable.AddHorse(a);
    stable.AddHorse(b);
    XmlStableMealTimes meals(stable);
    meals.setCount(2);
    meals.setTime(1, 3600);
    // Created after the edits, so it counts only what the copying announces. One signal must cover
    // both the new count and the new times.
    QSignalSpy changedA(a, &StreamedObject::changed);
    EXPECT_EQ(meals.horseCount(), 2);
    EXPECT_FALSE(meals.horseWindowOpen()) << "no window opening in a core test";
    meals.copyToHorses();
    for (const THorse *horse : {a, b}) {
        EXPECT_EQ(horse->NumberOfMeals(), 2);
        EXPECT_EQ(horse->MealHours(), (QStringList{"0", "3600"}));
    }
    EXPECT_EQ(changedA.count(), 1);
    meals.copyToHorses();
    EXPECT_EQ(changedA.count(), 1) << "nothing new, nothing announced";
}

// ---- Caption, file and the close question's No ------------------------------------------------

class StableRestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's own name goes into the path, so the tests do not find each other's files. The
        // closing slash matters, since later paths are appended directly.
        saveFolder =
            test::testRoot() + "/restore_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        QDir().mkpath(saveFolder);
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(saveFolder);
    }
    void TearDown() override { DestroyPreferences(); }

    QString saveFolder;
    test::ScriptedMessages messages;
};

TEST_F(StableRestoreTest, TheCaptionAndTheStoredFile)
{
    TStable stable(QStringLiteral("Weide"));
    EXPECT_EQ(StableInfoCaption(stable.StableName()), QStringLiteral("Weide Version 225 form"));
    EXPECT_EQ(StableFilePath(stable), saveFolder + QStringLiteral("Weide/Weide.xml"));
    // A slash in the name would split the path into an extra folder, so such a stable gets an
    // empty path, which RestoreStableFromFile refuses.
    stable.SetStableName(QStringLiteral("a/b"));
    EXPECT_EQ(StableFilePath(stable), QString());
}

TEST_F(StableRestoreTest, NoTakesBackEverythingTheStableStoresButItsHorses)
{
    TStable stable(QStringLiteral("Weide"));
    stable.SetStableOwner(QStringLiteral("Anna"));
    stable.SetStableDiary({QStringLiteral("{\\rtf1 regel een}"), QStringLiteral("regel twee")});
    stable.FeedList().Add(-1, std::make_unique<TFeedInfo>(2.5, 0.4));
    auto *horse = new THorse(QStringLiteral("Appel"));
    stable.AddHorse(horse);
    ASSERT_TRUE(stable.LagreStallen());
    const QString file = StableFilePath(stable);
    // Taken right after saving, as the reference for the comparison at the end.
    const int stored = stable.GetCheckSumNow();
    const int entries = stable.FeedList().Count();
    const QStringList storedMeals = horse->MealHours();
    const int storedCount = horse->NumberOfMeals();

    stable.SetStableName(QStringLiteral("Akker"));
    stable.SetStableOwner(QStringLiteral("Bert"));
    stable.SetStableDiary({QStringLiteral("weg")});
    stable.SetIsModelHorseStable(true);
    // The two temporaries work together because the edited meals live in the stable, not in the
    // helper. Copying also changes the horse, so the restore has horse meals to take back.
    XmlStableMealTimes(stable).setCount(2);
    XmlStableMealTimes(stable).copyToHorses();
    horse->SetHorseOwner(QStringLiteral("Kees"));
    stable.FeedList().Clear();
    // Starts after the edits, so the single signal expected below belongs to the restore alone.
    QSignalSpy changed(&stable, &StreamedObject::changed);

    ASSERT_TRUE(RestoreStableFromFile(stable, file));
    EXPECT_EQ(changed.count(), 1);
    // Equal checksums mean the restored stable counts as unchanged again.
    EXPECT_EQ(stable.StartChecksum(), stable.GetCheckSumNow());
    EXPECT_EQ(stable.StableName(), QStringLiteral("Weide"));
    EXPECT_EQ(stable.StableOwner(), QStringLiteral("Anna"));
    EXPECT_EQ(stable.StableDiary(), (QStringList{QStringLiteral("{\\rtf1 regel een}"), QStringLiteral("regel twee")}));
    EXPECT_FALSE(stable.IsModelHorseStable());
    EXPECT_EQ(stable.MealHours(), DefaultStableMealHours());
    EXPECT_EQ(stable.NumberOfMeals(), 4);
    EXPECT_EQ(stable.FeedList().Count(), entries);
    EXPECT_DOUBLE_EQ(stable.FeedList().GetKilo(-1), 2.5);
    EXPECT_DOUBLE_EQ(stable.FeedList().GetPrice(-1), 0.4);
    EXPECT_EQ(stable.GetHorse(QStringLiteral("Appel")), horse) << "the horses stay the same objects";
    EXPECT_EQ(horse->MealHours(), storedMeals);
    EXPECT_EQ(horse->NumberOfMeals(), storedCount);
    EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Kees")) << "the horse's own values are its window's";
    // The horse's owner is the one edit the restore leaves in place. It was empty at the time of
    // saving, so clearing it here lets the checksum match the stored one.
    horse->SetHorseOwner(QString());
    EXPECT_EQ(stable.GetCheckSumNow(), stored);
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(StableRestoreTest, WithoutAReadableFileTheStableKeepsItsChanges)
{
    TStable stable(QStringLiteral("Nieuw"));
    stable.SetStableOwner(QStringLiteral("Bert"));
    // The checksum is taken with the owner already set, so a failed restore can be shown to leave
    // both the value and this mark alone.
    stable.TakeStartChecksum();
    const int start = stable.StartChecksum();
    // The stable was never saved, so its path leads to no file.
    EXPECT_FALSE(RestoreStableFromFile(stable, StableFilePath(stable)));
    EXPECT_FALSE(RestoreStableFromFile(stable, QString()));
    QDir().mkpath(saveFolder + "Nieuw");
    QFile broken(saveFolder + "Nieuw/Nieuw.xml");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The elements are never closed, so the file exists and opens but is not well-formed XML. The
    // name in it must not reach the stable.
    broken.write("<Stable><StableName>x");
    broken.close();
    EXPECT_FALSE(RestoreStableFromFile(stable, broken.fileName()));
    EXPECT_EQ(stable.StableOwner(), QStringLiteral("Bert"));
    EXPECT_EQ(stable.StartChecksum(), start);
    EXPECT_TRUE(messages.records.empty()) << "the window decides what the user sees";
}

}  // namespace
}  // namespace havrion
