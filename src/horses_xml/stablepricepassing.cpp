#include "horses_xml/stablepricepassing.h"

#include "horses_xml/horse.h"
#include "horses_xml/stable.h"

namespace havrion {

QList<TStable *> PassPricesToHorses(const QList<KeyedPriceRow> &rows, const QList<TStable *> &stables)
{
    QList<TStable *> changed;
    QList<TStable *> done;
    for (TStable *stable : stables) {
        if (!stable || done.contains(stable))
            continue;
        done << stable;
        int horses = 0;
        for (const KeyedPriceRow &row : rows)
            horses += stable->BroadcastForpris(row.feedNumber, row.price);
        if (horses > 0)
            changed << stable;
    }
    return changed;
}

int PassFeedUpdateToHorses(TStable &stable, int oldNumber, int newNumber, double price)
{
    QList<THorse *> changed;
    if (oldNumber != newNumber) {
        for (THorse *horse : stable.Horses().HorsesInOrder()) {
            TFeedList &list = horse->FeedList();
            if (!list.HasFeed(oldNumber) || list.HasFeed(newNumber))
                continue;
            std::unique_ptr<TFeedInfo> entry = list.GetInfoCopy(oldNumber);
            if (!entry)
                continue;
            list.Remove(oldNumber);
            list.Add(newNumber, std::move(entry));
            horse->MarkChanged();
            changed << horse;
        }
    }
    for (THorse *horse : stable.Horses().HorsesInOrder()) {
        TFeedList &list = horse->FeedList();
        if (!list.HasFeed(newNumber) || list.GetPrice(newNumber) == price)
            continue;
        list.SetPrice(newNumber, price);
        horse->MarkChanged();
        if (!changed.contains(horse))
            changed << horse;
    }
    return int(changed.size());
}

}  // namespace havrion
