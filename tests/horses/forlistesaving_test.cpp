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

}  // namespace
}  // namespace havrion
