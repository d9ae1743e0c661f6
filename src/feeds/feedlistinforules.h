#pragma once
// Rules of the feed-list window of the XML model (a keyed feed list, TFeedList, whose
// feeds live in the global feed collection): which entries its tree shows, the question
// before the selection is deleted, copying entries from another list, who may change a
// nutrient of a feed in the editor, and what the editor's OK keeps.

#include <QList>
#include <QString>
#include <QStringList>

#include "feeds/feedtree.h"

namespace havrion {

class TFeed;
class TFeedCollection;
class TFeedList;

// The window's own texts.
namespace FeedListInfoTexts {
inline const QString GeenSelectie = QStringLiteral("Geen selectie");
inline const QString BevestigVerwijdering = QStringLiteral("Bevestig verwijdering");
inline const QString Laboratoriumanalyse = QStringLiteral("Laboratoriumanalyse");
inline const QString VeranderenNietToegestaan = QStringLiteral("Veranderen niet toegestaan");
inline const QString TemplateWaarde = QStringLiteral("Waarde van template voeder in Havrion");
inline const QString VeranderenNutrientgehalte = QStringLiteral("Veranderen nutri\u00EBntgehalte?");
inline const QString GarantieOntbreekt = QStringLiteral(
    "Gegarandeerde n\u00FCtrientsamenstelling ontbreekt. Waarden van gebruiker of open bronnen");
inline const QString BeschermdVoeder = QStringLiteral("Beschermd voeder. Samenstelling kan niet aangepast worden");
}  // namespace FeedListInfoTexts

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

}  // namespace havrion
