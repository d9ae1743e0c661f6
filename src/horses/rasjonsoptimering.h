#pragma once
// The least-cost ration of a horse: its feeds' kilos per day as variables (each at least 0,
// costing the feed's price per kilo) under 26 constraints: the 24 nutrients of the ration
// between the horse's minimum and maximum intake (energy held at the requirement, the
// calcium to phosphorus ratio between 0 and 1000), the roughage dry matter between the
// minimum roughage and the maximum intake, and the total dry matter up to the maximum
// intake. The horse's own amounts are never changed.

#include <QString>
#include <array>
#include <vector>

#include "horses/simplex.h"

namespace havrion {

class THest;

inline constexpr int kOptimiserNutrients = 24;
inline constexpr int kOptimiserConstraints = kOptimiserNutrients + 2;

// The problem from the horse's feeds, requirement and limits (Beregnresultat first).
RationProblem BuildRationProblem(const THest &horse);

struct RationOptimum {
    int status = SimplexInfeasible;
    QString text;                 // the result text, or the failure's text
    std::vector<double> amounts;  // kilos per feed, in list order
    double price = 0;
    double roughageDM = 0;  // GrovforTsIRasjonen
    double totalDM = 0;     // TotalTsIRasjonen
};
// Solves the problem; on success the horse's Optimalisert holds the optimised ration per
// nutrient (nutrient 6 as nutrient 3 / nutrient 4).
RationOptimum OptimaliserRasjon(THest &horse);

}  // namespace havrion
