// The allocation page of the horse window.

#include "windows/horse/horseallocationpage.h"

#include "feeds_xml/feedkilos.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "feeds/feedtexts.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hestfeedingsource.h"
#include "horses/hestforing.h"
#include "ui_horseallocationpage.h"
#include "widgets/entergrid.h"
#include "widgets/picturelabel.h"
#include "widgets/spinbuttons.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horsecharts.h"

namespace havrion {
namespace {

constexpr int kDMBarWidth = 400;
constexpr int kDMBarHeight = 44;

}  // namespace

// ---- AllocationAmountDelegate -------------------------------------------------------------

AllocationAmountDelegate::AllocationAmountDelegate(const QString &editorName, QObject *parent)
    : QStyledItemDelegate(parent), m_editorName(editorName)
{}

QWidget *AllocationAmountDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                const QModelIndex &) const
{
    auto *editor = new QDoubleSpinBox(parent);
    editor->setObjectName(m_editorName);
    // (Supplements are typed in grams, so they reach only a part of the kilos a file may give.)
    editor->setRange(0, MostKilosPerDay);
    editor->setDecimals(2);
    editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    editor->setAlignment(Qt::AlignCenter);
    return editor;
}

// ---- AllocationGrid -------------------------------------------------------------------

void AllocationGrid::dropEdit()
{
    if (state() != EditingState)
        return;
    QWidget *editor = QApplication::focusWidget();
    if (editor && isAncestorOf(editor))
        QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void AllocationGrid::commitEdit()
{
    QWidget *editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor)
        return;
    commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void AllocationGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex current = currentIndex();
    const bool lastRow = current.isValid() && model() && current.row() == model()->rowCount() - 1;
    TEnterGrid::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache && lastRow)
        setCurrentIndex(model()->index(0, current.column()));
}

// ---- AllocationModel -------------------------------------------------------------------

AllocationModel::AllocationModel(HorseAllocationSource &source, QObject *parent)
    : QAbstractTableModel(parent), m_source(source)
{}

AllocationModel::AllocationModel(THest &horse, QObject *parent)
    : QAbstractTableModel(parent), m_own(std::make_unique<THestFeedingSource>(horse, nullptr)), m_source(*m_own)
{}

AllocationModel::~AllocationModel() = default;

int AllocationModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_source.feedCount(); }

int AllocationModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 3; }

QVariant AllocationModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_source.feedCount())
        return {};
    switch (index.column()) {
    case 0: return role == Qt::DisplayRole ? QVariant(m_source.feedName(row)) : QVariant();
    case 1:
        if (role == Qt::DisplayRole)
            return ShownNumber(m_source.cellAmount(row), 2);
        if (role == Qt::EditRole)
            return m_source.cellAmount(row);
        if (role == Qt::BackgroundRole)
            return QColor(Qt::yellow);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    case 2: return role == Qt::DisplayRole ? QVariant(m_source.cellUnit(row)) : QVariant();
    default: return {};
    }
}

QVariant AllocationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return feedtexts::Voedernaam;
    case 1: return windowtexts::Hoeveelheid;
    case 2: return m_unitHeading;
    default: return QString();
    }
}

Qt::ItemFlags AllocationModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 1)
        f |= Qt::ItemIsEditable;
    return f;
}

bool AllocationModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.column() != 1)
        return false;
    bool ok = false;
    const double typed = value.toDouble(&ok);
    if (!ok || !m_source.storeCellAmount(index.row(), typed))
        return false;
    emit dataChanged(index, index);
    emit amountStored(index.row());
    return true;
}

void AllocationModel::reload()
{
    beginResetModel();
    endResetModel();
}

void AllocationModel::refreshAmounts()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 1), index(rowCount() - 1, 1));
}

// ---- HorseAllocationPage ---------------------------------------------------------------

HorseAllocationPage::HorseAllocationPage(HorseAllocationSource &source, const WindowServices &services, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseAllocationPage>()), m_source(source), m_services(services),
      m_model(new AllocationModel(source, this))
{
    setup();
}

HorseAllocationPage::HorseAllocationPage(THest &horse, const WindowServices &services, QWidget *parent)
    : HorseAllocationPage(std::make_unique<THestFeedingSource>(horse, nullptr), services, parent)
{}

