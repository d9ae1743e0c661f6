// The stable window of the XML model: the stable form over a TStable.

#include "windows/stable/frmstableinfo.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>

#include "foundation/countries.h"
#include "foundation/developernotice.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "horses/stallinforules.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "horses_xml/stableinforules.h"
#include "horses_xml/xmlmodelio.h"
#include "register/modelregister.h"
#include "ui_stallinfo.h"
#include "widgets/windowmanager.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/stable/diarytoolbar.h"
#include "windows/stable/mealtimespanel.h"

namespace havrion {

namespace T = StallinfoTexts;
namespace S = StableInfoTexts;

TfrmStableInfo::TfrmStableInfo(TStable &stable, StableInfoServices services, QWidget *parent)
    : MdiChildWindow(parent), ui(std::make_unique<Ui::TStallinfo>()), OS(&stable), m_services(std::move(services))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmStableInfo"));
    {
        const QSignalBlocker quiet(ui->pcStallinfo);
        ui->pcStallinfo->setCurrentWidget(ui->tsOpplysninger);
    }
    ui->pcReports->setCurrentWidget(ui->tsReports);
    ui->cbForlistevalg->hide();
    // This model has no treatment summary: the group stays out of view.
    ui->grbHorseSummaries->hide();
    ui->btnHorseInfo->hide();
    ui->shStartforbud->hide();
    for (TReportView *view : {ui->wbStallenshester, ui->wbStableFeedUse, ui->wbStabletreatments})
        view->setButtonsShown(false);
    {
        const QSignalBlocker quiet(ui->FontSize);
        ui->FontSize->setValue(10);
    }

