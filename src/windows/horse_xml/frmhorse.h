#pragma once
// TfrmHorse: the horse window over a horse of the XML model (THorse), an MDI child made by
// the window manager. It shows the horse window's own form (frmhorseinfo.ui) with the
// pages that work on this model: the definition page, the requirements, and the feed
// choice, kilos and ration of the horse's keyed feed list (the feed choice, pasture box,
// allocation and ration pages are the first model's page classes over THorseFeedingSource).
// Files: frmhorse.cpp (frame, pages, closing),
// frmhorse_definition.cpp (definition page and the two transfer steps),
// frmhorse_feeding.cpp (feed choice, allocation, ration), frmhorse_menus.cpp (menu bar),
// frmhorse_graphics.cpp (nutrient graphics), frmhorse_information.cpp (information page,
// diary, treatments).

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "horses/horsereset.h"
#include "widgets/mdichildwindow.h"

namespace Ui {
class TfrmHorseInfo;
}

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace havrion {

class HorseTrainingFeeds;
class HorseTrainingPage;
class HorseWeighingsPage;
class THorse;
class THorseMealSheetPage;
class HorseAllocationPage;
class HorseFeedChoicePage;
class THorseFeedingSource;
class THorseRationPage;
class HorseInformationPage;
class HorseTreatmentsPage;
class THorseNutrientGraphicsPage;
class TRadioGroup;
class WindowManager;

// What the horse window asks of the program around it; each may be left empty.
struct HorseScreenServices {
    // Opens the preferences on their treatment register (the treatments page's "...").
    std::function<void()> editTreatmentRegister;
};

class TfrmHorse : public MdiChildWindow {
    Q_OBJECT
public:
    TfrmHorse(THorse &horse, const WindowServices &services, HorseScreenServices screenServices = {},
              QWidget *parent = nullptr);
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
    // Breed source, owner, reproduction dates and picture (frmhorse_definition.cpp).
    void rgBreedSourceClick();
    void cbHesteeierChange(int index);
    void dtpBedekkingsDatoExit();
    void dtpPartusDatoExit();
    void btnNewMatingClick();
    void imgHestDblClick();
    // Category, birth date, age and the young horse's growth data
    // (frmhorse_younghorse.cpp).
    void connectYoungHorseControls();
    void rgHestetypeClick();
    void dtpFodselsDatoChange(QObject *sender);
    void pfAlderExit();
    void pfMonthsExit(QSpinBox *months, QDateEdit *date);
    void eForventetVoksenVektExit();
    void eVektIdagExit();
    void eDagensTilvekstExit();
    void ShowTheoreticalGain();
    // The young horse's growth fields from the horse (step of HorseToControls).
    void youngHorseToControls();
    // The developer button: the horse's test report in the text-list viewer.
    void btnTestClick();

    // ---- Menu bar (frmhorse_menus.cpp) -------------------------------------------------
    void buildMenu();
    // Brings a page of the feeding pages to the front (the feed choice when its tab is
    // hidden) and runs its step.
    void showFeedingPage(QWidget *page);
    void EnableResetItems();
    // The ration items of the horse menu follow the horse's feeds.
    void enableFeedMenus();
    void miResetHorseClick(HorseReset reset);
    // Shop mode: the shop page shown first, and the shop layout on showing.
    void plugShopPage();
    void applyShopMode();

    // ---- Feeding pages (frmhorse_feeding.cpp) -----------------------------------------
    // The feed choice, pasture box and allocation are the horse window's own pages over
    // this horse's feeding source.
    void buildFeedingPages();
    // The feeding pages read their source to the end: the window's end frees them first.
    void releaseFeedingPages();
    void prepareFeedChoice();
    void FillAllocationPage();
    void enterRationPage();

    // ---- Weighings, training and meal sheet (frmhorse_weights.cpp, frmhorse_meals.cpp) ----
    // The horse window's own pages over this horse, put into their pages when the window
    // is made, and their steps when a page is entered or the horse changed.
    void plugWeightAndTrainingPages();
    void plugMealSheetPage();
    void enterWeighingsPage();
    // Entering the training page fills its feed table; a refresh (entering false) keeps
    // the table's rows and current cell.
    void enterTrainingPage(bool entering = true);
    void enterMealSheetPage();
    // The weighings changed on their page: what depends on the weight follows.
    void weighingsChanged();
    // The refresh of the horse sub-page in view (weighings, training).
    void refreshHorsePages();
    HorseWeighingsPage *m_weighings = nullptr;
    HorseTrainingPage *m_training = nullptr;
    HorseTrainingFeeds *m_trainingFeeds = nullptr;
    THorseMealSheetPage *m_mealSheet = nullptr;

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
    HorseScreenServices m_services;

    QLineEdit *edHorseName = nullptr;  // the form's name edit, named for this window
    TRadioGroup *rgBreedSource = nullptr;
    QLabel *lblBreed = nullptr;
    QLabel *lblBloodtype = nullptr;

    QMenuBar *MenuHorse = nullptr;
    QAction *miHorse = nullptr;
    QAction *miHorseInfo = nullptr;
    QAction *miDiet = nullptr;
    QAction *miHorseFeedAmounts = nullptr;
    QAction *miResetFeedAmounts = nullptr;
    QAction *miResetFeedChoices = nullptr;

    std::unique_ptr<THorseFeedingSource> m_feeding;  // what the feeding pages read and write
    HorseFeedChoicePage *m_feedChoice = nullptr;
    HorseAllocationPage *m_allocation = nullptr;
    THorseRationPage *m_ration = nullptr;

    THorseNutrientGraphicsPage *m_nutrientGraphics = nullptr;
    HorseInformationPage *m_information = nullptr;
    HorseTreatmentsPage *m_treatments = nullptr;
    bool ShowTreatmentDateMode = false;  // the treatment tree's grouping at the next rebuild

    QStringList m_startForm;           // the horse's stored form when the window opened
    bool ExitControlstoHorse = false;  // true while HorseToControls fills the controls
    // The young-horse data were confirmed once while the window is open; choosing an adult
    // category forgets it.
    bool ungHestDefinert = false;
    QWidget *m_lastHestPage = nullptr;  // the horse sub-page in view before the last change
    QPushButton *btnTest = nullptr;
};

// Disables a control whose work this window does not build, with the hint saying so.
void horseScreenControlNotBuilt(QWidget *control);

// Registers the horse window of the XML model with the window manager (the horse's own
// window, in the MDI area).
void RegisterHorseScreenWindow(WindowManager &windows, HorseScreenServices services = {});

}  // namespace havrion
