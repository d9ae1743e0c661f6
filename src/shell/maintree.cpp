#include "shell/maintree.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/horseconst.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "shell/registertreemodel.h"
#include "shell/shelltexts.h"
#include "widgets/imagelist.h"
#include "windows/common/windowtexts.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "widgets/windowplacement.h"

namespace havrion {

namespace {

const QChar blank(QLatin1Char(' '));

// The MDI frame of a window, or the window itself.
QWidget *frameOf(QObject *windowObject)
{
    auto *widget = qobject_cast<QWidget *>(windowObject);
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow *>(w))
            return w;
    return widget;
}

bool isMixList(const TForListe *list) { return list && list->ForListeType() == ForListeTyp::MixForliste; }

}  // namespace

void CloseFeedListWindow(TForListe &list) { CloseWindows(list); }

MainTree::MainTree(ModelRegister &reg, const WindowServices &services, QWidget *parent) : MainTree(parent)
{
    setRegister(reg, services);
}

MainTree::MainTree(QWidget *parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("tvAll"));
    header()->hide();
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The popup menu is made at the first right click: a run that never asks for it makes
    // no menu.

    connect(this, &QAbstractItemView::doubleClicked, this, &MainTree::OpenNode);
}

void MainTree::setRegister(ModelRegister &reg, const WindowServices &services)
{
    Q_ASSERT(!m_model);
    m_services = services;
    m_model = new RegisterTreeModel(reg, services.messages(), this);
    setModel(m_model);
    connect(m_model, &RegisterTreeModel::selectRequested, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        setCurrentIndex(index);
        scrollTo(index);
    });
}

MainTree::~MainTree() = default;

QMenu *MainTree::popupMenu()
{
    if (!m_popup) {
        m_popup = new QMenu(this);
        m_popup->setObjectName(QStringLiteral("pop_tvAll"));
        m_popShowItem = addPopupItem("popShowItem", &MainTree::popShowItemClick);
        m_popSaveItem = addPopupItem("popSaveItem", &MainTree::popSaveItemClick);
        m_popDeleteItem = addPopupItem("popDeleteItem", &MainTree::popDeleteItemClick);
        m_popEmailItem = addPopupItem("popEmailItem", &MainTree::popEmailItemClick);
        m_popCopyHorse = addPopupItem("popCopyHorse", &MainTree::popCopyHorseClick);
        m_popReadObject = addPopupItem("popReadObject", &MainTree::popReadObjectClick);
        m_popDefineBreed = addPopupItem("popDefineBreed", &MainTree::popDefineBreedClick);
    }
    return m_popup;
}

QAction *MainTree::addPopupItem(const char *name, void (MainTree::*handler)())
{
    QAction *action = m_popup->addAction(QString());
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
}

QObject *MainTree::selectedObject() const { return m_model->objectAt(currentIndex()); }

void MainTree::selectObject(const QObject *object)
{
    const QModelIndex index = m_model->indexOf(object);
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index);
    }
}

// ---- Opening a node -----------------------------------------------------------------------------

// The window a node opens: a mix list's feed-mixing window; an XML horse's own window, or
// its control-data window when the program has no window of its own for it; the node's
// own window for every other node.
WindowKind MainTree::windowKindOf(const QObject *object)
{
    if (isMixList(qobject_cast<const TForListe *>(object)))
        return WindowKind::FeedMix;
    if (qobject_cast<const THorse *>(object) && !CanOpenWindow(*object, WindowKind::Own))
        return WindowKind::ControlData;
    return WindowKind::Own;
}

bool MainTree::canOpen(const QObject *object) { return object && CanOpenWindow(*object, windowKindOf(object)); }

void MainTree::showWindow(QObject *windowObject)
{
    QWidget *frame = frameOf(windowObject);
    if (!frame)
        return;
    frame->showNormal();
    frame->raise();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame); sub && m_mdi)
        m_mdi->setActiveSubWindow(sub);
}

void MainTree::cascade()
{
    if (m_mdi)
        CascadeInsideArea(m_mdi);
}

void MainTree::OpenNode(const QModelIndex &index)
{
    QObject *object = m_model->objectAt(index);
    if (!object)
        return;
    const WindowKind kind = windowKindOf(object);
    // A node whose window this version does not have says so instead of doing nothing.
    if (!CanOpenWindow(*object, kind)) {
        services().messages().information(windowtexts::NogNietBeschikbaar);
        return;
    }
    QObject *window = OpenWindow(*object, kind);
    // A stable's window and a control-data window stand where they are; the other windows
    // are cascaded with the rest.
    if (!window || kind == WindowKind::FeedMix)
        return;
    showWindow(window);
    if (kind == WindowKind::Own && !qobject_cast<TStall *>(object) && !qobject_cast<TStable *>(object))
        cascade();
}

