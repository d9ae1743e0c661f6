#include "windows/horse/frmhorseinfo.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hestberegning.h"
#include "horses/hestfeedingsource.h"
#include "horses/hestrapporter.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "ui_frmhorseinfo.h"
#include "widgets/datefields.h"
#include "widgets/doubleclickfilter.h"
#include "widgets/imagelist.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/reportview.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horseshoppage.h"
#include "windows/horse/horsetrainingfeeds.h"
#include "windows/horse/horseweighingspage.h"
#include "windows/horse/requirementweight.h"

namespace havrion {

namespace {

void setTabShown(QWidget *page, bool visible)
{
    // The page sits in the QStackedWidget of its QTabWidget.
    QWidget *stack = page->parentWidget();
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return;
    const int index = tabs->indexOf(page);
    if (index >= 0 && tabs->isTabVisible(index) != visible)
        tabs->setTabVisible(index, visible);
}

QTabWidget *tabsOf(QWidget *page)
{
    QWidget *stack = page->parentWidget();
    return stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
}

}  // namespace

TfrmHorseInfo::TfrmHorseInfo(THest &horse, const WindowServices &services, HorseWindowServices windowServices,
                             QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TfrmHorseInfo>()), HO(&horse),
      m_services(std::move(windowServices))
{
    // The horse's calculation is made when first asked for; the window makes it before it
    // connects anything, so the calculation hears every change (of the horse, the
    // requirement list) before the window and the window reads figures already dropped.
    horse.Beregning();
    ui->setupUi(this);
    ShowDatesInUserFormat(this);
    setObjectName(QStringLiteral("frmHorseInfo"));
    setWindowIcon(TImageList::icon(19));
    ui->btnUpdateHorse->hide();
    ui->grbBreedHelp->hide();
    ui->shStartForbud->setFixedSize(18, 18);
    ui->shStartForbud->setStyleSheet(QStringLiteral("background-color: red; border-radius: 9px;"));
    ui->shStartForbud->installEventFilter(new DoubleClickFilter(this, [this] { shStartForbudDblClick(); }));
    ui->imgHest->installEventFilter(new DoubleClickFilter(this, [this] { imgHestDblClick(); }));

    // Breed choices from the national breed table.
    ui->cbbreed->clear();
    for (const BreedWeightRec &b : nationalTables().BreedWeights) {
        const QString item =
            QStringLiteral("%1   (%2 kg / %3 kg)").arg(b.BreedName, b.BreedMaleWeight, b.BreedFemaleWeight);
        ui->cbbreed->addItem(item.left(item.indexOf(QLatin1Char('(')) - 1));
    }
    ui->cbbreed->setCurrentIndex(-1);

    // Form creation: the opening pages, the shop tab only in shop mode.
    ui->pcForm->setCurrentWidget(ui->tsHest);
    ui->pcHest->setCurrentWidget(ui->tsHesteInformasjon);
    ui->pcForing->setCurrentWidget(ui->tsSelectFeeds);
    m_lastHestPage = ui->tsHesteInformasjon;
    m_lastForingPage = ui->tsSelectFeeds;
    setTabShown(ui->tsShop, ShopMode());
    setTabShown(ui->tsOptimize, false);
    plugWeightAndTrainingPages();
    plugFeedingPages();
    plugMealAndGraphicsPages();
    plugInformationAndTreatmentPages();

    connect(ui->pcForm, &QTabWidget::currentChanged, this, &TfrmHorseInfo::onTopPageChanged);
    connect(ui->pcHest, &QTabWidget::currentChanged, this, &TfrmHorseInfo::onHestPageChanged);
    connect(ui->pcForing, &QTabWidget::currentChanged, this, [this] { pcForingChange(ui->pcForing); });
    connect(ui->btnUpdateHorse, &QPushButton::clicked, this, &TfrmHorseInfo::btnUpdateHorseClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmHorseInfo::closeFrame);
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmHorseInfo::miSaveHorseClick);
    connectDefinitionPage();
    connectOutputCommands();
    buildMenu();
    plugShopPage();
    connectRequirementList();

    // Whoever changes the horse, its feeds, its weighings or the settings (this window, a
    // core rule, another window), the controls and the page on view follow once the change
    // is made; a new name shows in the caption and the menu.
    connect(&horse, &StreamedObject::changed, this, &TfrmHorseInfo::requestRefresh);
    connect(&horse.Beregning(), &THestBeregning::changed, this, &TfrmHorseInfo::requestRefresh);
    connect(&horse, &THest::renamed, this, &TfrmHorseInfo::requestRefresh);
}

