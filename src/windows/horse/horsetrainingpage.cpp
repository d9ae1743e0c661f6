#include "windows/horse/horsetrainingpage.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/stallinforules.h"
#include "horses/trainingrules.h"
#include "ui_horsetrainingpage.h"
#include "widgets/clicklabel.h"
#include "widgets/trackbar.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"

namespace havrion {

HorseTrainingPage::HorseTrainingPage(std::unique_ptr<TrainingSource> horse, const WindowServices &services,
                                     QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseTrainingPage>()), m_horse(std::move(horse)), m_services(services)
{
    ui->setupUi(this);
    // A horse that keeps no exercise program is offered none.
    if (!m_horse->keepsSessions()) {
        ui->gbExercise->setEnabled(false);
        ui->gbExercise->setToolTip(windowtexts::NietBeschikbaar);
    }
    ui->cbWeightPerson->addItems(SessionRiderItems());
    ui->cbWeightPerson->setCurrentIndex(6);  // 80 kg
    ui->cbSpeed->addItems(SessionSpeedItems());
    // The long speed texts do not widen the page: the list opens wide enough.
    ui->cbSpeed->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->cbSpeed->setMinimumContentsLength(14);
    ui->lbTreningsProgram->setMinimumWidth(160);
    ui->cbSpeed->setCurrentIndex(2);
    ui->nfMinutes->setValue(30);
    ui->lblAdvarselTreningDrektig->setText(LatePregnancyWarningOf(true, 9).text);
    ui->lblAdvarselTreningDrektig->hide();
    // The work intensities are named by the national tables.
    const QStringList work = nationalTables().WorkNames;
    ui->lblLett->setText(work.value(0));
    ui->lblModerat->setText(work.value(1));
    ui->lblHard->setText(work.value(2));
    ui->lblIntens->setText(work.value(3));

    connect(ui->tbTreningsMengde, &QSlider::valueChanged, this, &HorseTrainingPage::tbTreningsMengdeChange);
    ui->tbTreningsMengde->setSelectionRule(TrainingSelection);
    const std::pair<TClickLabel *, int> presets[] = {
        {ui->lbl0, 0}, {ui->lblLett, 25}, {ui->lblModerat, 50}, {ui->lblHard, 75}, {ui->lblIntens, 100}};
    for (const auto &[label, value] : presets) {
        const int v = value;
        connect(label, &TClickLabel::clicked, this,
                [this, v] { ui->tbTreningsMengde->setValue(TrainingPresetPosition(v)); });
    }
    connect(ui->btnAddSession, &QPushButton::clicked, this, &HorseTrainingPage::btnAddSessionClick);
    connect(ui->btnDeleteSession, &QPushButton::clicked, this, &HorseTrainingPage::btnDeleteSessionClick);
    connect(ui->btnClearProgram, &QPushButton::clicked, this, &HorseTrainingPage::btnClearProgramClick);
    connect(ui->btnTrainingHelp, &QPushButton::clicked, this, [this] {
        VisHelpScreenURL(m_services, windowtexts::Help,
                         m_services.preferences().LocalInfofilePath() + QStringLiteral("/horses/training"));
    });
}

HorseTrainingPage::~HorseTrainingPage() = default;

void HorseTrainingPage::setFeedTable(QWidget *table) { ui->layTrainingFeeds->addWidget(table); }

int HorseTrainingPage::position() const { return ui->tbTreningsMengde->value(); }

void HorseTrainingPage::setPosition(int position)
{
    const QSignalBlocker quiet(ui->tbTreningsMengde);
    ui->tbTreningsMengde->setValue(position);
}

void HorseTrainingPage::fillSessions()
{
    ui->lbTreningsProgram->clear();
    if (!m_horse->alive())
        return;
    for (const QString &line : m_horse->sessions())
        ui->lbTreningsProgram->addItem(SessionDisplayText(line));
    showTotalEnergy();
}

void HorseTrainingPage::showTotalEnergy()
{
    ui->lblTotalExerciseenergy->setText(
        m_horse->sessions().isEmpty() ? QString() : TotalExerciseEnergyText(m_horse->totalExerciseEnergy()));
}

void HorseTrainingPage::ShowTrainingEnergy()
{
    if (!m_horse->alive())
        return;
    ui->lblEnergiBehov->setText(m_horse->energyRequirementText(position()));
    ui->lblRasjonsEnergi->setText(m_horse->rationEnergyText());
    const PregnancyTrainingWarning w = m_horse->pregnancyWarning();
    if (!w.text.isEmpty())
        ui->lblAdvarselTreningDrektig->setText(w.text);
    ui->lblAdvarselTreningDrektig->setVisible(w.visible);
    ui->lblAdvarselTreningDrektig->setStyleSheet(w.green ? QStringLiteral("color: green;")
                                                         : QStringLiteral("color: red;"));
}

void HorseTrainingPage::tbTreningsMengdeChange(int position)
{
    if (!m_horse->alive())
        return;
    m_horse->setTrainingAmount(TrainingAmountOfPosition(position), true);
    emit trainingAmountChanged();
}

void HorseTrainingPage::btnAddSessionClick()
{
    if (!m_horse->alive() || !m_horse->keepsSessions())
        return;
    const QString display = m_horse->addSession(ui->edSessionName->text(), ui->cbWeightPerson->currentIndex(),
                                                ui->nfMinutes->value(), qMax(0, ui->cbSpeed->currentIndex()));
    ui->lbTreningsProgram->addItem(display);
    ui->lbTreningsProgram->setCurrentRow(ui->lbTreningsProgram->count() - 1);
    showTotalEnergy();
    ApplyExerciseToTrainingAmount();
}

void HorseTrainingPage::btnDeleteSessionClick()
{
    const int row = ui->lbTreningsProgram->currentRow();
    if (!m_horse->alive() || row < 0 || row >= m_horse->sessions().size())
        return;
    delete ui->lbTreningsProgram->takeItem(row);
    m_horse->removeSession(row);
    showTotalEnergy();
    ApplyExerciseToTrainingAmount();
}

void HorseTrainingPage::btnClearProgramClick()
{
    if (!m_horse->alive() || !m_horse->keepsSessions())
        return;
    ui->lbTreningsProgram->clear();
    m_horse->clearSessions();
    showTotalEnergy();
    setPosition(TrainingPositionMin);
    m_horse->setTrainingAmount(0, false);
    emit trainingAmountChanged();
}

void HorseTrainingPage::ApplyExerciseToTrainingAmount()
{
    // The horse keeps the sessions' amount as computed; the track bar shows it in whole
    // hundredths. No sessions: no training at all.
    const double amount = TrainingAmountOfSessions(m_horse->totalExerciseEnergy());
    setPosition(TrainingPositionOfAmount(amount));
    m_horse->setTrainingAmount(amount, amount > 0);
    emit trainingAmountChanged();
}

}  // namespace havrion
