/*
 * Runs the window of one horse: the horse's data fills the controls, and typed values go back to
 * it when tabs change, on saving and before closing. The top and horse tab handlers first store
 * what was typed and then fill the page now in front, so that page works from current data. A
 * change signalled by the horse asks for a refresh, which spares the field being typed in. An XML
 * snapshot, taken on opening and renewed by each successful save, is what the horse returns to
 * when changes are discarded. Closing clears HO, so code that can run afterwards tests it first.
 */
#include "windows/horse_xml/frmhorse.h"

#include <QDomDocument>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>

#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsetexts.h"
#include "horses/stallinforules.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsecategoryrules.h"
#include "horses_xml/horsefeedingsource.h"
#include "horses_xml/horsescreenrules.h"
#include "widgets/datefields.h"
#include "widgets/imagelist.h"
#include "widgets/windowmanager.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horsestoreprompts.h"
#include "windows/horse/horsetrainingfeeds.h"

namespace havrion {

namespace T = HorseScreenTexts;

namespace {

// Shows or hides the tab of a page of the page control.
void showTab(QTabWidget *tabs, QWidget *page, bool shown) { tabs->setTabVisible(tabs->indexOf(page), shown); }

}  // namespace

void horseScreenControlNotBuilt(QWidget *control)
{
    control->setEnabled(false);
    control->setToolTip(windowtexts::NietBeschikbaar);
}

TfrmHorse::TfrmHorse(THorse &horse, const WindowServices &services, HorseScreenServices screenServices, QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TfrmHorseInfo>()), HO(&horse),
      m_services(std::move(screenServices))
{
    ui->setupUi(this);
    ShowDatesInUserFormat(this);
    setObjectName(QStringLiteral("frmHorse"));
    setWindowIcon(TImageList::icon(19));
    edHorseName = ui->eNavn;
    edHorseName->setObjectName(QStringLiteral("edHorseName"));
    // The controls this model has no use for.
    for (QWidget *w : {static_cast<QWidget *>(ui->btnUpdateHorse), static_cast<QWidget *>(ui->btnFjernBilde),
                       static_cast<QWidget *>(ui->lblRase), static_cast<QWidget *>(ui->edRase),
                       static_cast<QWidget *>(ui->btnBreedHelp), static_cast<QWidget *>(ui->cbBrukRasebilde),
                       static_cast<QWidget *>(ui->shStartForbud), static_cast<QWidget *>(ui->lblNewHorseStartInfo)})
        w->hide();
    addBreedControls();

    // The start pages and hidden tabs are settled before the currentChanged signals are connected
    // further down; otherwise the handlers would run on a window still being built.
    ui->pcForm->setCurrentWidget(ui->tsHest);
    ui->pcHest->setCurrentWidget(ui->tsHesteInformasjon);
    // The first page change compares against this, so leaving the definition page is noticed the
    // first time too.
    m_lastHestPage = ui->tsHesteInformasjon;
    ui->pcForing->setCurrentWidget(ui->tsSelectFeeds);
    showTab(ui->pcForm, ui->tsShop, false);
    showTab(ui->pcForing, ui->tsOptimize, false);
    buildFeedingPages();
    plugWeightAndTrainingPages();
    plugMealSheetPage();
    buildMenu();
    buildGraphicsPage();
    buildInformationPages();
    markNotBuilt();
    plugShopPage();

    connect(ui->pcForm, &QTabWidget::currentChanged, this, &TfrmHorse::onTopPageChanged);
    connect(ui->pcHest, &QTabWidget::currentChanged, this, &TfrmHorse::onHestPageChanged);
    connect(ui->pcForing, &QTabWidget::currentChanged, this, &TfrmHorse::onForingPageChanged);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmHorse::closeFrame);
    // The information list's refresh: what was typed is taken in and the list made again.
    connect(ui->btnRefreshInfo, &QPushButton::clicked, this, [this] {
        ControlsToHorse();
        FillHorseInfoList();
        ui->lbHesteInfo->setVisible(true);
    });
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmHorse::miSaveHorseClick);
    connectDefinitionPage();
    connectYoungHorseControls();
    connectOutputCommands();
    // Connected last, so a change of the horse cannot ask for a refresh before the pages exist.
    connect(&horse, &StreamedObject::changed, this, &TfrmHorse::requestRefresh);
}

TfrmHorse::~TfrmHorse() { releaseFeedingPages(); }

QObject *TfrmHorse::modelObject() const { return HO; }

void TfrmHorse::markNotBuilt() { horseScreenControlNotBuilt(ui->btnEmail_Requirement); }

void TfrmHorse::opened()
{
    if (!HO)
        return;
    setCaption(HO->ScreenCaption());
    placeAtTopLeft();
    // The snapshot that discardOnClose restores from; while it is empty, discarding does nothing.
    m_startForm.clear();
    HO->HorseAsXML(m_startForm, 0);
}

void TfrmHorse::firstShow() { FormShow(); }

