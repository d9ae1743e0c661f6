// The least-cost ration against GLPK on the same problems: the horse window's shape
// (26 nutrient limits, 4 feeds) and a larger one (26 nutrient limits, 40 feeds).

#include <benchmark/benchmark.h>

#include <random>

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

BENCHMARK(BM_MinimerRasjonsPris)->Arg(4)->Arg(40);
BENCHMARK(BM_Glpk)->Arg(4)->Arg(40);

}  // namespace
