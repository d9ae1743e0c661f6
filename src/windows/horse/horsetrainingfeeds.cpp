// The feed table and energy picture of the horse window's training page.

#include "windows/horse/horsetrainingfeeds.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <algorithm>

#include "horses/feedingpagesources.h"
#include "horses/hestforing.h"
#include "horses/trainingrules.h"
#include "ui_horsetrainingfeeds.h"
#include "widgets/spinbuttons.h"
#include "windows/common/info_child.h"
#include "windows/horse/horseallocationpage.h"

namespace havrion {
namespace {

constexpr int kEnergyBarWidth = 375;
constexpr int kEnergyBarHeight = 48;

}  // namespace

HorseTrainingFeeds::HorseTrainingFeeds(std::unique_ptr<TrainingSource> horse, const WindowServices &services,
                                       QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseTrainingFeeds>()), m_horse(std::move(horse)), m_services(services),
      m_model(new AllocationModel(m_horse->feeds(), this))
{
    ui->setupUi(this);
    ui->otAllocations2->setModel(m_model);
    ui->otAllocations2->setItemDelegateForColumn(
        1, new AllocationAmountDelegate(QStringLiteral("otallocationsNumField2"), ui->otAllocations2));
    // The amount column as wide as its heading, so that the heading is read in full.
    QHeaderView *header = ui->otAllocations2->horizontalHeader();
    ui->otAllocations2->setColumnWidth(0, 212);
    ui->otAllocations2->setColumnWidth(1, std::max(53, header->sectionSizeHint(1)));
    ui->otAllocations2->setColumnWidth(2, 27);
    ui->otAllocations2->setMinimumWidth(
        std::max(304, 212 + ui->otAllocations2->columnWidth(1) + 27 + 2 * ui->otAllocations2->frameWidth()));

    connect(m_model, &AllocationModel::amountStored, this, &HorseTrainingFeeds::amountStored);
    connect(ui->Spinner2, &TSpinButtons::upClicked, this, [this] { spin(true); });
    connect(ui->Spinner2, &TSpinButtons::downClicked, this, [this] { spin(false); });
    connect(ui->otAllocations2, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() == 1 || !m_horse->alive())
            return;
        QString html;
        QString caption;
        if (m_horse->feeds().feedReport(index.row(), &html, &caption))
            VisHTMLText(m_services, html, caption, 0, false);
    });
}

HorseTrainingFeeds::~HorseTrainingFeeds() = default;

bool HorseTrainingFeeds::showsPicture() const
{
    return m_horse->alive() && m_horse->keepsEnergyFigures() && m_horse->feeds().feedCount() > 0;
}

void HorseTrainingFeeds::fill()
{
    if (!m_horse->alive())
        return;
    m_model->reload();
    const int feeds = m_horse->feeds().feedCount();
    m_rows = feeds;
    const bool any = feeds > 0;
    for (QWidget *w : {static_cast<QWidget *>(ui->otAllocations2), static_cast<QWidget *>(ui->Spinner2)})
        w->setVisible(any);
    const bool picture = showsPicture();
    for (QWidget *w :
         {ui->paTraining, static_cast<QWidget *>(ui->lblRoughage), static_cast<QWidget *>(ui->lblConcentrate),
          static_cast<QWidget *>(ui->shRoughage), static_cast<QWidget *>(ui->shConcentrate)})
        w->setVisible(picture);
    const int rowHeight = ui->otAllocations2->verticalHeader()->defaultSectionSize();
    ui->otAllocations2->setFixedHeight(ui->otAllocations2->horizontalHeader()->sizeHint().height() + rowHeight * feeds +
                                       5);
}

void HorseTrainingFeeds::refreshAmounts()
{
    if (!m_horse->alive())
        return;
    if (m_horse->feeds().feedCount() != m_rows)
        fill();
    else
        m_model->refreshAmounts();
    drawTrainingEnergyBar();
}

void HorseTrainingFeeds::drawTrainingEnergyBar()
{
    if (!showsPicture())
        return;
    if (m_energyBar.isNull())
        m_energyBar = QImage(kEnergyBarWidth, kEnergyBarHeight, QImage::Format_RGB32);
    const TrainingEnergyBar bar = m_horse->energyBar();
    DrawTrainingEnergyBar(m_energyBar, bar, kEnergyBarHeight);
    ui->imgTraining->setPixmap(QPixmap::fromImage(m_energyBar));
    ui->imgTraining->setToolTip(bar.hint);
}

void HorseTrainingFeeds::finishEdit() { ui->otAllocations2->commitEdit(); }

void HorseTrainingFeeds::spin(bool up)
{
    if (!m_horse->alive() || m_model->rowCount() == 0)
        return;
    ui->otAllocations2->dropEdit();
    QModelIndex current = ui->otAllocations2->currentIndex();
    if (!current.isValid())
        current = m_model->index(0, 1);
    ui->otAllocations2->setCurrentIndex(m_model->index(current.row(), 1));
    HorseAllocationSource &feeds = m_horse->feeds();
    if (!feeds.spinFeed(current.row(), up))
        return;
    m_model->refreshAmounts();
    feeds.adjustPasture();
    feeds.computeResult();
    emit amountStepped();
}

}  // namespace havrion
