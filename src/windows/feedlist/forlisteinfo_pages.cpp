// The feed-list window's pages that build the list from others: copying feeds from a donor
// list with the duplicate controller, sorting and emptying, the brand-list page, the feed
// comparison, the prices page, the new-feed page and the producer download page. The rules
// live in feeds/forlistecopy.h, feeds/feedcomparison.h, feeds/newfeedrules.h and
// register/feedpricebroadcast.h; the window collects the user's choices.

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include "feeds/feedcomparison.h"
#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds/forlistecopy.h"
#include "feeds/forrapporter.h"
#include "feeds/newfeedrules.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/webservice.h"
#include "foundation/windowopening.h"
#include "platform/httpclient.h"
#include "register/feedpricebroadcast.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "widgets/pricedelegate.h"
#include "windows/common/directprint.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/feeddownloadpage.h"
#include "windows/feedlist/feedlistcommandcontrols.h"
#include "windows/feedlist/feedlistnewfeedpage.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feeds/frmacceptxmlfeed.h"

namespace havrion {

// The lists of the tree as the new-feed page sees them, and the new feed in the making.
class ForListeNewFeedModel : public NewFeedPageModel {
public:
    explicit ForListeNewFeedModel(TForListeInfo &window) : m_window(window) {}

    QStringList templateListNames() const override { return m_window.feedListNames(); }
    QString ownListName() const override { return m_window.m_list ? m_window.m_list->ForlisteNavn() : QString(); }
    int templateListFeedCount(const QString &listName) const override
    {
        const TForListe *list = m_window.feedListNamed(listName);
        return list ? list->AntallFor() : -1;
    }
    QStringList templateFeedNames(const QString &listName, bool sameClass, int categoryLine) const override
    {
        const TForListe *list = m_window.feedListNamed(listName);
        return list ? TemplateFeedNames(*list, sameClass, categoryLine) : QStringList();
    }
    QString takeTemplate(const QString &listName, bool sameClass, int categoryLine, int row,
                         int *newCategoryLine) override
    {
        const TForListe *list = m_window.feedListNamed(listName);
        const TFor *templateFeed = list ? TemplateFeedAt(*list, sameClass, categoryLine, row) : nullptr;
        if (!templateFeed)
            return {};
        m_feed = FeedFromTemplate(*templateFeed);
        *newCategoryLine = TemplateCategoryLine(*templateFeed, categoryLine);
        return templateFeed->Fornavn();
    }
    void startWithoutTemplate(bool keepStarted) override
    {
        if (!keepStarted || !m_feed)
            m_feed = NewFeedWithMissingAnalyses();
    }
    void openInEditor(const QString &name, int categoryLine) override
    {
        if (!m_feed)
            m_feed = NewFeedWithMissingAnalyses();
        ReadyNewFeed(*m_feed, name, categoryLine);
        m_window.openNewFeedInEditor(std::move(m_feed));
        m_window.ui->otAnalysis->setCurrentIndex(QModelIndex());
        if (m_window.m_editFor)
            MarkOwnFeed(*m_window.m_editFor);
    }
    void discard() override { m_feed.reset(); }

private:
    TForListeInfo &m_window;
    std::unique_ptr<TFor> m_feed;
};

void TForListeInfo::connectPages()
{
    // Copy page.
    connect(ui->cbFeedLists, &QComboBox::activated, this, [this] { cbFeedListsChange(); });
    connect(ui->cbFeedCategory, &QComboBox::activated, this, [this] { cbFeedCategoryChange(); });
    connect(ui->lbFeedChoices, &QListWidget::itemSelectionChanged, this, [this] { lbFeedChoicesClick(); });
    connect(ui->btnCopyFullList, &QPushButton::clicked, this, [this] { copyCommand(int(CopyCommand::Whole)); });
    connect(ui->btnCopyFeedtype, &QPushButton::clicked, this, [this] { copyCommand(int(CopyCommand::Group)); });
    connect(ui->btnCopySelected, &QPushButton::clicked, this, [this] { copyCommand(int(CopyCommand::Named)); });
    connect(ui->lbFeedChoices, &QListWidget::itemDoubleClicked, this, [this] { copyCommand(int(CopyCommand::Named)); });
    for (QPushButton *b : {ui->btnCopyCurrent, ui->btnJumpCurrent, ui->btnCopyAll, ui->btnCancelCopy})
        connect(b, &QPushButton::clicked, this, [this, b] { duplicateCommand(b); });
    connect(ui->lbExisting, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        if (!name.isEmpty())
            ui->lblCurrentFeed->setText(SelectedDuplicateLabel(name));
    });
    // The focus leaving the duplicate controller within the window goes back to it while
    // a duplicate is undecided.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        QWidget *controller = ui->gbDuplicateController;
        if (old && now && controller->isAncestorOf(old) && !controller->isAncestorOf(now) && isAncestorOf(now))
            gbDuplicateControllerExit();
    });
    connect(ui->btnSortFeeds, &QPushButton::clicked, this, [this] { btnSortFeedsClick(); });
    connect(ui->btnClearTargetFeedList, &QPushButton::clicked, this, [this] { btnClearTargetFeedListClick(); });

    // Brand-list page.
    connect(ui->lbBrands, &QListWidget::itemDoubleClicked, this, [this] { lbBrandsDblClick(); });
    connect(ui->btnSaveList, &QPushButton::clicked, this, [this] { btnSaveListClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, [this] { btnCancelBrandListClick(); });

    // Comparison page.
    connect(ui->btnCompare, &QPushButton::clicked, this, [this] { btnCompareClick(); });
    connect(ui->btnToggleDM_PerKg, &QPushButton::clicked, this, [this] { btnToggleDM_PerKgClick(); });
    connect(ui->btnCloseCompare, &QPushButton::clicked, this, [this] {
        ui->grbResults->setVisible(false);
        ui->grbPickFeeds->setVisible(true);
    });
    connect(ui->btnPrintFeedComparison, &QPushButton::clicked, this,
            [this] { PrintShownPage(*ui->wbCompare->document(), this, services().messages()); });

    // Prices page.
    connect(ui->miForpriser, &QAction::triggered, this, [this] {
        {
            const QSignalBlocker block(ui->pcForm);
            ui->pcForm->setCurrentWidget(ui->tsFeedPrices);
        }
        pcFormChange();
    });
    connect(ui->lbFeedListBrands, &QListWidget::itemDoubleClicked, this, [this] { lbFeedListBrandsDblClick(); });
    connect(ui->otFeedprices, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == 1)
            priceEdited(item->row());
    });
    // Enter in a price cell stores it and moves to the next row, from the last row to the first.
    auto *prices = new TPriceDelegate(ui->otFeedprices);
    ui->otFeedprices->setItemDelegateForColumn(1, prices);
    connect(prices, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                const int rows = ui->otFeedprices->rowCount();
                if (hint != QAbstractItemDelegate::SubmitModelCache || rows == 0)
                    return;
                ui->otFeedprices->setCurrentCell((ui->otFeedprices->currentRow() + 1) % rows, 1);
            });
    connect(ui->btnFinishedFeedPrices, &QPushButton::clicked, this, [this] { btnFinishedFeedPricesClick(); });
    connect(ui->btnPrintFeedPrices, &QPushButton::clicked, this, [this] {
        if (m_list)
            VisHTMLText(services(), GetFeedPricesAsHTML(*m_list), feedxmltexts::Voederkosten, 0, false);
    });
    connect(ui->btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(true); });
    connect(ui->btnDeSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(false); });
    // A list ticked or unticked by hand: the two buttons follow.
    connect(ui->OvcCheckFeedlists, &QListWidget::itemChanged, this,
            [this] { ApplyTickCommands(*ui->OvcCheckFeedlists, ui->btnSelectAll, ui->btnDeSelectAll); });

    // New-feed page.
    m_newFeedPage = new FeedListNewFeedPage(
        services(), *ui, std::make_unique<ForListeNewFeedModel>(*this),
        QList<QAbstractButton *>{ui->btnCreateFeedWithMissingAnalysis, ui->btnOwnAnalysedFeedXML, ui->btnFeedMix},
        this);
    connect(ui->btnOwnAnalysedFeedXML, &QPushButton::clicked, this, [this] { btnOwnAnalysedFeedXMLClick(); });

    // Download page: the catalogue and the downloads; a downloaded analysis becomes a new feed.
    m_download = new FeedDownloadPage(
        services(), *ui, [this](const QString &file) { AcceptAnalysedFeedFile(file); }, this);

    ui->otFeedprices->setColumnCount(2);
    ui->otFeedprices->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->otFeedprices->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    ui->otFeedprices->setColumnWidth(1, 90);
    ui->otFeedprices->verticalHeader()->setVisible(false);
}

