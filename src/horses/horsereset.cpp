#include "horses/horsereset.h"

#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"

namespace havrion {

namespace {
QString maintenanceName()
{
    const QString name = nationalTables().CategoryNames.value(1);
    return name.toLower();
}
}  // namespace

HorseResetItems EnabledHorseResetItems(const THest &horse)
{
    HorseResetItems items;
    if (const TForListe *list = horse.ForListe()) {
        items.feedAmounts = list->KiloFormiddelTotalt() > 0.0;
        items.feedChoices = list->AntallFor() > 0;
    }
    return items;
}

QString HorseResetCaption(HorseReset reset)
{
    switch (reset) {
    case HorseReset::FeedAmounts: return QStringLiteral("Hoeveelheid voedsel");
    case HorseReset::FeedChoices: return QStringLiteral("Geselecteerde voeders");
    case HorseReset::HorseToDefault:
        return QStringLiteral("Paard") + QStringLiteral(" ( --> ") + maintenanceName() + QLatin1Char(')');
    case HorseReset::HorseAndFeedsToDefault:
        return UpperFirst(QStringLiteral("Voeder(s)")) + QStringLiteral(" + ") + QStringLiteral("Paard") +
               QStringLiteral(" ( --> ") + maintenanceName() + QLatin1Char(')');
    }
    return QString();
}

QString HorseResetQuestion(HorseReset reset, const QString &horseName)
{
    return QStringLiteral("Reset waarden") + QStringLiteral(": ") + HorseResetCaption(reset) + QLatin1Char(' ') +
           QLatin1Char('"') + horseName + QStringLiteral("\" ?");
}

QString HorseDeleteQuestion(const QString &horseName)
{
    return QStringLiteral("Bevestig verwijdering") + QLatin1Char(' ') + horseName;
}

void ApplyHorseReset(THest &horse, HorseReset reset)
{
    switch (reset) {
    case HorseReset::FeedAmounts:
        if (horse.ForListe())
            horse.ForListe()->NullstillForMengder();
        break;
    case HorseReset::FeedChoices:
        if (horse.ForListe())
            horse.ForListe()->Clear();
        break;
    case HorseReset::HorseToDefault: horse.ResetHorseObjectvalues(false); break;
    case HorseReset::HorseAndFeedsToDefault: horse.ResetHorseObjectvalues(true); break;
    }
}

bool HorseResetShowsDefinition(HorseReset reset)
{
    return reset == HorseReset::HorseToDefault || reset == HorseReset::HorseAndFeedsToDefault;
}

}  // namespace havrion
