#pragma once
// The horse window's reset and delete commands: what each reset does to the horse, when
// the feed resets can be chosen, and the questions asked before a reset or a delete.

#include <QString>

namespace havrion {

class THest;

enum class HorseReset { FeedAmounts, FeedChoices, HorseToDefault, HorseAndFeedsToDefault };

// The feed resets can be chosen: amounts while the feed list holds kilos, choices while it
// holds feeds.
struct HorseResetItems {
    bool feedAmounts = false;
    bool feedChoices = false;
};
HorseResetItems EnabledHorseResetItems(const THest &horse);
// The horse menu's ration items ("Selecteer Voeder(s)" and "Verstrek hoeveelheden") can be
// chosen while the horse's feed list holds feeds: without feeds there is no ration page
// and no allocation page to go to.
bool HorseFeedMenusEnabled(const THest &horse);

// The menu item's caption (category name 1 is the maintenance category's name).
QString HorseResetCaption(HorseReset reset);
// The question asked before a reset: the item's caption and the horse's name.
QString HorseResetQuestion(HorseReset reset, const QString &horseName);
// "Bevestig verwijdering" + " " + the horse's name.
QString HorseDeleteQuestion(const QString &horseName);

// Runs the reset on the horse: amounts to 0, the feed list emptied, the horse (and its
// feed list) back to the defaults.
void ApplyHorseReset(THest &horse, HorseReset reset);
// True for the resets after which the window shows the horse's definition page.
bool HorseResetShowsDefinition(HorseReset reset);

}  // namespace havrion
