#include "shell/registertreemodel.h"

#include <QIcon>
#include <QMimeData>
#include <QTimer>
#include <QUuid>

#include "feeds/forliste.h"
#include "foundation/notices.h"
#include "foundation/showntext.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "widgets/imagelist.h"

namespace havrion {

const char *const RegisterTreeModel::HorseMimeType = "application/x-havrion-horse";

// The node of one object, as the object sees its node in the tree.
class RegisterTreeModel::Link final : public StableTree, public XmlTreeNode {
public:
    Link(RegisterTreeModel &model, QObject *object) : m_model(model), m_object(object) {}

    QObject *object() const { return m_object; }

    void setNodeText(const QString &) override { m_model.textChanged(m_object); }
    HestTreeNode *addHorseNode(const QString &, THest *horse) override { return m_model.linkOf(horse); }
    void deleteNode(HestTreeNode *node) override
    {
        if (const Link *link = m_model.findLink(node))
            m_model.dropLink(link->object());
    }
    void selectNode(HestTreeNode *node) override
    {
        if (const Link *link = m_model.findLink(node))
            emit m_model.selectRequested(m_model.indexOf(link->object()));
    }
    void UpdatetvAllIcons() override { m_model.UpdatetvAllIcons(); }

private:
    RegisterTreeModel &m_model;
    QObject *m_object;
};

RegisterTreeModel::RegisterTreeModel(ModelRegister &reg, UserMessages &messages, QObject *parent)
    : QAbstractItemModel(parent), m_reg(reg), m_messages(messages), m_regAlive(&reg),
      m_dragToken(QUuid::createUuid().toByteArray())
{
    connect(&reg, &ModelRegister::topObjectAboutToBeAdded, this,
            [this](int index) { beginInsertRows(QModelIndex(), index, index); });
    connect(&reg, &ModelRegister::topObjectAdded, this, [this](QObject *object, int) {
        endInsertRows();
        linkTop(object);
    });
    connect(&reg, &ModelRegister::topObjectAboutToBeRemoved, this, [this](QObject *object, int index) {
        unlinkTop(object);
        beginRemoveRows(QModelIndex(), index, index);
    });
    connect(&reg, &ModelRegister::topObjectRemoved, this, [this](QObject *) { endRemoveRows(); });
    connect(&reg, &ModelRegister::topObjectRenamed, this, [this](QObject *object) {
        textChanged(object);
        if (const auto *stall = qobject_cast<const TStall *>(object))
            textChanged(stall->ForListe());
    });
    connect(&reg, &ModelRegister::horseAboutToBeAdded, this,
            [this](TStall *stall, int index) { beginInsertRows(stableIndex(stall), index + 1, index + 1); });
    connect(&reg, &ModelRegister::horseAdded, this, [this](TStall *stall, THest *horse, int) {
        endInsertRows();
        linkHorse(stall, horse);
    });
    connect(&reg, &ModelRegister::horseAboutToBeRemoved, this,
            [this](TStall *stall, THest *, int index) { beginRemoveRows(stableIndex(stall), index + 1, index + 1); });
    connect(&reg, &ModelRegister::horseRemoved, this, [this](TStall *, THest *horse) {
        endRemoveRows();
        // The horse may be half destroyed: only its address is used.
        dropLink(horse);
    });
    connect(&reg, &ModelRegister::horseRenamed, this, [this](TStall *, THest *horse) { textChanged(horse); });
    connect(&reg, &ModelRegister::xmlObjectChanged, this, [this](QObject *object) { textChanged(object); });
    for (QObject *object : reg.topObjects())
        linkTop(object);
}

RegisterTreeModel::~RegisterTreeModel()
{
    if (!m_regAlive)
        return;
    disconnect(&m_reg, nullptr, this, nullptr);
    for (QObject *object : m_reg.topObjects())
        unlinkTop(object);
}

// ---- Node links ------------------------------------------------------------------------------

RegisterTreeModel::Link *RegisterTreeModel::linkOf(QObject *object)
{
    auto &link = m_links[object];
    if (!link)
        link = std::make_unique<Link>(*this, object);
    return link.get();
}

const RegisterTreeModel::Link *RegisterTreeModel::findLink(const HestTreeNode *node) const
{
    for (const auto &entry : m_links)
        if (static_cast<const HestTreeNode *>(entry.second.get()) == node)
            return entry.second.get();
    return nullptr;
}

void RegisterTreeModel::dropLink(const QObject *object) { m_links.erase(object); }

void RegisterTreeModel::linkHorse(TStall *stall, THest *horse)
{
    horse->SetOwnerStallNode(linkOf(stall));
    horse->SetOwnerNode(linkOf(horse));
    connect(horse, &StreamedObject::changed, this, &RegisterTreeModel::nodeObjectChanged, Qt::UniqueConnection);
}

void RegisterTreeModel::nodeObjectChanged()
{
    QObject *object = sender();
    if (!object)
        return;
    for (const QPointer<QObject> &pending : m_changedNodes)
        if (pending == object)
            return;
    m_changedNodes.emplace_back(object);
    if (m_flushPending)
        return;
    m_flushPending = true;
    QTimer::singleShot(0, this, &RegisterTreeModel::flushChangedNodes);
}

void RegisterTreeModel::flushChangedNodes()
{
    m_flushPending = false;
    const std::vector<QPointer<QObject>> changed = std::move(m_changedNodes);
    m_changedNodes.clear();
    const QList<int> roles{Qt::DisplayRole, Qt::EditRole, Qt::DecorationRole, ImageIndexRole};
    for (const QPointer<QObject> &object : changed) {
        if (!object)
            continue;
        const QModelIndex index = indexOf(object);
        if (!index.isValid())
            continue;
        emit dataChanged(index, index, roles);
        // A stable's kind shows in its horses' icons too.
        if (qobject_cast<const TStall *>(object.data()))
            if (const int rows = rowCount(index); rows > 0)
                emit dataChanged(this->index(0, 0, index), this->index(rows - 1, 0, index), roles);
    }
}

void RegisterTreeModel::linkTop(QObject *object)
{
    if (auto *stall = qobject_cast<TStall *>(object)) {
        stall->AttachTreeNode(linkOf(stall));
        connect(stall, &StreamedObject::changed, this, &RegisterTreeModel::nodeObjectChanged, Qt::UniqueConnection);
        stall->ForListe()->AttachTreeNode(linkOf(stall->ForListe()));
        for (THest *horse : stall->Hester())
            linkHorse(stall, horse);
    } else if (auto *list = qobject_cast<TForListe *>(object)) {
        list->AttachTreeNode(linkOf(list));
    } else if (auto *keyed = qobject_cast<XmlFeedListNode *>(object)) {
        keyed->list().AttachTreeNode(linkOf(keyed));
    } else if (auto *stable = qobject_cast<TStable *>(object)) {
        stable->AttachTreeNode(linkOf(stable));
        // A name saved from the stable's window reaches its node.
        connect(stable, &StreamedObject::changed, this, &RegisterTreeModel::nodeObjectChanged, Qt::UniqueConnection);
        if (XmlStableRows *rows = m_reg.xmlRowsOf(stable)) {
            rows->list().AttachTreeNode(linkOf(rows));
            for (THorse *horse : rows->horses())
                horse->SetHorseOwnerNode(linkOf(horse));
        }
    }
}

void RegisterTreeModel::unlinkTop(QObject *object)
{
    if (auto *stall = qobject_cast<TStall *>(object)) {
        disconnect(stall, &StreamedObject::changed, this, &RegisterTreeModel::nodeObjectChanged);
        for (THest *horse : stall->Hester()) {
            disconnect(horse, &StreamedObject::changed, this, &RegisterTreeModel::nodeObjectChanged);
            horse->SetOwnerNode(nullptr);
            horse->SetOwnerStallNode(nullptr);
            dropLink(horse);
        }
        stall->ForListe()->AttachTreeNode(nullptr);
        dropLink(stall->ForListe());
        stall->AttachTreeNode(nullptr);
    } else if (auto *list = qobject_cast<TForListe *>(object)) {
        list->AttachTreeNode(nullptr);
    } else if (auto *keyed = qobject_cast<XmlFeedListNode *>(object)) {
        keyed->list().AttachTreeNode(nullptr);
        dropLink(keyed);
    } else if (auto *stable = qobject_cast<TStable *>(object)) {
        disconnect(stable, &StreamedObject::changed, this, &RegisterTreeModel::nodeObjectChanged);
        if (XmlStableRows *rows = m_reg.xmlRowsOf(stable)) {
            for (THorse *horse : rows->horses()) {
                horse->SetHorseOwnerNode(nullptr);
                dropLink(horse);
            }
            rows->list().AttachTreeNode(nullptr);
            dropLink(rows);
        }
        stable->AttachTreeNode(nullptr);
    }
    dropLink(object);
}

// ---- Stables of the XML model -----------------------------------------------------------------

XmlTreeNode *RegisterTreeModel::addStableNode(XmlTreeNode *, const QString &, TStable *stable)
{
    if (!stable)
        return nullptr;
    // Placed after the last top node; the register takes the stable.
    if (stable->parent() != &m_reg)
        m_reg.AddXmlStable(std::unique_ptr<TStable>(stable));
    return linkOf(stable);
}

ForListeTreeNode *RegisterTreeModel::addFeedListNode(XmlTreeNode *, const QString &, TFeedList *list)
{
    if (!list || !list->OwnerStable())
        return nullptr;
    XmlStableRows *rows = m_reg.xmlRowsOf(list->OwnerStable());
    return rows ? linkOf(rows) : nullptr;
}

XmlTreeNode *RegisterTreeModel::addHorseNode(XmlTreeNode *, const QString &, THorse *horse)
{
    return horse && indexOf(horse).isValid() ? linkOf(horse) : nullptr;
}

void RegisterTreeModel::textChanged(const QObject *object)
{
    const QModelIndex index = indexOf(object);
    if (index.isValid())
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
}

void RegisterTreeModel::UpdatetvAllIcons()
{
    const QList<int> roles{Qt::DecorationRole, ImageIndexRole};
    const int top = rowCount();
    if (top == 0)
        return;
    emit dataChanged(index(0, 0), index(top - 1, 0), roles);
    for (int row = 0; row < top; ++row) {
        const QModelIndex stable = index(row, 0);
        if (const int rows = rowCount(stable); rows > 0)
            emit dataChanged(index(0, 0, stable), index(rows - 1, 0, stable), roles);
    }
}

// ---- Rows --------------------------------------------------------------------------------------

QObject *RegisterTreeModel::objectAt(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<QObject *>(index.internalPointer()) : nullptr;
}

QModelIndex RegisterTreeModel::stableIndex(const TStall *stall) const
{
    const int row = int(m_reg.topObjects().indexOf(const_cast<TStall *>(stall)));
    return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<TStall *>(stall));
}

