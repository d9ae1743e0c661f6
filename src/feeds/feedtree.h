#pragma once
// The feed trees of the program (the feed-list windows and the horse's feed choice): a
// list's feeds grouped list -> category group -> brand -> feed, with the placing rules
// every feed tree shares. The tree is plain data; a window turns it into its own items.
//
// Order: category groups roughage, concentrate, vitamins and minerals, the fourth group,
// then the feeds in no group (no text); under a category the own feeds first (where the
// tree's rules say so), the generic brand next, then the other brands by character codes
// (an open-source brand among the open-source brands); under the generic roughages the
// roughage order list decides (where the rules say so), elsewhere the feed names by
// character codes or, where the rules say so, the list order. FeedTreeRules holds the
// points in which the trees differ.

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace havrion {

class TFor;
class TForListe;

// Image numbers of the feed tree (pictures of the program's image list).
namespace FeedTreeImages {
inline constexpr int List = 20;
inline constexpr int Roughage = 35;
inline constexpr int Concentrate = 36;
inline constexpr int Vitamins = 37;
inline constexpr int Fourth = 38;
inline constexpr int Selected = 39;  // state image of a selected feed
inline constexpr int OpenSource = 67;
}  // namespace FeedTreeImages

// Where the feed trees of the program differ; the defaults are the feed-list window's.
struct FeedTreeRules {
    QString rootText;                  // the list's name in the feed-list window
    bool ownBrandFirst = true;         // the own feeds' brand first, the generic one after it
    bool blankBrandIsGeneric = false;  // a feed without brand goes under the generic brand
    bool brandImageOfLastFeed = true;  // the brand node shows the feed placed last (else first)
    bool genericRoughageOrder = true;  // generic roughages follow the roughage order list
    bool brandFeedsByName = true;      // every brand's feeds by name (else only the generic
                                       // brand's, the others in list order)
    bool feedBeforeNamesake = true;    // a feed goes before a feed of the same name (else after)
    // The texts of the own feeds' brand node and of the generic brand node (empty: the
    // national brand names).
    QString ownBrandText;
    QString genericBrandText;
};

struct FeedListTreeNode {
    enum Kind { List, Category, Brand, Feed };
    Kind kind = List;
    QString text;
    int image = 0;
    int groupOrder = -1;   // category nodes: 0 to 3 by group, 4 for no group
    TFor *feed = nullptr;  // feed nodes of a list of the first model
    int feedNumber = 0;    // feed nodes of a keyed list: the entry's feed number
    std::vector<FeedListTreeNode> children;
};

// One feed as the tree places it, from either feed model.
struct FeedTreeEntry {
    QString name;
    QString brand;          // the brand as the feed stores it
    int groupOrder = 4;     // its category group, 0 to 4
    QString categoryText;   // the text of a category node it makes
    int categoryImage = 0;  // the image of its category node
    int icon = 0;           // the feed's picture
    TFor *feed = nullptr;
    int feedNumber = 0;
};

// Group order of a feed category: 0 roughage, 1 concentrate, 2 vitamins and minerals,
// 3 the fourth group, 4 no group (category 5 and anything out of range).
int FeedGroupOrder(int category);
// The category node's image of a category (35 for no group).
int FeedGroupImage(int category);

class FeedListTreeBuilder {
public:
    // roughageOrder: the generic roughage order list (names, best first).
    explicit FeedListTreeBuilder(const QString &listName, const QStringList &roughageOrder);
    FeedListTreeBuilder(const FeedTreeRules &rules, const QStringList &roughageOrder);
    ~FeedListTreeBuilder();
    FeedListTreeBuilder(const FeedListTreeBuilder &) = delete;
    FeedListTreeBuilder &operator=(const FeedListTreeBuilder &) = delete;

    // Places one feed (a feed node whose data is the feed).
    void place(TFor *feed);
    void place(const FeedTreeEntry &entry);
    // The tree of the feeds placed so far.
    const FeedListTreeNode &root();
    FeedListTreeNode takeRoot();

private:
    // A brand's feeds are collected as they are placed and put in their order once, when the
    // tree is asked for: a brand of a large list holds tens of thousands of feeds, and an
    // insert into the sorted run for each of them moves half the run every time.
    struct Brand;
    struct Category;

    Category &categoryOf(const FeedTreeEntry &entry);
    Brand &brandOf(Category &category, const FeedTreeEntry &entry);
    void orderFeeds(Brand &brand) const;
    FeedListTreeNode makeTree(bool take);
    int roughagePosition(const QString &name) const;

    FeedTreeRules m_rules;
    QString m_genericText;  // the generic brand node's text
    QString m_ownText;      // the own feeds' brand node's text
    std::vector<std::unique_ptr<Category>> m_categories;  // in group order
    QHash<QString, int> m_roughageOrder;
    qint64 m_placed = 0;
    FeedListTreeNode m_root;
};

// The whole tree of the list, its feeds in list order; rebuilds the process-wide roughage
// order list from the list first.
FeedListTreeNode BuildFeedListTree(const TForListe &list);

// A tree of the list's feeds in list order by the given rules (no roughage order list:
// generic roughages then go by name).
FeedListTreeNode BuildFeedTreeByRules(const TForListe &list, const FeedTreeRules &rules);

// A group node's text: base + " (n)" when n > 0, the base alone otherwise.
QString NodeTextWithCount(const QString &base, int selected);
// A group node's text with its count: an earlier count is cut away from the character
// before the first "(" on, then " (n)" is appended when n > 0.
QString CountedNodeText(const QString &text, int selected);

// The status text the feed editor shows beside the feed's icon.
QString FeedStatusText(const TFor &feed);
// The same by the feed's picture (TFor::IconNo or TFeed::FeedIcon).
QString FeedStatusText(int icon);
// The lock caption of a feed by its picture (TFor::EndringsCaption): a supplier's or a
// generic feed may not be changed, an own feed is "Mijn voeder", and so on.
QString FeedLockCaption(int icon);

}  // namespace havrion
