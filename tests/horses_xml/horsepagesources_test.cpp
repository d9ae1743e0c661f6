/*
 * Runs the sources behind the weighing, training and meal sheet pages on a horse of the XML model.
 * WeighingsOf, TrainingOf and MealSheetOf each wrap a horse, and what a page enters through the
 * source must arrive in that horse. The tests therefore write through the source, read the horse
 * directly and often count its changed signals. The fixture sets a fixed clock, fills the global
 * feed collection and places the horse in a stable with two meals, and its teardown undoes the
 * global parts. A few tests check plain rules or texts and need no horse.
 */
#include <gtest/gtest.h>

#include <QDomDocument>

#include <QSignalSpy>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "horses/feedingpagesources.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/mealsheet.h"
#include "horses/trainingrules.h"
#include "horses/weighingrules.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsepagesources.h"
#include "horses_xml/stable.h"

namespace havrion {
namespace {

// The dates in these tests are counted from this day, which the fixture's clock also shows, so the
// results do not depend on when the tests run.
const QDate kToday(2026, 12, 14);

// The feeds of the sheet tests, in the global collection under numbers of their own.
struct SheetFeed {
    int number;
    const char *name;
    TFeedType type;
};
const SheetFeed kSheetFeeds[] = {
    {-7105, "Mineralen", TFeedType::vitminmix},
    {-7107, "Hooi", TFeedType::hay},
    {-7103, "Krachtvoer", TFeedType::concentrate},
};

// A horse of the XML model in its stable "Weide" of two meals, on a fixed day.
class XmlHorsePagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is handed over as a plain pointer to a member of the fixture, so TearDown has
        // to withdraw it before the fixture is destroyed.
        setClock(&m_clock);
        registerHorseClasses();
        TFeedCollection &collection = EnsureGlobalFeedCollection();
        for (const SheetFeed &f : kSheetFeeds) {
            auto feed = std::make_shared<TFeed>();
            feed->SetFeedName(QString::fromUtf8(f.name));
            feed->SetFeedType(f.type);
            collection.AddFeed(f.number, feed);
        }
        m_stable.SetNumberOfMeals(2);
        // Meal hours are kept as texts of seconds after midnight: 25200 / 3600 is 7 o'clock and
        // 64800 / 3600 is 18 o'clock.
        m_stable.SetMealHours({QStringLiteral("25200"), QStringLiteral("64800")});
        m_horse = new THorse(QStringLiteral("Bles"));
        m_stable.AddHorse(m_horse);
    }
    void TearDown() override
    {
        // The collection is the program's one global: the next test starts without it.
        ResetGlobalFeedCollection();
        setClock(nullptr);
    }

    // Gives the horse an amount of a feed at price 0. The tests add feeds in an order that differs
    // from the one the pages show.
    void feed(int number, double kilo) { m_horse->FeedList().Add(number, std::make_unique<TFeedInfo>(kilo, 0.0)); }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    TStable m_stable{QStringLiteral("Weide")};
    THorse *m_horse = nullptr;  // owned by the stable
};

// ---- Weighings ------------------------------------------------------------------------------------

