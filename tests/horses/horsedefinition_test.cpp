#include <gtest/gtest.h>

#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "horses/horsedefinition.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"

namespace havrion {
namespace {

const QDate kToday(2025, 3, 31);

struct DateCase {
    const char *what;
    QDate (*rule)(const QDate &);
    QDate expected;
};

class HorseDefinitionDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(HorseDefinitionDates, FollowTheRule)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(c.rule(kToday), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, HorseDefinitionDates,
    ::testing::Values(DateCase{"adult birth date: 1825 days back", &DefaultAdultBirthDate, QDate(2020, 4, 1)},
                      DateCase{"young birth date: six months back", &DefaultYoungBirthDate, QDate(2024, 9, 30)},
                      DateCase{"oldest young horse: 36 months back", &OldestYoungBirthDate, QDate(2022, 3, 31)}));

TEST(HorseDefinition, AYoungHorseBornTooEarlyMovesToTheDayAfterTheLimit)
{
    struct Case {
        QDate birth, expected;
    };
    const Case cases[] = {{QDate(2022, 3, 30), QDate(2022, 4, 1)},
                          {QDate(2019, 1, 1), QDate(2022, 4, 1)},
                          {QDate(2022, 3, 31), QDate(2022, 3, 31)},
                          {QDate(2024, 6, 1), QDate(2024, 6, 1)}};
    for (const Case &c : cases)
        EXPECT_EQ(YoungBirthDateInRange(c.birth, kToday), c.expected) << c.birth.toString().toStdString();
}

TEST(HorseDefinition, MonthAndYearArithmetic)
{
    struct Case {
        const char *what;
        QDate got, expected;
    };
    const Case cases[] = {
        {"age in months, 30.5 days each", YoungBirthDateOfAgeInMonths(6, kToday), kToday.addDays(-183)},
        {"age in months, rounded", YoungBirthDateOfAgeInMonths(1, kToday), kToday.addDays(-31)},
        {"calendar months back", BirthDateMonthsAgo(1, kToday), QDate(2025, 2, 28)},
        {"adult age in years, 365 days each", AdultBirthDateOfAgeInYears(4, kToday), kToday.addDays(-1460)},
        {"mating two months ago: the 15th day after", ReproductionDateMonthsAgo(2, kToday), QDate(2025, 2, 15)},
        {"foaling a month ago", ReproductionDateMonthsAgo(1, kToday), QDate(2025, 3, 15)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // A young horse is under 1095 days old; an adult is older than 1093 days.
    EXPECT_TRUE(YoungAgeInMonthsAllowed(35));
    EXPECT_FALSE(YoungAgeInMonthsAllowed(36));
    EXPECT_FALSE(AdultAgeInYearsAllowed(2));
    EXPECT_TRUE(AdultAgeInYearsAllowed(3));
}

BreedWeightRec breedRec(const QString &name, const QString &male, const QString &female)
{
    BreedWeightRec breed;
    breed.BreedName = name;
    breed.BreedMaleWeight = male;
    breed.BreedFemaleWeight = female;
    return breed;
}

TEST(HorseDefinition, WeightsFromTheBreedTableAndTheBirthWeighing)
{
    const BreedWeightRec breed = breedRec(QStringLiteral("Fjord"), QStringLiteral("480"), QStringLiteral("450"));
    const BreedWeightRec unknown = breedRec(QStringLiteral("Onbekend"), QStringLiteral("?"), QString());
    struct Case {
        const BreedWeightRec *breed;
        bool female;
        double expected;
    };
    const Case cases[] = {{&breed, false, 480}, {&breed, true, 450}, {&unknown, false, 500}, {&unknown, true, 500}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(BreedAdultWeight(*c.breed, c.female), c.expected) << c.breed->BreedName.toStdString();
    EXPECT_DOUBLE_EQ(DefaultAdultWeightKg, 500);
    EXPECT_DOUBLE_EQ(BirthWeighingKg(480), 48);
}

TEST(HorseDefinition, TheBreedWeightHintReadsOnlyItsArguments)
{
    const BreedWeightRec breed = breedRec(QStringLiteral("Fjord"), QStringLiteral("480"), QStringLiteral("450"));
    const QString hint = BreedWeightHint(QStringLiteral("Bles"), QString(), 1, 455, &breed);
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Bles: Fjord- ") + SexTypeName(1) +
                                QStringLiteral(". Verwacht volwassen gewicht:") + FloatToFixedPadded(5, 0, 455) +
                                QStringLiteral(" kg\r")))
        << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(QStringLiteral("\r\rFjord: Volwassen vrouwelijk gewicht 360 - 495 kg. "
                                             "Volwassen mannelijk gewicht 384 - 528 kg.")))
        << hint.toStdString();
    EXPECT_EQ(BreedWeightHint(QStringLiteral("Bles"), QStringLiteral("Eigen ras"), 0, 455, nullptr),
              QStringLiteral("Bles: ") + FloatToFixedText(15, 0, 455) + QStringLiteral(" kg"));
    EXPECT_EQ(BreedWeightHint(QStringLiteral("Bles"), QString(), 0, 455, nullptr),
              QStringLiteral("Bles: ") + horsetexts::RasOnbekend);
}

}  // namespace
}  // namespace havrion
