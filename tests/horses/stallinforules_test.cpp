/*
 * Pins down the rules for editing a stable and looking after its files: meal counts and times,
 * names, report lists and deletion, restoring from disk, and treatment overviews. Rules that need
 * no stable run as plain tests or as tables of cases. The others share a fixture that prepares
 * national tables, preferences, an emptied save folder and a fixed clock, in that order, and then
 * saves "Stal A". Horses are saved to disk as they are added, because the report rules look at
 * folders and files, while the treatment rules work on the objects in memory. Planned dates are
 * offsets from the fixed day, 15 March 2026.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "horses/stallinforules.h"
#include "horses/treatment.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// ---- Meal times ---------------------------------------------------------------------------------

struct MealCase {
    // Becomes the last part of the test's name, so it has to be unique within the table and may
    // hold letters, digits and underscores but no blanks.
    const char *name;
    QStringList before;
    QStringList after;
    bool differ;
};

class MealTimesDifferTest : public ::testing::TestWithParam<MealCase> {};

TEST_P(MealTimesDifferTest, ComparesEveryEntry)
{
    EXPECT_EQ(MealTimesDiffer(GetParam().before, GetParam().after), GetParam().differ);
}

// Order counts and so does length, but the text is compared by value: " 28800" with a leading
// blank equals "28800". In sameSumDifferentTimes both lists add up to 300, so a comparison of
// totals would miss the change.
INSTANTIATE_TEST_SUITE_P(Cases, MealTimesDifferTest,
                         ::testing::Values(MealCase{"same", {"28800", "43200"}, {"28800", "43200"}, false},
                                           MealCase{"swap", {"28800", "43200"}, {"43200", "28800"}, true},
                                           MealCase{"oneChanged", {"28800", "43200"}, {"28800", "45000"}, true},
                                           MealCase{"sameSumDifferentTimes", {"100", "200"}, {"150", "150"}, true},
                                           MealCase{"fewer", {"28800", "43200"}, {"28800"}, true},
                                           MealCase{"spellingOnly", {"28800"}, {" 28800"}, false},
                                           MealCase{"bothEmpty", {}, {}, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A list is kept only when its length equals the count asked for. With any other count the old
// times are dropped, not cut short or padded: four times asked for as two give two "0" entries,
// and a count of zero gives an empty list.
TEST(MealTimesForCount, KeepsTheListForItsOwnCountAndZeroesOtherwise)
{
    // Times are seconds since midnight, held as text: 28800 is 08:00 (8 x 3600), 43200 is 12:00,
    // 57600 is 16:00 and 72000 is 20:00.
    const QStringList four{"28800", "43200", "57600", "72000"};
    EXPECT_EQ(MealTimesForCount(four, 4), four);
    EXPECT_EQ(MealTimesForCount(four, 2), (QStringList{"0", "0"}));
    EXPECT_EQ(MealTimesForCount(four, 0), QStringList());
}

TEST(MealTimesChangedMessage, TheLongerTextWhenAHorseWindowIsOpen)
{
    // The trailing underscores are needed because short and long are C++ keywords.
    const QString short_ = MealTimesChangedMessage(false);
    const QString long_ = MealTimesChangedMessage(true);
    EXPECT_TRUE(short_.startsWith(horsetexts::AantalMaaltijdenGewijzigd + QStringLiteral("!\r")));
    EXPECT_FALSE(short_.contains(horsetexts::SluitAfEnBewaar));
    EXPECT_TRUE(long_.contains(horsetexts::SluitAfEnBewaar));
    // The longer text has to end with the request to reopen the horse windows; the short one must
    // not mention closing and saving at all.
    EXPECT_TRUE(long_.endsWith(horsetexts::HeropenPaardenSchermen));
}

// ---- Name ---------------------------------------------------------------------------------------

struct NameCase {
    const char *name;
    const char *typed;
    bool ok;
    // Tells whether the typed text differs from the present name, apart from whether it is
    // accepted: an empty entry is refused and still counts as changed.
    bool changed;
    bool taken;  // the message is the "defined already" one
};

class StableNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(StableNameTest, RefusesEmptyBadAndTakenNames)
{
    const NameCase &c = GetParam();
    // The present name and the names in use by other stables are separate arguments. "Stal A" is
    // not in the list, so typing it again is no clash but simply no change.
    const StableNameCheck check =
        CheckStableName(QStringLiteral("Stal A"), QString::fromUtf8(c.typed), {QStringLiteral("Stal B")});
    EXPECT_EQ(check.ok, c.ok);
    EXPECT_EQ(check.changed, c.changed);
    // A message is present exactly when the name is refused, so a caller may go by either one.
    EXPECT_EQ(check.message.isEmpty(), c.ok);
    // Other refusals need only some text; the exact wording matters just for a name that is in
    // use.
    if (c.taken) {
        EXPECT_EQ(check.message, horsetexts::StalReedsGedefinieerd);
    }
}

// Blanks around the name are ignored before comparing, so " Stal A " is unchanged and "   " counts
// as empty. Slashes and a leading dot are refused; the name also serves as the name of the
// stable's folder and file, as the restore test below shows. Names in use are matched without
// regard to case, which makes "stal b" clash with "Stal B".
INSTANTIATE_TEST_SUITE_P(
    Cases, StableNameTest,
    ::testing::Values(NameCase{"unchanged", "Stal A", true, false, false},
                      NameCase{"unchangedWithBlanks", " Stal A ", true, false, false},
                      NameCase{"newName", "Stal C", true, true, false}, NameCase{"empty", "", false, true, false},
                      NameCase{"blanks", "   ", false, true, false}, NameCase{"slash", "Stal/C", false, true, false},
                      NameCase{"backslash", "Stal\\C", false, true, false},
                      NameCase{"dot", ".Stal", false, true, false}, NameCase{"other", "Stal B", false, true, true},
                      NameCase{"otherOtherCase", "stal b", false, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StoreFileName, HtmIsAppendedOnlyWhenMissing)
{
    EXPECT_EQ(StoreFileNameWithHtm(QStringLiteral("/t/report")), QStringLiteral("/t/report.htm"));
    EXPECT_EQ(StoreFileNameWithHtm(QStringLiteral("/t/report.htm")), QStringLiteral("/t/report.htm"));
    // The longer extension is accepted too, in capitals as well; the name comes back untouched and
    // does not turn into "report.HTML.htm".
    EXPECT_EQ(StoreFileNameWithHtm(QStringLiteral("/t/report.HTML")), QStringLiteral("/t/report.HTML"));
    // An empty name stays empty and does not become a file called ".htm".
    EXPECT_EQ(StoreFileNameWithHtm(QString()), QString());
    EXPECT_TRUE(OverwriteQuestion(QStringLiteral("/t/r.htm"))
                    .startsWith(QStringLiteral("Bestand bestaat al! Opgeslagen waarden veranderen?!\r")));
}

// ---- Stable in a save folder ---------------------------------------------------------------------

class StallinfoRulesTest : public ::testing::Test {
protected:
    // A failed assertion in here makes googletest skip the test body, so the tests may count on a
    // saved "Stal A".
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        m_save = test::testRoot() + QStringLiteral("/stallinfo_save/");
        // Files left by an earlier test or run would show up in report lists and block renames, so
        // the folder starts empty.
        QDir(m_save).removeRecursively();
        QDir().mkpath(m_save);
        preferences().SetActiveSaveDirectory(m_save);
        setClock(&m_clock);
        registerStableClasses();
        // The name comes before the save because the folder and the file are named after it: "Stal
        // A/Stal A.hvs".
        m_stall.SetstallNavn(QStringLiteral("Stal A"));
        ASSERT_TRUE(m_stall.LagreStallen());
    }
    // The global clock holds a pointer to a member of this fixture, so it is taken back before the
    // fixture is destroyed.
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
    }

    // Gives the horse its name before saving, since its folder and its file, such as
    // "Blesen/Blesen.hvr", take that name. The pointer returned is for use in the test and is not
    // deleted there. The check is an EXPECT because a fatal ASSERT cannot be used in a function
    // that returns a value.
    THest *addSavedHorse(const QString &name)
    {
        THest *horse = m_stall.AddHest(new THest);
        horse->SetNavn(name);
        EXPECT_TRUE(horse->LagrehestiStallen());
        return horse;
    }
    // Creates the file or empties an existing one. The folder must be there already, as opening a
    // file does not create it. A failing ASSERT leaves only this helper; the calling test goes on.
    static void touch(const QString &path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    // Ends in a separator: the tests append names to it directly.
    QString folder() const { return m_stall.StallDirNavn(); }

    QString m_save;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    // Keeps the messages raised during a test, which lets the failed restore below prove that none
    // was shown.
    test::ScriptedMessages m_messages;
    TStall m_stall;
};

// A stable starts with four meals. Asking for two makes the four times unusable, so both become
// "0", and the count and the times together give a single change signal.
TEST_F(StallinfoRulesTest, AMealCountOfTwoLeavesTwoMealsAtMidnight)
{
    QSignalSpy changed(&m_stall, &StreamedObject::changed);
    EXPECT_TRUE(SetStallMealCount(m_stall, 2));
    EXPECT_EQ(m_stall.StallNoMeals(), 2);
    EXPECT_EQ(m_stall.SFTider(), (QStringList{"0", "0"}));
    EXPECT_EQ(changed.count(), 1);
    // The same count again is reported as no change, which also protects times already entered
    // from being zeroed.
    EXPECT_FALSE(SetStallMealCount(m_stall, 2));
    // Counts above the maximum are brought down to eight, not refused.
    EXPECT_TRUE(SetStallMealCount(m_stall, 12));
    EXPECT_EQ(m_stall.StallNoMeals(), 8);
}

TEST_F(StallinfoRulesTest, MealTimesReachEveryHorseWithAChangeSignal)
{
    THest *a = addSavedHorse(QStringLiteral("Blesen"));
    THest *b = addSavedHorse(QStringLiteral("Tinka"));
    // 25200 is 07:00. The result says whether something changed: the same time again gives false,
    // and so does position 9 in a list of four.
    EXPECT_TRUE(SetStallMealTime(m_stall, 0, 25200));
    EXPECT_FALSE(SetStallMealTime(m_stall, 0, 25200));
    EXPECT_FALSE(SetStallMealTime(m_stall, 9, 25200));
    EXPECT_TRUE(SetStallMealTime(m_stall, 1, 100000));  // kept within the day
    // A day has 24 x 3600 = 86400 seconds, so 100000 is cut back to the last one, 86399 or
    // 23:59:59.
    EXPECT_EQ(m_stall.SFTider().at(1), QStringLiteral("86399"));
    // The spy starts after the stable's own times were set, so it counts just the signals that
    // come from copying to the horse.
    QSignalSpy changedA(a, &StreamedObject::changed);
    CopyMealTimesToHorses(m_stall);
    for (const THest *horse : {a, b}) {
        EXPECT_EQ(horse->HFTider(), m_stall.SFTider());
        EXPECT_EQ(horse->HestNoMeals(), m_stall.StallNoMeals());
    }
    // Number and times both reach the horse, yet it signals once.
    EXPECT_EQ(changedA.count(), 1);
    CopyMealTimesToHorses(m_stall);
    EXPECT_EQ(changedA.count(), 1) << "no change, no signal";
}

// A folder counts as a horse when it holds that horse's own file, which addSavedHorse has written.
// From such a folder the .htm files are listed, so notes.txt and the horse file stay out, and a
// horse without reports remains in the tree with an empty list.
TEST_F(StallinfoRulesTest, TheReportsTreeListsHorseFoldersWithTheirOwnFileOnly)
{
    addSavedHorse(QStringLiteral("Blesen"));
    addSavedHorse(QStringLiteral("Tinka"));
    touch(folder() + QStringLiteral("Blesen/31Rapport_Blesen.htm"));
    touch(folder() + QStringLiteral("Blesen/notes.txt"));
    QDir().mkpath(folder() + QStringLiteral("Loose"));  // no horse file: not a horse
    touch(folder() + QStringLiteral("Loose/x.htm"));
    QDir().mkpath(folder() + QStringLiteral(".hidden"));
    const StableReportTree tree = StableReports(m_stall);
    ASSERT_TRUE(tree.hasStable);
    // Fatal on purpose: the at() calls below need two entries.
    ASSERT_EQ(tree.horses.size(), 2);
    EXPECT_EQ(tree.horses.at(0).name, QStringLiteral("Blesen"));
    EXPECT_EQ(tree.horses.at(0).files, QStringList{QStringLiteral("31Rapport_Blesen.htm")});
    EXPECT_EQ(tree.horses.at(1).name, QStringLiteral("Tinka"));
    EXPECT_TRUE(tree.horses.at(1).files.isEmpty());
}

// The stable is still complete in memory here; it is the missing file on disk that decides.
TEST_F(StallinfoRulesTest, WithoutTheStableFileThereIsNoTree)
{
    QFile::remove(m_stall.StallFilPath());
    EXPECT_FALSE(StableReports(m_stall).hasStable);
}

TEST_F(StallinfoRulesTest, OnlyReportFilesOfTheStablesOwnHorseFoldersAreDeleted)
{
    // This save creates both the folder "Blesen" and the Blesen.hvr that marks it as a horse
    // folder; the report written below depends on that.
    addSavedHorse(QStringLiteral("Blesen"));
    const QString report = folder() + QStringLiteral("Blesen/31Rapport.htm");
    const QString horseFile = folder() + QStringLiteral("Blesen/Blesen.hvr");
    const QString loose = folder() + QStringLiteral("Loose/x.htm");
    const QString outside = test::testRoot() + QStringLiteral("/elsewhere.htm");
    // A report of the stable itself lies one level above the horse folders and is therefore not up
    // for deletion.
    const QString stableLevel = folder() + QStringLiteral("30Stal.htm");
    QDir().mkpath(folder() + QStringLiteral("Loose"));
    for (const QString &f : {report, loose, outside, stableLevel})
        touch(f);
    // Begins like a path in Blesen's folder but leads to Loose/x.htm, so comparing the start of
    // the path would not be enough.
    const QString sneaky = folder() + QStringLiteral("Blesen/../Loose/x.htm");
    EXPECT_TRUE(IsStableReportFile(m_stall, report));
    for (const QString &f : {horseFile, loose, outside, stableLevel, sneaky})
        EXPECT_FALSE(IsStableReportFile(m_stall, f)) << f.toStdString();
    // Seven paths go in and one file is counted. The horse file is in the right folder but is no
    // report, and gone.htm, though well placed, does not exist and adds nothing to the count.
    EXPECT_EQ(DeleteStableReports(m_stall, {report, horseFile, loose, outside, stableLevel, sneaky,
                                            folder() + QStringLiteral("Blesen/gone.htm")}),
              1);
    EXPECT_FALSE(QFileInfo::exists(report));
    for (const QString &f : {horseFile, loose, outside, stableLevel})
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
}

TEST_F(StallinfoRulesTest, TheDeleteButtonFollowsTheSelection)
{
    StableReportTree tree;
    tree.hasStable = true;
    tree.horses = {{QStringLiteral("Aap"), {}}, {QStringLiteral("Blesen"), {QStringLiteral("r.htm")}}};
    using K = ReportDeleteChoice::Kind;
    // The arguments after the tree are whether the root is selected, the horse's index and the
    // file's index, with -1 for no selection.
    const ReportDeleteChoice root = ReportDeleteFor(tree, true, -1, -1);
    EXPECT_EQ(root.kind, K::Stable);
    // Aap at index 0 has no files, so the choice passes on to Blesen at index 1.
    EXPECT_EQ(root.horse, 1) << "the selection moves to the first horse with reports";
    EXPECT_TRUE(root.enabled);
    EXPECT_EQ(root.caption, QStringLiteral("Verwijder alle rapporten"));
    const ReportDeleteChoice empty = ReportDeleteFor(tree, false, 0, -1);
    EXPECT_EQ(empty.kind, K::Horse);
    EXPECT_FALSE(empty.enabled);
    // The horse's name is put in lower case in the caption: "Aap" becomes "aap".
    EXPECT_EQ(empty.caption, QStringLiteral("Verwijder alle rapporten aap"));
    const ReportDeleteChoice file = ReportDeleteFor(tree, false, 1, 0);
    EXPECT_EQ(file.kind, K::File);
    EXPECT_TRUE(file.enabled);
    EXPECT_EQ(file.caption, QStringLiteral("Verwijder rapport"));
    EXPECT_EQ(ReportDeleteFor(tree, false, -1, -1).kind, K::None);
    EXPECT_EQ(ReportDeleteFor(StableReportTree{true, {}}, true, -1, -1).kind, K::None) << "the root alone";
    // Horses without reports only: the root's button is disabled.
    StableReportTree bare{true, {{QStringLiteral("Aap"), {}}}};
    EXPECT_FALSE(ReportDeleteFor(bare, true, -1, -1).enabled);
    // The choice for the root collects the files of the horses in the tree handed in; here that is
    // r.htm alone, and this tree exists only in memory.
    EXPECT_EQ(ReportFilesOf(m_stall, tree, root).size(), 1);
}

// Every disabled delete gives its reason; an enabled one none.
struct DeleteReasonRow {
    // Shown when a check fails, to tell which row it was.
    const char *what;
    bool root;
    // Indexes into the tree's horses and that horse's files; -1 stands for none.
    int horse, file;
    bool enabled;
    QString reason;
};

TEST_F(StallinfoRulesTest, TheDeleteButtonSaysWhyItIsOff)
{
    StableReportTree tree{true, {{QStringLiteral("Aap"), {}}, {QStringLiteral("Blesen"), {QStringLiteral("r.htm")}}}};
    StableReportTree bare{true, {{QStringLiteral("Aap"), {}}}};
    StableReportTree alone{true, {}};
    // Two different reasons: nothing valid is selected, or the selection is valid but holds no
    // reports. Index 7 in a tree of two horses falls under the first, while the root of a stable
    // without horses falls under the second.
    const QString none = horsetexts::KiesEerstRapport;
    const QString empty = horsetexts::GeenRapportenTeVerwijderen;
    // The rows point at the trees above rather than copying them, so the trees must be declared
    // first and outlive the loop.
    const struct {
        DeleteReasonRow row;
        const StableReportTree *tree;
    } rows[] = {
        {{"nothing chosen", false, -1, -1, false, none}, &tree},
        {{"a horse out of the tree", false, 7, -1, false, none}, &tree},
        {{"the root with reports", true, -1, -1, true, {}}, &tree},
        {{"a horse with reports", false, 1, -1, true, {}}, &tree},
        {{"a report", false, 1, 0, true, {}}, &tree},
        {{"a horse without reports", false, 0, -1, false, empty}, &tree},
        {{"the root, no horse has reports", true, -1, -1, false, empty}, &bare},
        {{"the root of a stable without horses", true, -1, -1, false, empty}, &alone},
    };
    for (const auto &r : rows) {
        const ReportDeleteChoice choice = ReportDeleteFor(*r.tree, r.row.root, r.row.horse, r.row.file);
        EXPECT_EQ(choice.enabled, r.row.enabled) << r.row.what;
        EXPECT_EQ(choice.reason, r.row.reason) << r.row.what;
    }
}

TEST_F(StallinfoRulesTest, TheFeedingReportButtonOfTheReportShownIsOffAndSaysSo)
{
    // The nine rows cover each pairing of three reports with the three that may be on screen; the
    // button is off exactly where both numbers are equal.
    const struct {
        int report, shown;
        bool enabled;
    } rows[] = {
        {1, 1, false}, {2, 1, true}, {3, 1, true}, {1, 2, true},  {2, 2, false},
        {3, 2, true},  {1, 3, true}, {2, 3, true}, {3, 3, false},
    };
    for (const auto &r : rows) {
        const FeedingReportButton button = FeedingReportButtonFor(r.report, r.shown);
        EXPECT_EQ(button.enabled, r.enabled) << r.report << " while " << r.shown;
        EXPECT_EQ(button.reason, r.enabled ? QString() : horsetexts::RapportWordtGetoond) << r.report;
    }
}

TEST_F(StallinfoRulesTest, NoOnClosingBringsBackTheStoredNameFolderAndFields)
{
    m_stall.SetStallEier(QStringLiteral("J. de Vries"));
    // Puts the owner in the file under the name "Stal A". What is changed after this line is the
    // state that the restore has to undo.
    ASSERT_TRUE(m_stall.LagreStallen());
    // Renaming takes effect on disk at once, moving the folder and file to "Stal Z", whereas the
    // owner, meal count and model flag set below remain in memory. The restore thus has to move
    // the folder back as well as reread the fields.
    ASSERT_TRUE(m_stall.RegistrerNyttStallNavn(QStringLiteral("Stal Z")));
    m_stall.SetStallEier(QStringLiteral("Iemand"));
    SetStallMealCount(m_stall, 2);
    m_stall.SetErModellHestStall(true);
    ASSERT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Stal Z/Stal Z.hvs")));
    const Result<bool> restored = RestoreStallFromFile(m_stall);
    // Two levels of answer: the Result itself is true when no error occurred, and the bool inside
    // tells whether there was a file to restore from.
    ASSERT_TRUE(restored) << restored.error().toStdString();
    EXPECT_TRUE(*restored);
    EXPECT_EQ(m_stall.stallNavn(), QStringLiteral("Stal A"));
    EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Stal A/Stal A.hvs")));
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Stal Z")));
    EXPECT_EQ(m_stall.StallEier(), QStringLiteral("J. de Vries"));
    // The change to two meals was never saved, so the stored four come back together with the
    // default times.
    EXPECT_EQ(m_stall.StallNoMeals(), 4);
    EXPECT_EQ(m_stall.SFTider(), DefaultStallMealTimes());
    EXPECT_FALSE(m_stall.ErModellHestStall());
    // The stable as restored counts as saved: its window closes without a question.
    EXPECT_EQ(m_stall.StartChecksum(), m_stall.CheckSum());
}

// A stable that was never saved is no error: the Result succeeds, holds false, and leaves the
// fields alone.
TEST_F(StallinfoRulesTest, NothingToRestoreWithoutAFile)
{
    TStall fresh;
    fresh.SetstallNavn(QStringLiteral("Nergens"));
    fresh.SetStallEier(QStringLiteral("X"));
    const Result<bool> restored = RestoreStallFromFile(fresh);
    ASSERT_TRUE(restored);
    EXPECT_FALSE(*restored);
    EXPECT_EQ(fresh.StallEier(), QStringLiteral("X"));
}

// A folder in the way of the stored name: the reason, nothing shown, the stable as it is.
TEST_F(StallinfoRulesTest, AStoredNameTheFolderCannotTakeBackGivesTheReason)
{
    // Drops what the setup may have recorded, so that the final check covers this test's own
    // calls.
    m_messages.records.clear();
    ASSERT_TRUE(m_stall.LagreStallen());
    ASSERT_TRUE(m_stall.RegistrerNyttStallNavn(QStringLiteral("Stal Z")));
    m_stall.SetStallEier(QStringLiteral("Iemand"));
    // The rename has just vacated "Stal A". An empty new folder of that name is enough to stop the
    // move back.
    ASSERT_TRUE(QDir().mkpath(m_save + QStringLiteral("Stal A")));
    const Result<bool> restored = RestoreStallFromFile(m_stall);
    // Tests for an error, not for the value false: unlike the stable without a file, this one has
    // a file but cannot be restored.
    EXPECT_FALSE(restored);
    EXPECT_FALSE(restored.error().isEmpty());
    EXPECT_EQ(m_stall.stallNavn(), QStringLiteral("Stal Z"));
    // The fields must not be read when the folder cannot move, or the stable would end up with
    // stored values under the new name.
    EXPECT_EQ(m_stall.StallEier(), QStringLiteral("Iemand"));
    EXPECT_TRUE(m_messages.records.empty());
}

// ---- Treatments --------------------------------------------------------------------------------

TTreatmentObj *plan(THest &horse, TTreatmentType type, const QDate &planned, const QString &name = QStringLiteral("t"))
{
    auto *t = new TTreatmentObj;
    t->SetTreatmentType(type);
    t->SetPlannedDate(planned);
    t->SetTreatmentName(name);
    // The list holds the object from here on. The pointer is still returned, so a test can set
    // more dates on it or look for it in a tree.
    horse.TreatmentListe()->AddTreatment(t);
    return t;
}

// The worming is 30 days off and the horizon is 7, so nothing is due. The six lines, one per
// treatment type, are built all the same; only the flag keeps them hidden, and without quarantine
// there is no seventh line.
TEST_F(StallinfoRulesTest, ASummaryWithNothingDueStaysHidden)
{
    THest *a = addSavedHorse(QStringLiteral("Blesen"));
    plan(*a, TTreatmentType::Worm, m_clock.today().addDays(30));
    const StableTreatmentSummary s = SummariseStableTreatments(m_stall, m_clock.today(), 7);
    EXPECT_FALSE(s.shown);
    EXPECT_EQ(s.lines.size(), 6);
}

TEST_F(StallinfoRulesTest, TheSummaryCountsHorsesPerTypeAndQuarantine)
{
    THest *a = addSavedHorse(QStringLiteral("Blesen"));
    THest *b = addSavedHorse(QStringLiteral("Tinka"));
    plan(*a, TTreatmentType::Worm, m_clock.today().addDays(3));
    plan(*a, TTreatmentType::Worm, m_clock.today().addDays(4));  // one horse counts once
    // Exactly on the horizon, day 7 still counts; the vaccination on day 8 no longer does.
    plan(*b, TTreatmentType::Worm, m_clock.today().addDays(7));
    plan(*b, TTreatmentType::Vacc, m_clock.today().addDays(8));  // beyond the horizon
    // A start date that lies in the future puts the horse in quarantine.
    b->TreatmentListe()->SetHorseOKToStartDate(m_clock.today().addDays(2));
    const StableTreatmentSummary s = SummariseStableTreatments(m_stall, m_clock.today(), 7);
    EXPECT_TRUE(s.shown);
    // Blesen has two wormings and Tinka one, but horses are counted, so the result is 2 and not 3.
    // The type's number is the index into the counts as well as into the lines.
    EXPECT_EQ(s.counts[int(TTreatmentType::Worm)], 2);
    EXPECT_EQ(s.counts[int(TTreatmentType::Vacc)], 0);
    EXPECT_EQ(s.quarantine, 1);
    ASSERT_EQ(s.lines.size(), 7);
    EXPECT_EQ(s.lines.at(1), TreatmentTypeName(1) + QStringLiteral(": 2 paarden "));
    // Quarantine follows the six types, at index 6.
    EXPECT_EQ(s.lines.at(6), QStringLiteral("Quarantaine : 1 Paarden "));
    EXPECT_FALSE(s.startBanHint.isEmpty());
}

TEST(ChooseSummaryLine, ZeroLinesAreNotRequiredOthersChooseTheirView)
{
    // Takes the text of the line and its index in the summary. A count of zero gives a message in
    // place of a filtered view, and the view stays per horse.
    const SummaryLineChoice zero = ChooseSummaryLine(QStringLiteral("Worm: 0 paarden "), 1, QStringLiteral("until"));
    EXPECT_TRUE(zero.notRequired);
    EXPECT_EQ(zero.message, QStringLiteral("Worm: Behandeling  niet verlangd "));
    EXPECT_EQ(zero.view, TVisningstype::PerHorse);
    const SummaryLineChoice type = ChooseSummaryLine(QStringLiteral("Worm: 2 paarden "), 1, QStringLiteral("until"));
    EXPECT_FALSE(type.notRequired);
    EXPECT_EQ(type.view, TVisningstype::PerTreatment);
    // For a treatment line the index doubles as the type's number, and the label passed in is
    // handed on; the quarantine line brings a label of its own.
    EXPECT_EQ(type.treatmentType, 1);
    EXPECT_EQ(type.label, QStringLiteral("until"));
    const SummaryLineChoice q = ChooseSummaryLine(QStringLiteral("Quarantaine : 1 Paarden "), 6, QString());
    EXPECT_EQ(q.view, TVisningstype::PerStartForbud);
    EXPECT_EQ(q.label, horsetexts::PaardenInQuarantaine);
    EXPECT_TRUE(ChooseSummaryLine(QStringLiteral("Quarantaine : 0 Paarden "), 6, QString()).notRequired);
    // Index 7 lies past the quarantine line, so it is not required even though its text has a
    // count of 3.
    EXPECT_TRUE(ChooseSummaryLine(QStringLiteral("x: 3"), 7, QString()).notRequired);
}

TEST_F(StallinfoRulesTest, ThePerTreatmentViewListsOpenTreatmentsLatestFirst)
{
    THest *a = addSavedHorse(QStringLiteral("Blesen"));
    THest *b = addSavedHorse(QStringLiteral("Tinka"));
    TTreatmentObj *early = plan(*a, TTreatmentType::Worm, m_clock.today().addDays(1), QStringLiteral("early"));
    TTreatmentObj *late = plan(*a, TTreatmentType::Worm, m_clock.today().addDays(20), QStringLiteral("late"));
    TTreatmentObj *done = plan(*a, TTreatmentType::Worm, m_clock.today().addDays(5), QStringLiteral("done"));
    done->SetDoneDate(m_clock.today());
    plan(*b, TTreatmentType::Shoe, m_clock.today().addDays(2));
    // The last argument picks the type whose node opens unfolded. Shoe gets a node too, because
    // Tinka has such a treatment, but it stays folded.
    const TreatmentTreeNode root = StableTreatmentTree(m_stall, TVisningstype::PerTreatment, int(TTreatmentType::Worm));
    EXPECT_EQ(root.text, QStringLiteral("Stal A"));
    ASSERT_EQ(root.children.size(), 2) << "one node per type some horse has";
    const TreatmentTreeNode &worm = root.children.at(0);
    EXPECT_EQ(worm.text, TreatmentTypeName(int(TTreatmentType::Worm)));
    EXPECT_TRUE(worm.expand);
    EXPECT_FALSE(root.children.at(1).expand);
    // Tinka has no worming and is therefore missing under this type.
    ASSERT_EQ(worm.children.size(), 1);
    EXPECT_EQ(worm.children.at(0).horse, a);
    ASSERT_EQ(worm.children.at(0).children.size(), 2) << "done treatments are left out";
    // The nodes point to the stable's own horses and treatments. The one 20 days ahead comes
    // before the one tomorrow, and the one already done is gone.
    EXPECT_EQ(worm.children.at(0).children.at(0).treatment, late);
    EXPECT_EQ(worm.children.at(0).children.at(1).treatment, early);
}

TEST_F(StallinfoRulesTest, TheOtherViews)
{
    THest *a = addSavedHorse(QStringLiteral("Blesen"));
    addSavedHorse(QStringLiteral("Tinka"));
    TTreatmentObj *ban = plan(*a, TTreatmentType::Vacc, m_clock.today());
    ban->SetOKToStartDate(m_clock.today().addDays(10));
    const TreatmentTreeNode perHorse = StableTreatmentTree(m_stall, TVisningstype::PerHorse, 0);
    ASSERT_EQ(perHorse.children.size(), 2);
    // Unlike the view per treatment, this one keeps nodes for types the horse has nothing planned
    // for, so a type's number can serve as the index.
    EXPECT_EQ(perHorse.children.at(0).children.size(), 6) << "a node per type under each horse";
    EXPECT_EQ(perHorse.children.at(0).children.at(int(TTreatmentType::Vacc)).children.size(), 1);
    const TreatmentTreeNode perBan = StableTreatmentTree(m_stall, TVisningstype::PerStartForbud, 0);
    // Only Blesen has a treatment with a start ban, running ten days; Tinka gets no node.
    ASSERT_EQ(perBan.children.size(), 1);
    EXPECT_TRUE(perBan.children.at(0).text.startsWith(QStringLiteral("Blesen - ")));
    // This view yields just the root.
    EXPECT_TRUE(StableTreatmentTree(m_stall, TVisningstype::PerDate, 0).children.isEmpty());
}

TEST_F(StallinfoRulesTest, VaccinationPlanningGoesThroughTheScheduleForEveryHorse)
{
    THest *a = addSavedHorse(QStringLiteral("Blesen"));
    THest *b = addSavedHorse(QStringLiteral("Tinka"));
    PlanStableVaccinations(m_stall, 0, false, false, QStringLiteral("november"));
    for (const THest *horse : {a, b}) {
        // The lists start empty, so the five come from this single call. No birth date is set on
        // these horses, and they are treated as adults.
        EXPECT_EQ(horse->TreatmentListe()->count(), 5) << "an adult gets five yearly vaccinations";
        for (const TTreatmentObj *t : horse->TreatmentListe()->Liste())
            EXPECT_EQ(t->TreatmentType(), TTreatmentType::Vacc);
    }
}

TEST_F(StallinfoRulesTest, TheFeedingCaptionNamesHorsesAndCost)
{
    addSavedHorse(QStringLiteral("Blesen"));
    // The horse has no feeds, so the cost is zero. The expected number goes through the formatting
    // helper, which spares the test from spelling out the decimal sign, and is trimmed because the
    // caption carries no padding.
    EXPECT_EQ(StableFeedingCaption(m_stall, QStringLiteral("EUR")), QStringLiteral("1 Paarden op stal. Voederkosten ") +
                                                                        FloatToFixedPadded(10, 1, 0.0).trimmed() +
                                                                        QStringLiteral(" EUR/dag"));
}

}  // namespace
}  // namespace havrion
