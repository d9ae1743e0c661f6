// The comparison and prices pages of the XML model's feed-list window. The comparison
// shows chosen feeds of the list side by side on chosen nutrient lines, per kilo of feed or
// of dry matter, in the feed-list window's table (feeds/feedcomparison.h). The prices page
// edits the prices of a brand's feeds; they reach the list, and the ticked lists holding
// the feed, only with the page's OK, and with "change the prices in the horses" ticked the
// horses of the stables whose lists took them. The rules live in feeds/feedlistinforules.h.
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>

#include "feeds/feedcomparison.h"
#include "feeds/feedlistinforules.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses_xml/stable.h"
#include "horses_xml/stablepricepassing.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "widgets/pricedelegate.h"
#include "windows/common/directprint.h"
#include "windows/feedlist/feedlistcommandcontrols.h"
#include "windows/feedlist/frmfeedlistinfo.h"

namespace havrion {

void TfrmFeedListInfo::connectComparison()
{
    connect(ui->miSammenlignfor, &QAction::triggered, this, [this] {
        showPage(ui->tsCompareFeeds);
        fillComparisonLists();
    });
    connect(ui->btnReset, &QPushButton::clicked, this, [this] { fillComparisonLists(); });
    // Reset waits for something chosen, or a result shown.
    const auto resetFollows = [this] {
        const int chosen =
            int(ui->lbPickFeeds->selectedItems().size() + ui->lbSelectedNutrients->selectedItems().size()) +
            (ui->grbResults->isVisibleTo(ui->tsCompareFeeds) ? 1 : 0);
        ApplyFeedListCommand(ui->btnReset, FeedListNeed::ComparisonChoices, chosen);
    };
    connect(ui->lbPickFeeds, &QListWidget::itemSelectionChanged, this, resetFollows);
    connect(ui->lbSelectedNutrients, &QListWidget::itemSelectionChanged, this, resetFollows);
    connect(ui->btnCompare, &QPushButton::clicked, this, [this] { btnCompareClick(); });
    connect(ui->btnToggleDM_PerKg, &QPushButton::clicked, this, [this] { btnToggleDM_PerKgClick(); });
    connect(ui->btnCloseCompare, &QPushButton::clicked, this, [this] {
        ui->grbResults->setVisible(false);
        ui->grbPickFeeds->setVisible(true);
    });
    connect(ui->btnPrintFeedComparison, &QPushButton::clicked, this,
            [this] { PrintShownPage(*ui->wbCompare->document(), this, services().messages()); });
}

void TfrmFeedListInfo::fillComparisonLists()
{
    ui->lbPickFeeds->clear();
    ui->lbSelectedNutrients->clear();
    ui->grbResults->setVisible(false);
    ui->grbPickFeeds->setVisible(true);
    ApplyFeedListCommand(ui->btnReset, FeedListNeed::ComparisonChoices, 0);
    const TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    ui->lbPickFeeds->addItems(KeyedComparisonFeedNames(*list, *collection));
    ui->lbSelectedNutrients->addItems(ComparisonNutrientLines(list->ProteinInfoStreng()));
}

void TfrmFeedListInfo::btnCompareClick()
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
    ApplyFeedListCommand(ui->btnReset, FeedListNeed::ComparisonChoices, 1);
    btnToggleDM_PerKgClick();
}

