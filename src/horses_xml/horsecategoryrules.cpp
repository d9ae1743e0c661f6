/*
 * Applies what the user chose or typed to a horse and brings the dependent values along. For a
 * young horse these are the first weighing, today's young weight and the daily gain, which all
 * follow from the birth date and the expected adult weight. The order is therefore fixed: first
 * the horse's data, then the weighings, then today's weight and the gain, since the calculations
 * read the horse itself. Changes end with MarkChanged, and the step structs tell the window what
 * to show or ask.
 */
#include "horses_xml/horsecategoryrules.h"

#include <algorithm>
#include <cmath>

#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "horses/horsedefinition.h"
#include "horses/horsewindowrules.h"
#include "horses_xml/horse.h"

namespace havrion {

namespace {

// The first weighing becomes (date, weight); a horse without weighings gets it.
void setFirstWeighing(THorse &horse, const QDate &date, double weight)
{
    // Only the weighing at index 0 is replaced; later ones stay. Callers must have stored the
    // birth date and expected weight first, as date and weight are computed from them before the
    // call.
    horse.EditBodyWeights([&](TWeights &weights) {
        if (weights.Count() == 0)
            weights.Add(date, weight);
        else
            weights.SetWeight(0, TWeight(date, weight));
    });
}

}  // namespace

QDate BirthWeighingDate(const THorse &horse, const QDate &today)
{
    const QDate birth = horse.Data().BirthDate;
    return birth.isValid() && birth != DelphiToDate(0) ? birth : today;
}

double NationalBreedAdultWeight(const QString &breedName, TSex sex)
{
    if (breedName.isEmpty())
        return DefaultAdultWeightKg;
    // The name must match exactly, and the first entry with that name decides.
    for (const BreedWeightRec &breed : nationalTables().BreedWeights)
        if (breed.BreedName == breedName)
            return BreedAdultWeight(breed, sex != TSex::seMale);
    return DefaultAdultWeightKg;
}

HorseCategoryStep ApplyHorseCategory(THorse &horse, TAnimalCategory category, const QString &chosenBreed,
                                     const QDate &today)
{
    HorseCategoryStep step;
    // The changes gather in this copy and reach the horse only through SetData, so until then
    // calls on the horse still answer from its old data.
    TAnimalData d = horse.Data();
    d.AnimalCategory = category;
    if (category != TAnimalCategory::acYoung) {
        if (!IsValidHorseDate(1, d.BirthDate, today)) {
            d.BirthDate = DefaultAdultBirthDate(today);
            step.adultBirthDateReset = true;
        }
        const bool mare = category == TAnimalCategory::acPregnant || category == TAnimalCategory::acLactating;
        if (mare && d.Sex == TSex::seMale) {
            d.Sex = TSex::seFemale;
            step.sexChanged = true;
        } else if (category == TAnimalCategory::acBreedingMale && d.Sex != TSex::seMale) {
            // A gelding becomes a stallion here just as a mare does.
            d.Sex = TSex::seMale;
            step.sexChanged = true;
        }
        if (category == TAnimalCategory::acPregnant) {
            if (!IsValidHorseDate(2, d.MatingDate, today))
                d.MatingDate = today;
            d.PartusDate = QDate();
        } else if (category == TAnimalCategory::acLactating) {
            if (!IsValidHorseDate(3, d.PartusDate, today))
                d.PartusDate = today;
            // The foaling date has to be settled first, because the mating date is judged against
            // it. A mating date that fails either test is cleared, not set to today.
            if (!IsValidHorseDate(2, d.MatingDate, today) || !MatingCountsAfterFoaling(d.PartusDate, d.MatingDate))
                d.MatingDate = QDate();
            d.UserDefWorkFactor = 0;
        } else if (category == TAnimalCategory::acMaintenance && !horse.IsActiveHorse()) {
            // Maintenance has no training: work left from another category would still
            // raise the energy.
            d.UserDefWorkFactor = 0;
        } else if (category == TAnimalCategory::acTraining && d.UserDefWorkFactor == 0) {
            // Only a factor of exactly 0 is raised, so work already entered is kept. A horse going
            // from lactating to training arrives with 0 and leaves with 0.01.
            d.UserDefWorkFactor = 0.01;
        }
    } else if (!IsValidHorseDate(0, d.BirthDate, today)) {
        step.youngOutOfRange = true;
        d.ExpectedAdultWeight = NationalBreedAdultWeight(chosenBreed, d.Sex);
        d.BirthDate = DefaultYoungBirthDate(today);
        // Stored already here because GetBirthWeight and SettDagensUngdyrvekt read the horse, not
        // the copy. Without this they would use the old category, birth date and expected weight.
        // With 600 kg expected the first weighing becomes 60 kg on the French curve, else 58.2 kg.
        horse.SetData(d);
        setFirstWeighing(horse, d.BirthDate, horse.GetBirthWeight());
        horse.SettDagensUngdyrvekt();
    }
    horse.SetData(d);
    horse.MarkChanged();
    return step;
}

void TakeYoungHorseDefinition(THorse &horse, const QDate &birthDate, double weight, const QDate &today)
{
    horse.EditData([&](TAnimalData &data) {
        data.BirthDate = birthDate.isValid() && birthDate <= today ? birthDate : today;
        // A weight of 0 or less leaves the expected weight the horse already has, such as the one
        // ApplyHorseCategory took from the breed table.
        if (weight > 0)
            data.ExpectedAdultWeight = weight;
    });
    setFirstWeighing(horse, BirthWeighingDate(horse, today), horse.GetBirthWeight());
    horse.SettDagensUngdyrvekt();
    horse.MarkChanged();
}

void CompleteYoungHorse(THorse &horse, const QDate &today)
{
    if (horse.BodyWeights().Count() == 0) {
        // Must precede GetBirthWeight, which outside the French curve would make a birth weighing
        // of 0 kg from a missing expected weight.
        if (horse.Data().ExpectedAdultWeight == 0)
            horse.EditData([](TAnimalData &data) { data.ExpectedAdultWeight = DefaultAdultWeightKg; });
        const double birthWeight = horse.GetBirthWeight();
        horse.EditBodyWeights([&](TWeights &weights) { weights.Add(BirthWeighingDate(horse, today), birthWeight); });
    }
    horse.SettDagensUngdyrvekt();
    // A gain of exactly 0 counts as not yet set; any other value is left as it is.
    if (horse.Data().LastWeightGain == 0) {
        const double gain = horse.TheoreticalGain(today);
        horse.EditData([&](TAnimalData &data) { data.LastWeightGain = gain; });
    }
    horse.MarkChanged();
}

void SetYoungBirthDate(THorse &horse, const QDate &birthDate, const QDate &today)
{
    horse.EditData([&](TAnimalData &data) { data.BirthDate = birthDate; });
    // A horse without weighings gets only the new birth date; its young weight and gain stay as
    // they were.
    if (horse.BodyWeights().Count() > 0) {
        const TAnimalData &d = horse.Data();
        const double birth = BirthWeighingKg(d.ExpectedAdultWeight);
        const double now = horse.TheoreticalBodyWeight(today);
        horse.EditBodyWeights([&](TWeights &weights) {
            weights.SetWeight(0, TWeight(d.BirthDate, birth));
            // With a single weighing the last is also the birth weighing and must not be
            // overwritten. The upper limit is never below the lower, which std::clamp requires.
            // With 500 kg expected and 50 kg at birth, a theoretical 30 kg is recorded as 50 and
            // 520 as 500.
            if (weights.Count() >= 2)
                weights.SetWeight(weights.Count() - 1,
                                  TWeight(today, std::clamp(now, birth, std::max(birth, d.ExpectedAdultWeight))));
        });
        // Set directly, since SettDagensUngdyrvekt would pick up the last weighing just written,
        // with its limits applied, instead of the curve's own weight.
        horse.SetDagensUngdyrVekt(TWeight(today, now));
        const double gain = horse.TheoreticalGain(today);
        horse.EditData([&](TAnimalData &data) { data.LastWeightGain = gain; });
    }
    horse.MarkChanged();
}

bool SetYoungWeightToday(THorse &horse, double weight, const QDate &today)
{
    if (horse.DagensUngdyrVekt() && horse.DagensUngdyrVekt()->Weight == weight)
        return false;
    horse.EditBodyWeights([&](TWeights &weights) {
        // Typing twice on one day corrects the same weighing, so a day does not collect several.
        TWeight *last = weights.GetLast();
        if (!last || last->Date != today)
            weights.Add(today, weight);
        else
            last->Weight = weight;
    });
    // Reads the weighings back, so it has to come after the edit above.
    horse.SettDagensUngdyrvekt();
    horse.MarkChanged();
    return true;
}

AdultWeightStep EnterExpectedAdultWeight(THorse &horse, const QString &text)
{
    AdultWeightStep step;
    // Kept before anything is stored, so that the window can hand it to
    // RestoreExpectedAdultWeight.
    step.old = horse.Data().ExpectedAdultWeight;
    bool number = false;
    // Whole numbers only: " 550 " is read as 550, while an empty text or "550.5" ends as
    // NotANumber.
    const int kg = text.trimmed().toInt(&number);
    if (!number) {
        step.entry = AdultWeightEntry::NotANumber;
        return step;
    }
    step.problem = ExpectedAdultWeightProblem(kg);
    if (!step.problem.isEmpty()) {
        step.entry = AdultWeightEntry::Refused;
        return step;
    }
    if (kg != step.old) {
        horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = kg; });
        horse.MarkChanged();
    }
    // A new horse is reported as NewHorse even when the typed weight equals the old one.
    if (horse.Nyopprettet())
        step.entry = AdultWeightEntry::NewHorse;
    else
        step.entry = kg != step.old ? AdultWeightEntry::AskToFollow : AdultWeightEntry::Unchanged;
    return step;
}

