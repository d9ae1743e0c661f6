#include "windows/feedlist/frmfeedlistinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <utility>

#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds/forlistecopy.h"
#include "feeds/keyedlistoutput.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/developernotice.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/horsetexts.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/feeddownloadpage.h"
#include "windows/feedlist/feedlistcommandcontrols.h"
#include "windows/feedlist/feedlistnewfeedpage.h"
#include "windows/feedlist/feedtreeitems.h"
#include "windows/feedlist/forlisteinfocaptions.h"

namespace havrion {

namespace {
constexpr int kFeedListIcon = 20;

TFeedList *listOfNode(QObject *node)
{
    if (auto *top = qobject_cast<XmlFeedListNode *>(node))
        return &top->list();
    if (auto *rows = qobject_cast<XmlStableRows *>(node))
        return &rows->list();
    return nullptr;
}

int feedNumberOf(const QTreeWidgetItem *item) { return item->data(0, FeedTreeItemRoles::FeedNumber).toInt(); }
}  // namespace

TfrmFeedListInfo::TfrmFeedListInfo(QObject &node, const WindowServices &services, FeedListInfoServices windowServices,
                                   QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TForListeInfo>()), m_node(&node),
      m_services(std::move(windowServices))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFeedListInfo"));
    ui->menuFeedlist->setNativeMenuBar(false);
    ui->layoutWindow->setMenuBar(ui->menuFeedlist);
    setWindowIcon(TImageList::icon(kFeedListIcon));
    // This window's form: the brand list's cancel button and the own analysed feed's button
    // have their own names, and there is no page of the first generation's feed downloads
    // (its producer download page is there).
    ui->btnCancel->setObjectName(QStringLiteral("btnCancelBrandCopy"));
    ui->btnOwnAnalysedFeedXML->setObjectName(QStringLiteral("btnOwnAnalysedFeed"));
    delete ui->tsDownloadFeeds;
    ui->tsDownloadFeeds = nullptr;
    ui->tvFeeds->setItemDelegate(new FeedTreeStateDelegate(ui->tvFeeds));
    setupGrids();

