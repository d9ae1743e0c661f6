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

TEST(KnownFolders, ANewerShippedFileReplacesOnlyAnUntouchedCopy)
{
    const QString from = freshFolder(QStringLiteral("update-from"));
    const QString to = freshFolder(QStringLiteral("update-to"));
    writeFile(from + QStringLiteral("/Resources/WebService.ini"), "addresses 1");
    writeFile(from + QStringLiteral("/Resources/EPListe.hve"), "list 1");
    writeFile(from + QStringLiteral("/Resources/nld.ini"), "vocabulary 1");
    writeFile(from + QStringLiteral("/Feeds/31/start.xml"), "feeds 1");
    writeFile(to + QStringLiteral("/Feeds/31/start.xml"), "the user's own feeds");  // there before any seeding
    ASSERT_EQ(seedFolder(from, to), 3);
    EXPECT_TRUE(QFileInfo::exists(to + QLatin1Char('/') + QLatin1String(SeedRecordFileName)));

    // The program refreshed one file, the user edited another; a new version ships all four.
    writeFile(to + QStringLiteral("/Resources/WebService.ini"), "addresses from the server");
    writeFile(to + QStringLiteral("/Resources/nld.ini"), "vocabulary the user edited");
    writeFile(from + QStringLiteral("/Resources/WebService.ini"), "addresses 2");
    writeFile(from + QStringLiteral("/Resources/EPListe.hve"), "list 2");
    writeFile(from + QStringLiteral("/Resources/nld.ini"), "vocabulary 2");
    writeFile(from + QStringLiteral("/Feeds/31/start.xml"), "feeds 2");

    bool complete = false;
    QStringList failures;
    EXPECT_EQ(seedFolder(from, to, &complete, &failures), 1);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/EPListe.hve")), QByteArray("list 2"));
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/WebService.ini")), QByteArray("addresses from the server"));
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/nld.ini")), QByteArray("vocabulary the user edited"));
    EXPECT_EQ(readFile(to + QStringLiteral("/Feeds/31/start.xml")), QByteArray("the user's own feeds"));
    EXPECT_TRUE(QFileInfo(to + QStringLiteral("/Resources/EPListe.hve")).isWritable());

    // The replaced copy is known as placed: the version after that replaces it again,
    // and a start without a new version writes nothing.
    EXPECT_EQ(seedFolder(from, to), 0);
    writeFile(from + QStringLiteral("/Resources/EPListe.hve"), "list 3");
    EXPECT_EQ(seedFolder(from, to), 1);
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/EPListe.hve")), QByteArray("list 3"));

    // A copy that happens to equal what ships is untouched and follows later versions.
    writeFile(from + QStringLiteral("/Feeds/31/start.xml"), "the user's own feeds");
    EXPECT_EQ(seedFolder(from, to), 0);
    writeFile(from + QStringLiteral("/Feeds/31/start.xml"), "feeds 3");
    EXPECT_EQ(seedFolder(from, to), 1);
    EXPECT_EQ(readFile(to + QStringLiteral("/Feeds/31/start.xml")), QByteArray("feeds 3"));
}

TEST(KnownFolders, SeedingFailuresAreReported)
{
    const QString from = freshFolder(QStringLiteral("fail-from"));
    const QString to = freshFolder(QStringLiteral("fail-to"));
    writeFile(from + QStringLiteral("/Resources/nld.ini"), "vocabulary");
    writeFile(from + QStringLiteral("/Images/horse.jpg"), "picture");
    writeFile(to + QStringLiteral("/Resources"), "a file where the folder belongs");

    bool complete = true;
    QStringList failures;
    EXPECT_EQ(seedFolder(from, to, &complete, &failures), 1);
    EXPECT_FALSE(complete);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(QStringLiteral("Resources"))) << failures.first().toStdString();
    EXPECT_EQ(readFile(to + QStringLiteral("/Images/horse.jpg")), QByteArray("picture"));
}

TEST(KnownFolders, FileLookUpIgnoresCase)
{
    const QString folder = freshFolder(QStringLiteral("lookup"));
    writeFile(folder + QStringLiteral("/Resources/Fpinf31.TXT"), "x");
    writeFile(folder + QStringLiteral("/exact.txt"), "x");
    struct Case {
        const char *name;
        const char *found;
    };
    const Case cases[] = {
        {"resources/fpinf31.txt", "/Resources/Fpinf31.TXT"},
        {"RESOURCES/FPINF31.txt", "/Resources/Fpinf31.TXT"},
        {"exact.txt", "/exact.txt"},
        {"Resources/missing.txt", nullptr},
        {"Resources", nullptr},               // a folder is no file
        {"Resources/../exact.txt", nullptr},  // look-ups stay inside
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