TEST_F(XmlHorsePagesTest, WeighingsAreAddedAndDeletedInTheHorseEachTellingItOnce)
{
    std::unique_ptr<WeighingsSource> w = WeighingsOf(*m_horse);
    // Set up after the horse is complete, so it counts only the changes made through the source.
    QSignalSpy changed(m_horse, &StreamedObject::changed);
    w->insert(0, kToday.addDays(-10), 480);  // into the empty list
    w->insert(1, kToday, 470);
    // Inserting at 1 moves the weighing of 470 on to index 2, where the later lines change it.
    w->insert(1, kToday.addDays(-5), 475);  // between the two
    ASSERT_EQ(m_horse->BodyWeights().Count(), 3);
    EXPECT_EQ(m_horse->BodyWeights().GetWeight(1)->Weight, 475);
    EXPECT_EQ(changed.count(), 3);

    w->setWeight(2, 470);  // the same weight: no change
    EXPECT_EQ(changed.count(), 3);
    w->setWeight(2, 472);
    // Weight and date are separate edits with a signal each, which brings the count from 3 to 5.
    w->setDate(2, kToday.addDays(-1));
    EXPECT_EQ(m_horse->BodyWeights().GetWeight(2)->Weight, 472);
    EXPECT_EQ(m_horse->BodyWeights().GetWeight(2)->Date, kToday.addDays(-1));
    EXPECT_EQ(changed.count(), 5);

    // Three weighings make 2 the last valid index. Both refused calls stay silent, so only the
    // removal that succeeds adds to the count.
    EXPECT_FALSE(w->remove(3));
    EXPECT_FALSE(w->remove(-1));
    EXPECT_TRUE(w->remove(0));
    EXPECT_EQ(m_horse->BodyWeights().Count(), 2);
    EXPECT_EQ(changed.count(), 6);
    // This model keeps the order the weighings were entered in.
    EXPECT_FALSE(w->canSort());
    EXPECT_FALSE(w->canMail());
}

TEST_F(XmlHorsePagesTest, TheCurveEndsOnTheLastWeighingsOwnDateWhereTheFirstModelsRunsTwoDaysOn)
{
    m_horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    m_horse->EditBodyWeights([&](TWeights &weights) { weights.Add(kToday.addDays(-30), 400); });
    m_horse->EditBodyWeights([&](TWeights &weights) { weights.Add(kToday.addDays(-2), 500); });
    // The chart is a value of its own, so the temporary source may go at the end of this
    // statement.
    const WeightChart xml = WeightChartOf(*WeighingsOf(*m_horse), kToday);
    ASSERT_TRUE(xml.shown);
    ASSERT_EQ(xml.weighings.size(), 3);
    EXPECT_EQ(xml.weighings.last(), WeightPoint(kToday.addDays(-2), 500));
    // 625 is the heavier weighing of 500 plus a quarter of it.
    EXPECT_DOUBLE_EQ(xml.leftMax, 625);
    EXPECT_EQ(xml.title, QStringLiteral("Bles"));

    THest first;
    first.SetNavn(QStringLiteral("Bles"));
    // Drops whatever the new horse's list starts with, so that the chart holds just the two
    // weighings added here.
    first.VektListe()->Clear();
    first.VektListe()->Add(kToday.addDays(-30), 400);
    first.VektListe()->Add(kToday.addDays(-2), 500);
    // The same last weighing of two days ago is drawn on today in the first model.
    EXPECT_EQ(WeightChartOf(first, kToday).weighings.last(), WeightPoint(kToday, 500));
}

struct AdultWeightCase {
    TAnimalCategory category;
    TSex sex;
    // The chosen line in the list of breeds; -1 means that none is chosen.
    int item;
    const char *text;
};

class AdultWeightOfBreedItemTest : public XmlHorsePagesTest, public ::testing::WithParamInterface<AdultWeightCase> {};

TEST_P(AdultWeightOfBreedItemTest, AYoungHorseTakesItsOwnBreedsWeightWhateverItemIsChosen)
{
    // The two weights differ so that the result shows which one was taken.
    m_horse->EditBreed([&](TBreed &breed) { breed.MaleWeight = 520; });
    m_horse->EditBreed([&](TBreed &breed) { breed.FemaleWeight = 480; });
    m_horse->EditData([&](TAnimalData &data) { data.AnimalCategory = GetParam().category; });
    m_horse->EditData([&](TAnimalData &data) { data.Sex = GetParam().sex; });
    EXPECT_EQ(WeighingsOf(*m_horse)->adultWeightOfBreedItem(GetParam().item), QString::fromUtf8(GetParam().text));
}

