#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>

#include "platform/processstart.h"
#include "platform/safesave.h"
#include "support/filesizelimit.h"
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
        QByteArray report;
        test::reportUnderFileSizeLimit(
            [&] {
                const Outcome saved = SaveFileBytes(path, QByteArray(65536, 'x'), kind);
                return saved.ok() ? QByteArray("saved") : saved.error().toUtf8();
            },
            &report,
            [] {
                std::signal(SIGXFSZ, SIG_DFL);  // as a process starts
                PrepareProcess();
            });
        EXPECT_EQ(report.toStdString(), "Het bestand is te groot");
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("splash.cache")});
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
    }
}

}  // namespace
}  // namespace havrion
