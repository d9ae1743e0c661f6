#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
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

// Files written just now are compared in full at each seeding; files written long ago
// (each write at its own moment) are stamped, and a later seeding reads only the files
// written since. Either way the same files are replaced and kept.
class SeedingUpdates : public ::testing::TestWithParam<bool> {
protected:
    void write(const QString &path, const QByteArray &bytes)
    {
        writeFile(path, bytes);
        age(path);
    }
    // Seeds, and (long ago) what the seeding wrote gets its own moment too.
    int seed(const QString &from, const QString &to, bool *complete = nullptr, QStringList *failures = nullptr)
    {
        const int written = seedFolder(from, to, complete, failures);
        QDirIterator it(to, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).lastModified() > m_moment.addSecs(3600))
                age(file);
        }
        return written;
    }

private:
    void age(const QString &path)
    {
        if (!GetParam())
            return;
        m_moment = m_moment.addSecs(1);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(m_moment, QFileDevice::FileModificationTime));
    }

    QDateTime m_moment = QDateTime::currentDateTimeUtc().addDays(-1);
};

TEST_P(SeedingUpdates, ANewerShippedFileReplacesOnlyAnUntouchedCopy)
{
    const QString from = freshFolder(QStringLiteral("update-from-%1").arg(GetParam()));
    const QString to = freshFolder(QStringLiteral("update-to-%1").arg(GetParam()));
    write(from + QStringLiteral("/Resources/WebService.ini"), "addresses 1");
    write(from + QStringLiteral("/Resources/EPListe.hve"), "list 1");
    write(from + QStringLiteral("/Resources/nld.ini"), "vocabulary 1");
    write(from + QStringLiteral("/Feeds/31/start.xml"), "feeds 1");
    write(to + QStringLiteral("/Feeds/31/start.xml"), "the user's own feeds");  // there before any seeding
    ASSERT_EQ(seed(from, to), 3);
    EXPECT_TRUE(QFileInfo::exists(to + QLatin1Char('/') + QLatin1String(SeedRecordFileName)));

    // The program refreshed one file, the user edited another; a new version ships all four.
    write(to + QStringLiteral("/Resources/WebService.ini"), "addresses from the server");
    write(to + QStringLiteral("/Resources/nld.ini"), "vocabulary the user edited");
    write(from + QStringLiteral("/Resources/WebService.ini"), "addresses 2");
    write(from + QStringLiteral("/Resources/EPListe.hve"), "list 2");
    write(from + QStringLiteral("/Resources/nld.ini"), "vocabulary 2");
    write(from + QStringLiteral("/Feeds/31/start.xml"), "feeds 2");

    bool complete = false;
    QStringList failures;
    EXPECT_EQ(seed(from, to, &complete, &failures), 1);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/EPListe.hve")), QByteArray("list 2"));
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/WebService.ini")), QByteArray("addresses from the server"));
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/nld.ini")), QByteArray("vocabulary the user edited"));
    EXPECT_EQ(readFile(to + QStringLiteral("/Feeds/31/start.xml")), QByteArray("the user's own feeds"));
    EXPECT_TRUE(QFileInfo(to + QStringLiteral("/Resources/EPListe.hve")).isWritable());

    // The replaced copy is known as placed: the version after that replaces it again,
    // and a start without a new version writes nothing.
    EXPECT_EQ(seed(from, to), 0);
    write(from + QStringLiteral("/Resources/EPListe.hve"), "list 3");
    EXPECT_EQ(seed(from, to), 1);
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/EPListe.hve")), QByteArray("list 3"));

    // A copy that happens to equal what ships is untouched and follows later versions.
    write(from + QStringLiteral("/Feeds/31/start.xml"), "the user's own feeds");
    EXPECT_EQ(seed(from, to), 0);
    write(from + QStringLiteral("/Feeds/31/start.xml"), "feeds 3");
    EXPECT_EQ(seed(from, to), 1);
    EXPECT_EQ(readFile(to + QStringLiteral("/Feeds/31/start.xml")), QByteArray("feeds 3"));

    // A copy that has gone is placed again; a copy the user edits after it was known as
    // placed stays, also when the next version ships.
    QFile::remove(to + QStringLiteral("/Resources/EPListe.hve"));
    EXPECT_EQ(seed(from, to), 1);
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/EPListe.hve")), QByteArray("list 3"));
    write(to + QStringLiteral("/Resources/EPListe.hve"), "list X");
    EXPECT_EQ(seed(from, to), 0);
    write(from + QStringLiteral("/Resources/EPListe.hve"), "list 4");
    EXPECT_EQ(seed(from, to), 0);
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/EPListe.hve")), QByteArray("list X"));
    // The user puts back what ships: the copy is known as placed again and follows.
    write(to + QStringLiteral("/Resources/EPListe.hve"), "list 4");
    EXPECT_EQ(seed(from, to), 0);
    write(from + QStringLiteral("/Resources/EPListe.hve"), "list 5");
    EXPECT_EQ(seed(from, to), 1);
    EXPECT_EQ(readFile(to + QStringLiteral("/Resources/EPListe.hve")), QByteArray("list 5"));
}

INSTANTIATE_TEST_SUITE_P(KnownFolders, SeedingUpdates, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "FilesWrittenLongAgo" : "FilesWrittenJustNow";
                         });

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
    EXPECT_EQ(failures.first(), to + QStringLiteral("/Resources: de map kan niet gemaakt worden"));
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