// For a young horse items 0 and 7 both give the 520 of its own breed, so the item matters only in
// being chosen at all. A castrate gets the same 480 as a mare, and a grown horse gets no weight.
INSTANTIATE_TEST_SUITE_P(Cases, AdultWeightOfBreedItemTest,
                         ::testing::Values(AdultWeightCase{TAnimalCategory::acYoung, TSex::seMale, 0, "520"},
                                           AdultWeightCase{TAnimalCategory::acYoung, TSex::seMale, 7, "520"},
                                           AdultWeightCase{TAnimalCategory::acYoung, TSex::seFemale, 3, "480"},
                                           AdultWeightCase{TAnimalCategory::acYoung, TSex::seCastrate, 3, "480"},
                                           AdultWeightCase{TAnimalCategory::acYoung, TSex::seMale, -1, ""},
                                           AdultWeightCase{TAnimalCategory::acMaintenance, TSex::seMale, 0, ""}));

// As the weights page is shown, its breed weights select the last line that names the
// horse's breed (its display name in the program's language), and none for a breed they do
// not hold or a horse without a breed.
struct ShownBreedLineCase {
    const char *breed;
    int line;
};

class XmlShownBreedLineTest : public XmlHorsePagesTest, public ::testing::WithParamInterface<ShownBreedLineCase> {};

TEST_P(XmlShownBreedLineTest, TheLastLineNamingTheBreedOrNone)
{
    m_horse->EditBreed([&](TBreed &breed) { breed.GlobalName = QString::fromUtf8(GetParam().breed); });
    // Each line carries more than the breed's name, so the breed is looked for within the text and
    // not compared with the whole line.
    const QStringList lines{QStringLiteral("Arab   (500 kg / 450 kg)"), QStringLiteral("Fjord   (500 kg / 450 kg)"),
                            QStringLiteral("Fjord cross   (500 kg / 450 kg)")};
    EXPECT_EQ(WeighingsOf(*m_horse)->breedWeightLineOnShow(lines), GetParam().line);
}

// "Fjord" is found in the second line and also in "Fjord cross", and the later one wins: index 2.
// "_Veenpaard" is in none of the lines, which gives -1.
INSTANTIATE_TEST_SUITE_P(Breeds, XmlShownBreedLineTest,
                         ::testing::Values(ShownBreedLineCase{"Fjord", 2}, ShownBreedLineCase{"Arab", 0},
                                           ShownBreedLineCase{"_Veenpaard", -1}, ShownBreedLineCase{"", -1}));

TEST_F(XmlHorsePagesTest, TheChestGirthHelpWorksOnTheHorsesData)
{
    m_horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    m_horse->EditData([&](TAnimalData &data) { data.BirthDate = QDate(2016, 5, 1); });
    m_horse->EditData([&](TAnimalData &data) { data.BodyConditionFactor = 1.0; });
    m_horse->EditBodyWeights([&](TWeights &weights) { weights.Add(kToday, 500); });
    std::unique_ptr<WeighingsSource> w = WeighingsOf(*m_horse);
    // The estimate does two things: it returns the girth and also stores it in the horse's data,
    // as the next line checks.
    const int cm = w->estimateChestGirth(500);
    EXPECT_EQ(m_horse->Data().ChestGirth, cm);
    EXPECT_EQ(cm, m_horse->CalculateChestGirth());
    // Girth and condition factor are both set before the weight is asked for, because the weight
    // is then compared with what the horse calculates from its changed data.
    w->setChestGirth(190);
    w->setConditionFactor(1.05);
    EXPECT_DOUBLE_EQ(m_horse->Data().ChestGirth, 190);
    EXPECT_DOUBLE_EQ(w->bodyWeightFromChestGirth(), m_horse->CalculateBodyWeight());
    w->setMaintenanceFactor(0.12);
    EXPECT_DOUBLE_EQ(m_horse->Data().UserDefMaintenanceEnergyFactor, 0.12);
}

// ---- Training -------------------------------------------------------------------------------------

