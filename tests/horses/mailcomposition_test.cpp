#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/mailcomposition.h"
#include "horses/stall.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/stabletree.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The stable "Stal A" with the horses Blesen and Dolly (both of owner Piet) on 24 December
// 2026; mails go to a recording transport.
class MailComposerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("mailcomposer"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        registerHorseClasses();
        m_stall = std::make_unique<TStall>();
        m_stall->SetstallNavn(QStringLiteral("Stal A"));
        m_stall->SetStallEier(QStringLiteral("Jan"));
        m_stall->AttachTreeNode(&m_tree);
        for (const QString &name : {QStringLiteral("Blesen"), QStringLiteral("Dolly")}) {
            THest *h = m_stall->OpprettNyHest();
            h->SetNavn(name);
            h->OwnerNode()->setNodeText(name);
            h->SetEierNavn(QStringLiteral("Piet"));
            h->SetDiaryMemo("diary of " + name.toUtf8());
        }
        GlobalAddressBook().setAdresseListe({});
        TAdrRec piet;
        piet.navn = QStringLiteral("Piet");
        piet.epost = QStringLiteral("piet@example.org");
        GlobalAddressBook().AddRecord(piet);
        SetMailTransport([this](const MailMessage &m) {
            m_sent.append(m);
            return Outcome();
        });
    }
    void TearDown() override
    {
        SetMailTransport({});
        RemoveTemporaryMailFiles();
        GlobalAddressBook().setAdresseListe({});
        m_stall.reset();
        setClock(nullptr);
        DestroyPreferences();
    }
    THest *horse(int k) const { return m_stall->StallensHestObjekt(k); }
    static QStringList names(const QStringList &paths)
    {
        QStringList out;
        for (const QString &p : paths)
            out << QFileInfo(p).fileName();
        return out;
    }

    test::ScriptedMessages m_messages;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock m_clock{QDateTime(QDate(2026, 12, 24), QTime(9, 5))};
    test::StableTreeStub m_tree;
    std::unique_ptr<TStall> m_stall;
    QString m_save;
    QList<MailMessage> m_sent;
    TMailComposer m_mail;
};

TEST_F(MailComposerTest, CheckedReportsOfEachCheckedHorseAreWrittenAndAttachedAsCopiesInTheTemporaryFolder)
{
    m_mail.Stablemail(m_stall.get(), QString());
    EXPECT_EQ(m_mail.horseNames, (QStringList{QStringLiteral("Blesen"), QStringLiteral("Dolly")}));
    EXPECT_TRUE(m_mail.choices.stableOwner);
    EXPECT_FALSE(m_mail.choices.horseOwner);
    m_mail.choices.horses = {0, 1};
    m_mail.choices.horseReports = {0};
    const Reported<bool> handed = m_mail.HandOver(m_mail.Compose());
    ASSERT_TRUE(handed.value);
    ASSERT_EQ(m_sent.size(), 1);
    const MailMessage &mail = m_sent[0];
    EXPECT_EQ(mail.Subject, QStringLiteral("Havrion Mail:"));
    EXPECT_EQ(names(mail.Attachments), (QStringList{QStringLiteral("00Journaal_Blesen_2026-12-24.rtf"),
                                                    QStringLiteral("00Journaal_Dolly_2026-12-24.rtf")}));
    for (const QString &path : mail.Attachments)
        EXPECT_TRUE(path.startsWith(UserTempFolder())) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(horse(0)->PathHorseInfoFileName(0)));
    EXPECT_TRUE(m_mail.LAttachMentListe.isEmpty());
    // The stable owner Jan has no address: no recipient.
    EXPECT_TRUE(mail.Recipients.isEmpty());
    EXPECT_EQ(handed.notices.texts(Notice::Kind::Information), QStringList{foundationtexts::HandedOver});
}

TEST_F(MailComposerTest, TheWeightPictureOfEveryHorseWithTheWeightItemIsAttachedOnce)
{
    for (int k : {0, 1})
        QDir().mkpath(horse(k)->Hestedir());
    for (int k : {0, 1})
        ASSERT_TRUE(
            test::writeFileBytes(horse(k)->Hestedir() + horse(k)->Navn() + QStringLiteral("_Lich.gewicht.jpg"), "jpg"));
    m_mail.Stablemail(m_stall.get(), QString());
    m_mail.choices.horses = {0, 1};
    m_mail.choices.horseReports = {0, WeightReportItem, 7};
    const ComposedMail mail = m_mail.Compose();
    EXPECT_EQ(mail.attachments.filter(QStringLiteral("Blesen_Lich.gewicht.jpg")).size(), 1);
    EXPECT_EQ(mail.attachments.filter(QStringLiteral("Dolly_Lich.gewicht.jpg")).size(), 1);
}

