#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "foundation/clock.h"

namespace havrion {
namespace {

// Sets the TZ variable for one test and restores it.
class ZoneScope {
public:
    explicit ZoneScope(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_saved;
};

// The system clock's local date and time of day, which it works out from a kept offset,
// agree with the local date-time Qt gives, in zones east and west of UTC, on odd quarter
// hours and in half-hour zones.
TEST(ClockTest, SystemLocalMomentAgreesWithTheLocalDateTime)
{
    setClock(nullptr);
    for (const char *zone :
         {"UTC", "Pacific/Kiritimati", "Pacific/Pago_Pago", "Asia/Kathmandu", "America/St_Johns", "Europe/Amsterdam"}) {
        ZoneScope scope(zone);
        // a new thread keeps no offset of an earlier zone
        std::thread([zone] {
            for (int i = 0; i < 3; ++i) {
                const QDateTime before = QDateTime::currentDateTime();
                const LocalMoment moment = clock().localNow();
                const QDateTime after = QDateTime::currentDateTime();
                const QDateTime read(moment.date, QTime::fromMSecsSinceStartOfDay(moment.msecsSinceStartOfDay));
                const QDateTime from(before.date(), before.time());
                const QDateTime to(after.date(), after.time());
                EXPECT_LE(from, read) << zone;
                EXPECT_LE(read, to) << zone;
                EXPECT_EQ(clock().today(), moment.date) << zone;
            }
        }).join();
    }
}

}  // namespace
}  // namespace havrion