QStringList TForListeInfo::feedListNames() const
{
    if (m_services.models)
        return m_services.models->Navneliste_AlleForlister();
    return m_list ? QStringList{m_list->ForlisteNavn()} : QStringList();
}

TForListe *TForListeInfo::feedListNamed(const QString &name) const
{
    if (m_services.models)
        return qobject_cast<TForListe *>(m_services.models->LeverForlisteNode(name));
    return m_list && m_list->ForlisteNavn() == name ? m_list.data() : nullptr;
}

TForListe *TForListeInfo::guarantyList() const
{
    if (m_services.models)
        for (TForListe *list : m_services.models->GlobaleForlister())
            if (list->ErGarantiForliste())
                return list;
    return nullptr;
}

// ---- Copy page -------------------------------------------------------------------------------

void TForListeInfo::prepareCopyPage()
{
    refillCurrentFeeds();
    ui->cbFeedCategory->clear();
    ui->cbFeedCategory->addItems(CopyFeedGroupNames());
    ui->cbFeedCategory->setCurrentIndex(0);
    const int chosen = ui->cbFeedLists->currentIndex();
    ui->cbFeedLists->clear();
    ui->cbFeedLists->addItems(feedListNames());
    ui->cbFeedLists->setCurrentIndex(chosen > 0 && chosen < ui->cbFeedLists->count() ? chosen : 0);
    cbFeedListsChange();
    ui->gbDuplicateController->setVisible(false);
}