TEST_F(MailComposerTest, TodaysRationFilesByDateAndNumber)
{
    const QString folder = horse(0)->Hestedir();
    QDir().mkpath(folder);
    for (const char *name : {"01Rantsoen_Blesen_24-12-2026_00.htm", "03Behoefte_Blesen_24-12-2026_00.htm",
                             "01Rantsoen_Blesen_23-12-2026_00.htm", "04Menu_Blesen_24-12-2026_00.htm",
                             "01Rantsoen_Blesen_24-12-2026_00.txt"})
        ASSERT_TRUE(test::writeFileBytes(folder + QString::fromLatin1(name), "x"));
    m_mail.Horsemail(horse(0), QString());
    m_mail.choices.horseReports = {1};
    m_mail.choices.includeTodaysRations = true;
    const ComposedMail mail = m_mail.Compose();
    const QStringList fromFolder = mail.attachments.filter(folder);
    EXPECT_EQ(names(fromFolder), (QStringList{QStringLiteral("01Rantsoen_Blesen_24-12-2026_00.htm"),
                                              QStringLiteral("03Behoefte_Blesen_24-12-2026_00.htm")}));
    m_mail.choices.includeTodaysRations = false;
    EXPECT_TRUE(m_mail.Compose().attachments.filter(folder).isEmpty());
}

TEST_F(MailComposerTest, OwnersFromTheAddressBookOncePerHorse)
{
    m_mail.Stablemail(m_stall.get(), QString());
    m_mail.choices.horses = {0, 1};
    m_mail.choices.horseOwner = true;
    const ComposedMail mail = m_mail.Compose();
    EXPECT_EQ(mail.recipients, (QStringList{QStringLiteral("piet@example.org"), QStringLiteral("piet@example.org")}));
}

TEST_F(MailComposerTest, HorsemailChecksTheReportOfThePassedAttachmentAndResetUnchecksAll)
{
    m_mail.Horsemail(horse(1), horse(1)->Hestedir() + QStringLiteral("01Rantsoen_Dolly_24-12-2026_00.htm"));
    EXPECT_EQ(m_mail.caption, QStringLiteral("Mail: Dolly - Stal A"));
    EXPECT_EQ(m_mail.choices.horses, QList<int>{1});
    EXPECT_EQ(m_mail.choices.horseReports, QList<int>{2});
    EXPECT_TRUE(m_mail.choices.horseOwner);
    EXPECT_FALSE(m_mail.choices.stableOwner);
    EXPECT_EQ(m_mail.horseReportItems.size(), 8);
    EXPECT_EQ(m_mail.stableReportItems.size(), 5);
    m_mail.btnNullStillClick();
    EXPECT_TRUE(m_mail.choices.horses.isEmpty());
    EXPECT_TRUE(m_mail.choices.horseReports.isEmpty());
    EXPECT_FALSE(m_mail.choices.horseOwner);
    EXPECT_TRUE(m_mail.LAttachMentListe.isEmpty());
}

// ---- Image rewrite ------------------------------------------------------------------------------

struct RewriteCase {
    const char *name;
    QString line;  // %F: the allowed folder, %O: a folder outside
    QString expected;
    bool attachesPicture;
};

class ImageRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(ImageRewrite, TagsPointAtBareNamesAndOnlyAllowedPicturesAttach)
{
    static int run = 0;
    const QString root = test::testRoot() + QStringLiteral("/imagerewrite%1/").arg(++run);
    const QString allowed = root + QStringLiteral("horse/");
    const QString outside = root + QStringLiteral("other/");
    const QString target = root + QStringLiteral("mail/");
    for (const QString &f : {allowed, outside, target})
        QDir().mkpath(f);
    ASSERT_TRUE(test::writeFileBytes(allowed + QStringLiteral("pic.jpg"), "jpg"));
    ASSERT_TRUE(test::writeFileBytes(outside + QStringLiteral("pic.jpg"), "jpg"));
    const auto fill = [&](QString s) {
        QString winAllowed = allowed;
        winAllowed.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return s.replace(QStringLiteral("%F"), allowed)
            .replace(QStringLiteral("%W"), winAllowed)
            .replace(QStringLiteral("%O"), outside);
    };
    const QString report = allowed + QStringLiteral("02Grafiek_Blesen.htm");
    const QByteArray bytes = "<p>\xe9</p>\r\n" + fill(GetParam().line).toLatin1() + "\r\n";
    ASSERT_TRUE(test::writeFileBytes(report, bytes));
    const MailReportCopy copy = RewriteImagesForMail(report, target, {allowed}, QStringLiteral("res.example.org"));
    ASSERT_EQ(copy.file, target + QStringLiteral("02Grafiek_Blesen.htm"));
    EXPECT_EQ(test::readFileBytes(copy.file), "<p>\xe9</p>\r\n" + fill(GetParam().expected).toLatin1() + "\r\n");
    EXPECT_EQ(copy.images,
              GetParam().attachesPicture ? QStringList{allowed + QStringLiteral("pic.jpg")} : QStringList{});
    EXPECT_EQ(test::readFileBytes(report), bytes);  // the report itself stays as it was
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageRewrite,
    ::testing::Values(RewriteCase{"SlashPath", QStringLiteral("a <img src=\"%Fpic.jpg\"> b"),
                                  QStringLiteral("a <img src=\"pic.jpg\"> b"), true},
                      RewriteCase{"BackslashPath", QStringLiteral("<IMG SRC=\"%Wpic.jpg\" width=3>"),
                                  QStringLiteral("<IMG SRC=\"pic.jpg\" width=3>"), true},
                      RewriteCase{"RelativeToTheReport", QStringLiteral("<Img Src=\"pic.jpg\">"),
                                  QStringLiteral("<Img Src=\"pic.jpg\">"), true},
                      RewriteCase{"ServerTagKept", QStringLiteral("<img src=\"http://res.example.org/logo.gif\">"),
                                  QStringLiteral("<img src=\"http://res.example.org/logo.gif\">"), false},
                      RewriteCase{"ServerTestIsCaseSensitive",
                                  QStringLiteral("<img src=\"http://RES.example.org/%Fpic.jpg\">"),
                                  QStringLiteral("<img src=\"pic.jpg\">"), false},
                      RewriteCase{"OutsideFolderNotAttached", QStringLiteral("<img src=\"%Opic.jpg\">"),
                                  QStringLiteral("<img src=\"pic.jpg\">"), false},
                      RewriteCase{"DotDotOutOfTheFolder", QStringLiteral("<img src=\"%F../other/pic.jpg\">"),
                                  QStringLiteral("<img src=\"pic.jpg\">"), false},
                      RewriteCase{"TwoTagsOnALine", QStringLiteral("<img src=\"%Fpic.jpg\"><img src=\"%Opic.jpg\">"),
                                  QStringLiteral("<img src=\"pic.jpg\"><img src=\"pic.jpg\">"), true},
                      RewriteCase{"NoClosingBracketKept", QStringLiteral("<img src=\"%Fpic.jpg\""),
                                  QStringLiteral("<img src=\"%Fpic.jpg\""), false}),
    [](const ::testing::TestParamInfo<RewriteCase> &info) { return std::string(info.param.name); });

// Object files that cannot be saved go into the mail's problems, stable first, and are not
// attached; composing shows nothing.
TEST_F(MailComposerTest, ObjectFilesThatCannotBeSavedAreTheMailsProblemsAndNothingIsShown)
{
    QDir(m_save + QStringLiteral("Stal A")).removeRecursively();
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal A"), "in the way"));
    m_mail.Stablemail(m_stall.get(), QString());
    m_mail.choices.horses = {0};
    m_mail.choices.includeStableObjectFile = true;
    m_mail.choices.includeHorseObjectFile = true;
    m_messages.records.clear();
    const ComposedMail mail = m_mail.Compose();
    ASSERT_EQ(mail.problems.size(), 2) << mail.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(mail.problems.at(0).isEmpty());
    EXPECT_FALSE(mail.problems.at(1).isEmpty());
    EXPECT_TRUE(mail.attachments.filter(QStringLiteral(".hvs")).isEmpty());
    EXPECT_TRUE(mail.attachments.filter(QStringLiteral(".hvr")).isEmpty());
    EXPECT_TRUE(m_messages.records.empty());
    QFile::remove(m_save + QStringLiteral("Stal A"));
}

}  // namespace
}  // namespace havrion