    connect(ui->pcForm, &QTabWidget::currentChanged, this, [this] { pcFormChange(); });
    connect(ui->pcFeedlist, &QTabWidget::currentChanged, this, [this] { pcFeedlistChange(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmFeedListInfo::closeFrame);
    connect(ui->btnNewFeed, &QPushButton::clicked, this, [this] { enterNewFeedPage(); });
    connect(ui->btnAvbryt, &QPushButton::clicked, this, [this] {
        showPage(ui->tsFeedlist);
        ui->ForNavnEdit->clear();
        m_newFeedPage->cancel();
    });
    connect(ui->miForlisteInfo, &QAction::triggered, this, [this] { showPage(ui->tsInfo); });
    connect(ui->miKopierFor, &QAction::triggered, this, [this] {
        showPage(ui->tsCopyFeeds);
        prepareCopyPage();
    });
    connect(ui->miRedigersekvens, &QAction::triggered, this, [this] {
        showPage(ui->tsRekkeFolge);
        fillBrandsPage();
    });
    // The menu's edit command: the tree's feed when a feed is the current item, else the
    // ticked feeds as the button does.
    connect(ui->miEndreViseFor, &QAction::triggered, this, [this] {
        if (IsFeedItem(ui->tvFeeds->currentItem()))
            tvFeedsDblClick();
        else
            btnVisValgteClick();
    });

    // Feed tree.
    connect(ui->tvFeeds, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { tvFeedsClick(item); });
    connect(ui->tvFeeds, &QTreeWidget::itemDoubleClicked, this, [this] { tvFeedsDblClick(); });
    connect(ui->btnNullstill, &QPushButton::clicked, this, [this] { btnNullstillClick(); });
    connect(ui->btnVisValgte, &QPushButton::clicked, this, &TfrmFeedListInfo::btnVisValgteClick);
    connect(ui->btnSlettValgte, &QPushButton::clicked, this, [this] { btnSlettValgteClick(); });
    connect(ui->btnSlettBrand, &QPushButton::clicked, this, [this] { btnSlettBrandClick(); });

    // Copy page.
    connect(ui->cbFeedLists, &QComboBox::activated, this, [this] { cbFeedListsChange(); });
    connect(ui->cbFeedCategory, &QComboBox::activated, this, [this] { cbFeedCategoryChange(); });
    connect(ui->btnCopyFullList, &QPushButton::clicked, this, [this] { copyCommand(int(KeyedCopy::Whole)); });
    connect(ui->btnCopyFeedtype, &QPushButton::clicked, this, [this] { copyCommand(int(KeyedCopy::Class)); });
    connect(ui->btnCopySelected, &QPushButton::clicked, this, [this] { copyCommand(int(KeyedCopy::Named)); });
    connect(ui->lbFeedChoices, &QListWidget::itemDoubleClicked, this, [this] { copyCommand(int(KeyedCopy::Named)); });
    connect(ui->lbFeedChoices, &QListWidget::itemSelectionChanged, this, [this] {
        ApplyFeedListCommand(ui->btnCopySelected, FeedListNeed::ChosenDonorFeeds,
                             int(ui->lbFeedChoices->selectedItems().size()));
    });
    connect(ui->btnSortFeeds, &QPushButton::clicked, this, [this] { btnSortFeedsClick(); });
    connect(ui->btnClearTargetFeedList, &QPushButton::clicked, this, [this] { btnClearTargetFeedListClick(); });

    // Brand-list page.
    connect(ui->lbBrands, &QListWidget::itemDoubleClicked, this, [this] { lbBrandsDblClick(); });
    connect(ui->btnSaveList, &QPushButton::clicked, this, [this] { btnSaveListClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, [this] { btnCancelBrandCopyClick(); });
    connectEditor();
    connectListCommands();
    connectComparison();
    connectPrices();
    connectOutput();
    connectDownload();

    // FormCreate.
    {
        const QSignalBlocker blockForm(ui->pcForm);
        const QSignalBlocker blockList(ui->pcFeedlist);
        ui->pcForm->setCurrentWidget(ui->tsFeedlist);
        ui->pcFeedlist->setCurrentWidget(ui->tsInfo);
    }
    Oversett();
    disableUnbuilt();
    connectNewFeed();
    followList();
    if (auto *rows = qobject_cast<XmlStableRows *>(m_node.data()))
        connect(&rows->stable(), &TStable::changed, this, [this] {
            if (OFL() != m_followed) {
                followList();
                requestRefresh();
            }
        });
}

TfrmFeedListInfo::~TfrmFeedListInfo() = default;

QObject *TfrmFeedListInfo::modelObject() const { return m_node; }

TFeedList *TfrmFeedListInfo::OFL() const { return listOfNode(m_node); }

TFeedList *TfrmFeedListInfo::listOf(QObject *node) { return listOfNode(node); }

void TfrmFeedListInfo::followList()
{
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = OFL();
    if (m_followed)
        connect(m_followed, &TFeedList::changed, this, &TfrmFeedListInfo::requestRefresh);
}

void TfrmFeedListInfo::opened()
{
    placeAtTopLeft();
    // The list's name: the model's caption carries a developer's note after it.
    if (const TFeedList *list = OFL())
        setCaption(list->FeedListName());
}

void TfrmFeedListInfo::firstShow() { FormShow(); }

void TfrmFeedListInfo::refresh()
{
    if (const TFeedList *list = OFL()) {
        setCaption(list->FeedListName());
        ui->miFeedlist->setTitle(list->FeedListName());
    }
    if (ui->pcForm->currentWidget() == ui->tsFeedlist)
        Generate_tvFeeds();
    ShowListInfo();
    UpdatePageVisibility();
}

void TfrmFeedListInfo::showPage(QWidget *page)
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

// ---- Captions and availability -------------------------------------------------------------------

void TfrmFeedListInfo::Oversett()
{
    TFeedList *list = OFL();
    CaptionFeedListForm(*ui);
    ui->miFeedlist->setTitle(list ? list->FeedListName() : QString());
    ui->cbCopyFeedPrice->setVisible(true);
    // The own analysed feed's button (btnOwnAnalysedFeed here) keeps the captions the shared
    // form gives btnOwnAnalysedFeedXML.
    {
        const bool regnOm = std::exchange(m_regnOm, false);
        ui->rgTorrstoff->setItemIndex(0);
        m_regnOm = regnOm;
    }
    if (GlobalEPList()) {
        ui->lbEPListe->clear();
        ui->lbEPListe->addItems(GlobalEPList()->LeverEPObjektNavneliste());
    }
    ShowListInfo();
    SetProgramFunctions();
}

void TfrmFeedListInfo::ShowListInfo()
{
    TFeedList *list = OFL();
    if (!list)
        return;
    ui->grbForlisteinfo->setTitle(list->FeedListName());
    ui->lblForlisteinfo->setText(LabelText(list->InfoStreng()));
    ui->lblAntallFor->setText(windowtexts::AantalVoeders + QLatin1Char(' ') + QString::number(list->Count()));
}

void TfrmFeedListInfo::SetProgramFunctions()
{
    TFeedList *list = OFL();
    if (!list)
        return;
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsFeedPrices), list->Count() > 0);
    ui->cbChangeFeedPricesInHorses->setChecked(true);
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsDownloadAnalysis),
                              KeyedDownloadPageOffered(shellState().online, list->IsGuarantyFeedList()));
}

