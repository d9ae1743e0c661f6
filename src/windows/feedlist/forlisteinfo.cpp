#include "windows/feedlist/forlisteinfo.h"
#include "widgets/windowplacement.h"
#include "windows/feedlist/feeddownloadpage.h"
#include "windows/feedlist/feedlistcommandcontrols.h"
#include "windows/feedlist/forlisteinfocaptions.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <utility>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forlistecommands.h"
#include "feeds/forlistegenerator.h"
#include "feeds/forlistestart.h"
#include "feeds/newfeedrules.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/countries.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/forlistesaving.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "widgets/tabpages.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/feedlistnewfeedpage.h"
#include "windows/feedmix/frmgenerateforliste.h"

namespace havrion {

namespace {
constexpr int kMixListIcon = 43;
constexpr int kFeedListIcon = 20;
}  // namespace

TForListeInfo::TForListeInfo(TForListe &list, const WindowServices &services, ForListeInfoServices windowServices,
                             QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TForListeInfo>()), m_list(&list),
      m_services(std::move(windowServices))
{
    ui->setupUi(this);
    // Deleting a brand is offered once a brand is chosen in the tree.
    ui->btnSlettBrand->setVisible(false);
    ui->menuFeedlist->setNativeMenuBar(false);
    ui->layoutWindow->setMenuBar(ui->menuFeedlist);
    setWindowIcon(TImageList::icon(list.ForListeType() == ForListeTyp::MixForliste ? kMixListIcon : kFeedListIcon));
    // Every window starts the program-wide roughage order afresh.
    RoughageOrderList().clear();
    setupGrids();
    connectFrame();
    connectTree();
    connectEditor();
    connectPages();

    // FormCreate.
    {
        const QSignalBlocker blockForm(ui->pcForm);
        const QSignalBlocker blockList(ui->pcFeedlist);
        ui->pcForm->setCurrentWidget(ui->tsFeedlist);
        ui->pcFeedlist->setCurrentWidget(ui->tsInfo);
    }
    Oversett();
    saveSnapshot();
    // The feed tree and the list's information follow the feeds the list takes in and lets
    // go, whoever changed it.
    connect(&list, &TForListe::feedAdded, this, &TForListeInfo::requestRefresh);
    connect(&list, &TForListe::feedRemoved, this, &TForListeInfo::requestRefresh);
    connect(&list, &TForListe::feedsReset, this, &TForListeInfo::requestRefresh);
}

void TForListeInfo::refresh()
{
    if (ui->pcForm->currentWidget() == ui->tsFeedlist)
        Generate_tvFeeds();
    ShowListInfo();
}

QObject *TForListeInfo::modelObject() const { return m_list; }

void TForListeInfo::opened()
{
    FormActivate();
    if (!m_list)
        return;
    setCaption(m_list->WindowCaption());
    // Feeds of the list's file that did not read: the window shows those before the fault
    // and says why (the list's save to that file is refused for the same reason).
    if (const Outcome feeds = m_list->FeedBlockRead(); !feeds)
        services().messages().error(feeds.error());
}

void TForListeInfo::activated() { FormActivate(); }

void TForListeInfo::showAgain()
{
    FormShow();
    bringToFront();
}

void TForListeInfo::connectFrame()
{
    connect(ui->pcForm, &QTabWidget::currentChanged, this, [this] { pcFormChange(); });
    connect(ui->pcFeedlist, &QTabWidget::currentChanged, this, [this] { pcFeedlistChange(); });
    connect(ui->btnReset, &QPushButton::clicked, this, [this] { pcFeedlistChange(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &TForListeInfo::closeFrame);
    connect(ui->btnNewFeed, &QPushButton::clicked, this, [this] {
        {
            const QSignalBlocker block(ui->pcForm);
            ui->pcForm->setCurrentWidget(ui->tsNewFeed);
        }
        pcFormChange();
    });
    connect(ui->miForlisteInfo, &QAction::triggered, this, [this] { showPage(ui->tsInfo); });
    // A page the menu brings forward is filled as its tab fills it: shown bare, the copy
    // page, the brand-list page and the comparison would offer nothing to choose.
    connect(ui->miKopierFor, &QAction::triggered, this, [this] {
        showPage(ui->tsCopyFeeds);
        prepareCopyPage();
    });
    connect(ui->miRedigersekvens, &QAction::triggered, this, [this] {
        showPage(ui->tsRekkeFolge);
        fillBrandsPage();
    });
    connect(ui->miSammenlignfor, &QAction::triggered, this, [this] {
        showPage(ui->tsCompareFeeds);
        fillComparisonLists();
    });
    connect(ui->miNyttFor, &QAction::triggered, this, [this] { showPage(ui->tsNewFeed); });
    connect(ui->miEndreViseFor, &QAction::triggered, this, [this] { tvFeedsDblClick(); });
    connect(ui->miSaveList, &QAction::triggered, this, [this] { miSaveListClick(); });
    connect(ui->miSaveListAs, &QAction::triggered, this, [this] { miSaveListAsClick(); });
    connect(ui->miDeleteFeedList, &QAction::triggered, this, [this] { miDeleteFeedListClick(); });
    connect(ui->miNyListe, &QAction::triggered, this, [this] {
        if (m_services.newFeedlist)
            m_services.newFeedlist();
    });
    // The feed-mixing window for this list, a way of making a new feed: its button leaves the
    // new-feed page's other ways disabled. Then the list rebuilt by brands of another list
    // (put back exactly unless the generator ends with OK).
    const auto openFeedMixing = [this](const QObject *command) {
        m_newFeedPage->setEntryMode(command);
        if (m_list)
            m_list->OpprettfrmFeedCalc_Child();
    };
    connect(ui->miFeedCalculator, &QAction::triggered, this,
            [this, openFeedMixing] { openFeedMixing(ui->miFeedCalculator); });
    connect(ui->btnFeedMix, &QPushButton::clicked, this, [this, openFeedMixing] { openFeedMixing(ui->btnFeedMix); });
    connect(ui->miEditBrands, &QAction::triggered, this, [this] {
        if (!m_list)
            return;
        TfrmGenerateForliste::EditByBrands(
            *m_list, RegisterOf(m_list),
            windowtexts::SelecteerVoerleveranciers + QStringLiteral(": ") + m_list->NodeText(), this);
        // Whatever the generator ended with, the selection box, its commands and the tree
        // show the list's ticks as they now stand (after OK no feed is ticked).
        ShowListInfo();
        UpdatePageVisibility();
        Generate_tvFeeds();
    });
    connect(ui->lbEPListe, &QListWidget::itemDoubleClicked, this, [this] { lbEPListeDblClick(); });
    connect(ui->lbEPListe, &QListWidget::currentRowChanged, this, [this](int row) {
        ApplyFeedListCommand(ui->btnShowEPEdit, FeedListNeed::ChosenSetting, row >= 0 ? 1 : 0);
    });
    connect(ui->btnShowEPEdit, &QPushButton::clicked, this, [this] { btnShowEPEditClick(); });
    for (QAbstractButton *help : {static_cast<QAbstractButton *>(ui->btn_Forliste_tsInfo_help),
                                  static_cast<QAbstractButton *>(ui->btn_Forliste_tsFeedEdit_help),
                                  static_cast<QAbstractButton *>(ui->btn_Forliste_tsNewFeed_help),
                                  static_cast<QAbstractButton *>(ui->btn_Forliste_tsFeedPrices_help),
                                  static_cast<QAbstractButton *>(ui->btnOwnAnalysedFeed_Help)})
        connect(help, &QAbstractButton::clicked, this, [this, help] { helpClick(help); });
    connect(ui->btnAvbryt, &QPushButton::clicked, this, [this] {
        showPage(ui->tsFeedlist);
        ui->ForNavnEdit->clear();
        m_newFeedPage->cancel();
    });
}

void TForListeInfo::showPage(QWidget *page)
{
    const QSignalBlocker blockForm(ui->pcForm);
    const QSignalBlocker blockList(ui->pcFeedlist);
    if (ui->pcFeedlist->indexOf(page) >= 0) {
        ui->pcForm->setCurrentWidget(ui->tsFeedlist);
        ui->pcFeedlist->setCurrentWidget(page);
    } else if (ui->pcFeed->indexOf(page) >= 0) {
        ui->pcForm->setCurrentWidget(ui->tsFeeds);
        ui->pcFeed->setCurrentWidget(page);
    } else {
        ui->pcForm->setCurrentWidget(page);
    }
}

bool TForListeInfo::showsFeedEditor() const
{
    return ui->pcForm->currentWidget() == ui->tsFeeds && ui->pcFeed->currentWidget() == ui->tsFeedEdit;
}

void TForListeInfo::dateTheChange()
{
    if (showsFeedEditor())
        ControlsToFeed();
    m_list->DaterEndringen();
}

void TForListeInfo::saveSnapshot()
{
    if (m_list)
        m_snapshot = ForListeSnapshot(*m_list);
}

// ---- Captions ------------------------------------------------------------------------------

void TForListeInfo::Oversett()
{
    const QString name = m_list ? m_list->ForlisteNavn() : QString();
    ui->miFeedlist->setTitle(name);
    CaptionFeedListForm(*ui);
    m_tvFeeds->setToolTip(ui->tvFeeds->toolTip());
    // A stable's or horse's list goes with its owner, never on its own.
    ui->miDeleteFeedList->setEnabled(m_list && ForListeEierAv(*m_list) == ForListeEier::MainWindow);
    {
        const bool regnOm = std::exchange(m_regnOm, false);
        ui->rgTorrstoff->setItemIndex(0);
        m_regnOm = regnOm;
    }

    if (GlobalEPList()) {
        ui->lbEPListe->clear();
        ui->lbEPListe->addItems(GlobalEPList()->LeverEPObjektNavneliste());
        ApplyFeedListCommand(ui->btnShowEPEdit, FeedListNeed::ChosenSetting, ui->lbEPListe->currentRow() >= 0 ? 1 : 0);
    }
    ShowListInfo();
    SetProgramFunctions();
}

void TForListeInfo::ShowListInfo()
{
    if (!m_list)
        return;
    ui->grbForlisteinfo->setTitle(m_list->ForlisteNavn());
    ui->lblForlisteinfo->setText(LabelText(m_list->InfoStreng()));
    ui->lblAntallFor->setText(windowtexts::AantalVoeders + QLatin1Char(' ') + QString::number(m_list->AntallFor()));
}

void TForListeInfo::SetProgramFunctions()
{
    if (!m_list)
        return;
    for (QAction *item : {ui->miNyListe, ui->miSaveListAs, ui->miSammenlignfor})
        item->setEnabled(true);
    ui->miFeeds->setEnabled(true);
    for (QWidget *page : {ui->tsCopyFeeds, ui->tsCompareFeeds})
        setTabShown(ui->pcFeedlist, page, true);
    setTabShown(ui->pcForm, ui->tsNewFeed, true);
    for (QWidget *control : std::initializer_list<QWidget *>{
             ui->grbGlobalInfo, ui->grbSymbolHelp, ui->gbMakeBrandslist, ui->btnFeedMix, ui->edBrandName,
             ui->lblBrandName, ui->lblDCAB, ui->otExtraNutrients, ui->btnEmail_Feedanalysis}) {
        control->setVisible(true);
        control->setEnabled(true);
    }
    // Deleting a brand waits for a brand node chosen in the tree (its click shows the button).
    ui->btnSlettBrand->setEnabled(true);
    ui->otAnalysis->setEnabled(true);
    ui->btnPrintFeed->setEnabled(true);
    const ForListePages pages = OfferedPages(*m_list, m_bestiller == ui->tsNewFeed);
    setTabShown(ui->pcForm, ui->tsFeedPrices, pages.pricesTab);
    ui->PrisFelt->setEnabled(pages.priceField);
    if (pages.changePricesInHorses)
        ui->cbChangeFeedPricesInHorses->setChecked(true);
    setTabShown(ui->pcFeedlist, ui->tsRekkeFolge, pages.brandListTab);
    setTabShown(ui->pcForm, ui->tsDownloadAnalysis, false);
}

// ---- Life cycle ------------------------------------------------------------------------------

void TForListeInfo::firstShow() { FormShow(); }

void TForListeInfo::FormShow()
{
    if (!m_list)
        return;
    m_rows = ShownNutrientRows();
    setupGrids();
    const TFor *first = m_list->GetFor(0);
    ui->otExtraNutrients->setVisible(first && first->GetAnatallAnalyser() > 24);
    m_list->SlettValgVedVisning();
    ApplyFeedListCommand(ui->btnVisValgte, FeedListNeed::TickedFeeds, m_list->AntallValgteFor());
    fillBroadcastList();
    UpdatePageVisibility();
    if (m_list->ForListeType() == ForListeTyp::Enkeltforliste) {
        showPage(ui->tsInfo);
        pcFormChange();
    }
    const bool stable = ForListeEierAv(*m_list) == ForListeEier::Stable;
    ui->cbTransferFeedUpdateToStableHorses->setVisible(stable);
    ui->cbTransferFeedUpdateToStableHorses->setChecked(stable);
}

void TForListeInfo::FormActivate()
{
    if (!m_list)
        return;
    if (GlobalEPList()) {
        ui->lbEPListe->clear();
        ui->lbEPListe->addItems(GlobalEPList()->LeverEPObjektNavneliste());
        ApplyFeedListCommand(ui->btnShowEPEdit, FeedListNeed::ChosenSetting, ui->lbEPListe->currentRow() >= 0 ? 1 : 0);
    }
    ui->btnNewFeed->setVisible(OfferedPages(*m_list, false).newFeedButton);
    // The designed size; the page controls show every tab (no scroll arrows), so the frame
    // is at least as wide as their tabs.
    ResizeFrameInArea(this, QSize(815, 680));
}

void TForListeInfo::pcFormChange()
{
    QWidget *page = ui->pcForm->currentWidget();
    if (page == ui->tsFeedlist) {
        Generate_tvFeeds();
    } else if (page == ui->tsNewFeed) {
        m_newFeedPage->enter();
    } else if (page == ui->tsFeeds) {
        if (!m_editFor)
            tvFeedsDblClick();
    } else if (page == ui->tsFeedPrices) {
        ui->otFeedprices->setRowCount(0);
        FillPriceBrandList();
        ui->otFeedprices->setVisible(false);
    } else if (page == ui->tsDownloadAnalysis) {
        if (m_download)
            m_download->pageShown();
    }
}

void TForListeInfo::pcFeedlistChange()
{
    if (ui->pcFeedlist->currentWidget() == ui->tsInfo) {
        UpdatePageVisibility();
        Generate_tvFeeds();
        ShowListInfo();
    } else if (ui->pcFeedlist->currentWidget() == ui->tsCopyFeeds) {
        prepareCopyPage();
    } else if (ui->pcFeedlist->currentWidget() == ui->tsRekkeFolge) {
        fillBrandsPage();
    } else if (ui->pcFeedlist->currentWidget() == ui->tsCompareFeeds) {
        fillComparisonLists();
    }
}

void TForListeInfo::prepareClose()
{
    if (!m_list || !m_vistFor || m_bestiller != ui->tsInfo)
        return;
    for (const auto &[feed, ticked] : std::as_const(m_ticksBeforeEditor))
        if (feed == m_vistFor && m_list->Liste().contains(feed.data()))
            feed->SetValgt(ticked);
}

// The close question (MdiChildWindow): the list against what it held at the window's start
// or its last save.
bool TForListeInfo::isModified() const { return m_list && ForListeChangedSinceStart(*m_list); }

QString TForListeInfo::closeQuestionName() const { return m_list ? m_list->ForlisteNavn() : QString(); }

bool TForListeInfo::saveOnClose()
{
    dateTheChange();
    // A list that could not be written keeps its window, so nothing is lost.
    const Outcome saved = LagreForliste(*m_list, m_list->ForListeFilNavn());
    if (!saved)
        services().messages().error(saved.error());
    return saved.ok();
}

void TForListeInfo::discardOnClose()
{
    if (const Outcome discarded = ForkastEndringer(*m_list, m_snapshot); !discarded)
        services().messages().error(discarded.error());
}

// ---- List commands ----------------------------------------------------------------------------

void TForListeInfo::miSaveListClick()
{
    if (!m_list)
        return;
    dateTheChange();
    if (const Outcome saved = LagreForliste(*m_list); !saved)
        services().messages().error(saved.error());
    else
        saveSnapshot();
    // The information shows the change as the save dated it.
    ShowListInfo();
}

void TForListeInfo::miSaveListAsClick()
{
    if (!m_list)
        return;
    const QString folder = services().preferences().FeedsDirectory();
    const QString proposed = QDir(folder).filePath(ProposedSaveAsName(folder));
    const QString chosen =
        services().messages().saveFileName(windowtexts::SaveAsTitle, proposed, windowtexts::SaveAsFilter);
    if (chosen.isEmpty())
        return;
    const Result<SaveAsTarget> target = ResolveSaveAsTarget(chosen);
    if (!target) {
        services().messages().error(QStringLiteral("\"%1\": %2").arg(chosen, target.error()));
        return;
    }
    std::unique_ptr<TForListe> copy = MakeSaveAsCopy(*m_list, target->listName);
    if (const Outcome written = copy->writeToFile(target->fileName); !written) {
        services().messages().error(written.error());
        return;
    }
    copy->SetForListeFilNavn(target->fileName);
    if (services().messages().question(windowtexts::ToonNieuweVoederlijst, false) == UserMessages::Answer::Yes &&
        m_services.addGlobalFeedlist)
        m_services.addGlobalFeedlist(std::move(copy));
}

void TForListeInfo::miDeleteFeedListClick()
{
    if (!m_list || ForListeEierAv(*m_list) != ForListeEier::MainWindow)
        return;
    if (services().messages().question(feedtexts::BevestigVerwijdering + QLatin1Char(' ') + m_list->ForlisteNavn(),
                                       false) == UserMessages::Answer::Yes &&
        m_services.deleteFeedlist)
        m_services.deleteFeedlist(*m_list);
}

void TForListeInfo::btnShowEPEditClick()
{
    const int index = ui->lbEPListe->currentRow();
    if (index < 0)
        return;
    if (m_services.editEPSetting) {
        m_services.editEPSetting(index);
        return;
    }
    // Without a settings editor in the program the chosen setting is shown to be read.
    if (GlobalEPList()) {
        const QString summary = EPSettingSummary(*GlobalEPList(), index);
        if (!summary.isEmpty())
            services().messages().information(summary);
    }
}

void TForListeInfo::lbEPListeDblClick()
{
    const int index = ui->lbEPListe->currentRow();
    TEnProList *settings = GlobalEPList();
    if (!m_list || index < 0 || !settings)
        return;
    const TEnergyProteinObj *setting = settings->GetEPObj(index);
    if (!setting || m_list->IdenticalEPCalculation(setting->EnergiRec()))
        return;
    const QString question = windowtexts::EPDiffer + QString::number(services().preferences().GSpraakNr()) +
                             QLatin1Char('\r') + windowtexts::EPRecalculate;
    if (services().messages().question(question, false) != UserMessages::Answer::Yes)
        return;
    TakeEnergyProteinSetting(*m_list, setting->EnergiRec());
    ShowListInfo();
}

void TForListeInfo::helpClick(QObject *button)
{
    QString topic;
    QString path;
    if (button == ui->btn_Forliste_tsInfo_help) {
        topic = feedtexts::Voederlijst;
        path = QStringLiteral("/feed-lists");
    } else if (button == ui->btn_Forliste_tsFeedEdit_help) {
        topic = feedtexts::VoederS;
        path = m_editFor && IForKlasse(EgetforKategorier, m_editFor->Fortype())
                   ? QStringLiteral("/feed-lists/nutritioncolors")
                   : QStringLiteral("/feed-lists/change-feed");
    } else if (button == ui->btn_Forliste_tsNewFeed_help) {
        topic = feedtexts::NieuwVoeder;
        path = QStringLiteral("/feed-lists/template-feeds");
    } else if (button == ui->btn_Forliste_tsFeedPrices_help) {
        topic = feedxmltexts::Voederkosten;
        path = QStringLiteral("/feed-lists/feedprices");
    } else {
        topic = windowtexts::HelpImport;
        path = QStringLiteral("/feed-lists/importfeedanalysis");
    }
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showNormal();
    VisHelpScreenURL(services(), windowtexts::Help + QStringLiteral(": ") + topic,
                     services().preferences().LocalInfofilePath() + path);
}

}  // namespace havrion