void TfrmFeedListInfo::btnToggleDM_PerKgClick()
{
    const TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    m_compareAsDM = !m_compareAsDM;
    ui->btnToggleDM_PerKg->setText(ComparisonToggleCaption(m_compareAsDM));
    QStringList feeds;
    for (const QListWidgetItem *item : ui->lbPickFeeds->selectedItems())
        feeds.append(item->text());
    // A chosen line stands for the nutrient the line names (its row of the nutrient table the
    // list shows). Taken as the nutrient at the same place in the vocabulary's sequence, the
    // report showed other nutrients than the ones chosen, since the two orders differ.
    QList<int> lines;
    for (int i = 0; i < ui->lbSelectedNutrients->count(); ++i)
        if (ui->lbSelectedNutrients->item(i)->isSelected())
            lines.append(i);
    const QString html = CompareKeyedFeedsAsHTML(*list, *collection, feeds, lines, m_compareAsDM);
    const QString file = QDir(services().preferences().TempDirectory()).filePath(QStringLiteral("compareFeeds.html"));
    if (const Outcome saved = SaveTextAsUTF8(file, html); !saved) {
        services().messages().error(saved.error());
        return;
    }
    ui->wbCompare->clear();
    ui->wbCompare->setSource(QUrl::fromLocalFile(file));
    ui->wbCompare->reload();
}

// ---- Prices page ---------------------------------------------------------------------------

void TfrmFeedListInfo::connectPrices()
{
    ui->otFeedprices->setColumnCount(2);
    ui->otFeedprices->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->otFeedprices->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    ui->otFeedprices->setColumnWidth(1, 90);
    ui->otFeedprices->verticalHeader()->setVisible(false);
    // Prices shown with two decimals in the user's number text, as in the rest of the window.
    ui->otFeedprices->setItemDelegateForColumn(1, new TPriceDelegate(ui->otFeedprices));
    connect(ui->miForpriser, &QAction::triggered, this, [this] {
        showPage(ui->tsFeedPrices);
        pcFormChange();
    });
    connect(ui->lbFeedListBrands, &QListWidget::itemDoubleClicked, this, [this] { lbFeedListBrandsDblClick(); });
    connect(ui->btnFinishedFeedPrices, &QPushButton::clicked, this, [this] { btnFinishedFeedPricesClick(); });
    connect(ui->btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(true); });
    connect(ui->btnDeSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(false); });
    // A list ticked or unticked by hand: the two buttons follow.
    connect(ui->OvcCheckFeedlists, &QListWidget::itemChanged, this,
            [this] { ApplyTickCommands(*ui->OvcCheckFeedlists, ui->btnSelectAll, ui->btnDeSelectAll); });
}

QList<QObject *> TfrmFeedListInfo::priceTargetNodes() const
{
    QList<QObject *> targets;
    for (QObject *node : donorNodes())
        if (KeyedPriceTarget(*listOf(node)))
            targets << node;
    return targets;
}

void TfrmFeedListInfo::preparePricesPage()
{
    m_priceRows.clear();
    ui->otFeedprices->setRowCount(0);
    ui->otFeedprices->setVisible(false);
    ui->lbFeedListBrands->clear();
    ui->OvcCheckFeedlists->clear();
    m_priceTargets.clear();
    const TFeedList *list = OFL();
    if (!list)
        return;
    QStringList brands;
    list->GetBrandsAsStringList(brands);
    ui->lbFeedListBrands->addItems(brands);
    ui->lbFeedListBrands->setCurrentRow(-1);
    FitBrandListWidth(*ui->lbFeedListBrands);
    for (QObject *node : priceTargetNodes()) {
        auto *item = new QListWidgetItem(listOf(node)->FeedListName(), ui->OvcCheckFeedlists);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_priceTargets << node;
    }
    ApplyTickCommands(*ui->OvcCheckFeedlists, ui->btnSelectAll, ui->btnDeSelectAll);
}

void TfrmFeedListInfo::lbFeedListBrandsDblClick()
{
    const TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    const QListWidgetItem *brand = ui->lbFeedListBrands->currentItem();
    if (!list || !collection || !brand)
        return;
    m_priceRows = KeyedPriceRows(*list, *collection, brand->text());
    QTableWidget *table = ui->otFeedprices;
    table->setRowCount(int(m_priceRows.size()));
    for (int row = 0; row < m_priceRows.size(); ++row) {
        auto *name = new QTableWidgetItem(m_priceRows.at(row).name);
        name->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, name);
        auto *price = new QTableWidgetItem;
        price->setData(Qt::EditRole, m_priceRows.at(row).price);
        price->setTextAlignment(Qt::AlignCenter);
        price->setBackground(QColor(Qt::yellow));
        table->setItem(row, 1, price);
    }
    table->setVisible(true);
    table->setFocus();
    if (!m_priceRows.isEmpty())
        table->setCurrentCell(0, 1);
}

