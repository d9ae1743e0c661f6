/*
 * Checks that ComponentFileBytes gives exactly the bytes of a file, although successive objects
 * read through a kept buffer. The tests write files into a temporary folder, with contents that
 * differ by seed and position, and read them in an order that would expose leftovers: a longer
 * file before a shorter one, two readers alive together, a failed open before a good read. Scopes
 * matter here, as they decide which readers are alive at the same time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "foundation/componentfilebytes.h"
#include "foundation/componenttext.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Bytes that differ from position to position and from file to file, so that a byte left
// over from an earlier file in the kept buffer shows.
QByteArray patterned(qsizetype size, char seed)
{
    // Uninitialized is enough because the loop below writes each position once.
    QByteArray bytes(size, Qt::Uninitialized);
    // As 7 is odd, i * 7 runs through 256 different byte values before it repeats, and i >> 8
    // shifts the next run by one. Index 0 gives the seed; index 256 gives seed + 1792 + 1, which
    // is seed + 1 in a byte, so neighbouring blocks of 256 differ too.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 + (i >> 8));
    return bytes;
}

class ComponentFileBytesTest : public ::testing::Test {
protected:
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(test::writeFileBytes(path, bytes));
        return path;
    }
    QTemporaryDir folder;
};

class ComponentFileBytesSizes : public ComponentFileBytesTest, public ::testing::WithParamInterface<qsizetype> {};

// Empty files, files around the sizes where the buffer grows, and one above the size the
// buffer is kept at; each read after a larger file and after a smaller one.
TEST_P(ComponentFileBytesSizes, ReadsEveryByteOfTheFileAndNothingElse)
{
    const qsizetype size = GetParam();
    const QByteArray larger = patterned(size + 70000, 'x');
    const QByteArray bytes = patterned(size, 'a');
    const QString largerFile = file(QStringLiteral("larger.txt"), larger);
    const QString own = file(QStringLiteral("own.txt"), bytes);
    const QString smaller = file(QStringLiteral("smaller.txt"), patterned(size / 3, 'q'));
    {
        // The inner scope ends this reader first, so the next read follows one of a file 70000
        // bytes longer.
        const ComponentFileBytes first(largerFile);
        EXPECT_EQ(first.bytes(), larger);
    }
    {
        const ComponentFileBytes read(own);
        EXPECT_EQ(read.bytes().size(), size);
        EXPECT_EQ(read.bytes(), bytes);
    }
    {
        const ComponentFileBytes read(smaller);
        EXPECT_EQ(read.bytes(), patterned(size / 3, 'q'));
    }
    const ComponentFileBytes again(own);
    EXPECT_EQ(again.bytes(), bytes);
    EXPECT_EQ(again.bytes(), *ReadComponentFile(own));
}

// For sizes 0 and 1 the third file, of size / 3 bytes, is empty as well.
INSTANTIATE_TEST_SUITE_P(Sizes, ComponentFileBytesSizes,
                         ::testing::Values(qsizetype(0), qsizetype(1), qsizetype(4095), qsizetype(4096),
                                           qsizetype(17000), qsizetype(5 * 1024 * 1024 + 3)));

TEST_F(ComponentFileBytesTest, AReadWhileAnotherIsAliveKeepsBothFilesApart)
{
    const QByteArray a = patterned(20000, 'a');
    const QByteArray b = patterned(30000, 'b');
    const QString fileA = file(QStringLiteral("a.txt"), a);
    const QString fileB = file(QStringLiteral("b.txt"), b);
    // This reader outlives the inner one, so its bytes can be checked both during and after the
    // inner reader's life.
    const ComponentFileBytes outer(fileA);
    {
        const ComponentFileBytes inner(fileB);
        EXPECT_EQ(inner.bytes(), b);
        EXPECT_EQ(outer.bytes(), a);
    }
    EXPECT_EQ(outer.bytes(), a);
    const ComponentFileBytes next(fileB);
    EXPECT_EQ(next.bytes(), b);
}

TEST_F(ComponentFileBytesTest, ACopyOfTheBytesStaysAsReadWhenTheBufferServesTheNextFile)
{
    const QByteArray a = patterned(20000, 'a');
    const QString fileA = file(QStringLiteral("a.txt"), a);
    const QString fileB = file(QStringLiteral("b.txt"), patterned(20000, 'b'));
    QByteArray kept;
    {
        const ComponentFileBytes read(fileA);
        kept = read.bytes();
    }
    // Same length as the first file, so an overwritten copy would differ in content and not in
    // size.
    const ComponentFileBytes next(fileB);
    EXPECT_EQ(kept, a);
}

TEST_F(ComponentFileBytesTest, AFileThatCannotBeOpenedIsNamedInTheError)
{
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing.hvs"));
    {
        const ComponentFileBytes read(missing);
        EXPECT_FALSE(read.outcome().ok());
        EXPECT_TRUE(read.outcome().error().contains(missing));
        EXPECT_TRUE(read.bytes().isEmpty());
    }
    // The failure leaves the next read whole.
    const QByteArray bytes = patterned(5000, 'z');
    const ComponentFileBytes read(file(QStringLiteral("after.txt"), bytes));
    EXPECT_EQ(read.bytes(), bytes);
}

}  // namespace
}  // namespace havrion
