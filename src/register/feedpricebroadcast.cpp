#include "register/feedpricebroadcast.h"

#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/usermessages.h"
#include "horses/forlistesaving.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"

namespace havrion {

namespace {
TStall *stableOf(const TForListe &list)
{
    TStall *stall = qobject_cast<TStall *>(list.parent());
    return stall && stall->ForListe() == &list ? stall : nullptr;
}
}  // namespace

QList<TForListe *> PriceBroadcastTargets(const ModelRegister &models, const TForListe &own)
{
    QList<TForListe *> targets;
    for (TForListe *list : models.GlobaleForlister())
        if (list != &own && !list->ErGarantiForliste())
            targets.append(list);
    // A stable's list comes right after the top lists, in stable order.
    for (TStall *stall : models.Staller())
        if (TForListe *list = stall->ForListe(); list && list != &own && !list->ErGarantiForliste())
            targets.append(list);
    return targets;
}

QString PriceBroadcastName(const TForListe &list)
{
    if (!list.ForlisteNavn().isEmpty())
        return list.ForlisteNavn();
    if (const TStall *stall = stableOf(list))
        return QStringLiteral("[%1]").arg(stall->stallNavn());
    return QString();
}

Result<FeedPriceStored> StoreFeedPrice(TForListe &own, const QString &feedName, double price,
                                       const QList<QPointer<TForListe>> &ticked, bool horses)
{
    FeedPriceStored outcome;
    TFor *feed = own.FinnForNodeFraNavn(feedName);
    if (!feed)
        return outcome;
    outcome.stored = true;
    QStringList errors;
    // Every feed of that name takes the price, as in the lists it is passed on to.
    for (TFor *namesake : own.Liste())
        if (namesake->Fornavn() == feedName)
            namesake->SetPris(price);
    if (horses)
        if (TStall *stall = stableOf(own))
            errors << stall->BroadcastForpris(feed);
    for (const QPointer<TForListe> &target : ticked) {
        if (!target || target == &own || !target->KorrigerEnForPris(*feed))
            continue;
        if (const Outcome saved = LagreForliste(*target))
            ++outcome.listsChanged;
        else
            errors.append(PriceBroadcastName(*target) + QStringLiteral(": ") + saved.error());
        if (horses)
            if (TStall *stall = stableOf(*target))
                errors << stall->BroadcastForpris(feed);
    }
    if (!errors.isEmpty())
        return Fail(errors.join(QLatin1Char('\n')));
    return outcome;
}

}  // namespace havrion
