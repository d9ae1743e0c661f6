#include <gtest/gtest.h>

#include <QDir>

#include "feeds/opensourcecontroller.h"
#include "foundation/clock.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

class OpenSourceControllerTest : public ::testing::Test {
protected:
    void SetUp() override { setClock(&m_clock); }
    void TearDown() override { setClock(nullptr); }
    void today(int y, int m, int d) { m_clock.set(QDateTime(QDate(y, m, d), QTime(12, 0))); }

    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    test::ScriptedMessages m_messages;
    TOpenSourceController c;
};

TEST_F(OpenSourceControllerTest, AvailableFromTheCountrysStartDateOn)
{
    c.OpenSourceList = {QStringLiteral("[31] Nederland=01/05/2014")};
    today(2014, 4, 30);
    EXPECT_FALSE(c.IsOpenSourceAvailable(31));
    today(2014, 5, 1);
    EXPECT_TRUE(c.IsOpenSourceAvailable(31));
    EXPECT_EQ(c.LastFeedListUpdate(31), QDate(2014, 5, 1));
    EXPECT_FALSE(c.IsOpenSourceAvailable(47));
}

TEST_F(OpenSourceControllerTest, AnEmptyListIsUnavailableUntilTheDefaultDate)
{
    today(2046, 2, 20);
    EXPECT_FALSE(c.IsOpenSourceAvailable(31));
    EXPECT_EQ(c.LastFeedListUpdate(31), QDate(2046, 2, 21));
    today(2046, 2, 21);
    EXPECT_TRUE(c.IsOpenSourceAvailable(31));
}

// The code is looked for anywhere in the country text, and the last matching line counts.
TEST_F(OpenSourceControllerTest, TheLastLineWhoseCountryTextHoldsTheCodeCounts)
{
    c.OpenSourceList = {QStringLiteral("[45] Danmark=01/01/2015"), QStringLiteral("[345] Elsewhere=01/01/2030")};
    EXPECT_EQ(c.LastFeedListUpdate(45), QDate(2030, 1, 1));
    // The date part is not searched.
    c.OpenSourceList = {QStringLiteral("[31] Nederland=01/01/2045")};
    EXPECT_EQ(c.LastFeedListUpdate(45), QDate(2046, 2, 21));
}

// A date text that makes no date leaves the list unavailable instead of failing.
TEST_F(OpenSourceControllerTest, AnUnreadableDateCountsAsNoDate)
{
    for (const char *line : {"[31] Nederland=", "[31] Nederland=31/02/2014", "[31] Nederland=soon", "[31] Nederland"}) {
        c.OpenSourceList = {QString::fromUtf8(line)};
        EXPECT_FALSE(c.IsOpenSourceAvailable(31)) << line;
    }
}

TEST_F(OpenSourceControllerTest, OneLineWithEntriesRunTogetherIsSplitBeforeEachBracket)
{
    const QString file = test::testRoot() + QStringLiteral("/opensource_one_line.txt");
    ASSERT_TRUE(test::writeFileBytes(file, "[31] Nederland=01/05/2014[47] Norge=01/06/2015"));
    ASSERT_TRUE(c.LoadFromLocalFile(file));
    EXPECT_EQ(c.OpenSourceList,
              (QStringList{QStringLiteral("[31] Nederland=01/05/2014"), QStringLiteral("[47] Norge=01/06/2015")}));
    EXPECT_EQ(c.LastFeedListUpdate(47), QDate(2015, 6, 1));
}

TEST_F(OpenSourceControllerTest, AMissingFileGivesItsNameAndKeepsTheList)
{
    c.OpenSourceList = {QStringLiteral("[31] Nederland=01/05/2014")};
    const QString file = test::testRoot() + QStringLiteral("/no_such_opensource.txt");
    const Outcome read = c.LoadFromLocalFile(file);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error(), file + QStringLiteral("Not Found"));
    EXPECT_EQ(c.OpenSourceList.size(), 1);
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(OpenSourceControllerTest, AListThatCannotBeWrittenGivesTheReason)
{
    c.InitData();
    // A folder in the file's place: the writer cannot replace it.
    const QString blocked = test::testRoot() + QStringLiteral("/opensource_blocked.txt");
    ASSERT_TRUE(QDir().mkpath(blocked));
    const Outcome saved = c.SaveToFile(blocked);
    QDir(blocked).removeRecursively();
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.error().isEmpty());
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(OpenSourceControllerTest, SavedListReadsBackAndInitDataHasEveryValidCountry)
{
    c.InitData();
    EXPECT_EQ(c.OpenSourceList.size(), 9);
    EXPECT_TRUE(c.OpenSourceList.first().startsWith(QStringLiteral("[31] ")));
    EXPECT_TRUE(c.OpenSourceList.first().endsWith(QStringLiteral("=21/02/2046")));
    const QString file = test::testRoot() + QStringLiteral("/opensource_saved.txt");
    ASSERT_TRUE(c.SaveToFile(file));
    TOpenSourceController back;
    ASSERT_TRUE(back.LoadFromLocalFile(file));
    EXPECT_EQ(back.OpenSourceList, c.OpenSourceList);
    EXPECT_EQ(TOpenSourceController::OpenSourceFeedListFileName(47), QStringLiteral("OpenSource47.hvf"));
}

}  // namespace
}  // namespace havrion
