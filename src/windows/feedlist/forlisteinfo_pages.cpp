// The feed-list window's pages that build the list from others: copying feeds from a donor
// list with the duplicate controller, sorting and emptying, the brand-list page, the feed
// comparison, the prices page, the new-feed page and the producer download page. The rules
// live in feeds/forlistecopy.h, feeds/feedcomparison.h, feeds/newfeedrules.h and
// register/feedpricebroadcast.h; the window collects the user's choices.

#include <QAbstractItemDelegate>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include "feeds/feedcomparison.h"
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
#include "platform/httpclient.h"
#include "register/feedpricebroadcast.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feeds/frmacceptxmlfeed.h"

namespace havrion {

namespace {
constexpr int kCatalogueRole = Qt::UserRole + 1;  // "country,producer,analysis" indices
}  // namespace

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
    connect(ui->btnPrintFeedComparison, &QPushButton::clicked, this, [this] {
        VisHTMLText(ui->wbCompare->toHtml(), ui->pcFeedlist->tabText(ui->pcFeedlist->indexOf(ui->tsCompareFeeds)), 0,
                    false);
    });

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
    connect(ui->otFeedprices->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                const int rows = ui->otFeedprices->rowCount();
                if (hint != QAbstractItemDelegate::SubmitModelCache || rows == 0)
                    return;
                ui->otFeedprices->setCurrentCell((ui->otFeedprices->currentRow() + 1) % rows, 1);
            });
    connect(ui->btnFinishedFeedPrices, &QPushButton::clicked, this, [this] { btnFinishedFeedPricesClick(); });
    connect(ui->btnPrintFeedPrices, &QPushButton::clicked, this, [this] {
        if (m_list)
            VisHTMLText(GetFeedPricesAsHTML(*m_list), feedxmltexts::Voederkosten, 0, false);
    });
    connect(ui->btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(true); });
    connect(ui->btnDeSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(false); });

    // New-feed page.
    connect(ui->btnCreateFeedWithMissingAnalysis, &QPushButton::clicked, this,
            [this] { btnCreateFeedWithMissingAnalysisClick(); });
    connect(ui->btnFeedTemplate, &QPushButton::clicked, this, [this] {
        ui->grbMalValg->setVisible(true);
        refreshTemplateList();
    });
    connect(ui->cbAndreLister, &QComboBox::activated, this, [this] { refreshTemplateList(); });
    connect(ui->cbSameFeedCathegory, &QCheckBox::clicked, this, [this] { refreshTemplateList(); });
    connect(ui->lbselectfeed, &QListWidget::itemClicked, this, [this] { lbselectfeedClick(); });
    connect(ui->lbselectfeed, &QListWidget::itemDoubleClicked, this, [this] { lbselectfeedClick(); });
    for (QPushButton *b : {ui->btnNoTemplateFeed, ui->btnNoTemplatefeed2})
        connect(b, &QPushButton::clicked, this, [this] { btnNoTemplateFeedClick(); });
    connect(ui->btnInfoReady, &QPushButton::clicked, this, [this] { btnInfoReadyClick(); });
    connect(ui->btnOwnAnalysedFeedXML, &QPushButton::clicked, this, [this] { btnOwnAnalysedFeedXMLClick(); });

    // Download page.
    connect(ui->tvFarmAnalysis, &QTreeWidget::itemDoubleClicked, this, [this] { tvFarmAnalysisDblClick(); });
    connect(ui->btnGetFeedByID, &QPushButton::clicked, this, [this] { btnGetFeedByIDClick(); });
    connect(ui->lblDownloadFeedAnalysis, &TClickLabel::doubleClicked, this,
            [this] { lblDownloadFeedAnalysisDblClick(); });
    connect(ui->lblFeedProducerEmail, &TClickLabel::doubleClicked, this, [this] {
        const QString address = ui->lblFeedProducerEmail->text().section(QLatin1Char(' '), -1);
        SendMapi_RapWareMail(feedtexts::VoederAnalyse,
                             QStringLiteral("(") + foundationtexts::ProductName + QStringLiteral(": )"), {}, {address});
    });
    connect(ui->lblFeedProducerURL, &TClickLabel::doubleClicked, this, [this] {
        VisHelpScreenURL(windowtexts::SamenwerkendeProducenten,
                         ui->lblFeedProducerURL->text().section(QLatin1Char(' '), -1));
    });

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
    ui->btnCopyFeedtype->setEnabled(ui->lbFeedChoices->count() > 0);
    lbFeedChoicesClick();
}

