#include "feeds/unknownvalues.h"

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"

namespace havrion {

bool FeedLacksNutrient(const TFeed &feed, int index)
{
    if (index < 0 || index >= OldAnalysisCount)
        return false;
    if (index == CalciumPhosphorusIndex)
        return !feed.GetNutrient(QStringLiteral("Calcium")) || !feed.GetNutrient(QStringLiteral("Phosphorus"));
    return !feed.GetNutrient(QLatin1String(OldAnalysisNames[size_t(index)]));
}

bool NutrientUnknown(const TFor &feed, int index)
{
    if (index < 0 || index >= OldAnalysisCount || feed.VendrelID() <= 0)
        return false;
    if (feed.Analyser()->GetAnalyse(index) != 0.0)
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
