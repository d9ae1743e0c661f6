// The File menu's backup and import commands over the window tests' save folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/stall.h"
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

}  // namespace
}  // namespace havrion::test
