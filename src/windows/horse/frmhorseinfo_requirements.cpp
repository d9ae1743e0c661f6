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
    if (!HO)
        return;
    QWidget *top = ui->pcForm->currentWidget();
    if (top == ui->tsHest) {
        QWidget *page = ui->pcHest->currentWidget();
        if (page == ui->tsRequirements || page == ui->tsTrening)
            pcHestChange();
    } else if (top == ui->tsFeedsAndfeeding) {
        QWidget *page = ui->pcForing->currentWidget();
        if (page == ui->tsAllocateFeed || page == ui->tsForplan || page == ui->tsNutrientGraphics)
            pcForingChange(nullptr);
    }
}

}  // namespace havrion
