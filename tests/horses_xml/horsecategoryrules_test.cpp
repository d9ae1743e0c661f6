/*
 * Checks how a horse's record follows a change of category, birth date, expected adult weight or
 * weighing, and how stable diary lines travel to a text document and back. Three parameterized
 * fixtures run tables of cases and the plain tests each walk through one scenario. A horse is
 * filled through its Edit functions, one rule is applied to it, and the stored data, the weighings
 * and the returned step are read back. Rules that depend on the day receive it as an argument,
 * taken from a FixedToday object. The national tables are shared by the whole program, so the test
 * that replaces them also puts them back.
 */
#include <gtest/gtest.h>

#include <QTextDocument>
#include <cmath>

#include "foundation/nationaltables.h"
#include "horses/horsedefinition.h"
#include "horses/horsetexts.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsecategoryrules.h"
#include "horses_xml/xmlmodelio.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

// Marks a work factor that must stay as it was given. Zero cannot play this part, because 0 is a
// real expected result, as for lactatingMare, where 0.3 becomes 0.
constexpr double kNoChange = -1;

// The first fields describe the horse before the step and the category asked for; those after the
// remark are what the test expects to find.
struct CategoryCase {
    const char *name;
    TAnimalCategory category;
    TSex sex;
    int birthMonthsAgo;  // 0: no birth date
    double workFactor;
    // afterwards
    TSex sexAfter;
    double workFactorAfter;
    // When true, the birth date must also equal DefaultAdultBirthDate, as for a maintenance horse
    // of 12 months.
    bool adultBirthDateReset;
    // When true, the test also checks the new birth date, the adult weight and the birth weighing,
    // as for a young horse of 40 months or one without a birth date.
    bool youngOutOfRange;
};

class HorseCategoryStepTest : public ::testing::TestWithParam<CategoryCase> {
protected:
    test::FixedToday today;
};

// The work intensity is set to hard beforehand only to show that the step leaves it alone. The
// empty breed name is why an out of range young horse is expected to end with the default adult
// weight.
TEST_P(HorseCategoryStepTest, TheHorseTakesWhatTheCategoryAsks)
{
    const CategoryCase &c = GetParam();
    THorse horse(QStringLiteral("Bles"));
    horse.EditData([&](TAnimalData &data) { data.Sex = c.sex; });
    horse.EditData([&](TAnimalData &data) {
        // Zero months gives an invalid QDate, which stands for no birth date; 96 months gives a
        // horse of eight years.
        data.BirthDate = c.birthMonthsAgo > 0 ? today.today().addMonths(-c.birthMonthsAgo) : QDate();
    });
    horse.EditData([&](TAnimalData &data) { data.UserDefWorkFactor = c.workFactor; });
    horse.EditData([&](TAnimalData &data) { data.WorkIntensity = TWorkIntensity::wiHard; });
    const HorseCategoryStep step = ApplyHorseCategory(horse, c.category, QString(), today.today());
    EXPECT_EQ(horse.Data().AnimalCategory, c.category);
    EXPECT_EQ(horse.Data().Sex, c.sexAfter);
    // The expected flag is derived from the two sexes instead of having its own column:
    // pregnantStallion goes from male to female, so sexChanged must be true there and false for
    // lactatingMare.
    EXPECT_EQ(step.sexChanged, c.sex != c.sexAfter);
    // With kNoChange the input itself is expected: trainingWithWork keeps 0.4, while
    // trainingWithoutWork must rise from 0 to 0.01. Comparing with == is exact here because the
    // table holds the very same constant.
    EXPECT_DOUBLE_EQ(horse.Data().UserDefWorkFactor, c.workFactorAfter == kNoChange ? c.workFactor : c.workFactorAfter);
    EXPECT_EQ(horse.Data().WorkIntensity, TWorkIntensity::wiHard) << "the work intensity is not the category's";
    EXPECT_EQ(step.adultBirthDateReset, c.adultBirthDateReset);
    EXPECT_EQ(step.youngOutOfRange, c.youngOutOfRange);
    if (c.adultBirthDateReset) {
        EXPECT_EQ(horse.Data().BirthDate, DefaultAdultBirthDate(today.today()));
    }
    if (c.youngOutOfRange) {
        // The young horse starts six months old with the birth weighing of the table's weight.
        EXPECT_EQ(horse.Data().BirthDate, DefaultYoungBirthDate(today.today()));
        EXPECT_DOUBLE_EQ(horse.Data().ExpectedAdultWeight, DefaultAdultWeightKg);
        // The test added no weighing itself, so a count of one means the step made it. The
        // assertion stops the test here, since the lines below read entry 0.
        ASSERT_EQ(horse.BodyWeights().Count(), 1);
        EXPECT_EQ(horse.BodyWeights().GetWeight(0)->Date, horse.Data().BirthDate);
        EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(0)->Weight, horse.GetBirthWeight());
        ASSERT_TRUE(horse.DagensUngdyrVekt().has_value());
    }
}

