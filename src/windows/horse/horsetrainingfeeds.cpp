// The feed table and energy picture of the horse window's training page.

#include "windows/horse/horsetrainingfeeds.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forrapporter.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "ui_horsetrainingfeeds.h"
#include "widgets/spinbuttons.h"
#include "windows/common/info_child.h"
#include "windows/horse/horseallocationpage.h"

namespace havrion {
namespace {

constexpr int kEnergyBarWidth = 375;
constexpr int kEnergyBarHeight = 48;

}  // namespace

HorseTrainingFeeds::HorseTrainingFeeds(THest &horse, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseTrainingFeeds>()), m_horse(horse),
      m_model(new AllocationModel(horse, this))
{
    ui->setupUi(this);
    otAllocations2 = ui->otAllocations2;
    Spinner2 = ui->Spinner2;
    paTraining = ui->paTraining;
    imgTraining = ui->imgTraining;
    lblRoughage = ui->lblRoughage;
    lblConcentrate = ui->lblConcentrate;
    shRoughage = ui->shRoughage;
    shConcentrate = ui->shConcentrate;
    otAllocations2->setModel(m_model);
    otAllocations2->setItemDelegateForColumn(
        1, new AllocationAmountDelegate(QStringLiteral("otallocationsNumField2"), otAllocations2));
    otAllocations2->setColumnWidth(0, 212);
    otAllocations2->setColumnWidth(1, 53);
    otAllocations2->setColumnWidth(2, 27);

    connect(m_model, &AllocationModel::amountStored, this, &HorseTrainingFeeds::amountStored);
    connect(Spinner2, &TSpinButtons::upClicked, this, [this] { spin(true); });
    connect(Spinner2, &TSpinButtons::downClicked, this, [this] { spin(false); });
    connect(otAllocations2, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() == 1)
            return;
        if (const TFor *feed = m_horse.ForListe()->GetFor(index.row()))
            VisHTMLText(GetAnalyserCompleteAsHTML(*feed), feed->Fornavn(), 0, false);
    });
}

HorseTrainingFeeds::~HorseTrainingFeeds() = default;

void HorseTrainingFeeds::fill()
{
    m_model->reload();
    const int feeds = m_horse.ForListe()->AntallFor();
    const bool any = feeds > 0;
    for (QWidget *w : {static_cast<QWidget *>(otAllocations2), static_cast<QWidget *>(Spinner2), paTraining,
                       static_cast<QWidget *>(lblRoughage), static_cast<QWidget *>(lblConcentrate),
                       static_cast<QWidget *>(shRoughage), static_cast<QWidget *>(shConcentrate)})
        w->setVisible(any);
    const int rowHeight = otAllocations2->verticalHeader()->defaultSectionSize();
    otAllocations2->setFixedHeight(otAllocations2->horizontalHeader()->sizeHint().height() + rowHeight * feeds + 5);
}

void HorseTrainingFeeds::drawTrainingEnergyBar()
{
    if (m_horse.ForListe()->AntallFor() == 0)
        return;
    if (m_energyBar.isNull())
        m_energyBar = QImage(kEnergyBarWidth, kEnergyBarHeight, QImage::Format_RGB32);
    const TrainingEnergyBar bar = BeregnTrainingEnergyBar(m_horse);
    DrawTrainingEnergyBar(m_energyBar, bar, kEnergyBarHeight);
    imgTraining->setPixmap(QPixmap::fromImage(m_energyBar));
    imgTraining->setToolTip(bar.hint);
}

void HorseTrainingFeeds::spin(bool up)
{
    if (m_model->rowCount() == 0)
        return;
    otAllocations2->dropEdit();
    QModelIndex current = otAllocations2->currentIndex();
    if (!current.isValid())
        current = m_model->index(0, 1);
    otAllocations2->setCurrentIndex(m_model->index(current.row(), 1));
    TFor *feed = m_horse.ForListe()->GetFor(current.row());
    if (!feed)
        return;
    SpinnerStep(*m_horse.ForListe(), *feed, up);
    m_model->refreshAmounts();
    JusterBeiteInntak(m_horse);
    m_horse.Beregnresultat();
    emit amountStepped();
}

}  // namespace havrion
