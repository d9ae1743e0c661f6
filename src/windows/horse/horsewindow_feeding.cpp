// The steps of the horse window's feeding, training, information and treatment pages
// that the page dispatch calls. The pages' contents are plugged in here as they are built;
// until then each step leaves its page as it is.

#include "windows/horse/horsewindow.h"

#include "feeds/forliste.h"
#include "horses/stall.h"

namespace havrion {

bool TfrmHorseInfo::PrepareFeedChoice()
{
    // Until the feed choice is built: the stable's list is the one offered.
    if (!VistForListe) {
        const auto *stall = qobject_cast<const TStall *>(HO->parent());
        VistForListe = stall ? stall->ForListe() : HO->ForListe();
    }
    return true;
}

void TfrmHorseInfo::FeedChoiceOk() {}

void TfrmHorseInfo::FillAllocationPage() {}

void TfrmHorseInfo::FillRationTable() {}

void TfrmHorseInfo::FillNutrientGraphics() {}

void TfrmHorseInfo::FillMealSheet() {}

void TfrmHorseInfo::ShowTrainingEnergy() {}

void TfrmHorseInfo::GenerateTreatmentTree() {}

void TfrmHorseInfo::FillInformationPage() {}

}  // namespace havrion
