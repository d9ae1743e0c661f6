#include "horses_xml/stableinforules.h"

#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>

#include "foundation/windowopening.h"
#include "horses/stallinforules.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/stable.h"

namespace havrion {

// ---- Meal times ----------------------------------------------------------------------------

int XmlStableMealTimes::count() const { return m_stable.NumberOfMeals(); }

QStringList XmlStableMealTimes::times() const { return m_stable.MealHours(); }

int XmlStableMealTimes::horseCount() const { return m_stable.AntallHester(); }

bool XmlStableMealTimes::horseWindowOpen() const
{
    const QList<THorse *> horses = m_stable.Horses().HorsesInOrder();
    return std::any_of(horses.begin(), horses.end(),
                       [](const THorse *horse) { return OpenedWindow(*horse) != nullptr; });
}

void XmlStableMealTimes::copyToHorses()
{
    for (THorse *horse : m_stable.Horses().HorsesInOrder())
        horse->SetMeals(m_stable.MealHours(), m_stable.NumberOfMeals());
}

void XmlStableMealTimes::store(int newCount, const QStringList &newTimes)
{
    if (newCount == m_stable.NumberOfMeals() && newTimes == m_stable.MealHours())
        return;
    {
        // One announcement for the count and the times together.
        const QSignalBlocker quiet(m_stable);
        m_stable.SetNumberOfMeals(newCount);
        m_stable.SetMealHours(newTimes);
    }
    m_stable.MarkChanged();
}

// ---- Caption and file ------------------------------------------------------------------------

QString StableInfoCaption(const QString &stableName) { return stableName + horsexmltexts::StableInfoCaptionSuffix; }

QString StableFilePath(const TStable &stable)
{
    const QString dir = stable.StallDirNavn();
    return dir.isEmpty() ? QString() : dir + stable.StableName() + QStringLiteral(".xml");
}

bool RestoreStableFromFile(TStable &stable, const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    const Result<std::unique_ptr<TStable>> read = ReadStableFile(fileName);
    if (!read)
        return false;
    const std::unique_ptr<TStable> &stored = *read;
    {
        // One announcement for the whole stored state.
        const QSignalBlocker quiet(stable);
        stable.SetStableName(stored->StableName());
        stable.SetStableOwner(stored->StableOwner());
        stable.SetNumberOfMeals(stored->NumberOfMeals());
        stable.SetIsModelHorseStable(stored->IsModelHorseStable());
        stable.SetMealHours(stored->MealHours());
        stable.SetStableDiary(stored->StableDiary());
        TFeedList &list = stable.FeedList();
        const TFeedList &kept = stored->FeedList();
        list.Clear();
        for (int number : kept.FeedNumbers())
            list.Add(number, kept.GetInfoCopy(number));
        list.SetFeedListName(kept.FeedListName());
    }
    // The meal times the window passed on to the horses go back with the stable's.
    for (THorse *horse : stable.Horses().HorsesInOrder()) {
        const THorse *was = stored->GetHorse(horse->HorseName());
        if (was)
            horse->SetMeals(was->MealHours(), was->NumberOfMeals());
    }
    stable.MarkChanged();
    stable.TakeStartChecksum();
    return true;
}

// ---- The stable-window adapter -------------------------------------------------------------------

QObject *XmlStableWindowSource::object() const { return &m_stable; }
QString XmlStableWindowSource::name() const { return m_stable.StableName(); }
QString XmlStableWindowSource::owner() const { return m_stable.StableOwner(); }
void XmlStableWindowSource::setOwner(const QString &owner) { m_stable.SetStableOwner(owner); }
bool XmlStableWindowSource::isModelStable() const { return m_stable.IsModelHorseStable(); }
void XmlStableWindowSource::setModelStable(bool model) { m_stable.SetIsModelHorseStable(model); }

QStringList XmlStableWindowSource::horseNames() const { return m_stable.GetHorseList(); }
int XmlStableWindowSource::horseCount() const { return m_stable.AntallHester(); }
int XmlStableWindowSource::mealCount() const { return m_stable.NumberOfMeals(); }
int XmlStableWindowSource::feedCount() const { return m_stable.FeedList().Count(); }

void XmlStableWindowSource::clearFeeds()
{
    if (m_stable.FeedList().Count() > 0) {
        m_stable.FeedList().Clear();
        m_stable.MarkChanged();
    }
}

bool XmlStableWindowSource::isModified() const { return m_stable.GetCheckSumNow() != m_stable.StartChecksum(); }
Outcome XmlStableWindowSource::save() { return m_stable.LagreStallen(); }
void XmlStableWindowSource::computeFeedRequirement() { m_stable.BeregnStallensForbehov(); }
bool XmlStableWindowSource::mealChartEnabled() const { return m_stable.StableMealChartEnabled(); }

QString XmlStableWindowSource::feedingCaption(const QString &currencySymbol)
{
    return StableFeedingCaption(m_stable.AntallHester(), m_stable.DagsForKostnad(), currencySymbol);
}

}  // namespace havrion
