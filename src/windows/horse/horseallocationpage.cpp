// The allocation page of the horse window.

#include "windows/horse/horseallocationpage.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forrapporter.h"
#include "foundation/clock.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "ui_horseallocationpage.h"
#include "widgets/entergrid.h"
#include "widgets/spinbuttons.h"
#include "windows/common/info_child.h"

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
    editor->setRange(0, 9999.99);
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

void AllocationGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex current = currentIndex();
    const bool lastRow = current.isValid() && model() && current.row() == model()->rowCount() - 1;
    TEnterGrid::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache && lastRow)
        setCurrentIndex(model()->index(0, current.column()));
}

// ---- AllocationModel -------------------------------------------------------------------

AllocationModel::AllocationModel(THest &horse, QObject *parent) : QAbstractTableModel(parent), m_horse(horse) {}

int AllocationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_horse.ForListe()->AntallFor();
}

int AllocationModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 3; }

QVariant AllocationModel::data(const QModelIndex &index, int role) const
{
    const TFor *feed = m_horse.ForListe()->GetFor(index.row());
    if (!feed)
        return {};
    switch (index.column()) {
    case 0: return role == Qt::DisplayRole ? QVariant(feed->Fornavn()) : QVariant();
    case 1:
        if (role == Qt::DisplayRole)
            return QLocale().toString(MengdeICelle(*feed), 'f', 2);
        if (role == Qt::EditRole)
            return MengdeICelle(*feed);
        if (role == Qt::BackgroundRole)
            return QColor(Qt::yellow);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    case 2: return role == Qt::DisplayRole ? QVariant(MengdeEnhet(*feed)) : QVariant();
    default: return {};
    }
}

QVariant AllocationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return foringtekster::Voedernaam;
    case 1: return foringtekster::Hoeveelheid;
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
    TFor *feed = m_horse.ForListe()->GetFor(index.row());
    bool ok = false;
    const double typed = value.toDouble(&ok);
    if (!feed || !ok || !LagreMengdeFraCelle(*feed, typed))
        return false;
    m_horse.ForListe()->SetEndretDato(clock().now());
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

HorseAllocationPage::HorseAllocationPage(THest &horse, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseAllocationPage>()), m_horse(horse),
      m_model(new AllocationModel(horse, this))
{
    ui->setupUi(this);
    otAllocations = ui->otAllocations;
    Spinner = ui->Spinner;
    btnSelectMoreFeeds = ui->btnSelectMoreFeeds;
    pnlNutrients = ui->pnlNutrients;
    imgNutrients = ui->imgAllocationNutrients;
    gbRationProfile = ui->gbRationProfile;
    PrisLbl = ui->PrisLbl;
    FeedCompChart = ui->FeedCompChart;
    gbFeedDMAllocation = ui->gbFeedDMAllocation;
    imgTotalDMAllocation = ui->imgTotalDMAllocation;
    lblDMinRation = ui->lblDMinRation;
    lblRatio = ui->lblRatio;
    lbNutrientRatios = ui->lbNutrientRatios;

    otAllocations->setModel(m_model);
    otAllocations->setItemDelegateForColumn(
        1, new AllocationAmountDelegate(QStringLiteral("otAllocationNumField"), otAllocations));
    otAllocations->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pie = new QPieSeries;
    auto *chart = new QChart;
    chart->addSeries(m_pie);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundVisible(false);
    FeedCompChart->setChart(chart);

    connect(m_model, &AllocationModel::amountStored, this, &HorseAllocationPage::amountEdited);
    connect(Spinner, &TSpinButtons::upClicked, this, [this] { spin(true); });
    connect(Spinner, &TSpinButtons::downClicked, this, [this] { spin(false); });
    connect(btnSelectMoreFeeds, &QPushButton::clicked, this, &HorseAllocationPage::selectMoreFeeds);
    connect(otAllocations, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() == 1)
            return;
        if (const TFor *feed = m_horse.ForListe()->GetFor(index.row()))
            VisHTMLText(GetAnalyserCompleteAsHTML(*feed), feed->Fornavn(), 0, false);
    });
}

