#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/localtimezone.h"

namespace havrion {
namespace {

// Puts TZ back as the test found it.
class TimeZoneEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char *tz = std::getenv("TZ"))
            m_saved = tz;
    }
    void TearDown() override
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Local offsets at a winter and a summer moment, as the program's dates meet them.
    static std::pair<int, int> localOffsets()
    {
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0));
        const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0));
        return {winter.offsetFromUtc(), summer.offsetFromUtc()};
    }

private:
    std::optional<std::string> m_saved;
};

TEST_F(TimeZoneEnvironment, WithoutTzTheSystemZoneIsPinnedAndLocalTimesStayTheSame)
{
    unsetenv("TZ");
    tzset();
    const auto before = localOffsets();

    EXPECT_TRUE(PinLocalTimeZone());

    ASSERT_NE(std::getenv("TZ"), nullptr);
    EXPECT_STREQ(std::getenv("TZ"), ":/etc/localtime");
    EXPECT_EQ(localOffsets(), before);
    EXPECT_FALSE(PinLocalTimeZone());  // a second call finds TZ set
}

TEST_F(TimeZoneEnvironment, AZoneTheUserChoseIsLeftAlone)
{
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);  // a rule of its own: no zone files needed
    tzset();

    EXPECT_FALSE(PinLocalTimeZone());

    EXPECT_STREQ(std::getenv("TZ"), "EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(localOffsets(), std::make_pair(-5 * 3600, -4 * 3600));
}

}  // namespace
}  // namespace havrion
