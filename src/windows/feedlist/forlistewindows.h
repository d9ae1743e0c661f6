#pragma once
// The feed-list windows of the program: registers the feed-list window with the window
// manager, so that opening a list (TForListe::OpprettfrmForListeChild, the tree, a menu)
// shows its window as an MDI child of the main window's MDI area, at most one window per
// list (opening it again raises the window that is open).

#include <QObject>
#include <QPointer>

#include "windows/feedlist/forlisteinfo.h"

class QMdiSubWindow;

namespace havrion {

class ModelRegister;
class WindowManager;

class ForListeWindows : public QObject {
    Q_OBJECT
public:
    // Registers the window (for as long as this object lives). With a register, a saved-as
    // copy can join the main tree and a list can be deleted from its window.
    ForListeWindows(WindowManager &windows, ModelRegister *models = nullptr, QObject *parent = nullptr);
    ~ForListeWindows() override;

    // The main window's new-feed-list command and the preferences' energy and protein
    // page, when the program has them.
    void setNewFeedlistCommand(std::function<void()> command) { m_services.newFeedlist = std::move(command); }
    void setEditEPSetting(std::function<void(int)> command) { m_services.editEPSetting = std::move(command); }

    // The list's window, opening it when it is not open.
    TForListeInfo *open(TForListe &list);
    // The open window of the list, nullptr when none.
    static TForListeInfo *windowOf(const TForListe &list);
    static QMdiSubWindow *subWindowOf(const TForListeInfo *window);

private:
    QPointer<WindowManager> m_windows;
    QPointer<ModelRegister> m_models;
    ForListeInfoServices m_services;
};

}  // namespace havrion
