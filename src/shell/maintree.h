#pragma once
// MainTree: the tree tvAll of the main window over the register, with its popup menu
// pop_tvAll. A double click opens the node's window through the window manager;
// F2 renames (checked by the object's own rename); a horse dragged onto another stable
// moves there with its files; the popup shows, saves, deletes, mails, copies and imports.
// The work itself is the register commands' (horses/registercommands.h).

#include <QMdiArea>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTreeView>
#include <functional>
#include <optional>

#include "foundation/windowopening.h"
#include "widgets/windowservices.h"

class QAction;
class QMenu;

namespace havrion {

class ModelRegister;
class RegisterTreeModel;
class TForListe;

class MainTree : public QTreeView {
    Q_OBJECT
public:
    MainTree(ModelRegister &reg, const WindowServices &services, QWidget *parent = nullptr);
    // As a Designer form creates it: the tree shows nothing until setRegister.
    explicit MainTree(QWidget *parent);
    ~MainTree() override;

    // The register the tree shows and the program's services it works with (its messages,
    // the settings); once, before the tree is used.
    void setRegister(ModelRegister &reg, const WindowServices &services);

    RegisterTreeModel *registerModel() const { return m_model; }
    // The MDI area whose windows the tree opens and cascades.
    void setMdiArea(QMdiArea *mdi) { m_mdi = mdi; }
    // The main window's save-open-windows command, run before a mail of an object.
    void setSaveOpenWindows(std::function<void()> save) { m_saveOpenWindows = std::move(save); }
    // The main window's open-source handling, run after the open-source list was deleted.
    void setOpenSourceRemoved(std::function<void()> removed) { m_openSourceRemoved = std::move(removed); }

    // The object of the selected node; nullptr when none.
    QObject *selectedObject() const;
    void selectObject(const QObject *object);
    // True when the object's window can be opened (the window manager has a window for it,
    // or it has a window already).
    static bool canOpen(const QObject *object);

    // tvAllDblClick: opens the window of the node.
    void OpenNode(const QModelIndex &index);
    // Each closes the object's windows without asking and deletes it with its files;
    // nothing for an invalid index or a node of another kind.
    void DeleteStableByNode(const QModelIndex &index);
    void DeleteFeedlistByNode(const QModelIndex &index);
    void DeleteHorseByNode(const QModelIndex &index);

    // The popup menu pop_tvAll, prepared for the selected node by pop_tvAllPopup; made
    // when first asked for (a right click, or here).
    QMenu *popupMenu();
    void pop_tvAllPopup();
    void popShowItemClick();
    void popSaveItemClick();
    void popDeleteItemClick();
    void popEmailItemClick();
    void popCopyHorseClick();
    void popReadObjectClick();
    // A horse of the XML model: the breed dialog for a breed of the user's own.
    void popDefineBreedClick();

signals:
    // A stable came or went: the main window's commands are refreshed (SetProgramFunctions).
    void programFunctionsChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QAction *addPopupItem(const char *name, void (MainTree::*handler)());
    static WindowKind windowKindOf(const QObject *object);
    void showWindow(QObject *windowObject);
    void cascade();
    const WindowServices &services() const { return *m_services; }

    std::optional<WindowServices> m_services;  // set with the register
    RegisterTreeModel *m_model = nullptr;
    QPointer<QMdiArea> m_mdi;
    // Where the mouse was pressed: a horse's drag begins at a distance from there.
    QPoint m_pressedAt;
    std::function<void()> m_saveOpenWindows;
    std::function<void()> m_openSourceRemoved;
    QMenu *m_popup = nullptr;
    QAction *m_popShowItem = nullptr;
    QAction *m_popSaveItem = nullptr;
    QAction *m_popDeleteItem = nullptr;
    QAction *m_popEmailItem = nullptr;
    QAction *m_popCopyHorse = nullptr;
    QAction *m_popReadObject = nullptr;
    QAction *m_popDefineBreed = nullptr;
};

// Closes the window of a feed list without its save question (the list's start checksum
// is taken first); nothing when it has none.
void CloseFeedListWindow(TForListe &list);

}  // namespace havrion
