#include "feeds/feedlistinforules.h"

#include <algorithm>

#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/feedconstants.h"

namespace havrion {

namespace T = FeedListInfoTexts;

namespace {
constexpr int kMostNamesAsked = 100;
constexpr int kNamesPerLine = 5;
// Feeds without a guaranteed analysis.
constexpr int kIconNoGuaranty = 34;
constexpr int kIconNoGuarantyOther = 46;
}  // namespace

QList<int> ShownFeedNumbers(const TFeedList &list, const TFeedCollection &collection)
{
    QList<int> shown;
    for (int number : list.FeedNumbers())
        if (collection.HasFeed(number))
            shown.append(number);
    return shown;
}

int KeyedCategoryImage(int feedType)
{
    switch (TFeedType(feedType)) {
    case TFeedType::pasture:
    case TFeedType::haylage:
    case TFeedType::hay:
    case TFeedType::roots:
    case TFeedType::feedmix_tmr: return FeedTreeImages::Roughage;
    case TFeedType::concentrate:
    case TFeedType::grain: return FeedTreeImages::Concentrate;
    case TFeedType::vitminmix: return FeedTreeImages::Vitamins;
    case TFeedType::digestive:
    case TFeedType::medical: break;
    }
    return FeedTreeImages::Fourth;
}

FeedListTreeNode BuildKeyedFeedTree(const TFeedList &list, const TFeedCollection &collection)
{
    FeedTreeRules rules;
    rules.rootText = list.FeedListName;
    rules.ownBrandText = brandwords::MyFeeds;
    rules.genericBrandText = brandwords::GenericFeed;
    FeedListTreeBuilder builder(rules, QStringList());
    for (int number : ShownFeedNumbers(list, collection)) {
        const FeedPtr feed = collection.GetFeed(number);
        const int type = int(feed->FeedType());
        FeedTreeEntry entry;
        entry.name = feed->FeedName();
        entry.brand = feed->BrandName();
        entry.groupOrder = FeedClassOfType(type);
        entry.categoryText = FeedClassName(type);
        entry.categoryImage = KeyedCategoryImage(type);
        entry.icon = feed->FeedIcon();
        entry.feedNumber = number;
        builder.place(entry);
    }
    return builder.takeRoot();
}

QString SelectionDeleteQuestion(const QStringList &selectedNames)
{
    if (selectedNames.isEmpty())
        return QString();
    QStringList lines;
    QString line;
    const int count = std::min(int(selectedNames.size()), kMostNamesAsked);
    for (int i = 0; i < count; ++i) {
        line += QLatin1Char(' ') + selectedNames.at(i) + QLatin1Char(',');
        // The first name alone, then five a line.
        if (i == 0 || i % kNamesPerLine == 0) {
            lines.append(line);
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return T::BevestigVerwijdering + QLatin1Char('\r') + lines.join(QLatin1Char('\r'));
}

int CopySelectedEntries(const TFeedList &donor, TFeedList &target)
{
    int added = 0;
    for (int number : donor.FeedNumbers()) {
        const TFeedInfo *entry = donor.GetInfo(number);
        if (!entry || !entry->Selected() || target.HasFeed(number))
            continue;
        if (target.Add(number, donor.GetInfoCopy(number)))
            ++added;
    }
    return added;
}

NutrientEditRight NutrientRightOf(const TFeed &feed, const QString &nutrientKey, int iconOfFeed, bool fullEditing)
{
    if (fullEditing)
        return NutrientEditRight::Allowed;
    if (feed.FeedSource() != TFeedSource::ownersource) {
        if (iconOfFeed == kIconNoGuaranty || iconOfFeed == kIconNoGuarantyOther)
            return NutrientEditRight::BecomesOwn;
        return NutrientEditRight::RefusedProtected;
    }
    const TConstFeedNutrient nutrient = feed.GetNutrient(nutrientKey);
    if (!nutrient)
        return NutrientEditRight::Allowed;
    switch (nutrient->NutrientSource()) {
    case TNutrientSource::nsAnalysed: return NutrientEditRight::RefusedAnalysed;
    case TNutrientSource::nsTemplated: return NutrientEditRight::AskTemplated;
    case TNutrientSource::nsUserdefined: break;
    }
    return NutrientEditRight::Allowed;
}

QString NutrientRightMessage(NutrientEditRight right)
{
    switch (right) {
    case NutrientEditRight::Allowed: return QString();
    case NutrientEditRight::AskTemplated: return T::TemplateWaarde + QLatin1Char('\n') + T::VeranderenNutrientgehalte;
    case NutrientEditRight::RefusedAnalysed: return T::Laboratoriumanalyse + QLatin1Char('\n') + T::VeranderenNietToegestaan;
    case NutrientEditRight::BecomesOwn: return T::GarantieOntbreekt;
    case NutrientEditRight::RefusedProtected: return T::BeschermdVoeder;
    }
    return QString();
}

bool ApplyFeedEdit(TFeedList &list, TFeedCollection &collection, int feedNumber, const TFeed &edited, double price)
{
    if (list.HasFeed(feedNumber))
        list.SetPrice(feedNumber, price);
    if (edited.FeedSource() != TFeedSource::ownersource)
        return false;
    FeedPtr replacement(edited.GetFeedCopy());
    // The editor works on a copy without the analysis documentation: the stored feed's stays.
    if (const FeedPtr before = collection.GetFeed(feedNumber); before && edited.Documentation.isEmpty())
        replacement->Documentation = before->Documentation;
    else
        replacement->Documentation = edited.Documentation;
    collection.Removefeed(feedNumber);
    return collection.AddFeed(feedNumber, replacement);
}

}  // namespace havrion
