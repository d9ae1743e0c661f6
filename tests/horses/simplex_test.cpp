/*
 * Tests the solver that finds the cheapest ration of feeds within bounds on nutrients, feed
 * amounts and shares. Small problems with hand-worked answers come first, then single pivots and
 * whole solves on tableaus filled in by hand, then the solver's debug printouts. The last part
 * generates problems from fixed seeds and compares status and price with GLPK as an independent
 * reference. Nearly all ration problems start from emptyProblem(), where nothing is bounded, and
 * then tighten the fields the test is about.
 */
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>

#include "horses/simplex.h"
#include "support/glpkration.h"
#include "support/localescope.h"

namespace havrion {
namespace {

using test::glpkSolve;
using test::Outcome;
using test::worstViolation;

// Stands for "no upper bound" in NutMax and FeedMax. A maximum of exactly this value makes no row,
// while one less makes a row.
constexpr double BIG = 9999999999.0;

// A problem without bounds: every nutrient and feed bound says "none", prices 1.
RationProblem emptyProblem(int s, int f)
{
    RationProblem p;
    p.s = s;
    p.f = f;
    // One flat array with kAnalysisRowLength places per feed, however few nutrients are in use.
    // Code that steps by s instead would read the wrong feed's values.
    p.A.assign(size_t(f) * kAnalysisRowLength, 0.0);
    p.BIG = BIG;
    p.NutMin.assign(size_t(s), 0.0);
    p.NutMax.assign(size_t(s), BIG);
    // Low 0 and High 1 mean no bound as long as Ref is 0. Ref counts nutrients from 1, so that 0
    // can mean "no reference"; with a reference set, both limits become rows.
    p.Low.assign(size_t(s), 0.0);
    p.High.assign(size_t(s), 1.0);
    p.Ref.assign(size_t(s), 0);
    p.FeedMin.assign(size_t(f), 0.0);
    p.FeedMax.assign(size_t(f), BIG);
    p.ShareMin.assign(size_t(f), 0.0);
    p.ShareMax.assign(size_t(f), 1.0);
    p.Price.assign(size_t(f), 1.0);
    return p;
}

// Feed and nutrient both count from 0. The result refers into p.A, so it can be assigned to, and
// it must not be kept after A is resized or p is gone.
double &content(RationProblem &p, int feed, int nutrient)
{
    return p.A[size_t(feed) * kAnalysisRowLength + size_t(nutrient)];
}

Outcome solve(const RationProblem &p)
{
    Outcome o;
    MinimerRasjonsPris(p, o.status, o.amounts, o.price);
    return o;
}

// GLPK solves first, so a generated problem of the wrong kind is reported as such and not as a
// solver error. The amounts themselves are not compared, since several rations can share the
// lowest price. Instead the price must match, the amounts must add up to that price, and they must
// keep the bounds. An ASSERT here leaves this helper only, not the test that called it.
void expectSameAsGlpk(const RationProblem &p, int expectedStatus)
{
    const Outcome reference = glpkSolve(p);
    ASSERT_EQ(reference.status, expectedStatus) << "the generated problem is not of the intended kind";
    const Outcome ours = solve(p);
    ASSERT_EQ(ours.status, reference.status);
    if (ours.status != SimplexOptimum)
        return;
    // Relative above a price of 1 and absolute below it: a price of 250 may differ by 0.00025, a
    // price of 0.3 by 0.000001.
    EXPECT_NEAR(ours.price, reference.price, 1e-6 * std::max(1.0, std::fabs(reference.price)));
    ASSERT_EQ(ours.amounts.size(), size_t(p.f));
    double cost = 0;
    for (int i = 0; i < p.f; ++i)
        cost += p.Price[size_t(i)] * ours.amounts[size_t(i)];
    EXPECT_NEAR(cost, ours.price, 1e-6 * std::max(1.0, std::fabs(cost)));
    EXPECT_LE(worstViolation(p, ours.amounts), 1e-6);
}

// ---- The documented cases -----------------------------------------------------------------

// One feed with 2 units a kilogram, 3 a kilogram in price; the nutrient held at 10 units.
RationProblem heldAtTen()
{
    RationProblem p = emptyProblem(1, 1);
    content(p, 0, 0) = 2;
    // Equal minimum and maximum leave one answer: 2 x = 10 gives 5 kilograms, at 3 each 15.
    p.NutMin = {10};
    p.NutMax = {10};
    p.Price = {3};
    return p;
}

TEST(Simplex, OneFeedOneNutrientHeldAtTen)
{
    const RationProblem p = heldAtTen();
    const Outcome o = solve(p);
    ASSERT_EQ(o.status, SimplexOptimum);
    EXPECT_NEAR(o.amounts[0], 5.0, 1e-9);
    EXPECT_NEAR(o.price, 15.0, 1e-9);
}

// Either feed alone needs 5 kilograms to reach 10 units, at a price of 15 or 5. A mixture costs
// more than the second feed alone.
TEST(Simplex, CheaperOfTwoEqualFeedsIsChosenAlone)
{
    RationProblem p = emptyProblem(1, 2);
    content(p, 0, 0) = 2;
    content(p, 1, 0) = 2;
    p.NutMin = {10};
    p.Price = {3, 1};
    const Outcome o = solve(p);
    ASSERT_EQ(o.status, SimplexOptimum);
    EXPECT_NEAR(o.amounts[0], 0.0, 1e-9);
    EXPECT_NEAR(o.amounts[1], 5.0, 1e-9);
    EXPECT_NEAR(o.price, 5.0, 1e-9);
}

TEST(Simplex, FailuresLeaveTheOutputsAsTheyWere)
{
    // At most 10 kilograms with 2 units each gives 20 units, far below the 100 asked for.
    RationProblem unreachable = emptyProblem(1, 1);
    content(unreachable, 0, 0) = 2;
    unreachable.NutMin = {100};
    unreachable.FeedMax = {10};

    // There is a minimum but no maximum, so adding more of the feed keeps lowering the price
    // without end.
    RationProblem cheapWithoutLimit = emptyProblem(1, 1);
    content(cheapWithoutLimit, 0, 0) = 2;
    cheapWithoutLimit.NutMin = {10};
    cheapWithoutLimit.Price = {-1};

    // Without rows there is nothing to pivot on, yet the second feed's negative price still makes
    // the problem unbounded.
    RationProblem noConstraintAtAll = emptyProblem(0, 2);
    noConstraintAtAll.Price = {1, -0.5};

    const struct {
        const char *name;
        RationProblem problem;
        int status;
    } cases[] = {
        {"minimum beyond every allowed amount", unreachable, SimplexInfeasible},
        {"negative price, nothing limits the feed", cheapWithoutLimit, SimplexUnbounded},
        {"negative price, no rows", noConstraintAtAll, SimplexUnbounded},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Three amounts, while the problems have one or two feeds: a call that merely resized the
        // list would show up too. The price and the status start at values that no case expects.
        std::vector<double> amounts{7, 7, 7};
        double price = 42;
        int status = -1;
        MinimerRasjonsPris(c.problem, status, amounts, price);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(amounts, (std::vector<double>{7, 7, 7}));
        EXPECT_EQ(price, 42);
    }
    EXPECT_EQ(SimplexStatusText(SimplexInfeasible), "Ikke tilfredsstilt, skranker for snevre");
    EXPECT_EQ(SimplexStatusText(SimplexUnbounded), "Ubegrenset billig vare, fundamental feil");
    EXPECT_TRUE(SimplexStatusText(SimplexOptimum).isEmpty());
}

// Counts rows without solving. Each case changes a fresh problem of two nutrients and one feed, so
// no bound carries over from the case before.
TEST(Simplex, BoundsAtTheNoBoundValuesCreateNoRow)
{
    struct Case {
        const char *name;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        void (*set)(RationProblem &);
        int rows;
    };
    const Case cases[] = {
        {"nothing", [](RationProblem &) {}, 0},
        {"NutMax exactly BIG", [](RationProblem &p) { p.NutMax[0] = BIG; }, 0},
        {"NutMax below BIG", [](RationProblem &p) { p.NutMax[0] = BIG - 1; }, 1},
        {"FeedMax exactly BIG", [](RationProblem &p) { p.FeedMax[0] = BIG; }, 0},
        {"FeedMax ten times BIG", [](RationProblem &p) { p.FeedMax[0] = 10 * BIG; }, 0},
        {"ShareMax 0.9999", [](RationProblem &p) { p.ShareMax[0] = 0.9999; }, 0},
        {"ShareMax 0.9998", [](RationProblem &p) { p.ShareMax[0] = 0.9998; }, 1},
        {"High 0.9999", [](RationProblem &p) { p.High[0] = 0.9999; }, 0},
        {"High 0.9998", [](RationProblem &p) { p.High[0] = 0.9998; }, 1},
        {"a reference nutrient bounds both ways", [](RationProblem &p) { p.Ref[0] = 2; }, 2},
        {"every kind of bound",
         [](RationProblem &p) {
             // Eight bounds, one for each kind, and all of them inside their "none" values: eight
             // rows.
             p.NutMin[0] = 1;
             p.NutMax[0] = 2;
             p.Low[0] = 0.1;
             p.High[0] = 0.5;
             p.FeedMin[0] = 1;
             p.FeedMax[0] = 2;
             p.ShareMin[0] = 0.1;
             p.ShareMax[0] = 0.5;
         },
         8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RationProblem p = emptyProblem(2, 1);
        c.set(p);
        EXPECT_EQ(RationRowCount(p), c.rows);
    }

    // With one feed, a maximum share below the threshold cannot be met.
    RationProblem single = emptyProblem(1, 1);
    content(single, 0, 0) = 1;
    single.NutMin = {1};
    // The one feed makes up the whole ration, so its share is 1 whatever the amount. 0.9999 still
    // counts as no bound and the problem is solved; 0.9998 becomes a row that 1 cannot meet.
    single.ShareMax = {0.9999};
    EXPECT_EQ(solve(single).status, SimplexOptimum);
    single.ShareMax = {0.9998};
    EXPECT_EQ(solve(single).status, SimplexInfeasible);
}

TEST(Simplex, RedundantRowsDoNotSpoilTheSolution)
{
    // Each problem has a row that repeats the others, ahead of rows that still count.
    // A concentration bound every feed meets exactly: all its coefficients are zero.
    RationProblem flat = emptyProblem(1, 2);
    content(flat, 0, 0) = 2;
    content(flat, 1, 0) = 2;
    flat.NutMin = {10};
    // With 2 units in both feeds and a lower concentration of 2, each coefficient is 2 - 2 = 0.
    // The minimum of 10 units then decides: 5 kilograms of the feed that costs 1.
    flat.Low = {2};
    flat.FeedMax = {100, 100};
    flat.Price = {3, 1};

    // Two maxima of zero on proportional nutrients: the second repeats the first.
    RationProblem twice = emptyProblem(3, 2);
    content(twice, 0, 0) = 1;
    content(twice, 0, 1) = 2;
    content(twice, 0, 2) = 2;
    content(twice, 1, 2) = 1;
    // Nutrients 0 and 1 are held at zero and occur in feed 0 alone, so both say that feed 0 is
    // left out. Feed 1 then supplies the 10 units of nutrient 2 with 10 kilograms.
    twice.NutMin = {0, 0, 10};
    twice.NutMax = {0, 0, BIG};
    twice.Price = {1, 1};

    // A maximum of zero on a nutrient no feed holds: 0 = 0.
    RationProblem empty = emptyProblem(2, 2);
    content(empty, 0, 1) = 1;
    content(empty, 1, 1) = 4;
    // Nutrient 1 needs 8 units: 8 kilograms of feed 0 would cost 8, while 2 kilograms of feed 1
    // cost 6.
    empty.NutMin = {0, 8};
    empty.NutMax = {0, BIG};
    empty.Price = {1, 3};

    const struct {
        const char *name;
        RationProblem problem;
        std::vector<double> amounts;
        double price;
    } cases[] = {
        {"flat concentration row", flat, {0, 5}, 5},
        {"repeated equality", twice, {0, 10}, 10},
        {"empty equality", empty, {0, 2}, 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = solve(c.problem);
        ASSERT_EQ(o.status, SimplexOptimum);
        ASSERT_EQ(o.amounts.size(), c.amounts.size());
        for (size_t i = 0; i < c.amounts.size(); ++i)
            EXPECT_NEAR(o.amounts[i], c.amounts[i], 1e-9);
        EXPECT_NEAR(o.price, c.price, 1e-9);
        expectSameAsGlpk(c.problem, SimplexOptimum);
    }
}

// Malformed input is answered with the infeasible status, so a caller cannot tell it from bounds
// that are too tight. The amounts and the price must stay untouched.
TEST(Simplex, MalformedProblemIsRefused)
{
    // One nutrient more than the 26 that the large problems further down are solved with.
    RationProblem tooMany = emptyProblem(27, 1);
    RationProblem shortPrices = emptyProblem(1, 2);
    shortPrices.Price = {1};
    RationProblem badReference = emptyProblem(1, 1);
    // The problem has a single nutrient, so a reference to number 27 points at nothing.
    badReference.Ref = {27};
    for (const RationProblem &p : {tooMany, shortPrices, badReference}) {
        std::vector<double> amounts{1};
        double price = 2;
        int status = -1;
        MinimerRasjonsPris(p, status, amounts, price);
        EXPECT_EQ(status, SimplexInfeasible);
        EXPECT_EQ(amounts, std::vector<double>{1});
        EXPECT_EQ(price, 2);
    }
}

// ---- Pivot rules ------------------------------------------------------------------------------

TEST(SimplexPivotRules, TiesGoToTheLowerNumber)
{
    // Two columns with the same most negative entry: column 1 enters.
    SimplexTableau columns(1, 2);
    columns(1, 1) = 1;
    columns(1, 2) = 1;
    columns(1, 3) = 4;
    columns(2, 1) = -1;
    columns(2, 2) = -1;
    columns.rowName(1) = 0;
    columns.columnName(1) = 1;
    columns.columnName(2) = 2;
    bool optimal = false;
    // The column count is passed before the row count, the reverse of the constructor's order.
    SimplexPivot(columns, 0, 2, 1, optimal);
    // Pivoting on cell (1, 1) adds row 1 to the cost row: -1 + 1 = 0 in column 2 and 0 + 4 = 4 on
    // the right. No negative cost is left, so one pivot is enough. Row 1 and column 1 have swapped
    // names.
    EXPECT_TRUE(optimal);
    EXPECT_EQ(columns.rowName(1), 1);
    EXPECT_EQ(columns.columnName(1), 0);
    EXPECT_EQ(columns.columnName(2), 2);
    EXPECT_DOUBLE_EQ(columns(2, 3), 4);

    // Two rows with the same ratio: row 1 leaves.
    SimplexTableau rows(2, 1);
    rows(1, 1) = 1;
    rows(1, 2) = 2;
    rows(2, 1) = 1;
    rows(2, 2) = 2;
    rows(3, 1) = -1;
    // Different names for the two rows, so the checks can tell which one left. Both ratios are 2 /
    // 1 = 2.
    rows.rowName(1) = -1;
    rows.rowName(2) = 0;
    rows.columnName(1) = 1;
    SimplexPivot(rows, 0, 1, 2, optimal);
    EXPECT_TRUE(optimal);
    EXPECT_EQ(rows.rowName(1), 1);
    EXPECT_EQ(rows.rowName(2), 0);
    EXPECT_EQ(rows.columnName(1), -1);
    // Row 2 minus the pivot row: 2 - 2 = 0.
    EXPECT_DOUBLE_EQ(rows(2, 2), 0);
}

// With a coefficient of 1 the ratio equals the right-hand side. At 999999998 the row can leave and
// the cost becomes 0; at 999999999 no row qualifies, the negative cost stays and optimal must be
// false.
TEST(SimplexPivotRules, RatiosFromTheFirstBoundUpNeverQualify)
{
    for (const double rhs : {999999998.0, 999999999.0}) {
        SimplexTableau t(1, 1);
        t(1, 1) = 1;
        t(1, 2) = rhs;
        t(2, 1) = -1;
        t.columnName(1) = 1;
        bool optimal = false;
        SimplexPivot(t, 0, 1, 1, optimal);
        EXPECT_EQ(optimal, rhs < 999999999.0) << rhs;
    }
}

// Solves whole tableaus in which some or all rows start with their slack variable. Variables count
// from 1, so place 0 of c and x is filler. The argument after m tells how many rows start with a
// slack.
TEST(SimplexSolveStart, RowsThatStartWithTheirOwnSlack)
{
    // min -x1 - x2 with x1 + 2 x2 <= 4 and 3 x1 + x2 <= 6: both rows start with their
    // slack variables (names 1 and 2); x1 and x2 are columns 3 and 4.
    SimplexTableau slackOnly(2, 4);
    // Columns 3 to 5 of each row: x1, x2 and the right-hand side. The slacks are in the basis at
    // the start, so their columns are left unfilled.
    const double rowsA[2][3] = {{1, 2, 4}, {3, 1, 6}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 3; j <= 5; ++j)
            slackOnly(i, j) = rowsA[i - 1][j - 3];
    std::vector<double> c{0, 0, 0, -1, -1};
    std::vector<double> x;
    bool feasible = false, optimal = false;
    int m = 2;
    SimplexSolve(slackOnly, x, c, 4, m, 2, feasible, optimal);
    EXPECT_TRUE(feasible);
    ASSERT_TRUE(optimal);
    // Both limits are reached: 1.6 + 2 x 1.2 = 4 and 3 x 1.6 + 1.2 = 6.
    EXPECT_NEAR(x[3], 1.6, 1e-12);
    EXPECT_NEAR(x[4], 1.2, 1e-12);
    // The cost row holds the optimum with its sign turned: the minimum is -2.8 and the cell shows
    // 2.8. It is looked up through m, which was passed as a variable.
    EXPECT_NEAR(slackOnly(m + 1, 5), 2.8, 1e-12);

    // min x1 + 2 x2 with x1 + x2 - surplus = 2 (artificial start) and x1 + slack = 3
    // (slack, name 1): surplus is column 2, x1 and x2 columns 3 and 4.
    SimplexTableau mixed(2, 4);
    // Columns 2 to 5: surplus, x1, x2 and the right-hand side. The row with the artificial start
    // comes first and the row that starts with its slack last.
    const double rowsB[2][4] = {{-1, 1, 1, 2}, {0, 1, 0, 3}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 2; j <= 5; ++j)
            mixed(i, j) = rowsB[i - 1][j - 2];
    c = {0, 0, 0, 1, 2};
    m = 2;
    SimplexSolve(mixed, x, c, 4, m, 1, feasible, optimal);
    EXPECT_TRUE(feasible);
    ASSERT_TRUE(optimal);
    // x1 costs 1 and x2 costs 2, so x1 alone covers the 2 units. The slack of the second row is
    // then 3 - 2 = 1.
    EXPECT_NEAR(x[3], 2, 1e-12);
    EXPECT_NEAR(x[4], 0, 1e-12);
    EXPECT_NEAR(x[1], 1, 1e-12);
    EXPECT_NEAR(mixed(m + 1, 5), -2, 1e-12);
}

TEST(SimplexSolveStart, BealesCyclingExampleEnds)
{
    // min -3/4 x4 + 20 x5 - 1/2 x6 + 6 x7 with three rows <= 0, 0, 1 that start with
    // their slacks 1..3: the most-negative rule with first-row ties cycles here.
    SimplexTableau t(3, 7);
    const double rows[3][5] = {{0.25, -8, -1, 9, 0}, {0.5, -12, -0.5, 3, 0}, {0, 0, 1, 0, 1}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 4; j <= 8; ++j)
            t(i, j) = rows[i - 1][j - 4];
    // Two right-hand sides are zero, so pivots can leave the cost unchanged; that is what makes
    // going round in a circle possible. A solver that cycled would not return from this test.
    const std::vector<double> c{0, 0, 0, 0, -0.75, 20, -0.5, 6};
    std::vector<double> x;
    bool feasible = false, optimal = false;
    int m = 3;
    SimplexSolve(t, x, c, 7, m, 3, feasible, optimal);
    ASSERT_TRUE(optimal);
    // x4 = 1 and x6 = 1 cost -0.75 - 0.5 = -1.25, shown here with its sign turned.
    EXPECT_NEAR(t(m + 1, 8), 1.25, 1e-12);
    EXPECT_NEAR(x[4], 1, 1e-12);
    EXPECT_NEAR(x[6], 1, 1e-12);
}

// ---- Control printouts -----------------------------------------------------------------------

QStringList g_printouts;

void recordPrintout(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // The category pointer is tested first because QByteArray would turn a null pointer into an
    // empty text. Messages of other categories are dropped while this handler is installed.
    if (context.category && QByteArray(context.category) == "havrion.simplex")
        g_printouts << text;
}

// Returns what one solve prints. The handler goes in after the filter is set and is taken out
// before the rules are cleared, so later tests get their normal messages and the default filter
// back.
QStringList printoutsOf(const RationProblem &p, bool switchedOn)
{
    g_printouts.clear();
    if (switchedOn)
        QLoggingCategory::setFilterRules(QStringLiteral("havrion.simplex.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(recordPrintout);
    solve(p);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    return g_printouts;
}

TEST(SimplexPrintouts, OffByDefaultAndFourMessagesWhenSwitchedOn)
{
    const RationProblem p = heldAtTen();

    EXPECT_TRUE(printoutsOf(p, false).isEmpty());

    // Numbers carry the regional decimal separator.
    const test::LocaleScope locale(QLocale::c());

    const QStringList texts = printoutsOf(p, true);
    // An ASSERT, because the lines below index the list.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], QStringLiteral("f = 1\rs = 1\r     2.000\r\r\rPris =     3.000   "));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("s-ene (analyser) \r")));
    // The nutrient's minimum and maximum, both 10 in this problem.
    EXPECT_TRUE(texts[1].contains(QStringLiteral("             10.000             10.000")));
    EXPECT_TRUE(texts[2].startsWith(QString::fromUtf8("f-ene (f\u00f4r) \r")));
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral("\r\rKontrollutskrift\rAntall ligninger = 2\r"
                                                 "Kilosummen kommer i tillegg\rAntall for       = 1\r"
                                                 "Antall analyser  = 1")));
    // k and ant agree at 2, the same number of equations as the message before it gives.
    EXPECT_EQ(texts[3], QStringLiteral("Test av antall ligninger fra opt2010. Feil hvis k <> ant\rk = 2  ant = 2"));
}

// ---- Random problems against GLPK -------------------------------------------------------------

enum class Kind { Feasible, Infeasible, Unbounded };

// Draws a ration first and then sets bounds around it, so a feasible problem is feasible by
// construction. One seed gives one problem with a given standard library. Any draw added, removed
// or moved changes everything drawn after it, including which bounds exist.
RationProblem randomProblem(Kind kind, unsigned seed, int maxNutrients, int maxFeeds)
{
    std::mt19937 rng(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    const int s = pick(1, maxNutrients);
    const int f = pick(1, maxFeeds);
    RationProblem p = emptyProblem(s, f);
    // Nutrient 0 is in every feed; the first half are amounts, the rest fractions.
    for (int i = 0; i < f; ++i) {
        for (int j = 0; j < s; ++j) {
            // The halves are split with the odd one going to the amounts: with 5 nutrients, 0 to 2
            // hold up to 10 units and 3 and 4 up to 0.5.
            const double top = j < (s + 1) / 2 ? 10.0 : 0.5;
            // Nutrient 0 skips the chance of being absent. The bounds and the infeasible cases
            // below rely on it being in each feed.
            content(p, i, j) = (j > 0 && chance(0.2)) ? 0.0 : uniform(0.01, top);
        }
    }
    // A ration that meets every bound set below.
    std::vector<double> x0(size_t(f), 0.0), b(size_t(s), 0.0);
    double total = 0;
    for (int i = 0; i < f; ++i) {
        x0[size_t(i)] = uniform(0.5, 5);
        total += x0[size_t(i)];
        p.Price[size_t(i)] = uniform(0.1, 5);
        for (int j = 0; j < s; ++j)
            b[size_t(j)] += content(p, i, j) * x0[size_t(i)];
    }

    if (kind == Kind::Unbounded) {
        // Only minima, and one feed with a negative price that nothing limits.
        const int cheap = pick(0, f - 1);
        // Keeps a minimum that needs some feed. Returning from this branch before the general
        // bounds are drawn is what leaves the feed with the negative price without a limit.
        p.NutMin[0] = 0.7 * b[0];
        for (int j = 1; j < s; ++j)
            if (chance(0.6))
                p.NutMin[size_t(j)] = uniform(0.3, 0.9) * b[size_t(j)];
        for (int i = 0; i < f; ++i) {
            if (chance(0.2))
                p.FeedMin[size_t(i)] = 0.5 * x0[size_t(i)];
            if (i != cheap && chance(0.3))
                p.FeedMax[size_t(i)] = 2 * x0[size_t(i)];
        }
        p.Price[size_t(cheap)] = -uniform(0.1, 2);
        return p;
    }

    // Nutrient 0 gets a minimum above zero in each problem, so an empty ration is not an answer.
    p.NutMin[0] = uniform(0.5, 0.95) * b[0];
    for (int j = 0; j < s; ++j) {
        const size_t J = size_t(j);
        if (j > 0 && chance(0.6))
            p.NutMin[J] = uniform(0.5, 0.95) * b[J];
        if (chance(0.5))
            p.NutMax[J] = uniform(1.05, 2) * b[J];  // 0 when no feed holds it
        const int ref = pick(0, s - 1);
        // A reference needs an amount above zero, because the ratio divides by it. With 20 units
        // of this nutrient and 40 of the reference the ratio is 0.5: Low falls between 0.15 and
        // 0.45, High between 0.55 and 1.5.
        if (ref != j && b[size_t(ref)] > 0 && chance(0.25)) {
            const double ratio = b[J] / b[size_t(ref)];
            p.Ref[J] = ref + 1;
            p.Low[J] = ratio * uniform(0.3, 0.9);
            p.High[J] = ratio * uniform(1.1, 3);
        } else {
            const double concentration = b[J] / total;
            if (chance(0.2))
                p.Low[J] = concentration * uniform(0.3, 0.9);
            // Concentrations from 0.8 up get no upper limit. Below that, neither the factor of at
            // least 1.1 nor the cap of 0.9 can fall under what the drawn ration has.
            if (concentration < 0.8 && chance(0.2))
                p.High[J] = std::min(0.9, concentration * uniform(1.1, 3));
        }
    }
    for (int i = 0; i < f; ++i) {
        const size_t I = size_t(i);
        const double share = x0[I] / total;
        if (chance(0.2))
            p.FeedMin[I] = x0[I] * uniform(0.3, 0.9);
        if (chance(0.3))
            p.FeedMax[I] = x0[I] * uniform(1.2, 3);
        if (chance(0.15))
            p.ShareMin[I] = share * uniform(0.3, 0.9);
        // A feed with a share of 0.95 gets no maximum, since 1.1 times that is more than the
        // whole. The cap of 0.9998 is the value that still makes a row.
        if (share * 1.1 < 0.9998 && chance(0.15))
            p.ShareMax[I] = std::min(0.9998, share * uniform(1.1, 3));
    }

    if (kind == Kind::Infeasible) {
        const int j = 0;  // in every feed
        // The contradiction is laid over a problem that was feasible until here. The third kind
        // needs two feeds, so it is left out when there is one.
        switch (f >= 2 ? pick(0, 2) : pick(0, 1)) {
        case 0:  // minimum above maximum
            // At least 1.5 times the drawn ration's content against at most 1.4 times: the two
            // ranges cannot meet.
            p.NutMin[size_t(j)] = uniform(1.5, 2) * b[size_t(j)];
            p.NutMax[size_t(j)] = uniform(1.05, 1.4) * b[size_t(j)];
            break;
        case 1:  // minimum beyond what the feeds' maxima allow
            // With each feed at 0.4 of its drawn amount the ration holds at most 0.4 of b[0],
            // while 0.9 is asked for.
            for (int i = 0; i < f; ++i)
                p.FeedMax[size_t(i)] = 0.4 * x0[size_t(i)];
            p.NutMin[size_t(j)] = 0.9 * b[size_t(j)];
            break;
        default:  // minimum shares adding up to more than the whole
            // 0.7 + 0.7 = 1.4 of the ration. The maximum shares go back to 1, so the sum alone is
            // the contradiction. The minimum on nutrient 0 matters too: with a total of zero, both
            // shares would hold as 0 >= 0.7 x 0.
            p.ShareMin[0] = 0.7;
            p.ShareMin[1] = 0.7;
            p.ShareMax[0] = 1;
            p.ShareMax[1] = 1;
            break;
        }
    }
    return p;
}

struct RandomCase {
    Kind kind;
    unsigned seed;
    int maxNutrients;
    int maxFeeds;
};

class SimplexAgainstGlpk : public ::testing::TestWithParam<RandomCase> {};

TEST_P(SimplexAgainstGlpk, SameStatusAndOptimum)
{
    const RandomCase c = GetParam();
    const RationProblem p = randomProblem(c.kind, c.seed, c.maxNutrients, c.maxFeeds);
    const int expected = c.kind == Kind::Feasible     ? SimplexOptimum
                         : c.kind == Kind::Infeasible ? SimplexInfeasible
                                                      : SimplexUnbounded;
    expectSameAsGlpk(p, expected);
}

// 30 seeds for three kinds and 4 larger seeds for two kinds make 98 cases. The numbers passed are
// upper limits; the real size is drawn from the seed.
std::vector<RandomCase> randomCases()
{
    std::vector<RandomCase> cases;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        cases.push_back({Kind::Feasible, seed, 6, 5});
        cases.push_back({Kind::Infeasible, seed, 6, 5});
        cases.push_back({Kind::Unbounded, seed, 6, 5});
    }
    // Problems past the size a fixed 200 x 300 tableau could hold.
    for (unsigned seed = 101; seed <= 104; ++seed) {
        cases.push_back({Kind::Feasible, seed, 26, 40});
        cases.push_back({Kind::Infeasible, seed, 26, 40});
    }
    return cases;
}

// Kind and seed together must be unique, which is why the larger problems start at seed 101 and do
// not reuse 1 to 30.
std::string caseName(const ::testing::TestParamInfo<RandomCase> &info)
{
    const char *kind = info.param.kind == Kind::Feasible     ? "Feasible"
                       : info.param.kind == Kind::Infeasible ? "Infeasible"
                                                             : "Unbounded";
    return std::string(kind) + "_" + std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Random, SimplexAgainstGlpk, ::testing::ValuesIn(randomCases()), caseName);

TEST(SimplexLarge, TwentySixNutrientsFortyFeedsPastTheOldTableau)
{
    // Every bound on every feed, and on every nutrient but the upper concentration of the
    // first 13: 251 rows, more than a fixed 200-row tableau holds.
    std::mt19937 rng(7);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    RationProblem p = emptyProblem(26, 40);
    std::vector<double> b(26, 0.0);
    for (int i = 0; i < 40; ++i) {
        p.Price[size_t(i)] = uniform(0.1, 5);
        for (int j = 0; j < 26; ++j) {
            content(p, i, j) = uniform(0.01, j < 13 ? 10.0 : 0.5);
            b[size_t(j)] += content(p, i, j);
        }
        // One kilogram of each feed meets all the bounds set here, so the problem has an answer:
        // the amount lies between 0.2 and 3, and its share of 1/40 = 0.025 lies between 0.005 and
        // 0.2.
        p.FeedMin[size_t(i)] = 0.2;
        p.FeedMax[size_t(i)] = 3;
        p.ShareMin[size_t(i)] = 0.005;
        p.ShareMax[size_t(i)] = 0.2;
    }
    for (int j = 0; j < 26; ++j) {
        const double concentration = b[size_t(j)] / 40;
        p.NutMin[size_t(j)] = 0.8 * b[size_t(j)];
        p.NutMax[size_t(j)] = 1.5 * b[size_t(j)];
        p.Low[size_t(j)] = 0.5 * concentration;
        // The first 13 nutrients hold up to 10 units a kilogram, so an upper concentration of at
        // most 0.9 could shut out that even ration. The others stay below 0.5.
        if (j >= 13)
            p.High[size_t(j)] = std::min(0.9, 2 * concentration);
    }
    // Feeds give 40 x 4 = 160 rows and nutrients 26 x 3 + 13 = 91, together 251. This check fails
    // if a change to the bounds makes the problem too small for its purpose.
    ASSERT_GT(RationRowCount(p) + 2, 200);
    expectSameAsGlpk(p, SimplexOptimum);
}

}  // namespace
}  // namespace havrion
