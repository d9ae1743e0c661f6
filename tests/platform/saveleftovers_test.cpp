// The temporary files of saves that never finished: only names of a file beside them plus
// "." and six letters or digits count.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/saveleftovers.h"
#include "support/testenv.h"

namespace havrion {
namespace {

struct LeftoverCase {
    const char *name;
    const char *file;
    bool leftover;
};

class SaveLeftoverName : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(SaveLeftoverName, MatchesOnlyTheSavesTemporaryNames)
{
    const LeftoverCase c = GetParam();
    EXPECT_EQ(IsSaveLeftoverName(QString::fromUtf8(c.name), QString::fromUtf8(c.file)), c.leftover) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Names, SaveLeftoverName,
                         ::testing::Values(LeftoverCase{"Stal.hvs.aB3dEf", "Stal.hvs", true},
                                           LeftoverCase{"Paard A.hvr.XYZ123", "Paard A.hvr", true},
                                           LeftoverCase{"Stal.hvs.aB3dE", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs.aB3dEfg", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs.aB_dEf", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs-aB3dEf", "Stal.hvs", false},
                                           LeftoverCase{"Stal.hvs", "Stal.hvs", false},
                                           LeftoverCase{"Stalx.hvs.aB3dEf", "Stal.hvs", false},
                                           LeftoverCase{".aB3dEf", "", false}));

// A sweep over many files removes every one's leftovers by the time it is finished (or
// ends), and nothing else; it can be used again after finishing.
TEST(SaveLeftoverSweep, RemovesEveryFilesLeftoversByItsEnd)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList files, leftovers, kept;
    for (int i = 0; i < 40; ++i) {
        const QString sub = folder.filePath(QStringLiteral("Paard %1").arg(i));
        ASSERT_TRUE(QDir().mkpath(sub));
        const QString file = sub + QStringLiteral("/Paard %1.hvr").arg(i);
        files << file;
        leftovers << file + QStringLiteral(".Ab3dE%1").arg(i % 10);
        kept << file + QStringLiteral(".Ab3d") << sub + QStringLiteral("/notities.txt");
    }
    for (const QString &file : files + leftovers + kept)
        ASSERT_TRUE(test::writeFileBytes(file, "x")) << file.toStdString();
    {
        SaveLeftoverSweep sweep;
        for (int i = 0; i < 20; ++i)
            sweep.add(files[i]);
        sweep.finish();
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(QFileInfo::exists(leftovers[i]), i >= 20) << i;
        for (int i = 20; i < 40; ++i)
            sweep.add(files[i]);
    }  // the end of the sweep finishes it
    for (const QString &file : leftovers)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString &file : files + kept)
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
}

}  // namespace
}  // namespace havrion