QModelIndex RegisterTreeModel::indexOf(const QObject *object) const
{
    if (!object)
        return {};
    QObject *mutableObject = const_cast<QObject *>(object);
    if (object->parent() == &m_reg) {
        const int row = int(m_reg.topObjects().indexOf(mutableObject));
        return row < 0 ? QModelIndex() : createIndex(row, 0, mutableObject);
    }
    if (const XmlStableRows *rows = m_reg.xmlRowsOf(qobject_cast<const TStable *>(object->parent()))) {
        if (object == rows)
            return createIndex(0, 0, mutableObject);
        const int row = int(rows->horses().indexOf(qobject_cast<THorse *>(mutableObject)));
        return row < 0 ? QModelIndex() : createIndex(row + 1, 0, mutableObject);
    }
    const auto *stall = qobject_cast<const TStall *>(object->parent());
    if (!stall || stall->parent() != &m_reg)
        return {};
    if (object == stall->ForListe())
        return createIndex(0, 0, mutableObject);
    const int row = int(stall->Hester().indexOf(qobject_cast<THest *>(mutableObject)));
    return row < 0 ? QModelIndex() : createIndex(row + 1, 0, mutableObject);
}

QModelIndex RegisterTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_reg.topObjects().size() ? createIndex(row, 0, m_reg.topObjects().at(row)) : QModelIndex();
    if (parent.column() != 0)
        return {};
    if (const XmlStableRows *rows = m_reg.xmlRowsOf(qobject_cast<const TStable *>(objectAt(parent)))) {
        if (row == 0)
            return createIndex(0, 0, const_cast<XmlStableRows *>(rows));
        return row - 1 < rows->horses().size() ? createIndex(row, 0, rows->horses().at(row - 1)) : QModelIndex();
    }
    const auto *stall = qobject_cast<const TStall *>(objectAt(parent));
    if (!stall)
        return {};
    if (row == 0)
        return createIndex(0, 0, stall->ForListe());
    return row - 1 < stall->AntallHester() ? createIndex(row, 0, stall->Hester().at(row - 1)) : QModelIndex();
}

