// The feed table and energy picture of the horse window's training page.

#include "windows/horse/horsetrainingfeeds.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forrapporter.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "windows/common/info_child.h"
#include "widgets/spinbuttons.h"
#include "windows/horse/horseallocationpage.h"

namespace havrion {
namespace {

constexpr int kEnergyBarWidth = 375;
constexpr int kEnergyBarHeight = 48;

QFrame *legendSwatch(const char *name, const QColor &colour, QWidget *parent)
{
    auto *swatch = new QFrame(parent);
    swatch->setObjectName(QLatin1String(name));
    swatch->setFixedSize(14, 14);
    swatch->setFrameShape(QFrame::Box);
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    return swatch;
}

}  // namespace

HorseTrainingFeeds::HorseTrainingFeeds(THest &horse, QWidget *parent)
    : QWidget(parent), m_horse(horse), m_model(new AllocationModel(horse, this))
{
    setObjectName(QStringLiteral("HorseTrainingFeeds"));
    otAllocations2 = new AllocationGrid(this);
    otAllocations2->setObjectName(QStringLiteral("otAllocations2"));
    otAllocations2->setModel(m_model);
    otAllocations2->setItemDelegateForColumn(
        1, new AllocationAmountDelegate(QStringLiteral("otallocationsNumField2"), otAllocations2));
    otAllocations2->verticalHeader()->hide();
    otAllocations2->setSelectionMode(QAbstractItemView::SingleSelection);
    otAllocations2->setColumnWidth(0, 212);
    otAllocations2->setColumnWidth(1, 53);
    otAllocations2->setColumnWidth(2, 27);
    Spinner2 = new TSpinButtons(this);
    Spinner2->setObjectName(QStringLiteral("Spinner2"));

    paTraining = new QWidget(this);
    paTraining->setObjectName(QStringLiteral("paTraining"));
    imgTraining = new QLabel(paTraining);
    imgTraining->setObjectName(QStringLiteral("imgTraining"));
    imgTraining->setFixedSize(kEnergyBarWidth, kEnergyBarHeight);
    (new QVBoxLayout(paTraining))->addWidget(imgTraining);
    shRoughage = legendSwatch("shRoughage", QColor(Qt::darkGreen), this);
    lblRoughage = new QLabel(foringtekster::Ruwvoer, this);
    lblRoughage->setObjectName(QStringLiteral("lblRoughage"));
    shConcentrate = legendSwatch("shConcentrate", QColor(Qt::yellow), this);
    lblConcentrate = new QLabel(foringtekster::Krachtvoer, this);
    lblConcentrate->setObjectName(QStringLiteral("lblConcentrate"));

    auto *legend = new QHBoxLayout;
    legend->addWidget(shRoughage);
    legend->addWidget(lblRoughage);
    legend->addSpacing(12);
    legend->addWidget(shConcentrate);
    legend->addWidget(lblConcentrate);
    legend->addStretch(1);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(otAllocations2, 0, 0);
    layout->addWidget(Spinner2, 0, 1, Qt::AlignTop);
    layout->addWidget(paTraining, 0, 2, Qt::AlignTop);
    layout->addLayout(legend, 1, 2);
    layout->setColumnStretch(3, 1);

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