// OK: the typed prices go into the list and into the ticked lists that hold the feed;
// those are saved where they belong (a stable's list with its stable). The list itself goes
// with its window. With the horses' tick, the stables' horses holding a feed take its price.
void TfrmFeedListInfo::btnFinishedFeedPricesClick()
{
    TFeedList *list = OFL();
    if (list && !m_priceRows.isEmpty()) {
        QTableWidget *table = ui->otFeedprices;
        for (int row = 0; row < m_priceRows.size() && row < table->rowCount(); ++row)
            if (const QTableWidgetItem *price = table->item(row, 1))
                m_priceRows[row].price = price->data(Qt::EditRole).toDouble();
        QList<QObject *> ticked;
        QList<TFeedList *> targets;
        for (int i = 0; i < ui->OvcCheckFeedlists->count() && i < m_priceTargets.size(); ++i)
            if (ui->OvcCheckFeedlists->item(i)->checkState() == Qt::Checked && m_priceTargets.at(i)) {
                ticked << m_priceTargets.at(i);
                targets << listOf(m_priceTargets.at(i));
            }
        const QList<int> changed = ApplyKeyedPrices(*list, m_priceRows, targets);
        // The horses of the stables whose lists took the prices (the window's own list's
        // stable included) take them too, before those stables are saved. The own stable's
        // horses are stored with it, when the window's list is saved.
        // A stable's save writes its list and the horses that took the prices with nothing
        // else unsaved; the stable's other unsaved edits stay unsaved.
        QHash<const TStable *, QList<const THorse *>> passedTo;
        if (ui->cbChangeFeedPricesInHorses->isChecked()) {
            QList<TStable *> stables;
            if (list->IsStableFeedList() && list->OwnerStable()) {
                stables << list->OwnerStable();
                for (const THorse *horse : HorsesWithNothingUnsaved(*list->OwnerStable()))
                    m_passedHorses << horse;
            }
            for (int index : changed)
                if (auto *rows = qobject_cast<XmlStableRows *>(ticked.at(index))) {
                    stables << &rows->stable();
                    passedTo.insert(&rows->stable(), HorsesWithNothingUnsaved(rows->stable()));
                }
            PassPricesToHorses(m_priceRows, stables);
        }
        for (int index : changed) {
            QObject *node = ticked.at(index);
            TFeedList *target = targets.at(index);
            Outcome saved;
            if (auto *rows = qobject_cast<XmlStableRows *>(node))
                saved = rows->stable().LagreForlisteIStallfilen(passedTo.value(&rows->stable()));
            else
                saved = target->SaveToFile(
                    KeyedFeedListFile(services().preferences().FeedsDirectory(), target->FeedListName()));
            if (!saved)
                services().messages().error(saved.error());
        }
    }
    m_priceRows.clear();
    ui->otFeedprices->setRowCount(0);
    ui->otFeedprices->setVisible(false);
    showPage(ui->tsFeedlist);
    pcFormChange();
    ShowListInfo();
}

void TfrmFeedListInfo::btnSelectAllClick(bool select)
{
    for (int i = 0; i < ui->OvcCheckFeedlists->count(); ++i)
        ui->OvcCheckFeedlists->item(i)->setCheckState(select ? Qt::Checked : Qt::Unchecked);
    ApplyTickCommands(*ui->OvcCheckFeedlists, ui->btnSelectAll, ui->btnDeSelectAll);
}

}  // namespace havrion
