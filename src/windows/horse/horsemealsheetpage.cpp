#include "windows/horse/horsemealsheetpage.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "feeds/feedtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/usermessages.h"
#include "horses/mealsheet.h"
#include "horses/stallinforules.h"
#include "ui_horsemealsheetpage.h"
#include "widgets/spinbuttons.h"
#include "windows/common/info_child.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/mealchartprint.h"
#include "windows/stable/stableformparts.h"

namespace havrion {

namespace {

// The meal chart as the page shows it.
constexpr int kMealChartWidth = 900;
constexpr int kMealChartHeight = 560;

}  // namespace

// The feeds with what is not given yet (Feeds), or their kilos a meal (Meals). Until the
// page is filled, and after the feed choice closed, it holds one row at most.
class MealSheetModel : public QAbstractTableModel {
public:
    enum Kind { Feeds, Meals };
    MealSheetModel(MealSheetSource &horse, Kind kind, QObject *parent)
        : QAbstractTableModel(parent), m_horse(horse), m_kind(kind)
    {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        const int feeds = m_horse.alive() ? m_horse.feedCount() : 0;
        return m_cut ? std::min(feeds, 1) : feeds;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        return m_kind == Feeds ? 3 : m_meals;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const MealSplitFeed *feed = m_horse.alive() ? m_horse.feed(index.row()) : nullptr;
        if (!feed)
            return {};
        if (m_kind == Feeds) {
            if (role != Qt::DisplayRole)
                return {};
            switch (index.column()) {
            case 0: return feed->name();
            case 1: return UndistributedText(*feed);
            default: return MealUnitText(*feed);
            }
        }
        switch (role) {
        case Qt::DisplayRole: return ShownNumber(MealCellValue(*feed, index.column()), 2);
        case Qt::EditRole: return MealCellValue(*feed, index.column());
        case Qt::BackgroundRole: return QColor(Qt::white);
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        if (m_kind == Meals)
            return MealHeading(section);
        switch (section) {
        case 0: return feedtexts::Voedernaam;
        case 1: return windowtexts::NietGegeven;
        default: return QString();
        }
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_kind == Meals && index.isValid())
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        MealSplitFeed *feed = m_horse.alive() ? m_horse.feed(index.row()) : nullptr;
        bool ok = false;
        const double typed = value.toDouble(&ok);
        if (m_kind != Meals || role != Qt::EditRole || !feed || !ok)
            return false;
        SetMealAmount(*feed, m_meals, index.column(), typed / MealDisplayFactor(*feed));
        emit dataChanged(index, index);
        if (m_stored)
            m_stored();
        return true;
    }

