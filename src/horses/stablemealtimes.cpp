#include "horses/stablemealtimes.h"

#include <QSignalBlocker>

#include <algorithm>

#include "foundation/storedchange.h"
#include "horses/hest.h"
#include "horses/stall.h"

namespace havrion {

namespace {
constexpr int kDaySeconds = 24 * 60 * 60;
}  // namespace

bool StableMealTimes::setCount(int wanted)
{
    wanted = std::clamp(wanted, 1, 8);
    if (wanted == count())
        return false;
    store(wanted, QStringList(wanted, QStringLiteral("0")));
    return true;
}

bool StableMealTimes::setTime(int index, int seconds)
{
    QStringList list = times();
    if (index < 0 || index >= list.size())
        return false;
    const QString entry = QString::number(std::clamp(seconds, 0, kDaySeconds - 1));
    if (list.at(index) == entry)
        return false;
    list[index] = entry;
    store(count(), list);
    return true;
}

// ---- The first model ----------------------------------------------------------------------

int StallMealTimes::count() const { return m_stall.StallNoMeals(); }

QStringList StallMealTimes::times() const { return m_stall.SFTider(); }

int StallMealTimes::horseCount() const { return m_stall.AntallHester(); }

bool StallMealTimes::horseWindowOpen() const
{
    return std::any_of(m_stall.Hester().begin(), m_stall.Hester().end(),
                       [](const THest *horse) { return horse->frmHestChildAktiv(); });
}

void StallMealTimes::copyToHorses()
{
    for (THest *horse : m_stall.Hester()) {
        bool changed = false;
        {
            // One announcement for the times and their count together.
            const QSignalBlocker quiet(horse);
            changed = horse->HFTider() != m_stall.SFTider() || horse->HestNoMeals() != m_stall.StallNoMeals();
            horse->SetHFTider(m_stall.SFTider());
            horse->SetHestNoMeals(m_stall.StallNoMeals());
        }
        if (changed)
            NotifyStoredChange(*horse);
    }
}

void StallMealTimes::store(int newCount, const QStringList &newTimes)
{
    const bool changed = newCount != m_stall.StallNoMeals() || newTimes != m_stall.SFTider();
    {
        const QSignalBlocker quiet(m_stall);
        m_stall.SetStallNoMeals(newCount);
        m_stall.SetSFTider(newTimes);
    }
    if (changed)
        NotifyStoredChange(m_stall);
}

}  // namespace havrion
