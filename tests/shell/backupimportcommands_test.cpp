// The File menu's backup and import commands over the window tests' save folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/labimport.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/stall.h"
#include "platform/userfilesize.h"
#include "register/backupimport.h"
#include "register/modelregister.h"
#include "shell/mainwindow.h"
#include "support/modalanswer.h"
#include "support/testenv.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

class BackupImportCommands : public WindowTest {
protected:
    // The main window shown, as the user sees it.
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!HasFatalFailure())
            form().show();
    }
};

TEST_F(BackupImportCommands, TheBackupGoesIntoTodaysFolderAndItsStableImportsUnderACopyName)
{
    QAction *backup = control<QAction>(&form(), "miBackupData");
    ASSERT_TRUE(backup->isEnabled());
    answerNextModal([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click(); },
                    QStringLiteral("frmBackupChoice"));
    backup->trigger();
    const QString target = DefaultBackupTarget(preferences().DefaultBackupDirectory(), clock().today());
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("Stal A/Stal A.hvs")).isFile());
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("Stal A/Tinka/Tinka.hvr")).isFile());
    ASSERT_EQ(messages().texts(QStringLiteral("information")).size(), 1);
    EXPECT_TRUE(
        messages().texts(QStringLiteral("information")).first().startsWith(QStringLiteral("Backup data volbracht!")));

    // The stable of the backup imported with its horses beside the one it came from: its
    // name is taken, so the new name is offered first.
    messages().fileNames = {target + QStringLiteral("Stal A/Stal A.hvs")};
    messages().answers = {Answer::Yes, Answer::Yes};
    control<QAction>(&form(), "miImportStable")->trigger();
    TStall *copy = reg().LeverStallNode(QStringLiteral("Stal A_copy1"));
    ASSERT_NE(copy, nullptr) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(reg().LeverHesteNavnListe(QStringLiteral("Stal A_copy1")),
              reg().LeverHesteNavnListe(QStringLiteral("Stal A")));
    EXPECT_TRUE(QFileInfo(copy->StallFilPath()).isFile());
    EXPECT_EQ(messages().texts(QStringLiteral("question")).mid(messages().texts(QStringLiteral("question")).size() - 2),
              (QStringList{QStringLiteral("Er is al een stal \"Stal A\". Importeren als nieuwe stal \"Stal A_copy1\"?"),
                           QStringLiteral("Stal A_copy1: Inkluderen van paarden?")}));

    // Declined, the same stable is not imported again.
    const int stables = int(reg().Staller().size());
    messages().records.clear();
    messages().fileNames = {target + QStringLiteral("Stal A/Stal A.hvs")};
    messages().answers = {Answer::No};
    control<QAction>(&form(), "miImportStable")->trigger();
    EXPECT_EQ(int(reg().Staller().size()), stables);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).isEmpty());
}

TEST_F(BackupImportCommands, CancelInTheChoiceWritesNoBackup)
{
    const QString target = DefaultBackupTarget(preferences().DefaultBackupDirectory(), clock().today());
    QDir(target).removeRecursively();  // an earlier test's backup of today
    answerNextModal([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click(); },
                    QStringLiteral("frmBackupChoice"));
    control<QAction>(&form(), "miBackupData")->trigger();
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("Stal A")));
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(BackupImportCommands, AFeedListImportJoinsTheTreeUnderAFreeName)
{
    TForListe *own = m_env->world().feedList;
    messages().fileNames = {own->ForListeFilNavn()};
    control<QAction>(&form(), "miImportFeedlist")->trigger();
    EXPECT_NE(reg().LeverForlisteNode(QStringLiteral("Winterrantsoen_copy1")), nullptr)
        << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(reg().LeverForlisteNode(QStringLiteral("Winterrantsoen")), own);
}