// The cases come in contrasting pairs. Maintenance clears a work factor of 0.5 but keeps 0.101,
// and pregnancy keeps 0.3 where lactation clears it. A young horse of 10 months is left alone,
// while one of 40 months gets a new birth date. The name ends up in the test's name, so a new case
// needs a unique one made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Categories, HorseCategoryStepTest,
    ::testing::Values(CategoryCase{"trainingWithoutWork", TAnimalCategory::acTraining, TSex::seCastrate, 96, 0,
                                   TSex::seCastrate, 0.01, false, false},
                      CategoryCase{"trainingWithWork", TAnimalCategory::acTraining, TSex::seCastrate, 96, 0.4,
                                   TSex::seCastrate, kNoChange, false, false},
                      CategoryCase{"pregnantStallion", TAnimalCategory::acPregnant, TSex::seMale, 96, 0.3,
                                   TSex::seFemale, kNoChange, false, false},
                      CategoryCase{"lactatingMare", TAnimalCategory::acLactating, TSex::seFemale, 96, 0.3,
                                   TSex::seFemale, 0, false, false},
                      CategoryCase{"breedingMare", TAnimalCategory::acBreedingMale, TSex::seFemale, 96, 0, TSex::seMale,
                                   kNoChange, false, false},
                      CategoryCase{"maintenanceKeepsNoWork", TAnimalCategory::acMaintenance, TSex::seCastrate, 96, 0.5,
                                   TSex::seCastrate, 0, false, false},
                      CategoryCase{"maintenanceTurnedOut", TAnimalCategory::acMaintenance, TSex::seCastrate, 96, 0.101,
                                   TSex::seCastrate, kNoChange, false, false},
                      CategoryCase{"adultTooYoung", TAnimalCategory::acMaintenance, TSex::seCastrate, 12, 0,
                                   TSex::seCastrate, kNoChange, true, false},
                      CategoryCase{"youngInRange", TAnimalCategory::acYoung, TSex::seFemale, 10, 0, TSex::seFemale,
                                   kNoChange, false, false},
                      CategoryCase{"youngTooOld", TAnimalCategory::acYoung, TSex::seFemale, 40, 0, TSex::seFemale,
                                   kNoChange, false, true},
                      CategoryCase{"youngWithoutBirthDate", TAnimalCategory::acYoung, TSex::seMale, 0, 0, TSex::seMale,
                                   kNoChange, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Only a male gets the male weight; a castrate is looked up with the female one, 290 and not 310.
// An empty breed name and a name missing from the table both fall back to the default weight.
TEST(HorseCategoryRules, TheNationalBreedTablesWeightFollowsTheChosenBreedAndTheSex)
{
    // A full copy, taken before the change, because the tables outlive this test and other tests
    // in the same run would see the single pony.
    NationalTables saved = nationalTables();
    BreedWeightRec pony;
    pony.BreedName = QStringLiteral("Pony");
    pony.BreedMaleWeight = QStringLiteral("310");
    pony.BreedFemaleWeight = QStringLiteral("290");
    nationalTables().BreedWeights = {pony};
    EXPECT_DOUBLE_EQ(NationalBreedAdultWeight(QStringLiteral("Pony"), TSex::seMale), 310);
    EXPECT_DOUBLE_EQ(NationalBreedAdultWeight(QStringLiteral("Pony"), TSex::seCastrate), 290);
    EXPECT_DOUBLE_EQ(NationalBreedAdultWeight(QStringLiteral("Pony"), TSex::seFemale), 290);
    EXPECT_DOUBLE_EQ(NationalBreedAdultWeight(QString(), TSex::seMale), DefaultAdultWeightKg);
    EXPECT_DOUBLE_EQ(NationalBreedAdultWeight(QStringLiteral("Eigen ras"), TSex::seMale), DefaultAdultWeightKg);
    // The young horse out of range takes it.
    test::FixedToday today;
    THorse horse(QStringLiteral("Veulen"));
    // Female, so that the weight taken over below must be 290; a male would not show that the sex
    // counts in this path too.
    horse.EditData([&](TAnimalData &data) { data.Sex = TSex::seFemale; });
    ApplyHorseCategory(horse, TAnimalCategory::acYoung, QStringLiteral("Pony"), today.today());
    EXPECT_DOUBLE_EQ(horse.Data().ExpectedAdultWeight, 290);
    // A failed EXPECT does not leave the function, so this line is still reached. An ASSERT added
    // above would return early and skip it.
    nationalTables() = saved;
}

// Entry 0 of the list is the birth weighing. The old one of 2020 has to give way to one on the
// chosen birth date with the horse's birth weight.
TEST(HorseCategoryRules, TheYoungHorseDialogsAnswerBecomesTheBirthWeighing)
{
    test::FixedToday today;
    THorse horse(QStringLiteral("Veulen"));
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2020, 1, 1), 40); });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 1), 300); });
    // Forty months is the age at which the category step calls a young horse out of range, yet
    // here the date must survive unchanged.
    const QDate born = today.today().addMonths(-40);  // the dialog's own range, taken as it is
    TakeYoungHorseDefinition(horse, born, 620, today.today());
    EXPECT_EQ(horse.Data().BirthDate, born);
    EXPECT_DOUBLE_EQ(horse.Data().ExpectedAdultWeight, 620);
    // Still two: the birth weighing takes a place in the list and does not become a third entry.
    ASSERT_EQ(horse.BodyWeights().Count(), 2);
    EXPECT_EQ(horse.BodyWeights().GetWeight(0)->Date, born);
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(0)->Weight, horse.GetBirthWeight());
    // A date after today is today; no weight keeps the old one.
    TakeYoungHorseDefinition(horse, today.today().addDays(3), 0, today.today());
    EXPECT_EQ(horse.Data().BirthDate, today.today());
    EXPECT_DOUBLE_EQ(horse.Data().ExpectedAdultWeight, 620);
}