TEST_F(XmlHorsePagesTest, TheTrainingAmountIsTheWorkFactorAndNoProgramIsKept)
{
    std::unique_ptr<TrainingSource> t = TrainingOf(*m_horse);
    QSignalSpy changed(m_horse, &StreamedObject::changed);
    t->setTrainingAmount(0.5, true);
    EXPECT_DOUBLE_EQ(m_horse->Data().UserDefWorkFactor, 0.5);
    EXPECT_DOUBLE_EQ(t->trainingAmount(), 0.5);
    EXPECT_EQ(changed.count(), 1);
    // Setting the amount it already has is no change, so no second signal is sent.
    t->setTrainingAmount(0.5, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(t->keepsSessions());
    // Adding a session has no lasting effect in this model: the list of sessions is still empty
    // afterwards.
    EXPECT_TRUE(t->addSession(QStringLiteral("Rit"), 6, 30, 2).isEmpty());
    EXPECT_TRUE(t->sessions().isEmpty());
}

// The training page's feed table of this model: the horse's keyed list in feed-type order,
// each typed amount stored as the allocation page stores it (grams for the minerals);
// no energy picture, for the horse keeps no energy figures.
struct TrainingFeedCase {
    int row;
    // In the unit of the row, so grams for the minerals and kilos for the other feeds.
    double typed;
    bool stored;
    int feedNumber;
    double kilos;  // the feed's kilos afterwards
};

class XmlTrainingFeedsTest : public XmlHorsePagesTest, public ::testing::WithParamInterface<TrainingFeedCase> {};

TEST_P(XmlTrainingFeedsTest, TheTableShowsTheKeyedListAndStoresWhatIsTyped)
{
    // Added as minerals, hay, concentrate; the table must show hay, concentrate, minerals.
    feed(-7105, 0.05);
    feed(-7107, 8);
    feed(-7103, 1.5);
    std::unique_ptr<TrainingSource> t = TrainingOf(*m_horse);
    EXPECT_FALSE(t->keepsEnergyFigures());
    EXPECT_FALSE(t->energyBar().drawn);
    HorseAllocationSource &feeds = t->feeds();
    ASSERT_EQ(feeds.feedCount(), 3);
    EXPECT_EQ(QStringList({feeds.feedName(0), feeds.feedName(1), feeds.feedName(2)}),
              QStringList({"Hooi", "Krachtvoer", "Mineralen"}));
    // The 0.05 kg of minerals appears as 50 g.
    EXPECT_DOUBLE_EQ(feeds.cellAmount(2), 50);
    // Created after the feeds were added, so that a signal can only come from the store below.
    QSignalSpy changed(m_horse, &StreamedObject::changed);
    const TrainingFeedCase &c = GetParam();
    EXPECT_EQ(feeds.storeCellAmount(c.row, c.typed), c.stored);
    EXPECT_DOUBLE_EQ(m_horse->FeedList().GetInfo(c.feedNumber)->Kilo(), c.kilos);
    // The horse reports a change exactly when the amount was accepted.
    EXPECT_EQ(changed.isEmpty(), !c.stored);
}

// Typing 250 in the minerals row stores 0.25 kg. A negative amount and row 3, one past the last of
// three, are refused, and the hay then still has its 8 kg.
INSTANTIATE_TEST_SUITE_P(Cases, XmlTrainingFeedsTest,
                         ::testing::Values(TrainingFeedCase{0, 9.5, true, -7107, 9.5},
                                           TrainingFeedCase{1, 2, true, -7103, 2},
                                           TrainingFeedCase{2, 250, true, -7105, 0.25},
                                           TrainingFeedCase{0, -1, false, -7107, 8},
                                           TrainingFeedCase{3, 1, false, -7107, 8}));

TEST_F(XmlHorsePagesTest, ASpinnerStepInTheTrainingTableGoesIntoTheHorse)
{
    feed(-7103, 1.5);
    std::unique_ptr<TrainingSource> t = TrainingOf(*m_horse);
    ASSERT_TRUE(t->feeds().spinFeed(0, true));
    // One step for a concentrate is 0.1 kg: 1.5 becomes 1.6, compared with a tolerance because
    // neither the step nor the sum is exact in binary.
    EXPECT_NEAR(m_horse->FeedList().GetInfo(-7103)->Kilo(), 1.6, 1e-9);
    // With a single feed there is no row 1, so the step is refused.
    EXPECT_FALSE(t->feeds().spinFeed(1, true));
}

struct WarningCase {
    bool pregnant;
    int month;
    bool visible;
};

class LatePregnancyWarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(LatePregnancyWarningTest, AMareFromHerNinthMonthIsToldToTrainLess)
{
    // The rule needs only the pregnancy and its month, so it is tested without a horse.
    const PregnancyTrainingWarning w = LatePregnancyWarningOf(GetParam().pregnant, GetParam().month);
    EXPECT_EQ(w.visible, GetParam().visible);
    EXPECT_FALSE(w.green);
    if (GetParam().visible) {
        EXPECT_TRUE(w.text.startsWith(QStringLiteral("Paard is in de laatste 3 maanden van de dracht\n")));
        // Only the start of the limit and the closing bracket are checked; the figure between them
        // is left open.
        EXPECT_TRUE(
            w.text.contains(QStringLiteral("Intensiteit van de oefeningen dient verminderd te worden!  (max 1.25 * ")));
        EXPECT_TRUE(w.text.endsWith(QLatin1Char(')')));
    } else {
        EXPECT_TRUE(w.text.isEmpty());
    }
}

// The warning starts in month 9. A horse that is not pregnant gets none even with a month of 10,
// and neither does a pregnant one with month 0.
INSTANTIATE_TEST_SUITE_P(Cases, LatePregnancyWarningTest,
                         ::testing::Values(WarningCase{true, 8, false}, WarningCase{true, 9, true},
                                           WarningCase{true, 11, true}, WarningCase{false, 10, false},
                                           WarningCase{true, 0, false}));

TEST_F(XmlHorsePagesTest, TheWarningFollowsTheMaresMonthOfPregnancy)
{
    m_horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acPregnant; });
    // Eight full months and five days have passed, so the ninth month is running. With seven
    // months and five days, further on, it is the eighth and the warning is gone.
    m_horse->EditData(
        [&](TAnimalData &data) { data.MatingDate = kToday.addMonths(-8).addDays(-5); });  // in her ninth month
    EXPECT_EQ(m_horse->PregnancyMonth(), 9);
    EXPECT_TRUE(TrainingOf(*m_horse)->pregnancyWarning().visible);
    m_horse->EditData([&](TAnimalData &data) { data.MatingDate = kToday.addMonths(-7).addDays(-5); });
    EXPECT_FALSE(TrainingOf(*m_horse)->pregnancyWarning().visible);
}

