// The horse window's menu: pages brought to the front, the ration sheet saved or mailed,
// the resets (asked first) with the pages they lead to, saving and mailing the horse.

#include "windows/horse/frmhorseinfo.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/notices.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsereset.h"
#include "register/registercommands.h"
#include "ui_frmhorseinfo.h"
#include "windows/horse/horsecommands.h"
#include "windows/horse/horsemenubar.h"
#include "windows/horse/horserationpage.h"

namespace havrion {

// Builds the horse window's menu and carries out its commands. The actions come ready made from
// BuildHorseMenuBar; here they are connected, and those whose enabled state depends on the horse
// are kept as members. That state is set once at the end of the build and again whenever the horse
// or reset menu is about to open. The four resets share one handler, which asks first and then
// leads to the page where the result can be seen.
void TfrmHorseInfo::buildMenu()
{
    const HorseMenuBar m = BuildHorseMenuBar(this, ui->layFrame, HO ? HO->Navn() : QString());
    MenuHorse = m.bar;
    miHorse = m.miHorse;
    miDiet = m.miDiet;
    miHorseFeedAmounts = m.miHorseFeedAmounts;
    connect(m.horseMenu, &QMenu::aboutToShow, this, [this] {
        if (!HO)
            return;
        // The horse can be renamed while the window is open, so the title is read again at each
        // opening.
        miHorse->setText(HO->Navn());
        enableFeedMenus();
    });

    connect(m.miHorseDefinition, &QAction::triggered, this, [this] {
        // The outer page is brought forward first, then the page inside it.
        showPage(ui->tsHest);
        showPage(ui->tsHesteInformasjon);
    });
    connect(m.miHorseInfo, &QAction::triggered, this, [this] { showPage(ui->tsOpplysninger); });
    connect(m.miHorseFeedAmounts, &QAction::triggered, this, [this] {
        showPage(ui->tsFeedsAndfeeding);
        showPage(ui->tsAllocateFeed);
        // Called directly so that the page's entry steps also run when the page was already in
        // front and the tab widget reports no change.
        pcForingChange(ui->pcForing);
    });

    connect(m.miShowDiet, &QAction::triggered, this, [this] {
        showPage(ui->tsFeedsAndfeeding);
        showPage(ui->tsForplan);
        pcForingChange(ui->pcForing);
    });
    connect(m.miSavedietToFile, &QAction::triggered, this, [this] {
        if (HO)
            SaveRationSheetToFile(services().messages(), *HO, m_ration->nutrientErrorsInPrint());
    });
    connect(m.miEmailDiet, &QAction::triggered, this, [this] {
        if (HO)
            MailRationSheet(services().messages(), services().preferencesOrDefaults(), *HO);
    });

    connect(m.resetMenu, &QMenu::aboutToShow, this, &TfrmHorseInfo::EnableResetItems);
    miResetFeedAmounts = m.miResetFeedAmounts;
    miResetFeedChoices = m.miResetFeedChoices;
    const std::pair<QAction *, HorseReset> resets[] = {
        {m.miResetFeedAmounts, HorseReset::FeedAmounts},
        {m.miResetFeedChoices, HorseReset::FeedChoices},
        {m.miResetHorseToDefault, HorseReset::HorseToDefault},
        {m.miResetHorseAndFeedsToDefault, HorseReset::HorseAndFeedsToDefault}};
    // The init capture copies the reset kind into each lambda. A structured binding cannot be
    // captured by plain name in C++17, and the table itself is gone once this method returns.
    for (const auto &[action, kind] : resets)
        connect(action, &QAction::triggered, this, [this, kind = kind] { miResetHorseClick(kind); });

    connect(m.miSaveHorse, &QAction::triggered, this, &TfrmHorseInfo::miSaveHorseClick);
    connect(m.miEmailHorse, &QAction::triggered, this, [this] {
        if (HO && m_services.mailHorse)
            m_services.mailHorse(*HO, QString());
    });
    connect(m.miDeleteHorse, &QAction::triggered, this, &TfrmHorseInfo::miDeleteHorseClick);
    EnableResetItems();
    enableFeedMenus();
}

void TfrmHorseInfo::enableFeedMenus()
{
    // miDiet and miHorseFeedAmounts are set together in buildMenu, so testing one covers both.
    if (!HO || !miDiet)
        return;
    const bool feeds = HorseFeedMenusEnabled(*HO);
    miDiet->setEnabled(feeds);
    miHorseFeedAmounts->setEnabled(feeds);
}

void TfrmHorseInfo::EnableResetItems()
{
    // Only the feed amounts and feed choices items are switched here; the two resets to default
    // are left as they are.
    if (!HO || !miResetFeedAmounts)
        return;
    const HorseResetItems enabled = EnabledHorseResetItems(*HO);
    miResetFeedAmounts->setEnabled(enabled.feedAmounts);
    miResetFeedChoices->setEnabled(enabled.feedChoices);
}

void TfrmHorseInfo::miResetHorseClick(HorseReset reset)
{
    // Without a horse no question is asked. When the reset does not go through, the shown page
    // stays and just the menu items are refreshed.
    if (!HO || !ConfirmAndResetHorse(services().messages(), *HO, reset)) {
        EnableResetItems();
        return;
    }
    if (HorseResetShowsDefinition(reset)) {
        // The controls take the reset values before the page switch, because switching pages
        // copies the controls into the horse and would otherwise bring the old values back.
        HorseToControls();
        ui->pcForm->setCurrentWidget(ui->tsHest);
        pcFormChange();
        showPage(ui->tsHesteInformasjon);
        pcHestChange();
        btnRefreshInfoClick();
    } else {
        ui->pcForm->setCurrentWidget(ui->tsFeedsAndfeeding);
        pcFormChange();
        // FeedAmounts leads to the allocation page, since the feeds are still chosen; any other
        // kind that gets here, such as FeedChoices, leads to the feed choice page.
        showPage(reset == HorseReset::FeedAmounts ? ui->tsAllocateFeed : ui->tsSelectFeeds);
        pcForingChange(ui->pcForing);
    }
    EnableResetItems();
}

// Asked first. The horse goes with its files; freeing it closes this window without a
// question, and the tree drops its node as the stable lets go of the horse.
void TfrmHorseInfo::miDeleteHorseClick()
{
    if (!HO || !ConfirmHorseDelete(services().messages(), *HO))
        return;
    Tell(services().messages(), DeleteHorse(*HO));
}

void TfrmHorseInfo::miSaveHorseClick()
{
    if (!HO)
        return;
    // The update step comes first so that the horse is saved as that step leaves it.
    btnUpdateHorseClick();
    SaveHorseFromWindow(services().messages(), *HO);
}

}  // namespace havrion
