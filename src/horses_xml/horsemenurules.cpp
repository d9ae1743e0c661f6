// The rules of the XML horse window's menu (see horsemenurules.h).

#include "horses_xml/horsemenurules.h"

#include "feeds_xml/feedlist.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"

namespace havrion {

HorseResetItems EnabledHorseResetItems(const THorse &horse)
{
    HorseResetItems items;
    items.feedAmounts = horse.FeedList().TotalKiloFeed() > 0;
    items.feedChoices = horse.FeedList().Count() > 0;
    return items;
}

bool HorseFeedMenusEnabled(const THorse &horse) { return horse.FeedList().Count() > 0; }

bool HorseResetAvailable(HorseReset reset)
{
    return reset == HorseReset::FeedAmounts || reset == HorseReset::FeedChoices;
}

bool ApplyHorseReset(THorse &horse, HorseReset reset)
{
    switch (reset) {
    case HorseReset::FeedAmounts: horse.FeedList().ClearKilos(); break;
    case HorseReset::FeedChoices: horse.FeedList().ClearValues(); break;
    default: return false;
    }
    horse.MarkChanged();
    return true;
}

}  // namespace havrion

namespace havrion {

namespace {
double breedWeight(const QString &text)
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}
}  // namespace

ShopEntryFault ApplyShopHorseEntry(THorse &horse, const ShopHorseEntry &entry, const QDate &today)
{
    struct Changed {
        THorse &horse;
        ~Changed() { horse.MarkChanged(); }
    } changed{horse};
    if (entry.name.isEmpty())
        return ShopEntryFault::MissingName;
    horse.SetHorseName(entry.name);
    if (entry.owner.isEmpty())
        return ShopEntryFault::MissingOwner;
    horse.SetHorseOwner(entry.owner);
    if (!ShopBirthDateAccepted(entry.birth, today))
        return ShopEntryFault::BirthDateOutOfRange;
    horse.EditData([&](TAnimalData &data) { data.BirthDate = entry.birth.date(); });
    const bool young = ShopHorseIsYoung(entry.birth, today);
    if (young)
        horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    if (const TBreed *breed = BreedRegister().ProgramBreeds.FindByGlobalName(entry.breedName))
        horse.EditBreed([&](TBreed &own) { own.SetBreedValues(*breed); });
    horse.EditData([&](TAnimalData &data) { data.Sex = entry.sexIndex == 0 ? TSex::seMale : TSex::seFemale; });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Clear(); });
    const bool knownBreed = entry.breedIndex >= 0 && entry.breedIndex < nationalTables().BreedWeights.size();
    if (!knownBreed)
        return ShopEntryFault::None;
    const BreedWeightRec &breed = nationalTables().BreedWeights.at(entry.breedIndex);
    const double sexWeight = breedWeight(entry.sexIndex == 0 ? breed.BreedMaleWeight : breed.BreedFemaleWeight);
    if (horse.Data().AnimalCategory == TAnimalCategory::acYoung)
        horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = sexWeight; });
    else
        horse.EditBodyWeights([&](TWeights &weights) { weights.Add(today, sexWeight); });
    return ShopEntryFault::None;
}

}  // namespace havrion
