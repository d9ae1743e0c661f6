#include "horses_xml/stablepricepassing.h"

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

}  // namespace havrion
