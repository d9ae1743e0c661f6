// The horse window and the requirement list: an edit of the list (the requirement editor,
// a restore of the shipped list) reaches the window through the list's changed() signal,
// and the page on show that presents requirements is computed again.

#include "horses/behovsliste.h"
#include "ui_frmhorseinfo.h"
#include "windows/horse/frmhorseinfo.h"

namespace havrion {

void TfrmHorseInfo::connectRequirementList()
{
    connect(&GlobalBehovsListe(), &TBehovsListe::changed, this, &TfrmHorseInfo::requirementListChanged);
}

void TfrmHorseInfo::requirementListChanged()
{
    // The horse's calculation dropped its figures on the same signal: the page on view
    // shows the new ones at once.
    if (HO)
        refreshShownPage();
}

}  // namespace havrion
