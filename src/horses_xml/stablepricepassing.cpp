/*
 * Carries feed prices and feed numbers from a stable into the feed lists of its horses. The
 * passing functions change the horses in memory only; the stables or the count they return tell
 * the caller whether there is something to save.
 */
#include "horses_xml/stablepricepassing.h"

#include "horses_xml/horse.h"
#include "horses_xml/stable.h"

namespace havrion {

QList<const THorse *> HorsesWithNothingUnsaved(const TStable &stable)
{
    QList<const THorse *> horses;
    for (const THorse *horse : stable.Horses().HorsesInOrder())
        if (stable.HorseStored(*horse))
            horses << horse;
    return horses;
}

QList<TStable *> PassPricesToHorses(const QList<KeyedPriceRow> &rows, const QList<TStable *> &stables)
{
    QList<TStable *> changed;
    QList<TStable *> done;
    for (TStable *stable : stables) {
        // A stable already in done is skipped, so it gets each row once and appears at most once
        // in the result.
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
    int changed = 0;
    for (THorse *horse : stable.Horses().HorsesInOrder()) {
        TFeedList &list = horse->FeedList();
        bool horseChanged = false;
        // The entry moves only when the new number is free, so an entry already there is not
        // overwritten; that horse keeps both and takes just the price.
        if (oldNumber != newNumber && list.HasFeed(oldNumber) && !list.HasFeed(newNumber)) {
            if (std::unique_ptr<TFeedInfo> entry = list.GetInfoCopy(oldNumber)) {
                list.Remove(oldNumber);
                list.Add(newNumber, std::move(entry));
                horseChanged = true;
            }
        }
        // This follows the move, so a renumbered entry gets the new price as well.
        if (list.HasFeed(newNumber) && list.GetPrice(newNumber) != price) {
            list.SetPrice(newNumber, price);
            horseChanged = true;
        }
        // One announcement a horse.
        if (horseChanged) {
            horse->MarkChanged();
            ++changed;
        }
    }
    return changed;
}

}  // namespace havrion
