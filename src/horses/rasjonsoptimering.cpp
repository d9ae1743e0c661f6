// The least-cost ration of a horse (see rasjonsoptimering.h).

#include "horses/rasjonsoptimering.h"

#include <algorithm>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/analysearray.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"

namespace havrion {
namespace {

constexpr int kRoughageRow = kOptimiserNutrients;     // 24
constexpr int kTotalDMRow = kOptimiserNutrients + 1;  // 25

bool isRoughage(const TFor &feed) { return IForKlasse(GrovforKategorier, feed.Fortype()); }

// The feed's content of nutrient j per kilo as fed, the two dry-matter rows included.
double content(const THest &horse, const TFor &feed, int j)
{
    if (j == kRoughageRow)
        return isRoughage(feed) ? feed.TorrStoff() / 100.0 : 0.0;
    if (j == kTotalDMRow)
        return feed.TorrStoff() / 100.0;
    return feed.GetNutrientValue(horse.OldAnalysesupport().GetNutrientNameFromIndex(j));
}

}  // namespace

RationProblem BuildRationProblem(const THest &horse)
{
    const QList<TFor *> &feeds = horse.ForListe()->Liste();
    RationProblem p;
    p.s = kOptimiserConstraints;
    p.f = int(feeds.size());
    p.A.assign(size_t(p.f) * kAnalysisRowLength, 0.0);
    for (int i = 0; i < p.f; ++i)
        for (int j = 0; j < p.s; ++j)
            p.A[size_t(i) * kAnalysisRowLength + size_t(j)] = content(horse, *feeds[i], j);
    const auto n = size_t(p.s);
    p.NutMin.assign(n, 0.0);
    p.NutMax.assign(n, p.BIG);
    p.Low.assign(n, 0.0);
    p.High.assign(n, 1.0);
    p.Ref.assign(n, 0);
    for (int j = 0; j < kOptimiserNutrients; ++j) {
        p.NutMin[size_t(j)] = std::max(horse.Mininntak()->GetAnalyse(j), 0.0);
        const double max = horse.Maxinntak()->GetAnalyse(j);
        p.NutMax[size_t(j)] = max > 0 ? max : p.BIG;
    }
    p.NutMin[0] = p.NutMax[0] = horse.Behov()->GetAnalyse(0);
    p.NutMin[6] = 0;
    p.NutMax[6] = 1000;
    p.NutMin[kRoughageRow] = horse.MinGrovforTs();
    p.NutMax[kRoughageRow] = horse.MaxForTs();
    p.NutMin[kTotalDMRow] = 0;
    p.NutMax[kTotalDMRow] = horse.MaxForTs();
    const auto f = size_t(p.f);
    p.FeedMin.assign(f, 0.0);
    p.FeedMax.assign(f, p.BIG);
    p.ShareMin.assign(f, 0.0);
    p.ShareMax.assign(f, 1.0);
    p.Price.resize(f);
    for (size_t i = 0; i < f; ++i)
        p.Price[i] = feeds[qsizetype(i)]->Pris();
    return p;
}

RationOptimum OptimaliserRasjon(THest &horse)
{
    RationOptimum out;
    const RationProblem problem = BuildRationProblem(horse);
    std::vector<double> amounts(size_t(problem.f), 0.0);
    double price = 0;
    int status = SimplexInfeasible;
    if (problem.f > 0)
        MinimerRasjonsPris(problem, status, amounts, price);
    out.status = status;
    if (status != SimplexOptimum) {
        out.text = problem.f > 0 ? SimplexStatusText(status) : SimplexStatusText(SimplexInfeasible);
        return out;
    }
    out.amounts = amounts;
    out.price = price;
    // The optimised ration: the problem's contents times the optimal amounts.
    const QList<TFor *> &feeds = horse.ForListe()->Liste();
    auto sum = [&](int j) {
        double total = 0;
        for (int i = 0; i < problem.f; ++i)
            total += amounts[size_t(i)] * problem.A[size_t(i) * kAnalysisRowLength + size_t(j)];
        return total;
    };
    QString text;
    for (int i = 0; i < problem.f; ++i)
        text += feeds[i]->Fornavn() + QStringLiteral("  ") + FloatToFixedPadded(8, 3, amounts[size_t(i)]) +
                QStringLiteral(" kg\r");
    out.text = text;
    for (int j = 0; j < kOptimiserNutrients; ++j)
        horse.Optimalisert()->SetAnalyse(j, sum(j));
    const double phosphorus = horse.Optimalisert()->GetAnalyse(4);
    horse.Optimalisert()->SetAnalyse(6, phosphorus != 0.0 ? horse.Optimalisert()->GetAnalyse(3) / phosphorus : 0.0);
    out.roughageDM = sum(kRoughageRow);
    out.totalDM = sum(kTotalDMRow);
    return out;
}

}  // namespace havrion
