#pragma once
// The horse window's menu bar, as both horse windows show it: the horse's menu with its
// pages, the diet menu (ration, save and mail the ration sheet), the resets, and saving,
// mailing and deleting the horse. Each window connects the commands to its own steps.

#include <QString>

class QAction;
class QBoxLayout;
class QMenu;
class QMenuBar;
class QWidget;

namespace havrion {

struct HorseMenuBar {
    QMenuBar *bar = nullptr;
    QMenu *horseMenu = nullptr;
    QAction *miHorse = nullptr;  // the horse's menu itself, captioned with its name
    QAction *miHorseDefinition = nullptr;
    QAction *miHorseInfo = nullptr;
    QAction *miHorseFeedAmounts = nullptr;
    QAction *miDiet = nullptr;  // the ration submenu
    QAction *miShowDiet = nullptr;
    QAction *miSavedietToFile = nullptr;
    QAction *miEmailDiet = nullptr;
    QMenu *resetMenu = nullptr;
    QAction *miResetFeedAmounts = nullptr;
    QAction *miResetFeedChoices = nullptr;
    QAction *miResetHorseToDefault = nullptr;
    QAction *miResetHorseAndFeedsToDefault = nullptr;
    QAction *miSaveHorse = nullptr;
    QAction *miEmailHorse = nullptr;
    QAction *miDeleteHorse = nullptr;
};

// Builds the menu bar into the window's frame layout, the horse's menu captioned with
// horseName.
HorseMenuBar BuildHorseMenuBar(QWidget *window, QBoxLayout *frame, const QString &horseName);

}  // namespace havrion
