#pragma once
// New own feeds of a keyed feed list (TFeedList, whose feeds live in the global feed
// collection): a feed made without an analysis or from a template feed of a list, named,
// given its category and added to the collection under the first free own number. The
// new-feed page collects the user's choices; these rules decide what the feed becomes.
// The category line is the line of the new-feed page's category box: 0 pasture, 1 hay,
// 2 haylage, 3 concentrate, 4 vitamins and minerals.

#include <QString>
#include <QStringList>
#include <memory>

namespace havrion {

class TFeed;
class TFeedCollection;
class TFeedList;

// A new own feed (own source, brand "MYFEED") without any nutrient: every value is the
// user's to give.
std::unique_ptr<TFeed> NewKeyedFeedWithMissingAnalyses();

// The feeds a template list offers, by name in the list's order: with sameClass only the
// feeds of the class of the category line (roughage for lines 0 to 2, concentrate for 3,
// vitamins and minerals for 4); otherwise all its feeds. Only feeds the collection holds.
QList<int> KeyedTemplateFeedNumbers(const TFeedList &list, const TFeedCollection &collection, bool sameClass,
                                    int categoryLine);
QStringList KeyedTemplateFeedNames(const TFeedList &list, const TFeedCollection &collection, bool sameClass,
                                   int categoryLine);

// The category line after a template was chosen: a hay, haylage or roots template gives
// line 1 above 80 % dry matter and line 2 otherwise; concentrate and grain line 3;
// vitamins and minerals line 4; pasture line 0; any other type keeps `current`.
int KeyedTemplateCategoryLine(const TFeed &templateFeed, int current);

// The new feed made from a template: a copy of its values with every nutrient marked as a
// template's value (a supplier's or an open source's template) or as the user's own (an own
// template); the user's own feed of brand "MYFEED", no server number, no origin, no
// address, the user text naming the template.
std::unique_ptr<TFeed> KeyedFeedFromTemplate(const TFeed &templateFeed);

// The step before the editor: the typed name, the feed type of the category line, the own
// source and brand.
void ReadyKeyedNewFeed(TFeed &feed, const QString &name, int categoryLine);

// The editor's OK for a new feed: the feed is added to the collection under its first free
// own number (GetFirstFreeUserFeedID, also the feed's VendrelID) and the list gets an
// entry of that number with the price (0 kilos). The number; 0 when the collection would
// not take it.
int AddNewKeyedFeed(TFeedList &list, TFeedCollection &collection, const TFeed &feed, double price);

}  // namespace havrion
