#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses/stall.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "shell/mainwindow.h"
#include "shell/startcommand.h"
#include "support/fakewebservice.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "windows/common/frmprogress.h"
#include "windows/common/sharedwindows.h"
#include "windows/welcome/frmwelcome_child.h"

namespace havrion {
namespace {

// The main window's start command over a save folder, with the progress window in service.
class StartCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        static int run = 0;
        m_save = test::testRoot() + QStringLiteral("/startcommand%1/").arg(++run);
        QDir().mkpath(m_save);
        preferences().ActiveSaveDirectory = m_save;
        setClock(&m_clock);
        registerStableClasses();
        ResetGlobalFeedCollection();
        ResetShellState();
    }
    void TearDown() override
    {
        ResetGlobalFeedCollection();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_save;
};

TEST_F(StartCommandTest, FreshStartHasNoStablesAndNoMessage)
{
    Tmainform w;
    const SharedWindows shared(&w);
    w.InitialiserMain2();
    EXPECT_EQ(w.Register().AntallStallerRegistrert(), 0);
    EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
    // Only the guaranty list of the starter feeds can be there.
    for (const TForListe *list : w.Register().GlobaleForlister())
        EXPECT_TRUE(list->ErGarantiForliste());
    EXPECT_EQ(w.lblFeedlistInfo->text().isEmpty(), w.Register().GlobaleForlister().isEmpty());
}

TEST_F(StartCommandTest, LoadsTheSaveFolderAndListsItsErrorsOnTheWelcomeWindow)
{
    {
        TStall stall;
        stall.SetstallNavn(QStringLiteral("Oost"));
        stall.OpprettNyHest()->SetNavn(QStringLiteral("Storm"));
        stall.OpprettNyHest()->SetNavn(QStringLiteral("Bles"));
        ASSERT_TRUE(stall.LagreStallen());
        ASSERT_TRUE(stall.LagreStallenshester());
    }
    const QString broken = m_save + QStringLiteral("Oost/Bles/Bles.hvr");
    ASSERT_TRUE(test::writeFileBytes(broken, "object THest\r\n  Navn = \r\n"));

    Tmainform w;
    const SharedWindows shared(&w);
    w.InitialiserMain2();
    EXPECT_EQ(w.Register().LeverHesteNavnListe(QStringLiteral("Oost")), QStringList{QStringLiteral("Storm")});
    EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
    // The error list is on the welcome window's error page, which is the page shown.
    TfrmWelcome_Child *welcome = w.welcomeWindow();
    ASSERT_NE(welcome, nullptr);
    auto *errors = welcome->findChild<QListWidget *>(QStringLiteral("lbErrors"));
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->count(), 1);
    EXPECT_TRUE(errors->item(0)->text().contains(QStringLiteral("Bles.hvr")));
    EXPECT_EQ(welcome->findChild<QTabWidget *>(QStringLiteral("pcWelcome"))->currentWidget()->objectName(),
              QStringLiteral("tsErrors"));
    EXPECT_EQ(test::readFileBytes(broken), QByteArray("object THest\r\n  Navn = \r\n"));
}

// The start command posts the usage log of an online run with a user number; a failing
// post says nothing. When the loading is done the progress window is closed.
TEST_F(StartCommandTest, PostsTheUsageLogIgnoresItsFailureAndClosesTheProgressWindow)
{
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    shellState().online = true;
    shellState().userNumber = 12;
    preferences().DisableFeedUpdateFromVendrel = true;  // no feed downloads in this test
    Tmainform w;
    const SharedWindows shared(&w);
    w.InitialiserMain2();
    QStringList posted;
    for (const auto &r : web.requests())
        if (r.path.startsWith(QStringLiteral("/use_log/add/")))
            posted << r.path;
    EXPECT_EQ(posted.size(), 1);
    EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(frmProgress().isVisible());

    // Off-line, or without a user number, nothing is posted.
    ResetShellState();
    shellState().userNumber = 12;
    web.clearRequests();
    Tmainform offline;
    offline.InitialiserMain2();
    for (const auto &r : web.requests())
        EXPECT_FALSE(r.path.startsWith(QStringLiteral("/use_log/"))) << r.path.toStdString();
}

// A server that trickles: the Start's requests (the usage log, the feed update) share one
// time budget, the Start ends soon after it and the run goes on off-line, told once.
TEST_F(StartCommandTest, ASlowServerCostsTheStartItsBudgetAndNoMore)
{
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    web.setResponder([](const test::FakeWebService::Request &) {
        test::FakeWebService::Reply slow{200, QByteArray(200, ' ')};
        slow.trickleMs = 200;  // 40 s a reply without the budget
        return std::optional<test::FakeWebService::Reply>(slow);
    });
    shellState().online = true;
    shellState().userNumber = 12;
    Tmainform w;
    const SharedWindows shared(&w);
    QElapsedTimer clock;
    clock.start();
    RunStartCommand(w.Register(), 1000);
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_FALSE(shellState().online);
    EXPECT_EQ(
        m_messages.texts().count(QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!")), 1)
        << m_messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(web.requests().isEmpty());
    // The client's own deadline is back for the rest of the run.
    EXPECT_TRUE(vendrelHttp().budget().isForever());
}

}  // namespace
}  // namespace havrion
