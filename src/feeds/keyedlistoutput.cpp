#include "feeds/keyedlistoutput.h"

#include <QDir>

#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/safenames.h"

namespace havrion {

std::unique_ptr<TFor> FeedAsListFeed(const TFeed &feed)
{
    auto listed = std::make_unique<TFor>();
    listed->SetValuesFromTFeed(&feed);
    return listed;
}

std::unique_ptr<TForListe> KeyedListForMixing(const TFeedList &list, const TFeedCollection &collection)
{
    auto mixing = std::make_unique<TForListe>();
    mixing->SetForlisteNavn(list.FeedListName());
    for (const int number : ShownFeedNumbers(list, collection)) {
        const FeedPtr feed = collection.GetFeed(number);
        auto *copy = new TFor(mixing.get());
        copy->SetValuesFromTFeed(feed.get());
        copy->SetPris(list.GetPrice(number));
        if (!mixing->Add(copy))
            delete copy;
    }
    return mixing;
}

QString FeedAnalysisMailSubject(const QString &feedName)
{
    return feedName + QStringLiteral(": ") + feedtexts::NutrientSamenstelling;
}

QString FeedAnalysisMailFile(const QString &folder, const QString &feedName)
{
    const QString stem = IsSafeFileName(feedName) && FitsInFileName(feedName, 4) ? feedName : QStringLiteral("voeder");
    const QString file = QDir(folder).filePath(stem + QStringLiteral(".htm"));
    return IsInsideFolder(file, folder) ? file : QDir(folder).filePath(QStringLiteral("voeder.htm"));
}

bool KeyedDownloadPageOffered(bool online, bool guarantyList) { return online && !guarantyList; }

int AddDownloadedOwnFeed(TFeedList &list, TFeedCollection &collection, const TFeed &feed, double price)
{
    const int number = collection.GetFirstFreeUserFeedID();
    if (number >= 0)
        return 0;
    std::shared_ptr<TFeed> own = feed.GetFeedCopy();
    own->SetFeedSource(TFeedSource::ownersource);
    own->SetBrandName(MyFeedBrand);
    own->SetVendrelID(number);
    if (!collection.AddFeed(number, own))
        return 0;
    auto entry = std::make_unique<TFeedInfo>(0.0, price);
    entry->SetSelected(true);
    list.Add(number, std::move(entry));
    return number;
}

}  // namespace havrion