// The commands this model's window does not have: their controls stay disabled and say so,
// so that no enabled control does nothing.
void TfrmFeedListInfo::disableUnbuilt()
{
    const QString notYet = windowtexts::NogNietBeschikbaar;
    const QList<QWidget *> controls{ui->btn_Forliste_tsInfo_help, ui->btn_Forliste_tsFeedEdit_help,
                                    ui->btn_Forliste_tsNewFeed_help, ui->btn_Forliste_tsFeedPrices_help,
                                    ui->btnOwnAnalysedFeed_Help, ui->btnShowEPEdit, ui->lbEPListe, ui->btnCopyCurrent,
                                    ui->btnJumpCurrent, ui->btnCopyAll, ui->btnCancelCopy,
                                    // Prices page: printing.
                                    ui->btnPrintFeedPrices,
                                    // New-feed page: an own analysed feed.
                                    ui->btnOwnAnalysedFeedXML};
    for (QWidget *control : controls) {
        control->setEnabled(false);
        control->setToolTip(notYet);
    }
    ui->miFeedlist->setToolTipsVisible(true);
    ui->miFeeds->setToolTipsVisible(true);
    setListCommandsEnabled();
}

// ---- Life cycle -----------------------------------------------------------------------------------

void TfrmFeedListInfo::FormShow()
{
    TFeedList *list = OFL();
    if (!list)
        return;
    list->ClearFeedSelections();
    ApplyFeedListCommand(ui->btnVisValgte, FeedListNeed::TickedFeeds, 0);
    {
        const QSignalBlocker blockForm(ui->pcForm);
        const QSignalBlocker blockList(ui->pcFeedlist);
        ui->pcForm->setCurrentWidget(ui->tsFeedlist);
        ui->pcFeedlist->setCurrentWidget(ui->tsInfo);
    }
    pcFormChange();
    UpdatePageVisibility();
    ui->cbTransferFeedUpdateToStableHorses->setVisible(list->IsStableFeedList());
    ui->cbTransferFeedUpdateToStableHorses->setChecked(list->IsStableFeedList());
}

void TfrmFeedListInfo::pcFormChange()
{
    QWidget *page = ui->pcForm->currentWidget();
    if (page == ui->tsFeedlist)
        Generate_tvFeeds();
    else if (page == ui->tsFeeds && !m_edFeed)
        tvFeedsDblClick();
    else if (page == ui->tsFeedPrices)
        preparePricesPage();
    else if (page == ui->tsNewFeed && m_newFeedPage)
        m_newFeedPage->enter();
    else if (page == ui->tsDownloadAnalysis && m_download)
        m_download->pageShown();
}