// An expected adult weight of 0 counts as not filled in and is replaced by the default. The gain
// is stored exactly as TheoreticalGain returns it, whereas FollowExpectedAdultWeight rounds it.
TEST(HorseCategoryRules, AYoungHorseWithoutWeighingsGetsItsBirthWeighingAndGain)
{
    test::FixedToday today;
    THorse horse(QStringLiteral("Veulen"));
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.BirthDate = today.today().addMonths(-8); });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 0; });
    CompleteYoungHorse(horse, today.today());
    EXPECT_DOUBLE_EQ(horse.Data().ExpectedAdultWeight, DefaultAdultWeightKg);
    ASSERT_EQ(horse.BodyWeights().Count(), 1);
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(0)->Weight, horse.GetBirthWeight());
    EXPECT_DOUBLE_EQ(horse.Data().LastWeightGain, horse.TheoreticalGain(today.today()));
    EXPECT_GT(horse.Data().LastWeightGain, 0);
}

// A weighing made at the birth of a horse that has no birth date is dated today, never on
// the day 0 (30/12/1899) that stands for no date.
struct BirthWeighingCase {
    const char *what;
    QDate birth;  // an invalid date: none
    // Overrides the birth field with 30/12/1899. That is a valid QDate, so a rule that tests only
    // isValid would take it for a real birth date.
    bool dayZero;
};

class BirthWeighingDateTest : public ::testing::TestWithParam<BirthWeighingCase> {
protected:
    test::FixedToday today;
};

