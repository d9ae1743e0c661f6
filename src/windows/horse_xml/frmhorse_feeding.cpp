// The feeding pages of the XML model's horse window: the feed choice from the stable's
// feed list, the kilos per day of the horse's feeds (grams for supplements) and the ration
// with its prices and the ration sheet.

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "foundation/feedconstants.h"
#include "foundation/textroutines.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"
#include "horses_xml/stable.h"
#include "widgets/radiogroup.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

namespace T = HorseScreenTexts;

namespace {

constexpr int FeedNumberRole = Qt::UserRole + 1;

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

void TfrmHorse::buildFeedingPages()
{
    // Feed choice: the stable's feeds by class, ticked when the horse has them, and the
    // horse's own list beside them.
    auto *choice = new QWidget(ui->saSelectFeedsContents);
    choice->setObjectName(QStringLiteral("grbForValg"));
    auto *choiceLay = new QHBoxLayout(choice);
    tvFeeds = new QTreeWidget(choice);
    tvFeeds->setObjectName(QStringLiteral("tvFeeds"));
    tvFeeds->setHeaderHidden(true);
    choiceLay->addWidget(tvFeeds, 3);
    auto *right = new QVBoxLayout;
    lbHestensForliste = new QListWidget(choice);
    lbHestensForliste->setObjectName(QStringLiteral("lbHestensForliste"));
    right->addWidget(lbHestensForliste, 1);
    gbAdjustGrazing = new QGroupBox(T::PaardInDeWei, choice);
    gbAdjustGrazing->setObjectName(QStringLiteral("gbAdjustGrazing"));
    auto *grazing = new QFormLayout(gbAdjustGrazing);
    nfBeitetimer = new QSpinBox(gbAdjustGrazing);
    nfBeitetimer->setObjectName(QStringLiteral("nfBeitetimer"));
    nfBeitetimer->setRange(0, 24);
    grazing->addRow(T::Graastijd, nfBeitetimer);
    rgrBeiteRikelighet = new TRadioGroup(gbAdjustGrazing);
    rgrBeiteRikelighet->setObjectName(QStringLiteral("rgrBeiteRikelighet"));
    rgrBeiteRikelighet->setTitle(T::HoeveelheidGras);
    rgrBeiteRikelighet->setColumns(3);
    rgrBeiteRikelighet->setItems(T::GrasItems);
    grazing->addRow(rgrBeiteRikelighet);
    lblDMInntak = new QLabel(gbAdjustGrazing);
    lblDMInntak->setObjectName(QStringLiteral("lblDMInntak"));
    grazing->addRow(lblDMInntak);
    right->addWidget(gbAdjustGrazing);
    connect(nfBeitetimer, &QSpinBox::valueChanged, this, &TfrmHorse::pastureEdited);
    connect(rgrBeiteRikelighet, &TRadioGroup::itemIndexChanged, this, &TfrmHorse::pastureEdited);
    btnForvalgOK = new QPushButton(QStringLiteral("OK"), choice);
    btnForvalgOK->setObjectName(QStringLiteral("btnForvalgOK"));
    right->addWidget(btnForvalgOK);
    choiceLay->addLayout(right, 2);
    ui->lay_tsSelectFeeds->addWidget(choice, 1);
    connect(tvFeeds, &QTreeWidget::itemChanged, this, &TfrmHorse::feedItemChanged);
    connect(btnForvalgOK, &QPushButton::clicked, this, [this] {
        SetTabVisibility();
        if (ui->pcForing->isTabVisible(ui->pcForing->indexOf(ui->tsAllocateFeed)))
            ui->pcForing->setCurrentWidget(ui->tsAllocateFeed);
    });

    // Allocation: one row a feed, the amount typed in place.
    otAllocations = new QTableWidget(0, 3, ui->saAllocateFeedContents);
    otAllocations->setObjectName(QStringLiteral("otAllocations"));
    otAllocations->setHorizontalHeaderLabels({T::Voer, T::Hoeveelheid, QString()});
    otAllocations->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    otAllocations->verticalHeader()->hide();
    ui->lay_tsAllocateFeed->addWidget(otAllocations, 1);
    connect(otAllocations, &QTableWidget::cellChanged, this, &TfrmHorse::allocationEdited);

    // Ration: amounts and prices, the price per kilo typed in place, and the ration sheet.
    otRation = new QTableWidget(0, 3, ui->tsForplan);
    otRation->setObjectName(QStringLiteral("otRation"));
    otRation->setHorizontalHeaderLabels({T::Voer, T::Prijs, T::PrijsPerKg});
    otRation->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    otRation->verticalHeader()->hide();
    wbForplan = new QTextBrowser(ui->tsForplan);
    wbForplan->setObjectName(QStringLiteral("wbForplan"));
    ui->lay_tsForplan->insertWidget(2, otRation, 1);
    ui->lay_tsForplan->insertWidget(3, wbForplan, 2);
    connect(otRation, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (m_filling || !HO || column != 2)
            return;
        const int number = otRation->item(row, 0)->data(FeedNumberRole).toInt();
        double price = 0;
        if (TFeedInfo *info = HO->FeedList().GetInfo(number);
            info && TryTextToFloat(otRation->item(row, column)->text(), price) && price >= 0) {
            info->SetPrice(price);
            HO->MarkChanged();
        }
        enterRationPage();
    });
}

