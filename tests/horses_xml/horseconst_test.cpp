/*
 * Checks the words that stand for the horse enums in both directions, the weighting of hours on
 * pasture and the rules for horse dates. The functions under test take plain values, so no shared
 * fixture is needed. Only the date test pins the current day, so that its month arithmetic has a
 * steady base.
 */
#include <gtest/gtest.h>

#include "horses_xml/horseconst.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

TEST(HorseConstTest, WordsAreTheFileWordsInMemberOrder)
{
    EXPECT_EQ(WorkIntensityText(TWorkIntensity::wiLigth), "Ligth");
    EXPECT_EQ(YoungHorseWorkIntensityText(TYoungHorseWorkIntensity::wiYoungLightTraining), "Ligth");
    EXPECT_EQ(YoungHorseWorkIntensityText(TYoungHorseWorkIntensity::wiYoungZeroTraining), "No");
    EXPECT_EQ(AnimalCategoryText(TAnimalCategory::acBreedingMale), "Stallion");
    EXPECT_EQ(HorseImageSourceText(THorseImageSource::hiBreedHorse), "Breed");
    EXPECT_EQ(BodyConditionText(2), "Fat");
    EXPECT_EQ(BodyConditionText(3), "");
    EXPECT_EQ(BloodTypeTexts(), QStringList({"Coldblood", "Warmblood", "Fullblood"}));
}

TEST(HorseConstTest, FromTextIsExactAndFallsBackToTheFirstMember)
{
    EXPECT_EQ(BloodTypeFromText("Fullblood"), TBloodType::btFullBlood);
    EXPECT_EQ(BloodTypeFromText("Warmblood"), TBloodType::btWarmBlood);
    // Case counts: a lower-case word matches nothing and gives the first member.
    EXPECT_EQ(BloodTypeFromText("warmblood"), TBloodType::btColdBlood);
    EXPECT_EQ(BloodTypeFromText(""), TBloodType::btColdBlood);
    EXPECT_EQ(AnimalCategoryFromText("Stallion"), TAnimalCategory::acBreedingMale);
    // The enumerator's name is not its word: the word is "Stallion", so "BreedingMale" counts as
    // unknown and gives the first member.
    EXPECT_EQ(AnimalCategoryFromText("BreedingMale"), TAnimalCategory::acYoung);
    EXPECT_EQ(SexFromText("Castrate"), TSex::seCastrate);
    EXPECT_EQ(YoungHorseWeightGainRateFromText("Fast"), TYoungHorseWeightGainRate::wgFast);
    // The word for this member is spelt "Ligth", so "Light" matches nothing and reaches wiLigth
    // through the fallback.
    EXPECT_EQ(WorkIntensityFromText("Light"), TWorkIntensity::wiLigth);
    EXPECT_EQ(WorkIntensityFromText("Intense"), TWorkIntensity::wiIntense);
    EXPECT_EQ(HorseImageSourceFromText("User"), THorseImageSource::hiUserHorse);
    EXPECT_EQ(YoungHorseWorkIntensityFromText("Max"), TYoungHorseWorkIntensity::wiYoungMaxTraining);
}

struct GrazingCase {
    int hours;
    double effective;
};
class EffectiveGrazingHoursTest : public ::testing::TestWithParam<GrazingCase> {};

TEST_P(EffectiveGrazingHoursTest, WeighsTheHoursOnPasture)
{
    EXPECT_NEAR(EffectiveGrazingHours(GetParam().hours), GetParam().effective, 1e-9) << GetParam().hours;
}

// Later hours count for less: 3 hours give 3, the fourth adds 0.9, and the six hours from 16 to 22
// add only 3.0 together. From 22 hours on the result stays at 15.8, and negative hours give 0.
INSTANTIATE_TEST_SUITE_P(Table, EffectiveGrazingHoursTest,
                         ::testing::Values(GrazingCase{-2, 0}, GrazingCase{0, 0}, GrazingCase{1, 1}, GrazingCase{3, 3},
                                           GrazingCase{4, 3.9}, GrazingCase{8, 7.3}, GrazingCase{15, 12.3},
                                           GrazingCase{16, 12.8}, GrazingCase{22, 15.8}, GrazingCase{24, 15.8},
                                           GrazingCase{30, 15.8}));

TEST(HorseConstTest, HorseDatesAgainstToday)
{
    test::FixedToday fixed;
    const QDate today = fixed.today();
    EXPECT_TRUE(IsValidHorseDate(0, today));
    // The first argument picks the rule. Rules 0 and 1 meet at 36 months: a date exactly that old
    // is refused by rule 0, and one day older passes rule 1.
    EXPECT_FALSE(IsValidHorseDate(0, today.addMonths(-36)));
    EXPECT_TRUE(IsValidHorseDate(1, today.addMonths(-36).addDays(-1)));
    EXPECT_FALSE(IsValidHorseDate(2, today.addDays(1)));
    EXPECT_TRUE(IsValidHorseDate(2, today));
    EXPECT_FALSE(IsValidHorseDate(2, today.addMonths(-12)));
    EXPECT_TRUE(IsValidHorseDate(3, today.addMonths(-16)));
    EXPECT_FALSE(IsValidHorseDate(5, today));
    // A date that is not set is the day 0, long ago.
    EXPECT_TRUE(IsValidHorseDate(1, QDate()));
}

}  // namespace
}  // namespace havrion