// Each page of the list is prepared when it is shown, as in the first model's window. Left
// with what it showed last (or empty, the copy and brand pages), a page would show another
// state of the list than the one the user now works on.
void TfrmFeedListInfo::pcFeedlistChange()
{
    QWidget *page = ui->pcFeedlist->currentWidget();
    if (page == ui->tsInfo) {
        UpdatePageVisibility();
        Generate_tvFeeds();
        ShowListInfo();
    } else if (page == ui->tsCopyFeeds) {
        prepareCopyPage();
    } else if (page == ui->tsRekkeFolge) {
        fillBrandsPage();
    } else if (page == ui->tsCompareFeeds) {
        fillComparisonLists();
    }
}

void TfrmFeedListInfo::UpdatePageVisibility()
{
    TFeedList *list = OFL();
    if (!list)
        return;
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsFeedMix), false);
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsDownloadAnalysis),
                              KeyedDownloadPageOffered(shellState().online, list->IsGuarantyFeedList()));
    SetProgramFunctions();
    const int selected = list->SelectedCount();
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsFeeds), selected > 0 || m_edFeed);
    ApplyFeedListCommand(ui->btnSlettValgte, FeedListNeed::TickedFeeds, selected);
    ApplyFeedListCommand(ui->btnVisValgte, FeedListNeed::TickedFeeds, selected);
    ApplyFeedListCommand(ui->btnNullstill, FeedListNeed::TickedFeeds, selected);
    ApplyFeedListCommand(ui->miEndreViseFor, FeedListNeed::TickedFeeds, selected);
    ui->gbFeeds->setTitle(QString::number(selected) + QStringLiteral(" Geselecteerde voeders"));
    RewriteSelectedCounts(m_root);
}

// ---- The close question -----------------------------------------------------------------------------

// The list against its checksum as last read or saved.
bool TfrmFeedListInfo::isModified() const
{
    const TFeedList *list = OFL();
    return list && list->IsModified();
}

QString TfrmFeedListInfo::closeQuestionName() const
{
    const TFeedList *list = OFL();
    return list ? list->FeedListName() : QString();
}

bool TfrmFeedListInfo::saveOnClose() { return saveList(); }

void TfrmFeedListInfo::windowClosing() { m_edFeed.reset(); }

bool TfrmFeedListInfo::saveList()
{
    TFeedList *list = OFL();
    if (!list)
        return false;
    Outcome saved;
    if (list->IsStableFeedList() && list->OwnerStable()) {
        // The list's save writes the list (and the horses it passed a change to); the
        // stable's other unsaved edits stay with the windows that hold them.
        QList<const THorse *> horses;
        for (const QPointer<const THorse> &horse : std::as_const(m_passedHorses))
            if (horse)
                horses << horse.data();
        saved = list->OwnerStable()->LagreForlisteIStallfilen(horses);
        if (saved)
            m_passedHorses.clear();
    } else {
        const QString file = KeyedFeedListFile(services().preferences().FeedsDirectory(), list->FeedListName());
        DeveloperNotice(QStringLiteral("Saving Feedlist to ") + file);
        saved = list->SaveToFile(file);
    }
    if (!saved) {
        services().messages().error(saved.error());
        return false;
    }
    return true;
}

// ---- Feed tree ---------------------------------------------------------------------------------------

void TfrmFeedListInfo::Generate_tvFeeds()
{
    QTreeWidget *tree = ui->tvFeeds;
    const QSignalBlocker block(tree);
    tree->setUpdatesEnabled(false);
    tree->clear();
    m_root = nullptr;
    TFeedList *list = OFL();
    if (list) {
        const TFeedCollection empty;
        const TFeedCollection *collection = GlobalFeedCollection();
        m_root = MakeFeedTreeItem(BuildKeyedFeedTree(*list, collection ? *collection : empty),
                                  [list](const FeedListTreeNode &node) {
                                      const TFeedInfo *entry = list->GetInfo(node.feedNumber);
                                      return entry && entry->Selected();
                                  });
        tree->addTopLevelItem(m_root);
        m_root->setExpanded(true);
        RewriteSelectedCounts(m_root);
    }
    tree->setUpdatesEnabled(true);
}

