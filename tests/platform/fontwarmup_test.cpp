#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/fontwarmup.h"

namespace havrion {
namespace {

// Text measured while the database is being filled on the other thread waits for it and
// measures as it does afterwards; the database then has the system's fonts.
TEST(FontDatabaseWarmUp, TextMeasuredMeanwhileMeasuresAsAfterwards)
{
    const QString text = QStringLiteral("Toon mappen voor documenten");
    int meanwhile = 0;
    {
        const FontDatabaseWarmUp warmUp;
        meanwhile = QFontMetrics(QGuiApplication::font()).horizontalAdvance(text);
    }
    EXPECT_GT(meanwhile, 0);
    EXPECT_EQ(meanwhile, QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

}  // namespace
}  // namespace havrion
