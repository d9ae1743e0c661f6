#pragma once
// Figures a feed does not have. A feed of the global feed collection may leave a nutrient
// out (no published table gives it); in a feed list that nutrient reads 0, and the ration
// counts it as 0. Such a figure is unknown, not an established zero: the feed pages show
// it as unknown and the ration says which of its nutrients rest on unknown figures.

#include <QList>
#include <QString>
#include <QStringList>

namespace havrion {

class TFeed;
class TFor;
class TForListe;

// True when the feed of the global feed collection leaves out the nutrient at the analysis
// index (0..32): no published table gives it (for the calcium/phosphorus ratio: calcium or
// phosphorus). Its figure is unknown wherever the feed is given.
bool FeedLacksNutrient(const TFeed &feed, int index);

// True when the feed's figure at the analysis index (0..32) is unknown: the figure reads 0
// and either it is marked unknown (below), or it reads so as the feed's analysis gave it
// (not typed by the user, not from a template) and the feed of the global collection it
// came from (its VendrelID) leaves that nutrient out (for the calcium/phosphorus ratio:
// calcium or phosphorus). Other own feeds, feeds unknown to the collection and figures
// other than 0 are known.
bool NutrientUnknown(const TFor &feed, int index);

// Figures marked unknown: a feed made from a template keeps the figures the template lacked
// unknown, not as known zeros, until the user types one. The marks go with the feed into
// its file (by nutrient name, "Onbekend") and into its copies.
void SetNutrientMarkedUnknown(TFor &feed, int index, bool unknown);
bool NutrientMarkedUnknown(const TFor &feed, int index);
QStringList NutrientsMarkedUnknown(const TFor &feed);
void SetNutrientsMarkedUnknown(TFor &feed, const QStringList &names);

// The feeds the ration gives (kilos above 0) whose figure at the analysis index (0..32) is
// unknown, in list order; with roughageOnly only the roughages among them.
QStringList FeedsLackingNutrient(const TForListe &ration, int index, bool roughageOnly = false);

// The mark after a figure that rests on unknown figures (in grey where colour is shown).
QString UnknownValueMark();
// "Berust op onbekende waarden: Weidehooi, Haver" (the feeds given); empty for none.
QString UnknownFeedsNote(const QStringList &feeds);

// A nutrient of a ration whose sum rests on unknown figures, with the feeds that lack it.
struct UnknownRationValue {
    int index = -1;
    QStringList feeds;
};
// The nutrients (analysis indices 0..23) of the feeds the ration gives (kilos above 0)
// that rest on an unknown figure, in index order.
QList<UnknownRationValue> UnknownRationValues(const TForListe &ration);
// True when the ration's sum of the nutrient at the analysis index is one of those.
bool RationNutrientUnknown(const TForListe &ration, int index);
// "Berust op onbekende waarden: Energie (Voordroogkuil), Eiwit (...)" with the national
// nutrient names; empty when the ration rests on no unknown figure.
QString UnknownRationValuesText(const TForListe &ration);

}  // namespace havrion
