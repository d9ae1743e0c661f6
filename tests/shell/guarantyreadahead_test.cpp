// The guaranty list's feeds after the start: read while the main window waits for the user,
// so that the list's first open does not wait for them; an open at any moment gives the whole
// list, and a list file that does not read is told when the list is opened.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>

#include "feeds/forliste.h"
#include "feeds/forlistereadahead.h"
#include "feeds/forlistestart.h"
#include "feeds/initfeedsystem.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/scriptedmessages.h"
#include "support/settledsavefolder.h"
#include "support/testenv.h"
#include "windows/common/sharedwindows.h"
#include "windows/feedlist/forlistewindows.h"

namespace havrion {
namespace {

constexpr int GuarantyFeeds = 1000;

class GuarantyReadAheadStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(test::settleFreshSaveFolder(QStringLiteral("guarantyahead"), &m_clock));
        // A first start settles the folder (the guaranty list of the shipped feeds); then the
        // list's file holds many feeds, as a user's does.
        m_file = preferences().FeedsDirectory() + GuarantyFeedListName(preferences().GSpraakNr()) + FeedListExtension;
        TForListe list;
        list.SetForlisteNavn(GuarantyFeedListName(preferences().GSpraakNr()));
        list.SetErGarantiForliste(true);
        for (int i = 0; i < GuarantyFeeds; ++i) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Garantievoer %1").arg(i));
            feed->SetVendrelID(5000 + i);
            feed->SetPris(1.25);
            list.Add(feed);
        }
        ASSERT_TRUE(list.writeToFile(m_file));
        m_messages.records.clear();
    }
    void TearDown() override { test::endFreshSaveFolder(); }

    static TForListe *guarantyOf(const Tmainform &w)
    {
        for (TForListe *list : w.Register().GlobaleForlister())
            if (list->ErGarantiForliste())
                return list;
        return nullptr;
    }
    // The event loop as it runs while the user looks at the window, until the condition holds.
    static bool runUntil(const std::function<bool()> &condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return condition();
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_file;
};

// Opened before the read after the start began, while it reads, or after it ended: the
// window shows the whole list, the list writes the file a whole read writes, and closing
// the window unchanged asks nothing.
TEST_F(GuarantyReadAheadStart, AnOpenAtAnyMomentGivesTheWholeList)
{
    TForListe whole;
    ASSERT_TRUE(whole.LoadFromFile(m_file));
    ASSERT_EQ(whole.Count(), GuarantyFeeds);
    const QString wholeCopy = test::testRoot() + QStringLiteral("/guaranty-whole.hvf");
    ASSERT_TRUE(whole.writeToFile(wholeCopy));

    struct Moment {
        const char *what;
        std::function<bool(const ForListeReadAhead &)> reached;
        bool stillReading;
    };
    const Moment moments[] = {
        {"before the read began", [](const ForListeReadAhead &) { return true; }, true},
        {"while it reads", [](const ForListeReadAhead &a) { return a.piecesRead() > 0; }, true},
        {"after it ended", [](const ForListeReadAhead &a) { return !a.running(); }, false},
    };
    for (const Moment &m : moments) {
        Tmainform w;
        const SharedWindows shared(w.services(), &w);
        w.InitialiserMain2();
        TForListe *guaranty = guarantyOf(w);
        ASSERT_NE(guaranty, nullptr) << m.what;
        ASSERT_NE(w.guarantyReadAhead(), nullptr) << m.what;
        const ForListeReadAhead &ahead = *w.guarantyReadAhead();
        ASSERT_TRUE(runUntil([&] { return m.reached(ahead); })) << m.what;
        ASSERT_EQ(ahead.running(), m.stillReading) << m.what;
        EXPECT_EQ(guaranty->FeedsPending(), m.stillReading) << m.what;

        test::openListFromTheTree(w, *guaranty);
        TForListeInfo *window = ForListeWindows::windowOf(*guaranty);
        ASSERT_NE(window, nullptr) << m.what;
        EXPECT_FALSE(window->isHidden()) << m.what;
        EXPECT_FALSE(ahead.running()) << m.what;
        EXPECT_EQ(guaranty->Count(), GuarantyFeeds) << m.what;
        EXPECT_EQ(WriteComponentToText(*guaranty), WriteComponentToText(whole)) << m.what;
        const QString copy = test::testRoot() + QStringLiteral("/guaranty-copy.hvf");
        ASSERT_TRUE(guaranty->writeToFile(copy)) << m.what;
        EXPECT_EQ(test::readFileBytes(copy), test::readFileBytes(wholeCopy)) << m.what;
        EXPECT_FALSE(ForListeChangedSinceStart(*guaranty)) << m.what;
        EXPECT_TRUE(window->parentWidget()->close()) << m.what;
        EXPECT_TRUE(m_messages.records.empty())
            << m.what << ": " << qPrintable(m_messages.texts().join(QLatin1Char('\n')));
    }
}

// A list file damaged past its first feeds: nothing is said while the window waits for the
// user; the open tells, naming the file.
TEST_F(GuarantyReadAheadStart, ADamagedListIsToldWhenTheListIsOpened)
{
    QByteArray text = test::readFileBytes(m_file);
    const qsizetype at = text.indexOf("VendrelID = 5700");
    ASSERT_GT(at, 0);
    text.replace(at, 16, "VendrelID = 'x'");
    ASSERT_TRUE(test::writeFileBytes(m_file, text));

    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    TForListe *guaranty = guarantyOf(w);
    ASSERT_NE(guaranty, nullptr);
    ASSERT_NE(w.guarantyReadAhead(), nullptr);
    ASSERT_TRUE(runUntil([&] { return !w.guarantyReadAhead()->running(); }));
    EXPECT_GT(w.guarantyReadAhead()->piecesRead(), 1) << "the damage lies past the first piece";
    EXPECT_TRUE(m_messages.records.empty()) << qPrintable(m_messages.texts().join(QLatin1Char('\n')));
    EXPECT_TRUE(guaranty->FeedsPending());

    test::openListFromTheTree(w, *guaranty);
    ASSERT_FALSE(m_messages.records.empty());
    EXPECT_TRUE(m_messages.texts().join(QLatin1Char('\n')).contains(m_file))
        << qPrintable(m_messages.texts().join(QLatin1Char('\n')));
}

}  // namespace
}  // namespace havrion
