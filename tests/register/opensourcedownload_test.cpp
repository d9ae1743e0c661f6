#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "register/opensourcedownload.h"
#include "support/fakewebservice.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TEST(OpenSourceDiagnostics, TextAndWhetherTheListIsCurrent)
{
    EXPECT_EQ(OpenSourceDiagnosticsText(31, QStringLiteral("/f/OpenSource31.hvf"), true, QDate(2026, 12, 1),
                                        QDate(2014, 5, 1)),
              QStringLiteral("OpenSource diagnostics\n31\nFunnet OpenSourcefile /f/OpenSource31.hvf= True\n"
                             "preferences.OpenSourceLastDownloadDate = 01/12/2026\n"
                             "OpensourceController.LastFeedListUpdate(CountryID) = 01/05/2014"));
    const QDate day(2026, 12, 13);
    EXPECT_TRUE(OpenSourceListIsCurrent(true, day, day));
    EXPECT_FALSE(OpenSourceListIsCurrent(false, day, day));
    EXPECT_FALSE(OpenSourceListIsCurrent(true, day.addDays(1), day));
}

class OpenSourceDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        if (!HasPreferences())
            CreatePreferences();
        preferences().SetGSpraakNr(31);
        QDir().mkpath(preferences().FeedsDirectory());
        m_file = preferences().FeedsDirectory() + QStringLiteral("OpenSource31.hvf");
        QFile::remove(m_file);
        registerFeedListClasses();
    }
    void TearDown() override
    {
        m_reg.Clear();
        QFile::remove(m_file);
        DiscardPreferences();
    }
    // A feed list of one feed in its file form.
    static QByteArray listText(const QString &feedName)
    {
        TForListe list;
        list.SetForlisteNavn(QStringLiteral("OpenSource31"));
        auto *feed = new TFor;
        feed->SetFornavn(feedName);
        feed->SetFortype(8);
        list.Add(feed);
        return WriteComponentToText(list);
    }

    test::ScriptedMessages m_messages;
    test::FakeWebService m_web;
    test::UseFakeWebService m_use{m_web};
    HttpClient m_http;
    ModelRegister m_reg;
    QString m_file;
    const QString m_path = QStringLiteral("/res/havrion_data/resources/OpenSource31.hvf");
    const QDate m_today{2026, 12, 14};
};

TEST_F(OpenSourceDownloadTest, AFeedListReplyBecomesTheFileAndTheTreesOpenSourceList)
{
    m_web.setReply(m_path, {200, listText(QStringLiteral("Haver A"))});
    const Result<QString> done = DownloadAndInstallOpenSourceFile(m_http, m_reg, 31, m_today);
    ASSERT_TRUE(done) << done.error().toStdString();
    EXPECT_EQ(*done, QStringLiteral("OpenSource31. Download is afgerond"));
    ASSERT_NE(m_reg.OpenSourceForliste(), nullptr);
    EXPECT_NE(m_reg.OpenSourceForliste()->FinnForNodeFraNavn(QStringLiteral("Haver A")), nullptr);
    EXPECT_EQ(preferences().OpenSourceLastDownloadDate(), m_today);

    // Again with a newer list: the tree holds one open-source list, the new one.
    m_web.setReply(m_path, {200, listText(QStringLiteral("Haver B"))});
    ASSERT_TRUE(DownloadAndInstallOpenSourceFile(m_http, m_reg, 31, m_today).ok());
    EXPECT_EQ(m_reg.GlobaleForlister().size(), 1);
    EXPECT_NE(m_reg.OpenSourceForliste()->FinnForNodeFraNavn(QStringLiteral("Haver B")), nullptr);
}

// A failed request, or a reply that is no feed list, leaves file and tree as they were.
TEST_F(OpenSourceDownloadTest, AFailedOrWrongReplyLeavesTheListAsItWas)
{
    ASSERT_TRUE(test::writeFileBytes(m_file, listText(QStringLiteral("Oud"))));
    const QByteArray before = test::readFileBytes(m_file);
    for (const test::FakeWebService::Reply &reply :
         {test::FakeWebService::Reply{404, "not here"}, test::FakeWebService::Reply{200, "<html>busy</html>"}}) {
        m_web.setReply(m_path, reply);
        const Result<QString> done = DownloadAndInstallOpenSourceFile(m_http, m_reg, 31, m_today);
        EXPECT_FALSE(done);
        EXPECT_TRUE(
            done.error().startsWith(QStringLiteral("Fout Havrion server\nBestand niet gevonden: OpenSource31.hvf")))
            << done.error().toStdString();
        EXPECT_EQ(test::readFileBytes(m_file), before);
        EXPECT_EQ(m_reg.OpenSourceForliste(), nullptr);
        EXPECT_FALSE(preferences().OpenSourceLastDownloadDate().isValid() &&
                     preferences().OpenSourceLastDownloadDate() == m_today);
    }
}

}  // namespace
}  // namespace havrion
