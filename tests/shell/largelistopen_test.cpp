// Opening a user's large feed list from the main tree: the reading of its feeds shows in the
// progress window, whose cancel button stops it. Stopped, no window opens, nothing of the list
// is taken and the program goes on: another list opens as usual.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "feeds/forliste.h"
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
#include "windows/common/frmprogress.h"
#include "windows/common/sharedwindows.h"
#include "windows/feedlist/forlistewindows.h"

namespace havrion {
namespace {

class LargeListOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(test::settleFreshSaveFolder(QStringLiteral("largelistopen"), &m_clock));
        // A first start settles the folder; then the feeds folder holds a user's large list
        // (a generated one of LargeListFileBytes and more) and a small one.
        const QString feeds = preferences().FeedsDirectory();
        m_largeFile = feeds + QStringLiteral("Groot") + FeedListExtension;
        TForListe large;
        large.SetForlisteNavn(QStringLiteral("Groot"));
        const int count = int(LargeListFileBytes / 8000) + 100;
        for (int i = 0; i < count; ++i) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Voer %1").arg(i));
            feed->SetUserText(QString(8000, QLatin1Char('a' + i % 26)));
            large.Add(feed);
        }
        ASSERT_TRUE(large.writeToFile(m_largeFile));
        ASSERT_GE(QFileInfo(m_largeFile).size(), LargeListFileBytes);
        m_largeBytes = test::readFileBytes(m_largeFile);
        TForListe small;
        small.SetForlisteNavn(QStringLiteral("Klein"));
        for (const char *name : {"Hooi", "Haver"}) {
            auto *feed = new TFor;
            feed->SetFornavn(QString::fromLatin1(name));
            small.Add(feed);
        }
        ASSERT_TRUE(small.writeToFile(feeds + QStringLiteral("Klein") + FeedListExtension));
        m_messages.records.clear();
    }
    void TearDown() override { test::endFreshSaveFolder(); }

    static TForListe *listNamed(const Tmainform &w, const QString &name)
    {
        for (TForListe *list : w.Register().GlobaleForlister())
            if (list->ForlisteNavn() == name)
                return list;
        return nullptr;
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_largeFile;
    QByteArray m_largeBytes;
};

TEST_F(LargeListOpen, CancelStopsTheReadAndAnotherListOpensAfterwards)
{
    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
    TForListe *large = listNamed(w, QStringLiteral("Groot"));
    TForListe *small = listNamed(w, QStringLiteral("Klein"));
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    ASSERT_TRUE(large->FeedsPending());
    auto *area = w.findChild<QMdiArea *>();
    ASSERT_NE(area, nullptr);
    const qsizetype windowsBefore = area->subWindowList().size();

    // The user clicks the progress window's cancel button once it is offered, while the
    // reading goes on.
    bool cancelShown = false;
    bool modal = false;
    QString caption;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        TfrmProgress &progress = frmProgress();
        auto *cancel = progress.findChild<QPushButton *>(QStringLiteral("btnCancel"));
        if (!progress.isVisible() || !cancel || !cancel->isVisible())
            return;
        cancelShown = true;
        modal = progress.isModal() || progress.windowModality() != Qt::NonModal;
        caption = progress.windowTitle();
        user.stop();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    user.start();
    test::openListFromTheTree(w, *large);
    user.stop();

    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(modal) << "the rest of the program waits while the list reads";
    EXPECT_EQ(caption.toStdString(), "Voederlijst \"Groot\" inlezen");
    EXPECT_EQ(ForListeWindows::windowOf(*large), nullptr);
    EXPECT_EQ(area->subWindowList().size(), windowsBefore);
    EXPECT_FALSE(frmProgress().isVisible());
    EXPECT_EQ(frmProgress().windowModality(), Qt::NonModal);
    EXPECT_TRUE(large->FeedsPending()) << "nothing half-read taken";
    EXPECT_TRUE(m_messages.records.empty());
    EXPECT_EQ(test::readFileBytes(m_largeFile), m_largeBytes);

    test::openListFromTheTree(w, *small);
    TForListeInfo *window = ForListeWindows::windowOf(*small);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(small->AntallFor(), 2);
    EXPECT_EQ(area->subWindowList().size(), windowsBefore + 1);
    EXPECT_TRUE(m_messages.records.empty());
}

}  // namespace
}  // namespace havrion