// BirthWeighingDate, CompleteYoungHorse and FollowExpectedAdultWeight must agree on one date, so
// each is checked against the same expected value.
TEST_P(BirthWeighingDateTest, IsTheBirthDateOrTodayWithoutOne)
{
    const BirthWeighingCase c = GetParam();
    const QDate birth = c.dayZero ? QDate(1899, 12, 30) : c.birth;
    // The known case expects 10 January 2024 itself; the cases without a date and with day 0
    // expect today.
    const QDate expected = birth.isValid() && !c.dayZero ? birth : today.today();
    THorse horse(QStringLiteral("Veulen"));
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.BirthDate = birth; });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
    EXPECT_EQ(BirthWeighingDate(horse, today.today()), expected);

    CompleteYoungHorse(horse, today.today());
    ASSERT_EQ(horse.BodyWeights().Count(), 1);
    EXPECT_EQ(horse.BodyWeights().GetWeight(0)->Date, expected);

    // Puts another date and weight on the birth weighing, so the last check proves that
    // FollowExpectedAdultWeight dates it again and does not merely find what CompleteYoungHorse
    // left.
    horse.EditBodyWeights([&](TWeights &weights) { weights.SetWeight(0, TWeight(QDate(2024, 2, 1), 40)); });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 600; });
    FollowExpectedAdultWeight(horse, today.today());
    EXPECT_EQ(horse.BodyWeights().GetWeight(0)->Date, expected);
}

INSTANTIATE_TEST_SUITE_P(Births, BirthWeighingDateTest,
                         ::testing::Values(BirthWeighingCase{"known", QDate(2024, 1, 10), false},
                                           BirthWeighingCase{"none", QDate(), false},
                                           BirthWeighingCase{"day_zero", QDate(), true}),
                         [](const ::testing::TestParamInfo<BirthWeighingCase> &info) {
                             return std::string(info.param.what);
                         });

// The return value tells whether anything changed. The first call adds 250 beside the birth
// weighing, the second corrects it to 255, and the third finds 255 already there and returns
// false.
TEST(HorseCategoryRules, TodaysWeightOfAYoungHorseIsTodaysWeighing)
{
    test::FixedToday today;
    THorse horse(QStringLiteral("Veulen"));
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.BirthDate = today.today().addMonths(-8); });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(horse.Data().BirthDate, 50); });
    horse.SettDagensUngdyrvekt();
    EXPECT_TRUE(SetYoungWeightToday(horse, 250, today.today()));
    ASSERT_EQ(horse.BodyWeights().Count(), 2);
    EXPECT_TRUE(SetYoungWeightToday(horse, 255, today.today()));
    ASSERT_EQ(horse.BodyWeights().Count(), 2) << "today's weighing is corrected, not added again";
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetLast()->Weight, 255);
    // The weight is held in two places, the list and the horse's own weight of the day, and the
    // two must not drift apart.
    EXPECT_DOUBLE_EQ(horse.DagensUngdyrVekt()->Weight, 255);
    EXPECT_FALSE(SetYoungWeightToday(horse, 255, today.today()));
}

TEST(HorseCategoryRules, AYoungHorsesBirthDateMovesItsBirthWeighingAndKeepsTheLastInRange)
{
    test::FixedToday today;
    THorse horse(QStringLiteral("Veulen"));
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2023, 1, 1), 48); });
    // Far above the expected adult weight of 500, so it has to be pulled into range when the birth
    // date changes.
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 1), 2000); });
    const QDate born = today.today().addMonths(-6);
    SetYoungBirthDate(horse, born, today.today());
    EXPECT_EQ(horse.Data().BirthDate, born);
    EXPECT_EQ(horse.BodyWeights().GetWeight(0)->Date, born);
    // An expected adult weight of 500 gives a birth weight of 50, which replaces the 48 entered
    // above.
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(0)->Weight, 50);
    // The last weighing is moved to today as well, and its 2000 kg must land between the birth
    // weight of 50 and the adult weight of 500.
    EXPECT_EQ(horse.BodyWeights().GetLast()->Date, today.today());
    EXPECT_LE(horse.BodyWeights().GetLast()->Weight, 500);
    EXPECT_GE(horse.BodyWeights().GetLast()->Weight, 50);
    EXPECT_DOUBLE_EQ(horse.Data().LastWeightGain, horse.TheoreticalGain(today.today()));
}