void TForListeInfo::cbFeedListsChange()
{
    TForListe *donor = feedListNamed(ui->cbFeedLists->currentText());
    if (!donor)
        return;
    m_donor = donor;
    ui->btnCopyFullList->setText(donor->ForlisteNavn());
    cbFeedCategoryChange();
    lbFeedChoicesClick();
}

void TForListeInfo::cbFeedCategoryChange()
{
    ui->lbFeedChoices->clear();
    if (!m_donor)
        return;
    const auto group = CopyFeedGroup(std::max(0, ui->cbFeedCategory->currentIndex()));
    ui->lbFeedChoices->addItems(DonorFeedNames(*m_donor, group));
    ui->btnCopyFeedtype->setText(CopyFeedGroupName(group));
    ApplyFeedListCommand(ui->btnCopyFeedtype, FeedListNeed::DonorGroupFeeds, ui->lbFeedChoices->count());
    lbFeedChoicesClick();
}

void TForListeInfo::lbFeedChoicesClick()
{
    if (!m_list)
        return;
    ApplyFeedListCommand(ui->btnCopySelected, FeedListNeed::ChosenDonorFeeds,
                         int(ui->lbFeedChoices->selectedItems().size()));
    ApplyFeedListCommand(ui->btnClearTargetFeedList, FeedListNeed::ListFeeds, m_list->AntallFor());
    ApplyFeedListCommand(ui->btnSortFeeds, FeedListNeed::TwoListFeeds, m_list->AntallFor());
    ui->grbTargetFeedlist->setTitle(TargetListCaption(*m_list));
}

void TForListeInfo::copyCommand(int command)
{
    if (!m_list || !m_donor)
        return;
    QStringList names;
    for (const QListWidgetItem *item : ui->lbFeedChoices->selectedItems())
        names.append(item->text());
    const QStringList duplicates = CopySelectedFeeds(
        *m_list, *m_donor,
        DonorFeedsOf(*m_donor, CopyCommand(command), CopyFeedGroup(std::max(0, ui->cbFeedCategory->currentIndex())),
                     names));
    refillCurrentFeeds();
    ui->lbFeedChoices->clearSelection();
    lbFeedChoicesClick();
    UpdatePageVisibility();
    ShowListInfo();
    if (!duplicates.isEmpty())
        showDuplicates(duplicates);
}

void TForListeInfo::showDuplicates(const QStringList &duplicates)
{
    ui->lbExisting->clear();
    ui->lbExisting->addItems(duplicates);
    RefreshDuplicateController();
    ui->gbDuplicateController->setVisible(true);
    ui->btnJumpCurrent->setFocus();
}

