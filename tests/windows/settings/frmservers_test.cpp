#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/webaddresses.h"
#include "platform/httpclient.h"
#include "support/fakewebservice.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "windows/settings/frmservers.h"

namespace havrion {
namespace {

class FrmServersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default root is a host that does not exist; the stand-in is the alternative.
        WebServiceSettings s = webServiceSettings();
        s.productionRoot = QStringLiteral("http://feeds.example.invalid/");
        setWebServiceSettings(s);
        web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        QFile::remove(TPreferences::PreferenceFileName());
        CreatePreferences();
        dialog.show();
    }
    void TearDown() override
    {
        if (HasPreferences())
            DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    // The preference as the next start reads it from the file.
    static QString savedServerRoot()
    {
        TPreferences stored;
        EXPECT_TRUE(stored.Loadfromfile(TPreferences::PreferenceFileName()));
        return stored.ServerRootURL();
    }
    template <typename T>
    T *control(const char *name)
    {
        T *found = dialog.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void typeRoot(const QString &root)
    {
        QLineEdit *edit = control<QLineEdit>("edRootURL");
        edit->clear();
        QTest::keyClicks(edit, root);
    }

    test::FakeWebService web;
    test::UseFakeWebService use{web};
    test::ScriptedMessages messages;
    HttpClient http;
    TfrmServers dialog{WindowServices(messages), nullptr, &http};
};

TEST_F(FrmServersTest, ShowsTheRoots)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Havrion Servers "));
    EXPECT_EQ(control<QLabel>("lblCurrent")->text(), QStringLiteral("Current root: http://feeds.example.invalid/"));
    EXPECT_EQ(control<QLabel>("lblDefault")->text(), QStringLiteral("Default root: http://feeds.example.invalid/"));
    EXPECT_FALSE(control<QPushButton>("btnUseAlternative")->isEnabled());
    for (const char *name : {"btnReset", "btnTest", "btnClose"})
        EXPECT_TRUE(control<QPushButton>(name)->isEnabled()) << name;
}

TEST_F(FrmServersTest, TestThenUseAlternativeAddress)
{
    QSignalSpy terminate(&dialog, &TfrmServers::terminateRequested);
    const QString root = web.rootUrl();
    typeRoot(root.chopped(1));  // without the final "/"
    QTest::mouseClick(control<QPushButton>("btnTest"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("edRootURL")->text(), root);
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().path, QStringLiteral("/feedanalysis/getall/"));
    ASSERT_EQ(messages.texts(QStringLiteral("information")).size(), 1);
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("The server: \"") + root +
                  QStringLiteral("\" responded !\nClick the button \"Use alternative server\" "
                                 "to change. \n\nHavrion will terminate, and save your changes "
                                 "for future use\nYou must restart Havrion !"));
    ASSERT_TRUE(control<QPushButton>("btnUseAlternative")->isEnabled());

    messages.records.clear();
    QTest::mouseClick(control<QPushButton>("btnUseAlternative"), Qt::LeftButton);
    EXPECT_EQ(ServerChoice(), UserSelectedServer);
    EXPECT_EQ(UserServerRootURL(), root);
    EXPECT_EQ(GetActiveServerURL(), root);
    EXPECT_EQ(preferences().ServerRootURL(), root);
    ASSERT_TRUE(QFile::exists(TPreferences::PreferenceFileName()));  // written at once
    EXPECT_EQ(savedServerRoot(), root);
    EXPECT_EQ(terminate.size(), 1);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("New server adress is saved. Havrion terminates")});
    // The saved root gives the user choice at the next start.
    EXPECT_EQ(ServerChoiceOfURL(root), UserSelectedServer);
}

TEST_F(FrmServersTest, PreferencesThatCannotBeWrittenEndNothing)
{
    // The preferences folder is a file: the preferences cannot be written.
    const QString blocked = test::testRoot() + QStringLiteral("/tmp/blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TPreferences::SetRootFolder(blocked + QLatin1Char('/'));
    QSignalSpy terminate(&dialog, &TfrmServers::terminateRequested);
    typeRoot(web.rootUrl());
    QTest::mouseClick(control<QPushButton>("btnTest"), Qt::LeftButton);
    messages.records.clear();
    QTest::mouseClick(control<QPushButton>("btnUseAlternative"), Qt::LeftButton);
    EXPECT_EQ(terminate.size(), 0);
    EXPECT_EQ(messages.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(messages.texts(QStringLiteral("information")).isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    // The program goes on with the server it had.
    EXPECT_EQ(ServerChoice(), ProductionServer);
    EXPECT_TRUE(UserServerRootURL().isEmpty());
    EXPECT_EQ(GetActiveServerURL(), QStringLiteral("http://feeds.example.invalid/"));
    EXPECT_TRUE(preferences().ServerRootURL().isEmpty());
    DestroyPreferences();
    TPreferences::SetRootFolder(QString());
}

TEST_F(FrmServersTest, FailedTestKeepsTheAlternativeDisabled)
{
    const QString dead = QStringLiteral("http://127.0.0.1:%1/").arg(test::FakeWebService::closedPort());
    const QString cases[] = {dead, web.rootUrl() + QStringLiteral("nothing/"), QStringLiteral("ftp://127.0.0.1/"),
                             QString()};
    for (const QString &root : cases) {
        messages.records.clear();
        typeRoot(root);
        QTest::mouseClick(control<QPushButton>("btnTest"), Qt::LeftButton);
        EXPECT_FALSE(control<QPushButton>("btnUseAlternative")->isEnabled()) << root.toStdString();
        ASSERT_EQ(messages.texts(QStringLiteral("warning")).size(), 1);
        EXPECT_EQ(messages.texts().first(), QStringLiteral("Alternative server: \"") + root +
                                                QStringLiteral("\"\n\nAddress is not correct, or server not found\n"
                                                               "Please retype address, or contact Havrion for help"));
    }
    EXPECT_EQ(ServerChoice(), ProductionServer);
}

TEST_F(FrmServersTest, EditingAfterATestCallsForANewTest)
{
    typeRoot(web.rootUrl());
    QTest::mouseClick(control<QPushButton>("btnTest"), Qt::LeftButton);
    ASSERT_TRUE(control<QPushButton>("btnUseAlternative")->isEnabled());
    QTest::keyClicks(control<QLineEdit>("edRootURL"), QStringLiteral("x"));
    EXPECT_FALSE(control<QPushButton>("btnUseAlternative")->isEnabled());
}

TEST_F(FrmServersTest, ResetReturnsToTheProductionServer)
{
    SetUserServerRootURL(web.rootUrl());
    SetServerChoice(UserSelectedServer);
    dialog.hide();
    dialog.show();
    EXPECT_EQ(control<QLabel>("lblCurrent")->text(), QStringLiteral("Current root: ") + web.rootUrl());
    preferences().SetServerRootURL(web.rootUrl());
    QTest::mouseClick(control<QPushButton>("btnReset"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("edRootURL")->text(), QStringLiteral("http://feeds.example.invalid/"));
    EXPECT_EQ(ServerChoice(), ProductionServer);
    EXPECT_TRUE(UserServerRootURL().isEmpty());
    EXPECT_EQ(control<QLabel>("lblCurrent")->text(), QStringLiteral("Current root: http://feeds.example.invalid/"));
    EXPECT_TRUE(preferences().ServerRootURL().isEmpty());
    EXPECT_FALSE(QFile::exists(TPreferences::PreferenceFileName()));  // written when the program ends
    EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace havrion