TEST_F(BackupImportCommands, ABackupFolderThatCannotBeMadeIsToldOnceByTheCommand)
{
    const QString root = testRoot() + QStringLiteral("/quietf7-blocked-root/");
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_TRUE(writeFileBytes(root + QStringLiteral("Havrion_Backup"), "a file where the folder belongs"));
    TPreferences::SetRootFolder(root);
    answerNextModal([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click(); },
                    QStringLiteral("frmBackupChoice"));
    control<QAction>(&form(), "miBackupData")->trigger();
    TPreferences::SetRootFolder(QString());
    EXPECT_EQ(messages().texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Could not create folder ") + root + QStringLiteral("Havrion_Backup/")});
}

TEST_F(BackupImportCommands, AFeedListFileThatCannotBeImportedIsToldByTheCommand)
{
    const QString notAList = testRoot() + QStringLiteral("/quietf7-not-a-list.hvf");
    ASSERT_TRUE(writeFileBytes(notAList, "no feed list"));
    const int before = reg().GlobaleForlister().size();
    messages().fileNames = {notAList};
    control<QAction>(&form(), "miImportFeedlist")->trigger();
    EXPECT_EQ(reg().GlobaleForlister().size(), before);
    ASSERT_EQ(messages().texts(QStringLiteral("error")).size(), 1) << messages().texts().join('|').toStdString();
    EXPECT_FALSE(messages().texts(QStringLiteral("error")).first().isEmpty());
}

// The stable folder's other files (its reports among them) come with an imported stable
// whether its horses are included or not; its horses only when they are.
class StableImportAnswers : public BackupImportCommands, public ::testing::WithParamInterface<Answer> {};

TEST_P(StableImportAnswers, TheStableFoldersOtherFilesComeWithTheStable)
{
    const Result<QString> report = m_env->world().stall->Store_StallInfoFileAsHTML(0);
    ASSERT_TRUE(report) << report.error().toStdString();
    answerNextModal([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click(); },
                    QStringLiteral("frmBackupChoice"));
    control<QAction>(&form(), "miBackupData")->trigger();
    const QString target = DefaultBackupTarget(preferences().DefaultBackupDirectory(), clock().today());
    const QString reportName = QFileInfo(*report).fileName();
    ASSERT_TRUE(QFileInfo(target + QStringLiteral("Stal A/") + reportName).isFile());

    messages().fileNames = {target + QStringLiteral("Stal A/Stal A.hvs")};
    messages().answers = {Answer::Yes, GetParam()};
    control<QAction>(&form(), "miImportStable")->trigger();
    TStall *copy = reg().LeverStallNode(QStringLiteral("Stal A_copy1"));
    ASSERT_NE(copy, nullptr) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo(copy->StallDirNavn() + reportName).isFile());
    EXPECT_EQ(copy->AntallHester(), GetParam() == Answer::Yes ? 2 : 0);
    // The backup's own message only: nothing failed.
    EXPECT_EQ(messages().texts(QStringLiteral("information")).size(), 1)
        << messages().texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(IncludeHorses, StableImportAnswers, ::testing::Values(Answer::Yes, Answer::No),
                         [](const ::testing::TestParamInfo<Answer> &info) {
                             return std::string(info.param == Answer::Yes ? "Yes" : "No");
                         });

// ---- Files far too large ---------------------------------------------------------------------------
// A file the user chooses that is far larger than any the program writes is refused before
// it is read, with a short message that names it; the program does not freeze reading it.

// A file of one byte past the limit (sparse: it takes no room on the disk).
QString hugeFile(const QString &name)
{
    const QString file = testRoot() + QStringLiteral("/huge/") + name;
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    EXPECT_TRUE(out.resize(MaxUserFileBytes + 1));
    return file;
}

// What the user was told, as one text.
QString toldOnce(const ScriptedMessages &messages)
{
    const QStringList told = messages.texts(QStringLiteral("error")) + messages.texts(QStringLiteral("information"));
    EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    return told.value(0);
}

class HugeFileImport : public BackupImportCommands, public ::testing::WithParamInterface<const char *> {};

TEST_P(HugeFileImport, TheCommandRefusesTheFileBeforeReadingIt)
{
    const QString command = QString::fromLatin1(GetParam());
    const QString file = hugeFile(command + QStringLiteral(".hvs"));
    const int before = reg().topObjects().size();
    messages().fileNames = {file};
    control<QAction>(&form(), GetParam())->trigger();
    EXPECT_EQ(reg().topObjects().size(), before);
    const QString told = toldOnce(messages());
    EXPECT_TRUE(told.contains(QStringLiteral("is niet gelezen"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QFileInfo(file).fileName())) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, HugeFileImport,
                         ::testing::Values("miImportFeedlist", "miImportStable", "miImportXmlStable"));

TEST_F(BackupImportCommands, AHugeHorseOrLaboratoryFileIsRefusedBeforeItIsRead)
{
    const QString horse = hugeFile(QStringLiteral("Paard.hvr"));
    const Outcome imported = m_env->world().stall->ImportHorse(horse);
    ASSERT_FALSE(imported);
    EXPECT_TRUE(imported.error().contains(QStringLiteral("is niet gelezen"))) << imported.error().toStdString();
    TFor feed;
    const Outcome analysed = LoadFeedAnalysisFromXML(feed, hugeFile(QStringLiteral("analyse.xml")));
    ASSERT_FALSE(analysed);
    EXPECT_TRUE(analysed.error().contains(QStringLiteral("is niet gelezen"))) << analysed.error().toStdString();
}

}  // namespace
}  // namespace havrion::test
