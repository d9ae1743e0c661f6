// The program ended by SIGTERM (a logout, a shutdown, `kill`), SIGHUP (its terminal or
// session closed) or SIGINT (Ctrl+C in its terminal) goes through its own close: it ends
// normally and writes its preferences, as when the user closes it. A signal while the
// start shows a message box ends the start there.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "register/startswitch.h"
#include "support/childprogram.h"
#include "support/testenv.h"

namespace havrion::test {
namespace {

// Every preferences file below the folder.
QStringList preferenceFiles(const QString &folder)
{
    QStringList found;
    const QString name = QFileInfo(TPreferences::PreferenceFileName()).fileName();
    QDirIterator it(folder, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

struct Ending {
    const char *name;
    int signal;
};

void PrintTo(const Ending &ending, std::ostream *os) { *os << ending.name; }

class ProgramTermination : public ::testing::TestWithParam<Ending> {};

TEST_P(ProgramTermination, TheSignalClosesTheProgramThroughItsCloseAndWritesThePreferences)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/signal-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    // A new user's first run, off screen, started at once.
    ChildProgram program(home.path());
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForReady()) << program.logText();
    // Whatever the start wrote goes: only the close writes the file again.
    for (const QString &file : preferenceFiles(home.path()))
        ASSERT_TRUE(QFile::remove(file));

    program.signal(GetParam().signal);
    ASSERT_TRUE(program.waitForEnd()) << "the program did not end after the signal";
    EXPECT_TRUE(program.endedNormally()) << program.logText();
    EXPECT_EQ(program.exitCode(), 0) << program.logText();
    EXPECT_EQ(preferenceFiles(home.path()).size(), 1) << program.logText();
}

TEST_P(ProgramTermination, TheSignalWhileTheStartShowsAMessageBoxEndsTheProgram)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/signalbox-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    // A first run leaves its preferences file; the user's editor then spoils it.
    ASSERT_NO_FATAL_FAILURE(RunOnceAndEnd(home.path()));
    const QStringList files = preferenceFiles(home.path());
    ASSERT_EQ(files.size(), 1);
    QFile spoiled(files.first());
    ASSERT_TRUE(spoiled.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_GT(spoiled.write("object Preferences: TPreferences\r\n  ????\r\n"), 0);
    spoiled.close();

    // The next start tells that the preferences do not read, in a box of its own.
    ChildProgram program(home.path());
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForLine(MessageBoxLine)) << program.logText();
    program.signal(GetParam().signal);
    ASSERT_TRUE(program.waitForEnd()) << "the program did not end after the signal: " << program.logText();
    EXPECT_TRUE(program.endedNormally()) << program.logText();
    EXPECT_EQ(program.exitCode(), 0) << program.logText();
    EXPECT_FALSE(program.log().contains(MainWindowReadyLine)) << program.logText();
    // The close wrote the preferences in force; the spoiled file was kept aside.
    EXPECT_EQ(preferenceFiles(home.path()).size(), 1) << program.logText();
}

// A new shop's first start waits on the staff's set-up window: the signal ends it as the
// window's Cancel does, and the program then closes as above.
TEST_P(ProgramTermination, TheSignalWhileANewShopWaitsOnTheStaffsSetUpEndsTheProgram)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/signalshop-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    ChildProgram program(home.path());
    ASSERT_TRUE(program.start({QString::fromLatin1(ShopModeSwitch)}));
    ASSERT_TRUE(program.waitForLine(StartWindowLine)) << program.logText();
    program.signal(GetParam().signal);
    ASSERT_TRUE(program.waitForEnd()) << "the program did not end after the signal: " << program.logText();
    EXPECT_TRUE(program.endedNormally()) << program.logText();
    EXPECT_EQ(program.exitCode(), 0) << program.logText();
    EXPECT_EQ(preferenceFiles(home.path()).size(), 1) << program.logText();
}

// The disk full at the close: writing the preferences fails and the close shows it in a box.
// A second signal while that box is up ends the run as the first one would without the box.
TEST_P(ProgramTermination, ASecondSignalWhileTheCloseShowsAFailedWriteEndsTheRun)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/signalfull-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    ChildProgram program(home.path());
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForReady()) << program.logText();
    // From now on no file of the run can grow by a byte, as on a full disk.
    const auto pid = pid_t(program.processId());
    rlimit limit{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = 0;
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);

    program.signal(GetParam().signal);
    ASSERT_TRUE(program.waitForLine(MessageBoxLine, 60000)) << program.logText();
    ASSERT_TRUE(program.waitForLine(QFileInfo(TPreferences::PreferenceFileName()).fileName().toUtf8(), 10000))
        << program.logText();
    program.signal(GetParam().signal);
    ASSERT_TRUE(program.waitForEnd()) << "the program did not end after the second signal: " << program.logText();
    EXPECT_TRUE(program.endedNormally()) << program.logText();
    EXPECT_EQ(program.exitCode(), 0) << program.logText();
}

// A run started with SIGHUP ignored (`nohup`, so that it outlives its terminal) keeps it
// ignored: the hang-up leaves it running; a SIGTERM still closes it.
TEST(ProgramTerminationIgnored, ARunStartedUnderNohupOutlivesItsTerminal)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/signalnohup-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    ChildProgram program(home.path());
    ASSERT_TRUE(program.startIgnoringHangUp());
    ASSERT_TRUE(program.waitForReady()) << program.logText();
    program.signal(SIGHUP);
    // Three seconds of its log: a run the hang-up ended stops writing it and is gone.
    (void)program.waitForLine("no line the program writes", 3000);
    ASSERT_TRUE(program.running()) << "the hang-up ended the run: " << program.logText();
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForEnd()) << program.logText();
    EXPECT_EQ(program.exitCode(), 0) << program.logText();
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramTermination,
                         ::testing::Values(Ending{"SIGTERM", SIGTERM}, Ending{"SIGHUP", SIGHUP},
                                           Ending{"SIGINT", SIGINT}),
                         [](const ::testing::TestParamInfo<Ending> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion::test