void TfrmFeedListInfo::tvFeedsClick(QTreeWidgetItem *item)
{
    TFeedList *list = OFL();
    if (!list || !item)
        return;
    if (IsFeedItem(item)) {
        TFeedInfo *entry = list->GetInfo(feedNumberOf(item));
        if (!entry)
            return;
        entry->SetSelected(!entry->Selected());
        SetFeedItemSelected(item, entry->Selected());
        UpdatePageVisibility();
        ui->btnSlettBrand->setVisible(false);
        return;
    }
    if (item == m_root)
        return;
    QStringList brands;
    list->GetBrandsAsStringList(brands);
    if (!brands.contains(item->text(0))) {
        for (int i = 0; i < m_root->childCount(); ++i) {
            QTreeWidgetItem *group = m_root->child(i);
            group->setExpanded(group == item);
        }
        ui->tvFeeds->setCurrentItem(item);
    } else {
        ui->btnSlettBrand->setVisible(true);
    }
}

void TfrmFeedListInfo::tvFeedsDblClick()
{
    QTreeWidgetItem *item = ui->tvFeeds->currentItem();
    if (!OFL() || !IsFeedItem(item))
        return;
    m_bestiller = ui->tsInfo;
    openFeedInEditor(feedNumberOf(item));
}

void TfrmFeedListInfo::btnVisValgteClick()
{
    // The ticked feeds go through the editor in their order; the last of them stays there.
    TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    if (const std::optional<int> number = LastTickedFeedNumber(*list, *collection)) {
        m_bestiller = ui->tsInfo;
        openFeedInEditor(*number);
    }
}

void TfrmFeedListInfo::btnNullstillClick()
{
    TFeedList *list = OFL();
    if (!list)
        return;
    list->ClearFeedSelections();
    for (QTreeWidgetItemIterator it(ui->tvFeeds); *it; ++it)
        if (IsFeedItem(*it))
            SetFeedItemSelected(*it, false);
    ui->btnSlettBrand->setVisible(false);
    UpdatePageVisibility();
}

void TfrmFeedListInfo::btnSlettValgteClick()
{
    TFeedList *list = OFL();
    if (!list)
        return;
    if (list->SelectedCount() == 0) {
        services().messages().information(horsetexts::GeenSelectie);
        return;
    }
    QStringList names;
    list->GetNamesOfSelectedFeedsAsStringList(names);
    if (services().messages().question(SelectionDeleteQuestion(names), true) != UserMessages::Answer::Yes)
        return;
    list->RemoveSelectedFeeds();
    ShowListInfo();
    Generate_tvFeeds();
    UpdatePageVisibility();
}

void TfrmFeedListInfo::btnSlettBrandClick()
{
    TFeedList *list = OFL();
    QTreeWidgetItem *item = ui->tvFeeds->currentItem();
    if (!list || !item)
        return;
    const QString shown = CountedNodeText(item->text(0), 0);
    const QString brand = TBrands::TranslateToGlobalBrandName(shown);
    list->ClearFeedSelections();
    list->SelectBrandedFeeds(brand);
    const QString question = shown + QStringLiteral(": ") + QString::number(list->SelectedCount()) + QLatin1Char(' ') +
                             LowerFirst(feedtexts::VoederS) + QStringLiteral(".   ") + foundationtexts::Verwijder +
                             QLatin1Char('?');
    if (services().messages().question(question, true) == UserMessages::Answer::Yes)
        list->RemoveSelectedFeeds();
    else
        list->ClearFeedSelections();
    Generate_tvFeeds();
    ShowListInfo();
    UpdatePageVisibility();
    ui->btnSlettBrand->setVisible(false);
}

// ---- Copy page -----------------------------------------------------------------------------------------

QList<QObject *> TfrmFeedListInfo::donorNodes() const
{
    QList<QObject *> nodes;
    if (!m_services.models)
        return nodes;
    for (XmlFeedListNode *node : m_services.models->XmlFeedLists())
        if (node != m_node)
            nodes << node;
    for (TStable *stable : m_services.models->XmlStables())
        if (XmlStableRows *rows = m_services.models->xmlRowsOf(stable); rows && rows != m_node)
            nodes << rows;
    return nodes;
}