void TfrmHorse::FormShow()
{
    // The choice lists come first, so their entries are there when the horse's values go into the
    // controls.
    fillChoiceLists();
    HorseToControls();
    LoadHorsePicture();
    FillHorseInfoList();
    informationToControls();
    edHorseName->setFocus();
    applyShopMode();
}

void TfrmHorse::refresh()
{
    if (!HO || ExitControlstoHorse)
        return;
    // Text the user is typing stays as typed.
    QLineEdit *typing = qobject_cast<QLineEdit *>(focusWidget());
    // Only text the user has changed is kept. A field that merely has the focus is not marked
    // modified and takes the horse's value like the others.
    const bool keep = typing && typing->isModified();
    const QString typed = keep ? typing->text() : QString();
    HorseToControls();
    FillHorseInfoList();
    refreshHorsePages();
    informationToControls();
    if (keep) {
        // Putting the text back must not look like new typing, so the field's signals are held.
        const QSignalBlocker quiet(typing);
        typing->setText(typed);
        // setText clears the modified mark. Without setting it again, the next refresh would take
        // the field as untouched and overwrite the typed text.
        typing->setModified(true);
    }
}

void TfrmHorse::SetTabVisibility()
{
    // A closed window has let its horse go.
    if (!HO)
        return;
    // The rules read the horse, not the controls, so typed values must be stored before this is
    // called, as onHestPageChanged does.
    const HorseScreenTabs v = HorseScreenTabsFor(*HO);
    showTab(ui->pcForm, ui->tsFeedsAndfeeding, v.tabs.FeedsAndfeeding);
    showTab(ui->pcHest, ui->tsRequirements, v.tabs.Requirements);
    showTab(ui->pcHest, ui->tsTrening, v.tabs.Trening);
    showTab(ui->pcForing, ui->tsAllocateFeed, v.tabs.AllocateFeed);
    showTab(ui->pcForing, ui->tsForplan, v.tabs.Forplan);
    showTab(ui->pcForing, ui->tsNutrientGraphics, v.tabs.NutrientGraphics);
    showTab(ui->pcForing, ui->tsMealSheet, v.tabs.MealSheet);
    ui->cbActiveHorse->setVisible(v.tabs.ActiveHorse);
    ui->cbActiveHorse->setEnabled(v.activeHorseEnabled);
}

void TfrmHorse::onTopPageChanged()
{
    if (!HO)
        return;
    // Both writes come before the new page is filled, since the page reads the horse.
    controlsToInformation();
    ControlsToHorse();
    QWidget *page = ui->pcForm->currentWidget();
    // Switching the outer tab raises no change signal from the inner tab controls, so their
    // handlers are called here to bring the inner page up to date.
    if (page == ui->tsFeedsAndfeeding)
        onForingPageChanged();
    else if (page == ui->tsHest)
        onHestPageChanged();
    else if (page == ui->tsTreatments)
        enterTreatmentsPage();
    else if (page == ui->tsOpplysninger)
        informationToControls();
}

void TfrmHorse::onHestPageChanged()
{
    if (!HO)
        return;
    ControlsToHorse();
    // Leaving the definition page: a horse without weighings gets its first one.
    QWidget *const left = m_lastHestPage;
    // Remembered before SetTabVisibility, which can hide the current tab and so bring this handler
    // in again; that inner run must already see the new page.
    m_lastHestPage = ui->pcHest->currentWidget();
    // The second test matters when the top tabs call this without an inner page change: left is
    // then still the current page, and no weighing is added. The weighing comes before the page is
    // entered, so the weighings page already shows it.
    if (left == ui->tsHesteInformasjon && m_lastHestPage != left)
        AddDefaultWeighing(*HO, clock().today());
    SetTabVisibility();
    // Read only now, because hiding tabs may have put another page in front.
    QWidget *page = ui->pcHest->currentWidget();
    if (page == ui->tsHesteInformasjon) {
        LoadHorsePicture();
        FillHorseInfoList();
    } else if (page == ui->tsRequirements) {
        enterRequirementsPage();
    } else if (page == ui->tsVekt) {
        enterWeighingsPage();
    } else if (page == ui->tsTrening) {
        enterTrainingPage();
    }
}

void TfrmHorse::onForingPageChanged()
{
    if (!HO)
        return;
    QWidget *page = ui->pcForing->currentWidget();
    if (page == ui->tsSelectFeeds) {
        prepareFeedChoice();
    } else if (page == ui->tsAllocateFeed) {
        ControlsToHorse();
        // The order counts: typed values reach the horse, the requirement is calculated from them,
        // and the allocation page is filled last.
        HO->BeregnBehov();
        FillAllocationPage();
    } else if (page == ui->tsForplan) {
        enterRationPage();
    } else if (page == ui->tsMealSheet) {
        enterMealSheetPage();
    } else if (page == ui->tsNutrientGraphics) {
        enterGraphicsPage();
    }
}