// ---- Feed choice ------------------------------------------------------------------------

void TfrmHorse::prepareFeedChoice()
{
    fillFeedTree();
    fillHorseFeedList();
    showPasture();
}

void TfrmHorse::showPasture()
{
    m_filling = true;
    // The box serves a horse with a pasture feed in its list.
    gbAdjustGrazing->setEnabled(HO->FeedList().HasPastureFeed());
    nfBeitetimer->setValue(HO->Data.HoursOnPasture);
    const double factor = HO->Data.UserDefPastureQualityFactor;
    rgrBeiteRikelighet->setItemIndex(factor >= 1.0 ? 0 : factor >= 0.7 ? 1 : 2);
    lblDMInntak->setText(HO->IsOnPasture() ? FloatToFixedPadded(5, 2, HO->PastureDMIntake()).trimmed() +
                                                 QStringLiteral(" kg ") + LowerFirst(T::DrogeStof)
                                           : QString());
    m_filling = false;
}

void TfrmHorse::pastureEdited()
{
    if (m_filling || !HO)
        return;
    HO->Data.HoursOnPasture = nfBeitetimer->value();
    HO->Data.UserDefPastureQualityFactor =
        PastureQualityFactor(rgrBeiteRikelighet->itemIndex(), HO->Data.UserDefPastureQualityFactor);
    AdjustPastureKilos(*HO);
    HO->MarkChanged();
    showPasture();
    SetTabVisibility();
}

void TfrmHorse::fillFeedTree()
{
    m_filling = true;
    tvFeeds->clear();
    const TStable *stable = HO->OwnerStablePtr;
    if (!stable) {
        m_filling = false;
        return;
    }
    const TFeedList &shown = stable->FeedList();
    auto *root = new QTreeWidgetItem(tvFeeds, {shown.FeedListName});
    root->setFlags(Qt::ItemIsEnabled);
    // Classes in their own order, feeds by name under them.
    std::map<int, QTreeWidgetItem *> classes;
    std::map<int, std::multimap<QString, std::pair<int, QString>>> feeds;
    for (const int number : shown.FeedNumbers())
        if (const FeedPtr feed = shown.GetFeed(number))
            feeds[FeedClassOfType(int(feed->FeedType()))].emplace(feed->FeedName().toLower(),
                                                                  std::make_pair(number, feed->FeedName()));
    for (const auto &[feedClass, members] : feeds) {
        auto *node = new QTreeWidgetItem(root, {FeedClassText(feedClass)});
        node->setFlags(Qt::ItemIsEnabled);
        classes[feedClass] = node;
        for (const auto &entry : members) {
            auto *item = new QTreeWidgetItem(node, {entry.second.second});
            item->setData(0, FeedNumberRole, entry.second.first);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(0, HO->FeedList().HasFeed(entry.second.first) ? Qt::Checked : Qt::Unchecked);
        }
    }
    tvFeeds->expandAll();
    m_filling = false;
}

void TfrmHorse::fillHorseFeedList()
{
    QStringList names;
    HO->FeedList().GetFeedNamesTypeSortedAsStringList(names);
    lbHestensForliste->clear();
    lbHestensForliste->addItems(names);
}

