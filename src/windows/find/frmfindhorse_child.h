#pragma once
// TfrmFindHorse_Child: the main window's find window, an MDI child over the register. Its
// three pages find a horse by part of its name, a stable by part of its name, or the horses
// of an owner, and open the found object as a double-click in the main tree does. The
// search rules live in register/findhorse.h.

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "widgets/mdichildwindow.h"

class QListWidget;

namespace Ui {
class TfrmFindHorse_Child;
}

namespace havrion {

class ModelRegister;

struct FindHorseServices {
    // Selects the object's node in the main tree and opens it as a double-click there does.
    std::function<void(QObject &)> openNode;
};

class TfrmFindHorse_Child : public MdiChildWindow {
    Q_OBJECT
public:
    explicit TfrmFindHorse_Child(ModelRegister &reg, const WindowServices &services,
                                 FindHorseServices windowServices = {}, QWidget *parent = nullptr);
    ~TfrmFindHorse_Child() override;

    QObject *modelObject() const override;
    void opened() override;

    // Rebuilds the lists from the tree and sets the pages (every time the window is shown).
    void FormShow();

protected:
    // A stable or horse came, went or was renamed: the lists follow with the search texts
    // and the chosen owner kept.
    void refresh() override;
    bool isModified() const override { return false; }
    QString closeQuestionName() const override { return {}; }
    bool saveOnClose() override { return true; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edHorseNameSearchChange();
    void edStableNameSearchChange();
    void lbFindHorseDblClick();
    void lbFindStablesDblClick();
    void cbOwnersChange();
    void lbOwnerHorsesDblClick();
    void pcSearchChange();
    // Takes the horse, owner and stable names from the register; false (and the window says
    // there are no horses) when there are none.
    bool readLists();
    // The owner box over the owner list, the owner keeps its place when still there.
    void fillOwners(const QString &keep);
    // Enter in a search edit: the list's only line is selected and opened.
    void enterIn(QListWidget *list);
    void openAndClose(QObject *object);
    void setFrameHeight(int height);

    std::unique_ptr<Ui::TfrmFindHorse_Child> ui;
    QPointer<ModelRegister> m_reg;
    FindHorseServices m_services;
    QStringList horselist;
    QStringList ownerlist;
    QStringList stablelist;
};

// The find window's registration with the window manager: the register's own window.
class WindowManager;
void RegisterFindWindow(WindowManager &windows, FindHorseServices services);

}  // namespace havrion
