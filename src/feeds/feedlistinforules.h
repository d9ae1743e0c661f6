#pragma once
// Rules of the feed-list window of the XML model (a keyed feed list, TFeedList, whose
// feeds live in the global feed collection): which entries its tree shows, the question
// before the selection is deleted, copying entries from another list, who may change a
// nutrient of a feed in the editor, and what the editor's OK keeps.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "feeds/feedtree.h"
#include "platform/result.h"

namespace havrion {

class TFeed;
class TFeedCollection;
class TFeedList;

// The list's feed numbers, in the list's order, whose feed the collection holds: the
// entries the tree shows (the others cannot be shown nor selected there).
QList<int> ShownFeedNumbers(const TFeedList &list, const TFeedCollection &collection);

// The list's feed tree: list -> category (the feed class of the feed's type) -> brand
// ("ALGEMEEN VOEDER", "Mijn voeders" or the brand) -> feed, with the placing rules of every
// feed tree; the generic roughages, having no order list here, stand in reverse order of
// placing. Feed nodes carry the entry's feed number.
FeedListTreeNode BuildKeyedFeedTree(const TFeedList &list, const TFeedCollection &collection);
// The image of a category node by the feed type of its feed.
int KeyedCategoryImage(int feedType);

// "Bevestig verwijdering" + CR + the names of at most the first 100 selected feeds, each as
// " " + name + ",": the first alone on its line, then five a line. Empty without names.
QString SelectionDeleteQuestion(const QStringList &selectedNames);

// Adds a copy (same number, kilos and price) of every selected donor entry whose number
// the target does not hold; entries the target holds are left as they are. The number of
// entries added.
int CopySelectedEntries(const TFeedList &donor, TFeedList &target);

// The copy page: the names of the donor's feeds of a feed class (0 roughage, 1 concentrate,
// 2 vitamins and minerals): those of brand number 6 first, then those of brand number 5,
// then all others, each part sorted by name.
QStringList KeyedDonorFeedNames(const TFeedList &donor, int feedClass);
// What the copy page copies: the whole list, a feed class, or the named feeds.
enum class KeyedCopy { Whole = 0, Class = 1, Named = 2 };
// Selects what is to be copied in the donor (its earlier selection cleared first).
void SelectKeyedDonorFeeds(TFeedList &donor, KeyedCopy what, int feedClass, const QStringList &names);

// The editor's category box: an own feed chooses among the feed categories 0 to 5, any
// other feed among the categories 6 to 8. The category numbers the box offers, the item
// that shows a feed type, and the feed type an item stands for.
QList<int> KeyedTypeBoxCategories(bool ownFeed);
int KeyedTypeBoxItem(bool ownFeed, int feedType);
int KeyedFeedTypeOfItem(bool ownFeed, int item);

// Whether the editor lets the user change a nutrient of the feed.
enum class NutrientEditRight {
    Allowed,           // the user's own value, or a nutrient the own feed lacks
    AskTemplated,      // a template's value: changed only after Yes (it becomes the user's)
    RefusedAnalysed,   // a laboratory analysis
    BecomesOwn,        // a feed without a guaranteed analysis: the copy becomes an own feed
    RefusedProtected,  // any other feed of a supplier or of the open sources
};
// iconOfFeed: TFeed::FeedIcon of the feed; fullEditing allows every edit.
NutrientEditRight NutrientRightOf(const TFeed &feed, const QString &nutrientKey, int iconOfFeed,
                                  bool fullEditing = false);
// The message shown for a right (empty for Allowed).
QString NutrientRightMessage(NutrientEditRight right);

// The editor's OK over the copy `edited` of the list's feed `feedNumber`: the typed price
// goes into the list (when the list holds the feed); an own feed replaces the collection's
// feed of that number (keeping its analysis documentation); any other feed's changes are
// dropped. True when the collection's feed was replaced.
bool ApplyFeedEdit(TFeedList &list, TFeedCollection &collection, int feedNumber, const TFeed &edited, double price);

// The editor's OK as ApplyFeedEdit, but a copy that became the user's own while the
// collection's feed of that number is not (a supplier's feed without a guaranteed
// analysis) is a new own feed: it is added under the collection's first free own number
// (GetFirstFreeUserFeedID, also its VendrelID), the list's entry moves to that number with
// its kilos, price and selection, and the supplier's feed stays as it was. The number the
// edited feed stands under afterwards.
int StoreFeedEdit(TFeedList &list, TFeedCollection &collection, int feedNumber, const TFeed &edited, double price);

// The feed the "show the ticked feeds" command leaves in the editor: of the list's ticked
// entries, in the order GetIDsOfSelectedFeedsAsStringList gives them, the last whose feed
// the collection holds; none when no ticked entry has a feed.
std::optional<int> LastTickedFeedNumber(const TFeedList &list, const TFeedCollection &collection);

// The brand-list page: "Merk: <item> <n> voeders".
QString KeyedBrandListCaption(const QString &item, int count);
// A new list of that name (no guaranty list) with an entry (0 kilos) for every name the
// collection has a feed of; the price is the list's for that feed when copyPrices is set
// and the list holds it, else 0. Names without a feed are skipped.
std::unique_ptr<TFeedList> MakeKeyedBrandList(const TFeedList &list, const TFeedCollection &collection,
                                              const QString &name, const QStringList &feedNames, bool copyPrices);
// The question before a brand list is written: over an existing file "Bestand naam <file>
// Bestaat al! Overschrijven?", and a line more when a list of the tree has the brand list's
// name (it is replaced); empty when neither holds.
QString BrandListOverwriteQuestion(const QString &fileName, bool fileExists, bool shownInTree);

// ---- Comparison page -------------------------------------------------------------------
// The feeds offered for comparing: the list's generic roughages, generic concentrates and
// generic vitamins and minerals, each part sorted, then all its other feeds, sorted. Only
// feeds the collection holds.
QStringList KeyedComparisonFeedNames(const TFeedList &list, const TFeedCollection &collection);
// The comparison page over the named feeds of the list (list order) and the chosen lines
// of the feed-list window's nutrient lines (ComparisonNutrientLines: the 24 national
// nutrients, line 6 the Ca/P ratio, then the 9 extra ones). Each feed is shown as a feed list
// takes it (FeedAsListFeed: energy and protein in the setting in force), per kilo of feed or
// per kilo of dry matter; the collection's feeds are not touched.
QString CompareKeyedFeedsAsHTML(const TFeedList &list, const TFeedCollection &collection, const QStringList &feedNames,
                                const QList<int> &lines, bool perKgDM);

// ---- Prices page -------------------------------------------------------------------------
// A row of the prices page: a feed of the list and the price typed for it.
struct KeyedPriceRow {
    int feedNumber = 0;
    QString name;
    double price = 0.0;
};
// The list's feeds of a brand (as the brand list shows it: "ALGEMEEN VOEDER", "Mijn
// voeders" or the brand), sorted by name, with the list's prices. Only feeds the
// collection holds.
QList<KeyedPriceRow> KeyedPriceRows(const TFeedList &list, const TFeedCollection &collection,
                                    const QString &shownBrand);
// Whether a list is offered to pass prices on to (guaranty lists are not).
bool KeyedPriceTarget(const TFeedList &list);
// The prices page's OK: every row's price goes into the list, and into each target that
// holds the feed's number. The indexes of the targets that changed (to be saved).
QList<int> ApplyKeyedPrices(TFeedList &list, const QList<KeyedPriceRow> &rows, const QList<TFeedList *> &targets);

// ---- List commands ----------------------------------------------------------------------
// The file a list of the feeds folder is kept in: the folder + the list's name + ".xml".
QString KeyedFeedListFile(const QString &feedsFolder, const QString &listName);
// The list name typed for "save as" or for a new list: trimmed, a trailing ".xml" dropped.
// A name that cannot be a file name (or is empty) is refused with the reason.
Result<QString> ResolveKeyedListName(const QString &typed);
// A copy of the list under a new name: every entry with its kilos and price, neither a
// guaranty list nor a stable's list. The caller owns it.
std::unique_ptr<TFeedList> MakeKeyedListCopy(const TFeedList &list, const QString &name);
// An empty list of that name, neither a guaranty list nor a stable's list.
std::unique_ptr<TFeedList> MakeNewKeyedList(const QString &name);
// Whether the list can be deleted from its window: a stable's list goes with its stable.
bool KeyedListDeletable(const TFeedList &list);

}  // namespace havrion