HorseAllocationPage::HorseAllocationPage(std::unique_ptr<THestFeedingSource> own, const WindowServices &services,
                                         QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseAllocationPage>()), m_own(std::move(own)), m_source(*m_own),
      m_services(services), m_model(new AllocationModel(*m_own, this))
{
    setup();
}

void HorseAllocationPage::setup()
{
    ui->setupUi(this);
    otAllocations = ui->otAllocations;
    Spinner = ui->Spinner;
    btnSelectMoreFeeds = ui->btnSelectMoreFeeds;
    pnlNutrients = ui->pnlNutrients;
    imgNutrients = ui->imgAllocationNutrients;
    // The nutrient bars fill the width of their pane and scroll in its height: squeezed into
    // the height the page has left at the window's opening size they would be too small to read.
    QSizePolicy followsWidth = imgNutrients->sizePolicy();
    followsWidth.setHeightForWidth(true);
    imgNutrients->setSizePolicy(followsWidth);
    gbRationProfile = ui->gbRationProfile;
    PrisLbl = ui->PrisLbl;
    gbFeedDMAllocation = ui->gbFeedDMAllocation;
    imgTotalDMAllocation = ui->imgTotalDMAllocation;
    lblDMinRation = ui->lblDMinRation;
    lblRatio = ui->lblRatio;
    lbNutrientRatios = ui->lbNutrientRatios;
    // The ratios are at most six lines: the height beyond them goes to the nutrient bars.
    lbNutrientRatios->setMaximumHeight(6 * lbNutrientRatios->fontMetrics().lineSpacing() +
                                       2 * lbNutrientRatios->frameWidth() + 6);

    otAllocations->setModel(m_model);
    otAllocations->setItemDelegateForColumn(
        1, new AllocationAmountDelegate(QStringLiteral("otAllocationNumField"), otAllocations));
    otAllocations->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    connect(m_model, &AllocationModel::amountStored, this, &HorseAllocationPage::amountEdited);
    connect(Spinner, &TSpinButtons::upClicked, this, [this] { spin(true); });
    connect(Spinner, &TSpinButtons::downClicked, this, [this] { spin(false); });
    connect(btnSelectMoreFeeds, &QPushButton::clicked, this, &HorseAllocationPage::selectMoreFeeds);
    connect(otAllocations, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() == 1)
            return;
        QString html, caption;
        if (m_source.feedReport(index.row(), &html, &caption))
            VisHTMLText(m_services, html, caption, 0, false);
    });
    // The dry-matter check and the ratios exist only where the horse's model has them.
    if (!m_source.hasDryMatterCheck())
        for (QWidget *w : {static_cast<QWidget *>(gbFeedDMAllocation), static_cast<QWidget *>(lbNutrientRatios),
                           static_cast<QWidget *>(lblRatio)})
            w->hide();
}

HorseAllocationPage::~HorseAllocationPage()
{
    // The widgets read the page's source to the end: they go before it.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

bool HorseAllocationPage::hasKilos() const { return m_source.hasKilos(); }

void HorseAllocationPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeFeedCompChart();
}

// The pie goes into its pane the first time the page shows, with the ration's slices of
// the moment: a window that is never turned to this page loads no chart library and
// leaves no chart behind.
void HorseAllocationPage::placeFeedCompChart()
{
    if (m_chartPlaced)
        return;
    m_chartPlaced = true;
    const Result<HorseChartMaker *> &charts = HorseCharts();
    FeedCompChart = PlaceHorseChart(charts ? charts.value()->newPieChart(ui->FeedCompChartPane) : nullptr,
                                    ui->FeedCompChartPane, QStringLiteral("FeedCompChart"), charts.error());
    if (!FeedCompChart || !hasKilos())
        return;
    const RationProfile profile = m_source.rationProfile();
    if (profile.hasDryMatter)
        charts.value()->setPieSlices(FeedCompChart, profile.slices);
}

void HorseAllocationPage::fill()
{
    m_source.computeForAllocation();
    m_model->reload();
    otAllocations->setFocus();
    showNutrientPanel();
    if (hasKilos()) {
        m_source.adjustPasture();
        showRationProfile();
    }
    gbRationProfile->setVisible(hasKilos());
    gbFeedDMAllocation->setVisible(m_source.hasDryMatterCheck() && hasKilos());
    if (hasKilos())
        drawDMAllocation();
    showNutrientRatios();
}