    buildMenu();
    disableWhatThisModelLacks();
    connect(ui->pcStallinfo, &QTabWidget::currentChanged, this, [this] { pcStallinfoChange(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmStableInfo::closeFrame);
    m_meals = new MealTimesPanel(this, {ui->gbMealTimes, ui->nfNoMeals, ui->otMealTimes}, &stable,
                                 std::make_unique<XmlStableMealTimes>(stable),
                                 {[this] { UpdateVisibleTabs(); }, [this] { closeFrame(); }, false});
    m_diary = new DiaryToolbar(this,
                               {ui->reDivOpplysninger, ui->FontName, ui->FontSize, ui->BoldButton, ui->ItalicButton,
                                ui->UnderlineButton, ui->btnColor, ui->btnPrintDiary},
                               [this] { return stableName(); });

    // The stable's changes come back as one refresh.
    connect(&stable, &StreamedObject::changed, this, &TfrmStableInfo::requestRefresh);
}

TfrmStableInfo::~TfrmStableInfo() = default;

QObject *TfrmStableInfo::modelObject() const { return OS; }

QString TfrmStableInfo::stableName() const { return OS ? OS->StableName() : QString(); }

void TfrmStableInfo::buildMenu()
{
    m_menu = BuildStableMenu(this, ui->layFrame);
    connect(m_menu.miStableSave, &QAction::triggered, this, &TfrmStableInfo::miStableSaveClick);
    connect(m_menu.miStableHelp, &QAction::triggered, this, [] {
        VisHelpScreenURL(T::Help, preferencesOrDefaults().LocalInfofilePath() + QStringLiteral("/stable"));
    });
    connect(m_menu.miDeleteAllfeeds, &QAction::triggered, this, &TfrmStableInfo::miDeleteAllfeedsClick);
}

void TfrmStableInfo::disableWhatThisModelLacks()
{
    // Commands of the stable form that the XML model does not have (yet).
    for (QAction *action : {m_menu.miStableSaveAs, m_menu.miStableDelete, m_menu.miStableEmail, m_menu.miBrands,
                            m_menu.miStableShowFeedlist, m_menu.miFeedsFromNewList, m_menu.miStableCreateHorse,
                            m_menu.miStableImportHorse, m_menu.miStableExportHorse})
        MarkNotBuilt(action);
    for (QWidget *control :
         {static_cast<QWidget *>(ui->btnVisForliste), static_cast<QWidget *>(ui->btnNewFeed),
          static_cast<QWidget *>(ui->btnNyHest), static_cast<QWidget *>(ui->btnSlettHest),
          static_cast<QWidget *>(ui->btnRegistrer), static_cast<QWidget *>(ui->btnModelStableHelp),
          static_cast<QWidget *>(ui->btnEmailStableInfo), static_cast<QWidget *>(ui->btnStableFeedReq),
          static_cast<QWidget *>(ui->btnStableMealChart), static_cast<QWidget *>(ui->btnHorseRations_Summary)})
        MarkNotBuilt(control);
    for (const char *page : {"tsHester", "tsForing", "tsTreatmentReport"})
        for (const char *kind : {"btnPrint_", "btnClipCopy_", "btnStore_", "btnEmail_"})
            if (auto *button = findChild<QPushButton *>(QLatin1String(kind) + QLatin1String(page)))
                MarkNotBuilt(button);
    // The reports and treatments of this model's horses are not there: the page stays shut.
    const int treatments = ui->pcStallinfo->indexOf(ui->tsStallBehandlinger);
    ui->pcStallinfo->setTabEnabled(treatments, false);
    ui->pcStallinfo->setTabToolTip(treatments, T::NietBeschikbaar);
}

void TfrmStableInfo::opened()
{
    if (!OS)
        return;
    placeAtTopLeft();
    setCaption(StableTexts::WindowCaption + stableName());
    OS->StartChecksum = OS->GetCheckSumNow();
    m_storedFile = StableFilePath(*OS);
    StableToControls();
}

void TfrmStableInfo::reopened() { FormShow(); }

void TfrmStableInfo::firstShow() { FormShow(); }

void TfrmStableInfo::StableToControls()
{
    if (!OS)
        return;
    ui->eStallNavn->setText(stableName());
    {
        const QSignalBlocker quiet(ui->cbStallEier);
        ui->cbStallEier->setEditText(OS->StableOwner());
    }
    setCaption(stableName());
    // The diary lines hold rich text; untouched notes are not written back.
    const QSignalBlocker quiet(ui->reDivOpplysninger);
    LinesToRichText(OS->StableDiary, *ui->reDivOpplysninger->document());
    ui->reDivOpplysninger->document()->setModified(false);
}

void TfrmStableInfo::FormShow()
{
    if (!OS)
        return;
    FillOwnerBox(ui->cbStallEier);
    {
        const QSignalBlocker quiet(ui->cbStallForModellhester);
        ui->cbStallForModellhester->setChecked(OS->IsModelHorseStable);
    }
    StableToControls();
    m_diary->followSelection();
    fillHorseList();
    oversett();
    UpdateVisibleTabs();
    m_meals->fill();
    SetTabShown(ui->pcReports, ui->tsStablePlanning, false);
    setCaption(StableInfoCaption(stableName()));
}

void TfrmStableInfo::ControlsToStable()
{
    if (!OS)
        return;
    const QString typed = ui->eStallNavn->text().trimmed();
    if (typed != stableName()) {
        // The name becomes the stable's folder: it must be usable and not another stable's.
        QStringList others;
        if (m_services.models) {
            for (const TStall *stall : m_services.models->Staller())
                others.append(stall->stallNavn());
            for (const TStable *stable : m_services.models->XmlStables())
                if (stable != OS)
                    others.append(stable->StableName());
        }
        const StableNameCheck check = CheckStableName(stableName(), typed, others);
        if (check.ok) {
            OS->SetStableName(typed);
        } else {
            userMessages().warning(check.message);
            ui->eStallNavn->setText(stableName());
        }
    }
    OS->SetStableOwner(ui->cbStallEier->currentText().trimmed());
    if (ui->reDivOpplysninger->document()->isModified()) {
        const QStringList lines = RichTextToLines(*ui->reDivOpplysninger->document());
        ui->reDivOpplysninger->document()->setModified(false);
        if (lines != OS->StableDiary) {
            OS->StableDiary = lines;
            OS->MarkChanged();
        }
    }
    if (OS->IsModelHorseStable != ui->cbStallForModellhester->isChecked()) {
        OS->IsModelHorseStable = ui->cbStallForModellhester->isChecked();
        OS->MarkChanged();
    }
}

void TfrmStableInfo::oversett()
{
    if (!OS)
        return;
    TranslateStableMenu(m_menu, stableName());
    updateFeedListCaption();
    ui->btnEmailStableInfo->setText(S::Email + QLatin1Char(' ') + T::Stal.toLower());
    m_meals->setHeadings(MealTableHeadings());
}

void TfrmStableInfo::refresh()
{
    if (!OS)
        return;
    if (!ui->eStallNavn->hasFocus())
        ui->eStallNavn->setText(stableName());
    UpdateVisibleTabs();
    m_meals->fill();
    updateFeedListCaption();
}

void TfrmStableInfo::UpdateVisibleTabs()
{
    if (!OS)
        return;
    const bool horses = OS->AntallHester() > 0;
    for (QWidget *page : {ui->tsHester, ui->tsForing, ui->tsStallBehandlinger})
        SetTabShown(ui->pcStallinfo, page, horses);
    SetTabShown(ui->pcReports, ui->tsReports, horses);
    ui->lbHorseNameList->setVisible(horses);
    fillHorseList();
    ui->otMealTimes->setVisible(OS->NumberOfMeals > 0);
    if (m_services.programFunctionsChanged)
        m_services.programFunctionsChanged();
}

void TfrmStableInfo::fillHorseList()
{
    const QStringList names = OS ? OS->GetHorseList() : QStringList();
    QStringList shown;
    for (int i = 0; i < ui->lbHorseNameList->count(); ++i)
        shown.append(ui->lbHorseNameList->item(i)->text());
    if (shown == names)
        return;
    const QSignalBlocker quiet(ui->lbHorseNameList);
    ui->lbHorseNameList->clear();
    ui->lbHorseNameList->addItems(names);
}

void TfrmStableInfo::pcStallinfoChange()
{
    QWidget *page = ui->pcStallinfo->currentWidget();
    if (page == ui->tsOpplysninger)
        ui->cbForlistevalg->hide();
    else if (page == ui->tsHester)
        DeveloperNotice(S::HorsesReportNotImplemented);
    else if (page == ui->tsForing)
        enterFeedingPage();
}

void TfrmStableInfo::updateFeedListCaption()
{
    if (OS)
        ui->gbStallensForliste->setTitle(QString::number(OS->FeedList().Count()) + QLatin1Char(' ') + T::Voeders);
}

void TfrmStableInfo::enterFeedingPage()
{
    if (!OS)
        return;
    OS->BeregnStallensForbehov();
    ui->btnStableMealChart->setVisible(OS->StableMealChartEnabled());
    ui->grbStallForing->setTitle(StableFeedingCaption(OS->AntallHester(), OS->DagsForKostnad(),
                                                      CurrencySymbol(preferencesOrDefaults().GSpraakNr)));
}

// ---- Commands ------------------------------------------------------------------------------------

void TfrmStableInfo::miStableSaveClick()
{
    if (!OS)
        return;
    ControlsToStable();
    if (OS->LagreStallen())
        m_storedFile = StableFilePath(*OS);
}

void TfrmStableInfo::miDeleteAllfeedsClick()
{
    if (!OS)
        return;
    if (OS->FeedList().Count() > 0) {
        OS->FeedList().Clear();
        OS->MarkChanged();
    }
    updateFeedListCaption();
}

// ---- Closing ------------------------------------------------------------------------------------------

void TfrmStableInfo::prepareClose()
{
    // Meal times changed while the focus stayed in the table still reach the horses.
    m_meals->syncBeforeClose();
    ControlsToStable();
}

bool TfrmStableInfo::isModified() const { return OS && OS->GetCheckSumNow() != OS->StartChecksum; }

QString TfrmStableInfo::closeQuestionName() const { return stableName(); }

bool TfrmStableInfo::saveOnClose()
{
    if (!OS)
        return true;
    ControlsToStable();
    return OS->LagreStallen();
}

void TfrmStableInfo::discardOnClose() { m_discard = true; }

void TfrmStableInfo::windowClosing()
{
    // No: the stable and its diary as stored. A stable that was never saved keeps its
    // changes, and they still count as unsaved.
    if (m_discard && OS)
        RestoreStableFromFile(*OS, m_storedFile);
    m_meals->detach();
    OS = nullptr;
}

// ---- Registration -------------------------------------------------------------------------------------

void RegisterXmlStableWindow(WindowManager &windows, StableInfoServices services)
{
    windows.registerWindow<TStable>(WindowKind::Own,
                                    [services](TStable &stable) { return new TfrmStableInfo(stable, services); });
}

}  // namespace havrion
