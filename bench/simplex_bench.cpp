// The least-cost ration against GLPK on the same problems: the horse window's shape
// (26 nutrient limits, 4 feeds) and a larger one (26 nutrient limits, 40 feeds). Besides
// the two timed apart, BM_OptimiserBesideGlpk times them in turns on each problem (a batch
// of solves of each, 21 turns) and takes the median of the optimiser's time over GLPK's in
// the same turn (budget: at most GLPK's time), so that a busy machine falls on both alike.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "budget.h"

#include "horses/simplex.h"
#include "support/glpkration.h"

namespace {

using namespace havrion;

// Limits as the horse window sets them: energy held at the requirement, the other
// nutrients between minimum and maximum intake, the calcium to phosphorus ratio row
// bounded through its reference nutrient, roughage and total dry matter as the last two.
RationProblem horseShapedProblem(int feeds, unsigned seed)
{
    std::mt19937 rng(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    constexpr int s = 26;
    constexpr double BIG = 9999999999.0;
    RationProblem p;
    p.s = s;
    p.f = feeds;
    p.BIG = BIG;
    p.A.assign(size_t(feeds) * kAnalysisRowLength, 0.0);
    std::vector<double> x0(size_t(feeds), 0.0), b(s, 0.0);
    for (int i = 0; i < feeds; ++i) {
        x0[size_t(i)] = uniform(0.5, 4);
        const double dryMatter = uniform(0.85, 0.92);
        const bool roughage = i % 2 == 0;
        double *row = &p.A[size_t(i) * kAnalysisRowLength];
        for (int j = 0; j < 24; ++j)
            row[j] = j == 6 ? 0.0 : uniform(0.05, 20);
        row[24] = roughage ? dryMatter : 0.0;
        row[25] = dryMatter;
        for (int j = 0; j < s; ++j)
            b[size_t(j)] += row[j] * x0[size_t(i)];
    }
    p.NutMin.assign(s, 0.0);
    p.NutMax.assign(s, BIG);
    p.Low.assign(s, 0.0);
    p.High.assign(s, 1.0);
    p.Ref.assign(s, 0);
    for (int j = 0; j < 24; ++j) {
        p.NutMin[size_t(j)] = 0.7 * b[size_t(j)];
        p.NutMax[size_t(j)] = 2.5 * b[size_t(j)];
    }
    p.NutMin[0] = p.NutMax[0] = b[0];
    p.NutMin[6] = 0;
    p.NutMax[6] = 1000;
    p.NutMin[24] = 0.5 * b[24];
    p.NutMax[24] = 1.2 * b[25];
    p.NutMin[25] = 0;
    p.NutMax[25] = 1.2 * b[25];
    p.Ref[3] = 5;
    p.Low[3] = 0.5 * b[3] / b[4];
    p.High[3] = 2.0 * b[3] / b[4];
    p.FeedMin.assign(size_t(feeds), 0.0);
    p.FeedMax.assign(size_t(feeds), 10 * BIG);
    p.ShareMin.assign(size_t(feeds), 0.0);
    p.ShareMax.assign(size_t(feeds), 1.0);
    p.Price.assign(size_t(feeds), 0.0);
    for (int i = 0; i < feeds; ++i)
        p.Price[size_t(i)] = uniform(0.2, 3);
    return p;
}

void checkOptimum(benchmark::State &state, const RationProblem &p)
{
    int status = -1;
    std::vector<double> amounts;
    double price = 0;
    MinimerRasjonsPris(p, status, amounts, price);
    const test::Outcome reference = test::glpkSolve(p);
    if (status != SimplexOptimum || reference.status != SimplexOptimum ||
        std::fabs(price - reference.price) > 1e-6 * std::max(1.0, std::fabs(price)))
        state.SkipWithError("the optimiser and GLPK disagree on the benchmark problem");
    state.counters["rows"] = RationRowCount(p);
}

void BM_MinimerRasjonsPris(benchmark::State &state)
{
    const RationProblem p = horseShapedProblem(int(state.range(0)), 2010);
    checkOptimum(state, p);
    for (auto _ : state) {
        int status = -1;
        std::vector<double> amounts;
        double price = 0;
        MinimerRasjonsPris(p, status, amounts, price);
        benchmark::DoNotOptimize(price);
    }
}

void BM_Glpk(benchmark::State &state)
{
    const RationProblem p = horseShapedProblem(int(state.range(0)), 2010);
    checkOptimum(state, p);
    for (auto _ : state) {
        const test::Outcome o = test::glpkSolve(p);
        benchmark::DoNotOptimize(o.price);
    }
}

// The milliseconds of a batch of solves.
template <typename Solve>
double batchMs(Solve solve)
{
    constexpr int kSolves = 40;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSolves; ++i)
        solve();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_OptimiserBesideGlpk(benchmark::State &state)
{
    const int feeds = int(state.range(0));
    const RationProblem p = horseShapedProblem(feeds, 2010);
    checkOptimum(state, p);
    const auto ours = [&p] {
        int status = -1;
        std::vector<double> amounts;
        double price = 0;
        MinimerRasjonsPris(p, status, amounts, price);
        benchmark::DoNotOptimize(price);
    };
    const auto glpk = [&p] {
        const test::Outcome o = test::glpkSolve(p);
        benchmark::DoNotOptimize(o.price);
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int turn = 0; turn < 21; ++turn) {
            const double oursMs = batchMs(ours);
            const double glpkMs = batchMs(glpk);
            ratios.push_back(oursMs / glpkMs);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    bench::budgetAtMost(state, "optimiser over GLPK, " + std::to_string(feeds) + " feeds, ratio", "ratio",
                        ratios[ratios.size() / 2], 1.0);
}

BENCHMARK(BM_MinimerRasjonsPris)->Arg(4)->Arg(40);
BENCHMARK(BM_Glpk)->Arg(4)->Arg(40);
BENCHMARK(BM_OptimiserBesideGlpk)->Arg(4)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

HAVRION_BUDGET_MAIN()
