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

struct FeedListTreeBuilder::Brand {
    // A feed as placed: its node, its place in the roughage order (under the generic
    // roughages) and its number in the order of placing.
    struct Placed {
        FeedListTreeNode node;
        int roughagePosition = -1;
        qint64 number = 0;
    };
    QString text;
    int image = 0;
    bool byRoughageOrder = false;
    bool byName = false;
    std::vector<Placed> feeds;
    bool ordered = true;
};

struct FeedListTreeBuilder::Category {
    FeedListTreeNode node;                 // without children: the brands below hold them
    std::vector<Brand *> brands;           // in the tree's order
    std::vector<std::unique_ptr<Brand>> made;
    QHash<QString, Brand *> brandByText;
};

FeedListTreeBuilder::FeedListTreeBuilder(const QString &listName, const QStringList &roughageOrder)
    : FeedListTreeBuilder(rulesNamed(listName), roughageOrder)
{}

FeedListTreeBuilder::FeedListTreeBuilder(const FeedTreeRules &rules, const QStringList &roughageOrder)
    : m_rules(rules),
      m_genericText(rules.genericBrandText.isEmpty() ? TBrands::TranslateToNationalBrandName(GenericBrand)
                                                     : rules.genericBrandText),
      m_ownText(rules.ownBrandText.isEmpty() ? TBrands::TranslateToNationalBrandName(MyFeedBrand)
                                             : rules.ownBrandText)
{
    m_root.kind = FeedListTreeNode::List;
    m_root.text = rules.rootText;
    m_root.image = FeedTreeImages::List;
    m_roughageOrder.reserve(roughageOrder.size());
    // The first place of a name counts, as a search from the front would find it.
    for (int i = int(roughageOrder.size()) - 1; i >= 0; --i)
        m_roughageOrder.insert(roughageOrder[i], i);
}

FeedListTreeBuilder::~FeedListTreeBuilder() = default;

int FeedListTreeBuilder::roughagePosition(const QString &name) const { return m_roughageOrder.value(name, -1); }

FeedListTreeBuilder::Category &FeedListTreeBuilder::categoryOf(const FeedTreeEntry &entry)
{
    // Category nodes stand in group order: the first of a higher order is passed by none.
    const int order = entry.groupOrder;
    auto it = m_categories.begin();
    while (it != m_categories.end() && (*it)->node.groupOrder < order)
        ++it;
    if (it != m_categories.end() && (*it)->node.groupOrder == order)
        return **it;
    auto category = std::make_unique<Category>();
    category->node.kind = FeedListTreeNode::Category;
    category->node.text = entry.categoryText;
    category->node.groupOrder = order;
    return **m_categories.insert(it, std::move(category));
}

