#pragma once
// TfrmHorse: the horse window over a horse of the XML model (THorse), an MDI child made by
// the window manager. It shows the horse window's own form (frmhorseinfo.ui) with the
// pages that work on this model: the definition page, the requirements, and the feed
// choice, kilos and ration of the horse's keyed feed list. The pages not built for this
// model keep their tabs disabled. Files: frmhorse.cpp (frame, pages, closing),
// frmhorse_definition.cpp (definition page and the two transfer steps),
// frmhorse_feeding.cpp (feed choice, allocation, ration), frmhorse_graphics.cpp (nutrient
// graphics), frmhorse_information.cpp (information page, diary, treatments).

#include <QPointer>
#include <QStringList>
#include <memory>

#include "widgets/mdichildwindow.h"

namespace Ui {
class TfrmHorseInfo;
}

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace havrion {

class HorseInformationPage;
class HorseTreatmentsPage;
class THorse;
class THorseNutrientGraphicsPage;
class TRadioGroup;
class WindowManager;

class TfrmHorse : public MdiChildWindow {
    Q_OBJECT
public:
    explicit TfrmHorse(THorse &horse, QWidget *parent = nullptr);
    ~TfrmHorse() override;

    QObject *modelObject() const override;
    // Captions the window with the horse's screen caption, places it at the top left and
    // takes the horse's start checksum and the stored form the close question's No goes
    // back to.
    void opened() override;

protected:
    void firstShow() override;
    void prepareClose() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void discardOnClose() override;
    void windowClosing() override;
    void refresh() override;

private:
    // ---- Frame (frmhorse.cpp) -----------------------------------------------------------
    void FormShow();
    void SetTabVisibility();
    void onTopPageChanged();
    void onHestPageChanged();
    void onForingPageChanged();
    void enterRequirementsPage();
    void connectOutputCommands();
    // Disables the controls and pages this window does not build, with the hint saying so.
    void markNotBuilt();
    void miSaveHorseClick();

    // ---- Definition page (frmhorse_definition.cpp) -----------------------------------
    void addBreedControls();
    void connectDefinitionPage();
    void fillChoiceLists();
    void FillBreedList();
    void showBreed();
    void cbbreedChange(int index);
    void HorseToControls();
    void ControlsToHorse();
    void FillHorseInfoList();
    void ShowReproductionData();
    void LoadHorsePicture();
    // The name step, run when editing of the name ends.
    void edHorseNameExit();

    // ---- Feeding pages (frmhorse_feeding.cpp) -----------------------------------------
    void buildFeedingPages();
    void prepareFeedChoice();
    void fillFeedTree();
    void fillHorseFeedList();
    void feedItemChanged(QTreeWidgetItem *item);
    void FillAllocationPage();
    void allocationEdited(int row, int column);
    // The pasture box: hours and abundance into the horse, the grass's kilos adjusted.
    void showPasture();
    void pastureEdited();
    void enterRationPage();
    void fillRationTable();

    // ---- Nutrient graphics (frmhorse_graphics.cpp) --------------------------------------
    void buildGraphicsPage();
    void enterGraphicsPage();

    // ---- Information page, diary and treatments (frmhorse_information.cpp) -------------
    void buildInformationPages();
    void informationToControls();
    void controlsToInformation();
    void enterTreatmentsPage();

    std::unique_ptr<Ui::TfrmHorseInfo> ui;
    QPointer<THorse> HO;  // the horse shown

    QLineEdit *edHorseName = nullptr;  // the form's name edit, named for this window
    TRadioGroup *rgBreedSource = nullptr;
    QLabel *lblBreed = nullptr;
    QLabel *lblBloodtype = nullptr;

    QTreeWidget *tvFeeds = nullptr;
    QListWidget *lbHestensForliste = nullptr;
    QPushButton *btnForvalgOK = nullptr;
    QGroupBox *gbAdjustGrazing = nullptr;
    QSpinBox *nfBeitetimer = nullptr;
    TRadioGroup *rgrBeiteRikelighet = nullptr;
    QLabel *lblDMInntak = nullptr;
    QTableWidget *otAllocations = nullptr;
    QTableWidget *otRation = nullptr;
    QTextBrowser *wbForplan = nullptr;

    THorseNutrientGraphicsPage *m_nutrientGraphics = nullptr;
    HorseInformationPage *m_information = nullptr;
    HorseTreatmentsPage *m_treatments = nullptr;
    bool ShowTreatmentDateMode = false;  // the treatment tree's grouping at the next rebuild

    QStringList m_startForm;           // the horse's stored form when the window opened
    bool ExitControlstoHorse = false;  // true while HorseToControls fills the controls
    bool m_filling = false;            // true while a feeding table is filled
};

// Disables a control whose work this window does not build, with the hint saying so.
void horseScreenControlNotBuilt(QWidget *control);

// Registers the horse window of the XML model with the window manager (the horse's own
// window, in the MDI area).
void RegisterHorseScreenWindow(WindowManager &windows);

}  // namespace havrion