void TfrmFeedListInfo::prepareCopyPage()
{
    refillCurrentFeeds();
    ui->cbFeedCategory->clear();
    ui->cbFeedCategory->addItems(CopyFeedGroupNames());
    ui->cbFeedCategory->setCurrentIndex(0);
    ui->cbFeedLists->clear();
    for (QObject *node : donorNodes())
        ui->cbFeedLists->addItem(listOfNode(node)->FeedListName());
    ui->cbFeedLists->setCurrentIndex(0);
    ui->gbDuplicateController->setVisible(false);
    cbFeedListsChange();
}

void TfrmFeedListInfo::cbFeedListsChange()
{
    const QList<QObject *> nodes = donorNodes();
    const int index = ui->cbFeedLists->currentIndex();
    m_donor = index >= 0 && index < nodes.size() ? nodes.at(index) : nullptr;
    TFeedList *donor = listOfNode(m_donor);
    for (QWidget *control : {static_cast<QWidget *>(ui->btnCopyFullList), static_cast<QWidget *>(ui->btnCopyFeedtype)})
        ApplyFeedListCommand(control, FeedListNeed::DonorList, donor ? 1 : 0);
    ui->btnCopyFullList->setText(donor ? donor->FeedListName() : QString());
    cbFeedCategoryChange();
}

void TfrmFeedListInfo::cbFeedCategoryChange()
{
    ui->lbFeedChoices->clear();
    const int group = std::max(0, ui->cbFeedCategory->currentIndex());
    if (TFeedList *donor = listOfNode(m_donor))
        ui->lbFeedChoices->addItems(KeyedDonorFeedNames(*donor, group));
    ui->btnCopyFeedtype->setText(ui->cbFeedCategory->currentText());
    if (m_donor)
        ApplyFeedListCommand(ui->btnCopyFeedtype, FeedListNeed::DonorGroupFeeds, ui->lbFeedChoices->count());
    ApplyFeedListCommand(ui->btnCopySelected, FeedListNeed::ChosenDonorFeeds, 0);
}

void TfrmFeedListInfo::copyCommand(int command)
{
    TFeedList *list = OFL();
    TFeedList *donor = listOfNode(m_donor);
    if (!list || !donor)
        return;
    QStringList names;
    for (const QListWidgetItem *item : ui->lbFeedChoices->selectedItems())
        names.append(item->text());
    SelectKeyedDonorFeeds(*donor, KeyedCopy(command), std::max(0, ui->cbFeedCategory->currentIndex()), names);
    CopySelectedEntries(*donor, *list);
    // The donor's selection served the copy only.
    donor->ClearFeedSelections();
    ui->lbFeedChoices->clearSelection();
    refillCurrentFeeds();
    ShowListInfo();
    UpdatePageVisibility();
}

void TfrmFeedListInfo::refillCurrentFeeds()
{
    ui->lbCurrentFeeds->clear();
    TFeedList *list = OFL();
    if (!list)
        return;
    QStringList names;
    list->GetFeedNamesAsStringList(names);
    ui->lbCurrentFeeds->addItems(names);
    ApplyFeedListCommand(ui->btnClearTargetFeedList, FeedListNeed::ListFeeds, list->Count());
    ApplyFeedListCommand(ui->btnSortFeeds, FeedListNeed::TwoListFeeds, list->Count());
    ui->grbTargetFeedlist->setTitle(QLatin1Char(' ') + feedtexts::VoedersInLijst + QStringLiteral(" (") +
                                    QString::number(list->Count()) + QStringLiteral(") "));
}

void TfrmFeedListInfo::btnSortFeedsClick()
{
    TFeedList *list = OFL();
    if (!list)
        return;
    QStringList names;
    list->GetFeedNamesTypeSortedAsStringList(names);
    ui->lbCurrentFeeds->clear();
    ui->lbCurrentFeeds->addItems(names);
}

void TfrmFeedListInfo::btnClearTargetFeedListClick()
{
    TFeedList *list = OFL();
    if (!list || list->Count() == 0)
        return;
    if (services().messages().question(feedtexts::BevestigVerwijdering + QLatin1Char(' ') + list->FeedListName(),
                                       false) != UserMessages::Answer::Yes)
        return;
    list->Clear();
    refillCurrentFeeds();
    ShowListInfo();
    UpdatePageVisibility();
}

