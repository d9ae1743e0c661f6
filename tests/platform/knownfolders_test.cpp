#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/knownfolders.h"
#include "support/testenv.h"

namespace havrion {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString freshFolder(const QString &name)
{
    const QString path = test::testRoot() + QStringLiteral("/knownfolders/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

}  // namespace

TEST(KnownFolders, FoldersLieInTheUserTreeAndEndWithASlash)
{
    const QString root = test::testRoot();
    EXPECT_TRUE(documentsFolder().startsWith(root + QStringLiteral("/home/")));
    EXPECT_TRUE(documentsFolder().endsWith(QLatin1Char('/')));
    for (const QString &folder : {dataFolder(), tempFolder(), programFolder()}) {
        EXPECT_TRUE(folder.endsWith(QLatin1Char('/'))) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }
    EXPECT_TRUE(dataFolder().startsWith(root + QStringLiteral("/data/")));
    EXPECT_TRUE(dataFolder().endsWith(QStringLiteral("/havrion/")));
    EXPECT_TRUE(tempFolder().startsWith(root));
    // Run from the build tree, the program seeds from the source tree's data folder.
    EXPECT_EQ(dataSourceFolder(), QDir::cleanPath(QStringLiteral(HAVRION_SOURCE_DATA_DIR)) + QLatin1Char('/'));
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("README.md")));
}

TEST(KnownFolders, SeedingCopiesMissingFilesAndKeepsExistingOnes)
{
    const QString from = freshFolder(QStringLiteral("from"));
    const QString to = freshFolder(QStringLiteral("to"));
    writeFile(from + QStringLiteral("/a.ini"), "shipped a");
    writeFile(from + QStringLiteral("/Resources/deep/b.txt"), "shipped b");
    writeFile(from + QStringLiteral("/Images/c.jpg"), "shipped c");
    QFile::setPermissions(from + QStringLiteral("/Images/c.jpg"), QFileDevice::ReadOwner);
    writeFile(to + QStringLiteral("/a.ini"), "the user's a");

    EXPECT_EQ(seedFolder(from, to), 2);
    EXPECT_EQ(readFile(to + QStringLiteral("/a.ini")), QByteArray("the user's a"));
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/deep/b.txt")), QByteArray("shipped b"));
    EXPECT_TRUE(QFileInfo(to + QStringLiteral("/Images/c.jpg")).isWritable());

    // A second seeding copies nothing and changes nothing the user edited.
    writeFile(to + QStringLiteral("/Resources/deep/b.txt"), "edited b");
    EXPECT_EQ(seedFolder(from, to), 0);
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/deep/b.txt")), QByteArray("edited b"));
    EXPECT_EQ(seedFolder(from + QStringLiteral("/none"), to), -1);
}

TEST(KnownFolders, FileLookUpIgnoresCase)
{
    const QString folder = freshFolder(QStringLiteral("lookup"));
    writeFile(folder + QStringLiteral("/Resources/Fpinf31.TXT"), "x");
    writeFile(folder + QStringLiteral("/exact.txt"), "x");
    struct Case { const char *name; const char *found; };
    const Case cases[] = {
        {"resources/fpinf31.txt", "/Resources/Fpinf31.TXT"},
        {"RESOURCES/FPINF31.txt", "/Resources/Fpinf31.TXT"},
        {"exact.txt", "/exact.txt"},
        {"Resources/missing.txt", nullptr},
        {"Resources", nullptr},                   // a folder is no file
        {"Resources/../exact.txt", nullptr},      // look-ups stay inside
        {"", nullptr},
    };
    for (const Case &c : cases) {
        const QString expected = c.found ? folder + QString::fromLatin1(c.found) : QString();
        EXPECT_EQ(findFileIgnoringCase(folder, QString::fromLatin1(c.name)), expected) << c.name;
    }
}

}  // namespace havrion

namespace havrion {

TEST(KnownFolders, TheDataTreeIsSeededAgainWhenItHasGone)
{
    ASSERT_FALSE(dataSourceFolder().isEmpty());
    QDir(dataFolderPath()).removeRecursively();
    const QString folder = dataFolder();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Every shipped file but the notes is in the tree.
    bool complete = false;
    EXPECT_EQ(seedFolder(dataSourceFolder(), folder, &complete), 0);
    EXPECT_TRUE(complete);
}

}  // namespace havrion
