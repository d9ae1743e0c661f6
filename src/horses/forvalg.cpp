// The feed choice of a horse (see forvalg.h).

#include "horses/forvalg.h"

#include <algorithm>
#include <utility>

#include "feeds/feedtexts.h"
#include "feeds/feedtree.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"

namespace havrion {
namespace {

bool isPasture(const TFor &feed) { return IForKlasse(BeiteKategorier, feed.Fortype()); }

// The horse's choice tree as the tree rules of the feeds give it: the own feeds' brand
// sorts among the other brands, a feed without brand stands with the generic feeds, a
// brand node shows the feed that made it, and only the generic feeds go by name.
FeedTreeRules choiceTreeRules()
{
    FeedTreeRules rules;
    rules.rootText = feedtexts::Voederlijst;
    rules.ownBrandFirst = false;
    rules.blankBrandIsGeneric = true;
    rules.brandImageOfLastFeed = false;
    rules.genericRoughageOrder = false;
    rules.brandFeedsByName = false;
    rules.feedBeforeNamesake = false;
    return rules;
}

FeedTreeNode choiceNode(FeedListTreeNode &&from)
{
    static const FeedTreeNode::Kind kinds[] = {FeedTreeNode::Root, FeedTreeNode::Category, FeedTreeNode::Brand,
                                               FeedTreeNode::Feed};
    FeedTreeNode node;
    node.kind = kinds[from.kind];
    node.base = std::move(from.text);
    node.icon = from.image;
    node.groupWeight = from.kind == FeedListTreeNode::Category ? from.groupOrder : 0;
    node.feed = from.feed;
    node.children.reserve(from.children.size());
    for (FeedListTreeNode &child : from.children)
        node.children.push_back(choiceNode(std::move(child)));
    return node;
}

}  // namespace

QString FeedTreeNode::text() const { return kind == Feed ? base : NodeTextWithCount(base, count); }

int FeedTreeNode::stateIcon() const { return kind == Feed && (feed ? feed->Valgt() : selected) ? 1 : -1; }

FeedTreeNode BuildFeedTree(const TForListe &list)
{
    FeedTreeNode root = choiceNode(BuildFeedTreeByRules(list, choiceTreeRules()));
    CountSelectedFeeds(root);
    return root;
}

int CountSelectedFeeds(FeedTreeNode &node)
{
    if (node.kind == FeedTreeNode::Feed)
        return node.count = (node.feed ? node.feed->Valgt() : node.selected) ? 1 : 0;
    int n = 0;
    for (FeedTreeNode &child : node.children)
        n += CountSelectedFeeds(child);
    return node.count = n;
}

// ---- FeedChoice --------------------------------------------------------------------------

FeedChoice::FeedChoice(THest &horse, TStall *stall) : m_horse(horse), m_stall(stall) {}

QString FeedChoice::Prepare()
{
    m_missing.clear();
    TForListe &horseList = *m_horse.ForListe();
    if (!m_shown) {
        m_shown = m_stall ? m_stall->ForListe() : nullptr;
        m_foreign = false;
        if (m_shown)
            m_shown->SlettValg();
    }
    if (!m_shown)
        return QString();
    for (TFor *feed : m_shown->Liste()) {
        const TFor *own = horseList.FinnForNodeFraNavn(feed->Fornavn());
        if (own && own->Valgt())
            feed->SetValgt(true);
    }
    // A shop customer's feeds stay the customer's: the shop stable's list is offered none
    // of them, so nothing of one customer goes into the shop's stable.
    if (ShopMode())
        return QString();
    horseList.SlettValg();
    QString text;
    for (TFor *feed : horseList.Liste())
        if (!m_shown->FinnForNodeFraNavn(feed->Fornavn())) {
            m_missing << feed;
            text += feed->Fornavn() + QStringLiteral(", ");
        }
    horseList.VelgAlle();
    if (m_missing.isEmpty())
        return QString();
    return text + QStringLiteral("- ") + horsetexts::NietOpStallijst + QStringLiteral(". ") + horsetexts::Inkluderen +
           QLatin1Char('?');
}

Outcome FeedChoice::IncludeMissing()
{
    const QList<TFor *> missing = std::exchange(m_missing, {});
    if (!m_shown)
        return {};
    const QList<TFor *> own = m_horse.ForListe()->Liste();
    for (TFor *feed : missing)
        if (own.contains(feed))
            m_shown->Add(feed->Autokopier(m_shown));
    if (m_stall && !m_foreign)
        return m_stall->LagreStallen();
    return {};
}

void FeedChoice::ShowListForChoice(TForListe *list, bool foreign)
{
    m_shown = list;
    m_foreign = foreign && list;
    if (!m_shown)
        return;
    m_shown->SlettValg();
    const TForListe &horseList = *m_horse.ForListe();
    for (TFor *feed : m_shown->Liste()) {
        const TFor *own = horseList.FinnForNodeFraNavn(feed->Fornavn());
        if (own && own->Valgt())
            feed->SetValgt(true);
    }
}

void FeedChoice::Toggle(TFor *shownFeed)
{
    if (!shownFeed || !m_shown || !m_shown->Liste().contains(shownFeed))
        return;
    TForListe &horseList = *m_horse.ForListe();
    shownFeed->SetValgt(!shownFeed->Valgt());
    TFor *own = horseList.FinnForNodeFraNavn(shownFeed->Fornavn());
    if (shownFeed->Valgt()) {
        if (!own)
            horseList.Add(shownFeed->Autokopier(&horseList));
    } else if (own) {
        horseList.Remove(own);
    }
    horseList.AutoSorter();
}

void FeedChoice::Reset()
{
    if (m_shown)
        m_shown->SlettValg();
}

bool FeedChoice::GrazingHoursWanted(bool pastureBoxVisible, int pastureHours) const
{
    if (!pastureBoxVisible || pastureHours != 0 || !m_shown)
        return false;
    const TForListe &horseList = *m_horse.ForListe();
    for (const TFor *feed : m_shown->Liste()) {
        if (!feed->Valgt())
            continue;
        const TFor *own = horseList.FinnForNodeFraNavn(feed->Fornavn());
        if (isPasture(own ? *own : *feed))
            return true;
    }
    return false;
}

FeedChoiceCheck FeedChoice::Ok()
{
    // A choice that was never prepared shows the stable's list without offering it the
    // horse's feeds: there is no one to ask here.
    if (!m_shown)
        (void)Prepare();
    m_missing.clear();
    TForListe &horseList = *m_horse.ForListe();
    if (m_shown) {
        for (TFor *feed : m_shown->Liste()) {
            if (!feed->Valgt())
                continue;
            TFor *own = horseList.FinnForNodeFraNavn(feed->Fornavn());
            if (own) {
                if (isPasture(*own))
                    own->SetTildeltKg(feed->TildeltKg());
            } else {
                TFor *copy = feed->Autokopier(&horseList);
                copy->SetValgt(true);
                horseList.Add(copy);
            }
        }
        for (TFor *feed : horseList.Liste())
            if (!m_shown->FinnForNodeFraNavn(feed->Fornavn()))
                feed->SetValgt(true);
        if (!m_foreign) {
            const QList<TFor *> feeds = horseList.Liste();
            for (auto it = feeds.crbegin(); it != feeds.crend(); ++it) {
                const TFor *shown = m_shown->FinnForNodeFraNavn((*it)->Fornavn());
                if (shown && !shown->Valgt())
                    horseList.Remove(*it);
            }
        }
    }
    horseList.AutoSorter();
    if (horseList.AntallFor() == 0)
        return {NoFeedsWarning(m_horse.Navn()), QString()};
    if (horseList.AntallGrovfor() == 0)
        return {QString(), MissingRoughageQuestion(m_horse.Navn(), m_horse.MinGrovforTs())};
    return {};
}

void FeedChoice::Close(bool cancel)
{
    if (cancel)
        Reset();
    m_shown = nullptr;
    m_foreign = false;
    m_horse.Beregnet();
}

QStringList FeedChoice::HorseFeedNames() const
{
    QStringList names;
    m_horse.ForListe()->GetFeedNamesAsStringList(names);
    if (names.isEmpty())
        names << horsetexts::GeenVoedersGeselecteerd;
    return names;
}

Result<QString> FeedChoice::HorseFeedToRemove(int index) const
{
    if (const TFor *feed = m_horse.ForListe()->GetFor(index))
        return feed->Fornavn();
    return Fail(horsetexts::SelecteerVoeders);
}

bool FeedChoice::RemoveHorseFeed(int index)
{
    TForListe &horseList = *m_horse.ForListe();
    TFor *feed = horseList.GetFor(index);
    if (!feed)
        return false;
    if (m_shown)
        if (TFor *shown = m_shown->FinnForNodeFraNavn(feed->Fornavn()))
            shown->SetValgt(false);
    horseList.Remove(feed);
    return true;
}

bool FeedChoice::ShownHasSelectedPasture() const { return m_shown && m_shown->AntallBeitegrasValgt() > 0; }

QString RemoveFeedQuestion(const QString &feedName) { return foundationtexts::Verwijder + QLatin1Char(' ') + feedName; }

QString GrazingHoursQuestion()
{
    return horsetexts::WeidegrasGeselecteerd + QLatin1Char('\r') + horsetexts::VoerGraastijdIn;
}

QString MissingRoughageQuestion(const QString &horseName, double minRoughageDM)
{
    return horsetexts::RuwvoerOntbreekt + QLatin1Char('\r') + horseName + QStringLiteral(": ") + horsetexts::Behoefte +
           QLatin1Char(' ') + LowerFirst(horsetexts::Minstens) + FloatToFixedPadded(5, 2, minRoughageDM) +
           QStringLiteral(" kg ") + LowerFirst(feedtexts::DrogeStof) + QStringLiteral(" /dag") + QLatin1Char('\r') +
           QLatin1Char('\r') + horsetexts::Selecteer + QLatin1Char(' ') + LowerFirst(foundationtexts::Ruwvoer) +
           QStringLiteral(" ?");
}

QString NoFeedsWarning(const QString &horseName)
{
    return horseName + QStringLiteral(": ") + horsetexts::GeenSelectie + QStringLiteral(" !");
}

int PreselectedOtherList(const QStringList &names, const QString &openSourceListName)
{
    if (names.isEmpty())
        return -1;
    const qsizetype openSource = openSourceListName.isEmpty() ? -1 : names.indexOf(openSourceListName);
    return openSource >= 0 ? int(openSource) : 0;
}

QStringList OtherListNames(const std::vector<TForListe *> &lists, const TForListe *stableList)
{
    QStringList names;
    for (const TForListe *list : lists)
        if (list && list != stableList && !(stableList && list->ForlisteNavn() == stableList->ForlisteNavn()))
            names << list->ForlisteNavn();
    return names;
}

}  // namespace havrion
