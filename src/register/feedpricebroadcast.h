#pragma once
// A feed price set on the prices page of a feed list, passed on: to the list's own feed,
// to the stable's horses when the list is a stable's, and to the other feed lists the
// user ticked (each saved where it belongs) with their stables' horses. Open windows
// follow through the model's change signals (a horse's open window refreshes its feeding
// pages).

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

class ModelRegister;
class TForListe;

// The lists a price can be passed on to: every feed list of the tree that no horse owns,
// in tree order, except the list itself and guaranty lists.
QList<TForListe *> PriceBroadcastTargets(const ModelRegister &models, const TForListe &own);
// The line a target is shown by: its name, or for a stable's list without a name the
// stable's name in brackets.
QString PriceBroadcastName(const TForListe &list);

// What passing a price on did.
struct FeedPriceStored {
    bool stored = false;   // the own list had a feed of that name
    int listsChanged = 0;  // ticked lists that had the feed and were saved
};
// The own list's feeds of that name take the price; when the list is a stable's and
// `horses` is set, the stable's horses take it too. Then every ticked list that has a feed
// of that name takes the price and is saved where it belongs (a stable's list with its
// stable), its stable's horses taking it when `horses` is set. The own list is not saved
// here (it goes with its window). A name the own list lacks changes nothing. A ticked list
// that cannot be saved keeps the price and does not stop the others; the result then fails
// with one line "<list>: <reason>" for every such list, and the reason of every horse
// that could not be saved, which the caller shows.
Result<FeedPriceStored> StoreFeedPrice(TForListe &own, const QString &feedName, double price,
                                       const QList<QPointer<TForListe>> &ticked, bool horses);

}  // namespace havrion
