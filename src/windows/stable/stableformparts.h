#pragma once
// The parts of the stable form that both stable windows (the first model's TStallinfo and
// the XML model's TfrmStableInfo) build the same way: the stable menu and its captions, the
// owner box's names, the meal table's headings, and the marks of a page or control that
// this version does not have.

#include <QStringList>

class QAction;
class QComboBox;
class QLayout;
class QMenu;
class QMenuBar;
class QTabWidget;
class QWidget;

namespace havrion {

struct StableMenu {
    QMenuBar *MenuStable = nullptr;
    QAction *miStable = nullptr;
    QAction *miStableSave = nullptr;
    QAction *miStableSaveAs = nullptr;
    QAction *miStableDelete = nullptr;
    QAction *miStableEmail = nullptr;
    QAction *miStableHelp = nullptr;
    QMenu *miStableFeedlist = nullptr;
    QAction *miStableShowFeedlist = nullptr;
    QAction *miDeleteAllfeeds = nullptr;
    QAction *miFeedsFromNewList = nullptr;
    QAction *miBrands = nullptr;
    QAction *miStableCreateHorse = nullptr;
    QAction *miStableImportHorse = nullptr;
    QAction *miStableExportHorse = nullptr;
};

// The menu bar of the window, set as the menu bar of its frame layout, with its captions.
StableMenu BuildStableMenu(QWidget *window, QLayout *frame);
// The menu's captions that carry the stable's name.
void TranslateStableMenu(const StableMenu &menu, const QString &stableName);
// The owner box's items: the address book's names in book order, none chosen.
void FillOwnerBox(QComboBox *box);
// The meal table's headings.
QStringList MealTableHeadings();

// A control or menu item this version does not have: disabled, its tooltip says so.
void MarkNotBuilt(QWidget *control);
void MarkNotBuilt(QAction *action);
// Shows or hides the tab of a page (nothing when it is so already).
void SetTabShown(QTabWidget *tabs, QWidget *page, bool shown);

}  // namespace havrion
