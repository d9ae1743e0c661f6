// The weighings and training pages of the XML model's horse window: the horse window's own
// page widgets (horseweighingspage.*, horsetrainingpage.*) over the horse of this model,
// and what the frame does when they change the horse.

#include <QLineEdit>

#include "horses/trainingrules.h"
#include "horses/weighingrules.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsepagesources.h"
#include "horses_xml/horsescreenrules.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horsetrainingfeeds.h"
#include "windows/horse/horsetrainingpage.h"
#include "windows/horse/horseweighingspage.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

void TfrmHorse::plugWeightAndTrainingPages()
{
    m_weighings = new HorseWeighingsPage(WeighingsOf(*HO), services());
    m_weighings->setObjectName(QStringLiteral("paWeighings"));
    ui->lay_tsVekt->addWidget(m_weighings);
    // This model names the body condition from thin to fat.
    m_weighings->setConditionChoices(BodyConditionItems(), BodyConditionFactorOf);
    m_training = new HorseTrainingPage(TrainingOf(*HO), services());
    m_training->setObjectName(QStringLiteral("paTrainingPage"));
    ui->lay_tsTrening->addWidget(m_training);
    // The feed table between the training amount and the exercise program.
    m_trainingFeeds = new HorseTrainingFeeds(TrainingOf(*HO), services());
    m_training->setFeedTable(m_trainingFeeds);

    connect(m_weighings, &HorseWeighingsPage::weighingsChanged, this, &TfrmHorse::weighingsChanged);
    connect(m_weighings, &HorseWeighingsPage::saveRequested, this, &TfrmHorse::miSaveHorseClick);
    // A young horse's expected adult weight from the weight help, taken as if typed.
    connect(m_weighings, &HorseWeighingsPage::adultWeightChosen, this, [this](const QString &kg) {
        ui->eForventetVoksenVekt->setText(kg);
        ControlsToHorse();
    });
    // The training amount is in the horse and its requirement computed: the labels follow.
    connect(m_training, &HorseTrainingPage::trainingAmountChanged, this, [this] {
        m_training->ShowTrainingEnergy();
        FillHorseInfoList();
    });
    // An amount typed or stepped in the training page's feed table: the allocation page's
    // own steps, then the tabs that depend on kilos.
    connect(m_trainingFeeds, &HorseTrainingFeeds::amountStored, this, [this](int row) {
        m_allocation->amountEdited(row);
        SetTabVisibility();
        m_trainingFeeds->drawTrainingEnergyBar();
    });
    connect(m_trainingFeeds, &HorseTrainingFeeds::amountStepped, this, [this] {
        SetTabVisibility();
        m_trainingFeeds->drawTrainingEnergyBar();
    });
}

void TfrmHorse::enterWeighingsPage()
{
    m_weighings->hideReport();
    m_weighings->enter();
}

void TfrmHorse::enterTrainingPage(bool entering)
{
    HO->BeregnBehov();
    m_training->setPosition(TrainingPositionOfAmount(HO->Data().UserDefWorkFactor));
    m_training->ShowTrainingEnergy();
    if (entering) {
        m_trainingFeeds->fill();
        m_trainingFeeds->drawTrainingEnergyBar();
    } else {
        m_trainingFeeds->refreshAmounts();
    }
}

void TfrmHorse::weighingsChanged()
{
    if (!HO)
        return;
    if (HO->Data().AnimalCategory == TAnimalCategory::acYoung)
        HO->SettDagensUngdyrvekt();
    // The requirement follows the weight at once.
    HO->BeregnBehov();
    FillHorseInfoList();
}

void TfrmHorse::refreshHorsePages()
{
    if (!HO)
        return;
    QWidget *page = ui->pcForm->currentWidget() == ui->tsHest ? ui->pcHest->currentWidget() : nullptr;
    if (page == ui->tsVekt) {
        // Not the page's show step: a line the user chose in the weight help stays chosen.
        m_weighings->hideReport();
        m_weighings->refresh();
    } else if (page == ui->tsTrening) {
        enterTrainingPage(false);
    }
}

}  // namespace havrion
