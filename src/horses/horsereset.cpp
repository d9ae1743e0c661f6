/*
 * Decides which resets a horse allows, words their captions and questions, and carries them out.
 * ApplyHorseReset asks nothing itself, so the caller puts HorseResetQuestion to the user first and
 * runs the reset only after consent. The feed resets act on the horse's feed list, the other two
 * on the horse object.
 */
#include "horses/horsereset.h"

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"

namespace havrion {

namespace {
// value(1) gives an empty text when the table has no such entry, so the captions then show nothing
// after the arrow. Lower case suits the name's place inside brackets.
QString maintenanceName()
{
    const QString name = nationalTables().CategoryNames.value(1);
    return name.toLower();
}
}  // namespace

HorseResetItems EnabledHorseResetItems(const THest &horse)
{
    // Both flags start false, so a horse without a feed list offers neither feed reset.
    HorseResetItems items;
    if (const TForListe *list = horse.ForListe()) {
        items.feedAmounts = list->KiloFormiddelTotalt() > 0.0;
        items.feedChoices = list->AntallFor() > 0;
    }
    return items;
}

bool HorseFeedMenusEnabled(const THest &horse) { return horse.ForListe() && horse.ForListe()->AntallFor() > 0; }

QString HorseResetCaption(HorseReset reset)
{
    switch (reset) {
    case HorseReset::FeedAmounts: return horsetexts::HoeveelheidVoedsel;
    case HorseReset::FeedChoices: return horsetexts::GeselecteerdeVoeders;
    case HorseReset::HorseToDefault:
        return horsetexts::Paard + QStringLiteral(" ( --> ") + maintenanceName() + QLatin1Char(')');
    case HorseReset::HorseAndFeedsToDefault:
        return UpperFirst(feedtexts::VoederS) + QStringLiteral(" + ") + horsetexts::Paard + QStringLiteral(" ( --> ") +
               maintenanceName() + QLatin1Char(')');
    }
    return QString();
}

QString HorseResetQuestion(HorseReset reset, const QString &horseName)
{
    return horsetexts::ResetWaarden + QStringLiteral(": ") + HorseResetCaption(reset) + QLatin1Char(' ') +
           QLatin1Char('"') + horseName + QStringLiteral("\" ?");
}

QString HorseDeleteQuestion(const QString &horseName)
{
    return feedtexts::BevestigVerwijdering + QLatin1Char(' ') + horseName;
}

void ApplyHorseReset(THest &horse, HorseReset reset)
{
    switch (reset) {
    case HorseReset::FeedAmounts:
        // A horse may have no feed list; the feed resets then do nothing.
        if (horse.ForListe())
            horse.ForListe()->NullstillForMengder();
        break;
    case HorseReset::FeedChoices:
        if (horse.ForListe())
            horse.ForListe()->Clear();
        break;
    // The flag is the one difference between the two default resets: true takes the feeds along.
    case HorseReset::HorseToDefault: horse.ResetHorseObjectvalues(false); break;
    case HorseReset::HorseAndFeedsToDefault: horse.ResetHorseObjectvalues(true); break;
    }
}

bool HorseResetShowsDefinition(HorseReset reset)
{
    return reset == HorseReset::HorseToDefault || reset == HorseReset::HorseAndFeedsToDefault;
}

}  // namespace havrion
