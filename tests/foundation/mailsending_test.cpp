/*
 * Checks how SendMapi_RapWareMail hands a message over, along two paths. The FakeMailDesktop tests
 * go through the desktop's own mailto: handling, where a shell script stands in for the mail
 * program and leaves its arguments in a file that the test waits for. The other sending tests put
 * a RecordingTransport in the place of the mail program and look at the MailMessage it was given.
 * Environment variables, the transport and the list of temporary mail files belong to the whole
 * process, so helper objects put the first two back and the last test empties the third.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include "foundation/clock.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Sets environment variables for one test and puts them back afterwards.
class EnvScope {
public:
    // The old value is saved before the new one is written. The same name may be set more than
    // once in a scope, because the destructor walks back through all saved values.
    void set(const char *name, const QByteArray &value)
    {
        // qgetenv gives an empty array both for a variable that is unset and for one that is
        // empty, so whether it was set is kept apart.
        m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qunsetenv(name);
    }
    // Restores in reverse order, so that the oldest saved value is written last. With X at "a",
    // set to "b" and then to "c", the list holds "a", "b"; going back writes "b" first and "a"
    // after it.
    ~EnvScope()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        // Only the pointer is kept, so the name must outlive the scope, as the string literals
        // passed here do.
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> m_saved;
};

// A desktop of its own: XDG folders below the test root, optionally with a fake mail
// program registered for mailto: that writes the arguments it gets, one a line.
class FakeMailDesktop : public ::testing::Test {
protected:
    // Runs before each test and gives it a numbered folder, so that received() can't find the
    // received.txt of an earlier test.
    void SetUp() override
    {
        static int run = 0;
        m_root = test::testRoot() + QStringLiteral("/maildesktop%1/").arg(++run);
        QDir().mkpath(m_root + QStringLiteral("config"));
        QDir().mkpath(m_root + QStringLiteral("data/applications"));
        // This folder stays empty. The system-wide XDG search paths point to it, which hides the
        // mail programs installed on the machine from the lookup.
        QDir().mkpath(m_root + QStringLiteral("nothing"));
        m_env.set("XDG_CONFIG_HOME", (m_root + QStringLiteral("config")).toLocal8Bit());
        m_env.set("XDG_DATA_HOME", (m_root + QStringLiteral("data")).toLocal8Bit());
        m_env.set("XDG_DATA_DIRS", (m_root + QStringLiteral("nothing")).toLocal8Bit());
        m_env.set("XDG_CONFIG_DIRS", (m_root + QStringLiteral("nothing")).toLocal8Bit());
        m_env.set("DISPLAY", ":4242");
        // The command "false" only exits with a failure, so falling back to a browser can't pass
        // for a mail program.
        m_env.set("BROWSER", "false");
        // The xdg scripts recognise a desktop by such variables and would then call that desktop's
        // own tools, past the folders made above.
        for (const char *name :
             {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
              "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "MAILER", "WAYLAND_DISPLAY"})
            m_env.unset(name);
    }
    // Three files work together: the script, a desktop entry that runs it, and a mimeapps.list
    // that makes this entry the default for mailto:. Without this call the desktop of the test has
    // no mail program.
    void registerFakeMailProgram()
    {
        const QString script = m_root + QStringLiteral("fakemail.sh");
        // The script writes to received.part and renames it when done, so received() never reads a
        // half-written list. The quoted "$@" keeps an argument with spaces on one line.
        ASSERT_TRUE(test::writeFileBytes(script, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                                                "done > '%1received.part'\nmv '%1received.part' "
                                                                "'%1received.txt'\n")
                                                     .arg(m_root)
                                                     .toUtf8()));
        // The desktop entry runs the script by its path, which needs the execute permission.
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        ASSERT_TRUE(test::writeFileBytes(m_root + QStringLiteral("data/applications/fakemail.desktop"),
                                         QStringLiteral("[Desktop Entry]\nType=Application\nName=Fake mail\nExec=%1 "
                                                        "%u\nMimeType=x-scheme-handler/mailto;\n")
                                             .arg(script)
                                             .toUtf8()));
        ASSERT_TRUE(test::writeFileBytes(m_root + QStringLiteral("config/mimeapps.list"),
                                         "[Default Applications]\nx-scheme-handler/mailto=fakemail.desktop\n"));
    }
    // The mail program runs as a process of its own, so its file is polled every 50 ms until
    // waitMs has passed. The last newline is cut off, as "a\n" would otherwise split into "a" and
    // an empty text; an empty text gives an empty list, not a list with one empty entry.
    QStringList received(int waitMs = 20000)
    {
        const QString path = m_root + QStringLiteral("received.txt");
        QDeadlineTimer deadline(waitMs);
        while (!QFileInfo::exists(path) && !deadline.hasExpired())
            QThread::msleep(50);
        QString text = QString::fromUtf8(test::readFileBytes(path));
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    EnvScope m_env;
    test::ScriptedMessages m_messages;
    QString m_root;
};

TEST_F(FakeMailDesktop, TheRegisteredMailProgramGetsSubjectBodyRecipientAndExistingAttachments)
{
    // Must come before the sending, which looks up the registered program.
    registerFakeMailProgram();
    const QString report = m_root + QStringLiteral("01Rantsoen_Blesen.htm");
    ASSERT_TRUE(test::writeFileBytes(report, "<html></html>"));
    // The first attachment exists and gone.htm was never made: a missing file is dropped without
    // failing the mail.
    const Reported<bool> sentMail =
        SendMapi_RapWareMail(QStringLiteral("Havrion Mail:"), QStringLiteral("Hallo"),
                             {report, m_root + QStringLiteral("gone.htm")}, {QStringLiteral("piet@example.org")});
    ASSERT_TRUE(sentMail.value);
    const QStringList args = received();
    // Stops here on a wrong count, as args[0] is read below.
    ASSERT_EQ(args.size(), 1);
    // xdg-email passes one mailto: address, its fields percent-encoded.
    const QString address = QUrl::fromPercentEncoding(args[0].toUtf8());
    // The subject has a space and the path has slashes, so those are looked for in the decoded
    // address; the plain fields are looked for in the argument as it was passed.
    EXPECT_TRUE(args[0].startsWith(QStringLiteral("mailto:"))) << args[0].toStdString();
    EXPECT_TRUE(address.contains(QStringLiteral("subject=Havrion Mail:"))) << args[0].toStdString();
    EXPECT_TRUE(args[0].contains(QStringLiteral("body=Hallo"))) << args[0].toStdString();
    EXPECT_TRUE(args[0].contains(QStringLiteral("to=piet@example.org"))) << args[0].toStdString();
    // A copy under the name the program made goes along, not the report itself.
    const QString sent = QStringLiteral("01Rantsoen_Blesen_%1.htm").arg(clock().today().toString("yyyy-MM-dd"));
    EXPECT_TRUE(address.contains(QStringLiteral("attach=") + UserTempFolder())) << args[0].toStdString();
    EXPECT_TRUE(address.contains(QLatin1Char('/') + sent)) << args[0].toStdString();
    EXPECT_FALSE(args[0].contains(QStringLiteral("gone.htm"))) << args[0].toStdString();
    EXPECT_EQ(sentMail.notices.texts(Notice::Kind::Information), QStringList{foundationtexts::HandedOver});
}

TEST_F(FakeMailDesktop, WithoutAMailProgramTheDriverMessageShowsAndNothingIsSent)
{
    // The recipient is a valid one, so the failure comes from the absent mail program and not from
    // the address.
    const Reported<bool> sent = SendMapi_RapWareMail(QStringLiteral("S"), QString(), {}, {QStringLiteral("piet@example.org")});
    EXPECT_FALSE(sent.value);
    EXPECT_EQ(sent.notices.texts(Notice::Kind::Error),
              QStringList{QStringLiteral("Fout! Email Mapi-Mail driver not available\rContact Havrion for help")});
    EXPECT_TRUE(sent.notices.texts(Notice::Kind::Information).isEmpty());
}

// A transport that keeps what it was given.
struct RecordingTransport {
    QList<MailMessage> sent;
    // True lets the transport report success, false a failure with the text "none".
    bool answers = true;
    // The installed function holds a pointer to this object, so the object must stay in place for
    // as long as mail is sent through it.
    RecordingTransport()
    {
        SetMailTransport([this](const MailMessage &m) {
            sent.append(m);
            return answers ? Outcome() : Outcome(Fail(QStringLiteral("none")));
        });
    }
    // Takes the function out again before its pointer to this object goes stale.
    ~RecordingTransport() { SetMailTransport({}); }
};

// Four of the five addresses are refused: one begins with a dash, one carries a scheme, one a
// query and one a line break. The mail still goes to the fifth.
TEST(SendMapiRapWareMail, AddressesThatAreNotPlainAreLeftOutWithAWarning)
{
    RecordingTransport transport;
    const Reported<bool> sent = SendMapi_RapWareMail(
        QStringLiteral("S"), QString(), {},
        {QStringLiteral("-oProxyCommand=x@h"), QStringLiteral("mailto:a@b"), QStringLiteral("a@b?cc=c@d"),
         QStringLiteral("a\n@b"), QStringLiteral("ok@example.org")});
    ASSERT_TRUE(sent.value);
    ASSERT_EQ(transport.sent.size(), 1);
    EXPECT_EQ(transport.sent[0].Recipients, QStringList{QStringLiteral("ok@example.org")});
    const QStringList warnings = sent.notices.texts(Notice::Kind::Warning);
    // The refused addresses share one warning instead of giving one each.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("-oProxyCommand")));
}

// A name as typed never reaches the mail program: each attachment goes as a copy under a
// name of letters, digits, "_", the date and its extension.
struct AttachmentNameCase {
    const char *file;
    const char *made;
};

class MailAttachmentNameTest : public ::testing::TestWithParam<AttachmentNameCase> {};

TEST_P(MailAttachmentNameTest, MadeOfLettersDigitsTheDateAndTheExtension)
{
    // The date is a parameter, so the expected names stay the same on every day.
    const AttachmentNameCase c = GetParam();
    EXPECT_EQ(MailAttachmentName(QString::fromUtf8(c.file), QDate(2026, 12, 24)), QString::fromUtf8(c.made));
}

// A run of other characters becomes one "_", and none is left at either end: "x',bcc='evil" gives
// "x_bcc_evil". "Ø" counts as such a character, so "Øy stein" gives "y_stein". When nothing is
// left, as with "'@'", the name is "Havrion"; a file without an extension gets none.
INSTANTIATE_TEST_SUITE_P(Names, MailAttachmentNameTest,
                         ::testing::Values(AttachmentNameCase{"/h/01Rantsoen_Blesen_24-12-2026_00.htm",
                                                              "01Rantsoen_Blesen_24_12_2026_00_2026-12-24.htm"},
                                           AttachmentNameCase{"/h/00Journaal_x',bcc='evil@example.org',y='.rtf",
                                                              "00Journaal_x_bcc_evil_example_org_y_2026-12-24.rtf"},
                                           AttachmentNameCase{"/h/Øy stein.hvr", "y_stein_2026-12-24.hvr"},
                                           AttachmentNameCase{"/h/'@'.jpg", "Havrion_2026-12-24.jpg"},
                                           AttachmentNameCase{"/h/--to=a@b", "to_a_b_2026-12-24"}));

// Both file names come down to the same made name, so the second copy gets "_2" after the date
// instead of overwriting the first.
TEST(SendMapiRapWareMail, AttachmentsGoAsCopiesUnderMadeNames)
{
    test::ScriptedMessages messages;
    RecordingTransport transport;
    const QString folder = test::testRoot() + QStringLiteral("/mailnames/");
    QDir().mkpath(folder);
    const QString crafted = folder + QStringLiteral("05Gewicht_x',bcc='evil@example.org',y='.htm");
    const QString other = folder + QStringLiteral("05Gewicht_x'_bcc='evil@example.org',y='.htm");
    // The contents differ, so that the checks below can tell which copy came from which file.
    ASSERT_TRUE(test::writeFileBytes(crafted, "een"));
    ASSERT_TRUE(test::writeFileBytes(other, "twee"));
    // An empty list of recipients is no reason to refuse the mail.
    ASSERT_TRUE(SendMapi_RapWareMail(QStringLiteral("S"), QString(), {crafted, other}, {}).value);
    ASSERT_EQ(transport.sent.size(), 1);
    const QStringList sent = transport.sent[0].Attachments;
    ASSERT_EQ(sent.size(), 2);
    const QString day = clock().today().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(QFileInfo(sent[0]).fileName(), QStringLiteral("05Gewicht_x_bcc_evil_example_org_y_%1.htm").arg(day));
    EXPECT_EQ(QFileInfo(sent[1]).fileName(), QStringLiteral("05Gewicht_x_bcc_evil_example_org_y_%1_2.htm").arg(day));
    EXPECT_EQ(test::readFileBytes(sent[0]), QByteArray("een"));
    EXPECT_EQ(test::readFileBytes(sent[1]), QByteArray("twee"));
    for (const QString &path : sent) {
        EXPECT_TRUE(path.startsWith(UserTempFolder())) << path.toStdString();
        for (QChar c : QFileInfo(path).fileName())
            EXPECT_TRUE(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.'))
                << path.toStdString();
    }
    // The originals stay where they are.
    EXPECT_TRUE(QFileInfo::exists(crafted));
}

TEST(SendMapiRapWareMail, TemporaryFilesStayAfterTheHandOverUntilTheyAreRemovedAtTheEnd)
{
    test::ScriptedMessages messages;
    RecordingTransport transport;
    const QString folder = test::testRoot() + QStringLiteral("/mailtemp/");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("copy.htm");
    ASSERT_TRUE(test::writeFileBytes(file, "x"));
    // A folder may be registered as well as a file; the removal then takes its contents along.
    RegisterTemporaryMailFile(folder);
    ASSERT_TRUE(SendMapi_RapWareMail(QStringLiteral("S"), QString(), {file}, {}).value);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(TemporaryMailFiles().contains(folder));
    RemoveTemporaryMailFiles();
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The list is emptied as a whole, including what earlier sendings in this process added.
    EXPECT_TRUE(TemporaryMailFiles().isEmpty());
}

}  // namespace
}  // namespace havrion
