#include "feeds/unknownvalues.h"

#include <QObject>
#include <atomic>
#include <bitset>
#include <mutex>
#include <unordered_map>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/storedchange.h"

namespace havrion {

bool FeedLacksNutrient(const TFeed &feed, int index)
{
    if (index < 0 || index >= OldAnalysisCount)
        return false;
    if (index == CalciumPhosphorusIndex)
        return !feed.GetNutrient(QStringLiteral("Calcium")) || !feed.GetNutrient(QStringLiteral("Phosphorus"));
    return !feed.GetNutrient(QLatin1String(OldAnalysisNames[size_t(index)]));
}

namespace {

// The marks of the feeds that have any, by feed. Feeds are read on several threads at once
// (a large list's pieces side by side), so the table is guarded. Never freed: a feed may go
// after the program's statics.
struct UnknownMarks {
    std::mutex guard;
    std::unordered_map<const TFor *, std::bitset<OldAnalysisCount>> marks;
    std::atomic<bool> any{false};
};

UnknownMarks &unknownMarks()
{
    static auto *marks = new UnknownMarks;
    return *marks;
}

}  // namespace

void SetNutrientMarkedUnknown(TFor &feed, int index, bool unknown)
{
    if (index < 0 || index >= OldAnalysisCount)
        return;
    UnknownMarks &table = unknownMarks();
    bool changed = false;
    {
        const std::lock_guard<std::mutex> lock(table.guard);
        auto found = table.marks.find(&feed);
        if (found == table.marks.end()) {
            if (!unknown)
                return;
            found = table.marks.emplace(&feed, std::bitset<OldAnalysisCount>()).first;
            table.any = true;
            QObject::connect(&feed, &QObject::destroyed, [key = &feed] {
                UnknownMarks &t = unknownMarks();
                const std::lock_guard<std::mutex> l(t.guard);
                t.marks.erase(key);
            });
        }
        changed = found->second.test(size_t(index)) != unknown;
        found->second.set(size_t(index), unknown);
    }
    if (changed)
        NotifyStoredChange(feed);
}

namespace {

std::bitset<OldAnalysisCount> marksOf(const TFor &feed)
{
    UnknownMarks &table = unknownMarks();
    if (!table.any)
        return {};
    const std::lock_guard<std::mutex> lock(table.guard);
    const auto found = table.marks.find(&feed);
    return found != table.marks.end() ? found->second : std::bitset<OldAnalysisCount>();
}

}  // namespace

bool NutrientMarkedUnknown(const TFor &feed, int index)
{
    return index >= 0 && index < OldAnalysisCount && marksOf(feed).test(size_t(index));
}

QStringList NutrientsMarkedUnknown(const TFor &feed)
{
    QStringList names;
    const std::bitset<OldAnalysisCount> marks = marksOf(feed);
    for (int i = 0; i < OldAnalysisCount; ++i)
        if (marks.test(size_t(i)))
            names << QLatin1String(OldAnalysisNames[size_t(i)]);
    return names;
}

void SetNutrientsMarkedUnknown(TFor &feed, const QStringList &names)
{
    // Most feeds have no marks and get none.
    if (names.isEmpty() && marksOf(feed).none())
        return;
    for (int i = 0; i < OldAnalysisCount; ++i)
        SetNutrientMarkedUnknown(feed, i, names.contains(QLatin1String(OldAnalysisNames[size_t(i)])));
}

bool NutrientUnknown(const TFor &feed, int index)
{
    if (index < 0 || index >= OldAnalysisCount || feed.Analyser()->GetAnalyse(index) != 0.0)
        return false;
    if (NutrientMarkedUnknown(feed, index))
        return true;
    if (feed.VendrelID() <= 0)
        return false;
    // The flags are never empty once the feed exists, and the index is in range: no range error.
    if (feed.NutrAn().isEmpty() || feed.GetNutrAn(index) != TNutrientAnalyse::Analysed)
        return false;
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!collection)
        return false;
    const FeedPtr source = collection->GetFeed(feed.VendrelID());
    return source && FeedLacksNutrient(*source, index);
}

QStringList FeedsLackingNutrient(const TForListe &ration, int index, bool roughageOnly)
{
    QStringList feeds;
    for (const TFor *feed : ration.Liste())
        if (feed->TildeltKg() > 0 && (!roughageOnly || IForKlasse(GrovforKategorier, feed->Fortype())) &&
            NutrientUnknown(*feed, index))
            feeds << feed->Fornavn();
    return feeds;
}

QString UnknownValueMark() { return QStringLiteral("?"); }

QString UnknownFeedsNote(const QStringList &feeds)
{
    if (feeds.isEmpty())
        return {};
    return feedtexts::OnbekendeWaarden + QStringLiteral(": ") + feeds.join(QStringLiteral(", "));
}

bool RationNutrientUnknown(const TForListe &ration, int index)
{
    return index >= 0 && index < StandardNutrientCount && !FeedsLackingNutrient(ration, index).isEmpty();
}

QList<UnknownRationValue> UnknownRationValues(const TForListe &ration)
{
    QList<UnknownRationValue> unknown;
    for (int index = 0; index < StandardNutrientCount; ++index) {
        UnknownRationValue value{index, FeedsLackingNutrient(ration, index)};
        if (!value.feeds.isEmpty())
            unknown << value;
    }
    return unknown;
}

QString UnknownRationValuesText(const TForListe &ration)
{
    QStringList parts;
    for (const UnknownRationValue &v : UnknownRationValues(ration))
        parts << NationalNutrientName(v.index) + QStringLiteral(" (") + v.feeds.join(QStringLiteral(", ")) +
                     QLatin1Char(')');
    return parts.isEmpty() ? QString()
                           : feedtexts::OnbekendeWaarden + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

}  // namespace havrion
