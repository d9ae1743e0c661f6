#include "feeds/feedtree.h"

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"

#include <algorithm>

namespace havrion {

int FeedGroupOrder(int category)
{
    if (category < 0 || category >= AntallForkategorier)
        return 4;
    if (IForKlasse(GrovforKategorier, category))
        return 0;
    if (IForKlasse(KraftforKategorier, category))
        return 1;
    if (IForKlasse(TilskuddsforKategorier, category))
        return 2;
    if (IForKlasse(AnnetforKategorier, category))
        return 3;
    return 4;
}

int FeedGroupImage(int category)
{
    static const int images[] = {FeedTreeImages::Roughage, FeedTreeImages::Concentrate, FeedTreeImages::Vitamins,
                                 FeedTreeImages::Fourth, FeedTreeImages::Roughage};
    return images[FeedGroupOrder(category)];
}

namespace {
FeedTreeRules rulesNamed(const QString &listName)
{
    FeedTreeRules rules;
    rules.rootText = listName;
    return rules;
}
}  // namespace

FeedListTreeBuilder::FeedListTreeBuilder(const QString &listName, const QStringList &roughageOrder)
    : FeedListTreeBuilder(rulesNamed(listName), roughageOrder)
{}

FeedListTreeBuilder::FeedListTreeBuilder(const FeedTreeRules &rules, const QStringList &roughageOrder) : m_rules(rules)
{
    m_root.kind = FeedListTreeNode::List;
    m_root.text = rules.rootText;
    m_root.image = FeedTreeImages::List;
    m_roughageOrder.reserve(roughageOrder.size());
    // The first place of a name counts, as a search from the front would find it.
    for (int i = int(roughageOrder.size()) - 1; i >= 0; --i)
        m_roughageOrder.insert(roughageOrder[i], i);
}

int FeedListTreeBuilder::roughagePosition(const QString &name) const { return m_roughageOrder.value(name, -1); }

FeedListTreeNode &FeedListTreeBuilder::categoryNode(const FeedTreeEntry &entry)
{
    const int order = entry.groupOrder;
    auto &children = m_root.children;
    auto it = children.begin();
    while (it != children.end() && it->groupOrder < order)
        ++it;
    if (it != children.end() && it->groupOrder == order)
        return *it;
    FeedListTreeNode node;
    node.kind = FeedListTreeNode::Category;
    node.text = entry.categoryText;
    node.groupOrder = order;
    return *children.insert(it, std::move(node));
}

FeedListTreeNode &FeedListTreeBuilder::brandNode(FeedListTreeNode &category, const FeedTreeEntry &entry)
{
    const QString brand = m_rules.blankBrandIsGeneric && entry.brand.isEmpty() ? GenericBrand : entry.brand;
    const QString generic = m_rules.genericBrandText.isEmpty() ? TBrands::TranslateToNationalBrandName(GenericBrand)
                                                               : m_rules.genericBrandText;
    const QString ownText =
        m_rules.ownBrandText.isEmpty() ? TBrands::TranslateToNationalBrandName(MyFeedBrand) : m_rules.ownBrandText;
    const QString text = brand == GenericBrand  ? generic
                         : brand == MyFeedBrand ? ownText
                                                : TBrands::TranslateToNationalBrandName(brand);
    auto &children = category.children;
    for (FeedListTreeNode &child : children)
        if (child.text == text)
            return child;

    // Without own-feeds rule no node counts as the own feeds' node.
    const QString own = m_rules.ownBrandFirst ? ownText : QString();
    FeedListTreeNode node;
    node.kind = FeedListTreeNode::Brand;
    node.text = text;
    node.image = entry.icon;
    auto it = children.end();
    if (children.empty()) {
        it = children.end();
    } else if (m_rules.ownBrandFirst && text == own) {
        it = children.begin();
    } else if (text == generic) {
        it = children.begin();
        if (m_rules.ownBrandFirst && it->text == own)
            ++it;
    } else {
        it = children.begin();
        while (it != children.end() && ((m_rules.ownBrandFirst && it->text == own) || it->text == generic))
            ++it;
        if (entry.icon == FeedTreeImages::OpenSource) {
            while (it != children.end() && it->image != FeedTreeImages::OpenSource)
                ++it;
        }
        while (it != children.end() && it->text <= text)
            ++it;
    }
    return *children.insert(it, std::move(node));
}

void FeedListTreeBuilder::addFeedNode(FeedListTreeNode &category, FeedListTreeNode &brand, const FeedTreeEntry &entry)
{
    FeedListTreeNode node;
    node.kind = FeedListTreeNode::Feed;
    node.text = entry.name;
    node.image = entry.icon;
    node.feed = entry.feed;
    node.feedNumber = entry.feedNumber;
    auto &children = brand.children;
    auto it = children.begin();
    const bool generic =
        brand.text == (m_rules.genericBrandText.isEmpty() ? TBrands::TranslateToNationalBrandName(GenericBrand)
                                                          : m_rules.genericBrandText);
    const bool byRoughageOrder = m_rules.genericRoughageOrder && category.groupOrder == 0 && generic;
    if (!byRoughageOrder && !generic && !m_rules.brandFeedsByName) {
        it = children.end();
    } else if (byRoughageOrder) {
        // The brand's feeds stand in the order of their places in the roughage order: the
        // feed goes before the first one whose place is not before its own.
        const int p = roughagePosition(node.text);
        it = std::partition_point(children.begin(), children.end(),
                                  [&](const FeedListTreeNode &c) { return roughagePosition(c.text) < p; });
    } else {
        // The brand's feeds stand in name order (a search halves the run: a brand of a
        // large collection holds thousands of feeds): before its namesakes or after them.
        const auto before = [](const FeedListTreeNode &c, const QString &name) { return c.text < name; };
        const auto after = [](const QString &name, const FeedListTreeNode &c) { return name < c.text; };
        it = m_rules.feedBeforeNamesake ? std::lower_bound(children.begin(), children.end(), node.text, before)
                                        : std::upper_bound(children.begin(), children.end(), node.text, after);
    }
    children.insert(it, std::move(node));
}

void FeedListTreeBuilder::place(TFor *feed)
{
    if (!feed)
        return;
    FeedTreeEntry entry;
    entry.name = feed->Fornavn();
    entry.brand = feed->Brand();
    entry.groupOrder = FeedGroupOrder(feed->Fortype());
    entry.categoryText = feed->GetFeedCategoryName();
    entry.categoryImage = FeedGroupImage(feed->Fortype());
    entry.icon = feed->IconNo();
    entry.feed = feed;
    place(entry);
}

void FeedListTreeBuilder::place(const FeedTreeEntry &entry)
{
    FeedListTreeNode &category = categoryNode(entry);
    category.image = entry.categoryImage;
    FeedListTreeNode &brand = brandNode(category, entry);
    if (m_rules.brandImageOfLastFeed)
        brand.image = entry.icon;
    addFeedNode(category, brand, entry);
}

FeedListTreeNode BuildFeedListTree(const TForListe &list)
{
    list.GenerateGenericRoughageOrderList();
    FeedListTreeBuilder builder(list.ForlisteNavn(), RoughageOrderList());
    for (TFor *feed : list.Liste())
        builder.place(feed);
    return builder.takeRoot();
}

FeedListTreeNode BuildFeedTreeByRules(const TForListe &list, const FeedTreeRules &rules)
{
    FeedListTreeBuilder builder(rules, QStringList());
    for (TFor *feed : list.Liste())
        builder.place(feed);
    return builder.takeRoot();
}

QString NodeTextWithCount(const QString &base, int selected)
{
    return selected > 0 ? base + QStringLiteral(" (%1)").arg(selected) : base;
}

QString CountedNodeText(const QString &text, int selected)
{
    QString result = text;
    const int bracket = int(result.indexOf(QLatin1Char('(')));
    if (bracket >= 0)
        result.truncate(qMax(0, bracket - 1));
    return NodeTextWithCount(result, selected);
}

QString FeedStatusText(const TFor &feed) { return FeedStatusText(feed.IconNo()); }

QString FeedStatusText(int icon)
{
    // The feed's lock caption, except that an open-source feed (icon 67) shows none here.
    return icon == 67 ? QString() : FeedLockCaption(icon);
}

}  // namespace havrion
