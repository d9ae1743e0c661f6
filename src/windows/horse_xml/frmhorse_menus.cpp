// The XML horse window's menu bar and shop mode: the horse window's menu (shared with the
// first model's window), its pages, the ration sheet saved to a file, the feed resets and
// saving; the commands this model does not have (mail, delete, the horse's own resets) are
// disabled and say so. In shop mode the customer describes the horse on the shop page
// first, and the window takes the shop layout.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/usermessages.h"
#include "horses/rationview.h"
#include "horses/stallinforules.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsemenurules.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horsecommands.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horsemenubar.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horseshoppage.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

namespace {

void actionNotBuilt(QAction *action)
{
    action->setEnabled(false);
    action->setToolTip(windowtexts::NietBeschikbaar);
}

}  // namespace

void TfrmHorse::buildMenu()
{
    const HorseMenuBar m = BuildHorseMenuBar(this, ui->layFrame, HO ? HO->HorseName() : QString());
    MenuHorse = m.bar;
    miHorse = m.miHorse;
    miHorseInfo = m.miHorseInfo;
    miDiet = m.miDiet;
    miHorseFeedAmounts = m.miHorseFeedAmounts;
    miResetFeedAmounts = m.miResetFeedAmounts;
    miResetFeedChoices = m.miResetFeedChoices;
    for (QMenu *menu : MenuHorse->findChildren<QMenu *>())
        menu->setToolTipsVisible(true);
    // Opening the horse menu takes what the page shows into the horse, so that its
    // commands work on what the user sees. It writes nothing and does not count as a
    // save: the horse is saved by "Opslaan Paard" and by the close question.
    connect(m.horseMenu, &QMenu::aboutToShow, this, [this] {
        if (!HO)
            return;
        controlsToInformation();
        ControlsToHorse();
        enableFeedMenus();
        miHorse->setText(HO->HorseName());
        // The information page may not be built for this model.
        const int info = ui->pcForm->indexOf(ui->tsOpplysninger);
        miHorseInfo->setEnabled(ui->pcForm->isTabEnabled(info));
        miHorseInfo->setToolTip(ui->pcForm->tabToolTip(info));
    });

    connect(m.miHorseDefinition, &QAction::triggered, this, [this] {
        ui->pcForm->setCurrentWidget(ui->tsHest);
        ui->pcHest->setCurrentWidget(ui->tsHesteInformasjon);
    });
    connect(m.miHorseInfo, &QAction::triggered, this, [this] { ui->pcForm->setCurrentWidget(ui->tsOpplysninger); });
    connect(m.miHorseFeedAmounts, &QAction::triggered, this, [this] { showFeedingPage(ui->tsAllocateFeed); });
    connect(m.miShowDiet, &QAction::triggered, this, [this] { showFeedingPage(ui->tsForplan); });
    connect(m.miSavedietToFile, &QAction::triggered, this, [this] {
        if (HO)
            SaveRationSheetToFile(services().messages(), HO->HorseDirectory(),
                                  HO->HorseInfoFileName(horsereport::RationSheet),
                                  HO->ForplanAsHTML(m_ration->nutrientErrorsInPrint()));
    });

    connect(m.resetMenu, &QMenu::aboutToShow, this, &TfrmHorse::EnableResetItems);
    const std::pair<QAction *, HorseReset> resets[] = {
        {m.miResetFeedAmounts, HorseReset::FeedAmounts},
        {m.miResetFeedChoices, HorseReset::FeedChoices},
        {m.miResetHorseToDefault, HorseReset::HorseToDefault},
        {m.miResetHorseAndFeedsToDefault, HorseReset::HorseAndFeedsToDefault}};
    for (const auto &[action, kind] : resets) {
        if (HorseResetAvailable(kind))
            connect(action, &QAction::triggered, this, [this, kind = kind] { miResetHorseClick(kind); });
        else
            actionNotBuilt(action);
    }

    connect(m.miSaveHorse, &QAction::triggered, this, &TfrmHorse::miSaveHorseClick);
    // Mailing the ration sheet or the horse, and deleting the horse, do not exist for this
    // model.
    for (QAction *action : {m.miEmailDiet, m.miEmailHorse, m.miDeleteHorse})
        actionNotBuilt(action);
    EnableResetItems();
    enableFeedMenus();
}

void TfrmHorse::showFeedingPage(QWidget *page)
{
    SetTabVisibility();
    ui->pcForm->setCurrentWidget(ui->tsFeedsAndfeeding);
    if (!ui->pcForing->isTabVisible(ui->pcForing->indexOf(page)))
        page = ui->tsSelectFeeds;
    if (ui->pcForing->currentWidget() == page) {
        onForingPageChanged();  // the page's step runs again
        return;
    }
    ui->pcForing->setCurrentWidget(page);
}

void TfrmHorse::enableFeedMenus()
{
    if (!HO || !miDiet)
        return;
    const bool feeds = HorseFeedMenusEnabled(*HO);
    miDiet->setEnabled(feeds);
    miHorseFeedAmounts->setEnabled(feeds);
}

void TfrmHorse::EnableResetItems()
{
    if (!HO || !miResetFeedAmounts)
        return;
    const HorseResetItems enabled = EnabledHorseResetItems(*HO);
    miResetFeedAmounts->setEnabled(enabled.feedAmounts);
    miResetFeedChoices->setEnabled(enabled.feedChoices);
}

void TfrmHorse::miResetHorseClick(HorseReset reset)
{
    if (!HO || !HorseResetAvailable(reset))
        return;
    if (services().messages().question(HorseResetQuestion(reset, HO->HorseName()), false) != UserMessages::Answer::Yes)
        return;
    ApplyHorseReset(*HO, reset);
    SetTabVisibility();
    showFeedingPage(reset == HorseReset::FeedAmounts ? ui->tsAllocateFeed : ui->tsSelectFeeds);
}

// ---- Shop mode ------------------------------------------------------------------------------

void TfrmHorse::plugShopPage()
{
    if (!ShopMode())
        return;
    auto *shop = new THorseShopPage(
        [this](const ShopHorseEntry &entry, const QDate &today) {
            return HO ? ApplyShopHorseEntry(*HO, entry, today) : ShopEntryFault::MissingName;
        },
        services());
    shop->setObjectName(QStringLiteral("paShop"));  // the tab page itself is tsShop
    ui->lay_tsShop->insertWidget(0, shop, 1);
    ui->wbShopInfo->setButtonsShown(false);
    connect(ui->btnShopHelp, &QPushButton::clicked, this, [this] {
        VisHelpScreenURL(services(), windowtexts::Help + QStringLiteral(": ") + windowtexts::KlantModus,
                         services().preferencesOrDefaults().VendrelArticlesURL(ShopWindowTexts::ShopCustomerArticle));
    });
    // The customer has described the horse: on to the horse's own pages.
    connect(shop, &THorseShopPage::continued, this, [this] {
        if (!HO)
            return;
        if (HO->HorseOwnerNode())
            HO->HorseOwnerNode()->setNodeText(HO->HorseName());
        HorseToControls();
        ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsShop), false);
        SetTabVisibility();
        ui->pcForm->setCurrentWidget(ui->tsHest);
        edHorseName->setFocus();
    });
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsShop), true);
    const QSignalBlocker quiet(ui->pcForm);
    ui->pcForm->setCurrentWidget(ui->tsShop);
}

void TfrmHorse::applyShopMode()
{
    if (!ShopMode())
        return;
    m_ration->setShopMode(true);
    ApplyShopLayout(this);
}

}  // namespace havrion
