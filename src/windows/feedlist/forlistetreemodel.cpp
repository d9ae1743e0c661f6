#include "windows/feedlist/forlistetreemodel.h"

#include <QIcon>
#include <functional>

#include "feeds/for.h"
#include "widgets/imagelist.h"
#include "windows/feedlist/feedtreeitems.h"

namespace havrion {

namespace R = FeedTreeItemRoles;

namespace {

bool isFeedNode(const FeedListTreeNode &node) { return node.feed || node.kind == FeedListTreeNode::Feed; }

// The pictures of the tree, made once per picture number.
QIcon treeIcon(int image)
{
    static QHash<int, QIcon> icons;
    auto it = icons.find(image);
    if (it == icons.end())
        it = icons.insert(image, TImageList::icon(image));
    return *it;
}

}  // namespace

ForListeTreeModel::ForListeTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

ForListeTreeModel::~ForListeTreeModel() = default;

void ForListeTreeModel::setTree(FeedListTreeNode root)
{
    beginResetModel();
    m_top.children.clear();
    m_places.clear();
    m_selected.clear();
    m_shownSelected.clear();
    m_top.children.push_back(std::move(root));
    m_places.insert(&m_top, Place{});
    placeChildren(m_top);
    countSelected(m_top, nullptr, 0, false);
    endResetModel();
}

void ForListeTreeModel::clear()
{
    beginResetModel();
    m_top.children.clear();
    m_places.clear();
    m_selected.clear();
    m_shownSelected.clear();
    endResetModel();
}

void ForListeTreeModel::placeChildren(const FeedListTreeNode &node)
{
    for (int row = 0; row < int(node.children.size()); ++row) {
        const FeedListTreeNode &child = node.children[size_t(row)];
        if (!child.children.empty()) {
            m_places.insert(&child, Place{&node, row});
            placeChildren(child);
        }
    }
}

int ForListeTreeModel::countSelected(const FeedListTreeNode &node, const FeedListTreeNode *parent, int row,
                                     bool announce)
{
    if (isFeedNode(node)) {
        const bool selected = node.feed && node.feed->Valgt();
        if (selected != m_shownSelected.contains(&node)) {
            if (selected)
                m_shownSelected.insert(&node);
            else
                m_shownSelected.remove(&node);
            if (announce) {
                const QModelIndex changed = createIndex(row, 0, const_cast<FeedListTreeNode *>(parent));
                emit dataChanged(changed, changed);
            }
        }
        return selected ? 1 : 0;
    }
    int sum = 0;
    for (int child = 0; child < int(node.children.size()); ++child)
        sum += countSelected(node.children[size_t(child)], &node, child, announce);
    const auto it = m_selected.constFind(&node);
    if (it == m_selected.constEnd() || *it != sum) {
        m_selected.insert(&node, sum);
        if (announce && parent) {
            const QModelIndex changed = createIndex(row, 0, const_cast<FeedListTreeNode *>(parent));
            emit dataChanged(changed, changed);
        }
    }
    return sum;
}

void ForListeTreeModel::selectionChanged()
{
    // Only the rows whose mark or count changed are shown again.
    if (!m_top.children.empty())
        countSelected(m_top, nullptr, 0, true);
}

QModelIndex ForListeTreeModel::rootIndex() const { return m_top.children.empty() ? QModelIndex() : index(0, 0); }

const FeedListTreeNode *ForListeTreeModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return &m_top;
    const auto *parent = static_cast<const FeedListTreeNode *>(index.internalPointer());
    return index.row() < int(parent->children.size()) ? &parent->children[size_t(index.row())] : nullptr;
}

QModelIndex ForListeTreeModel::indexOfNode(const FeedListTreeNode *node) const
{
    if (!node || node == &m_top)
        return {};
    const auto it = m_places.constFind(node);
    if (it == m_places.constEnd() || !it->parent)
        return {};
    return createIndex(it->row, 0, const_cast<FeedListTreeNode *>(it->parent));
}

TFor *ForListeTreeModel::feedAt(const QModelIndex &index) const
{
    const FeedListTreeNode *node = index.isValid() ? nodeOf(index) : nullptr;
    return node ? node->feed : nullptr;
}

QString ForListeTreeModel::textAt(const QModelIndex &index) const
{
    return index.isValid() ? data(index, Qt::DisplayRole).toString() : QString();
}

QModelIndex ForListeTreeModel::lastIndexWithText(const QString &text) const
{
    // Depth first in the tree's order, as the tree's items were walked.
    QModelIndex found;
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        const int rows = rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = index(row, 0, parent);
            if (textAt(child) == text)
                found = child;
            walk(child);
        }
    };
    walk({});
    return found;
}

QModelIndex ForListeTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    const FeedListTreeNode *node = nodeOf(parent);
    if (!node || row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, const_cast<FeedListTreeNode *>(node));
}

QModelIndex ForListeTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOfNode(static_cast<const FeedListTreeNode *>(child.internalPointer()));
}

int ForListeTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const FeedListTreeNode *node = nodeOf(parent);
    return node ? int(node->children.size()) : 0;
}

int ForListeTreeModel::columnCount(const QModelIndex &) const { return 1; }

QVariant ForListeTreeModel::data(const QModelIndex &index, int role) const
{
    const FeedListTreeNode *node = index.isValid() ? nodeOf(index) : nullptr;
    if (!node)
        return {};
    const bool feed = isFeedNode(*node);
    switch (role) {
    case Qt::DisplayRole: return feed ? node->text : CountedNodeText(node->text, m_selected.value(node));
    case Qt::DecorationRole: return treeIcon(node->image);
    case R::Feed: return node->feed ? QVariant::fromValue(reinterpret_cast<quintptr>(node->feed)) : QVariant();
    case R::StateImage: return feed && node->feed && node->feed->Valgt() ? FeedTreeImages::Selected : 0;
    case R::FeedNumber: return feed ? QVariant(node->feedNumber) : QVariant();
    case R::IsFeed: return feed;
    default: return {};
    }
}

Qt::ItemFlags ForListeTreeModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace havrion