FeedListTreeBuilder::Brand &FeedListTreeBuilder::brandOf(Category &category, const FeedTreeEntry &entry)
{
    const QString brand = m_rules.blankBrandIsGeneric && entry.brand.isEmpty() ? GenericBrand : entry.brand;
    const QString text = brand == GenericBrand  ? m_genericText
                         : brand == MyFeedBrand ? m_ownText
                                                : TBrands::TranslateToNationalBrandName(brand);
    if (Brand *found = category.brandByText.value(text))
        return *found;

    // A new brand node. Without own-feeds rule no node counts as the own feeds' node.
    const QString own = m_rules.ownBrandFirst ? m_ownText : QString();
    auto made = std::make_unique<Brand>();
    made->text = text;
    made->image = entry.icon;
    const bool generic = text == m_genericText;
    made->byRoughageOrder = m_rules.genericRoughageOrder && category.node.groupOrder == 0 && generic;
    // Generic feeds go by name, others by name where the rules say so, else in list order.
    made->byName = !made->byRoughageOrder && (generic || m_rules.brandFeedsByName);

    auto &brands = category.brands;
    auto it = brands.end();
    if (brands.empty()) {
        it = brands.end();
    } else if (m_rules.ownBrandFirst && text == own) {
        it = brands.begin();
    } else if (text == m_genericText) {
        it = brands.begin();
        if (m_rules.ownBrandFirst && (*it)->text == own)
            ++it;
    } else {
        it = brands.begin();
        while (it != brands.end() && ((m_rules.ownBrandFirst && (*it)->text == own) || (*it)->text == m_genericText))
            ++it;
        if (entry.icon == FeedTreeImages::OpenSource) {
            while (it != brands.end() && (*it)->image != FeedTreeImages::OpenSource)
                ++it;
        }
        while (it != brands.end() && (*it)->text <= text)
            ++it;
    }
    Brand *brandNode = made.get();
    brands.insert(it, brandNode);
    category.made.push_back(std::move(made));
    category.brandByText.insert(text, brandNode);
    return *brandNode;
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
    Category &category = categoryOf(entry);
    category.node.image = entry.categoryImage;
    Brand &brand = brandOf(category, entry);
    if (m_rules.brandImageOfLastFeed)
        brand.image = entry.icon;
    Brand::Placed placed;
    placed.node.kind = FeedListTreeNode::Feed;
    placed.node.text = entry.name;
    placed.node.image = entry.icon;
    placed.node.feed = entry.feed;
    placed.node.feedNumber = entry.feedNumber;
    if (brand.byRoughageOrder)
        placed.roughagePosition = roughagePosition(entry.name);
    placed.number = m_placed++;
    brand.feeds.push_back(std::move(placed));
    brand.ordered = brand.ordered && !brand.byRoughageOrder && !brand.byName;
}

void FeedListTreeBuilder::orderFeeds(Brand &brand) const
{
    // The order a placing one by one gives: each feed goes before the first feed that does
    // not come before it (under the generic roughages: whose place in the roughage order is
    // not before its own; elsewhere: whose name is not before its own), so among equals the
    // one placed last stands first; where the rules put a feed after its namesakes, those
    // stand in the order they were placed. Feeds of a brand in list order stay as placed.
    if (brand.ordered)
        return;
    using Placed = Brand::Placed;
    if (brand.byRoughageOrder) {
        std::sort(brand.feeds.begin(), brand.feeds.end(), [](const Placed &a, const Placed &b) {
            if (a.roughagePosition != b.roughagePosition)
                return a.roughagePosition < b.roughagePosition;
            return a.number > b.number;
        });
    } else if (m_rules.feedBeforeNamesake) {
        std::sort(brand.feeds.begin(), brand.feeds.end(), [](const Placed &a, const Placed &b) {
            const int byName = a.node.text.compare(b.node.text);
            return byName != 0 ? byName < 0 : a.number > b.number;
        });
    } else {
        std::sort(brand.feeds.begin(), brand.feeds.end(), [](const Placed &a, const Placed &b) {
            const int byName = a.node.text.compare(b.node.text);
            return byName != 0 ? byName < 0 : a.number < b.number;
        });
    }
    brand.ordered = true;
}

FeedListTreeNode FeedListTreeBuilder::makeTree(bool take)
{
    FeedListTreeNode root;
    root.kind = m_root.kind;
    root.text = m_root.text;
    root.image = m_root.image;
    root.children.reserve(m_categories.size());
    for (const std::unique_ptr<Category> &category : m_categories) {
        FeedListTreeNode categoryNode = category->node;
        categoryNode.children.reserve(category->brands.size());
        for (Brand *brand : category->brands) {
            orderFeeds(*brand);
            FeedListTreeNode brandNode;
            brandNode.kind = FeedListTreeNode::Brand;
            brandNode.text = brand->text;
            brandNode.image = brand->image;
            brandNode.children.reserve(brand->feeds.size());
            for (Brand::Placed &placed : brand->feeds)
                brandNode.children.push_back(take ? std::move(placed.node) : placed.node);
            categoryNode.children.push_back(std::move(brandNode));
        }
        root.children.push_back(std::move(categoryNode));
    }
    if (take)
        m_categories.clear();
    return root;
}

const FeedListTreeNode &FeedListTreeBuilder::root()
{
    m_root = makeTree(false);
    return m_root;
}

FeedListTreeNode FeedListTreeBuilder::takeRoot() { return makeTree(true); }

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
