#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/proxyparams.h"
#include "foundation/webaddresses.h"
#include "platform/codepage.h"
#include "platform/httpclient.h"
#include "support/fakewebservice.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class ProxyParamsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetUserProxyParams(nullptr);
        QFile::remove(UserProxySettingsFileName());
    }
    QString path(const QString &name) const { return test::testRoot() + QStringLiteral("/tmp/") + name; }
    test::ScriptedMessages messages;
};

TEST_F(ProxyParamsTest, FileRoundTripKeepsMarkupAndIsPrivate)
{
    const TProxyParams cases[] = {
        {QStringLiteral("s3cret"), 8080, QStringLiteral("proxy.example.invalid"), QStringLiteral("anna")},
        {QStringLiteral("a<b&c>\"d'"), 3128, QStringLiteral("10.0.0.1"), QStringLiteral("Ærlig & Søn")},
        {QString(), 0, QString(), QString()},
    };
    const QString file = path(QStringLiteral("UserProxySettings.xml"));
    writeBytes(file, "old");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    for (const TProxyParams &p : cases) {
        const Outcome saved = p.SaveToFile(file);
        ASSERT_TRUE(saved) << saved.error().toStdString();
        // Owner, group and other bits only (the "user" bits repeat the owner's for the current user).
        EXPECT_EQ(QFile::permissions(file) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TProxyParams back;
        EXPECT_TRUE(back.LoadfromFile(file));
        EXPECT_EQ(back, p) << p.ProxyPassWord().toStdString();
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(ProxyParamsTest, FileLayout)
{
    const TProxyParams p(QStringLiteral("pw"), 8080, QStringLiteral("px"), QStringLiteral("me & you"));
    EXPECT_EQ(p.GetAsXml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                           "<proxyparams>\r\n"
                                           "  <proxyserver>px</proxyserver>\r\n"
                                           "  <proxyport>8080</proxyport>\r\n"
                                           "  <proxyusername>me &amp; you</proxyusername>\r\n"
                                           "  <proxypassword>pw</proxypassword>\r\n"
                                           "</proxyparams>\r\n\r\n"));
}

TEST_F(ProxyParamsTest, OlderFilesInTheCodePageAndBrokenFiles)
{
    const QString file = path(QStringLiteral("proxy.xml"));
    // Written by an older version in Windows-1252 despite its first line.
    writeBytes(file, toWindows1252(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<proxyparams>"
                                                  "<proxyserver>px</proxyserver><proxyport>81</proxyport>"
                                                  "<proxyusername>Jørgen</proxyusername></proxyparams>\r\n")));
    TProxyParams p;
    ASSERT_TRUE(p.LoadfromFile(file));
    EXPECT_EQ(p.ProxyUserName(), QStringLiteral("Jørgen"));
    EXPECT_EQ(p.ProxyPort(), 81);
    EXPECT_TRUE(p.ProxyPassWord().isEmpty());  // a missing element reads as empty

    // Each refusal gives its reason with the file, shows nothing and keeps what was read.
    const struct {
        QByteArray bytes;  // empty: no file at all
        QString reason;    // the whole reason, or (empty) one that holds the file and the port rule
    } cases[] = {
        {"<other><proxyport>1</proxyport></other>", file + QStringLiteral(" is not a valid proxyparams-file")},
        {"not xml at all", file + QStringLiteral(" is not a valid proxyparams-file")},
        {"<proxyparams><proxyport>eighty</proxyport></proxyparams>", QString()},
        {"<proxyparams><proxyserver>x</proxyserver></proxyparams>", QString()},
        {"<proxyparams><proxyport>70000</proxyport></proxyparams>", QString()},
        {QByteArray(), QStringLiteral("File not found: ") + file},
    };
    for (const auto &c : cases) {
        messages.records.clear();
        if (c.bytes.isEmpty())
            QFile::remove(file);
        else
            writeBytes(file, c.bytes);
        const Outcome read = p.LoadfromFile(file);
        EXPECT_FALSE(read) << c.bytes.constData();
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(read.error(), c.reason);
        } else {
            EXPECT_TRUE(read.error().contains(file)) << read.error().toStdString();
            EXPECT_TRUE(read.error().contains(QStringLiteral("0 tot 65535"))) << read.error().toStdString();
        }
        EXPECT_TRUE(messages.records.empty()) << c.bytes.constData();
        EXPECT_EQ(p.ProxyUserName(), QStringLiteral("J\u00f8rgen")) << c.bytes.constData();
        EXPECT_EQ(p.ProxyPort(), 81) << c.bytes.constData();
        // A new object: a missing or foreign file still gives one, empty, with the reason to
        // tell; a port that cannot be read gives none.
        const Result<Reported<std::unique_ptr<TProxyParams>>> created = TProxyParams::CreateFromFile(file);
        if (c.reason.isEmpty()) {
            EXPECT_FALSE(created) << c.bytes.constData();
            EXPECT_EQ(created.error(), read.error());
        } else {
            ASSERT_TRUE(created) << c.bytes.constData();
            ASSERT_NE(created->value, nullptr);
            EXPECT_EQ(*created->value, TProxyParams()) << c.bytes.constData();
            EXPECT_EQ(created->notices.texts(Notice::Kind::Error), QStringList{read.error()});
        }
    }
}

