#pragma once
// The rules of the XML horse window's menu and shop mode: when its feed resets can be
// chosen and what they do to the horse's feed list (the resets of the horse itself do not
// exist for this model), and what the shop page gives the horse.

#include "horses/horsereset.h"
#include "horses/shophorse.h"

namespace havrion {

class THorse;

// Amounts while the horse's feeds add up to more than 0 kg, choices while it has feeds.
HorseResetItems EnabledHorseResetItems(const THorse &horse);
// The horse menu's ration items can be chosen while the horse's feed list holds feeds.
bool HorseFeedMenusEnabled(const THorse &horse);
// True for the resets this model has: the feed amounts and the feed choices.
bool HorseResetAvailable(HorseReset reset);
// Runs a feed reset: the amounts to 0 (ClearKilos), or every entry's values cleared
// (ClearValues: kilos, prices, selections, meals); the horse is marked changed. False, and
// nothing changed, for a reset this model does not have.
bool ApplyHorseReset(THorse &horse, HorseReset reset);

// Takes the shop page into an XML horse, in the page's order: the name and the owner, the
// birth date (a young horse below 1095 days, with the same limits as the first model), the
// breed of the program's breeds named as the breed box shows it, the sex, then the
// weighings are cleared; a young horse gets only its expected adult weight (the breed's
// weight for its sex), any other horse one weighing of today with that weight. Stops at
// the first fault; what was stored before it stays stored. The horse is marked changed.
ShopEntryFault ApplyShopHorseEntry(THorse &horse, const ShopHorseEntry &entry, const QDate &today);

}  // namespace havrion
