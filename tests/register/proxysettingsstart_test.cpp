#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/proxyparams.h"
#include "platform/httpclient.h"
#include "register/proxysettingsstart.h"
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

class ProxySettingsStartTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetUserProxyParams(nullptr);
        QFile::remove(UserProxySettingsFileName());
    }
    test::ScriptedMessages messages;
};

TEST_F(ProxySettingsStartTest, StartUpQuestion)
{
    const TProxyParams saved(QStringLiteral("Hemmelig42"), 3128, QStringLiteral("px.example.invalid"),
                             QStringLiteral("anna"));
    HttpClient http;

    // No file: no question, no user settings.
    LoadUserProxySettings(messages);
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(UserProxyParams(), nullptr);

    QDir().mkpath(QFileInfo(UserProxySettingsFileName()).absolutePath());
    ASSERT_TRUE(saved.SaveToFile(UserProxySettingsFileName()));
    const struct {
        UserMessages::Answer answer;
        bool kept;
    } cases[] = {{UserMessages::Answer::Yes, true}, {UserMessages::Answer::No, false}};
    for (const auto &c : cases) {
        messages.records.clear();
        messages.answers = {c.answer};
        LoadUserProxySettings(messages);
        ASSERT_EQ(messages.records.size(), 1u);
        const QString text = messages.records.front().text;
        EXPECT_EQ(messages.records.front().kind, QStringLiteral("question"));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Havrion has found User-defined Proxy settings for a Fire wall:")));
        EXPECT_TRUE(text.contains(QStringLiteral("px.example.invalid")));
        EXPECT_FALSE(text.contains(QStringLiteral("Hemmelig42")));
        EXPECT_EQ(UserProxyParams() != nullptr, c.kept);
        ApplyProxySettings(http);
        EXPECT_EQ(http.proxy().server, c.kept ? saved.ProxyServer() : QString());
        EXPECT_TRUE(QFile::exists(UserProxySettingsFileName()));  // the file stays either way
    }

    // A port that cannot be read: an error with the path, no question, default settings.
    writeBytes(UserProxySettingsFileName(), "<proxyparams><proxyport>x</proxyport></proxyparams>");
    messages.records.clear();
    messages.answers = {UserMessages::Answer::Yes};
    LoadUserProxySettings(messages);
    EXPECT_EQ(UserProxyParams(), nullptr);
    ASSERT_EQ(messages.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(messages.texts(QStringLiteral("error")).first().contains(UserProxySettingsFileName()));
    EXPECT_TRUE(messages.texts(QStringLiteral("question")).isEmpty());
}

// A file that is no proxy-settings file: its message, then the question with empty settings;
// Yes means no proxy, No the default settings (no proxy either).
TEST_F(ProxySettingsStartTest, AForeignFileIsToldAndTheQuestionComesWithEmptySettings)
{
    for (const UserMessages::Answer answer : {UserMessages::Answer::Yes, UserMessages::Answer::No}) {
        // The client had a proxy before.
        HttpClient http;
        TProxyParams(QString(), 3128, QStringLiteral("old.example.invalid"), QString()).SetIdHttpParameters(http);
        writeBytes(UserProxySettingsFileName(), "<other><proxyport>1</proxyport></other>");
        messages.records.clear();
        messages.answers = {answer};
        LoadUserProxySettings(messages);
        ASSERT_EQ(messages.records.size(), 2u);
        EXPECT_EQ(messages.records[0].kind, QStringLiteral("error"));
        EXPECT_EQ(messages.records[0].text,
                  UserProxySettingsFileName() + QStringLiteral(" is not a valid proxyparams-file"));
        EXPECT_EQ(messages.records[1].kind, QStringLiteral("question"));
        EXPECT_EQ(messages.records[1].text, UserProxySettingsQuestion(TProxyParams()));
        EXPECT_TRUE(
            messages.records[1].text.contains(QStringLiteral("Proxy server =   [DNS name of the Proxy server]")));
        EXPECT_EQ(UserProxyParams() != nullptr, answer == UserMessages::Answer::Yes);
        ApplyProxySettings(http);
        EXPECT_TRUE(http.proxy().server.isEmpty());
        EXPECT_EQ(http.proxy().port, 0);
        EXPECT_TRUE(QFile::exists(UserProxySettingsFileName()));
        SetUserProxyParams(nullptr);
    }
}

}  // namespace
}  // namespace havrion
