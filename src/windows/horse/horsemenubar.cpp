// The horse window's menu bar (see horsemenubar.h).

#include "windows/horse/horsemenubar.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "horses/horsereset.h"
#include "horses/horsetexts.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {

QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

}  // namespace

HorseMenuBar BuildHorseMenuBar(QWidget *window, QBoxLayout *frame, const QString &horseName)
{
    HorseMenuBar m;
    m.bar = new QMenuBar(window);
    m.bar->setObjectName(QStringLiteral("MenuHorse"));
    m.bar->setNativeMenuBar(false);
    frame->setMenuBar(m.bar);

    m.horseMenu = m.bar->addMenu(horseName);
    m.horseMenu->setObjectName(QStringLiteral("miHorseMenu"));
    m.miHorse = m.horseMenu->menuAction();
    m.miHorse->setObjectName(QStringLiteral("miHorse"));

    m.miHorseDefinition =
        item(m.horseMenu, "miHorseDefinition", windowtexts::Definieer + QLatin1Char(' ') + horsetexts::Paard);
    m.miHorseInfo = item(m.horseMenu, "miHorseInfo", QStringLiteral("Informatie"));
    m.miHorseFeedAmounts = item(m.horseMenu, "miHorseFeedAmounts", QStringLiteral("Verstrek hoeveelheden"));

    QMenu *diet = m.horseMenu->addMenu(horsetexts::Selecteer + QLatin1Char(' ') + feedtexts::VoederS);
    m.miDiet = diet->menuAction();
    m.miDiet->setObjectName(QStringLiteral("miDiet"));
    m.miShowDiet = item(diet, "miShowDiet", foundationtexts::Rantsoen);
    m.miSavedietToFile = item(diet, "miSavedietToFile", QStringLiteral("Bewaar rantsoen als...."));
    m.miEmailDiet =
        item(diet, "miEmailDiet", foundationtexts::Email + QLatin1Char(' ') + LowerFirst(foundationtexts::Rantsoen));

    m.resetMenu = m.horseMenu->addMenu(horsetexts::ResetWaarden);
    m.resetMenu->menuAction()->setObjectName(QStringLiteral("miResetHorse"));
    m.miResetFeedAmounts = item(m.resetMenu, "miResetFeedAmounts", HorseResetCaption(HorseReset::FeedAmounts));
    m.miResetFeedChoices = item(m.resetMenu, "miResetFeedChoices", HorseResetCaption(HorseReset::FeedChoices));
    m.miResetHorseToDefault = item(m.resetMenu, "miResetHorseToDefault", HorseResetCaption(HorseReset::HorseToDefault));
    m.miResetHorseAndFeedsToDefault =
        item(m.resetMenu, "miResetHorseAndFeedsToDefault", HorseResetCaption(HorseReset::HorseAndFeedsToDefault));

    m.miSaveHorse = item(m.horseMenu, "miSaveHorse", foundationtexts::Opslaan + QLatin1Char(' ') + horsetexts::Paard);
    m.miEmailHorse = item(m.horseMenu, "miEmailHorse", windowtexts::ZendInformatie);
    m.miDeleteHorse =
        item(m.horseMenu, "miDeleteHorse", foundationtexts::Verwijder + QLatin1Char(' ') + horsetexts::Paard);
    return m;
}

}  // namespace havrion
