// A new user's first session: no stable has been read from a file yet, and the horse files
// the user saves are read back all the same. Each case runs in a program of its own (the
// readers' classes are the process's), as the test runner runs every test.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "horses/hest.h"
#include "horses/stall.h"
#include "shell/mainwindow.h"
#include "e2e/runningprogram.h"
#include "support/eventually.h"
#include "widgets/mdichildwindow.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// What the user does with the saved horse's file before any stable was read.
enum class FirstRead { CloseWithNo, ImportIntoAnotherStable };

struct FirstReadCase {
    FirstRead step;
    const char *name;
};

class FirstSession : public ::testing::TestWithParam<FirstReadCase> {};

QWidget *activeWindow(Tmainform &form)
{
    QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

TEST_P(FirstSession, ASavedHorseFileIsReadBeforeAnyStableWasRead)
{
    FreshRun run;
    ScriptedMessages &messages = run.messages;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    Tmainform &form = program.main();

    // A new stable and its new horse, saved from the horse's window.
    TStall *stall = program.newStable();
    ASSERT_NE(stall, nullptr);
    THest *horse = program.newHorse(*stall);
    ASSERT_NE(horse, nullptr);
    QWidget *horseWindow = activeWindow(form);
    ASSERT_NE(horseWindow, nullptr);
    ASSERT_EQ(horseWindow->objectName(), QStringLiteral("frmHorseInfo"));
    QTest::mouseClick(control<QPushButton>(horseWindow, "btnSave"), Qt::LeftButton);
    const QString horseFile = horse->Hestedir() + horse->HorseObjectFilename();
    ASSERT_TRUE(QFileInfo(horseFile).isFile());
    const QString horseName = horse->Navn();
    messages.records.clear();

    switch (GetParam().step) {
    case FirstRead::CloseWithNo: {
        // The sire typed, then the window closed with "Nee": the horse is as saved again.
        auto *father = control<QLineEdit>(horseWindow, "eFar");
        enterText(father, QStringLiteral("Zwerver"));
        father->clearFocus();
        QApplication::processEvents();
        ASSERT_EQ(horse->Father(), QStringLiteral("Zwerver"));
        messages.answers = {Answer::No};
        static_cast<MdiChildWindow *>(horseWindow)->closeFrame();
        runDeferredDeletes();
        // Read back once the window is gone: the stable holds the horse as its file has it.
        ASSERT_EVENTUALLY(stall->Hester().value(0) != horse || !messages.texts(QStringLiteral("error")).isEmpty());
        ASSERT_EQ(messages.texts(QStringLiteral("error")), QStringList());
        EXPECT_EQ(messages.texts(QStringLiteral("question")).size(), 1);
        ASSERT_EQ(stall->Hester().size(), 1);
        EXPECT_EQ(stall->Hester().first()->Father(), QString());
        EXPECT_EQ(stall->Hester().first()->Navn(), horseName);
        break;
    }
    case FirstRead::ImportIntoAnotherStable: {
        // A second new stable takes the saved horse from its file.
        TStall *second = program.newStable();
        ASSERT_NE(second, nullptr);
        QWidget *stableWindow = activeWindow(form);
        ASSERT_NE(stableWindow, nullptr);
        messages.fileNames = {horseFile};
        control<QAction>(stableWindow, "miStableImportHorse")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(second->Hester().size(), 1);
        EXPECT_EQ(second->Hester().first()->Navn(), horseName);
        break;
    }
    }
    EXPECT_EQ(messages.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(messages.texts(QStringLiteral("information")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Steps, FirstSession,
                         ::testing::Values(FirstReadCase{FirstRead::CloseWithNo, "CloseWithNo"},
                                           FirstReadCase{FirstRead::ImportIntoAnotherStable, "ImportIntoAnotherStable"}),
                         [](const ::testing::TestParamInfo<FirstReadCase> &info) { return info.param.name; });

}  // namespace
}  // namespace havrion::test
