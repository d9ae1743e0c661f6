#pragma once
// The feed tree of the feed-list windows: a list's feeds grouped list -> category group ->
// brand -> feed, with the placing rules every feed tree of the program shares. The tree
// is plain data; a window turns it into its own tree items.
//
// Order: category groups roughage, concentrate, vitamins and minerals, the fourth group,
// then the feeds in no group; under a category the own feeds first, the generic brand
// next, then the other brands by character codes (an open-source brand among the
// open-source brands); under the generic roughages the roughage order list decides,
// elsewhere the feed names by character codes.

#include <QHash>
#include <QString>
#include <QStringList>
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

struct FeedListTreeNode {
    enum Kind { List, Category, Brand, Feed };
    Kind kind = List;
    QString text;
    int image = 0;
    int groupOrder = -1;      // category nodes: 0 to 3 by group, 4 for no group
    TFor *feed = nullptr;     // feed nodes
    std::vector<FeedListTreeNode> children;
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
    // Places one feed (a feed node whose data is the feed).
    void place(TFor *feed);
    const FeedListTreeNode &root() const { return m_root; }
    FeedListTreeNode takeRoot() { return std::move(m_root); }

private:
    FeedListTreeNode &categoryNode(const TFor &feed);
    FeedListTreeNode &brandNode(FeedListTreeNode &category, const TFor &feed);
    void addFeedNode(FeedListTreeNode &category, FeedListTreeNode &brand, TFor *feed);
    int roughagePosition(const QString &name) const;

    FeedListTreeNode m_root;
    QHash<QString, int> m_roughageOrder;
};

// The whole tree of the list, its feeds in list order; rebuilds the process-wide roughage
// order list from the list first.
FeedListTreeNode BuildFeedListTree(const TForListe &list);

// A group node's text with its count: an earlier count is cut away from the character
// before the first "(" on, then " (n)" is appended when n > 0.
QString CountedNodeText(const QString &text, int selected);

// The status text the feed editor shows beside the feed's icon.
QString FeedStatusText(const TFor &feed);

}  // namespace havrion