void HorseAllocationPage::refresh()
{
    m_source.computeResult();
    // A feed that came or went elsewhere changes the rows; else the cells are read again.
    if (otAllocations->verticalHeader()->count() != m_model->rowCount())
        m_model->reload();
    else if (m_model->rowCount() > 0)
        emit m_model->dataChanged(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, 2));
    showNutrientPanel();
    gbRationProfile->setVisible(hasKilos());
    // A refresh follows a change made elsewhere (another window, the calculation): the
    // window shows it where it lies and does not come forward over the one in use.
    if (hasKilos())
        showRationProfile(false);
    gbFeedDMAllocation->setVisible(m_source.hasDryMatterCheck() && hasKilos());
    if (hasKilos())
        drawDMAllocation();
    showNutrientRatios();
}

void HorseAllocationPage::amountEdited(int)
{
    otAllocations->setUpdatesEnabled(false);
    m_source.computeResult();
    showRationProfile();
    otAllocations->setUpdatesEnabled(true);
    gbFeedDMAllocation->setVisible(m_source.hasDryMatterCheck() && hasKilos());
    drawDMAllocation();
    emit rationChanged();
    showNutrientRatios();
}

void HorseAllocationPage::spin(bool up)
{
    if (m_model->rowCount() == 0)
        return;
    otAllocations->dropEdit();
    QModelIndex current = otAllocations->currentIndex();
    if (!current.isValid())
        current = m_model->index(0, 1);
    otAllocations->setCurrentIndex(m_model->index(current.row(), 1));
    if (!m_source.spinFeed(current.row(), up))
        return;
    m_model->refreshAmounts();
    m_source.computeResult();
    showNutrientPanel();
    m_source.adjustPasture();
    showRationProfile();
    emit rationChanged();
    gbFeedDMAllocation->setVisible(m_source.hasDryMatterCheck() && hasKilos());
    drawDMAllocation();
    showNutrientRatios();
}

void HorseAllocationPage::finishEdit() { otAllocations->commitEdit(); }

void HorseAllocationPage::showNutrientPanel()
{
    const bool on = hasKilos();
    pnlNutrients->setVisible(on);
    lbNutrientRatios->setVisible(m_source.hasDryMatterCheck() && on);
    lblRatio->setVisible(m_source.hasDryMatterCheck() && on);
}

void HorseAllocationPage::showNutrientImage() { imgNutrients->setPicture(m_source.nutrientImage()); }

void HorseAllocationPage::showRationProfile(bool toFront)
{
    showNutrientPanel();
    showNutrientImage();
    gbRationProfile->setVisible(hasKilos());
    const RationProfile profile = m_source.rationProfile();
    if (!profile.hasDryMatter)
        return;
    // The text's lines end in CR.
    PrisLbl->setText(LabelText(profile.priceText.trimmed()));
    gbRationProfile->setTitle(profile.verdict);
    gbRationProfile->setStyleSheet(profile.verdictWarning
                                       ? QStringLiteral("QGroupBox { color: red; font-weight: bold; }")
                                       : QStringLiteral("QGroupBox { color: black; font-weight: normal; }"));
    if (FeedCompChart)
        HorseCharts().value()->setPieSlices(FeedCompChart, profile.slices);
    if (toFront)
        emit rationProfileShown();
}

void HorseAllocationPage::drawDMAllocation()
{
    if (!m_source.hasDryMatterCheck() || m_source.feedCount() == 0)
        return;
    if (m_dmBar.isNull())
        m_dmBar = QImage(kDMBarWidth, kDMBarHeight, QImage::Format_RGB32);
    const DMAllocation check = m_source.dryMatterCheck();
    DrawDMAllocation(m_dmBar, check, kDMBarHeight);
    imgTotalDMAllocation->setPixmap(QPixmap::fromImage(m_dmBar));
    gbFeedDMAllocation->show();
    lblDMinRation->setText(LabelText(check.text));
}

void HorseAllocationPage::showNutrientRatios()
{
    if (!lbNutrientRatios->isVisibleTo(this))
        return;
    lbNutrientRatios->clear();
    lbNutrientRatios->addItems(m_source.nutrientRatios());
}

}  // namespace havrion