// The expected adult weight typed for a young horse of 500 kg.
struct AdultWeightCase {
    const char *typed;
    bool newHorse;
    AdultWeightEntry entry;
    const char *problem;
    double weightAfter;
};

// Needs no fixed day, because EnterExpectedAdultWeight takes no date.
class ExpectedAdultWeightTest : public ::testing::TestWithParam<AdultWeightCase> {};

TEST_P(ExpectedAdultWeightTest, IsCheckedAndTakenAsTheEditIsLeft)
{
    const AdultWeightCase &c = GetParam();
    THorse horse(QStringLiteral("Veulen"));
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
    horse.SetNyopprettet(c.newHorse);
    const AdultWeightStep step = EnterExpectedAdultWeight(horse, QString::fromUtf8(c.typed));
    EXPECT_EQ(step.entry, c.entry);
    EXPECT_EQ(step.problem, QString::fromUtf8(c.problem));
    // Holds the weight from before the entry even when the new one has been stored, so the caller
    // can still go back to it.
    EXPECT_DOUBLE_EQ(step.old, 500);
    EXPECT_DOUBLE_EQ(horse.Data().ExpectedAdultWeight, c.weightAfter);
}

// Both limits are themselves allowed: 1600 and 50 pass, 1601 and 49 are refused. Refused or
// unreadable text leaves 500 in place, and an empty edit gives no message. Leading spaces are
// ignored. AskToFollow already stores the new weight before any question is answered. For a new
// horse the same 500 counts as NewHorse, not as Unchanged.
INSTANTIATE_TEST_SUITE_P(
    Typed, ExpectedAdultWeightTest,
    ::testing::Values(AdultWeightCase{"99999", false, AdultWeightEntry::Refused, "Fout gewicht (max 1600 kg)", 500},
                      AdultWeightCase{"1601", false, AdultWeightEntry::Refused, "Fout gewicht (max 1600 kg)", 500},
                      AdultWeightCase{"49", true, AdultWeightEntry::Refused, "Fout gewicht (min 50 kg)", 500},
                      AdultWeightCase{"", false, AdultWeightEntry::NotANumber, "", 500},
                      AdultWeightCase{"  500", false, AdultWeightEntry::Unchanged, "", 500},
                      AdultWeightCase{"1600", false, AdultWeightEntry::AskToFollow, "", 1600},
                      AdultWeightCase{"50", false, AdultWeightEntry::AskToFollow, "", 50},
                      AdultWeightCase{"620", true, AdultWeightEntry::NewHorse, "", 620},
                      AdultWeightCase{"500", true, AdultWeightEntry::NewHorse, "", 500}));

TEST(HorseCategoryRules, AYoungHorseFollowsItsNewAdultWeightOrGetsItsOldOneBack)
{
    test::FixedToday today;
    THorse horse(QStringLiteral("Veulen"));
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.BirthDate = today.today().addMonths(-8); });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 600; });
    horse.EditData([&](TAnimalData &data) { data.LastWeightGain = 0.8; });
    // Neither the date nor the weight fits the birth, so the checks below can see both being
    // replaced.
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2026, 1, 2), 48.5); });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(today.today().addDays(-20), 250); });
    FollowExpectedAdultWeight(horse, today.today());
    ASSERT_EQ(horse.BodyWeights().Count(), 2);
    EXPECT_EQ(horse.BodyWeights().GetWeight(0)->Date, horse.Data().BirthDate);
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(0)->Weight, horse.GetBirthWeight());
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(1)->Weight, 250) << "the weighings the user typed stay";
    ASSERT_TRUE(horse.DagensUngdyrVekt().has_value());
    EXPECT_DOUBLE_EQ(horse.DagensUngdyrVekt()->Weight, horse.TheoreticalBodyWeight(today.today()));
    // The gain is kept in hundredths, so it may differ from the theoretical one by at most half a
    // hundredth: 0.634 would be stored as 0.63. The next line checks the rounding itself, as a
    // hundred times the gain must be a whole number.
    EXPECT_NEAR(horse.Data().LastWeightGain, horse.TheoreticalGain(today.today()), 0.005);
    EXPECT_DOUBLE_EQ(horse.Data().LastWeightGain * 100, std::round(horse.Data().LastWeightGain * 100));

    RestoreExpectedAdultWeight(horse, 480);
    EXPECT_DOUBLE_EQ(horse.Data().ExpectedAdultWeight, 480);
}