TEST_F(ProxyParamsTest, SettingsTextNeverShowsThePassword)
{
    const TProxyParams with(QStringLiteral("Hemmelig42"), 8080, QStringLiteral("px"), QStringLiteral("anna"));
    EXPECT_EQ(with.GetSettings(),
              QStringLiteral("Current Proxy settings for Havrion HTTP communication...\r\n\r\n"
                             "Proxy Password = ********  [Password if Proxy requires authentication]\r\n"
                             "Proxy port   = 8080  [Port the HTTP Proxy listens on]\r\n"
                             "Proxy server = px  [DNS name of the Proxy server]\r\n"
                             "Proxy username = anna[Username if Proxy requires authentication]"));
    const TProxyParams without(QString(), 0, QString(), QString());
    EXPECT_TRUE(without.GetSettings().contains(
        QStringLiteral("\r\nPassword not set  [Password if Proxy requires authentication]\r\n")));
}

TEST_F(ProxyParamsTest, UserSettingsAreReadWithoutAMessage)
{
    // No file: nothing, and no failure.
    {
        Result<Reported<std::unique_ptr<TProxyParams>>> read = ReadUserProxySettings();
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(read->value, nullptr);
        EXPECT_TRUE(read->notices.isEmpty());
    }
    const TProxyParams saved(QStringLiteral("Hemmelig42"), 3128, QStringLiteral("px.example.invalid"),
                             QStringLiteral("anna"));
    QDir().mkpath(QFileInfo(UserProxySettingsFileName()).absolutePath());
    ASSERT_TRUE(saved.SaveToFile(UserProxySettingsFileName()));
    {
        Result<Reported<std::unique_ptr<TProxyParams>>> read = ReadUserProxySettings();
        ASSERT_TRUE(read) << read.error().toStdString();
        ASSERT_NE(read->value, nullptr);
        EXPECT_TRUE(read->notices.isEmpty());
        EXPECT_EQ(*read->value, saved);
        const QString question = UserProxySettingsQuestion(*read->value);
        EXPECT_TRUE(
            question.startsWith(QStringLiteral("Havrion has found User-defined Proxy settings for a Fire wall:")));
        EXPECT_TRUE(question.contains(QStringLiteral("px.example.invalid")));
        EXPECT_FALSE(question.contains(QStringLiteral("Hemmelig42")));
    }
    // A port that cannot be read: the reason names the file.
    writeBytes(UserProxySettingsFileName(), "<proxyparams><proxyport>x</proxyport></proxyparams>");
    {
        const Result<Reported<std::unique_ptr<TProxyParams>>> read = ReadUserProxySettings();
        EXPECT_FALSE(read);
        EXPECT_TRUE(read.error().contains(UserProxySettingsFileName()));
    }
    // A foreign file: empty settings, and the reason, naming the file, to tell.
    writeBytes(UserProxySettingsFileName(), "<other><proxyport>1</proxyport></other>");
    {
        const Result<Reported<std::unique_ptr<TProxyParams>>> read = ReadUserProxySettings();
        ASSERT_TRUE(read) << read.error().toStdString();
        ASSERT_NE(read->value, nullptr);
        EXPECT_EQ(*read->value, TProxyParams());
        EXPECT_EQ(read->notices.texts(Notice::Kind::Error),
                  QStringList{UserProxySettingsFileName() + QStringLiteral(" is not a valid proxyparams-file")});
    }
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(UserProxyParams(), nullptr);
}

class UsageLogTest : public ::testing::Test {
protected:
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    test::ScriptedMessages messages;
    HttpClient http;
};

TEST_F(UsageLogTest, PostsTheVersionAndReadsTheNumber)
{
    web.setReply(QStringLiteral("/use_log/add/4711/*"), {200, "17\r\n"});
    const Result<std::optional<int>> posted = PostUsageLog(http, 4711, QStringLiteral("2.35"));
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted.value(), std::optional<int>(17));
    ASSERT_EQ(web.requests().size(), 1);
    const auto &r = web.requests().first();
    EXPECT_EQ(r.method, QStringLiteral("POST"));
    EXPECT_TRUE(r.path.startsWith(QStringLiteral("/use_log/add/4711/")));
    EXPECT_EQ(r.formFields.value(QStringLiteral("version")), QByteArray("2.35"));
    EXPECT_TRUE(messages.records.empty());

    // A reply that is not a whole number gives nothing, without a message.
    web.setReply(QStringLiteral("/use_log/add/4711/*"), {200, "thanks"});
    const Result<std::optional<int>> thanked = PostUsageLog(http, 4711, QStringLiteral("2.35"));
    ASSERT_TRUE(thanked);
    EXPECT_EQ(thanked.value(), std::nullopt);
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(UsageLogTest, FailedPostGivesTheReasonAndShowsNothing)
{
    web.setReply(QStringLiteral("/use_log/add/*"), {500, "broken"});
    const Result<std::optional<int>> failed = PostUsageLog(http, 4711, QStringLiteral("2.35"));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.error().startsWith(QStringLiteral("Error encountered during POST: ")));

    const Result<std::optional<int>> tooLong = PostUsageLog(http, 123456789, QStringLiteral("2.35"));
    EXPECT_FALSE(tooLong);
    EXPECT_TRUE(tooLong.error().startsWith(QStringLiteral("Error encountered during POST: ")));
    EXPECT_TRUE(tooLong.error().contains(QStringLiteral("123456789")));
    EXPECT_EQ(web.requests().size(), 1);
    EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace havrion
