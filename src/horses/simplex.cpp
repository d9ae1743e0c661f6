/*
 * Finds the cheapest mix of feeds within nutrient, feed and share bounds by linear programming.
 * MinimerRasjonsPris validates the problem, counts the rows, fills a tableau with one slack
 * variable per row and hands it to SimplexSolve. That runs SimplexPivot twice, first to reach a
 * feasible mix and then to lower the price. The tableau stores only the columns outside the basis;
 * row and column names record which variable sits where, and results are read back by name. Slack
 * variables are numbered 1..m and feeds m+1..m+f, a numbering the builder, the solver and the
 * caller share.
 */
#include "horses/simplex.h"

#include "foundation/textroutines.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <utility>

namespace havrion {

// With the info threshold debug output is off until a logging rule turns it on, and the printouts
// with it.
Q_LOGGING_CATEGORY(lcSimplex, "havrion.simplex", QtInfoMsg)

namespace {

// The first ratio-test bound: ratios at or above it never qualify.
constexpr double kRatioBound = 999999999.0;
// Margin of the concentration and ratio rows, times the sum of their coefficients.
constexpr double kRatioMargin = 1.1e-9;
// Right-hand side of the share rows.
constexpr double kShareMargin = 1.1e-7;
// High and ShareMax at or above this are no bound.
constexpr double kNoUpperShare = 0.9999;
// Consecutive pivots without progress after which the smallest-name rule takes over,
// which cannot cycle.
constexpr int kStallAllowance = 50;
// An entry this small relative to the tableau's largest counts as zero when an artificial
// row looks for its pivot column after phase 1.
constexpr double kRelativeZero = 1e-11;

const QString kInfeasibleText = QStringLiteral("Ikke tilfredsstilt, skranker for snevre");
const QString kUnboundedText = QStringLiteral("Ubegrenset billig vare, fundamental feil");

const QChar CR(u'\r');

// Analysis value of feed i (from 0), nutrient j (from 0).
double analysis(const RationProblem &p, int i, int j) { return p.A[size_t(i) * kAnalysisRowLength + size_t(j)]; }

// These eight tests decide which rows exist. RationRowCount and buildTableau both use them, so the
// count and the rows built agree; a changed test changes both.
bool hasNutMin(const RationProblem &p, int j) { return p.NutMin[j] > 0; }
bool hasNutMax(const RationProblem &p, int j) { return p.NutMax[j] < p.BIG; }
bool hasLow(const RationProblem &p, int j) { return p.Low[j] > 0 || p.Ref[j] > 0; }
// With a reference nutrient the bound is a ratio, which may well exceed 1, so the 0.9999 limit
// does not apply and the row is built.
bool hasHigh(const RationProblem &p, int j) { return p.High[j] < kNoUpperShare || p.Ref[j] > 0; }
bool hasFeedMin(const RationProblem &p, int i) { return p.FeedMin[i] > 0; }
bool hasFeedMax(const RationProblem &p, int i) { return p.FeedMax[i] < p.BIG; }
bool hasShareMin(const RationProblem &p, int i) { return p.ShareMin[i] > 0; }
bool hasShareMax(const RationProblem &p, int i) { return p.ShareMax[i] < kNoUpperShare; }

// Gives the first reason why the problem cannot be read without leaving its vectors, or an empty
// text when it can.
QString malformedReason(const RationProblem &p)
{
    if (p.s < 0 || p.s > kMaxNutrients)
        return QStringLiteral("%1 nutrients (at most %2)").arg(p.s).arg(kMaxNutrients);
    if (p.f < 0)
        return QStringLiteral("%1 feeds").arg(p.f);
    // Converted only after the sign checks above: a negative count would turn into a huge size.
    const size_t s = size_t(p.s), f = size_t(p.f);
    if (p.A.size() < f * kAnalysisRowLength)
        return QStringLiteral("analysis matrix of %1 values for %2 feeds").arg(p.A.size()).arg(p.f);
    if (p.NutMin.size() < s || p.NutMax.size() < s || p.Low.size() < s || p.High.size() < s || p.Ref.size() < s)
        return QStringLiteral("nutrient bounds for fewer than %1 nutrients").arg(p.s);
    if (p.FeedMin.size() < f || p.FeedMax.size() < f || p.ShareMin.size() < f || p.ShareMax.size() < f ||
        p.Price.size() < f)
        return QStringLiteral("feed bounds or prices for fewer than %1 feeds").arg(p.f);
    for (int j = 0; j < p.s; ++j) {
        // Ref counts from 1, with 0 for none. It may point past nutrient s, since only the feed's
        // analysis row is read through it and no bound.
        if (p.Ref[j] < 0 || p.Ref[j] > kAnalysisRowLength)
            return QStringLiteral("reference nutrient %1 of nutrient %2").arg(p.Ref[j]).arg(j + 1);
    }
    return {};
}

QString feedsPrintout(const RationProblem &p)
{
    QString text = QStringLiteral("f = %1").arg(p.f) + CR + QStringLiteral("s = %1").arg(p.s) + CR;
    for (int i = 0; i < p.f; ++i) {
        for (int j = 0; j < p.s; ++j)
            text += QStringLiteral("   ") + FloatToFixedPadded(6, 3, analysis(p, i, j));
        text += CR;
        text += CR;
    }
    text += CR;
    text += QStringLiteral("Pris = ");
    for (int i = 0; i < p.f; ++i)
        text += FloatToFixedPadded(8, 3, p.Price[i]) + QStringLiteral("   ");
    return text;
}

QString boundsLine(double a, double b, double c, double d)
{
    return FloatToFixedPadded(18, 3, a) + FloatToFixedPadded(18, 3, b) + FloatToFixedPadded(18, 3, c) +
           FloatToFixedPadded(18, 3, d) + CR;
}

QString nutrientsPrintout(const RationProblem &p)
{
    QString text = QStringLiteral("s-ene (analyser) ") + CR;
    for (int j = 0; j < p.s; ++j)
        text += boundsLine(p.NutMin[j], p.NutMax[j], p.Low[j], p.High[j]);
    return text;
}

QString feedBoundsPrintout(const RationProblem &p, int m)
{
    QString text = QStringLiteral("f-ene (f\u00f4r) ") + CR;
    for (int i = 0; i < p.f; ++i)
        text += boundsLine(p.FeedMin[i], p.FeedMax[i], p.ShareMin[i], p.ShareMax[i]);
    text += CR;
    text += QStringLiteral("Kontrollutskrift") + CR;
    text += QStringLiteral("Antall ligninger = %1").arg(m) + CR;
    text += QStringLiteral("Kilosummen kommer i tillegg") + CR;
    text += QStringLiteral("Antall for       = %1").arg(p.f) + CR;
    text += QStringLiteral("Antall analyser  = %1").arg(p.s);
    return text;
}

// Fills rows 1.. of the tableau (m rows, f feeds in columns m+1..m+f); returns the number
// of rows built.
int buildTableau(const RationProblem &p, SimplexTableau &T, int m)
{
    // Row r has its slack in column r and the feeds begin at column m+1, so m must equal the
    // number of rows built here; more rows would put slacks into feed columns.
    const int rhs = T.rhs();
    int r = 0;
    auto nextRow = [&]() { return ++r; };

    // Total amount of each nutrient.
    for (int j = 0; j < p.s; ++j) {
        if (hasNutMin(p, j)) {
            const int row = nextRow();
            for (int i = 0; i < p.f; ++i)
                T(row, m + 1 + i) = analysis(p, i, j);
            // The slack is scaled by the bound and so measures the relative surplus: with a
            // minimum of 200 and a supply of 250, 250 - 200 * 0.25 = 200 gives a slack of 0.25.
            T(row, row) = -p.NutMin[j];
            T(row, rhs) = p.NutMin[j];
        }
        if (hasNutMax(p, j)) {
            const int row = nextRow();
            for (int i = 0; i < p.f; ++i)
                T(row, m + 1 + i) = analysis(p, i, j);
            T(row, row) = p.NutMax[j];
            T(row, rhs) = p.NutMax[j];
        }
    }
    // Concentration, or ratio to the reference nutrient.
    for (int j = 0; j < p.s; ++j) {
        const int ref = p.Ref[j];
        auto weight = [&](int i) { return ref > 0 ? analysis(p, i, ref - 1) : 1.0; };
        // Moves the bound to the left side, so the row stays linear: at a bound of 1.0, feeds with
        // 0.8 and 1.3 per kilogram get -0.2 and 0.3, and S is 0.5. If every coefficient is zero
        // the whole row is zero, and SimplexSolve drops it as redundant.
        auto boundRow = [&](double bound, double slackSign) {
            const int row = nextRow();
            double S = 0;
            for (int i = 0; i < p.f; ++i) {
                const double a = analysis(p, i, j) - weight(i) * bound;
                T(row, m + 1 + i) = a;
                S += std::fabs(a);
            }
            T(row, row) = slackSign * S;
            T(row, rhs) = kRatioMargin * S;
        };
        if (hasLow(p, j))
            boundRow(p.Low[j], -1.0);
        if (hasHigh(p, j))
            boundRow(p.High[j], +1.0);
    }
    // Kilograms of each feed.
    for (int i = 0; i < p.f; ++i) {
        if (hasFeedMin(p, i)) {
            const int row = nextRow();
            T(row, m + 1 + i) = 1.0;
            T(row, row) = -p.FeedMin[i];
            T(row, rhs) = p.FeedMin[i];
        }
        if (hasFeedMax(p, i)) {
            const int row = nextRow();
            T(row, m + 1 + i) = 1.0;
            // A maximum of 0 makes both the slack coefficient and the right-hand side 0, which
            // leaves the row as amount = 0 and keeps the feed out.
            T(row, row) = p.FeedMax[i];
            T(row, rhs) = p.FeedMax[i];
        }
    }
    // Share of each feed in the ration's total kilograms.
    for (int i = 0; i < p.f; ++i) {
        // The row reads share * total - amount of feed i + slack * s = margin. With a share of 0.2
        // and 10 kg in all, slack +1 asks for at least 2 kg less the margin, and slack -1 allows
        // at most 2 kg less the margin.
        auto shareRow = [&](double share, double slack) {
            const int row = nextRow();
            for (int k = 0; k < p.f; ++k)
                T(row, m + 1 + k) = k == i ? share - 1.0 : share;
            T(row, row) = slack;
            T(row, rhs) = kShareMargin;
        };
        if (hasShareMin(p, i))
            shareRow(p.ShareMin[i], +1.0);
        if (hasShareMax(p, i))
            shareRow(p.ShareMax[i], -1.0);
    }
    return r;
}

}  // namespace

// ---- Tableau ---------------------------------------------------------------------------

SimplexTableau::SimplexTableau(int m, int n)
    : m_rows(std::max(m, 0)), m_columns(std::max(n, 0)), m_stride(m_columns + 2),
      m_cells(size_t(m_rows + 3) * size_t(m_stride), 0.0), m_rowNames(size_t(m_rows + 3), 0),
      m_columnNames(size_t(m_columns + 2), 0)
{}

// Swaps the basis variable of row r with the variable of column d, on columns k+1 up to the
// right-hand side and rows 1..m+1, objective included. With pivot 2 and right-hand side 6, the row
// becomes 0.5 and 3; a row holding 4 and 20 becomes -2 and 20 - 3 * 4 = 8. The pivot entry must
// not be zero.
void SimplexTableau::exchange(int r, int d, int k, int m)
{
    const int last = rhs();
    double *pivotRow = row(r);
    const double P = 1.0 / pivotRow[d];
    for (int j = k + 1; j <= last; ++j)
        pivotRow[j] *= P;
    // Column d now belongs to the variable that left the basis, so this entry is set apart, after
    // the loop has turned it into 1.
    pivotRow[d] = P;
    for (int i = 1; i <= m + 1; ++i) {
        if (i == r)
            continue;
        double *other = row(i);
        const double F = other[d];
        if (F == 0.0)
            continue;
        for (int j = k + 1; j <= last; ++j)
            other[j] -= pivotRow[j] * F;
        other[d] = -F * P;
    }
    std::swap(m_rowNames[r], m_columnNames[d]);
}

// Overwrites row to, name included; row from keeps its content.
void SimplexTableau::moveRow(int from, int to)
{
    if (from == to)
        return;
    std::copy_n(row(from), m_stride, row(to));
    m_rowNames[to] = m_rowNames[from];
}

// ---- Simplex ---------------------------------------------------------------------------

void SimplexPivot(SimplexTableau &T, int k, int n, int m, bool &Optimal)
{
    Optimal = false;
    const int rhs = T.rhs();
    // Dantzig's rule (most negative entry, first of equals) as long as pivots make
    // progress; after a long run of degenerate pivots the smallest-name rule, which ends.
    bool smallestName = false;
    int stalled = 0;
    // With 10 rows and 15 columns the limit is 75, so the 76th stalled pivot in a row changes the
    // rule. The change then holds for the rest of this call.
    const int stallLimit = kStallAllowance + m + n;
    for (;;) {
        const double *objective = T.row(m + 1);
        int d = 0;
        for (int j = k + 1; j <= n; ++j) {
            if (smallestName) {
                if (objective[j] < -kSimplexEps && (d == 0 || T.columnName(j) < T.columnName(d)))
                    d = j;
            } else if (d == 0 || objective[j] < objective[d]) {
                d = j;
            }
        }
        // Dantzig's rule picks a column even when no entry is negative, so the chosen entry still
        // has to be tested. No column at all also counts as optimal.
        if (d == 0 || objective[d] >= -kSimplexEps) {
            Optimal = true;
            return;
        }

        int r = 0;
        double best = kRatioBound;
        for (int i = 1; i <= m; ++i) {
            const double a = T(i, d);
            // Only a positive entry makes the row's variable shrink as the new one grows. The
            // smallest ratio is the row that reaches zero first; pivoting on any other would drive
            // a right-hand side negative.
            if (a <= kSimplexEps)
                continue;
            const double ratio = T(i, rhs) / a;
            if (ratio < best || (smallestName && r != 0 && ratio == best && T.rowName(i) < T.rowName(r))) {
                best = ratio;
                r = i;
            }
        }
        // No row limits the entering variable, or none below the first bound. Optimal is still
        // false, which tells the caller.
        if (r == 0)
            return;  // unbounded

        // A pivot in a row with right-hand side 0 leaves the objective exactly as it was, so
        // comparing for equality detects it.
        const double before = T(m + 1, rhs);
        T.exchange(r, d, k, m);
        if (T(m + 1, rhs) == before) {
            if (++stalled > stallLimit)
                smallestName = true;
        } else {
            stalled = 0;
        }
    }
}

// Two-phase simplex for a minimum. Rows m-p+1..m must start with variables 1..p as their basis and
// right-hand sides of at least zero; the other rows get artificial variables. With m = 3 and p = 0
// those are named -2, -1 and 0, so a name above 0 means a real variable. m falls by one for each
// redundant row, and the objective row moves up with it. x is filled only at an optimum.
void SimplexSolve(SimplexTableau &T, std::vector<double> &x, const std::vector<double> &c, int n, int &m, int p,
                  bool &Feasible, bool &Optimal)
{
    Feasible = false;
    Optimal = false;
    const int rhs = T.rhs();

    // Names: the rows' first, artificial for rows 1..m-p; column j holds j.
    for (int i = 1; i <= m; ++i)
        T.rowName(i) = p - m + i;
    for (int j = p + 1; j <= n; ++j)
        T.columnName(j) = j;

    // An artificial start needs a right-hand side of at least zero.
    for (int i = 1; i <= m - p; ++i) {
        if (T(i, rhs) < 0) {
            for (int j = p + 1; j <= rhs; ++j)
                T(i, j) = -T(i, j);
        }
    }

    // Phase 1: minimise the sum of the artificial variables.
    if (p == m) {
        Feasible = true;
    } else {
        double *objective = T.row(m + 1);
        for (int j = p + 1; j <= rhs; ++j)
            objective[j] = 0.0;
        // Each artificial variable costs 1, so the objective starts as minus the sum of their
        // rows. Right-hand sides of 200 and 50 give -250, and phase 1 raises this towards 0.
        for (int i = 1; i <= m - p; ++i) {
            const double *source = T.row(i);
            for (int j = p + 1; j <= rhs; ++j)
                objective[j] -= source[j];
        }
        bool phaseOneOptimal = false;
        SimplexPivot(T, p, n, m, phaseOneOptimal);
        // The sum of the artificials cannot fall below zero, so its final value alone decides,
        // without a look at phaseOneOptimal.
        Feasible = std::fabs(T(m + 1, rhs)) <= kSimplexEps;
        if (!Feasible)
            return;
    }

    // Drive the artificial variables left in the basis (all at zero) out of it. A row
    // without a pivot column is a combination of the others: it is dropped.
    double scale = 1.0;
    for (int i = 1; i <= m; ++i) {
        for (int j = p + 1; j <= n; ++j)
            scale = std::max(scale, std::fabs(T(i, j)));
    }
    const double zero = kRelativeZero * scale;
    for (int i = 1; i <= m;) {
        if (T.rowName(i) > 0) {
            ++i;
            continue;
        }
        int t = 0;
        for (int j = p + 1; j <= n && t == 0; ++j) {
            // Artificial columns are passed over, as they would only replace one artificial by
            // another. A negative pivot is fine here: the row's right-hand side is zero within
            // tolerance, so the other rows barely move.
            if (T.columnName(j) > 0 && std::fabs(T(i, j)) > zero)
                t = j;
        }
        if (t != 0) {
            T.exchange(i, t, p, m);
            ++i;
        } else {
            // The last row fills the gap and the objective follows it up. i stays put, because the
            // row moved in has not been examined yet.
            T.moveRow(m, i);
            T.moveRow(m + 1, m);
            --m;
        }
    }

    // Compaction: the real columns at positions p+1..m take the places of artificial
    // columns from m+1 upwards; from here on the columns are m+1..n.
    int slot = m + 1;
    // As many artificial columns remain as there are positions p+1..m, so each real column found
    // there has a free slot further up.
    for (int j = p + 1; j <= m; ++j) {
        if (T.columnName(j) <= 0)
            continue;
        while (slot <= n && T.columnName(slot) > 0)
            ++slot;
        if (slot > n)
            break;
        // The objective row is not copied, since phase 2 builds it anew.
        for (int i = 1; i <= m; ++i)
            T(i, slot) = T(i, j);
        T.columnName(slot) = T.columnName(j);
        ++slot;
    }

    // Phase 2: the objective row holds the reduced costs.
    double *objective = T.row(m + 1);
    // Costs are looked up by name, because after the exchanges a column's position no longer tells
    // its variable.
    for (int j = m + 1; j <= n; ++j)
        objective[j] = c[size_t(T.columnName(j))];
    objective[rhs] = 0.0;
    for (int i = 1; i <= m; ++i) {
        const double cost = c[size_t(T.rowName(i))];
        if (cost == 0.0)
            continue;
        const double *source = T.row(i);
        for (int j = m + 1; j <= n; ++j)
            objective[j] -= cost * source[j];
        // The corner ends as minus the cost of the current basis.
        objective[rhs] -= cost * source[rhs];
    }
    SimplexPivot(T, m, n, m, Optimal);

    if (Optimal) {
        // One longer than n, so that names index it directly; variables outside the basis stay at
        // 0.
        x.assign(size_t(n) + 1, 0.0);
        for (int i = 1; i <= m; ++i)
            x[size_t(T.rowName(i))] = T(i, rhs);
    }
}

// ---- Least-cost ration -----------------------------------------------------------------

int RationRowCount(const RationProblem &p)
{
    // Must count exactly the rows buildTableau creates, as the tableau's size and the first feed
    // column follow from it.
    int m = 0;
    for (int j = 0; j < p.s; ++j)
        m += int(hasNutMin(p, j)) + int(hasNutMax(p, j)) + int(hasLow(p, j)) + int(hasHigh(p, j));
    for (int i = 0; i < p.f; ++i)
        m += int(hasFeedMin(p, i)) + int(hasFeedMax(p, i)) + int(hasShareMin(p, i)) + int(hasShareMax(p, i));
    return m;
}

// Amounts and OptPrice are written only at an optimum; with any other status they keep what the
// caller had in them. A malformed problem gets the infeasible status too, and only the logged
// warning tells the two apart.
void MinimerRasjonsPris(const RationProblem &problem, int &Status, std::vector<double> &Amounts, double &OptPrice)
{
    const QString malformed = malformedReason(problem);
    if (!malformed.isEmpty()) {
        qCWarning(lcSimplex).noquote() << "least-cost ration not computed:" << malformed;
        Status = SimplexInfeasible;
        return;
    }

    const int f = problem.f;
    const int m = RationRowCount(problem);
    // Asked once up front, so the long texts are not put together when nobody logs them.
    const bool printouts = lcSimplex().isDebugEnabled();
    if (printouts) {
        qCDebug(lcSimplex).noquote() << feedsPrintout(problem);
        qCDebug(lcSimplex).noquote() << nutrientsPrintout(problem);
        qCDebug(lcSimplex).noquote() << feedBoundsPrintout(problem, m);
    }

    const int n = m + f;
    SimplexTableau T(m, n);
    const int built = buildTableau(problem, T, m);
    if (printouts) {
        qCDebug(lcSimplex).noquote() << QStringLiteral("Test av antall ligninger fra opt2010. Feil hvis k <> ant") +
                                            CR + QStringLiteral("k = %1  ant = %2").arg(built).arg(m);
    }

    // Slack variables cost nothing, so only the feeds get a price; entry 0 is unused.
    std::vector<double> c(size_t(n) + 1, 0.0);
    for (int i = 0; i < f; ++i)
        c[size_t(m + 1 + i)] = problem.Price[i];
    std::vector<double> x;
    bool Feasible = false;
    bool Optimal = false;
    // A copy, because SimplexSolve lowers it for dropped rows, while m is still needed below to
    // find the feeds' names.
    int rows = m;
    SimplexSolve(T, x, c, n, rows, 0, Feasible, Optimal);

    if (!Feasible) {
        Status = SimplexInfeasible;
    } else if (!Optimal) {
        Status = SimplexUnbounded;
    } else {
        Status = SimplexOptimum;
        Amounts.assign(size_t(f), 0.0);
        for (int i = 0; i < f; ++i)
            Amounts[size_t(i)] = x[size_t(m + 1 + i)];
        // The corner holds the negated cost: 4 kg at 2.50 and 3 kg at 1.00 leave -13, which gives
        // a price of 13. The row comes from rows, not m, as the objective may have moved up.
        OptPrice = -T(rows + 1, T.rhs());
    }
}

// An optimum, like any unknown status, gives an empty text.
QString SimplexStatusText(int Status)
{
    switch (Status) {
    case SimplexInfeasible: return kInfeasibleText;
    case SimplexUnbounded: return kUnboundedText;
    default: return {};
    }
}

}  // namespace havrion
