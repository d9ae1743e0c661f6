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
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "horses/horsereset.h"
#include "register/registercommands.h"
#include "ui_frmhorseinfo.h"
#include "windows/horse/horsecommands.h"
#include "windows/horse/horserationpage.h"

namespace havrion {

namespace {

QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

}  // namespace

void TfrmHorseInfo::buildMenu()
{
    MenuHorse = new QMenuBar(this);
    MenuHorse->setObjectName(QStringLiteral("MenuHorse"));
    MenuHorse->setNativeMenuBar(false);
    ui->layFrame->setMenuBar(MenuHorse);

    QMenu *horse = MenuHorse->addMenu(HO ? HO->Navn() : QString());
    horse->setObjectName(QStringLiteral("miHorseMenu"));
    miHorse = horse->menuAction();
    miHorse->setObjectName(QStringLiteral("miHorse"));
    connect(horse, &QMenu::aboutToShow, this, [this] {
        if (HO)
            miHorse->setText(HO->Navn());
    });

    connect(item(horse, "miHorseDefinition", QStringLiteral("Definieer") + QLatin1Char(' ') + QStringLiteral("Paard")),
            &QAction::triggered, this, [this] {
                showPage(ui->tsHest);
                showPage(ui->tsHesteInformasjon);
            });
    connect(item(horse, "miHorseInfo", QStringLiteral("Informatie")), &QAction::triggered, this,
            [this] { showPage(ui->tsOpplysninger); });
    connect(item(horse, "miHorseFeedAmounts", QStringLiteral("Verstrek hoeveelheden")), &QAction::triggered, this,
            [this] {
                showPage(ui->tsFeedsAndfeeding);
                showPage(ui->tsAllocateFeed);
                pcForingChange(ui->pcForing);
            });

    QMenu *diet = horse->addMenu(QStringLiteral("Selecteer") + QLatin1Char(' ') + QStringLiteral("Voeder(s)"));
    diet->menuAction()->setObjectName(QStringLiteral("miDiet"));
    connect(item(diet, "miShowDiet", QStringLiteral("Rantsoen")), &QAction::triggered, this, [this] {
        showPage(ui->tsFeedsAndfeeding);
        showPage(ui->tsForplan);
        pcForingChange(ui->pcForing);
    });
    connect(item(diet, "miSavedietToFile", QStringLiteral("Bewaar rantsoen als....")), &QAction::triggered, this,
            [this] {
                if (HO)
                    SaveRationSheetToFile(*HO, m_ration->cbNutrientErrorsInPrint->isChecked());
            });
    connect(
        item(diet, "miEmailDiet", QStringLiteral("Email") + QLatin1Char(' ') + LowerFirst(QStringLiteral("Rantsoen"))),
        &QAction::triggered, this, [this] {
            if (HO)
                MailRationSheet(*HO);
        });

    QMenu *reset = horse->addMenu(QStringLiteral("Reset waarden"));
    reset->menuAction()->setObjectName(QStringLiteral("miResetHorse"));
    connect(reset, &QMenu::aboutToShow, this, &TfrmHorseInfo::EnableResetItems);
    const QString maintenance = LowerFirst(nationalTables().CategoryNames.value(1)).toLower();
    const QString toDefault = QStringLiteral(" ( --> ") + maintenance + QLatin1Char(')');
    miResetFeedAmounts = item(reset, "miResetFeedAmounts", QStringLiteral("Hoeveelheid voedsel"));
    miResetFeedChoices = item(reset, "miResetFeedChoices", QStringLiteral("Geselecteerde voeders"));
    QAction *horseToDefault = item(reset, "miResetHorseToDefault", QStringLiteral("Paard") + toDefault);
    QAction *allToDefault =
        item(reset, "miResetHorseAndFeedsToDefault",
             UpperFirst(QStringLiteral("Voeder(s)")) + QStringLiteral(" + ") + QStringLiteral("Paard") + toDefault);
    const std::pair<QAction *, HorseReset> resets[] = {{miResetFeedAmounts, HorseReset::FeedAmounts},
                                                       {miResetFeedChoices, HorseReset::FeedChoices},
                                                       {horseToDefault, HorseReset::HorseToDefault},
                                                       {allToDefault, HorseReset::HorseAndFeedsToDefault}};
    for (const auto &[action, kind] : resets)
        connect(action, &QAction::triggered, this, [this, kind = kind] { miResetHorseClick(kind); });

    connect(item(horse, "miSaveHorse", QStringLiteral("Opslaan") + QLatin1Char(' ') + QStringLiteral("Paard")),
            &QAction::triggered, this, &TfrmHorseInfo::miSaveHorseClick);
    connect(item(horse, "miEmailHorse", QStringLiteral("Zend informatie via email")), &QAction::triggered, this,
            [this] {
                if (HO && m_services.mailHorse)
                    m_services.mailHorse(*HO, QString());
            });
    connect(item(horse, "miDeleteHorse", QStringLiteral("Verwijder") + QLatin1Char(' ') + QStringLiteral("Paard")),
            &QAction::triggered, this, &TfrmHorseInfo::miDeleteHorseClick);
    EnableResetItems();
}

void TfrmHorseInfo::EnableResetItems()
{
    if (!HO || !miResetFeedAmounts)
        return;
    const HorseResetItems enabled = EnabledHorseResetItems(*HO);
    miResetFeedAmounts->setEnabled(enabled.feedAmounts);
    miResetFeedChoices->setEnabled(enabled.feedChoices);
}

void TfrmHorseInfo::miResetHorseClick(HorseReset reset)
{
    if (!HO || !ConfirmAndResetHorse(*HO, reset)) {
        EnableResetItems();
        return;
    }
    if (HorseResetShowsDefinition(reset)) {
        HorseToControls();
        ui->pcForm->setCurrentWidget(ui->tsHest);
        pcFormChange();
        showPage(ui->tsHesteInformasjon);
        pcHestChange();
        btnRefreshInfoClick();
    } else {
        ui->pcForm->setCurrentWidget(ui->tsFeedsAndfeeding);
        pcFormChange();
        showPage(reset == HorseReset::FeedAmounts ? ui->tsAllocateFeed : ui->tsSelectFeeds);
        pcForingChange(ui->pcForing);
    }
    EnableResetItems();
}

// Asked first. The horse goes with its files; freeing it closes this window without a
// question, and the tree drops its node as the stable lets go of the horse.
void TfrmHorseInfo::miDeleteHorseClick()
{
    if (!HO || !ConfirmHorseDelete(*HO))
        return;
    DeleteHorse(*HO);
}

void TfrmHorseInfo::miSaveHorseClick()
{
    if (!HO)
        return;
    btnUpdateHorseClick();
    SaveHorseFromWindow(*HO);
}

}  // namespace havrion