HorseAllocationPage::~HorseAllocationPage() = default;

bool HorseAllocationPage::hasKilos() const { return m_horse.ForListe()->KiloFormiddelTotalt() > 0; }

void HorseAllocationPage::fill()
{
    m_horse.ControlsToHorse();
    m_horse.Beregnbehov();
    m_horse.Beregnresultat();
    m_model->reload();
    otAllocations->setFocus();
    showNutrientPanel();
    if (hasKilos()) {
        JusterBeiteInntak(m_horse);
        showRationProfile();
    }
    gbRationProfile->setVisible(hasKilos());
    gbFeedDMAllocation->setVisible(hasKilos());
    if (hasKilos())
        drawDMAllocation();
    showNutrientRatios();
}

void HorseAllocationPage::amountEdited(int)
{
    otAllocations->setUpdatesEnabled(false);
    m_horse.Beregnresultat();
    showRationProfile();
    otAllocations->setUpdatesEnabled(true);
    gbFeedDMAllocation->setVisible(hasKilos());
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
    TFor *feed = m_horse.ForListe()->GetFor(current.row());
    if (!feed)
        return;
    SpinnerStep(*m_horse.ForListe(), *feed, up);
    m_model->refreshAmounts();
    m_horse.Beregnresultat();
    showNutrientPanel();
    JusterBeiteInntak(m_horse);
    showRationProfile();
    emit rationChanged();
    gbFeedDMAllocation->setVisible(hasKilos());
    drawDMAllocation();
    showNutrientRatios();
}

void HorseAllocationPage::showNutrientPanel()
{
    const bool on = hasKilos();
    pnlNutrients->setVisible(on);
    lbNutrientRatios->setVisible(on);
    lblRatio->setVisible(on);
}

void HorseAllocationPage::showNutrientImage()
{
    m_horse.DrawGraphicRationImage();
    imgNutrients->setPixmap(QPixmap::fromImage(m_horse.bmpNutrientGraphics));
}

void HorseAllocationPage::showRationProfile()
{
    showNutrientPanel();
    showNutrientImage();
    gbRationProfile->setVisible(hasKilos());
    const RationProfile profile = BeregnRationProfile(m_horse);
    if (!profile.hasDryMatter)
        return;
    PrisLbl->setText(profile.priceText.trimmed());
    gbRationProfile->setTitle(profile.verdict);
    gbRationProfile->setStyleSheet(profile.verdictWarning
                                       ? QStringLiteral("QGroupBox { color: red; font-weight: bold; }")
                                       : QStringLiteral("QGroupBox { color: black; font-weight: normal; }"));
    m_pie->clear();
    for (const DietPieSlice &s : profile.slices) {
        QPieSlice *slice = m_pie->append(QString(s.label).replace(QLatin1Char('\r'), QLatin1Char('\n')), s.percent);
        slice->setColor(s.colour);
        slice->setLabelVisible(true);
    }
}

void HorseAllocationPage::drawDMAllocation()
{
    if (m_horse.ForListe()->AntallFor() == 0)
        return;
    if (m_dmBar.isNull())
        m_dmBar = QImage(kDMBarWidth, kDMBarHeight, QImage::Format_RGB32);
    const DMAllocation check = BeregnDMAllocation(m_horse);
    DrawDMAllocation(m_dmBar, check, kDMBarHeight);
    imgTotalDMAllocation->setPixmap(QPixmap::fromImage(m_dmBar));
    gbFeedDMAllocation->setTitle(foringtekster::DsControle);
    gbFeedDMAllocation->show();
    lblDMinRation->setText(QString(check.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void HorseAllocationPage::showNutrientRatios()
{
    if (!lbNutrientRatios->isVisibleTo(this))
        return;
    lbNutrientRatios->clear();
    lbNutrientRatios->addItems(NutrientRatioLines(m_horse));
}

}  // namespace havrion