void TfrmHorse::feedItemChanged(QTreeWidgetItem *item)
{
    if (m_filling || !HO || !item->data(0, FeedNumberRole).isValid() || !HO->OwnerStablePtr)
        return;
    const int number = item->data(0, FeedNumberRole).toInt();
    TFeedList &own = HO->FeedList();
    if (item->checkState(0) == Qt::Checked && !own.HasFeed(number)) {
        std::unique_ptr<TFeedInfo> copy = HO->OwnerStablePtr->FeedList().GetInfoCopy(number);
        if (!copy)
            return;
        copy->SetSelected(true);
        own.Add(number, std::move(copy));
    } else if (item->checkState(0) != Qt::Checked && own.HasFeed(number)) {
        own.Remove(number);
    } else {
        return;
    }
    own.SetLastUpdated(clock().now());
    HO->MarkChanged();
    fillHorseFeedList();
    showPasture();
    SetTabVisibility();
}

// ---- Allocation -------------------------------------------------------------------------

void TfrmHorse::FillAllocationPage()
{
    if (HO->FeedList().TotalKiloFeed() > 0 && AdjustPastureKilos(*HO))
        HO->MarkChanged();
    m_filling = true;
    const QList<HorseFeedRow> rows = HorseFeedRows(HO->FeedList());
    otAllocations->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const HorseFeedRow &row = rows[r];
        QTableWidgetItem *name = readOnlyItem(row.name);
        name->setData(FeedNumberRole, row.feedNumber);
        otAllocations->setItem(r, 0, name);
        auto *amount = new QTableWidgetItem(FloatToFixedPadded(7, 2, AllocationShownAmount(row)).trimmed());
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        otAllocations->setItem(r, 1, amount);
        otAllocations->setItem(r, 2, readOnlyItem(AllocationUnit(row)));
    }
    m_filling = false;
}

void TfrmHorse::allocationEdited(int row, int column)
{
    if (m_filling || !HO || column != 1)
        return;
    const int number = otAllocations->item(row, 0)->data(FeedNumberRole).toInt();
    const QList<HorseFeedRow> rows = HorseFeedRows(HO->FeedList());
    double typed = 0;
    TFeedInfo *info = HO->FeedList().GetInfo(number);
    for (const HorseFeedRow &r : rows)
        if (r.feedNumber == number && info && TryTextToFloat(otAllocations->item(row, column)->text(), typed)) {
            info->SetKilo(AllocationKilos(r, typed));
            info->SetSelected(true);
            HO->FeedList().SetLastUpdated(clock().now());
            AdjustPastureKilos(*HO);
            HO->MarkChanged();
        }
    FillAllocationPage();
    SetTabVisibility();
}

// ---- Ration -----------------------------------------------------------------------------

void TfrmHorse::enterRationPage()
{
    ControlsToHorse();
    HO->BeregnBehov();
    fillRationTable();
    const TFeedList &list = HO->FeedList();
    // A price of 0 leaves the price line as it was.
    if (list.RationPrice() != 0) {
        ui->navnlabel->setText(list.RationPriceInfo());
        ui->navnlabel->setStyleSheet(QStringLiteral("color: red;"));
    }
    ui->TilstandsLabel->setText(HorseScreenStatusLine(*HO).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    wbForplan->setHtml(HO->RationSimpleAsHTML());
}

void TfrmHorse::fillRationTable()
{
    m_filling = true;
    const QList<HorseFeedRow> rows = HorseFeedRows(HO->FeedList());
    otRation->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const HorseFeedRow &row = rows[r];
        QTableWidgetItem *amount = readOnlyItem(RationAmountText(row));
        amount->setData(FeedNumberRole, row.feedNumber);
        otRation->setItem(r, 0, amount);
        QTableWidgetItem *dayPrice = readOnlyItem(RationDayPriceText(row));
        dayPrice->setTextAlignment(Qt::AlignCenter);
        otRation->setItem(r, 1, dayPrice);
        otRation->setItem(r, 2, new QTableWidgetItem(FloatToFixedPadded(6, 2, row.price).trimmed()));
    }
    m_filling = false;
}

}  // namespace havrion
