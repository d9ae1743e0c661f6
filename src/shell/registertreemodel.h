#pragma once
// RegisterTreeModel: the main window's tree tvAll as an item model over the register.
// Top rows are the register's top objects (feed lists and stables); a stable's rows are
// its own feed list and then its horses. A row's text is its object's name, its picture
// the image-list number of its kind. The register announces every change in pairs, which
// the model passes on as row insertions and removals: it never rebuilds.
//
// The model also is the tree the objects see (StableTree, the horse and list nodes): it
// sets their node links while they are in the register and clears them when they leave.

#include <QAbstractItemModel>
#include <QByteArray>
#include <QPointer>
#include <memory>
#include <unordered_map>
#include <vector>

#include "horses_xml/stable.h"

namespace havrion {

class HestTreeNode;
class ModelRegister;
class THest;
class TStall;
class UserMessages;

class RegisterTreeModel : public QAbstractItemModel, public XmlModelTree {
    Q_OBJECT
public:
    // The image-list number of a row (Qt::UserRole + 1).
    static constexpr int ImageIndexRole = Qt::UserRole + 1;
    // The mime type of a horse being dragged inside the tree.
    static const char *const HorseMimeType;

    // The messages tell what a rename or a dropped horse met.
    RegisterTreeModel(ModelRegister &reg, UserMessages &messages, QObject *parent = nullptr);
    ~RegisterTreeModel() override;

    ModelRegister &reg() const { return m_reg; }
    // The object of a row (TStall, TForListe or THest); nullptr for none.
    QObject *objectAt(const QModelIndex &index) const;
    // The row of an object of the tree; invalid when it is not in the tree.
    QModelIndex indexOf(const QObject *object) const;
    // The image-list number of the node kind: stable 18 (model stable 40), horse 19 (of a
    // model stable 41), feed list 20 (mix list 43); -1 for anything else.
    static int imageIndex(const QObject *object);
    // The horse of the drag in progress (DragHorse); nullptr when none.
    THest *dragHorse() const;
    void endDrag();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A new name for a stable, a horse or a top feed list, through the object's own
    // rename (checked, with its files; a refused name is told and nothing changes).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Dragging a horse onto a stable moves it there (MoveHorseToStable).
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // Tells the views that every picture may have changed (UpdatetvAllIcons).
    void UpdatetvAllIcons();

    // The tree as a stable of the XML model fills it (TStable::AddToTree): the stable goes
    // into the register as its last top object (the register owns it from then on, so the
    // caller lets go of it once it is there); its feed list and horses are its rows.
    XmlTreeNode *addStableNode(XmlTreeNode *startNode, const QString &text, TStable *stable) override;
    ForListeTreeNode *addFeedListNode(XmlTreeNode *stableNode, const QString &text, TFeedList *list) override;
    XmlTreeNode *addHorseNode(XmlTreeNode *stableNode, const QString &text, THorse *horse) override;

signals:
    // The model asks the view to select the row (a new horse, a copy).
    void selectRequested(const QModelIndex &index);

private:
    class Link;
    friend class Link;

    Link *linkOf(QObject *object);
    const Link *findLink(const HestTreeNode *node) const;
    void dropLink(const QObject *object);
    void linkTop(QObject *object);
    void unlinkTop(QObject *object);
    void linkHorse(TStall *stall, THest *horse);
    void textChanged(const QObject *object);
    // A stable or horse announced a change: its node (a stable's with its children) is
    // repainted once, after the changes made in one go.
    void nodeObjectChanged();
    void flushChangedNodes();
    QModelIndex stableIndex(const TStall *stall) const;

    ModelRegister &m_reg;
    UserMessages &m_messages;
    QPointer<ModelRegister> m_regAlive;
    std::unordered_map<const QObject *, std::unique_ptr<Link>> m_links;
    mutable QPointer<THest> m_dragHorse;
    QByteArray m_dragToken;
    std::vector<QPointer<QObject>> m_changedNodes;
    bool m_flushPending = false;
};

}  // namespace havrion
