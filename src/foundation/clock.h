#pragma once
// "Today" and "now" for the whole program. Tests install a fixed clock.

#include <QDate>
#include <QDateTime>

namespace havrion {

// The local date and the milliseconds since its local midnight.
struct LocalMoment {
    QDate date;
    int msecsSinceStartOfDay = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The local date and time of day of now(); the system clock answers it without asking
    // the time zone again each time, for calculations that read the clock per horse.
    virtual LocalMoment localNow() const
    {
        const QDateTime moment = now();
        return {moment.date(), moment.time().msecsSinceStartOfDay()};
    }
    QDate today() const { return localNow().date; }
};

// The clock in force (the system clock unless another is installed).
const Clock &clock();
// Installs a clock (not owned); nullptr restores the system clock.
void setClock(const Clock *c);

// A clock that always gives the same moment.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime moment) : m_moment(std::move(moment)) {}
    QDateTime now() const override { return m_moment; }
    void set(const QDateTime &moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

// While it lives, clock() on this thread gives the moment, whichever clock is installed: a
// file read again as of an earlier read's moment makes what that read made (the dates a
// read takes from today, a new object's defaults), however far the time has moved since.
class ClockMomentScope {
public:
    explicit ClockMomentScope(const QDateTime &moment);
    ~ClockMomentScope();
    ClockMomentScope(const ClockMomentScope &) = delete;
    ClockMomentScope &operator=(const ClockMomentScope &) = delete;

private:
    FixedClock m_moment;
    const Clock *m_previous;
};

}  // namespace havrion
