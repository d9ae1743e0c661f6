// The program ended by SIGTERM (a logout, a shutdown, `kill`) goes through its own close:
// it ends normally and writes its preferences, as when the user closes it.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include "foundation/preferences.h"
#include "register/startswitch.h"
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

TEST(ProgramTermination, SigtermClosesTheProgramThroughItsCloseAndWritesThePreferences)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/sigterm-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    // A new user's first run, off screen, started at once.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("havrion.start.info=true"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(HAVRION_PROGRAM), {QString::fromLatin1(StartAtOnceSwitch)});
    ASSERT_TRUE(program.waitForStarted());
    QByteArray log;
    const QDeadlineTimer deadline(180000);
    while (!log.contains(MainWindowReadyLine) && program.state() == QProcess::Running && !deadline.hasExpired()) {
        program.waitForReadyRead(200);
        log += program.readAll();
    }
    ASSERT_TRUE(log.contains(MainWindowReadyLine)) << log.toStdString();
    // Whatever the start wrote goes: only the close writes the file again.
    for (const QString &file : preferenceFiles(home.path()))
        ASSERT_TRUE(QFile::remove(file));

    ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end after SIGTERM";
    }
    log += program.readAll();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << log.toStdString();
    EXPECT_EQ(preferenceFiles(home.path()).size(), 1) << log.toStdString();
}

}  // namespace
}  // namespace havrion::test
