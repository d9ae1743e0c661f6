#pragma once
// TfrmHorseInfo: the horse window, an MDI child (MdiChildWindow) in which the user edits one
// horse and plans its feeding. The window manager makes it for a horse and forgets it when
// it closes; the window listens to its horse (changed, renamed) and to the
// horse's calculation (THestBeregning::changed), and the horse never calls into it. Pages
// live in their own files: frmhorseinfo.cpp (frame, page dispatch, closing),
// frmhorseinfo_definition.cpp (the definition page and the two transfer steps),
// frmhorseinfo_feeding.cpp (the feeding pages' steps).

#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

#include "horses/hest.h"
#include "horses/horsereset.h"
#include "widgets/mdichildwindow.h"

namespace Ui {
class TfrmHorseInfo;
}

class QAction;
class QDateEdit;
class QLineEdit;
class QMenuBar;
class QSpinBox;

namespace havrion {

class HorseAllocationPage;
class HorseFeedChoicePage;
class HorseInformationPage;
class HorseTreatmentsPage;
class HorseOptimiserPage;
class THorseShopPage;
class HorseTrainingFeeds;
class HorseTrainingPage;
class HorseWeighingsPage;
class THorseRationPage;
class THorseMealSheetPage;
class THorseNutrientGraphicsPage;
class TForListe;
class THestFeedingSource;
class TStall;

// What the horse window asks of the program around it; each may be left empty.
struct HorseWindowServices {
    // Opens the mail window for the horse with an attachment (may be empty).
    std::function<void(THest &, const QString &)> mailHorse;
    // Opens the preferences on their treatment register.
    std::function<void()> editTreatmentRegister;
};

class TfrmHorseInfo : public MdiChildWindow {
    Q_OBJECT
public:
    TfrmHorseInfo(THest &horse, const WindowServices &services, HorseWindowServices windowServices = {},
                  QWidget *parent = nullptr);
    ~TfrmHorseInfo() override;

    QObject *modelObject() const override;
    // Captions the window "Navn  (stable)", places it at the top left and takes the horse's
    // start checksum.
    void opened() override;
    // What the feeding pages read and write of the horse (the feed choice among it).
    THestFeedingSource &feeding() const { return *m_feeding; }
    // The treatments page brought forward with its entry step; with editSelected the editor
    // then opens on the treatment list's selected treatment (another window chose it).
    void ShowTreatmentsPage(bool editSelected);

protected:
    void firstShow() override;
    void prepareClose() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void discardOnClose() override;
    void windowClosing() override;
    void refresh() override;
    // The page on view shown again from the horse as it stands (nothing is written).
    void refreshShownPage();
    void showRequirements();
    // The ration page's price and state lines.
    void showRationLines();

private:
    // Sets every caption of the window from the language resources.
    void oversett();
    // Copies the window's edit fields into its horse (nothing while ExitControlstoHorse).
    void ControlsToHorse();
    // Refreshes the feeding page from the horse.
    void pcForingChange(QObject *sender);
    // An edit of the requirement list recomputes the page that shows requirements
    // (frmhorseinfo_requirements.cpp).
    void connectRequirementList();
    void requirementListChanged();

    // ---- Frame (frmhorseinfo.cpp) ---------------------------------------------------
    void FormShow();
    void SetTabVisibility();
    void UpdateStartBanMark();
    void shStartForbudDblClick();
    void pcFormChange();
    void pcHestChange();
    void btnUpdateHorseClick();
    void SaveOnClose();
    // The page control switched to a page from code, without its change handler.
    static void showPage(QWidget *page);

    // ---- Menu (frmhorseinfo_menus.cpp) ---------------------------------------------
    void EnableResetItems();
    // The ration items of the horse menu follow the horse's feeds.
    void enableFeedMenus();
    // A reset item: asked first; then the page the reset leads to.
    void miResetHorseClick(HorseReset reset);
    // The refresh, then the horse saved with its new start checksum, and said so.
    void miDeleteHorseClick();
    void miSaveHorseClick();

    // ---- Definition page (frmhorseinfo_definition.cpp) -------------------------------
    void HorseToControls();
    void FillHorseInfoList();
    void ShowTheoreticalGain();
    void ShowReproductionData();
    // The name step, run when editing of eNavn ends; false when the name was refused.
    bool eNavnExit();
    void cbHesteeierChange(int index);
    void btnBreedHelpClick();
    void cbbreedChange(int index);
    // The hint of the expected-adult-weight edit (BreedWeightHint); reads and writes nothing.
    QString BreedWeightHintText() const;
    // A horse without a breed name takes the breed chosen in the list.
    void takeChosenBreedName();
    void rgHestetypeClick();
    void rgKjonnClick();
    void dtpFodselsDatoChange(QObject *sender);
    void pfAlderExit();
    void eForventetVoksenVektExit();
    void eVektIdagExit();
    void eDagensTilvekstExit();
    void rgOnsketVekstHastighetClick();
    void dtpBedekkingsDatoExit();
    void dtpPartusDatoExit();
    void pfDrektighetsMndExit();
    void pfLaktasjonsMndExit();
    // A number of months typed beside a reproduction date: the date that many months ago,
    // taken as if typed in the date box.
    void monthsToReproductionDate(const QSpinBox *months, QDateEdit *date, void (TfrmHorseInfo::*dateExit)());
    void btnNewMatingClick();
    void cbActiveHorseClick();
    // storeName: the horse keeps the picture file shown (the user chose a picture).
    void HentBilde(bool storeName);
    void GaltBilde(bool storeName);
    void JusterBilderamme();
    void imgHestDblClick();
    void btnFjernBildeClick();
    void btnRefreshInfoClick();
    void tsHesteInformasjonExit();