void TForListeInfo::duplicateCommand(QObject *button)
{
    if (!m_list)
        return;
    QListWidgetItem *current = ui->lbExisting->currentItem();
    if (button == ui->btnCopyCurrent || button == ui->btnJumpCurrent) {
        if (!current)
            return;
        if (button == ui->btnCopyCurrent && m_donor)
            TakeOverDuplicateValues(*m_list, *m_donor, current->text());
        delete ui->lbExisting->takeItem(ui->lbExisting->row(current));
    } else {
        if (button == ui->btnCopyAll && m_donor)
            for (int i = 0; i < ui->lbExisting->count(); ++i)
                TakeOverDuplicateValues(*m_list, *m_donor, ui->lbExisting->item(i)->text());
        ui->lbExisting->clear();
    }
    RefreshDuplicateController();
}

void TForListeInfo::gbDuplicateControllerExit()
{
    if (ui->lbExisting->count() > 0 && ui->gbDuplicateController->isVisible())
        ui->btnJumpCurrent->setFocus();
    else
        ui->gbDuplicateController->setVisible(false);
}

void TForListeInfo::RefreshDuplicateController()
{
    refillCurrentFeeds();
    if (ui->lbExisting->count() == 0 || !m_list) {
        ui->gbDuplicateController->setVisible(false);
        return;
    }
    ui->gbDuplicateController->setTitle(DuplicateControllerCaption(ui->lbExisting->count(), m_list->ForlisteNavn()));
    ui->lbExisting->setCurrentRow(0);
    ui->lblCurrentFeed->setText(SelectedDuplicateLabel(ui->lbExisting->item(0)->text()));
}

void TForListeInfo::refillCurrentFeeds()
{
    ui->lbCurrentFeeds->clear();
    if (!m_list)
        return;
    QStringList names;
    m_list->GetFeedNamesAsStringList(names);
    ui->lbCurrentFeeds->addItems(names);
}

void TForListeInfo::btnSortFeedsClick()
{
    if (!m_list)
        return;
    m_list->AutoSorter();
    refillCurrentFeeds();
    lbFeedChoicesClick();
}

void TForListeInfo::btnClearTargetFeedListClick()
{
    if (m_list && m_list->AntallFor() > 0 &&
        services().messages().question(ClearListQuestion(*m_list), false) == UserMessages::Answer::Yes) {
        m_list->Clear();
        ui->lbCurrentFeeds->clear();
        ShowListInfo();
    }
    lbFeedChoicesClick();
}

// ---- Brand-list page -------------------------------------------------------------------------

void TForListeInfo::fillBrandsPage()
{
    ui->lbBrands->clear();
    if (!m_list)
        return;
    QStringList brands;
    m_list->GetBrandsAsStringList(brands);
    ui->lbBrands->addItems(brands);
}

void TForListeInfo::lbBrandsDblClick()
{
    const QListWidgetItem *item = ui->lbBrands->currentItem();
    if (!m_list || !item)
        return;
    // A second brand replaces the brand list not yet saved.
    m_brandList = MakeBrandList(*m_list, item->text());
    ui->lbBrandFeeds->clear();
    QStringList names;
    m_brandList->GetFeedNamesAsStringList(names);
    ui->lbBrandFeeds->addItems(names);
    ui->gbBrandlist->setTitle(BrandListCaption(item->text()));
    ui->gbBrandlist->setVisible(true);
}

void TForListeInfo::btnSaveListClick()
{
    if (!m_brandList)
        return;
    // The brand list's file may be another list's: the user is asked before it is replaced,
    // and a list of the tree on that file gives way to the brand list (one node per file).
    const QString file = m_brandList->GenerateDefaultFileName();
    TForListe *shown = m_services.models ? ListOfBrandListFile(m_services.models->GlobaleForlister(), file) : nullptr;
    const QString question = BrandListOverwriteQuestion(file, QFileInfo::exists(file), shown != nullptr);
    if (!question.isEmpty()) {
        // The list the brand list is made from, or the guaranty list, is not replaced by it.
        if (shown && (shown == m_list || shown->ErGarantiForliste())) {
            services().messages().error(feedtexts::BestandNaam + QLatin1Char(' ') + file + QLatin1Char(' ') +
                                        feedtexts::BestaatAl);
            return;
        }
        if (services().messages().question(question, false) != UserMessages::Answer::Yes)
            return;
    }
    const Result<QString> saved = SaveBrandList(*m_brandList);
    if (!saved) {
        services().messages().error(saved.error());
        return;
    }
    services().messages().information(BrandListSavedMessage(*saved));
    // The list of the tree on that file gives way to the saved one (as the question said).
    if (shown) {
        CloseWindows(*shown);
        m_services.models->TakeForliste(shown);
    }
    if ((ui->cbShowInHavrion->isChecked() || shown) && m_services.addGlobalFeedlist)
        m_services.addGlobalFeedlist(std::move(m_brandList));
    m_brandList.reset();
    ui->gbBrandlist->setVisible(false);
}

