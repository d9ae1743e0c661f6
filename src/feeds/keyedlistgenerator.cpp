#include "feeds/keyedlistgenerator.h"

#include "feeds/feedtexts.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"

namespace havrion {

namespace {
bool isGeneric(const QString &brand) { return brand.compare(GenericBrand, Qt::CaseInsensitive) == 0; }

bool holdsName(const TFeedList &list, const TFeedCollection &collection, const QString &name)
{
    for (int number : list.FeedNumbers())
        if (const FeedPtr feed = collection.GetFeed(number); feed && feed->FeedName() == name)
            return true;
    return false;
}
}  // namespace

QStringList KeyedGeneratorBrands(const TFeedList &source, const TFeedCollection &collection)
{
    QStringList brands;
    for (int number : source.FeedNumbers()) {
        const FeedPtr feed = collection.GetFeed(number);
        if (!feed)
            continue;
        const QString brand = feed->BrandName();
        if (brand.isEmpty() || isGeneric(brand) || brands.contains(brand, Qt::CaseInsensitive))
            continue;
        brands << brand;
    }
    brands.sort(Qt::CaseInsensitive);
    return brands;
}

int KeyedBrandedFeedCount(const TFeedList &source, const TFeedCollection &collection, const QStringList &brands)
{
    int count = 0;
    for (int number : source.FeedNumbers())
        if (const FeedPtr feed = collection.GetFeed(number);
            feed && brands.contains(feed->BrandName(), Qt::CaseInsensitive))
            ++count;
    return count;
}

QString KeyedGeneratorBrandCountText(const TFeedList &source, const TFeedCollection &collection,
                                     const QStringList &tickedBrands)
{
    return QString::number(tickedBrands.size()) + QLatin1Char(' ') + feedtexts::Merken + QLatin1Char(' ') +
           feedtexts::Geselecteerd + QStringLiteral(" (") +
           QString::number(KeyedBrandedFeedCount(source, collection, tickedBrands)) + QLatin1Char(' ') +
           feedtexts::VoederS + QLatin1Char(')');
}

int GenerateKeyedFeedList(TFeedList &target, TFeedList &source, const TFeedCollection &collection,
                          const ForlisteGeneratorChoice &choice)
{
    if (&target == &source)
        return 0;
    // The target's entries to keep; every entry carries one of the target's brands, so
    // keeping the brands keeps them all.
    target.ClearFeedSelections();
    for (int number : target.FeedNumbers()) {
        const FeedPtr feed = collection.GetFeed(number);
        const bool keep = !feed || choice.maintainBrands || (choice.maintainGenerics && isGeneric(feed->BrandName())) ||
                          (choice.maintainOwnFeeds && feed->FeedSource() == TFeedSource::ownersource);
        if (!keep)
            target.Remove(number);
    }
    // The source's entries of the ticked brands that the target lacks, in the source's order.
    int added = 0;
    for (int number : source.FeedNumbers()) {
        const FeedPtr feed = collection.GetFeed(number);
        if (!feed || isGeneric(feed->BrandName()) || !choice.brands.contains(feed->BrandName(), Qt::CaseInsensitive))
            continue;
        if (target.HasFeed(number) || holdsName(target, collection, feed->FeedName()))
            continue;
        if (target.Add(number, source.GetInfoCopy(number)))
            ++added;
    }
    source.ClearFeedSelections();
    target.ClearFeedSelections();
    return added;
}

}  // namespace havrion
