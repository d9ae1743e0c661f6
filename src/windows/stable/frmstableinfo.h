#pragma once
// TfrmStableInfo: the window of a stable of the XML model (TStable), an MDI child of the
// main window. It shares the stable window's form and its meal-time, diary and menu parts
// with TStallinfo; it edits the stable's name, owner, model-stable mark, meal times and
// diary, lists the stable's horses, empties the stable's feed list and saves the stable.
// The commands this model does not have are disabled and say so. The rules it applies live
// in horses_xml/stableinforules.h.

#include <QPointer>
#include <functional>
#include <memory>

#include "widgets/mdichildwindow.h"
#include "windows/stable/stableformparts.h"

namespace Ui {
class TStallinfo;
}

namespace havrion {

class DiaryToolbar;
class MealTimesPanel;
class ModelRegister;
class TStable;
class WindowManager;

// What the window asks of the program around it; each may be left empty.
struct StableInfoServices {
    // The register: the names of the other stables (a new name must differ from them).
    ModelRegister *models = nullptr;
    // The main window's step after the stable changed (its commands).
    std::function<void()> programFunctionsChanged;
};

class TfrmStableInfo : public MdiChildWindow {
    Q_OBJECT
public:
    TfrmStableInfo(TStable &stable, StableInfoServices services = {}, QWidget *parent = nullptr);
    ~TfrmStableInfo() override;

    QObject *modelObject() const override;
    // Places the window at the top left, takes the stable's start checksum and fills the
    // name, owner, caption and diary from the stable.
    void opened() override;
    // A double click on the stable's node while the window is open: every control is filled
    // from the stable again.
    void reopened() override;

protected:
    void firstShow() override;
    void refresh() override;
    void prepareClose() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void discardOnClose() override;
    void windowClosing() override;

private:
    void buildMenu();
    void disableWhatThisModelLacks();
    void FormShow();
    void StableToControls();
    void ControlsToStable();
    void oversett();
    void UpdateVisibleTabs();
    void fillHorseList();
    void pcStallinfoChange();
    void updateFeedListCaption();
    void enterFeedingPage();
    void miStableSaveClick();
    void miDeleteAllfeedsClick();
    QString stableName() const;

    std::unique_ptr<Ui::TStallinfo> ui;
    QPointer<TStable> OS;  // the stable shown
    StableInfoServices m_services;
    StableMenu m_menu;
    MealTimesPanel *m_meals = nullptr;
    DiaryToolbar *m_diary = nullptr;
    // The stable's file as stored (what No on closing takes back).
    QString m_storedFile;
    bool m_discard = false;
};

// Registers the window of the XML model's stables with the window manager.
void RegisterXmlStableWindow(WindowManager &windows, StableInfoServices services = {});

}  // namespace havrion
