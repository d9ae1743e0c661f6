// Two runs on one save folder: the second is told that the folder is in use and does not
// start, so neither saves over the other's edits; a run that was killed does not keep its
// folder from the next start.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>

#include "register/registertexts.h"
#include "register/startswitch.h"
#include "support/childprogram.h"
#include "support/testenv.h"

namespace havrion::test {
namespace {

// The beginning of the message of a folder in use, up to the folder.
QByteArray inUseText() { return registertexts::SaveFolderInUse.section(QStringLiteral("%1"), 0, 0).toUtf8(); }

TEST(SecondStart, ASecondStartOnTheSameSaveFolderIsToldItIsInUseAndDoesNotStart)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/secondstart-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    ChildProgram first(home.path());
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitForReady()) << first.logText();

    ChildProgram second(home.path());
    ASSERT_TRUE(second.start());
    EXPECT_TRUE(second.waitForLine(QByteArray(MessageBoxLine) + ' ' + inUseText())) << second.logText();
    EXPECT_FALSE(second.log().contains(MainWindowReadyLine)) << second.logText();
    second.signal(SIGKILL);
    second.waitForEnd();

    // The first run goes on, and ends as it always does.
    EXPECT_TRUE(first.running());
    first.signal(SIGTERM);
    EXPECT_TRUE(first.waitForEnd()) << first.logText();
    EXPECT_EQ(first.exitCode(), 0) << first.logText();
}

TEST(SecondStart, ALockLeftByAKilledRunDoesNotKeepTheNextStartOut)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/killedrun-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    {
        ChildProgram killed(home.path());
        ASSERT_TRUE(killed.start());
        ASSERT_TRUE(killed.waitForReady()) << killed.logText();
        killed.signal(SIGKILL);
        killed.waitForEnd();
    }
    ChildProgram next(home.path());
    ASSERT_TRUE(next.start());
    EXPECT_TRUE(next.waitForReady()) << next.logText();
    EXPECT_FALSE(next.log().contains(inUseText())) << next.logText();
    next.signal(SIGTERM);
    EXPECT_TRUE(next.waitForEnd()) << next.logText();
}

}  // namespace
}  // namespace havrion::test