void TForListeInfo::lbFeedChoicesClick()
{
    if (!m_list)
        return;
    ui->btnCopySelected->setEnabled(!ui->lbFeedChoices->selectedItems().isEmpty());
    ui->btnClearTargetFeedList->setEnabled(m_list->AntallFor() > 0);
    ui->btnSortFeeds->setEnabled(m_list->AntallFor() > 1);
    ui->grbTargetFeedlist->setTitle(TargetListCaption(*m_list));
}

void TForListeInfo::copyCommand(int command)
{
    if (!m_list || !m_donor)
        return;
    QStringList names;
    for (const QListWidgetItem *item : ui->lbFeedChoices->selectedItems())
        names.append(item->text());
    SelectDonorFeeds(*m_donor, CopyCommand(command), CopyFeedGroup(std::max(0, ui->cbFeedCategory->currentIndex())),
                     names);
    const QStringList duplicates = CopySelectedFeeds(*m_list, *m_donor);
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
        userMessages().question(ClearListQuestion(*m_list), false) == UserMessages::Answer::Yes) {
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
    const Result<QString> saved = SaveBrandList(*m_brandList);
    if (!saved) {
        userMessages().error(saved.error());
        return;
    }
    userMessages().information(BrandListSavedMessage(*saved));
    if (ui->cbShowInHavrion->isChecked() && m_services.addGlobalFeedlist)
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
        userMessages().information(message);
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
    const QString file = QDir(preferences().TempDirectory()).filePath(QStringLiteral("compareFeeds.html"));
    if (const Outcome done = SaveTextAsUTF8(file, html); !done) {
        userMessages().error(done.error());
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
    ui->btnSelectAll->setEnabled(ui->OvcCheckFeedlists->count() > 0);
    ui->btnDeSelectAll->setEnabled(false);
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
    const FeedPriceOutcome outcome =
        StoreFeedPrice(*m_list, copy->Fornavn(), price, ticked, ui->cbChangeFeedPricesInHorses->isChecked());
    Q_UNUSED(outcome);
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
    ui->btnSelectAll->setEnabled(!select);
    ui->btnDeSelectAll->setEnabled(select);
}

// ---- New-feed page ------------------------------------------------------------------------------

void TForListeInfo::enableEntryModes()
{
    for (QWidget *b : std::initializer_list<QWidget *>{ui->btnCreateFeedWithMissingAnalysis, ui->btnOwnAnalysedFeedXML,
                                                       ui->btnFeedMix})
        b->setEnabled(true);
}

void TForListeInfo::SetNewFeedEntryMode(QObject *sender)
{
    enableEntryModes();
    for (QWidget *b : std::initializer_list<QWidget *>{ui->btnCreateFeedWithMissingAnalysis, ui->btnOwnAnalysedFeedXML,
                                                       ui->btnFeedMix})
        if (b != sender)
            b->setEnabled(false);
}

void TForListeInfo::btnCreateFeedWithMissingAnalysisClick()
{
    ui->gbDefineFeedWithMissingAnalyses->setVisible(true);
    ui->edFeedName_NewFeed->clear();
    ui->cbFortypeBox_NyttFor->clear();
    for (int category = 0; category <= 4; ++category)
        ui->cbFortypeBox_NyttFor->addItem(FeedTypeName(category));
    ui->cbFortypeBox_NyttFor->setCurrentIndex(1);
    ui->cbAndreLister->clear();
    ui->cbAndreLister->addItems(feedListNames());
    const int own = m_list ? ui->cbAndreLister->findText(m_list->ForlisteNavn()) : -1;
    ui->cbAndreLister->setCurrentIndex(std::max(0, own));
    ui->lblFeedSelected->clear();
    ui->lbselectfeed->clear();
    ui->grbMalValg->setVisible(false);
    ui->edFeedName_NewFeed->setFocus();
    SetNewFeedEntryMode(ui->btnCreateFeedWithMissingAnalysis);
    m_newFeed = NewFeedWithMissingAnalyses();
}

void TForListeInfo::refreshTemplateList()
{
    const TForListe *list = feedListNamed(ui->cbAndreLister->currentText());
    if (!list)
        return;
    if (list->AntallFor() == 0) {
        userMessages().information(EmptyTemplateListMessage());
        return;
    }
    ui->lbselectfeed->clear();
    ui->lbselectfeed->addItems(
        TemplateFeedNames(*list, ui->cbSameFeedCathegory->isChecked(), ui->cbFortypeBox_NyttFor->currentIndex()));
    ui->grbMalValg->setTitle(TemplateListCaption(list->ForlisteNavn()));
}

void TForListeInfo::lbselectfeedClick()
{
    const TForListe *list = feedListNamed(ui->cbAndreLister->currentText());
    if (!list)
        return;
    const TFor *templateFeed = TemplateFeedAt(*list, ui->cbSameFeedCathegory->isChecked(),
                                              ui->cbFortypeBox_NyttFor->currentIndex(), ui->lbselectfeed->currentRow());
    if (!templateFeed)
        return;
    ui->lblFeedSelected->setText(TemplateSelectedLabel(templateFeed->Fornavn()));
    ui->grbMalValg->setVisible(false);
    m_newFeed = FeedFromTemplate(*templateFeed);
    ui->cbFortypeBox_NyttFor->setCurrentIndex(
        TemplateCategoryLine(*templateFeed, ui->cbFortypeBox_NyttFor->currentIndex()));
    ui->btnInfoReady->setEnabled(true);
}

void TForListeInfo::btnNoTemplateFeedClick()
{
    ui->btnInfoReady->setEnabled(true);
    ui->lblFeedSelected->setText(NoTemplateLabel());
    ui->grbMalValg->setVisible(false);
    if (!m_newFeed)
        m_newFeed = NewFeedWithMissingAnalyses();
}

void TForListeInfo::btnInfoReadyClick()
{
    const QString name = ui->edFeedName_NewFeed->text();
    if (name.isEmpty()) {
        userMessages().information(windowtexts::NaamMist);
        ui->edFeedName_NewFeed->setFocus();
        return;
    }
    if (!m_newFeed)
        m_newFeed = NewFeedWithMissingAnalyses();
    ReadyNewFeed(*m_newFeed, name, ui->cbFortypeBox_NyttFor->currentIndex());
    openNewFeedInEditor(std::move(m_newFeed));
    ui->otAnalysis->setCurrentIndex(QModelIndex());
    userMessages().information(NewFeedNotice(name));
    if (m_editFor)
        MarkOwnFeed(*m_editFor);
}

void TForListeInfo::btnOwnAnalysedFeedXMLClick()
{
    SetNewFeedEntryMode(ui->btnOwnAnalysedFeedXML);
    const QString file = userMessages().openFileName(
        windowtexts::Zoeken + QLatin1Char(' ') + LowerFirst(feedtexts::FeedAnalysisFile),
        preferences().FeedsDirectory(),
        windowtexts::Extern + QLatin1Char(' ') + LowerFirst(feedtexts::VoederAnalyse) + windowtexts::AnalyseFilter);
    if (file.isEmpty())
        return;
    // The laboratories' own export files are read as they are; the user's file is only read.
    AcceptAnalysedFeedFile(file);
}

void TForListeInfo::AcceptAnalysedFeedFile(const QString &fileName)
{
    std::unique_ptr<TFor> feed = havrion::AcceptAnalysedFeedFile(fileName, m_services.models, guarantyList(), this);
    if (!feed) {
        ui->btnCreateFeedWithMissingAnalysis->setVisible(true);
        ui->btnFeedMix->setVisible(true);
        return;
    }
    feed->SetBrand(MyFeedBrand);
    feed->SetOrigin(preferences().GSpraakNr);
    feed->Documentation.clear();
    feed->SynkTForInnlesteVerdierTilFFeedVerdier();
    feed->SetValgt(true);
    const QString name = feed->Fornavn();
    // From the download page, whose tab the page refresh hides: the new-feed page first, so
    // that no page change takes the still empty editor fields into the new feed.
    showPage(ui->tsNewFeed);
    openNewFeedInEditor(std::move(feed));
    userMessages().information(NewFeedNotice(name));
    if (m_editFor)
        MarkOwnFeed(*m_editFor);
}

// ---- Download page -------------------------------------------------------------------------------

void TForListeInfo::LoadFarmAnalysisTree(bool allCountries)
{
    if (ui->tvFarmAnalysis->topLevelItemCount() > 0)
        return;
    auto catalogue = std::make_unique<QList<FeedCatalogueCountry>>();
    QString why;
    const QString file = QDir(preferences().TempDirectory()).filePath(QStringLiteral("FeedCompanyAnalyses.xml"));
    if (!ReadFeedCatalogue(file, preferences().GSpraakNr, allCountries, *catalogue, &why)) {
        userMessages().information(why);
        return;
    }
    m_catalogue = std::move(catalogue);
    for (int c = 0; c < m_catalogue->size(); ++c) {
        const FeedCatalogueCountry &country = m_catalogue->at(c);
        auto *top = new QTreeWidgetItem(ui->tvFarmAnalysis, {CatalogueCountryText(country.id)});
        top->setIcon(0, TImageList::icon(52));
        for (int p = 0; p < country.producers.size(); ++p) {
            const FeedCompanyInfo &producer = country.producers[p];
            auto *node = new QTreeWidgetItem(top, {CatalogueProducerText(producer)});
            node->setIcon(0, TImageList::icon(10));
            node->setData(0, kCatalogueRole, QList<QVariant>{c, p, -1});
            for (int a = 0; a < producer.analyses.size(); ++a) {
                auto *leaf = new QTreeWidgetItem(node, {CatalogueAnalysisText(producer.analyses[a])});
                leaf->setIcon(0, TImageList::icon(66));
                leaf->setData(0, kCatalogueRole, QList<QVariant>{c, p, a});
            }
        }
    }
    if (QTreeWidgetItem *first = ui->tvFarmAnalysis->topLevelItem(0))
        first->setExpanded(true);
}

namespace {
struct CatalogueRef {
    const FeedCompanyInfo *producer = nullptr;
    const FeedAnalysisInfo *analysis = nullptr;
};
CatalogueRef refOf(const QList<FeedCatalogueCountry> *catalogue, const QTreeWidgetItem *item)
{
    CatalogueRef ref;
    if (!catalogue || !item)
        return ref;
    const QList<QVariant> at = item->data(0, kCatalogueRole).toList();
    if (at.size() != 3)
        return ref;
    const int c = at[0].toInt(), p = at[1].toInt(), a = at[2].toInt();
    if (c < 0 || c >= catalogue->size() || p < 0 || p >= catalogue->at(c).producers.size())
        return ref;
    ref.producer = &catalogue->at(c).producers[p];
    if (a >= 0 && a < ref.producer->analyses.size())
        ref.analysis = &ref.producer->analyses[a];
    return ref;
}
}  // namespace

void TForListeInfo::tvFarmAnalysisDblClick()
{
    const CatalogueRef ref = refOf(m_catalogue.get(), ui->tvFarmAnalysis->currentItem());
    if (!ref.producer) {
        ui->pcFarmAnalysis->setVisible(false);
        return;
    }
    ui->pcFarmAnalysis->setVisible(true);
    ui->lblFeedProducer->setText(ProducerPanelText(*ref.producer));
    ui->lblFeedProducerEmail->setText(QStringLiteral("Email: ") + ref.producer->email);
    ui->lblFeedProducerURL->setText(QStringLiteral("Web: ") + ref.producer->url);
    const int analysisTab = ui->pcFarmAnalysis->indexOf(ui->tsFeedAnalysis);
    if (ref.analysis) {
        ui->lblFarmFeedInfo->setText(AnalysisPanelText(*ref.analysis));
        ui->lblDownloadFeedAnalysis->setText(AnalysisDownloadLabel(*ref.analysis));
        ui->pcFarmAnalysis->setTabVisible(analysisTab, true);
        ui->pcFarmAnalysis->setCurrentIndex(analysisTab);
    } else {
        ui->pcFarmAnalysis->setTabVisible(analysisTab, false);
        ui->pcFarmAnalysis->setCurrentWidget(ui->tsProducer);
    }
}

void TForListeInfo::btnGetFeedByIDClick()
{
    const QString code = ui->edGiveFeedAnalysisID->text();
    if (code.isEmpty()) {
        userMessages().information(windowtexts::VoercodeInvoeren);
        ui->edGiveFeedAnalysisID->setFocus();
        return;
    }
    HttpClient http;
    ApplyWebServiceSettings(http);
    QString file;
    QString why;
    if (!DownloadAnalysisFile(http, shellState().userNumber, code, preferences().FeedsDirectory(), nullptr, &file,
                              &why)) {
        userMessages().information(why);
        return;
    }
    AcceptAnalysedFeedFile(file);
}

void TForListeInfo::lblDownloadFeedAnalysisDblClick()
{
    const CatalogueRef ref = refOf(m_catalogue.get(), ui->tvFarmAnalysis->currentItem());
    if (!ref.analysis)
        return;
    HttpClient http;
    ApplyWebServiceSettings(http);
    QString file;
    QString why;
    if (!DownloadAnalysisFile(http, shellState().userNumber, ref.analysis->id, preferences().FeedsDirectory(),
                              ref.producer, &file, &why)) {
        userMessages().information(why);
        return;
    }
    AcceptAnalysedFeedFile(file);
}

}  // namespace havrion
