#pragma once
// The items of the feed tree the feed-list windows of both feed models show: a feed tree
// (feeds/feedtree.h) turned into tree-widget items, with a selected feed's state image
// drawn in front of its picture.

#include <QStyledItemDelegate>
#include <functional>

#include "feeds/feedtree.h"

class QTreeWidgetItem;

namespace havrion {

namespace FeedTreeItemRoles {
inline constexpr int Feed = Qt::UserRole;            // the TFor of a feed item (first feed model)
inline constexpr int StateImage = Qt::UserRole + 1;  // 39 for a selected feed, else 0
inline constexpr int FeedNumber = Qt::UserRole + 2;  // the entry's feed number (keyed lists)
inline constexpr int IsFeed = Qt::UserRole + 3;      // true on feed items
}  // namespace FeedTreeItemRoles

// Draws a feed item's state image in front of its picture.
class FeedTreeStateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The items of the node and its children; `selected` tells which feed nodes are selected.
QTreeWidgetItem *MakeFeedTreeItem(const FeedListTreeNode &node,
                                  const std::function<bool(const FeedListTreeNode &)> &selected);
bool IsFeedItem(const QTreeWidgetItem *item);
bool FeedItemSelected(const QTreeWidgetItem *item);
void SetFeedItemSelected(QTreeWidgetItem *item, bool selected);
// The number of selected feed items at and below the item, by their state images; the
// group items' texts get their counts.
int RewriteSelectedCounts(QTreeWidgetItem *item);

}  // namespace havrion