// ---- Deleting -----------------------------------------------------------------------------------

void MainTree::DeleteStableByNode(const QModelIndex &index)
{
    auto *stall = qobject_cast<TStall *>(m_model->objectAt(index));
    if (!stall)
        return;
    CloseFeedListWindow(*stall->ForListe());
    Tell(services().messages(), DeleteStable(m_model->reg(), *stall));
}

void MainTree::DeleteFeedlistByNode(const QModelIndex &index)
{
    auto *list = qobject_cast<TForListe *>(m_model->objectAt(index));
    if (!list || list->parent() != &m_model->reg())
        return;
    CloseFeedListWindow(*list);
    Tell(services().messages(), DeleteFeedList(m_model->reg(), *list));
}

void MainTree::DeleteHorseByNode(const QModelIndex &index)
{
    if (auto *horse = qobject_cast<THest *>(m_model->objectAt(index)))
        Tell(services().messages(), DeleteHorse(*horse));
}

// ---- Popup menu ---------------------------------------------------------------------------------

void MainTree::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        setCurrentIndex(index);
    if (!selectedObject())
        return;
    pop_tvAllPopup();
    popupMenu()->exec(event->globalPos());
}

void MainTree::pop_tvAllPopup()
{
    QObject *object = selectedObject();
    for (QAction *action : popupMenu()->actions())
        action->setVisible(object != nullptr);
    if (!object)
        return;
    m_popCopyHorse->setVisible(false);
    m_popDefineBreed->setVisible(false);
    const QString name = m_model->indexOf(object).data().toString();
    const QString mail = QStringLiteral(" (") + foundationtexts::Email + QLatin1Char(')');
    m_popDeleteItem->setText(foundationtexts::Verwijder + blank + name);
    m_popSaveItem->setText(foundationtexts::Opslaan + blank + name);
    m_popShowItem->setText(shelltexts::Toon + blank + name);
    m_popShowItem->setIcon(TImageList::icon(RegisterTreeModel::imageIndex(object)));
    m_popShowItem->setEnabled(canOpen(object));
    if (qobject_cast<TStall *>(object)) {
        m_popEmailItem->setText(shelltexts::Exporteer + blank + name + mail);
        m_popReadObject->setText(shelltexts::ImporteerPaard + blank + name);
        m_popReadObject->setIcon(TImageList::icon(19));
        m_popShowItem->setIcon(TImageList::icon(18));
    } else if (qobject_cast<THest *>(object)) {
        m_popEmailItem->setText(windowtexts::ExporteerPaard + blank + name + mail);
        m_popCopyHorse->setText(shelltexts::KopieVanPaard + blank + name);
        m_popCopyHorse->setVisible(true);
        m_popReadObject->setVisible(false);
        m_popShowItem->setIcon(TImageList::icon(19));
    } else if (auto *list = qobject_cast<TForListe *>(object)) {
        m_popEmailItem->setText(shelltexts::Exporteer + blank + name + mail);
        m_popDeleteItem->setVisible(!qobject_cast<TStall *>(list->parent()));
        m_popShowItem->setIcon(TImageList::icon(20));
        m_popReadObject->setVisible(false);
    } else {
        // The XML model: shown and saved; its stable keeps its files (its own delete, mail
        // and import are not built).
        m_popDeleteItem->setVisible(false);
        m_popEmailItem->setVisible(false);
        m_popReadObject->setVisible(false);
        if (qobject_cast<THorse *>(object)) {
            m_popDefineBreed->setText(windowtexts::GeefAfstamming + blank + name);
            m_popDefineBreed->setVisible(true);
        }
    }
}

void MainTree::popShowItemClick() { OpenNode(currentIndex()); }

void MainTree::popSaveItemClick()
{
    QObject *object = selectedObject();
    Outcome saved;
    if (auto *stall = qobject_cast<TStall *>(object))
        saved = SaveStableWithHorses(*stall);
    else if (auto *horse = qobject_cast<THest *>(object))
        saved = horse->LagrehestiStallen();
    else if (auto *list = qobject_cast<TForListe *>(object))
        saved = SaveFeedList(*list);
    else if (auto *stable = qobject_cast<TStable *>(object))
        saved = stable->LagreStallen();
    else if (auto *xmlHorse = qobject_cast<THorse *>(object))
        saved = xmlHorse->LagreHest();
    else if (auto *rows = qobject_cast<XmlStableRows *>(object))
        saved = rows->stable().LagreStallen();
    if (!saved)
        services().messages().error(saved.error());
}

