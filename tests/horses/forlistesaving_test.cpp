#include <gtest/gtest.h>

#include <QFile>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "horses/forlistesaving.h"
#include "horses/stall.h"
#include "support/dutchsavefolder.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

class ForListeSavingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(test::StartDutchSaveFolder(QStringLiteral("forlistesaving"), m_clock).isEmpty());
        registerStableClasses();
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    static void addFeed(TForListe &list, const QString &name)
    {
        auto *feed = new TFor(&list);
        feed->SetFornavn(name);
        list.Add(feed);
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
};

// Discarding a window's changes: a stable's (or horse's) list goes back to the snapshot
// taken when its window opened; a list of the main window goes back to its file, so no
// snapshot of it is written at all (the guaranty list's would be tens of megabytes).
TEST_F(ForListeSavingTest, DiscardingGoesBackToTheSnapshotOrForAMainWindowListToItsFile)
{
    TStall stall;
    stall.SetstallNavn(QStringLiteral("Oost"));
    TForListe &own = *stall.ForListe();
    addFeed(own, QStringLiteral("Hooi"));
    const QByteArray stableSnapshot = ForListeSnapshot(own);
    EXPECT_FALSE(stableSnapshot.isEmpty());
    addFeed(own, QStringLiteral("Haver"));
    ASSERT_TRUE(ForkastEndringer(own, stableSnapshot));
    EXPECT_EQ(own.AntallFor(), 1);
    EXPECT_NE(own.FinnForNodeFraNavn(QStringLiteral("Hooi")), nullptr);

    TForListe list;
    list.SetForlisteNavn(QStringLiteral("Winter"));
    addFeed(list, QStringLiteral("Hooi"));
    const QString file = list.GenerateDefaultFileName();
    EXPECT_TRUE(list.writeToFile(file));
    list.SetForListeFilNavn(file);
    const QByteArray snapshot = ForListeSnapshot(list);
    EXPECT_TRUE(snapshot.isEmpty());
    addFeed(list, QStringLiteral("Haver"));
    ASSERT_TRUE(ForkastEndringer(list, snapshot));
    EXPECT_EQ(list.AntallFor(), 1);
    EXPECT_NE(list.FinnForNodeFraNavn(QStringLiteral("Hooi")), nullptr);
    EXPECT_TRUE(m_messages.records.empty());
}

// A list's file that no longer reads: discarding gives the reason (with the file), shows
// nothing, and the list keeps what it held; so does a snapshot that does not read.
TEST_F(ForListeSavingTest, DiscardingFromWhatDoesNotReadGivesTheReasonAndKeepsTheList)
{
    TForListe list;
    list.SetForlisteNavn(QStringLiteral("Winter"));
    addFeed(list, QStringLiteral("Hooi"));
    const QString file = list.GenerateDefaultFileName();
    ASSERT_TRUE(list.writeToFile(file));
    list.SetForListeFilNavn(file);
    addFeed(list, QStringLiteral("Haver"));
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("object TForListe\r\n  ForlisteNavn = 'Winter");
    damaged.close();
    const Outcome fromFile = ForkastEndringer(list, ForListeSnapshot(list));
    EXPECT_FALSE(fromFile);
    EXPECT_TRUE(fromFile.error().contains(file)) << fromFile.error().toStdString();
    EXPECT_EQ(list.AntallFor(), 2);

    TStall stall;
    stall.SetstallNavn(QStringLiteral("Oost"));
    TForListe &own = *stall.ForListe();
    addFeed(own, QStringLiteral("Hooi"));
    const QByteArray snapshot = ForListeSnapshot(own);
    addFeed(own, QStringLiteral("Haver"));
    const Outcome fromSnapshot = ForkastEndringer(own, snapshot.left(snapshot.size() / 2));
    EXPECT_FALSE(fromSnapshot);
    EXPECT_FALSE(fromSnapshot.error().isEmpty());
    EXPECT_EQ(own.AntallFor(), 2);
    EXPECT_TRUE(m_messages.records.empty());
}

}  // namespace
}  // namespace havrion