QModelIndex RegisterTreeModel::parent(const QModelIndex &child) const
{
    const QObject *object = objectAt(child);
    if (!object || object->parent() == &m_reg)
        return {};
    QObject *owner = object->parent();
    if (!owner || owner->parent() != &m_reg)
        return {};
    const int row = int(m_reg.topObjects().indexOf(owner));
    return row < 0 ? QModelIndex() : createIndex(row, 0, owner);
}

int RegisterTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_reg.topObjects().size());
    if (parent.column() != 0)
        return 0;
    const QObject *object = objectAt(parent);
    if (const auto *stall = qobject_cast<const TStall *>(object))
        return 1 + stall->AntallHester();
    if (const XmlStableRows *rows = m_reg.xmlRowsOf(qobject_cast<const TStable *>(object)))
        return 1 + int(rows->horses().size());
    return 0;
}

int RegisterTreeModel::columnCount(const QModelIndex &) const { return 1; }

int RegisterTreeModel::imageIndex(const QObject *object)
{
    if (const auto *stall = qobject_cast<const TStall *>(object))
        return stall->ErModellHestStall() ? 40 : 18;
    if (const auto *horse = qobject_cast<const THest *>(object)) {
        const auto *stall = qobject_cast<const TStall *>(horse->parent());
        return stall && stall->ErModellHestStall() ? 41 : 19;
    }
    if (const auto *list = qobject_cast<const TForListe *>(object))
        return list->ForListeType() == ForListeTyp::MixForliste ? 43 : 20;
    if (const auto *stable = qobject_cast<const TStable *>(object))
        return stable->IsModelHorseStable() ? 40 : 18;
    if (const auto *horse = qobject_cast<const THorse *>(object))
        return horse->OwnerStablePtr() && horse->OwnerStablePtr()->IsModelHorseStable() ? 41 : 19;
    if (qobject_cast<const XmlStableRows *>(object) || qobject_cast<const XmlFeedListNode *>(object))
        return 20;
    return -1;
}

