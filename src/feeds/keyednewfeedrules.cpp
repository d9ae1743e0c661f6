#include "feeds/keyednewfeedrules.h"

#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/feedconstants.h"

namespace havrion {

namespace {
// The brand number of the user's own feeds.
constexpr int kOwnFeedBrandId = 6;

// The feed class (0 roughage, 1 concentrate, 2 vitamins and minerals) of a category line.
int classOfLine(int categoryLine)
{
    if (categoryLine == 3)
        return 1;
    if (categoryLine == 4)
        return 2;
    return 0;
}

void markOwn(TFeed &feed)
{
    feed.SetFeedSource(TFeedSource::ownersource);
    feed.SetBrandName(MyFeedBrand);
    feed.BrandID = kOwnFeedBrandId;
}
}  // namespace

std::unique_ptr<TFeed> NewKeyedFeedWithMissingAnalyses()
{
    auto feed = std::make_unique<TFeed>();
    markOwn(*feed);
    feed->SetFeedType(TFeedType::hay);
    return feed;
}

QList<int> KeyedTemplateFeedNumbers(const TFeedList &list, const TFeedCollection &collection, bool sameClass,
                                    int categoryLine)
{
    QList<int> numbers;
    const int wanted = classOfLine(categoryLine);
    for (int number : ShownFeedNumbers(list, collection)) {
        const FeedPtr feed = collection.GetFeed(number);
        if (!sameClass || FeedClassOfType(feed->FeedType()) == wanted)
            numbers << number;
    }
    return numbers;
}

QStringList KeyedTemplateFeedNames(const TFeedList &list, const TFeedCollection &collection, bool sameClass,
                                   int categoryLine)
{
    QStringList names;
    for (int number : KeyedTemplateFeedNumbers(list, collection, sameClass, categoryLine))
        names << collection.GetFeed(number)->FeedName();
    return names;
}

int KeyedTemplateCategoryLine(const TFeed &templateFeed, int current)
{
    switch (templateFeed.FeedType()) {
    case TFeedType::hay:
    case TFeedType::haylage:
    case TFeedType::roots: return templateFeed.DryMatter() > 80.0 ? 1 : 2;
    case TFeedType::concentrate:
    case TFeedType::grain: return 3;
    case TFeedType::vitminmix: return 4;
    case TFeedType::pasture: return 0;
    default: return current;
    }
}

std::unique_ptr<TFeed> KeyedFeedFromTemplate(const TFeed &templateFeed)
{
    std::unique_ptr<TFeed> feed = templateFeed.GetFeedCopy();
    const TNutrientSource source = templateFeed.FeedSource() == TFeedSource::ownersource
                                       ? TNutrientSource::nsUserdefined
                                       : TNutrientSource::nsTemplated;
    for (const QString &key : feed->NutrientKeys())
        if (TFeedNutrient nutrient = feed->GetNutrient(key))
            nutrient->setNutrientSource(source);
    markOwn(*feed);
    feed->SetFeedTemplate(TFeedTemplate::TemplateFeed_NotTemplate);
    feed->SetUserText(feedtexts::SjabloonVoederGebruikt + QStringLiteral(": ") + templateFeed.FeedName());
    feed->SetVendrelID(0);
    feed->SetOrigin(0);
    feed->SetFeedUrl(QString());
    return feed;
}

void ReadyKeyedNewFeed(TFeed &feed, const QString &name, int categoryLine)
{
    feed.SetFeedName(name);
    feed.SetFeedType(TFeedType(KeyedFeedTypeOfItem(true, categoryLine)));
    markOwn(feed);
}

int AddNewKeyedFeed(TFeedList &list, TFeedCollection &collection, const TFeed &feed, double price)
{
    const int number = collection.GetFirstFreeUserFeedID();
    if (number >= 0)
        return 0;  // no own number is free
    FeedPtr added(feed.GetFeedCopy());
    added->Documentation = feed.Documentation;
    added->SetVendrelID(number);
    if (!collection.AddFeed(number, added))
        return 0;
    list.Remove(number);
    list.Add(number, std::make_unique<TFeedInfo>(0.0, price));
    return number;
}

}  // namespace havrion