void TfrmHorse::enterRequirementsPage()
{
    if (const TEnergyProteinObj *ep = GlobalEPObject())
        ui->lblRequirementCalculation->setText(ep->EPObjectDescriptionString());
    // The written file's name is read only when TellIfReportNotWritten returns true; otherwise the
    // view keeps what it showed before.
    if (const Result<QString> written = HO->RequirementsAsHTMLFile(); TellIfReportNotWritten(services().messages(), written))
        ui->wbRequirements->showFile(written.value());
}

void TfrmHorse::connectOutputCommands()
{
    ui->wbRequirements->setButtonsShown(false);  // the page's own row below does it
    // Printing takes the document in the view, as made when the page was last entered, while
    // copying and storing build the report from the horse again.
    connect(ui->btnPrint_Requirement, &QPushButton::clicked, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        PrintHorseDocument(services().messages(), ui->wbRequirements->browser()->document(), &printer, this, true);
    });
    connect(ui->btnClipCopy_Requirement, &QPushButton::clicked, this, [this] {
        if (HO)
            CopyHorseReportToClipboard(HO->RequirementsAsHTML());
    });
    connect(ui->btnStore_Requirement, &QPushButton::clicked, this, [this] {
        if (!HO)
            return;
        THorseStorePrompts prompts(services().messages(), this);
        // The prompts object serves twice, for the questions while storing and for telling of a
        // failure. Nothing follows here, so the result is dropped on purpose.
        static_cast<void>(
            TellIfNotStored(StoreReportWithDescription(EncodeHtmlLetters(HO->RequirementsAsHTML()),
                                                       HO->HorseInfoFileName(3), HO->HorseDirectory(), prompts),
                            prompts));
    });
}

// ---- Saving and closing ------------------------------------------------------------------

void TfrmHorse::miSaveHorseClick()
{
    if (!HO)
        return;
    // Saving need not take the focus out of the name field, so its exit step is run here when the
    // name differs. Spaces around it do not count: " Luna " equals "Luna".
    if (edHorseName->text().trimmed() != HO->HorseName())
        edHorseNameExit();
    controlsToInformation();
    ControlsToHorse();
    // The horse lives in its stable's file: saving the horse writes that file.
    if (const Outcome saved = HO->LagreHest(); !saved) {
        // On failure the old snapshot stays, so discarding still leads back to the last state that
        // was stored.
        services().messages().error(saved.error());
        return;
    }
    // From now on discarding returns to this save, not to the state at opening.
    m_startForm.clear();
    HO->HorseAsXML(m_startForm, 0);
    services().messages().information(HO->HorseName() + QLatin1Char(' ') + LowerFirst(horsetexts::Opgeslagen));
}

void TfrmHorse::prepareClose()
{
    // An amount still in a feed table's open editor counts as typed, as the other fields do.
    if (m_allocation)
        m_allocation->finishEdit();
    if (m_trainingFeeds)
        m_trainingFeeds->finishEdit();
    // After the table editors, so their amounts are already taken in when the remaining fields are
    // stored.
    controlsToInformation();
    ControlsToHorse();
}

// False once the horse is let go, so a closed window has nothing to ask about.
bool TfrmHorse::isModified() const { return HO && HO->IsModified(); }

QString TfrmHorse::closeQuestionName() const { return HO ? HO->HorseName() : QString(); }

// Saves without reading the page controls, which is the work of prepareClose; only a name still in
// its field is taken in here. Returns whether the stable's file was written, after telling the
// user of a failure.
bool TfrmHorse::saveOnClose()
{
    if (edHorseName->text().trimmed() != HO->HorseName())
        edHorseNameExit();
    const Outcome saved = HO->LagreHest();
    if (!saved)
        services().messages().error(saved.error());
    return saved.ok();
}

void TfrmHorse::discardOnClose()
{
    // No: the horse goes back to what it stored when the window opened.
    if (!HO || m_startForm.isEmpty())
        return;
    // Kept to see whether restoring changes the name. For a horse renamed from "Luna" to "Nova",
    // discarding brings "Luna" back, and the text of its owner node must follow.
    const QString name = HO->HorseName();
    const Outcome restored = HO->RestoreForm(m_startForm);
    // A failed restore is only logged; the steps below still run with whatever the horse then
    // holds.
    if (!restored)
        qCWarning(lcHorseXml) << "the horse's stored form did not read back:" << restored.error();
    if (HO->HorseName() != name && HO->HorseOwnerNode())
        HO->HorseOwnerNode()->setNodeText(HO->HorseName());
    HO->MarkChanged();
}

// The widget can still get signals after closing, so the pointer is cleared and the handlers that
// test HO return at once.
void TfrmHorse::windowClosing() { HO = nullptr; }

void RegisterHorseScreenWindow(WindowManager &windows, HorseScreenServices services)
{
    const WindowServices program = windows.services();
    // Each window gets its own copy of the captured services, so the factory can be used again for
    // the next horse.
    windows.registerWindow<THorse>(
        WindowKind::Own, [program, services](THorse &horse) { return new TfrmHorse(horse, program, services); });
}

}  // namespace havrion