void TfrmHorseInfo::refresh()
{
    if (!HO || ExitControlstoHorse)
        return;
    // Text the user is typing stays as typed: the refresh fills the other controls and
    // puts the edit in progress back, cursor and all.
    QWidget *focus = QApplication::focusWidget();
    QLineEdit *typing = nullptr;
    if (focus && isAncestorOf(focus)) {
        typing = qobject_cast<QLineEdit *>(focus);
        if (!typing)
            typing = focus->findChild<QLineEdit *>();
        if (typing && !typing->isModified())
            typing = nullptr;
    }
    const QString typed = typing ? typing->text() : QString();
    const int cursor = typing ? typing->cursorPosition() : 0;
    HorseToControls();
    setCaption(HorseWindowCaption(*HO));
    if (miHorse)
        miHorse->setText(HO->Navn());
    // The settings come through the calculation: the ration page's toggle starts from the
    // setting as it stands now (the preferences window may have changed it).
    m_ration->setPercentageDeviationShown(services().preferencesOrDefaults().ShowPercentageDeviationInRation());
    refreshShownPage();
    if (typing && typing->text() != typed) {
        ExitControlstoHorse = true;
        const QSignalBlocker quiet(focus);
        typing->setText(typed);
        typing->setCursorPosition(cursor);
        typing->setModified(true);
        ExitControlstoHorse = false;
    }
}

void TfrmHorseInfo::refreshShownPage()
{
    FillHorseInfoList();
    QWidget *top = ui->pcForm->currentWidget();
    if (top == ui->tsHest) {
        QWidget *page = ui->pcHest->currentWidget();
        if (page == ui->tsRequirements) {
            showRequirements();
        } else if (page == ui->tsTrening) {
            HO->Beregnet();
            ShowTrainingEnergy();
        }
    } else if (top == ui->tsFeedsAndfeeding) {
        QWidget *page = ui->pcForing->currentWidget();
        if (page == ui->tsAllocateFeed) {
            m_allocation->refresh();
        } else if (page == ui->tsForplan) {
            m_ration->refresh();
            showRationLines();
        } else if (page == ui->tsNutrientGraphics) {
            FillNutrientGraphics();
        }
    }
}

void TfrmHorseInfo::showRequirements()
{
    if (const TEnergyProteinObj *ep = GlobalEPObject())
        ui->lblRequirementCalculation->setText(ep->EPObjectDescriptionString());
    // Shown from memory: entering the page does not write report file 3. A page looked at
    // writes no file (see the ration page's entry); the page's store and mail write what
    // they hand on when they are used.
    ui->wbRequirements->showHtml(RequirementsAsHTML(*HO), HO->Hestedir());
}

void TfrmHorseInfo::setTabShownOf(QWidget *page, bool shown) { setTabShown(page, shown); }

TfrmHorseInfo::~TfrmHorseInfo()
{
    // The feeding pages read their source to the end: they go before it.
    delete m_feedChoice;
    delete m_allocation;
}

QObject *TfrmHorseInfo::modelObject() const { return HO; }

void TfrmHorseInfo::opened()
{
    if (!HO)
        return;
    setCaption(HorseWindowCaption(*HO));
    placeAtTopLeft();
    // A feed block of the horse's file that did not read: the window shows the feeds before
    // the fault and says why (its save is refused for the same reason).
    if (const Outcome feeds = HO->ForListe()->FeedBlockRead(); !feeds)
        services().messages().error(feeds.error());
}

void TfrmHorseInfo::oversett()
{
    if (m_shop)
        m_shop->oversett();
    // The captions and hints are the forms'; these follow the horse. The label lblNavn
    // stands beside the horse's own name (eNavn) and reads "Naam": "Eigenaar" there would
    // name the owner's field and invite the owner's name into the horse's name. The owner
    // box (cbHesteeier) below it has a label of its own.
    if (HO)
        showHorseCaptions();
    if (miHorse && HO)
        miHorse->setText(HO->Navn());
    EnableResetItems();
    ui->btnUpdateHorse->setVisible(!ShopMode());
    ui->shStartForbud->setToolTip(QString());
}

void TfrmHorseInfo::firstShow() { FormShow(); }

void TfrmHorseInfo::FormShow()
{
    oversett();
    fillChoiceLists();
    m_ration->forgetPriceNotice();
    HorseToControls();
    SetTabVisibility();
    if (HO->Bilde()->isEmpty())
        HentBilde(false);
    else
        JusterBilderamme();
    ui->lbHesteInfo->setVisible(!HO->Nyopprettet());
    FillHorseInfoList();
    {
        const QSignalBlocker quiet(ui->cbHesteeier);
        const QString owner = ui->cbHesteeier->currentText();
        ui->cbHesteeier->clear();
        ui->cbHesteeier->addItems(GlobalAddressBook().NameList());
        ui->cbHesteeier->setCurrentIndex(-1);
        ui->cbHesteeier->setEditText(owner);
    }
    if (HO->Nyopprettet())
        ui->eNavn->setFocus();
    ShowTreatmentDateMode = false;
    UpdateStartBanMark();
    ui->lblNewHorseStartInfo->setVisible(HO->Nyopprettet());
    m_ration->setPercentageDeviationShown(services().preferences().ShowPercentageDeviationInRation());
    if (ShopMode())
        ApplyShopLayout(this);
}

