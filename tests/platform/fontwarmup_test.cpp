#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <cstring>

#include "platform/fontwarmup.h"
#include "support/addressspacelimit.h"

namespace havrion {
namespace {

// Each test runs in a process of its own, in which no text has been measured yet: the text
// measured here loads the font configuration while the thread loads it too.
TEST(FontConfigWarmUp, TextMeasuredWhileTheConfigurationLoadsMeasuresAsAfterwards)
{
    const QString text = QStringLiteral("Toon mappen voor documenten");
    int meanwhile = 0;
    QString family;
    {
        const FontConfigWarmUp warmUp;
        EXPECT_TRUE(warmUp.started());
        meanwhile = QFontMetrics(QGuiApplication::font()).horizontalAdvance(text);
        family = QFontInfo(QGuiApplication::font()).family();
    }
    EXPECT_GT(meanwhile, 0);
    EXPECT_FALSE(family.isEmpty());
    EXPECT_EQ(meanwhile, QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
    EXPECT_EQ(family, QFontInfo(QGuiApplication::font()).family());
    EXPECT_TRUE(QFontDatabase::families().contains(family));
}

// The X platform removes a startup notification's identifier from the environment while
// the thread may read it: the warm-up moves it to the end, so that removing it moves no
// other variable. Its value stays as it was.
TEST(FontConfigWarmUp, StartupIdentifierIsTheEnvironmentsLastEntry)
{
    ASSERT_TRUE(qputenv("DESKTOP_STARTUP_ID", "havrion-1_TIME42"));
    ASSERT_TRUE(qputenv("HAVRION_AFTER_THE_IDENTIFIER", "1"));
    const FontConfigWarmUp warmUp;
    int count = 0;
    while (environ[count])
        ++count;
    ASSERT_GT(count, 1);
    EXPECT_STREQ(environ[count - 1], "DESKTOP_STARTUP_ID=havrion-1_TIME42");
    int identifiers = 0;
    for (int i = 0; i < count; ++i)
        identifiers += std::strncmp(environ[i], "DESKTOP_STARTUP_ID=", 19) == 0 ? 1 : 0;
    EXPECT_EQ(identifiers, 1);
    EXPECT_EQ(qgetenv("HAVRION_AFTER_THE_IDENTIFIER"), "1");
}


// In a process at its address-space limit, where no thread can be had: the warm-up starts
// none and the process goes on (the first text measured loads the configuration), instead of
// ending on the failed start. Ends the process with 0 when it went on so.
[[noreturn]] void warmUpWithoutAThread()
{
    if (!test::limitAddressSpaceToWhatIsMapped())
        std::_Exit(2);
    const FontConfigWarmUp warmUp;
    std::_Exit(warmUp.started() ? 3 : 0);
}

TEST(FontConfigWarmUp, WithoutAThreadToBeHadTheStartGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(warmUpWithoutAThread(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace havrion