void FollowExpectedAdultWeight(THorse &horse, const QDate &today)
{
    setFirstWeighing(horse, BirthWeighingDate(horse, today), horse.GetBirthWeight());
    // Bypasses SettDagensUngdyrvekt on purpose of the rule: a weighing made today must not stand
    // in for the new curve.
    horse.SetDagensUngdyrVekt(TWeight(today, horse.TheoreticalBodyWeight(today)));
    // Rounded to two decimals: 0.876 becomes 0.88.
    const double gain = std::round(horse.TheoreticalGain(today) * 100) / 100;
    horse.EditData([&](TAnimalData &data) { data.LastWeightGain = gain; });
    horse.MarkChanged();
}

void RestoreExpectedAdultWeight(THorse &horse, double old)
{
    // Putting back this one value is enough, because EnterExpectedAdultWeight changes no weighing,
    // young weight or gain.
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = old; });
    horse.MarkChanged();
}

bool AddDefaultWeighing(THorse &horse, const QDate &today)
{
    if (horse.BodyWeights().Count() > 0)
        return false;
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(today, DefaultAdultWeightKg); });
    horse.MarkChanged();
    return true;
}

QString HorseScreenBreedWeightHint(const THorse &horse, bool breedChosen, int country)
{
    if (!breedChosen)
        return BreedWeightHint(horse.HorseName(), QString(), SexText(horse.Data().Sex),
                               horse.Data().ExpectedAdultWeight, nullptr);
    // Filled from the horse's own breed, not looked up in the national table, so a breed missing
    // there still gets its hint. The record takes the weights as text.
    BreedWeightRec breed;
    breed.BreedName = horse.Breed().DisplayName(country);
    breed.BreedFemaleWeight = QString::number(horse.Breed().FemaleWeight);
    breed.BreedMaleWeight = QString::number(horse.Breed().MaleWeight);
    return BreedWeightHint(horse.HorseName(), breed.BreedName, SexText(horse.Data().Sex),
                           horse.Data().ExpectedAdultWeight, &breed);
}

}  // namespace havrion
