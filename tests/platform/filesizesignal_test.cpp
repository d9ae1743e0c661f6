#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/processstart.h"
#include "platform/safesave.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A process set up as main() sets it up, under a file-size limit of 16 KB, writes a file
// of 64 KB of each kind: the process goes on, the save says why it failed, and the folder
// keeps only the old file.
TEST(FileSizeSignal, AProcessSetUpAsTheProgramGetsTheReasonInsteadOfBeingEnded)
{
    for (SaveKind kind : {SaveKind::Regenerated, SaveKind::UserData}) {
        const QString dir = test::testRoot() + QStringLiteral("/filesizesignal-%1/").arg(int(kind));
        QDir(dir).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("splash.cache");
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            std::signal(SIGXFSZ, SIG_DFL);  // as a process starts
            PrepareProcess();
            const rlimit limit{16384, 16384};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const SaveResult saved = SaveFileBytes(path, QByteArray(65536, 'x'), kind);
            const QByteArray said = saved.ok ? QByteArray("saved") : saved.reason.toUtf8();
            [[maybe_unused]] const ssize_t sent = ::write(channel[1], said.constData(), size_t(said.size()));
            ::close(channel[1]);
            ::_exit(0);
        }
        ::close(channel[1]);
        QByteArray report;
        char buffer[256];
        ssize_t got;
        while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
            report.append(buffer, qsizetype(got));
        ::close(channel[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(report.toStdString(), "File too large");
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("splash.cache")});
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
    }
}

}  // namespace
}  // namespace havrion
