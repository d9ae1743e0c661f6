#include "windows/feedlist/feedtreeitems.h"

#include <QPainter>
#include <QTreeWidgetItem>

#include "widgets/imagelist.h"

namespace havrion {

namespace R = FeedTreeItemRoles;

void FeedTreeStateDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(R::StateImage).toInt() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int side = option.rect.height();
    TImageList::stateIcon(1).paint(painter, QRect(option.rect.left(), option.rect.top(), side, side));
    QStyleOptionViewItem rest = option;
    rest.rect.setLeft(option.rect.left() + side);
    QStyledItemDelegate::paint(painter, rest, index);
}

QSize FeedTreeStateDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += size.height();
    return size;
}

QTreeWidgetItem *MakeFeedTreeItem(const FeedListTreeNode &node,
                                  const std::function<bool(const FeedListTreeNode &)> &selected)
{
    auto *item = new QTreeWidgetItem(QStringList{node.text});
    item->setIcon(0, TImageList::icon(node.image));
    if (node.feed || node.kind == FeedListTreeNode::Feed) {
        if (node.feed)
            item->setData(0, R::Feed, QVariant::fromValue(reinterpret_cast<quintptr>(node.feed)));
        item->setData(0, R::FeedNumber, node.feedNumber);
        item->setData(0, R::IsFeed, true);
        SetFeedItemSelected(item, selected(node));
    }
    QList<QTreeWidgetItem *> children;
    children.reserve(int(node.children.size()));
    for (const FeedListTreeNode &child : node.children)
        children << MakeFeedTreeItem(child, selected);
    item->addChildren(children);
    return item;
}

bool IsFeedItem(const QTreeWidgetItem *item) { return item && item->data(0, R::IsFeed).toBool(); }

bool FeedItemSelected(const QTreeWidgetItem *item) { return item && item->data(0, R::StateImage).toInt() != 0; }

void SetFeedItemSelected(QTreeWidgetItem *item, bool selected)
{
    if (item)
        item->setData(0, R::StateImage, selected ? FeedTreeImages::Selected : 0);
}

int RewriteSelectedCounts(QTreeWidgetItem *item)
{
    if (!item)
        return 0;
    if (IsFeedItem(item))
        return FeedItemSelected(item) ? 1 : 0;
    int sum = 0;
    for (int i = 0; i < item->childCount(); ++i)
        sum += RewriteSelectedCounts(item->child(i));
    const QString text = CountedNodeText(item->text(0), sum);
    if (text != item->text(0))
        item->setText(0, text);
    return sum;
}

}  // namespace havrion
