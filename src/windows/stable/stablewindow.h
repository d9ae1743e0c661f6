#pragma once
// StableWindow: the frame both stable windows share (the first model's TStallinfo and the
// XML model's TfrmStableInfo). It builds the stable form with its menu, meal-time table,
// diary toolbar and owner box, and holds every step the two windows do alike over the
// small stable interface of horses/stablewindowsource.h: showing and refreshing the
// controls, the pages offered, the horse list, the feed-list caption, the feeding page,
// saving, emptying the feed list and the close question. What a model does its own way
// comes from the hooks below.

#include <QPointer>
#include <functional>
#include <memory>

#include "widgets/mdichildwindow.h"
#include "windows/stable/stableformparts.h"

class QTextDocument;

namespace Ui {
class TStallinfo;
}

namespace havrion {

class DiaryToolbar;
class MealTimesPanel;
class ModelRegister;
class StableMealTimes;
class StableWindowSource;
class TTreatmentObj;
struct TreatmentTreeNode;
class WindowManager;

// What a stable window asks of the program around it; each may be left empty.
struct StableWindowServices {
    // The register of stables and feed lists: the other stables' names, the feed lists to
    // copy from, deleting the stable.
    ModelRegister *models = nullptr;
    // The main window's step after the horses or the stables changed (its commands).
    std::function<void()> programFunctionsChanged;
    // The main window's tree opened up whole (after a horse joined the stable from a file).
    std::function<void()> expandTree;
};

class StableWindow : public MdiChildWindow {
    Q_OBJECT
public:
    ~StableWindow() override;

    QObject *modelObject() const override;
    // Places the window at the top left and takes the stable's start checksum.
    void opened() override;

protected:
    // enterMovesOn: Enter in the meal-time table moves on to the next meal.
    StableWindow(std::unique_ptr<StableWindowSource> source, const WindowServices &services,
                 std::unique_ptr<StableMealTimes> meals, bool enterMovesOn, StableWindowServices windowServices,
                 QWidget *parent);

    // The stable, null once it is gone or the window let go of it.
    StableWindowSource *stable() const;
    QString stableName() const;

    // ---- Steps both windows take ------------------------------------------------------------
    void firstShow() override;
    void refresh() override;
    void prepareClose() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void discardOnClose() override;
    void windowClosing() override;

    void FormShow();
    void oversett();
    void UpdateVisibleTabs();
    void fillHorseList();
    void enterFeedingPage();
    // The feeding page's caption: horses and the day's feed cost.
    void updateFeedingCaption();
    void updateFeedListCaption(const QString &prefix = QString());
    void miStableSaveClick();
    void miDeleteAllfeedsClick();
    void showHelp(const QString &page);

    // ---- The treatment tree (tvStabletreatments) ----------------------------------------------
    // Shows the stable's treatment tree: the root and the type nodes chosen by the tree
    // open (stallinfo_reports.cpp).
    void showTreatmentTree(const TreatmentTreeNode &tree);
    // The horse of the tree's current node (a horse node, or the horse above a treatment)
    // and its treatment (a treatment node, else null); false on the root or with no node.
    bool treatmentTreeChoice(QObject *&horse, TTreatmentObj *&treatment) const;
    // The horse's open window on its treatments page.
    static void showHorseTreatmentsPage(const QObject &horse);

    // The name, owner and notes from the stable; and back with the model-stable mark.
    void StableToControls();
    void ControlsToStable();
    // The owner typed or chosen, and the notes when they were edited, into the stable.
    void ownerToStable();
    void notesToStableIfEdited();

    // ---- What each model does its own way ----------------------------------------------------
    // The notes as the model keeps them, into the diary's document and back.
    virtual void notesToControls(QTextDocument &document) = 0;
    virtual void notesToStable(const QTextDocument &document) = 0;
    // The name typed into eStallNavn given to the stable (checked first).
    virtual void nameToStable() = 0;
    // The step of a page change of pcStallinfo.
    virtual void pcStallinfoChange() = 0;
    // After FormShow, refresh, oversett, UpdateVisibleTabs and the feeding page's figures.
    virtual void formShown() {}
    virtual void refreshed() {}
    virtual void translated() {}
    virtual void horsesShown(bool /*horses*/) {}
    virtual void feedingPageEntered() {}
    // After the stable was written by the save command.
    virtual void saved() {}
    // The close question's No: the stable goes back to what it stored.
    virtual void restoreStored() = 0;
    // The window lets go of its stable.
    virtual void stableReleased() {}

    std::unique_ptr<Ui::TStallinfo> ui;
    StableWindowServices m_services;
    StableMenu m_menu;
    MealTimesPanel *m_meals = nullptr;
    DiaryToolbar *m_diary = nullptr;
    bool m_filling = false;  // true while FormShow fills the controls

private:
    void buildMenu();

    std::unique_ptr<StableWindowSource> m_stable;
    QPointer<QObject> m_object;  // the stable's object, to know when it is gone
    bool m_discard = false;
};

}  // namespace havrion
