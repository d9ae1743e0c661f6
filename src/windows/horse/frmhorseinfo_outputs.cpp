// The horse window's ration page entry and the output buttons of its requirement page.
// The ration page itself (table, nutrient lines, report switch and its own output
// buttons) is THorseRationPage, put into tsForplan when the window is made.

#include "windows/horse/frmhorseinfo.h"

#include <QPrinter>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTextBrowser>

#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/horsewindowrules.h"
#include "ui_frmhorseinfo.h"
#include "windows/common/directprint.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horseshoppage.h"
#include "windows/horse/horsestoreprompts.h"
#include "windows/horse/horseweighingspage.h"
#include "windows/horse/requirementweight.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

void TfrmHorseInfo::enterRationPage()
{
    ControlsToHorse();
    m_ration->setShopMode(ShopMode());
    // Reads requirement and ration, fills the table and the nutrient lines and shows
    // report 9 (8 in shop mode), made in memory: entering the page writes none of the
    // report files 1, 9 and 8. Looking at a page is no edit and leaves the horse's folder as
    // it was (the change dates of its files, a folder on a full or read-only disk, a horse
    // not yet saved that has no folder). The commands that hand a report on (print, store,
    // mail, the shop's mail) write the file they hand on at that moment, as it stands then.
    m_ration->enterPage();
    TellIfWeightBelowZero(services().messages(), *HO);
    showRationLines();
}

void TfrmHorseInfo::showRationLines()
{
    const RationPriceLine price = RationPriceText(*HO, ShownCountry());
    ui->navnlabel->setText(price.text);
    ui->navnlabel->setStyleSheet(price.costly ? QStringLiteral("color: red;") : QString());
    ui->TilstandsLabel->setText(LabelText(RationStatusText(*HO)));
    if (const TEnergyProteinObj *ep = GlobalEPObject())
        ui->lblRationCalculation->setText(ep->EPObjectDescriptionString());
}

void TfrmHorseInfo::connectOutputCommands()
{
    ui->wbRequirements->setButtonsShown(false);  // the page's own row below does it
    // The page's print goes to the default printer at once, without the print dialog.
    connect(ui->btnPrint_Requirement, &QPushButton::clicked, this, [this] {
        PrintOnDefaultPrinter(*ui->wbRequirements->browser()->document(), services().messages());
    });
    connect(ui->btnClipCopy_Requirement, &QPushButton::clicked, this, [this] {
        if (HO)
            CopyRequirementsToClipboard(*HO);
    });
    connect(ui->btnStore_Requirement, &QPushButton::clicked, this, [this] {
        if (!HO)
            return;
        THorseStorePrompts prompts(services().messages(), this);
        static_cast<void>(StoreRequirements(*HO, prompts));  // a failure is told through the prompts
    });
    connect(ui->btnEmail_Requirement, &QPushButton::clicked, this, [this] {
        if (!HO)
            return;
        // The weight chart's picture goes with the requirements when there is a chart.
        if (m_weighings->chartShown())
            m_weighings->SaveWeightGraphFile(false);
        MailRequirements(services().messages(), *HO);
    });
}

void TfrmHorseInfo::plugShopPage()
{
    m_shop = new THorseShopPage(*HO, services());
    m_shop->setObjectName(QStringLiteral("paShop"));  // the tab page itself is tsShop
    if (ShopMode()) {
        const TPreferences &prefs = services().preferencesOrDefaults();
        m_shop->showPartnerLogos(ShopPartnerLogoFiles(prefs.GSpraakNr(), prefs.KonsulentLogoFilNavn(),
                                                      TPreferences::Imagesdirectory(),
                                                      TPreferences::Logosdirectory()));
    }
    ui->lay_tsShop->insertWidget(0, m_shop, 1);
    ui->wbShopInfo->setButtonsShown(false);
    connect(ui->btnShopHelp, &QPushButton::clicked, this, [this] {
        VisHelpScreenURL(services(), windowtexts::Help + QStringLiteral(": ") + windowtexts::KlantModus,
                         services().preferencesOrDefaults().VendrelArticlesURL(ShopWindowTexts::ShopCustomerArticle));
    });
    // The customer has described the horse: on to the horse's own pages.
    connect(m_shop, &THorseShopPage::continued, this, [this](int breedIndex) {
        if (!HO)
            return;
        // The controls take what the customer gave first: the page switch below copies the
        // controls into the horse. The breed choice shows the customer's breed, whose
        // weights a category chosen next takes.
        {
            const QSignalBlocker quiet(ui->cbbreed);
            ui->cbbreed->setCurrentIndex(breedIndex >= 0 && breedIndex < ui->cbbreed->count() ? breedIndex : -1);
        }
        HorseToControls();
        setTabShownOf(ui->tsShop, false);
        SetTabVisibility();
        setTabShownOf(ui->tsHest, true);
        ui->pcForm->setCurrentWidget(ui->tsHest);
        ui->eNavn->setFocus();
    });
}

}  // namespace havrion
