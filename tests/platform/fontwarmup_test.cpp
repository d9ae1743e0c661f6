#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/fontwarmup.h"

namespace havrion {
namespace {

// Text measured while the warm-up runs (told of the application object, or never told, as
// when the program ends before it makes one) waits for it where it must and measures as
// it does afterwards; the warm-up ends when finished, told or not; the database then has
// the system's fonts.
class FontDatabaseWarmUpTest : public ::testing::TestWithParam<bool> {};

TEST_P(FontDatabaseWarmUpTest, TextMeasuredMeanwhileMeasuresAsAfterwards)
{
    const bool applicationMade = GetParam();
    const QString text = QStringLiteral("Toon mappen voor documenten");
    int meanwhile = 0;
    {
        FontDatabaseWarmUp warmUp;
        if (applicationMade)
            warmUp.applicationMade();
        meanwhile = QFontMetrics(QGuiApplication::font()).horizontalAdvance(text);
        warmUp.finish();
        warmUp.finish();  // a second finish finds the thread ended
    }
    EXPECT_GT(meanwhile, 0);
    EXPECT_EQ(meanwhile, QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ToldOrNot, FontDatabaseWarmUpTest, ::testing::Bool());

}  // namespace
}  // namespace havrion