QVariant RegisterTreeModel::data(const QModelIndex &index, int role) const
{
    const QObject *object = objectAt(index);
    if (!object)
        return {};
    switch (role) {
    case Qt::DisplayRole: return ShownText(RegisterNodeText(object));
    case Qt::EditRole: return RegisterNodeText(object);
    case Qt::DecorationRole: return TImageList::icon(imageIndex(object));
    case ImageIndexRole: return imageIndex(object);
    default: return {};
    }
}

Qt::ItemFlags RegisterTreeModel::flags(const QModelIndex &index) const
{
    const QObject *object = objectAt(index);
    if (!object)
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (qobject_cast<const TStall *>(object))
        flags |= Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    else if (qobject_cast<const THest *>(object))
        flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    else if (const auto *list = qobject_cast<const TForListe *>(object);
             list && list->parent() == &m_reg && !list->ErGarantiForliste())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RegisterTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    const QString name = value.toString();
    QObject *object = objectAt(index);
    if (auto *stall = qobject_cast<TStall *>(object)) {
        if (name == stall->stallNavn())
            return true;
        // An open stable window follows the stable's renamed().
        if (const Outcome renamed = stall->RegistrerNyttStallNavn(name); !renamed) {
            m_messages.error(renamed.error());
            return false;
        }
        return true;
    }
    if (auto *horse = qobject_cast<THest *>(object)) {
        if (const Outcome renamed = horse->RegistrerNyttNavn(name); !renamed) {
            m_messages.error(renamed.error());
            return false;
        }
        return true;
    }
    if (auto *list = qobject_cast<TForListe *>(object)) {
        if (!(flags(index) & Qt::ItemIsEditable))
            return false;
        if (const Outcome renamed = list->RegistrerNyttNavn(name); !renamed) {
            m_messages.error(renamed.error());
            return false;
        }
        return true;
    }
    return false;
}

// ---- Dragging a horse ------------------------------------------------------------------------------

THest *RegisterTreeModel::dragHorse() const { return m_dragHorse; }

void RegisterTreeModel::endDrag() { m_dragHorse.clear(); }

Qt::DropActions RegisterTreeModel::supportedDragActions() const { return Qt::MoveAction; }

Qt::DropActions RegisterTreeModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList RegisterTreeModel::mimeTypes() const { return {QString::fromLatin1(HorseMimeType)}; }

QMimeData *RegisterTreeModel::mimeData(const QModelIndexList &indexes) const
{
    m_dragHorse.clear();
    if (indexes.size() != 1)
        return nullptr;
    auto *horse = qobject_cast<THest *>(objectAt(indexes.first()));
    if (!horse)
        return nullptr;
    m_dragHorse = horse;
    auto *data = new QMimeData;
    // Only a drag this tree started carries the token; the horse itself stays here.
    data->setData(QString::fromLatin1(HorseMimeType), m_dragToken);
    return data;
}

bool RegisterTreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int row, int,
                                        const QModelIndex &parent) const
{
    return data && row < 0 && m_dragHorse && data->data(QString::fromLatin1(HorseMimeType)) == m_dragToken &&
           CanDropHorseOn(m_dragHorse, objectAt(parent));
}

bool RegisterTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                     const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    THest *horse = m_dragHorse;
    auto *target = qobject_cast<TStall *>(objectAt(parent));
    // A name taken in the target is asked until a usable free one is given, or Cancel.
    HorseMoveResult result = MoveHorseToStable(*horse, *target);
    while (result.move == HorseMove::NeedsName) {
        Tell(m_messages, result.notices);
        QString answer;
        if (!Ask(m_messages, *result.question, answer)) {
            result = {HorseMove::Cancelled, std::nullopt, {}};
            break;
        }
        result = MoveHorseToStable(*horse, *target, answer);
    }
    Tell(m_messages, result.notices);
    const HorseMove moved = result.move;
    m_dragHorse.clear();
    UpdatetvAllIcons();
    if (moved == HorseMove::Moved)
        emit selectRequested(indexOf(horse));
    return moved == HorseMove::Moved || moved == HorseMove::SameStable;
}

}  // namespace havrion
