// XML model files nested a million elements deep (a hand-made or damaged stable or feed
// list) do not hold up the start: each is refused with its reason in the start's list, and
// the program comes up.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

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

// A document element with a million elements nested below it (6.8 MB).
QByteArray nested(const QByteArray &documentElement)
{
    constexpr int depth = 1000000;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + documentElement + ">" + QByteArray("<a>").repeated(depth) +
           QByteArray("</a>").repeated(depth) + "</" + documentElement + ">\r\n";
}

TEST(NestedXmlStart, DeeplyNestedStableAndFeedListFilesAreRefusedAndTheProgramComesUp)
{
    QTemporaryDir home(testRoot() + QStringLiteral("/nestedxml-XXXXXX"));
    ASSERT_TRUE(home.isValid());
    ASSERT_NO_FATAL_FAILURE(RunOnceAndEnd(home.path()));
    const QString save = folderBelow(home.path(), QStringLiteral("Save"));
    ASSERT_FALSE(save.isEmpty());
    const QStringList countries = QDir(save + QStringLiteral("Feeds")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(countries.isEmpty());
    const QString feeds = save + QStringLiteral("Feeds/") + countries.first() + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(save + QStringLiteral("Diep")));
    ASSERT_TRUE(writeFileBytes(save + QStringLiteral("Diep/Diep.xml"), nested("Stable")));
    ASSERT_TRUE(writeFileBytes(feeds + QStringLiteral("Diepe lijst.xml"), nested("FeedList")));

    // Well within what the refused files held up the start for (hours).
    ChildProgram program(home.path());
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(program.waitForReady(150000)) << program.logText();
    for (const char *file : {"Diep.xml", "Diepe lijst.xml"}) {
        bool listed = false;
        for (const QByteArray &line : program.log().split('\n'))
            listed = listed || (line.contains(StartProblemLine) && line.contains(file) && line.contains("te diep genest"));
        EXPECT_TRUE(listed) << file << "\n" << program.logText();
    }
    program.signal(SIGTERM);
    EXPECT_TRUE(program.waitForEnd()) << program.logText();
}

}  // namespace
}  // namespace havrion::test
