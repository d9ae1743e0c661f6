// A feed list or stable whose name is a line of many megabytes (a damaged or hand-made file)
// does not hold up the start nor take its memory: a name past the longest text a file holds is
// refused as its line is read, with the file and the line, in the start's list of problems;
// a name under it is read, and shown shortened. The program comes up either way.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <csignal>

#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "register/startswitch.h"
#include "support/childprogram.h"
#include "support/testenv.h"

namespace havrion::test {
namespace {

// The folder of that name below the folder; empty when there is none.
QString folderBelow(const QString &folder, const QString &name)
{
    QDirIterator it(folder, {name}, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() + QLatin1Char('/') : QString();
}

enum class Holder { FeedList, Stable };

struct LongNameCase {
    const char *name;
    Holder holder;
    qsizetype chars;  // of the name, on the file's second line
    bool refused;
};

void PrintTo(const LongNameCase &c, std::ostream *os) { *os << c.name; }

// The file's text: its object's header, then the name on one line.
QByteArray fileWithName(const LongNameCase &c)
{
    const QByteArray header =
        c.holder == Holder::FeedList ? "object TForListe\r\n  ForlisteNavn = '" : "object TStall\r\n  stallNavn = '";
    QByteArray text;
    text.reserve(header.size() + c.chars + 16);
    text.append(header).append(QByteArray(c.chars, 'N')).append("'\r\nend\r\n");
    return text;
}

class LongTextStart : public ::testing::TestWithParam<LongNameCase> {};

// Far less than the start took over such files (minutes to hours), and more than a start
// over the plain folder takes on a busy machine.
constexpr int StartMilliseconds = 90000;
// The memory the start over the file may take beyond a start without it: far less than the
// name itself, and room for what one start holds more than another.
constexpr qint64 MoreMemoryBytes = 64 * 1024 * 1024;

TEST_P(LongTextStart, TheStartComesUpSoonWithoutTheMemoryOfTheName)
{
    const LongNameCase &c = GetParam();
    QTemporaryDir home(testRoot() + QStringLiteral("/longtext-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(RunOnceAndEnd(home.path()));
    const QString save = folderBelow(home.path(), QStringLiteral("Save"));
    ASSERT_FALSE(save.isEmpty());

    // The start without the file, for the memory it takes.
    qint64 plainPeak = 0;
    {
        ChildProgram plain(home.path());
        plain.measureMemory();
        ASSERT_TRUE(plain.start());
        ASSERT_TRUE(plain.waitForReady()) << plain.logText();
        plainPeak = plain.peakMemoryBytes();
        plain.signal(SIGTERM);
        ASSERT_TRUE(plain.waitForEnd()) << plain.logText();
    }
    ASSERT_GT(plainPeak, 0);

    QString file;
    if (c.holder == Holder::FeedList) {
        const QStringList countries = QDir(save + QStringLiteral("Feeds")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_FALSE(countries.isEmpty());
        file = save + QStringLiteral("Feeds/") + countries.first() + QStringLiteral("/Lang.hvf");
    } else {
        ASSERT_TRUE(QDir().mkpath(save + QStringLiteral("Lang")));
        file = save + QStringLiteral("Lang/Lang.hvs");
    }
    ASSERT_TRUE(writeFileBytes(file, fileWithName(c)));

    ChildProgram program(home.path());
    program.measureMemory();
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(program.waitForReady(StartMilliseconds)) << program.log().right(2000).toStdString();
    const qint64 peak = program.peakMemoryBytes();
    EXPECT_LT(peak - plainPeak, MoreMemoryBytes) << "peak " << peak << ", without the file " << plainPeak;
    const QByteArray told = foundationtexts::TekstTeLang.arg(ComponentMaxStringChars).toUtf8();
    bool listed = false;
    for (const QByteArray &line : program.log().split('\n'))
        listed = listed || (line.contains(StartProblemLine) && line.contains(told) && line.contains("regel 2") &&
                            line.contains(QFile::encodeName(QDir::toNativeSeparators(file))));
    EXPECT_EQ(listed, c.refused) << program.log().right(2000).toStdString();
    program.signal(SIGTERM);
    EXPECT_TRUE(program.waitForEnd()) << program.log().right(2000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, LongTextStart,
    ::testing::Values(LongNameCase{"feed_list_name_of_192_MiB", Holder::FeedList, qsizetype(192) << 20, true},
                      LongNameCase{"stable_name_of_192_MiB", Holder::Stable, qsizetype(192) << 20, true},
                      LongNameCase{"feed_list_name_of_1_MiB", Holder::FeedList, qsizetype(1) << 20, false},
                      LongNameCase{"feed_list_name_just_under_the_longest_text", Holder::FeedList,
                                   ComponentMaxStringChars - 1024, false},
                      LongNameCase{"stable_name_just_under_the_longest_text", Holder::Stable,
                                   ComponentMaxStringChars - 1024, false}),
    [](const ::testing::TestParamInfo<LongNameCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion::test
