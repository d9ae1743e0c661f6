#include "horses/stablewindowsource.h"

#include "feeds/forliste.h"
#include "horses/stall.h"
#include "horses/stallinforules.h"

namespace havrion {

QObject *StallWindowSource::object() const { return &m_stall; }
QString StallWindowSource::name() const { return m_stall.stallNavn(); }
QString StallWindowSource::owner() const { return m_stall.StallEier(); }
void StallWindowSource::setOwner(const QString &owner) { m_stall.SetStallEier(owner); }
bool StallWindowSource::isModelStable() const { return m_stall.ErModellHestStall(); }
void StallWindowSource::setModelStable(bool model) { m_stall.SetErModellHestStall(model); }

QStringList StallWindowSource::horseNames() const
{
    QStringList names = m_stall.Hesteliste();
    names.sort(Qt::CaseSensitive);
    return names;
}

int StallWindowSource::horseCount() const { return m_stall.AntallHester(); }
int StallWindowSource::mealCount() const { return m_stall.StallNoMeals(); }
int StallWindowSource::feedCount() const { return m_stall.ForListe()->AntallFor(); }

void StallWindowSource::clearFeeds()
{
    TForListe *list = m_stall.ForListe();
    for (int i = list->AntallFor() - 1; i >= 0; --i)
        list->Remove(list->GetFor(i));
}

bool StallWindowSource::isModified() const { return m_stall.CheckSum() != m_stall.StartChecksum(); }
Outcome StallWindowSource::save() { return m_stall.LagreStallen(); }
Outcome StallWindowSource::feedsRead() const { return m_stall.ForListe()->FeedBlockRead(); }
void StallWindowSource::computeFeedRequirement() { m_stall.BeregnStallensForbehov(); }
bool StallWindowSource::mealChartEnabled() const { return m_stall.StableMealChartEnabled(); }

QString StallWindowSource::feedingCaption(const QString &currencySymbol)
{
    return StableFeedingCaption(m_stall, currencySymbol);
}

}  // namespace havrion
