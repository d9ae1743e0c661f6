#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/safesave.h"
#include "support/filesizelimit.h"
#include "support/testenv.h"

namespace havrion {
namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class SafeSaveTest : public ::testing::TestWithParam<SaveKind> {
protected:
    void SetUp() override
    {
        m_dir = test::testRoot() + QStringLiteral("/safesave-%1/").arg(int(GetParam()));
        QDir(m_dir).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_dir));
    }
    // The folder's entries: a failed or finished save leaves no temporary file behind.
    QStringList entries() const { return QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QString m_dir;
};

TEST_P(SafeSaveTest, ReplacesTheWholeFile)
{
    const QString path = m_dir + QStringLiteral("page.htm");
    writePlain(path, QByteArray(5000, 'o'));
    const QByteArray bytes = "new contents\r\n";
    const Outcome result = SaveFileBytes(path, bytes, GetParam());
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(readAll(path), bytes);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("page.htm")});
}

TEST_P(SafeSaveTest, KeepsTheModeOfTheFileItReplacesAndCanSetOne)
{
    const QString path = m_dir + QStringLiteral("kept.txt");
    writePlain(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(SaveFileBytes(path, "new", GetParam()).ok());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    const QString secret = m_dir + QStringLiteral("secret.xml");
    ASSERT_TRUE(SaveFileBytes(secret, "pw", GetParam(), QFileDevice::ReadOwner | QFileDevice::WriteOwner).ok());
    ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_P(SafeSaveTest, AMissingFolderNamesTheFileAndTheReason)
{
    const QString path = m_dir + QStringLiteral("missing/page.htm");
    const Outcome result = SaveFileBytes(path, "x", GetParam());
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error().isEmpty());
    EXPECT_NE(result.error(), QStringLiteral("Unknown error"));
    EXPECT_EQ(CannotWriteMessage(path, result.error()),
              QStringLiteral("Kan %1 niet schrijven: %2").arg(QDir::toNativeSeparators(path), result.error()));
}

// A user's data file is made before its contents are: a save that cannot make it never
// asks for them, so a writer can tell a file it could not create from one it could not fill.
TEST(SafeSave, AFileThatCannotBeMadeIsNeverAskedForItsContents)
{
    const QString dir = test::testRoot() + QStringLiteral("/safesave-unmade/");
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    bool produced = false;
    const auto produce = [&produced](const SavePieceWriter &write) {
        produced = true;
        write("contents");
    };
    const Outcome missing = SaveFileInPieces(dir + QStringLiteral("missing/list.hvf"), produce);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), QStringLiteral("Bestand of map bestaat niet"));
    EXPECT_FALSE(produced);

    const Outcome unnamed = SaveFileInPieces(QString(), produce);
    EXPECT_EQ(unnamed.error(), QStringLiteral("Geen bestandsnaam"));
    EXPECT_FALSE(produced);

    ASSERT_TRUE(SaveFileInPieces(dir + QStringLiteral("list.hvf"), produce).ok());
    EXPECT_TRUE(produced);
    EXPECT_EQ(readAll(dir + QStringLiteral("list.hvf")), QByteArray("contents"));
}

// A real file-size limit in a child process: the write meets it half way. The old file
// must survive whole, and the reason must be the system's, not "Unknown error".
TEST_P(SafeSaveTest, AFileSizeLimitKeepsTheOldFileAndSaysWhy)
{
    const QString path = m_dir + QStringLiteral("horse.txt");
    const QByteArray old(3000, 'a');
    writePlain(path, old);
    QByteArray report;
    test::reportUnderFileSizeLimit(
        [&path, kind = GetParam()] {
            const Outcome result = SaveFileBytes(path, QByteArray(200000, 'b'), kind);
            return result.ok() ? QByteArray("ok") : result.error().toUtf8();
        },
        &report);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(report, QByteArray("Het bestand is te groot"));
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("horse.txt")});
}

// Contents made piece by piece: the pieces in order, empty ones included; a piece the
// system refuses fails the save, later pieces are refused too, and the old file stays.
TEST_P(SafeSaveTest, PiecesGoInOrderAndARefusedOneKeepsTheOldFile)
{
    const QString path = m_dir + QStringLiteral("list.hvf");
    writePlain(path, "old");
    const Outcome result = SaveFileInPieces(
        path,
        [](const SavePieceWriter &write) {
            EXPECT_TRUE(write("object "));
            EXPECT_TRUE(write(""));
            EXPECT_TRUE(write("TForListe\r\nend\r\n"));
        },
        GetParam());
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(readAll(path), QByteArray("object TForListe\r\nend\r\n"));

    QByteArray report;
    test::reportUnderFileSizeLimit(
        [&path, kind = GetParam()] {
            int accepted = 0;
            const Outcome limited = SaveFileInPieces(
                path,
                [&accepted](const SavePieceWriter &write) {
                    for (int i = 0; i < 20; ++i)
                        accepted += write(QByteArray(4096, 'b')) ? 1 : 0;
                },
                kind);
            return (limited.ok() ? QByteArray("ok") : limited.error().toUtf8()) + ' ' + QByteArray::number(accepted);
        },
        &report);
    if (HasFatalFailure())
        return;
    // a user's data file is written as it comes and stops at the limit; a regenerated one
    // is written whole at the end
    EXPECT_EQ(report, GetParam() == SaveKind::UserData ? QByteArray("Het bestand is te groot 4")
                                                       : QByteArray("Het bestand is te groot 20"));
    EXPECT_EQ(readAll(path), QByteArray("object TForListe\r\nend\r\n"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("list.hvf")});
}

