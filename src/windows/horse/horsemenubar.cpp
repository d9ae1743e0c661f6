// The horse window's menu bar (see horsemenubar.h).

#include "windows/horse/horsemenubar.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>

#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"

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

    m.miHorseDefinition = item(m.horseMenu, "miHorseDefinition",
                               QStringLiteral("Definieer") + QLatin1Char(' ') + QStringLiteral("Paard"));
    m.miHorseInfo = item(m.horseMenu, "miHorseInfo", QStringLiteral("Informatie"));
    m.miHorseFeedAmounts = item(m.horseMenu, "miHorseFeedAmounts", QStringLiteral("Verstrek hoeveelheden"));

    QMenu *diet = m.horseMenu->addMenu(QStringLiteral("Selecteer") + QLatin1Char(' ') + QStringLiteral("Voeder(s)"));
    diet->menuAction()->setObjectName(QStringLiteral("miDiet"));
    m.miShowDiet = item(diet, "miShowDiet", QStringLiteral("Rantsoen"));
    m.miSavedietToFile = item(diet, "miSavedietToFile", QStringLiteral("Bewaar rantsoen als...."));
    m.miEmailDiet =
        item(diet, "miEmailDiet", QStringLiteral("Email") + QLatin1Char(' ') + LowerFirst(QStringLiteral("Rantsoen")));

    m.resetMenu = m.horseMenu->addMenu(QStringLiteral("Reset waarden"));
    m.resetMenu->menuAction()->setObjectName(QStringLiteral("miResetHorse"));
    const QString maintenance = LowerFirst(nationalTables().CategoryNames.value(1)).toLower();
    const QString toDefault = QStringLiteral(" ( --> ") + maintenance + QLatin1Char(')');
    m.miResetFeedAmounts = item(m.resetMenu, "miResetFeedAmounts", QStringLiteral("Hoeveelheid voedsel"));
    m.miResetFeedChoices = item(m.resetMenu, "miResetFeedChoices", QStringLiteral("Geselecteerde voeders"));
    m.miResetHorseToDefault = item(m.resetMenu, "miResetHorseToDefault", QStringLiteral("Paard") + toDefault);
    m.miResetHorseAndFeedsToDefault =
        item(m.resetMenu, "miResetHorseAndFeedsToDefault",
             UpperFirst(QStringLiteral("Voeder(s)")) + QStringLiteral(" + ") + QStringLiteral("Paard") + toDefault);

    m.miSaveHorse =
        item(m.horseMenu, "miSaveHorse", QStringLiteral("Opslaan") + QLatin1Char(' ') + QStringLiteral("Paard"));
    m.miEmailHorse = item(m.horseMenu, "miEmailHorse", QStringLiteral("Zend informatie via email"));
    m.miDeleteHorse =
        item(m.horseMenu, "miDeleteHorse", QStringLiteral("Verwijder") + QLatin1Char(' ') + QStringLiteral("Paard"));
    return m;
}

}  // namespace havrion