    void reload(int meals, bool cut)
    {
        beginResetModel();
        m_meals = meals;
        m_cut = cut;
        endResetModel();
    }
    void repaint()
    {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    void onStored(std::function<void()> step) { m_stored = std::move(step); }

private:
    MealSheetSource &m_horse;
    Kind m_kind;
    int m_meals = 0;
    bool m_cut = true;
    std::function<void()> m_stored;
};

THorseMealSheetPage::THorseMealSheetPage(std::unique_ptr<MealSheetSource> horse, const WindowServices &services,
                                         QWidget *parent)
    : QWidget(parent), m_horse(std::move(horse)), ui(std::make_unique<Ui::HorseMealSheetPage>()),
      m_feeds(new MealSheetModel(*m_horse, MealSheetModel::Feeds, this)),
      m_meals(new MealSheetModel(*m_horse, MealSheetModel::Meals, this)), m_services(services)
{
    ui->setupUi(this);
    ui->otFeeds->setModel(m_feeds);
    ui->otMealSheet->setModel(m_meals);
    ui->otMealSheet->setItemDelegate(new AllocationAmountDelegate(QStringLiteral("nf_MealSheet"), ui->otMealSheet));
    ui->otFeeds->horizontalHeader()->setStretchLastSection(false);
    ui->otMealTimes->horizontalHeader()->setObjectName(QStringLiteral("otMealTimes_ColHead"));
    ui->otMealTimes->setHorizontalHeaderLabels(MealTableHeadings());
    ui->paMealSheetBrowser->hide();
    ui->lblTooMuchStarch->hide();
    ui->btnHelp_Starch->hide();
    ui->btnHelp_Starch->setToolTip(horsetexts::Help + QStringLiteral(": ") + ExtraNutrientName(ShownCountry(), 2));

    m_meals->onStored([this] {
        m_horse->amountsChanged();
        m_feeds->repaint();
        UpdateMealButtons();
    });
    // The two tables always have the same active row.
    connect(ui->otFeeds->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { selectRow(current.row()); });
    connect(ui->otMealSheet->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { selectRow(current.row(), current.column()); });
    connect(ui->btnFordelLikt, &QPushButton::clicked, this, &THorseMealSheetPage::btnFordelLiktClick);
    connect(ui->btnGiResten, &QPushButton::clicked, this, &THorseMealSheetPage::btnGiRestenClick);
    connect(ui->btnNullstill, &QPushButton::clicked, this, &THorseMealSheetPage::btnNullstillClick);
    connect(ui->OvcSpinner1, &TSpinButtons::upClicked, this, [this] { spinnerClick(true); });
    connect(ui->OvcSpinner1, &TSpinButtons::downClicked, this, [this] { spinnerClick(false); });
    connect(ui->btnShowWB, &QPushButton::clicked, this, [this] { btnShowWBClick(false); });
    connect(ui->btnPrintMealChart, &QPushButton::clicked, this, [this] { btnShowWBClick(true); });
    connect(ui->btnStableFeedingHours, &QPushButton::clicked, this, &THorseMealSheetPage::btnStableFeedingHoursClick);
    connect(ui->btnHelp_Starch, &QPushButton::clicked, this, &THorseMealSheetPage::btnHelp_StarchClick);
    showMealTimesButton();
}

void THorseMealSheetPage::showMealTimesButton()
{
    // Where the horse's model keeps its meal times elsewhere, the button says so from the
    // start, not only once the sheet was filled.
    const bool mealTimes = m_horse->alive() && m_horse->canOpenStableMealTimes();
    ui->btnStableFeedingHours->setEnabled(mealTimes);
    ui->btnStableFeedingHours->setToolTip(mealTimes ? QString() : windowtexts::NietBeschikbaar);
}

THorseMealSheetPage::~THorseMealSheetPage() = default;

void THorseMealSheetPage::fill(bool shopMode)
{
    m_shopMode = shopMode;
    if (!m_horse->alive() || !m_horse->fill(shopMode))
        return;
    ui->paMealSheetBrowser->hide();
    showMealHours();
    // In shop mode the shop's meal-times button and hours (put on this page by the shop)
    // stand in for the stable's.
    ui->lblMealTimes->setVisible(!shopMode);
    ui->btnStableFeedingHours->setVisible(!shopMode);
    showMealTimesButton();
    // The shop puts its button on the meal page that holds this sheet.
    QWidget *mealPage = parentWidget();
    if (shopMode && mealPage)
        if (auto *shopButton = mealPage->findChild<QPushButton *>(QStringLiteral("btnShopMealTimes")))
            connect(shopButton, &QPushButton::clicked, this, &THorseMealSheetPage::shopMealTimesChanged,
                    Qt::UniqueConnection);
    const int meals = m_horse->mealCount();
    m_feeds->reload(meals, false);
    m_meals->reload(meals, false);
    sizeTables();
    if (m_feeds->rowCount() > 0)
        selectRow(0, 0);
    ui->otMealSheet->setFocus();
    ui->btnFordelLikt->setEnabled(true);
    ui->btnGiResten->setEnabled(true);
    // Without meals, or without feeds to split, there is nothing to distribute.
    ui->gbFeedDistribution->setVisible(meals > 0 && m_feeds->rowCount() > 0);
    rowChanged();
    ShowStarchWarning();
}

void THorseMealSheetPage::cutTables()
{
    const int meals = m_meals->columnCount();
    m_feeds->reload(meals, true);
    m_meals->reload(meals, true);
}

void THorseMealSheetPage::sizeTables()
{
    // Ten rows at most in view; every meal column as wide as the first.
    auto fit = [](QTableView *table, int rows) {
        const int shown = std::max(1, std::min(rows, 10));
        table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                              table->verticalHeader()->defaultSectionSize() * shown + 2 * table->frameWidth() + 5);
    };
    fit(ui->otFeeds, m_feeds->rowCount());
    fit(ui->otMealSheet, m_meals->rowCount());
    ui->otFeeds->resizeColumnsToContents();
    ui->otFeeds->setColumnWidth(0, std::max(ui->otFeeds->columnWidth(0), 160));
    int feedsWidth = 2 * ui->otFeeds->frameWidth() + 4;
    for (int c = 0; c < m_feeds->columnCount(); ++c)
        feedsWidth += ui->otFeeds->columnWidth(c);
    ui->otFeeds->setFixedWidth(feedsWidth);
    const int column = std::max(ui->otMealSheet->fontMetrics().horizontalAdvance(MealHeading(kMaxMeals - 1)) + 16, 80);
    for (int c = 0; c < m_meals->columnCount(); ++c)
        ui->otMealSheet->setColumnWidth(c, column);
    ui->otMealSheet->setFixedWidth(column * m_meals->columnCount() + 2 * ui->otMealSheet->frameWidth() + 20);
}

int THorseMealSheetPage::activeRow() const { return ui->otMealSheet->currentIndex().row(); }

int THorseMealSheetPage::activeMeal() const { return std::max(0, ui->otMealSheet->currentIndex().column()); }

MealSplitFeed *THorseMealSheetPage::activeFeed() const
{
    return m_horse->alive() ? m_horse->feed(activeRow()) : nullptr;
}

void THorseMealSheetPage::amountsChanged()
{
    m_horse->amountsChanged();
    UpdateMealButtons();
    repaintTables();
}

void THorseMealSheetPage::selectRow(int row, int column)
{
    if (m_syncing || row < 0)
        return;
    m_syncing = true;
    const int meal = column >= 0 ? column : std::max(0, ui->otMealSheet->currentIndex().column());
    ui->otFeeds->setCurrentIndex(m_feeds->index(row, 1));
    if (m_meals->columnCount() > 0)
        ui->otMealSheet->setCurrentIndex(m_meals->index(row, std::min(meal, m_meals->columnCount() - 1)));
    m_syncing = false;
    rowChanged();
}

void THorseMealSheetPage::rowChanged()
{
    const MealSplitFeed *feed = activeFeed();
    if (!feed)
        return;
    ui->btnFordelLikt->setEnabled(CanDistributeEvenly(*feed));
    ui->btnGiResten->setEnabled(CanGiveRest(*feed));
}

void THorseMealSheetPage::UpdateMealButtons()
{
    ui->paMealSheetBrowser->hide();
    const MealSplitFeed *feed = activeFeed();
    const bool rest = feed && CanGiveRest(*feed);
    ui->btnFordelLikt->setEnabled(rest);
    ui->btnGiResten->setEnabled(rest);
    ShowStarchWarning();
}

void THorseMealSheetPage::ShowStarchWarning()
{
    const QString warning = m_horse->alive() ? StarchWarningText(m_horse->starchStatus()) : QString();
    ui->lblTooMuchStarch->setText(warning);
    ui->lblTooMuchStarch->setVisible(!warning.isEmpty());
    ui->btnHelp_Starch->setVisible(!warning.isEmpty());
}

void THorseMealSheetPage::repaintTables()
{
    m_feeds->repaint();
    m_meals->repaint();
}

void THorseMealSheetPage::btnFordelLiktClick()
{
    ui->otMealSheet->dropEdit();
    MealSplitFeed *feed = activeFeed();
    if (!feed)
        return;
    DistributeEvenly(*feed, m_horse->mealCount());
    const int next = activeRow() + 1;
    amountsChanged();
    if (next < m_meals->rowCount())
        selectRow(next);
    ui->otMealSheet->setFocus();
}

void THorseMealSheetPage::btnGiRestenClick()
{
    ui->otMealSheet->dropEdit();
    MealSplitFeed *feed = activeFeed();
    if (!feed)
        return;
    GiveRest(*feed, m_horse->mealCount(), activeMeal());
    const int next = activeRow() + 1;
    amountsChanged();
    if (next < m_meals->rowCount())
        selectRow(next);
    ui->otMealSheet->setFocus();
}

void THorseMealSheetPage::btnNullstillClick()
{
    ui->otMealSheet->dropEdit();
    MealSplitFeed *feed = activeFeed();
    if (!feed)
        return;
    ResetMeals(*feed, m_horse->mealCount());
    amountsChanged();
    ui->otMealSheet->setFocus();
}

void THorseMealSheetPage::spinnerClick(bool up)
{
    ui->otMealSheet->dropEdit();
    MealSplitFeed *feed = activeFeed();
    if (!feed)
        return;
    StepMeal(*feed, m_horse->mealCount(), activeMeal(), up);
    amountsChanged();
}

void THorseMealSheetPage::btnShowWBClick(bool print, QPrinter *printer)
{
    if (!m_horse->alive())
        return;
    QImage chart(kMealChartWidth, kMealChartHeight, QImage::Format_RGB32);
    m_horse->drawMealChart(chart);
    ui->imgMealSheet->setPixmap(QPixmap::fromImage(chart));
    // The chart's area shows the whole height of the chart; the page scrolls to it where the
    // window is lower, and the grids above it keep their rows.
    const QMargins margins = ui->layMealSheetBrowser->contentsMargins();
    ui->paMealSheetBrowser->setMinimumHeight(chart.height() + margins.top() + margins.bottom() +
                                             2 * ui->paMealSheetBrowser->frameWidth() +
                                             style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    ui->paMealSheetBrowser->show();
    TellIfReportNotWritten(m_services.messages(), m_horse->writeFeedingBoard(m_shopMode));
    if (print)
        PrintMealchart(m_services.messages(), *m_horse, printer);
}

void THorseMealSheetPage::btnStableFeedingHoursClick()
{
    if (m_shopMode || !m_horse->alive() || !m_horse->canOpenStableMealTimes())
        return;
    m_horse->openStableMealTimes(m_services.messages());
}

void THorseMealSheetPage::shopMealTimesChanged()
{
    fill(m_shopMode);
    showMealHours();
}

void THorseMealSheetPage::showHorsesMealHours(const QString &hours)
{
    ui->lblMealTimes->setText(hours);
    showMealTimes();
}

void THorseMealSheetPage::showMealHours()
{
    ui->lblMealTimes->setText(m_horse->alive() ? m_horse->mealHours() : QString());
    showMealTimes();
}

void THorseMealSheetPage::showMealTimes()
{
    const QList<QStringList> rows = m_horse->alive() ? m_horse->mealTimeRows() : QList<QStringList>();
    QTableWidget *table = ui->otMealTimes;
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 2; ++c) {
            auto *item = new QTableWidgetItem(rows[r].value(c));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    // Rows as low as their text: the table stands beside the meal hours and should not
    // make the page taller than they do.
    const int line = table->fontMetrics().height() + 2;
    table->verticalHeader()->setDefaultSectionSize(line);
    table->verticalHeader()->setMinimumSectionSize(line);
    table->horizontalHeader()->setFixedHeight(line + 2);
    table->resizeColumnsToContents();
    int width = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    const int height = 2 * table->frameWidth() + table->horizontalHeader()->height() +
                       int(rows.size()) * table->verticalHeader()->defaultSectionSize();
    table->setFixedSize(width, height);
    ui->gbMealTimes->setVisible(!rows.isEmpty());
}

void THorseMealSheetPage::btnHelp_StarchClick()
{
    VisHelpScreenURL(m_services, ExtraNutrientName(ShownCountry(), 2), StarchHelpAddress());
}

}  // namespace havrion
