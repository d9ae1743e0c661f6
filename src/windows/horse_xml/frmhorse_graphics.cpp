// The XML horse window's nutrient graphics: the horse window's shared graphics page over
// the XML horse's ration (the contribution graphic; the model computes no requirement, so
// the ration graphic and the diet help of the nutrient list are not available).

#include <QPushButton>
#include <QSignalBlocker>

#include "foundation/shopmode.h"
#include "horses_xml/horse.h"
#include "horses_xml/horserecordsources.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horsenutrientgraphicspage.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

void TfrmHorse::buildGraphicsPage()
{
    m_nutrientGraphics = new THorseNutrientGraphicsPage(HorseXmlNutrientGraphicsSource(*HO), services());
    ui->lay_tsNutrientGraphics->addWidget(m_nutrientGraphics);
    // The ration page's way to the graphics, where the feeding pages give one.
    if (auto *graphics = findChild<QPushButton *>(QStringLiteral("btnGrafikk")))
        connect(graphics, &QPushButton::clicked, this, [this] {
            const QSignalBlocker quiet(ui->pcForing);
            ui->pcForing->setCurrentWidget(ui->tsNutrientGraphics);
            enterGraphicsPage();
            m_nutrientGraphics->showRationGraphic();
        });
}

void TfrmHorse::enterGraphicsPage()
{
    if (!HO)
        return;
    ControlsToHorse();
    m_nutrientGraphics->setShopMode(ShopMode());
    m_nutrientGraphics->enterPage();
}

}  // namespace havrion
