#pragma once
// The feed tree of the feed-list window as a model over the list's feed tree
// (feeds/feedtree.h): the view asks only for the rows it shows, so a guaranty list of tens
// of thousands of feeds makes no item per feed. A feed row reads its selection from the
// feed itself; a group row shows its text with the number of selected feeds below it
// (CountedNodeText). The roles are the feed tree's (FeedTreeItemRoles), so the feed tree's
// state delegate draws a selected feed's mark.

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>

#include "feeds/feedtree.h"

namespace havrion {

class ForListeTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ForListeTreeModel(QObject *parent = nullptr);
    ~ForListeTreeModel() override;

    // Shows that tree (a reset); an empty root shows nothing.
    void setTree(FeedListTreeNode root);
    void clear();

    // The list's row (the top row); invalid without a tree.
    QModelIndex rootIndex() const;
    // The feed of a feed row; nullptr for any other row.
    TFor *feedAt(const QModelIndex &index) const;
    // The row's text as shown (a group's with its count).
    QString textAt(const QModelIndex &index) const;
    // The last row, in the tree's order, whose shown text is that text; invalid when none.
    QModelIndex lastIndexWithText(const QString &text) const;
    // The feeds' selection changed: the counts are taken again, and the rows whose mark or
    // count changed are shown again.
    void selectionChanged();

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Place {
        const FeedListTreeNode *parent = nullptr;
        int row = 0;
    };
    const FeedListTreeNode *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOfNode(const FeedListTreeNode *node) const;
    // Counts the selected feeds at and below the node (row `row` under `parent`); with
    // announce, every row whose mark or count changed is announced.
    int countSelected(const FeedListTreeNode &node, const FeedListTreeNode *parent, int row, bool announce);
    void placeChildren(const FeedListTreeNode &node);

    // The top holds the list's node as its only child, so every row's parent is a node.
    FeedListTreeNode m_top;
    QHash<const FeedListTreeNode *, Place> m_places;  // nodes with children: where they stand
    QHash<const FeedListTreeNode *, int> m_selected;  // nodes with children: selected feeds below
    QSet<const FeedListTreeNode *> m_shownSelected;   // feed nodes last shown selected
};

}  // namespace havrion
