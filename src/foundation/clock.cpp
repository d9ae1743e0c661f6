#include "foundation/clock.h"

#include <algorithm>
#include <utility>

namespace havrion {
namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// Time zones change their offset from UTC on whole quarter hours of UTC.
constexpr qint64 kQuarterHour = 15 * 60 * 1000;
// How long a looked-up offset is used; a change of the system's zone shows after this.
constexpr qint64 kOffsetKept = 1000;

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    // A local date-time asks the C library for the zone, which looks at the zone file
    // each time; the offset is kept for a moment instead, per thread.
    LocalMoment localNow() const override
    {
        struct Offset {
            qint64 from = 0;
            qint64 until = 0;  // the offset holds for UTC milliseconds in [from, until)
            qint64 msecs = 0;
        };
        thread_local Offset offset;
        const qint64 utc = QDateTime::currentMSecsSinceEpoch();
        if (utc < offset.from || utc >= offset.until) {
            const QDateTime local = QDateTime::currentDateTime();
            const qint64 at = local.toMSecsSinceEpoch();
            offset.msecs = qint64(local.offsetFromUtc()) * 1000;
            offset.from = at;
            offset.until = std::min(at + kOffsetKept, (at / kQuarterHour + 1) * kQuarterHour);
            if (utc < offset.from || utc >= offset.until)  // the clock moved while asking
                return {local.date(), local.time().msecsSinceStartOfDay()};
        }
        const qint64 local = utc + offset.msecs;
        qint64 days = local / kMsecsPerDay;
        qint64 rest = local % kMsecsPerDay;
        if (rest < 0) {
            rest += kMsecsPerDay;
            --days;
        }
        return {QDate(1970, 1, 1).addDays(days), int(rest)};
    }
};

const SystemClock g_system;
const Clock *g_clock = &g_system;
// A moment in force on this thread only (ClockMomentScope), before the installed clock.
thread_local const Clock *t_moment = nullptr;

}  // namespace

const Clock &clock() { return t_moment ? *t_moment : *g_clock; }

void setClock(const Clock *c) { g_clock = c ? c : &g_system; }

ClockMomentScope::ClockMomentScope(const QDateTime &moment)
    : m_moment(moment), m_previous(std::exchange(t_moment, &m_moment))
{
}

ClockMomentScope::~ClockMomentScope() { t_moment = m_previous; }

}  // namespace havrion