TEST(HorseCategoryRules, LeavingTheDefinitionGivesAHorseWithoutWeighingsOneOf500Kg)
{
    test::FixedToday today;
    THorse horse(QStringLiteral("Bles"));
    EXPECT_TRUE(AddDefaultWeighing(horse, today.today()));
    ASSERT_EQ(horse.BodyWeights().Count(), 1);
    EXPECT_EQ(horse.BodyWeights().GetWeight(0)->Date, today.today());
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(0)->Weight, 500);
    // The horse now has a weighing, so the second call adds nothing and says so by returning
    // false.
    EXPECT_FALSE(AddDefaultWeighing(horse, today.today()));
    EXPECT_EQ(horse.BodyWeights().Count(), 1);
}

TEST(HorseCategoryRules, TheWeightHintNamesTheChosenBreedOrSaysItIsUnknown)
{
    THorse horse(QStringLiteral("Bles"));
    horse.EditData([&](TAnimalData &data) { data.Sex = TSex::seFemale; });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 450; });
    EXPECT_EQ(HorseScreenBreedWeightHint(horse, false, 31), QStringLiteral("Bles: ") + horsetexts::RasOnbekend);
    horse.EditBreed([&](TBreed &breed) { breed.FemaleWeight = 400; });
    horse.EditBreed([&](TBreed &breed) { breed.MaleWeight = 500; });
    // The breed now has weights, and the second argument differs from the first call too.
    const QString hint = HorseScreenBreedWeightHint(horse, true, 31);
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Bles: ") + horse.Breed().DisplayName(31) + QStringLiteral("- ") +
                                SexText(TSex::seFemale)))
        << hint.toStdString();
    // The ranges run from 80 to 110 percent of a breed weight: the female 400 gives 320 - 440 and
    // the male 500 gives 400 - 550. The horse's own 450 would give 360 - 495, so it is not the
    // source of either.
    EXPECT_TRUE(hint.contains(QStringLiteral("320 - 440 kg"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("400 - 550 kg"))) << hint.toStdString();
}

// ---- The stable diary's lines ----------------------------------------------------------------

TEST(StableDiaryLines, PlainLinesGoBothWaysAndOldRichTextStillReads)
{
    QTextDocument document;
    // The empty line must survive as an empty paragraph, and braces in ordinary text must not be
    // taken for rich text.
    DiaryLinesToDocument({QStringLiteral("Hoefsmid"), QString(), QStringLiteral("{ haakjes }")}, document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Hoefsmid\n\n{ haakjes }"));
    EXPECT_EQ(DocumentToDiaryLines(document),
              (QStringList{QStringLiteral("Hoefsmid"), QString(), QStringLiteral("{ haakjes }")}));
    QTextDocument empty;
    // An empty document gives an empty list, not a list holding one empty line.
    EXPECT_TRUE(DocumentToDiaryLines(empty).isEmpty());

    // One rich text spread over three stored lines; it can only be read after the lines are joined
    // again.
    const QStringList rtf = {QStringLiteral("{\\rtf1\\ansi"), QStringLiteral("{\\b Hooi}\\par"), QStringLiteral("}")};
    QTextDocument old;
    DiaryLinesToDocument(rtf, old);
    // Trimmed because the paragraph mark after the word may leave a line break behind.
    EXPECT_EQ(old.toPlainText().trimmed(), QStringLiteral("Hooi"));
    // The stored lines hold markup and the document does not, so a direct comparison would report
    // a change nobody made. Only a different readable text counts, as when Hooi becomes Stro
    // below.
    EXPECT_FALSE(DiaryTextChanged(rtf, old));
    old.setPlainText(QStringLiteral("Stro"));
    EXPECT_TRUE(DiaryTextChanged(rtf, old));
}

}  // namespace
}  // namespace havrion
