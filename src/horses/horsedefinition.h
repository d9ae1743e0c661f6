#pragma once
// The rules of the horse window's definition page: the default weights and dates a horse
// takes when what the user gave is missing or out of range, the month and year arithmetic
// of the age and reproduction fields, the birth weighing, and the breed-weight hint. The
// page only wires them to its controls.

#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/nationaltables.h"

namespace havrion {

// The expected adult weight of a horse whose breed gives none, and the first weighing of a
// horse without weighings.
inline constexpr double DefaultAdultWeightKg = 500.0;

// The expected adult weight of the breed for the sex (the female weight for a female, the
// male weight otherwise); DefaultAdultWeightKg when the table gives no number.
double BreedAdultWeight(const BreedWeightRec &breed, bool female);
// The birth date an adult horse takes when its own is out of range: 1825 days before today.
QDate DefaultAdultBirthDate(const QDate &today);
// The birth date a young horse takes when its own is out of range: six months before today.
QDate DefaultYoungBirthDate(const QDate &today);
// The oldest birth date of a young horse: 36 months before today. A young horse born
// before it is moved to the day after it.
QDate OldestYoungBirthDate(const QDate &today);
QDate YoungBirthDateInRange(const QDate &birth, const QDate &today);
// The age of an adult horse typed in years: allowed from three years (more than 1093 days,
// 365 days a year); its birth date that many times 365 days before today.
bool AdultAgeInYearsAllowed(int years);
QDate AdultBirthDateOfAgeInYears(int years, const QDate &today);
// The birth date of a young horse whose age is given in months: 30.5 days a month back
// from today (rounded to days).
QDate YoungBirthDateOfAgeInMonths(double months, const QDate &today);
// The birth date shown for an age typed in months: that many calendar months before today.
QDate BirthDateMonthsAgo(int months, const QDate &today);
// True when an age in months is young enough for a young horse (under 1095 days).
bool YoungAgeInMonthsAllowed(double months);
// The date of a mating or foaling given as months ago: the 15th day after the same day
// that many months before today.
QDate ReproductionDateMonthsAgo(int months, const QDate &today);
// The birth weighing a young horse takes when its birth date or breed changes: a tenth of
// its expected adult weight (the young horse's own birth weight, Fodselsvekt, follows
// BirthWeightFactor instead).
double BirthWeighingKg(double expectedAdultWeight);

// The hint of the expected-adult-weight edit: the horse's breed and sex, its expected
// adult weight and the breed's female and male ranges (0.8 .. 1.1 of the table's
// weights); without a breed the weight alone, or that the breed is unknown. It reads
// and writes nothing but its arguments.
QString BreedWeightHint(const QString &horseName, const QString &breedName, int sexIndex, double expectedAdultWeight,
                        const BreedWeightRec *breed);
// The same with the sex's name given (the XML model names the sexes itself).
QString BreedWeightHint(const QString &horseName, const QString &breedName, const QString &sexName,
                        double expectedAdultWeight, const BreedWeightRec *breed);

// The caption over the breed field: "Ras" once the horse has a breed, otherwise the
// request to choose a breed and picture.
QString BreedCaption(const QString &breedName);
// The hint of the new-mating button; with a foaling date also the mating date it gives
// (ten days after the foaling).
QString NewMatingHint(const QDate &foaling);
// The hint of the young horse's training group: the energy each training adds.
QString YoungTrainingHint(const QStringList &youngTrainingNames);

}  // namespace havrion