void TfrmHorseInfo::SetTabVisibility()
{
    // A closed window has let its horse go.
    if (!HO)
        return;
    const HorseTabVisibility v = HorseTabsFor(*HO, ShopMode());
    setTabShown(ui->tsFeedsAndfeeding, v.FeedsAndfeeding);
    setTabShown(ui->tsRequirements, v.Requirements);
    setTabShown(ui->tsTrening, v.Trening);
    setTabShown(ui->tsReportSummary, v.ReportSummary);
    setTabShown(ui->tsAllocateFeed, v.AllocateFeed);
    setTabShown(ui->tsForplan, v.Forplan);
    setTabShown(ui->tsNutrientGraphics, v.NutrientGraphics);
    setTabShown(ui->tsMealSheet, v.MealSheet);
    setTabShown(ui->tsOptimize, v.Optimize);
    ui->cbActiveHorse->setVisible(v.ActiveHorse);
}

void TfrmHorseInfo::UpdateStartBanMark()
{
    TTreatmentList *list = HO->TreatmentListe();
    list->SetDominantTreatment();
    const TTreatmentObj *dominant = list->DominantTreatment_HorseOKToStartDate();
    ui->shStartForbud->setVisible(dominant != nullptr);
    if (dominant)
        ui->shStartForbud->setToolTip(horsetexts::Quarantaine + QStringLiteral("  --> ") +
                                      ShownDate(list->HorseOKToStartDate()) + QLatin1Char('\r') +
                                      horsetexts::Behandeling + QStringLiteral(": ") + dominant->Nodetekst() +
                                      QLatin1Char('\r') + horsetexts::DubbelklikOmTeTonen + QLatin1Char(' ') +
                                      LowerFirst(horsetexts::Behandeling));
}

void TfrmHorseInfo::shStartForbudDblClick()
{
    if (ui->pcForm->currentWidget() == ui->tsTreatments)
        return;
    showPage(ui->tsTreatments);
    pcFormChange();
    SelectDominantTreatmentNode();
}

void TfrmHorseInfo::showPage(QWidget *page)
{
    if (QTabWidget *tabs = tabsOf(page)) {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentWidget(page);
    }
}

void TfrmHorseInfo::onTopPageChanged(int)
{
    // Leaving the feeding page while the feed choice is in view leaves the choice too.
    if (ui->pcForm->currentWidget() != ui->tsFeedsAndfeeding && ui->pcForing->currentWidget() == ui->tsSelectFeeds)
        CloseFeedChoiceOnLeave();
    pcFormChange();
}

void TfrmHorseInfo::CloseFeedChoiceOnLeave()
{
    if (m_feedChoice && m_feedChoice->choiceOpen())
        m_feedChoice->leave();
}

void TfrmHorseInfo::onHestPageChanged(int)
{
    if (m_lastHestPage == ui->tsHesteInformasjon && ui->pcHest->currentWidget() != ui->tsHesteInformasjon)
        tsHesteInformasjonExit();
    m_lastHestPage = ui->pcHest->currentWidget();
    pcHestChange();
}

void TfrmHorseInfo::pcFormChange()
{
    // The feed choice's first entry runs this step from the feeding page step; once is enough.
    if (m_inFormChange)
        return;
    const QScopedValueRollback<bool> guard(m_inFormChange, true);
    QWidget *page = ui->pcForm->currentWidget();
    if (page == ui->tsFeedsAndfeeding) {
        if (!PrepareFeedChoice())
            return;
    } else if (page == ui->tsTreatments) {
        GenerateTreatmentTree();
    }
    btnUpdateHorseClick();
}