INSTANTIATE_TEST_SUITE_P(Kinds, SafeSaveTest, ::testing::Values(SaveKind::UserData, SaveKind::Regenerated),
                         [](const ::testing::TestParamInfo<SaveKind> &info) {
                             return info.param == SaveKind::UserData ? "UserData" : "Regenerated";
                         });

// The common reasons a save fails for are told in the program's language; any other keeps
// the system's own text.
TEST(SafeSave, SystemReasonsInPlainWords)
{
    const struct {
        int errnum;
        const char *text;
    } cases[] = {{0, "Het bestand is niet volledig geschreven"},
                 {ENOSPC, "Er is geen ruimte meer op de schijf"},
                 {EDQUOT, "Het schijfquotum is overschreden"},
                 {EFBIG, "Het bestand is te groot"},
                 {EACCES, "Geen toestemming"},
                 {EPERM, "Geen toestemming"},
                 {EROFS, "De schijf is alleen-lezen"},
                 {EIO, "Invoer-/uitvoerfout van de schijf"},
                 {ENOENT, "Bestand of map bestaat niet"},
                 {EEXIST, "Het bestand bestaat al"},
                 {ENOTDIR, "Een deel van het pad is geen map"},
                 {EISDIR, "Dit is een map"},
                 {ENAMETOOLONG, "De bestandsnaam is te lang"},
                 {EMFILE, "Te veel geopende bestanden"},
                 {ENFILE, "Te veel geopende bestanden"},
                 {EBUSY, "Het bestand is in gebruik"},
                 {ETXTBSY, "Het bestand is in gebruik"},
                 {ELOOP, "Te veel symbolische koppelingen in het pad"},
                 {ESTALE, "De netwerkschijf is niet meer bereikbaar"}};
    for (const auto &c : cases)
        EXPECT_EQ(SystemErrorText(c.errnum).toStdString(), c.text) << c.errnum;
    // An uncommon reason: the system's text.
    for (int errnum : {EXDEV, EINVAL, ENXIO}) {
        EXPECT_EQ(SystemErrorText(errnum), QString::fromLocal8Bit(std::strerror(errnum))) << errnum;
        EXPECT_FALSE(SystemErrorText(errnum).isEmpty()) << errnum;
    }
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

// A regenerated file is rewritten within its own blocks: longer, shorter and the same
// contents come back exactly; identical bytes leave the file untouched; a file with a
// second name is replaced, not written through, and a link's target is rewritten.
TEST(SafeSave, ARegeneratedFileIsRewrittenExactly)
{
    const QString dir = test::testRoot() + QStringLiteral("/safesave-rewrite/");
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("report.htm");
    const QByteArray contents[] = {QByteArray(3000, 'a'),
                                   "short",
                                   QByteArray(2999, 'c'),
                                   QByteArray(4096, 'd'),
                                   QByteArray(9000, 'e'),
                                   "short",
                                   "shorT"};
    for (const QByteArray &bytes : contents) {
        const Outcome result = SaveFileBytes(path, bytes, SaveKind::Regenerated);
        ASSERT_TRUE(result.ok()) << result.error().toStdString();
        EXPECT_EQ(readAll(path), bytes) << bytes.left(8).constData();
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.htm")});
    }

    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    struct timespec old[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    ASSERT_TRUE(SaveFileBytes(path, "shorT", SaveKind::Regenerated).ok());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000) << "identical bytes are not written again";
    EXPECT_EQ(after.st_ino, before.st_ino);

    const QString second = dir + QStringLiteral("second-name.htm");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    ASSERT_TRUE(SaveFileBytes(path, "newer", SaveKind::Regenerated).ok());
    EXPECT_EQ(readAll(path), QByteArray("newer"));
    EXPECT_EQ(readAll(second), QByteArray("shorT"));

    const QString link = dir + QStringLiteral("link.htm");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(SaveFileBytes(link, "via link", SaveKind::Regenerated).ok());
    EXPECT_EQ(readAll(path), QByteArray("via link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

}  // namespace
}  // namespace havrion
