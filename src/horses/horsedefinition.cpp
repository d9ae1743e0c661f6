/*
 * Works out default weights, birth dates and ages for a horse's definition and builds the hint
 * texts that explain them. The functions share no state: the date rules take today as an argument,
 * so a caller that passes one value throughout gets results that agree with each other even around
 * midnight. Days, 30.5-day months and calendar months are used side by side, so an age converted
 * by one rule need not match the date another gives.
 */
#include "horses/horsedefinition.h"

#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"

namespace havrion {

double BreedAdultWeight(const BreedWeightRec &breed, bool female)
{
    double weight = 0;
    return ReadUserNumber(female ? breed.BreedFemaleWeight : breed.BreedMaleWeight, weight) ? weight
                                                                                            : DefaultAdultWeightKg;
}

// 1825 is 5 * 365, so leap days make it slightly less than five calendar years: from 15 June 2024
// it gives 17 June 2019.
QDate DefaultAdultBirthDate(const QDate &today) { return today.addDays(-1825); }

QDate DefaultYoungBirthDate(const QDate &today) { return today.addMonths(-6); }

QDate OldestYoungBirthDate(const QDate &today) { return today.addMonths(-36); }

QDate YoungBirthDateInRange(const QDate &birth, const QDate &today)
{
    // The comparison is strict, so a birth on the limit itself stays. With today 15 June 2024 the
    // limit is 15 June 2021: that date is kept, while 14 June 2021 becomes 16 June 2021.
    return birth < OldestYoungBirthDate(today) ? OldestYoungBirthDate(today).addDays(1) : birth;
}

// For whole years the limit falls between 2 (730 days) and 3 (1095 days).
bool AdultAgeInYearsAllowed(int years) { return years * 365 > 1093; }

QDate AdultBirthDateOfAgeInYears(int years, const QDate &today) { return today.addDays(-years * 365); }

QDate YoungBirthDateOfAgeInMonths(double months, const QDate &today) { return today.addDays(-qRound(months * 30.5)); }

QDate BirthDateMonthsAgo(int months, const QDate &today) { return today.addMonths(-months); }

// Rounds exactly as YoungBirthDateOfAgeInMonths does, so the check and the date agree: 35.8 months
// is 1092 days and passes, 36 months is 1098 and fails.
bool YoungAgeInMonthsAllowed(double months) { return qRound(months * 30.5) < 1095; }

// From 20 June, 2 months ago gives 20 April and then 5 May.
QDate ReproductionDateMonthsAgo(int months, const QDate &today) { return today.addMonths(-months).addDays(15); }

double BirthWeighingKg(double expectedAdultWeight) { return expectedAdultWeight * 0.1; }

QString BreedWeightHint(const QString &horseName, const QString &breedName, int sexIndex, double expectedAdultWeight,
                        const BreedWeightRec *breed)
{
    return BreedWeightHint(horseName, breedName, SexTypeName(sexIndex), expectedAdultWeight, breed);
}

QString BreedWeightHint(const QString &horseName, const QString &breedName, const QString &sexName,
                        double expectedAdultWeight, const BreedWeightRec *breed)
{
    if (!breed) {
        if (!breedName.isEmpty())
            return horseName + QStringLiteral(": ") + FloatToFixedText(15, 0, expectedAdultWeight) +
                   QStringLiteral(" kg");
        return horseName + QStringLiteral(": ") + horsetexts::RasOnbekend;
    }
    double female = 0, male = 0;
    ReadUserNumber(breed->BreedFemaleWeight, female);
    ReadUserNumber(breed->BreedMaleWeight, male);
    // The ranges come from the table weights, not from expectedAdultWeight: a female weight of 500
    // shows 400 - 550.
    return horseName + QStringLiteral(": ") + breed->BreedName + QStringLiteral("- ") + sexName + QStringLiteral(". ") +
           horsetexts::VerwachtVolwassenGewicht + QLatin1Char(':') + FloatToFixedPadded(5, 0, expectedAdultWeight) +
           QStringLiteral(" kg") + QLatin1Char('\r') +
           QStringLiteral("Pas volwassen gewicht aan als verwacht wordt dat het af wijkt van het gemiddelde gewicht "
                          "van het ras!") +
           QStringLiteral("\r\r") + breed->BreedName + QStringLiteral(": ") +
           QStringLiteral("Volwassen vrouwelijk gewicht ") + FloatToFixedPadded(5, 0, 0.8 * female).trimmed() +
           QStringLiteral(" - ") + FloatToFixedPadded(5, 0, 1.1 * female).trimmed() + QStringLiteral(" kg. ") +
           QStringLiteral("Volwassen mannelijk gewicht ") + FloatToFixedPadded(5, 0, 0.8 * male).trimmed() +
           QStringLiteral(" - ") + FloatToFixedPadded(5, 0, 1.1 * male).trimmed() + QStringLiteral(" kg.");
}

QString BreedCaption(const QString &breedName)
{
    return breedName.isEmpty() ? horsetexts::SelecteerRasEnFoto : horsetexts::Ras;
}

QString NewMatingHint(const QDate &foaling)
{
    QString hint = horsetexts::NieuweDatumVoorDekken;
    if (foaling.isValid())
        hint += QLatin1Char('\r') + horsetexts::Dekdatum + QLatin1Char(' ') + ShownDate(foaling.addDays(10));
    return hint;
}

QString YoungTrainingHint(const QStringList &youngTrainingNames)
{
    // Entry 0 of the names is left out, and value() gives an empty text for a missing entry
    // instead of failing.
    return horsetexts::Energiebehoefte + QStringLiteral(": ") + youngTrainingNames.value(1) +
           QStringLiteral(" +20%, ") + youngTrainingNames.value(2) + QStringLiteral(" +40%, ") +
           youngTrainingNames.value(3) + QStringLiteral(" +60%");
}

}  // namespace havrion
