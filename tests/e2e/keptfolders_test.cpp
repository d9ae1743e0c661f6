// A folder of the save folder that holds files but no stable the start loads: the model
// horses made in a new stable that was then not saved. The quit asks once whether the folder
// goes aside, keeps its files either way, and no later quit names it again.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include "e2e/runningprogram.h"
#include "foundation/preferences.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/programclosing.h"
#include "register/registertexts.h"
#include "shell/maintree.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// The texts of the run that name folders the program does not load.
QStringList keptFolderTexts(const ScriptedMessages &messages)
{
    QStringList found;
    for (const QString &text : messages.texts())
        if (text.startsWith(registertexts::MappenBlijven))
            found.append(text);
    return found;
}

class KeptFolderQuit : public ::testing::TestWithParam<bool> {
protected:
    static bool moveAside() { return GetParam(); }
};

TEST_P(KeptFolderQuit, IsAskedAboutOnceAndKeepsItsFiles)
{
    DutchFreshRun run;
    QString stableName, folder;
    QStringList horseFiles;  // relative to the stable's folder
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        // The model stable first; then a new stable of the user's, into which the model horses
        // are made.
        control<QAction>(&form, "miOpprettModellhester")->trigger();
        TStall *stall = program.newStable();
        ASSERT_NE(stall, nullptr);
        ASSERT_FALSE(stall->ErModellHestStall());
        mainTree(&form).selectObject(stall);
        control<QAction>(&form, "miOpprettModellhester")->trigger();
        ASSERT_EQ(stall->Hester().size(), 6) << run.messages.texts().join(QLatin1Char('|')).toStdString();
        stableName = stall->stallNavn();
        folder = QDir(stall->StallDirNavn()).absolutePath();
        for (const THest *horse : stall->Hester())
            horseFiles.append(QDir(folder).relativeFilePath(horse->Hestedir() + horse->HorseObjectFilename()));
        ASSERT_TRUE(QFileInfo(folder + QLatin1Char('/') + horseFiles.first()).isFile());

        // The quit: the new stable is not saved, so its folder holds horses the start does
        // not load.
        run.messages.records.clear();
        run.messages.answers = {Answer::No, moveAside() ? Answer::Yes : Answer::No};
        control<QAction>(&form, "FileExitItem")->trigger();
        ASSERT_FALSE(form.isVisible());
        const QStringList questions = run.messages.texts(QStringLiteral("question"));
        ASSERT_EQ(questions.size(), 2) << questions.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(questions.first(), CloseQuestionText(stableName));
        EXPECT_TRUE(questions.last().startsWith(registertexts::MappenBlijven));
        EXPECT_TRUE(questions.last().contains(QDir::toNativeSeparators(folder))) << questions.last().toStdString();
        EXPECT_TRUE(run.messages.texts(QStringLiteral("information")).isEmpty())
            << run.messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(run.messages.texts(QStringLiteral("error")).isEmpty())
            << run.messages.texts().join(QLatin1Char('|')).toStdString();
    }
    const QString saveFolder = QDir(QFileInfo(folder).absolutePath()).absolutePath() + QLatin1Char('/');
    const QString aside = saveFolder + KeptAsideFolderName + QLatin1Char('/') + stableName;
    const QString keptAt = moveAside() ? aside : folder;
    EXPECT_EQ(QFileInfo(folder).isDir(), !moveAside());
    for (const QString &file : horseFiles)
        EXPECT_TRUE(QFileInfo(keptAt + QLatin1Char('/') + file).isFile()) << file.toStdString();

    // The next run starts without the stable and quits without a word of the folder.
    {
        RunningProgram again(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again.reg().LeverStallNode(stableName), nullptr);
        run.messages.records.clear();
        run.messages.answers.clear();
        control<QAction>(&again.main(), "FileExitItem")->trigger();
        EXPECT_FALSE(again.main().isVisible());
        EXPECT_EQ(keptFolderTexts(run.messages), QStringList());
        EXPECT_TRUE(run.messages.texts(QStringLiteral("question")).isEmpty())
            << run.messages.texts().join(QLatin1Char('|')).toStdString();
    }
    for (const QString &file : horseFiles)
        EXPECT_TRUE(QFileInfo(keptAt + QLatin1Char('/') + file).isFile()) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, KeptFolderQuit, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "MovedAside" : "LeftWhereItIs");
                         });

}  // namespace
}  // namespace havrion::test