// ---- Brand-list page -----------------------------------------------------------------------------------

void TfrmFeedListInfo::fillBrandsPage()
{
    ui->lbBrands->clear();
    ui->gbBrandlist->setVisible(false);
    if (TFeedList *list = OFL()) {
        QStringList brands;
        list->GetBrandsAsStringList(brands);
        ui->lbBrands->addItems(brands);
    }
}

void TfrmFeedListInfo::lbBrandsDblClick()
{
    TFeedList *list = OFL();
    const QListWidgetItem *item = ui->lbBrands->currentItem();
    if (!list || !item)
        return;
    list->ClearFeedSelections();
    list->SelectBrandedFeeds(TBrands::TranslateToGlobalBrandName(item->text()));
    QStringList names;
    list->GetNamesOfSelectedFeedsAsStringList(names);
    names.sort(Qt::CaseInsensitive);
    ui->lbBrandFeeds->clear();
    ui->lbBrandFeeds->addItems(names);
    ui->gbBrandlist->setTitle(KeyedBrandListCaption(item->text(), list->SelectedCount()));
    ui->gbBrandlist->setVisible(true);
}

void TfrmFeedListInfo::btnSaveListClick()
{
    TFeedList *list = OFL();
    const QListWidgetItem *brand = ui->lbBrands->currentItem();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !brand || !collection)
        return;
    QStringList names;
    for (int i = 0; i < ui->lbBrandFeeds->count(); ++i)
        names << ui->lbBrandFeeds->item(i)->text();
    std::unique_ptr<TFeedList> made =
        MakeKeyedBrandList(*list, *collection, TBrands::TranslateToGlobalBrandName(brand->text()), names,
                           ui->cbCopyFeedPrice->isChecked());
    const QString folder = services().preferences().FeedsDirectory();
    const QString chosen = services().messages().saveFileName(
        windowtexts::OpslaanNaarBestand + QStringLiteral(": ") + made->FeedListName(),
        QDir(folder).filePath(made->FeedListName()), feedtexts::Voederlijst + QStringLiteral(" files (*.XML)"));
    ui->gbBrandlist->setVisible(false);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    made->SetFeedListName(info.completeBaseName());
    const QString file = info.absolutePath() + QLatin1Char('/') + made->DefaultFileName();
    // A list of the tree of that name is replaced by the saved one: the user is asked first,
    // also when its file is not there.
    XmlFeedListNode *shown = nullptr;
    if (m_services.models)
        for (XmlFeedListNode *node : m_services.models->XmlFeedLists())
            if (node->list().FeedListName() == made->FeedListName() && node != m_node)
                shown = node;
    const QString question = BrandListOverwriteQuestion(file, QFileInfo::exists(file), shown != nullptr);
    if (!question.isEmpty()) {
        if (services().messages().question(question, false) != UserMessages::Answer::Yes)
            return;
        if (shown) {
            CloseWindows(*shown);
            m_services.models->TakeXmlFeedList(shown);
        }
    }
    DeveloperNotice(QStringLiteral("Opgeslagen op path, BrandFeedList = ") + file);
    if (const Outcome saved = made->SaveToFile(file); !saved) {
        services().messages().error(saved.error());
        return;
    }
    if (ui->cbShowInHavrion->isChecked() && m_services.models)
        m_services.models->AddGlobalFeedlist(std::move(made));
}

void TfrmFeedListInfo::btnCancelBrandCopyClick()
{
    ui->lbBrandFeeds->clear();
    ui->gbBrandlist->setVisible(false);
}

// ---- Registration ------------------------------------------------------------------------------------------

void RegisterFeedListInfoWindow(WindowManager &windows, FeedListInfoServices services)
{
    windows.registerWindow<XmlFeedListNode>(WindowKind::Own,
                                            [program = windows.services(), services](XmlFeedListNode &node) {
                                                return new TfrmFeedListInfo(node, program, services);
                                            });
    windows.registerWindow<XmlStableRows>(WindowKind::Own,
                                          [program = windows.services(), services](XmlStableRows &rows) {
                                              return new TfrmFeedListInfo(rows, program, services);
                                          });
}

}  // namespace havrion