void TForListeInfo::btnCancelBrandListClick()
{
    m_brandList.reset();
    ui->gbBrandlist->setVisible(false);
}

// ---- Comparison page -------------------------------------------------------------------------

void TForListeInfo::fillComparisonLists()
{
    ui->lbPickFeeds->clear();
    ui->lbSelectedNutrients->clear();
    if (!m_list)
        return;
    ui->lbPickFeeds->addItems(ComparisonFeedNames(*m_list));
    ui->lbSelectedNutrients->addItems(ComparisonNutrientLines(*m_list));
}

void TForListeInfo::btnCompareClick()
{
    const QString message = ComparisonSelectionMessage(int(ui->lbPickFeeds->selectedItems().size()),
                                                       int(ui->lbSelectedNutrients->selectedItems().size()));
    if (!message.isEmpty()) {
        services().messages().information(message);
        return;
    }
    m_compareAsDM = true;
    ui->grbPickFeeds->setVisible(false);
    ui->grbResults->setVisible(true);
    btnToggleDM_PerKgClick();
}

void TForListeInfo::btnToggleDM_PerKgClick()
{
    if (!m_list)
        return;
    m_compareAsDM = !m_compareAsDM;
    ui->btnToggleDM_PerKg->setText(ComparisonToggleCaption(m_compareAsDM));
    QStringList feeds;
    for (const QListWidgetItem *item : ui->lbPickFeeds->selectedItems())
        feeds.append(item->text());
    QList<int> lines;
    for (int i = 0; i < ui->lbSelectedNutrients->count(); ++i)
        if (ui->lbSelectedNutrients->item(i)->isSelected())
            lines.append(i);
    const QString html = CompareFeedsAsHTML(*m_list, feeds, lines, m_compareAsDM);
    const QString file = QDir(services().preferences().TempDirectory()).filePath(QStringLiteral("compareFeeds.html"));
    if (const Outcome done = SaveTextAsUTF8(file, html); !done) {
        services().messages().error(done.error());
        return;
    }
    ui->wbCompare->clear();
    ui->wbCompare->setSource(QUrl::fromLocalFile(file));
    ui->wbCompare->reload();
}

// ---- Prices page ----------------------------------------------------------------------------------

void TForListeInfo::FillPriceBrandList()
{
    ui->lbFeedListBrands->clear();
    if (!m_list)
        return;
    QStringList brands;
    m_list->GetBrandsAsStringList(brands);
    ui->lbFeedListBrands->addItems(brands);
    ui->lbFeedListBrands->setCurrentRow(-1);
    FitBrandListWidth(*ui->lbFeedListBrands);
}

void TForListeInfo::fillBroadcastList()
{
    ui->OvcCheckFeedlists->clear();
    m_broadcastTargets.clear();
    if (!m_list || !m_services.models)
        return;
    for (TForListe *target : PriceBroadcastTargets(*m_services.models, *m_list)) {
        auto *item = new QListWidgetItem(PriceBroadcastName(*target), ui->OvcCheckFeedlists);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_broadcastTargets.append(target);
    }
    ApplyTickCommands(*ui->OvcCheckFeedlists, ui->btnSelectAll, ui->btnDeSelectAll);
}

