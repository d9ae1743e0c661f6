/*
 * Checks the rules behind a horse's weighings: which typed weights are accepted, what the weight
 * chart holds, where a new weighing goes, how the turbo bar and the Enter key step, and how chest
 * girth and breed lines are judged. Tests that need a horse share a fixture with one horse and a
 * fixed clock; they fill its weighing list and compare the chart data that WeightChartOf returns.
 * The others mostly feed tables of cases straight to the rule functions. The clock and the
 * national breed table are global, so the fixtures that change them undo it in TearDown. One test
 * writes picture files under the test root.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QImage>
#include <QSet>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/horsewindowrules.h"
#include "horses/chartdatelabels.h"
#include "horses/weighingrules.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Used both for the fixed clock and as the day passed to WeightChartOf, so rules that ask the
// clock and rules that take a date agree on today.
const QDate kToday(2026, 3, 15);

// Gives each test a fresh adult or young horse to shape, with an empty weighing list and the clock
// standing still.
class WeighingRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is handed over by address and belongs to the fixture, so TearDown must take it
        // back before the fixture is destroyed.
        setClock(&m_clock);
        registerHorseClasses();
        m_horse.SetNavn(QStringLiteral("Blesen"));
        // The tests count weighings and address them by index, so the list has to start empty.
        m_horse.VektListe()->Clear();
    }
    void TearDown() override { setClock(nullptr); }

    // Makes the horse a young one, aged in days before kToday, with the adult weight its growth is
    // reckoned from. It does not set today's weight: a test that reads that calls
    // SettDagensUngdyrvekt afterwards, once birth date and adult weight are in place.
    void young(int daysOld, double adult)
    {
        m_horse.SetKategori(TDyreKategori::Ungdyr);
        m_horse.SetFodselsdato(kToday.addDays(-daysOld));
        m_horse.SetForventetVoksenvekt(adult);
    }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    THest m_horse;
};

// Shared by the adult weight and the weighing suites, which have different lower limits: 49.9 kg
// is refused by the first and accepted by the second.
struct RangeCase {
    double kg;
    bool accepted;
};

class BodyWeightRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(BodyWeightRangeTest, OneRangeForEveryTypedAdultWeight)
{
    // An empty text means the weight is accepted; otherwise the text is the message for the user.
    EXPECT_EQ(BodyWeightProblem(GetParam().kg).isEmpty(), GetParam().accepted) << GetParam().kg;
    // The expected adult weight keeps the same rule.
    EXPECT_EQ(ExpectedAdultWeightProblem(GetParam().kg), BodyWeightProblem(GetParam().kg));
}

// Both limits belong to the range: 50 and 1600 pass, while a tenth of a kilo outside either one
// fails.
INSTANTIATE_TEST_SUITE_P(Kilos, BodyWeightRangeTest,
                         ::testing::Values(RangeCase{-500, false}, RangeCase{-216, false}, RangeCase{0, false},
                                           RangeCase{49.9, false}, RangeCase{50, true}, RangeCase{500, true},
                                           RangeCase{1600, true}, RangeCase{1600.1, false}));

// A weighing takes what a horse of any age weighs, a newborn foal's weight too.
class WeighingRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WeighingRangeTest, AnyWeightAHorseOfAnyAgeCanHave)
{
    EXPECT_EQ(WeighingProblem(GetParam().kg).isEmpty(), GetParam().accepted) << GetParam().kg;
}

// The lower limit of 2 kg is itself allowed. The NaN case matters because comparisons such as kg <
// 2 and kg > 1600 are both false for it, so a check written only as those two would accept it.
INSTANTIATE_TEST_SUITE_P(Kilos, WeighingRangeTest,
                         ::testing::Values(RangeCase{-500, false}, RangeCase{0, false}, RangeCase{1.9, false},
                                           RangeCase{2, true}, RangeCase{6.5, true}, RangeCase{48.5, true},
                                           RangeCase{49.9, true}, RangeCase{500, true}, RangeCase{1600, true},
                                           RangeCase{1600.1, false}, RangeCase{std::nan(""), false}));

// The message names only the limit that was crossed, and the lower one differs from that of the
// adult weight below.
TEST(WeighingRange, MessagesNameTheLimit)
{
    EXPECT_EQ(WeighingProblem(-500), QStringLiteral("Fout gewicht (min 2 kg)"));
    EXPECT_EQ(WeighingProblem(2000), QStringLiteral("Fout gewicht (max 1600 kg)"));
}

TEST(BodyWeightRange, MessagesNameTheLimit)
{
    EXPECT_EQ(BodyWeightProblem(-500), QStringLiteral("Fout gewicht (min 50 kg)"));
    EXPECT_EQ(BodyWeightProblem(2000), QStringLiteral("Fout gewicht (max 1600 kg)"));
}

// The number of weighings is what varies; their dates and kilos are made up by the test body.
struct ShownCase {
    TDyreKategori category;
    int weighings;
    bool shown;
};

// Joins the horse fixture with a parameter, since TEST_P needs both the prepared horse and the
// case.
class WeightChartShownTest : public WeighingRulesTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(WeightChartShownTest, AYoungHorseNeedsOneWeighingAnAdultTwo)
{
    if (GetParam().category == TDyreKategori::Ungdyr)
        young(200, 500);
    else
        m_horse.SetKategori(GetParam().category);
    // Dates run forward in list order and none is in the future: with two weighings the first is
    // 20 days back at 400 kg, the second 10 days back at 401 kg.
    for (int i = 0; i < GetParam().weighings; ++i)
        m_horse.VektListe()->Add(kToday.addDays(-10 * (GetParam().weighings - i)), 400 + i);
    EXPECT_EQ(WeightChartOf(m_horse, kToday).shown, GetParam().shown);
}

// One weighing is the telling case: it is enough for a young horse, whose chart has a growth band
// to set it against, but not for an adult.
INSTANTIATE_TEST_SUITE_P(Categories, WeightChartShownTest,
                         ::testing::Values(ShownCase{TDyreKategori::Ungdyr, 0, false},
                                           ShownCase{TDyreKategori::Ungdyr, 1, true},
                                           ShownCase{TDyreKategori::Vedlikehold, 1, false},
                                           ShownCase{TDyreKategori::Vedlikehold, 2, true},
                                           ShownCase{TDyreKategori::Trening, 2, true}));

// The weighings are added out of date order on purpose of the check: the curve follows the list,
// while the axis follows the dates.
TEST_F(WeighingRulesTest, TheCurveEndsWithTheLastWeighingInListOrderTwoDaysLater)
{
    m_horse.SetKategori(TDyreKategori::Vedlikehold);
    m_horse.VektListe()->Add(QDate(2026, 3, 1), 520);
    m_horse.VektListe()->Add(QDate(2026, 1, 1), 480);  // last in the list, not the latest
    const WeightChart c = WeightChartOf(m_horse, kToday);
    // Two weighings give three points, because the last one in the list is repeated two days later
    // with the same weight, here from 1 to 3 January.
    ASSERT_EQ(c.weighings.size(), 3);
    EXPECT_EQ(c.weighings.at(0), WeightPoint(QDate(2026, 3, 1), 520));
    EXPECT_EQ(c.weighings.at(1), WeightPoint(QDate(2026, 1, 1), 480));
    EXPECT_EQ(c.weighings.at(2), WeightPoint(QDate(2026, 1, 3), 480));
    // The repeated point only carries the line on: two weighings, two circles.
    EXPECT_EQ(c.markedWeighings, 2);
    // The left axis leaves a quarter above the heaviest weighing, wherever it stands in the list:
    // 1.25 * 520 = 650.
    EXPECT_DOUBLE_EQ(c.leftMax, 1.25 * 520);
    // The axis begins at the earliest date, 1 January, although that weighing was added second. It
    // ends 15 days after today, on 30 March.
    EXPECT_EQ(c.bottomMin, QDate(2026, 1, 1));
    EXPECT_EQ(c.bottomMax, kToday.addDays(15));
    EXPECT_EQ(c.caption, QStringLiteral("Curve voor lichaamsgewicht"));
    EXPECT_EQ(c.title, QStringLiteral("Blesen"));
    // An adult's chart carries no growth band, so the band points stay empty.
    EXPECT_FALSE(c.young);
    EXPECT_TRUE(c.bandLow.isEmpty());
}

// Age in whole months, and the length in months from birth that the band must then have.
struct BandCase {
    int monthsOld;
    int bandMonths;
};

class GrowthBandTest : public WeighingRulesTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(GrowthBandTest, TheBandEndsAt16MonthsBelow15MonthsOfAgeElseAt36)
{
    // The three extra days put the horse safely past its last month, so its age counts as exactly
    // monthsOld. For 14 months the birth date is 12 January 2025, and a band of 16 months ends on
    // 12 May 2026.
    const QDate birth = kToday.addMonths(-GetParam().monthsOld).addDays(-3);
    m_horse.SetKategori(TDyreKategori::Ungdyr);
    m_horse.SetFodselsdato(birth);
    m_horse.SetForventetVoksenvekt(500);
    // One weighing on the day of birth is enough to have a young horse's chart shown; without it
    // the assertion on shown would fail.
    m_horse.VektListe()->Add(birth, 50);
    m_horse.SettDagensUngdyrvekt();
    const WeightChart c = WeightChartOf(m_horse, kToday);
    ASSERT_TRUE(c.shown);
    EXPECT_EQ(c.bottomMax, birth.addMonths(GetParam().bandMonths));
    EXPECT_EQ(GrowthBandEnd(birth, GetParam().monthsOld), birth.addMonths(GetParam().bandMonths));
    // One point a day from birth, the last the day before the end.
    ASSERT_EQ(c.bandLow.size(), birth.daysTo(c.bottomMax));
    EXPECT_EQ(c.bandLow.first().first, birth);
    EXPECT_EQ(c.bandHigh.last().first, c.bottomMax.addDays(-1));
    // With one point a day from birth, index 100 is the hundredth day after birth. The band runs 5
    // percent either side of the theoretical weight of that day. Even the shortest band, 16
    // months, is long enough to have this index.
    const double w = m_horse.TeoretiskVekt(birth.addDays(100));
    EXPECT_DOUBLE_EQ(c.bandLow.at(100).second, 0.95 * w);
    EXPECT_DOUBLE_EQ(c.bandHigh.at(100).second, 1.05 * w);
    EXPECT_EQ(c.todayTheoretical, WeightPoint(kToday, m_horse.TeoretiskVekt(kToday)));
    // Only the opening words and the closing weight are held fixed. The weight is today's
    // theoretical one, rounded to whole kilos.
    EXPECT_TRUE(c.caption.startsWith(QStringLiteral("Groeicurve. Rode cirkels")));
    EXPECT_TRUE(c.caption.endsWith(QStringLiteral(" (") + QString::number(qRound(m_horse.TeoretiskVekt(kToday))) +
                                   QStringLiteral(" kg)")));
}

// The ages 14 and 15 sit on either side of the switch from the short band to the long one.
INSTANTIATE_TEST_SUITE_P(Ages, GrowthBandTest,
                         ::testing::Values(BandCase{0, 16}, BandCase{14, 16}, BandCase{15, 36}, BandCase{30, 36}));

struct LeftMaxCase {
    double adult;
    double leftMax;
};

class YoungLeftMaxTest : public ::testing::TestWithParam<LeftMaxCase> {};

// The rounding comes before the last multiplication, so the axis ends on a multiple of ten: 500 *
// 4 / 35 = 57.14, rounded to 57, gives 570; 600 gives 68.57, then 69 and 690.
TEST_P(YoungLeftMaxTest, RoundOfAdultTimesFourOver35TimesTen)
{
    EXPECT_DOUBLE_EQ(YoungChartLeftMax(GetParam().adult), GetParam().leftMax);
}

INSTANTIATE_TEST_SUITE_P(Adults, YoungLeftMaxTest,
                         ::testing::Values(LeftMaxCase{500, 570}, LeftMaxCase{600, 690}, LeftMaxCase{350, 400}));

// The widths of the axis and of one label, the number of labels the rules want, and the number
// that may be drawn.
struct DateLabelRoom {
    double axisWidth;
    int labelWidth;
    int wanted;
    int fitting;
};

class DateLabelsFitTest : public ::testing::TestWithParam<DateLabelRoom> {};

// The chart gives each of its n date labels a share of 1/n of the axis, less a padding on
// either side: only as many labels as fit whole are drawn, never fewer than two nor more
// than the rules want.
TEST_P(DateLabelsFitTest, AsManyAsFitWholeBetweenTwoAndTheWanted)
{
    EXPECT_EQ(DateLabelsThatFit(GetParam().axisWidth, GetParam().labelWidth, GetParam().wanted), GetParam().fitting);
}

// A label 70 wide needs a share of 80. At 400 five labels get exactly 80 each; at 399 they would
// get 79.8, so only four are drawn. At 300 four would get 75, so three remain. Widths of 50 and 0
// still give two, the lower bound.
INSTANTIATE_TEST_SUITE_P(Widths, DateLabelsFitTest,
                         ::testing::Values(DateLabelRoom{1000, 70, 5, 5}, DateLabelRoom{400, 70, 5, 5},
                                           DateLabelRoom{399, 70, 5, 4}, DateLabelRoom{300, 70, 5, 3},
                                           DateLabelRoom{160, 70, 5, 2}, DateLabelRoom{50, 70, 5, 2},
                                           DateLabelRoom{1000, 70, 3, 3}, DateLabelRoom{0, 70, 5, 2}));

TEST_F(WeighingRulesTest, AYoungHorseOfFiveHundredKilosGetsAnAxisTo570)
{
    young(120, 500);
    m_horse.VektListe()->Add(m_horse.Fodselsdato(), 48.5);
    EXPECT_DOUBLE_EQ(WeightChartOf(m_horse, kToday).leftMax, 570);
}

// activeRow counts from 1, so it is also the index just after the active weighing; index counts
// from 0.
struct InsertCase {
    int count;
    int activeRow;
    int index;
};

class NewWeighingIndexTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(NewWeighingIndexTest, FirstRowWhenEmptyElseRightAfterTheActiveWeighing)
{
    EXPECT_EQ(NewWeighingIndex(GetParam().count, GetParam().activeRow), GetParam().index);
}

// The result stays between 0 and count: active row 1 of 3 inserts at 1, row 9 of 3 is held to 3
// and appends, and an empty list gives 0 whatever row is active.
INSTANTIATE_TEST_SUITE_P(Rows, NewWeighingIndexTest,
                         ::testing::Values(InsertCase{0, 0, 0}, InsertCase{0, 3, 0}, InsertCase{3, 1, 1},
                                           InsertCase{3, 3, 3}, InsertCase{3, 0, 0}, InsertCase{3, 9, 3}));

// The same horse is first an adult, then turned into a young one. The 500 kg weighing is there to
// show that an adult's new weighing does not copy the previous weight.
TEST_F(WeighingRulesTest, ANewWeighingStartsAtZeroForAnAdultAndAtTodaysWeightForAYoungHorse)
{
    m_horse.SetKategori(TDyreKategori::Vedlikehold);
    m_horse.VektListe()->Add(kToday, 500);
    EXPECT_EQ(NewWeighingKg(m_horse), 0.0);
    young(300, 500);
    // Today's weight has to be worked out anew after young() has changed the birth date and adult
    // weight, since the expected value is read from it.
    m_horse.SettDagensUngdyrvekt();
    EXPECT_DOUBLE_EQ(NewWeighingKg(m_horse), m_horse.DagensUngdyrVekt()->Vekt());
}

// position and stepped are whole percents from -50 to 50; selFrom and selTo are the ends of the
// coloured stretch, lower end first.
struct TurboCase {
    int position;
    bool up;
    int stepped;
    int selFrom;
    int selTo;
};

class TurboTest : public ::testing::TestWithParam<TurboCase> {};

TEST_P(TurboTest, StepsStayInRangeAndTheSelectionRunsFromZero)
{
    const TurboCase c = GetParam();
    EXPECT_EQ(TurboStep(c.position, c.up), c.stepped);
    EXPECT_EQ(TurboSelection(c.position), qMakePair(c.selFrom, c.selTo));
    EXPECT_DOUBLE_EQ(TurboFraction(c.position), c.position / 100.0);
    // The horse stores the fraction while the bar uses whole positions, so converting there and
    // back must give the same position.
    EXPECT_EQ(TurboPosition(TurboFraction(c.position)), c.position);
}

// A step past either end stays put: 50 up is 50, and -50 down is -50. Below zero the selection
// runs from the position up to 0, as in -10 to 0; above, from 0 to the position.
INSTANTIATE_TEST_SUITE_P(Positions, TurboTest,
                         ::testing::Values(TurboCase{0, true, 1, 0, 0}, TurboCase{50, true, 50, 0, 50},
                                           TurboCase{-50, false, -50, -50, 0}, TurboCase{-49, false, -50, -49, 0},
                                           TurboCase{-10, true, -9, -10, 0}, TurboCase{10, false, 9, 0, 10}));

// Rows count from 0; column 0 is the date and column 1 the weight. rows is the total, needed to
// know when the last row is reached.
struct EnterCase {
    int row;
    int column;
    int rows;
    int toRow;
    int toColumn;
};

class WeighingEnterTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(WeighingEnterTest, EnterGoesFromTheDateToTheWeightAndOnToTheNextDate)
{
    const EnterCase c = GetParam();
    EXPECT_EQ(WeighingEnterCell(c.row, c.column, c.rows), qMakePair(c.toRow, c.toColumn));
}

// From the last weight, row 2 of 3, Enter returns to the first date. With a single row that means
// going back to the date of the same row.
INSTANTIATE_TEST_SUITE_P(Cells, WeighingEnterTest,
                         ::testing::Values(EnterCase{0, 0, 3, 0, 1}, EnterCase{0, 1, 3, 1, 0},
                                           EnterCase{1, 1, 3, 2, 0}, EnterCase{2, 0, 3, 2, 1},
                                           EnterCase{2, 1, 3, 0, 0}, EnterCase{0, 1, 1, 0, 0}));

// Reading a fraction multiplies by 100 and holds the result to the bar, so -0.1 becomes -10 but
// 1.0 becomes 50. TurboText takes the position, not the fraction.
TEST(Turbo, TheHorseKeepsAFractionShownAsPercent)
{
    EXPECT_EQ(TurboPosition(0.0), 0);
    EXPECT_EQ(TurboPosition(-0.1), -10);
    EXPECT_EQ(TurboPosition(1.0), 50);  // an old factor beyond the bar is shown at its end
    EXPECT_EQ(TurboText(-10), QStringLiteral("-10%"));
}

// Both ends, 64 and 360 cm, are valid; the message names the whole range whichever end is crossed.
TEST(ChestGirth, OutsideTheRangeIsToldWithTheRange)
{
    EXPECT_TRUE(ChestGirthProblem(64).isEmpty());
    EXPECT_TRUE(ChestGirthProblem(360).isEmpty());
    EXPECT_EQ(ChestGirthProblem(63), QStringLiteral("Borstomvang....Moet binnen de interval liggen 64 - 360 cm"));
    EXPECT_FALSE(ChestGirthProblem(361).isEmpty());
}

// Indexes 0, 1 and 2 have their own factors. With nothing chosen, index -1, the factor passed in
// is returned; 0.7 is none of the three, so the fallback cannot be mistaken for one of them.
TEST(ChestGirth, ConditionIndexGivesTheBodyConditionFactor)
{
    EXPECT_DOUBLE_EQ(HoldFaktorOfCondition(0, 0.7), 1.05);
    EXPECT_DOUBLE_EQ(HoldFaktorOfCondition(1, 0.7), 1.0);
    EXPECT_DOUBLE_EQ(HoldFaktorOfCondition(2, 0.7), 0.95);
    EXPECT_DOUBLE_EQ(HoldFaktorOfCondition(-1, 0.7), 0.7);
}

// "Fjord" occurs in items 1 and 2, and the later one is taken. An empty name needs its own rule:
// Qt finds an empty string in any text, so a plain search would return the last item instead of
// -1.
TEST(ChestGirth, TheLastBreedItemContainingTheNameWins)
{
    const QStringList items{QStringLiteral("Arab   (450 kg / 400 kg)"), QStringLiteral("Fjord   (500 kg / 450 kg)"),
                            QStringLiteral("Fjord cross   (520 kg / 470 kg)")};
    EXPECT_EQ(BreedWeightIndex(items, QStringLiteral("Fjord")), 2);
    EXPECT_EQ(BreedWeightIndex(items, QStringLiteral("Arab")), 0);
    EXPECT_EQ(BreedWeightIndex(items, QString()), -1);
    EXPECT_EQ(BreedWeightIndex(items, QStringLiteral("Shire")), -1);
}

// The first model's weights page, as it is shown, selects the last breed line whose name
// holds the horse's breed, else the first line.
struct ShownBreedLineCase {
    const char *breed;
    int line;
};

// Swaps three known breeds into the global table for one test and restores the former contents
// afterwards.
class ShownBreedLineTest : public WeighingRulesTest, public ::testing::WithParamInterface<ShownBreedLineCase> {
protected:
    void SetUp() override
    {
        WeighingRulesTest::SetUp();
        // Copied before the clear, so TearDown can put the former table back and later tests in
        // the same run do not see these breeds.
        m_saved = nationalTables().BreedWeights;
        nationalTables().BreedWeights.clear();
        for (const char *name : {"Arab", "Fjord", "Fjord cross"})
            nationalTables().BreedWeights.append(BreedWeightRec{QString::fromUtf8(name), QStringLiteral("500"),
                                                                QStringLiteral("450"), TBlodsType::ColdBlood,
                                                                QString()});
    }
    void TearDown() override
    {
        nationalTables().BreedWeights = m_saved;
        WeighingRulesTest::TearDown();
    }
    QVector<BreedWeightRec> m_saved;
};

TEST_P(ShownBreedLineTest, TheLastLineNamingTheBreedElseTheFirst)
{
    m_horse.SetRaseNavn(QString::fromUtf8(GetParam().breed));
    // The lines stand in the same order as the table filled in SetUp, so a line number and a table
    // index mean the same breed.
    const QStringList lines{QStringLiteral("Arab   (500 kg / 450 kg)"), QStringLiteral("Fjord   (500 kg / 450 kg)"),
                            QStringLiteral("Fjord cross   (500 kg / 450 kg)")};
    EXPECT_EQ(WeighingsOf(m_horse)->breedWeightLineOnShow(lines), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Breeds, ShownBreedLineTest,
                         ::testing::Values(ShownBreedLineCase{"Fjord", 2}, ShownBreedLineCase{"Arab", 0},
                                           ShownBreedLineCase{"Shire", 0}, ShownBreedLineCase{"", 0},
                                           ShownBreedLineCase{"kg", 0}));

// A single entry with a real name is enough, wherever it stands. A table that has entries but no
// names, or only spaces for a name, counts as having no breeds.
TEST(ChestGirth, TheBreedChoiceIsOfferedOnlyWhenTheTableNamesABreed)
{
    auto breed = [](const char *name) {
        BreedWeightRec rec;
        rec.BreedName = QString::fromUtf8(name);
        rec.BreedMaleWeight = QStringLiteral("500");
        rec.BreedFemaleWeight = QStringLiteral("450");
        return rec;
    };
    const struct {
        const char *what;
        QList<BreedWeightRec> breeds;
        bool shown;
    } cases[] = {
        {"no table", {}, false},
        {"the one nameless entry of a file without breeds", {BreedWeightRec{}}, false},
        {"a blank name", {breed("  ")}, false},
        {"one breed", {breed("Fjord")}, true},
        {"a named breed after a nameless entry", {BreedWeightRec{}, breed("Shire")}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BreedChoiceShown(c.breeds), c.shown) << c.what;
}

TEST(WeightGraphPictures, BothPicturesAreWrittenAndReadBack)
{
    const QString dir = test::testRoot() + QStringLiteral("/weightgraph");
    QDir().mkpath(dir);
    QImage chart(200, 120, QImage::Format_RGB32);
    chart.fill(Qt::white);
    // The extension is added to the name as given, so the part after its last dot stays: the files
    // end in .gewicht.bmp and .gewicht.jpg.
    const Outcome written = WriteWeightGraphPictures(chart, dir + QStringLiteral("/Blesen_Lich.gewicht"));
    ASSERT_TRUE(written) << written.error().toStdString();
    // Only the sizes are compared, as JPEG does not keep pixels exactly. A file that is missing or
    // unreadable would load as an empty image and fail here.
    EXPECT_EQ(QImage(dir + QStringLiteral("/Blesen_Lich.gewicht.bmp")).size(), chart.size());
    EXPECT_EQ(QImage(dir + QStringLiteral("/Blesen_Lich.gewicht.jpg")).size(), chart.size());
    // A horse folder that is not there yet (a new horse's) is made.
    const Outcome made = WriteWeightGraphPictures(chart, dir + QStringLiteral("/Nieuw/Vos_Lich.gewicht"));
    ASSERT_TRUE(made) << made.error().toStdString();
    EXPECT_EQ(QImage(dir + QStringLiteral("/Nieuw/Vos_Lich.gewicht.bmp")).size(), chart.size());
    // A folder that cannot be made: told, nothing claimed.
    ASSERT_TRUE(test::writeFileBytes(dir + QStringLiteral("/geen-map"), "x"));
    // geen-map is now an ordinary file, so no folder of that name can be made and the write has to
    // fail with a message.
    const Outcome refused = WriteWeightGraphPictures(chart, dir + QStringLiteral("/geen-map/x"));
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.error().isEmpty());
    // The folder is one that was written to above, so the empty image alone must cause the
    // refusal.
    EXPECT_FALSE(WriteWeightGraphPictures(QImage(), dir + QStringLiteral("/Blesen_Lich.gewicht")));
}

// The texts the bottom axis shows: ticks spread evenly from the first day's start to the
// last day's end, as the chart places them.
QStringList dateAxisTexts(const QDate &first, const QDate &last, const DateAxisLabels &labels)
{
    const QDateTime from(first, QTime(0, 0));
    // The last day counts to its final minute, so even two neighbouring days give a span of nearly
    // 48 hours.
    const qint64 span = from.msecsTo(QDateTime(last, QTime(23, 59)));
    QStringList texts;
    // The ticks divide the span into ticks - 1 equal parts, so at least two are needed to avoid
    // dividing by zero. Multiplying first puts the last tick exactly on the end. For 14 to 16
    // December with three ticks, the middle one falls on 15 December just before noon.
    for (int i = 0; i < labels.ticks; ++i)
        texts << from.addMSecs(span * i / (labels.ticks - 1)).toString(labels.format);
    return texts;
}

struct DateAxisCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    QDate first;
    QDate last;
    const char *format;
    int ticks;
};

class DateAxisLabelsTest : public ::testing::TestWithParam<DateAxisCase> {};

TEST_P(DateAxisLabelsTest, NoTwoLabelsReadTheSame)
{
    const DateAxisCase &c = GetParam();
    const DateAxisLabels labels = DateAxisLabelsOf(c.first, c.last);
    EXPECT_EQ(labels.format, QString::fromLatin1(c.format));
    EXPECT_EQ(labels.ticks, c.ticks);
    const QStringList texts = dateAxisTexts(c.first, c.last, labels);
    // A set drops duplicates, so equal sizes mean that no two labels are the same.
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(u' ').toStdString();
}

// The format changes at 124 days, which is four gaps of 31 days. From 1 January to 4 May is 123
// days: the second tick falls late on 31 January and would read 01.26 again. One day longer moves
// it into February, so month and year are enough.
INSTANTIATE_TEST_SUITE_P(Ranges, DateAxisLabelsTest,
                         ::testing::Values(
                             // An adult weighed this month: the axis ends 15 days after today.
                             DateAxisCase{"FortyDays", QDate(2026, 11, 28), QDate(2026, 12, 30), "dd-MM-yyyy", 5},
                             DateAxisCase{"TwoDays", QDate(2026, 12, 14), QDate(2026, 12, 15), "dd-MM-yyyy", 2},
                             DateAxisCase{"ThreeDays", QDate(2026, 12, 14), QDate(2026, 12, 16), "dd-MM-yyyy", 3},
                             DateAxisCase{"JustUnderFourMonths", QDate(2026, 1, 1), QDate(2026, 5, 4), "dd-MM-yyyy", 5},
                             DateAxisCase{"FourMonths", QDate(2026, 1, 1), QDate(2026, 5, 5), "MM.yy", 5},
                             DateAxisCase{"FebruaryInside", QDate(2026, 1, 31), QDate(2026, 6, 4), "MM.yy", 5},
                             // A young horse's band: 16 months from birth.
                             DateAxisCase{"GrowthBand", QDate(2026, 2, 1), QDate(2027, 6, 1), "MM.yy", 5}),
                         [](const ::testing::TestParamInfo<DateAxisCase> &info) {
                             return std::string(info.param.name);
                         });

// An adult weighed twice this month: each weighing one circle, and the dates below tell
// the days apart.
TEST_F(WeighingRulesTest, ARecentWeighingShowsOnceAndTheDatesDiffer)
{
    m_horse.SetKategori(TDyreKategori::Vedlikehold);
    m_horse.VektListe()->Add(kToday.addDays(-12), 505);
    m_horse.VektListe()->Add(kToday, 500);
    const WeightChart c = WeightChartOf(m_horse, kToday);
    ASSERT_TRUE(c.shown);
    EXPECT_EQ(c.markedWeighings, 2);
    ASSERT_EQ(c.weighings.size(), 3);
    // The axis runs 27 days, from 3 to 30 March, far below the length at which labels drop the
    // day.
    EXPECT_EQ(c.bottomMin, kToday.addDays(-12));
    EXPECT_EQ(c.bottomMax, kToday.addDays(15));
    EXPECT_EQ(c.dateFormat, QStringLiteral("dd-MM-yyyy"));
    const QStringList texts = dateAxisTexts(c.bottomMin, c.bottomMax, {c.dateFormat, c.dateTicks});
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(u' ').toStdString();
}

// A weighing dated after the axis' usual end (a typing slip) stays in view.
TEST_F(WeighingRulesTest, AWeighingAfterTheAxisEndWidensTheAxis)
{
    m_horse.SetKategori(TDyreKategori::Vedlikehold);
    m_horse.VektListe()->Add(kToday.addDays(-30), 505);
    m_horse.VektListe()->Add(kToday.addDays(40), 500);
    const WeightChart c = WeightChartOf(m_horse, kToday);
    EXPECT_EQ(c.bottomMin, kToday.addDays(-30));
    // The usual end would be 15 days after today. The last weighing lies 40 days ahead and its
    // repeated point two days further, so the axis reaches to 42.
    EXPECT_EQ(c.bottomMax, kToday.addDays(42));
}

// The chest-girth help's picture: a horse with the red tape round its chest, on white.
TEST(GirthPictureTest, TheTapeLiesRoundTheChestOfTheHorse)
{
    const QImage picture = GirthPicture();
    ASSERT_EQ(picture.size(), QSize(GirthPictureWidth, GirthPictureHeight));
    const QRect tape = GirthTapeRect();
    // Checked before any pixel is read, since the positions below are taken from the tape's
    // rectangle.
    ASSERT_TRUE(picture.rect().contains(tape));
    const QColor onTape = picture.pixelColor(tape.center());
    EXPECT_GT(onTape.red(), 200);
    EXPECT_LT(onTape.green(), 40);
    // The body goes on behind the tape; the corners are the white ground.
    const QColor body = picture.pixelColor(tape.right() + 30, tape.center().y());
    EXPECT_NE(body, QColor(Qt::white));
    EXPECT_LT(body.red(), 200);
    // Two opposite corners, lower left and upper right, each read one pixel in from the edge.
    EXPECT_EQ(picture.pixelColor(1, picture.height() - 2), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, 1), QColor(Qt::white));
}

}  // namespace
}  // namespace havrion
