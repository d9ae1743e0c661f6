#pragma once
// Least-cost ration: how many kilograms of each feed to give so that the ration meets
// bounds on nutrients, nutrient ratios and each feed's amount and share, at the lowest
// price. A self-contained linear-programming solver: MinimerRasjonsPris builds a simplex
// tableau from the analyses, bounds and prices; SimplexSolve runs a two-phase simplex on
// it; SimplexPivot chooses and performs the pivots.

#include <QLoggingCategory>
#include <QString>
#include <vector>

namespace havrion {

// The control printouts written before each solve. Debug messages of this category are
// off by default; switch them on with QT_LOGGING_RULES="havrion.simplex.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSimplex)

// Values per feed in the analysis matrix, whatever the number of nutrients.
inline constexpr int kAnalysisRowLength = 26;
// The most nutrients a problem may have.
inline constexpr int kMaxNutrients = 26;
// Pivot and feasibility tolerance.
inline constexpr double kSimplexEps = 0.00001;

// Dense condensed simplex tableau, indexed from 1: rows 1..m are constraints, row m+1
// the objective; columns 1..n, column n+1 the right-hand side. Only non-basic columns are
// stored: a pivot exchanges the entering column's variable with the leaving row's.
// Every row and column carries the name of the variable standing there: 1..n are real
// variables, names of 0 or less artificial ones. Sized for the problem on creation.
class SimplexTableau {
public:
    SimplexTableau(int m, int n);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // The right-hand-side column: n+1.
    int rhs() const { return m_columns + 1; }

    // Row i in 1..m+2, column j in 1..n+1.
    double &operator()(int i, int j) { return m_cells[index(i, j)]; }
    double operator()(int i, int j) const { return m_cells[index(i, j)]; }
    double *row(int i) { return &m_cells[index(i, 0)]; }

    int &rowName(int i) { return m_rowNames[i]; }
    int rowName(int i) const { return m_rowNames[i]; }
    int &columnName(int j) { return m_columnNames[j]; }
    int columnName(int j) const { return m_columnNames[j]; }

    // Exchanges the variable of row r with that of column d, updating rows 1..m+1 over
    // columns k+1..n+1.
    void exchange(int r, int d, int k, int m);
    // Copies row `from` over row `to` (every column) and takes its name.
    void moveRow(int from, int to);

private:
    size_t index(int i, int j) const { return size_t(i) * size_t(m_stride) + size_t(j); }

    int m_rows;
    int m_columns;
    int m_stride;
    std::vector<double> m_cells;
    std::vector<int> m_rowNames;
    std::vector<int> m_columnNames;
};

// Repeats pivot steps over columns k+1..n (rows 1..m, objective row m+1) until no column
// improves (Optimal set) or no pivot row exists (unbounded; Optimal false).
void SimplexPivot(SimplexTableau &T, int k, int n, int m, bool &Optimal);

// Two-phase simplex on T with n columns and m rows, of which rows 1..m-p start with
// artificial variables. x and c are indexed by variable name 1..n (index 0 unused); c
// holds the costs, x receives the solution when Optimal. Redundant constraint rows are
// dropped after phase 1: on return m is the number of rows kept, and the objective row
// is m+1.
void SimplexSolve(SimplexTableau &T, std::vector<double> &x, const std::vector<double> &c, int n, int &m, int p,
                  bool &Feasible, bool &Optimal);

// The inputs of the least-cost ration, s nutrients and f feeds, arrays from index 0.
struct RationProblem {
    int s = 0;
    int f = 0;
    // Content of nutrient j in feed i at A[i * kAnalysisRowLength + j].
    std::vector<double> A;
    // The value that stands for no bound.
    double BIG = 9999999999.0;
    // Per nutrient: minimum and maximum total amount (0 and BIG or more mean none),
    // bounds on the concentration or the ratio to the reference nutrient, and that
    // reference: 0, or the number (index + 1) of the nutrient.
    std::vector<double> NutMin, NutMax, Low, High;
    std::vector<int> Ref;
    // Per feed: kilograms (0 and BIG or more mean none), share of the ration's total
    // kilograms (0 and 0.9999 or more mean none), price per kilogram.
    std::vector<double> FeedMin, FeedMax, ShareMin, ShareMax, Price;
};

// Optimiser status.
enum : int {
    SimplexOptimum = 0,     // Amounts and OptPrice set
    SimplexInfeasible = 1,  // no ration within the bounds
    SimplexUnbounded = 2,   // the price can be lowered without limit
};

// Builds the tableau for the problem and solves it. With Status 1 or 2, Amounts and
// OptPrice are left as they were. A malformed problem (more than 26 nutrients, arrays
// too short, a reference outside the analysis row) gives a warning and Status 1.
void MinimerRasjonsPris(const RationProblem &problem, int &Status, std::vector<double> &Amounts, double &OptPrice);

// Number of constraint rows the problem builds.
int RationRowCount(const RationProblem &problem);

// The caller's text for a failed optimisation (status 1 or 2); empty for status 0.
QString SimplexStatusText(int Status);

}  // namespace havrion