void MainTree::popDeleteItemClick()
{
    const QModelIndex index = currentIndex();
    QObject *object = m_model->objectAt(index);
    const QString name = index.data().toString();
    const auto yes = UserMessages::Answer::Yes;
    if (qobject_cast<TStall *>(object)) {
        if (services().messages().question(feedtexts::BevestigVerwijdering + QStringLiteral(": ") + name, false) ==
            yes) {
            DeleteStableByNode(index);
            emit programFunctionsChanged();
        }
    } else if (auto *horse = qobject_cast<THest *>(object)) {
        if (services().messages().question(feedtexts::BevestigVerwijdering + blank + name, false) == yes) {
            const TStall *stall = qobject_cast<TStall *>(horse->parent());
            DeleteHorseByNode(index);
            expandRecursively(m_model->indexOf(stall));
        }
    } else if (auto *list = qobject_cast<TForListe *>(object); list && list->parent() == &m_model->reg()) {
        if (list->ErGarantiForliste()) {
            services().messages().warning(feedtexts::Garantievoederlijst + QLatin1Char('\n') +
                                          foundationtexts::Verwijder + blank + shelltexts::Fout);
            return;
        }
        if (list == OpenSourceFeedList(m_model->reg())) {
            if (services().messages().question(OpenSourceDeleteQuestion(*list), false) != yes)
                return;
            CloseFeedListWindow(*list);
            Tell(services().messages(), DeleteOpenSourceFeedList(m_model->reg(), *list));
            if (m_openSourceRemoved)
                m_openSourceRemoved();
            return;
        }
        if (services().messages().question(feedtexts::BevestigVerwijdering + QStringLiteral(": ") + name, false) == yes)
            DeleteFeedlistByNode(index);
    }
}

void MainTree::popEmailItemClick()
{
    QObject *object = selectedObject();
    if (!object)
        return;
    if (m_saveOpenWindows)
        m_saveOpenWindows();
    Tell(services().messages(), MailObjectFile(object).notices);
}

void MainTree::popCopyHorseClick()
{
    auto *horse = qobject_cast<THest *>(selectedObject());
    if (!horse)
        return;
    if (auto *stall = qobject_cast<TStall *>(horse->parent()))
        stall->OpprettKopiHest(*horse);
}

void MainTree::popReadObjectClick()
{
    auto *stall = qobject_cast<TStall *>(selectedObject());
    if (!stall)
        return;
    const QString folder = services().hasPreferences() ? services().preferences().ActiveSaveDirectory() : QString();
    const QString file =
        services().messages().openFileName(shelltexts::SelecteerPaardBestand, folder, shelltexts::HorseFilter);
    if (file.isEmpty())
        return;
    if (const Outcome imported = stall->ImportHorse(file); !imported) {
        services().messages().error(imported.error());
        services().messages().information(shelltexts::PaardNietGevonden);
    }
}

void MainTree::popDefineBreedClick()
{
    auto *horse = qobject_cast<THorse *>(selectedObject());
    if (!horse)
        return;
    // The user's own breed of the horse is edited; any other starts a new one.
    TBreed breed;
    if (horse->Breed().GlobalName.startsWith(QLatin1Char('_')))
        breed.SetBreedValues(horse->Breed());
    TfrmDefineBreed dialog(services(), window());
    dialog.setBreed(&breed, HomeCountry());
    if (dialog.exec() == QDialog::Accepted)
        if (const Outcome taken = TakeUserBreed(breed, *horse); !taken)
            services().messages().error(taken.error());
}

// ---- Dragging -----------------------------------------------------------------------------------

void MainTree::mousePressEvent(QMouseEvent *event)
{
    m_pressedAt = event->position().toPoint();
    QTreeView::mousePressEvent(event);
}

void MainTree::mouseMoveEvent(QMouseEvent *event)
{
    // A pressed horse is dragged only once the mouse has moved far enough from where it was
    // pressed (further than the desktop's drag distance).
    if (state() == DraggingState && !HorseDragBegins(m_pressedAt, event->position().toPoint()))
        return;
    QTreeView::mouseMoveEvent(event);
}

void MainTree::startDrag(Qt::DropActions supportedActions)
{
    QTreeView::startDrag(supportedActions);
    m_model->endDrag();
}

}  // namespace havrion