// ---- Meal sheet -----------------------------------------------------------------------------------

TEST_F(XmlHorsePagesTest, TheSheetTakesTheStablesMealsAndListsTheFeedsInTheListsOrder)
{
    feed(-7105, 0.05);
    feed(-7107, 8);
    feed(-7103, 1.5);
    // Deliberately different from the stable's two meals, to show that filling the sheet takes
    // over the stable's number.
    m_horse->SetNumberOfMeals(3);
    std::unique_ptr<MealSheetSource> sheet = MealSheetOf(*m_horse);
    // The argument tells whether the sheet is opened in the shop; with false the stable decides on
    // the meals.
    ASSERT_TRUE(sheet->fill(false));
    EXPECT_EQ(m_horse->NumberOfMeals(), 2);
    EXPECT_EQ(sheet->mealCount(), 2);
    EXPECT_EQ(sheet->mealHours(), QStringLiteral("07:00\n18:00"));
    ASSERT_EQ(sheet->feedCount(), 3);
    QStringList names;
    for (int row = 0; row < 3; ++row)
        names << sheet->feed(row)->name();
    EXPECT_EQ(names, QStringList({"Hooi", "Krachtvoer", "Mineralen"}));

    // The hay split evenly: each meal's text in the horse's entry.
    MealSplitFeed *hay = sheet->feed(0);
    EXPECT_TRUE(CanDistributeEvenly(*hay));
    // Splits the 8 kg over two meals, 4 kg each, and leaves nothing undistributed.
    DistributeEvenly(*hay, sheet->mealCount());
    // The text for the screen may have a decimal comma, while the meals in the horse's entry are
    // stored with a point. Without the replacement the comparison would depend on the locale.
    const QString four = MealAmountText(4).replace(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(m_horse->FeedList().GetInfo(-7107)->Meals(), QStringList({four, four}));
    EXPECT_EQ(four.trimmed(), QStringLiteral("4.00"));
    EXPECT_DOUBLE_EQ(m_horse->FeedList().GetInfo(-7107)->NotYetFed, 0);
    // The minerals in grams, the concentrate stepped by 0.1 kg.
    MealSplitFeed *minerals = sheet->feed(2);
    EXPECT_EQ(MealUnitText(*minerals), QStringLiteral("    g"));
    EXPECT_EQ(UndistributedText(*minerals).trimmed(), QStringLiteral("50"));
    // The step lands in the second meal, index 1. It puts 0.1 kg there, selects the feed and
    // leaves 1.5 - 0.1 = 1.4 kg not yet fed.
    StepMeal(*sheet->feed(1), 2, 1, true);
    EXPECT_DOUBLE_EQ(m_horse->FeedList().GetInfo(-7103)->TempMealAllocations[1], 0.1);
    EXPECT_TRUE(m_horse->FeedList().GetInfo(-7103)->Selected());
    EXPECT_NEAR(m_horse->FeedList().GetInfo(-7103)->NotYetFed, 1.4, 1e-9);
}

TEST_F(XmlHorsePagesTest, AStableWithoutMealsLeavesTheSheetAsItIsOutsideTheShop)
{
    feed(-7107, 8);
    m_stable.SetNumberOfMeals(0);
    m_horse->SetNumberOfMeals(2);
    // Without meals in the stable there is nothing to take over: fill returns false and the horse
    // keeps its own two meals.
    EXPECT_FALSE(MealSheetOf(*m_horse)->fill(false));
    EXPECT_EQ(m_horse->NumberOfMeals(), 2);
    // The shop keeps the horse's own meals; a meal without a text reads as 0 and the stored
    // texts stay as they are.
    std::unique_ptr<MealSheetSource> shop = MealSheetOf(*m_horse);
    EXPECT_TRUE(shop->fill(true));
    EXPECT_EQ(shop->feed(0)->mealTexts(), QStringList());
    EXPECT_DOUBLE_EQ(m_horse->FeedList().GetInfo(-7107)->TempMealAllocations[1], 0);
    // Nothing has been assigned to a meal, so the whole 8 kg is still to be fed.
    EXPECT_DOUBLE_EQ(m_horse->FeedList().GetInfo(-7107)->NotYetFed, 8);
    EXPECT_FALSE(MealSheetOf(*m_horse)->canOpenStableMealTimes());
}

// A horse read from its stable's file has as many meals as meal hours; visiting its sheet
// then resets no split and changes nothing stored.
TEST_F(XmlHorsePagesTest, AHorseReadBackKeepsItsSplitAndAVisitChangesNothing)
{
    feed(-7107, 8);
    feed(-7103, 1.5);
    // The number of meals of the horse read back comes from these hours: two hours give two meals,
    // the same as in the stable, so fill has no reason to reset the split.
    m_horse->SetMealHours(m_stable.MealHours());
    m_horse->FeedList().GetInfo(-7107)->SetMeals({QStringLiteral(" 4.00"), QStringLiteral(" 4.00")});
    // One text for two meals, and with a comma. The visit must neither add the second text nor
    // rewrite the first.
    m_horse->FeedList().GetInfo(-7103)->SetMeals({QStringLiteral("1,5")});
    QStringList form;
    // Writes the horse as lines of XML, which are joined, parsed and loaded into a new horse to
    // stand for a trip through the file.
    m_horse->HorseAsXML(form, 0);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(form.join(QLatin1Char('\n'))));
    auto *read = new THorse;
    read->LoadFromXMLNode(doc.documentElement());
    EXPECT_EQ(read->NumberOfMeals(), 2);
    // The horse needs a stable because the sheet takes its meals from there; from here on the
    // stable owns it.
    m_stable.AddHorse(read);

    // Taken after the horse has joined the stable, as is the spy, so that only the visit to the
    // sheet is measured.
    const int stored = read->GetCheckSumNow();
    QSignalSpy changed(read, &StreamedObject::changed);
    std::unique_ptr<MealSheetSource> sheet = MealSheetOf(*read);
    ASSERT_TRUE(sheet->fill(false));
    EXPECT_EQ(read->FeedList().GetInfo(-7107)->Meals(), QStringList({" 4.00", " 4.00"}));
    EXPECT_EQ(read->FeedList().GetInfo(-7103)->Meals(), QStringList{QStringLiteral("1,5")});
    // The stored "1,5" becomes the number 1.5 in the working amounts, while the text itself stays
    // as it was.
    EXPECT_DOUBLE_EQ(read->FeedList().GetInfo(-7103)->TempMealAllocations[0], 1.5);
    EXPECT_DOUBLE_EQ(read->FeedList().GetInfo(-7107)->NotYetFed, 0);
    EXPECT_EQ(read->GetCheckSumNow(), stored);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(XmlHorsePagesTest, StoredMealTextsAreReadWithACommaAndTheRestIsNotYetFed)
{
    feed(-7107, 8);
    m_horse->SetNumberOfMeals(2);
    // The comma text reads as 2.5 and the unreadable "x" as 0, so 8 - 2.5 = 5.5 kg is not yet fed.
    m_horse->FeedList().GetInfo(-7107)->SetMeals({QStringLiteral("2,5"), QStringLiteral("x")});
    std::unique_ptr<MealSheetSource> sheet = MealSheetOf(*m_horse);
    ASSERT_TRUE(sheet->fill(false));
    const TFeedInfo *info = m_horse->FeedList().GetInfo(-7107);
    EXPECT_DOUBLE_EQ(info->TempMealAllocations[0], 2.5);
    EXPECT_DOUBLE_EQ(info->TempMealAllocations[1], 0);
    EXPECT_DOUBLE_EQ(info->NotYetFed, 5.5);
    // Part of the hay is already in a meal, so an even split is no longer offered, but giving the
    // remaining 5.5 kg is.
    EXPECT_FALSE(CanDistributeEvenly(*sheet->feed(0)));
    EXPECT_TRUE(CanGiveRest(*sheet->feed(0)));
}

struct HoursCase {
    QStringList hours;
    const char *text;
};

class MealHoursTextTest : public ::testing::TestWithParam<HoursCase> {};

TEST_P(MealHoursTextTest, SecondsAfterMidnightShowAsClockTimes)
{
    EXPECT_EQ(MealHoursText(GetParam().hours), QString::fromUtf8(GetParam().text));
}

// The texts are seconds after midnight: 30600 is 8.5 hours and shows as 08:30, with the spaces
// around it ignored. A "0" shows as the meal's place in the list, here "#1", and a text that is
// not a number is kept as it is. Each meal takes one line.
INSTANTIATE_TEST_SUITE_P(Cases, MealHoursTextTest,
                         ::testing::Values(HoursCase{{}, ""}, HoursCase{{"25200", "64800"}, "07:00\n18:00"},
                                           HoursCase{{"0", "43200"}, "#1\n12:00"},
                                           HoursCase{{" 30600 ", "later"}, "08:30\nlater"}));

}  // namespace
}  // namespace havrion
