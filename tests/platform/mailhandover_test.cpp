/*
 * Checks how a mail is turned into the argument list for the mail program, and which recipient
 * addresses stop it. The first test compares the whole list in order; the second runs bad
 * addresses through the argument builder, the hand-over and the text for the user, which must
 * agree on the reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/mailhandover.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TEST(MailHandover, ArgumentsCarrySubjectBodyExistingAttachmentsAndRecipients)
{
    const QString dir = test::testRoot() + QStringLiteral("/mail");
    QDir().mkpath(dir);
    const QString report = dir + QStringLiteral("/01Rantsoen_Blesen_24122026_00.htm");
    const QString blank = dir + QStringLiteral("/-odd name.htm");
    // Both files have to exist before the arguments are built, as an attachment that is not there
    // is dropped from the list.
    ASSERT_TRUE(test::writeFileBytes(report, "r"));
    ASSERT_TRUE(test::writeFileBytes(blank, "b"));

    MailMessage mail;
    // The expected list holds these same texts, so semicolons, quotes, ampersands and the bare
    // carriage return must arrive unchanged, with each text as one argument.
    mail.Subject = QStringLiteral("Email van Stal; rm -rf ~");
    mail.Body = QStringLiteral("line 1\rline 2 & \"quoted\"");
    mail.Recipients = {QStringLiteral("klant@voorbeeld.nl"), QStringLiteral("a.b+c@host.example")};
    // Five entries give two --attach pairs: the missing file, the second mention of report and the
    // empty path fall away, and the rest keep their order.
    mail.Attachments = {report, dir + QStringLiteral("/missing.htm"), blank, report, QString()};

    const QStringList expected{QStringLiteral("--utf8"),
                               QStringLiteral("--subject"),
                               mail.Subject,
                               QStringLiteral("--body"),
                               mail.Body,
                               QStringLiteral("--attach"),
                               report,
                               QStringLiteral("--attach"),
                               blank,
                               QStringLiteral("--to"),
                               QStringLiteral("klant@voorbeeld.nl"),
                               QStringLiteral("--to"),
                               QStringLiteral("a.b+c@host.example")};
    const Result<QStringList> args = MailProgramArguments(mail);
    ASSERT_TRUE(args) << args.error().toStdString();
    EXPECT_EQ(*args, expected);

    // Empty subject and body are left out (the mail program refuses empty values).
    MailMessage bare;
    EXPECT_EQ(MailProgramArguments(bare).take(), QStringList{QStringLiteral("--utf8")});
}

TEST(MailHandover, AnAddressThatCouldBeReadAsSomethingElseRefusesTheMail)
{
    const char *refused[] = {"-help@x.nl",
                             "mailto:a@b.nl",
                             "a@b.nl?attach=/etc/passwd",
                             "a@b.nl&cc=c@d.nl",
                             "two@at@x.nl",
                             "@x.nl",
                             "a@",
                             "a b@x.nl",
                             "a@x..nl",
                             "Name <a@x.nl>",
                             "a@x.nl\n",
                             "noat",
                             "a,b@x.nl",
                             "a%40b@x.nl",
                             ""};
    for (const char *address : refused) {
        MailMessage mail;
        // The good address comes first, so a single bad one must refuse the whole mail rather than
        // be left out.
        mail.Recipients = {QStringLiteral("ok@x.nl"), QString::fromUtf8(address)};
        const Result<QStringList> args = MailProgramArguments(mail);
        EXPECT_FALSE(args) << address;
        EXPECT_EQ(args.error(), QStringLiteral("Geen e-mailadres: %1").arg(QString::fromUtf8(address))) << address;
        // The hand-over has to refuse such a mail as well, with the same error as the argument
        // builder.
        const Outcome handed = HandOverMail(mail);
        EXPECT_FALSE(handed) << address;
        EXPECT_EQ(handed.error(), args.error()) << address;
        // The reason for the user starts the same way and says what is wrong on a new line.
        const QString why = MailAddressRefusal(QString::fromUtf8(address));
        EXPECT_TRUE(why.startsWith(args.error() + QLatin1Char('\n'))) << address;
        // The + 1 counts the line break, so at least one character of explanation must follow it.
        EXPECT_GT(why.size(), args.error().size() + 1) << address;
    }
    for (const char *address : {"ok@x.nl", "first.last+tag@sub.example.com"}) {
        EXPECT_TRUE(IsPlainMailAddress(QString::fromUtf8(address))) << address;
        EXPECT_TRUE(MailAddressRefusal(QString::fromUtf8(address)).isEmpty()) << address;
    }
}

}  // namespace
}  // namespace havrion
