// The horse window's weighings and training pages: the page widgets (horseweighingspage.*,
// horsetrainingpage.*) put into tsVekt and tsTrening, and what the frame does when they
// change the horse.

#include "windows/horse/frmhorseinfo.h"

#include <QLineEdit>

#include "foundation/clock.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/trainingrules.h"
#include "horses/weighingrules.h"
#include "ui_frmhorseinfo.h"
#include "windows/horse/horsestoreprompts.h"
#include "windows/horse/horsetrainingpage.h"
#include "windows/horse/horseweighingspage.h"
#include "windows/horse/requirementweight.h"

namespace havrion {

// Puts the weighings and training pages into the horse window and lets the rest of the window
// follow when they change the horse. It must run before plugFeedingPages, which hands its feed
// table to m_training without a null test. A changed weighing leads to a new calculation, the
// weight warning and a refilled information list.
void TfrmHorseInfo::plugWeightAndTrainingPages()
{
    m_weighings = new HorseWeighingsPage(WeighingsOf(*HO), services());
    m_weighings->setObjectName(QStringLiteral("paWeighings"));
    ui->lay_tsVekt->addWidget(m_weighings);
    m_training = new HorseTrainingPage(TrainingOf(*HO), services());
    m_training->setObjectName(QStringLiteral("paTrainingPage"));
    ui->lay_tsTrening->addWidget(m_training);

    connect(m_weighings, &HorseWeighingsPage::weighingsChanged, this, &TfrmHorseInfo::weighingsChanged);
    // Saving from this page takes the same path as the menu's save, update step included.
    connect(m_weighings, &HorseWeighingsPage::saveRequested, this, &TfrmHorseInfo::miSaveHorseClick);
    connect(m_weighings, &HorseWeighingsPage::mailRequested, this, [this] {
        if (HO)
            MailWeighings(services().messages(), *HO);
    });
    // The chosen weight goes into the edit field only; this handler does not write it to the
    // horse.
    connect(m_weighings, &HorseWeighingsPage::adultWeightChosen, this,
            [this](const QString &kg) { ui->eForventetVoksenVekt->setText(kg); });
    connect(m_weighings, &HorseWeighingsPage::weightHelpClosed, this, [this] {
        if (HO && HO->Kategori() == TDyreKategori::Ungdyr && HO->VektListe()->count() > 0)
            ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->VektListe()->GetLast()->Vekt()));
    });
    connect(m_training, &HorseTrainingPage::trainingAmountChanged, this, [this] {
        // The horse takes the typed amount first, so that the energy shown next is worked out from
        // it.
        ControlsToHorse();
        ShowTrainingEnergy();
    });
}

void TfrmHorseInfo::weighingsChanged()
{
    if (!HO)
        return;
    // For a young horse the day's weight is set before the field and the theoretical gain are
    // shown. With an empty weight list the field keeps its text.
    if (HO->Kategori() == TDyreKategori::Ungdyr) {
        HO->SettDagensUngdyrvekt();
        if (HO->VektListe()->count() > 0)
            ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->VektListe()->GetLast()->Vekt()));
        ShowTheoreticalGain();
    }
    // The requirement follows the weight at once.
    HO->Beregnet();
    // The warning and the list come after the calculation, so they go by the new weight.
    TellIfWeightBelowZero(services().messages(), *HO);
    FillHorseInfoList();
}

}  // namespace havrion
