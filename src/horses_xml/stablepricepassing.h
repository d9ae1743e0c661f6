#pragma once
// Prices and feed edits of a keyed feed list passed on to the horses of XML stables (the
// prices page's "change the prices in the horses" and the editor's "pass the update to the
// stable's horses" of the feed-list window).

#include <QList>

#include "feeds/feedlistinforules.h"

namespace havrion {

class THorse;
class TStable;

// The horses of the stable with nothing unsaved (TStable::HorseStored): a change that the
// stable's feed list passes on to them is saved with the list, while a horse with unsaved
// edits of its own keeps the passed change unsaved with them.
QList<const THorse *> HorsesWithNothingUnsaved(const TStable &stable);

// Every row's price goes to the horses of each stable (TStable::BroadcastForpris); a
// stable named twice counts once. The stables of which a horse changed, in the order given
// (to be saved: a stable's horses are stored in its file).
QList<TStable *> PassPricesToHorses(const QList<KeyedPriceRow> &rows, const QList<TStable *> &stables);

// A feed of the stable's own list edited in the feed-list window, passed on to the stable's
// horses: a horse whose list holds the feed under its old number takes it under the new
// one (the edit made the user's own feed of a supplier's), with its kilos, meals and
// selection, and every horse holding the feed takes the list's price. The number of horses
// changed (each is marked changed; they are stored with the stable's file).
int PassFeedUpdateToHorses(TStable &stable, int oldNumber, int newNumber, double price);

}  // namespace havrion
