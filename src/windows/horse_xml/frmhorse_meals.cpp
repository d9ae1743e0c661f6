// The meal sheet of the XML model's horse window: the horse window's own meal-sheet page
// (horsemealsheetpage.*) over the horse of this model, filled when the page is entered.

#include "foundation/shopmode.h"
#include "horses/mealsheet.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsepagesources.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horsemealsheetpage.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

void TfrmHorse::plugMealSheetPage()
{
    m_mealSheet = new THorseMealSheetPage(MealSheetOf(*HO), services());
    m_mealSheet->setObjectName(QStringLiteral("paMealSheet"));
    ui->lay_tsMealSheet->addWidget(m_mealSheet, 1);
}

void TfrmHorse::enterMealSheetPage() { m_mealSheet->fill(ShopMode()); }

}  // namespace havrion