    // ---- Feeding pages (frmhorseinfo_feeding.cpp) ------------------------------------
    // Prepares the feed choice when the feeding page is entered; false when the step
    // ends there (the shop's roughage dialog).
    bool PrepareFeedChoice();
    // The feed choice's OK step (when grbForValg is still visible).
    void FeedChoiceOk();
    // The focus left the feed-choice page: an open choice closes as after Cancel, but the
    // tree's selections stay.
    void CloseFeedChoiceOnLeave();
    void FillAllocationPage();
    void FillNutrientGraphics();
    void FillMealSheet();
    void ShowTrainingEnergy();

    // ---- Information and treatment pages (frmhorseinfo_information.cpp) --------------
    void plugInformationAndTreatmentPages();
    // The treatments page's entry step: the tree rebuilt with alternating grouping.
    void GenerateTreatmentTree();
    // The information page's refresh: the notes and diary from the horse.
    void FillInformationPage();
    // The notes and the diary between the controls and the horse (parts of the two
    // transfer steps); an open treatment is saved when its page is in view.
    void informationToControls();
    void controlsToInformation();
    // The start-ban mark double-clicked: the dominant treatment's nodes selected.
    void SelectDominantTreatmentNode();
    // The feeding pages' own widgets (horsefeedchoicepage.*, horseallocationpage.*,
    // horseoptimiserpage.*), put into their pages when the window is made.
    HorseFeedChoicePage *feedChoicePage() const { return m_feedChoice; }
    HorseAllocationPage *allocationPage() const { return m_allocation; }
    HorseOptimiserPage *optimiserPage() const { return m_optimiser; }
    // The feed table and energy picture of the training page.
    HorseTrainingFeeds *trainingFeeds() const { return m_trainingFeeds; }
    THorseRationPage *rationPage() const { return m_ration; }
    THorseShopPage *shopPage() const { return m_shop; }
    // Opens the roughage dialog over this window (btnSelectRoughage, the shop's first entry).
    void OpenRoughageDialog();

    void connectDefinitionPage();
    void fillChoiceLists();
    // The captions and hints that follow the horse and the national tables (the others
    // are the forms').
    void showHorseCaptions();
    // A number typed into the edit: false (the edit marked, a message shown) when it is none.
    bool readNumber(QLineEdit *edit, double &value);
    void markInvalid(QWidget *control, bool invalid);
    void onTopPageChanged(int index);
    void onHestPageChanged(int index);
    QImage currentPicture() const;

    void plugFeedingPages();
    // The meal sheet and the nutrient graphics, with their ways in from the ration page and
    // the feed choice (frmhorseinfo_meals.cpp).
    void plugMealAndGraphicsPages();
    // The weighings and training pages (frmhorseinfo_weights.cpp).
    void plugWeightAndTrainingPages();
    // The weighings changed on their page: what depends on the weight follows.
    void weighingsChanged();
    // The output buttons of the requirement page (the ration page has its own).
    void connectOutputCommands();
    void buildMenu();
    // The shop page (horseshoppage.*) with its help button and its way on.
    void plugShopPage();
    // Shows or hides a page's tab in its page control.
    static void setTabShownOf(QWidget *page, bool shown);
    // The ration page entry: the horse from the controls, the page's step, the frame's
    // price, status and calculation labels.
    void enterRationPage();

    std::unique_ptr<Ui::TfrmHorseInfo> ui;
    QPointer<THest> HO;  // the horse shown
    HorseWindowServices m_services;

    // ---- Window state --------------------------------------------------------------
    TForListe *VistForListe = nullptr;  // the feed list of the feed choice, once entered
    bool FremmedForliste = false;
    bool ExitControlstoHorse = false;  // true while HorseToControls fills the controls
    bool frmRoughagesDone = false;
    bool ShowTreatmentDateMode = false;
    QString LokHuskeVektIdag;
    QMenuBar *MenuHorse = nullptr;
    QAction *miHorse = nullptr;
    QAction *miDiet = nullptr;
    QAction *miHorseFeedAmounts = nullptr;
    QAction *miResetFeedAmounts = nullptr;
    QAction *miResetFeedChoices = nullptr;

    std::unique_ptr<THestFeedingSource> m_feeding;  // what the feeding pages read and write
    HorseFeedChoicePage *m_feedChoice = nullptr;
    HorseAllocationPage *m_allocation = nullptr;
    HorseOptimiserPage *m_optimiser = nullptr;
    HorseTrainingFeeds *m_trainingFeeds = nullptr;
    THorseRationPage *m_ration = nullptr;
    THorseShopPage *m_shop = nullptr;
    HorseInformationPage *m_information = nullptr;
    HorseTreatmentsPage *m_treatments = nullptr;
    THorseMealSheetPage *m_mealSheet = nullptr;
    THorseNutrientGraphicsPage *m_nutrientGraphics = nullptr;
    HorseWeighingsPage *m_weighings = nullptr;
    HorseTrainingPage *m_training = nullptr;
    bool m_reloadOnClose = false;  // the close question's No: the horse is read back
    bool m_inFormChange = false;
    QWidget *m_lastHestPage = nullptr;
    QWidget *m_lastForingPage = nullptr;  // the feeding sub-page of the last page step
    QImage m_picture;
};

}  // namespace havrion
