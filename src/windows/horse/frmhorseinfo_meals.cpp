// The horse window's meal sheet and nutrient graphics pages: put into their pages when the
// window is made, filled by the feeding page's steps, reached from the ration page.

#include "windows/horse/frmhorseinfo.h"

#include "foundation/shopmode.h"
#include "horses/horsepagesources.h"
#include "horses/mealsheet.h"
#include "ui_frmhorseinfo.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horsemealsheetpage.h"
#include "windows/horse/horsenutrientgraphicspage.h"
#include "windows/horse/horserationpage.h"

namespace havrion {

void TfrmHorseInfo::plugMealAndGraphicsPages()
{
    m_mealSheet = new THorseMealSheetPage(MealSheetOf(*HO), services());
    ui->lay_tsMealSheet->addWidget(m_mealSheet, 1);
    m_nutrientGraphics = new THorseNutrientGraphicsPage(HestNutrientGraphicsSource(*HO), services());
    ui->lay_tsNutrientGraphics->addWidget(m_nutrientGraphics);

    // Closing the feed choice cuts the meal tables until the sheet is filled again.
    connect(m_feedChoice, &HorseFeedChoicePage::choiceClosed, m_mealSheet, &THorseMealSheetPage::cutTables);
    // The ration page's ways to the graphics: btnGrafikk and a double-click on a nutrient.
    connect(m_ration, &THorseRationPage::graphicsRequested, this, [this] {
        showPage(ui->tsNutrientGraphics);
        pcForingChange(ui->pcForing);
        m_nutrientGraphics->showRationGraphic();
    });
    connect(m_ration, &THorseRationPage::nutrientHelpRequested, this, [this](int row) {
        showPage(ui->tsNutrientGraphics);
        pcForingChange(ui->pcForing);
        m_nutrientGraphics->showDietHelp(row);
    });
}

void TfrmHorseInfo::FillNutrientGraphics()
{
    m_nutrientGraphics->setShopMode(ShopMode());
    m_nutrientGraphics->enterPage();
}

void TfrmHorseInfo::FillMealSheet() { m_mealSheet->fill(ShopMode()); }

}  // namespace havrion
