#pragma once
// Prices of a keyed feed list passed on to the horses of XML stables (the prices page's
// "change the prices in the horses" of the feed-list window).

#include <QList>

#include "feeds/feedlistinforules.h"

namespace havrion {

class TStable;

// Every row's price goes to the horses of each stable (TStable::BroadcastForpris); a
// stable named twice counts once. The stables of which a horse changed, in the order given
// (to be saved: a stable's horses are stored in its file).
QList<TStable *> PassPricesToHorses(const QList<KeyedPriceRow> &rows, const QList<TStable *> &stables);

}  // namespace havrion
