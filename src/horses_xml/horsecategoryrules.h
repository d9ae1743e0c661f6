#pragma once
// The rules of the XML horse window's category, birth date and young-horse growth fields:
// what the horse takes when the user chooses a category (the window asks the young-horse
// dialog itself and hands its answer back), when a birth date or today's weight of a young
// horse is typed, and the hint of the expected-adult-weight edit. The window only wires
// them to its controls.

#include <QDate>
#include <QString>

#include "horses_xml/horseconst.h"

namespace havrion {

class THorse;

// What the category step did, for the window to show or ask.
struct HorseCategoryStep {
    // An adult born within the last three years: the birth date became 1825 days before
    // today (the window shows AdultBirthYearMessage).
    bool adultBirthDateReset = false;
    // The sex followed the category (a pregnant or lactating horse is a mare, a breeding
    // stallion a stallion).
    bool sexChanged = false;
    // A young horse born 36 or more months ago: it took a birth date six months ago, the
    // expected adult weight of the national breed table and the birth weighing; the window
    // asks the young-horse dialog and hands the answer to TakeYoungHorseDefinition.
    bool youngOutOfRange = false;
};

// The expected adult weight the national breed table gives for the breed of that name
// (the breed list's choice) and the sex: the female weight for a mare or gelding, the male
// weight for a stallion; 500 kg without a choice or for a name the table does not hold (a
// breed of the user's own).
double NationalBreedAdultWeight(const QString &breedName, TSex sex);

// The date of a weighing made at the horse's birth (its birth weighing): the birth date;
// for a horse without one, today, never the day 0 (30/12/1899) that stands for no date.
QDate BirthWeighingDate(const THorse &horse, const QDate &today);

// The category step. Adult categories: a birth date out of range is replaced, the sex
// follows the category, a pregnant mare keeps a mating date of the last 12 months (else
// today) and no foaling date, a lactating mare a foaling date of the last 17 months (else
// today), a mating date only when it counts after foaling, and no work; a maintenance horse
// that is not turned out keeps no work; a training horse without work gets a work factor of
// 0.01 (its work intensity stays). Young horse: see youngOutOfRange.
HorseCategoryStep ApplyHorseCategory(THorse &horse, TAnimalCategory category, const QString &chosenBreed,
                                     const QDate &today);
// The young-horse dialog's answer (accepted): its birth date (a date after today is today;
// an old date is taken as it is) and, when weight > 0, the expected adult weight; then the
// birth weighing (birth date, GetBirthWeight) and today's young weight.
void TakeYoungHorseDefinition(THorse &horse, const QDate &birthDate, double weight, const QDate &today);
// The end of the young-horse branch: a horse without weighings gets the expected adult
// weight 500 kg (when it has none) and the birth weighing; a horse without a daily gain
// takes today's theoretical gain. Today's young weight is set.
void CompleteYoungHorse(THorse &horse, const QDate &today);

// The birth date typed for a young horse (in range): the first weighing becomes the birth
// weighing (a tenth of the expected adult weight), today's young weight the theoretical
// one, a last weighing of two or more today's theoretical weight (kept between the birth
// weighing and the expected adult weight), and the daily gain the theoretical gain.
void SetYoungBirthDate(THorse &horse, const QDate &birthDate, const QDate &today);
// Today's weight typed for a young horse: the last weighing when it is today's, else a new
// weighing today; then today's young weight. False when the weight equals today's young
// weight (nothing changes).
bool SetYoungWeightToday(THorse &horse, double weight, const QDate &today);

// The expected adult weight typed for a young horse, as the edit is left.
enum class AdultWeightEntry {
    NotANumber,  // nothing stored: the edit shows the horse's weight again
    Refused,     // out of 50 .. 1600 kg: `problem` says so, nothing stored
    Unchanged,   // the horse's own weight
    NewHorse,    // a new horse took it: the growth fields show its curve, nothing is asked
    AskToFollow  // taken: ask whether the old values are to change (FollowExpectedAdultWeight
                 // on yes, RestoreExpectedAdultWeight with `old` on no)
};
struct AdultWeightStep {
    AdultWeightEntry entry = AdultWeightEntry::Unchanged;
    QString problem;
    double old = 0.0;
};
AdultWeightStep EnterExpectedAdultWeight(THorse &horse, const QString &text);
// The young horse follows its new expected adult weight: the first weighing becomes the
// birth weighing (birth date, GetBirthWeight), today's young weight the growth curve's and
// the daily gain today's theoretical gain to the hundredth, as the gain field shows it.
void FollowExpectedAdultWeight(THorse &horse, const QDate &today);
void RestoreExpectedAdultWeight(THorse &horse, double old);

// Leaving the definition page: a horse without weighings gets one of today, 500 kg. False
// when it had weighings.
bool AddDefaultWeighing(THorse &horse, const QDate &today);

// The hint of the expected-adult-weight edit: with a breed chosen, the breed's display name,
// the sex, the expected adult weight and the breed's female and male ranges; without,
// "<name>: Ras onbekend, geef het verwachte lichaamsgewicht aan van het volwassen dier.".
QString HorseScreenBreedWeightHint(const THorse &horse, bool breedChosen, int country);

}  // namespace havrion
