#pragma once
// The feed-list generator over keyed feed lists (TFeedList, whose feeds live in the global
// feed collection): the target list is thinned to the entries the user keeps (generic
// feeds, own feeds, or all), then every entry of the chosen brands of the source list that
// the target lacks (by number and by name) is added as a copy (kilos and price). Nothing
// changes before the generator's OK. Entries whose feed the collection lacks are kept and
// never copied: their brand is unknown.

#include <QString>
#include <QStringList>

#include "feeds/forlistegenerator.h"

namespace havrion {

class TFeedCollection;
class TFeedList;

// The brands the source offers: its feeds' brands without the generic brand (and without
// an empty one), each once (letter case ignored), sorted.
QStringList KeyedGeneratorBrands(const TFeedList &source, const TFeedCollection &collection);
// The number of the source's entries whose feed is of one of the brands.
int KeyedBrandedFeedCount(const TFeedList &source, const TFeedCollection &collection, const QStringList &brands);
// lblBrands: "<n> Merken Geselecteerd (<feeds> Voeder(s))", feeds counted in the source.
QString KeyedGeneratorBrandCountText(const TFeedList &source, const TFeedCollection &collection,
                                     const QStringList &tickedBrands);

// Rebuilds the target from the source by the choice; both lists' selections are cleared
// afterwards. Nothing happens when the target and the source are the same list. The
// number of entries added.
int GenerateKeyedFeedList(TFeedList &target, TFeedList &source, const TFeedCollection &collection,
                          const ForlisteGeneratorChoice &choice);

}  // namespace havrion