void TfrmHorseInfo::pcHestChange()
{
    m_weighings->hideReport();
    FillHorseInfoList();
    SetTabVisibility();
    QWidget *page = ui->pcHest->currentWidget();
    if (page == ui->tsHesteInformasjon) {
        ui->lbHesteInfo->setVisible(!HO->Nyopprettet());
        JusterBilderamme();
        HO->SetFodselsdato(ui->dtpFodselsDato->date());
        const QSignalBlocker quiet(ui->pfAlder);
        if (HO->Kategori() != TDyreKategori::Ungdyr) {
            ui->pfAlder->setValue(HO->BeregnVoksenAlder(ui->dtpFodselsDato->date()));
        } else {
            ui->pfAlder->setValue(YoungAgeInMonths(HO->Fodselsdato(), clock().today()));
            HO->SettDagensUngdyrvekt();
            ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->DagensUngdyrVekt()->Vekt()));
            ShowTheoreticalGain();
        }
    } else if (page == ui->tsVekt) {
        HO->SetNyopprettet(false);
        SetTabVisibility();
        ui->lbHesteInfo->setVisible(true);
        ui->lblNewHorseStartInfo->hide();
        m_weighings->enter();
    } else if (page == ui->tsRequirements) {
        ControlsToHorse();
        showRequirements();
        TellIfWeightBelowZero(services().messages(), *HO);
    } else if (page == ui->tsTrening) {
        m_trainingFeeds->fill();
        HO->Beregnet();
        TellIfWeightBelowZero(services().messages(), *HO);
        ShowTrainingEnergy();
    }
}

void TfrmHorseInfo::pcForingChange(QObject *)
{
    if (!HO)
        return;
    QWidget *page = ui->pcForing->currentWidget();
    // Leaving the feed choice for any page but the allocation page (which closes it in its
    // own fill step) closes it as Cancel does, keeping the selections.
    const bool leftChoice = m_lastForingPage == ui->tsSelectFeeds && page != ui->tsSelectFeeds;
    m_lastForingPage = page;
    if (leftChoice && page != ui->tsAllocateFeed)
        CloseFeedChoiceOnLeave();
    if (page == ui->tsSelectFeeds) {
        if (!VistForListe && !m_inFormChange)
            pcFormChange();
    } else if (page == ui->tsAllocateFeed) {
        if (feedChoicePage()->choiceOpen())
            FeedChoiceOk();
        ControlsToHorse();
        HO->Beregnet();
        TellIfWeightBelowZero(services().messages(), *HO);
        FillAllocationPage();
    } else if (page == ui->tsForplan) {
        enterRationPage();
    } else if (page == ui->tsNutrientGraphics) {
        HO->Beregnet();
        TellIfWeightBelowZero(services().messages(), *HO);
        FillNutrientGraphics();
    } else if (page == ui->tsMealSheet) {
        const auto *stall = qobject_cast<const TStall *>(HO->parent());
        if (ShopMode() || (stall && stall->StallNoMeals() > 0))
            FillMealSheet();
    }
}

void TfrmHorseInfo::btnUpdateHorseClick()
{
    if (ui->eForventetVoksenVekt->hasFocus()) {
        eForventetVoksenVektExit();
        ui->eDagensTilvekst->setFocus();
    }
    ControlsToHorse();
    SetTabVisibility();
    FillHorseInfoList();
    ShowTrainingEnergy();
    QWidget *page = ui->pcForm->currentWidget();
    if (page == ui->tsHest)
        pcHestChange();
    else if (page == ui->tsFeedsAndfeeding)
        pcForingChange(ui->btnUpdateHorse);
    else if (page == ui->tsOpplysninger)
        FillInformationPage();
}

// ---- Closing -------------------------------------------------------------------------------------

void TfrmHorseInfo::prepareClose()
{
    // An amount still in a feed table's open editor counts as typed, as the other fields do.
    if (m_allocation)
        m_allocation->finishEdit();
    if (m_trainingFeeds)
        m_trainingFeeds->finishEdit();
    ControlsToHorse();
}

bool TfrmHorseInfo::isModified() const { return HO && !ShopMode() && HO->IsModified(); }

QString TfrmHorseInfo::closeQuestionName() const { return HO ? HO->Navn() : QString(); }

bool TfrmHorseInfo::saveOnClose()
{
    SaveOnClose();
    return true;
}

void TfrmHorseInfo::discardOnClose() { m_reloadOnClose = true; }

void TfrmHorseInfo::windowClosing()
{
    // Dropping the changes reads the horse back once this window is gone, so nothing of
    // the window or the old horse is used.
    if (m_reloadOnClose && HO) {
        if (auto *stall = qobject_cast<TStall *>(HO->parent())) {
            QPointer<THest> old(HO);
            QPointer<TStall> owner(stall);
            QTimer::singleShot(0, stall, [old, owner, program = services()] {
                if (old && owner)
                    if (const Result<THest *> reloaded = owner->ReloadHest(old); !reloaded)
                        program.messages().error(reloaded.error());
            });
        }
    }
    HO = nullptr;
}

void TfrmHorseInfo::SaveOnClose()
{
    if (ui->eNavn->text().trimmed() != HO->Navn())
        eNavnExit();
    HO->ForListe()->VelgAlle();
    if (const Outcome saved = HO->LagrehestiStallen(); !saved)
        services().messages().error(saved.error());
    showPage(ui->tsSelectFeeds);
    pcForingChange(ui->pcForing);
}

}  // namespace havrion