void TForListeInfo::lbFeedListBrandsDblClick()
{
    const QListWidgetItem *item = ui->lbFeedListBrands->currentItem();
    if (!m_list || !item)
        return;
    m_priceList = MakePriceWorkingList(*m_list, item->text());
    const QSignalBlocker block(ui->otFeedprices);
    ui->otFeedprices->setRowCount(m_priceList->AntallFor());
    for (int row = 0; row < m_priceList->AntallFor(); ++row) {
        const TFor *feed = m_priceList->GetFor(row);
        auto *name = new QTableWidgetItem(feed->Fornavn());
        name->setFlags(Qt::ItemIsEnabled);
        ui->otFeedprices->setItem(row, 0, name);
        auto *price = new QTableWidgetItem;
        price->setData(Qt::EditRole, feed->Pris());
        price->setTextAlignment(Qt::AlignCenter);
        price->setBackground(QColor(Qt::yellow));
        ui->otFeedprices->setItem(row, 1, price);
    }
    ui->otFeedprices->setVisible(true);
    ui->otFeedprices->setFocus();
    if (m_priceList->AntallFor() > 0)
        ui->otFeedprices->setCurrentCell(0, 1);
}

void TForListeInfo::priceEdited(int row)
{
    if (!m_list || !m_priceList)
        return;
    TFor *copy = m_priceList->GetFor(row);
    const QTableWidgetItem *item = ui->otFeedprices->item(row, 1);
    if (!copy || !item)
        return;
    const double price = item->data(Qt::EditRole).toDouble();
    copy->SetPris(price);
    QList<QPointer<TForListe>> ticked;
    for (int i = 0; i < ui->OvcCheckFeedlists->count() && i < m_broadcastTargets.size(); ++i)
        if (ui->OvcCheckFeedlists->item(i)->checkState() == Qt::Checked)
            ticked.append(m_broadcastTargets[i]);
    const Result<FeedPriceStored> passedOn =
        StoreFeedPrice(*m_list, copy->Fornavn(), price, ticked, ui->cbChangeFeedPricesInHorses->isChecked());
    if (!passedOn)
        services().messages().error(passedOn.error());
}

void TForListeInfo::btnFinishedFeedPricesClick()
{
    m_priceList.reset();
    ui->otFeedprices->setRowCount(0);
    ui->otFeedprices->setVisible(false);
    {
        const QSignalBlocker block(ui->pcForm);
        ui->pcForm->setCurrentWidget(ui->tsFeedlist);
    }
    pcFormChange();
}

void TForListeInfo::btnSelectAllClick(bool select)
{
    for (int i = 0; i < ui->OvcCheckFeedlists->count(); ++i)
        ui->OvcCheckFeedlists->item(i)->setCheckState(select ? Qt::Checked : Qt::Unchecked);
    ApplyTickCommands(*ui->OvcCheckFeedlists, ui->btnSelectAll, ui->btnDeSelectAll);
}

// ---- New-feed page ------------------------------------------------------------------------------

void TForListeInfo::btnOwnAnalysedFeedXMLClick()
{
    m_newFeedPage->setEntryMode(ui->btnOwnAnalysedFeedXML);
    const QString file = services().messages().openFileName(
        windowtexts::Zoeken + QLatin1Char(' ') + LowerFirst(feedtexts::FeedAnalysisFile),
        services().preferences().FeedsDirectory(),
        windowtexts::Extern + QLatin1Char(' ') + LowerFirst(feedtexts::VoederAnalyse) + windowtexts::AnalyseFilter);
    if (file.isEmpty())
        return;
    // The laboratories' own export files are read as they are; the user's file is only read.
    AcceptAnalysedFeedFile(file);
}

void TForListeInfo::AcceptAnalysedFeedFile(const QString &fileName)
{
    std::unique_ptr<TFor> feed =
        havrion::AcceptAnalysedFeedFile(services(), fileName, m_services.models, guarantyList(), this);
    if (!feed) {
        ui->btnCreateFeedWithMissingAnalysis->setVisible(true);
        ui->btnFeedMix->setVisible(true);
        return;
    }
    feed->SetBrand(MyFeedBrand);
    feed->SetOrigin(services().preferences().GSpraakNr());
    feed->SetDocumentation(QString());
    feed->SynkTForInnlesteVerdierTilFFeedVerdier();
    feed->SetValgt(true);
    const QString name = feed->Fornavn();
    // From the download page, whose tab the page refresh hides: the new-feed page first, so
    // that no page change takes the still empty editor fields into the new feed.
    showPage(ui->tsNewFeed);
    openNewFeedInEditor(std::move(feed));
    services().messages().information(NewFeedNotice(name));
    if (m_editFor)
        MarkOwnFeed(*m_editFor);
}

}  // namespace havrion
