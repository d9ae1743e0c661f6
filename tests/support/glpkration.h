#pragma once
// The reference answer for the least-cost ration: the constraints a RationProblem means,
// written out on their own, solved by GLPK's simplex. Used by the optimiser's tests and
// benchmark; link glpk to use it.

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "horses/simplex.h"

namespace havrion::test {

// A solve's result: status (as MinimerRasjonsPris gives it), amounts and price.
struct Outcome {
    int status = -1;
    std::vector<double> amounts;
    double price = 0;
};

struct Constraint {
    std::vector<double> a;  // per feed
    bool atLeast;           // a.x >= rhs, else a.x <= rhs
    double rhs;
};

inline std::vector<Constraint> constraintsOf(const RationProblem &p)
{
    std::vector<Constraint> rows;
    auto column = [&](int j) {
        std::vector<double> a(size_t(p.f));
        for (int i = 0; i < p.f; ++i)
            a[size_t(i)] = p.A[size_t(i) * kAnalysisRowLength + size_t(j)];
        return a;
    };
    for (int j = 0; j < p.s; ++j) {
        if (p.NutMin[j] > 0)
            rows.push_back({column(j), true, p.NutMin[j]});
        if (p.NutMax[j] < p.BIG)
            rows.push_back({column(j), false, p.NutMax[j]});
    }
    for (int j = 0; j < p.s; ++j) {
        // Content (per kilogram, or per unit of the reference nutrient) within Low..High,
        // with a small margin relative to the coefficients.
        auto bound = [&](double level, bool atLeast) {
            std::vector<double> a = column(j);
            double sum = 0;
            for (int i = 0; i < p.f; ++i) {
                const double w = p.Ref[j] > 0 ? p.A[size_t(i) * kAnalysisRowLength + size_t(p.Ref[j] - 1)] : 1.0;
                a[size_t(i)] -= w * level;
                sum += std::fabs(a[size_t(i)]);
            }
            rows.push_back({a, atLeast, 1.1e-9 * sum});
        };
        if (p.Low[j] > 0 || p.Ref[j] > 0)
            bound(p.Low[j], true);
        if (p.High[j] < 0.9999 || p.Ref[j] > 0)
            bound(p.High[j], false);
    }
    for (int i = 0; i < p.f; ++i) {
        std::vector<double> unit(size_t(p.f), 0.0);
        unit[size_t(i)] = 1.0;
        if (p.FeedMin[i] > 0)
            rows.push_back({unit, true, p.FeedMin[i]});
        if (p.FeedMax[i] < p.BIG)
            rows.push_back({unit, false, p.FeedMax[i]});
    }
    for (int i = 0; i < p.f; ++i) {
        // share * total - own amount: at most a hair for the minimum share, at least a
        // hair for the maximum share.
        auto share = [&](double level, bool atLeast) {
            std::vector<double> a(size_t(p.f), level);
            a[size_t(i)] -= 1.0;
            rows.push_back({a, atLeast, 1.1e-7});
        };
        if (p.ShareMin[i] > 0)
            share(p.ShareMin[i], false);
        if (p.ShareMax[i] < 0.9999)
            share(p.ShareMax[i], true);
    }
    return rows;
}

// The largest violation of the problem's constraints by the amounts, relative to the
// size of the terms.
inline double worstViolation(const RationProblem &p, const std::vector<double> &x)
{
    double worst = 0;
    for (int i = 0; i < p.f; ++i)
        worst = std::max(worst, -x[size_t(i)]);
    for (const Constraint &c : constraintsOf(p)) {
        double value = 0, size = std::fabs(c.rhs);
        for (int i = 0; i < p.f; ++i) {
            value += c.a[size_t(i)] * x[size_t(i)];
            size += std::fabs(c.a[size_t(i)] * x[size_t(i)]);
        }
        const double miss = c.atLeast ? c.rhs - value : value - c.rhs;
        worst = std::max(worst, miss / std::max(1.0, size));
    }
    return worst;
}

// The reference answer: GLPK's simplex on the same constraints.
inline Outcome glpkSolve(const RationProblem &p)
{
    glp_term_out(GLP_OFF);
    glp_prob *lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    glp_add_cols(lp, p.f);
    for (int i = 1; i <= p.f; ++i) {
        glp_set_col_bnds(lp, i, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp, i, p.Price[size_t(i - 1)]);
    }
    const std::vector<Constraint> rows = constraintsOf(p);
    if (!rows.empty())
        glp_add_rows(lp, int(rows.size()));
    std::vector<int> index(size_t(p.f) + 1);
    std::vector<double> value(size_t(p.f) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const Constraint &c = rows[r];
        const int row = int(r) + 1;
        glp_set_row_bnds(lp, row, c.atLeast ? GLP_LO : GLP_UP, c.rhs, c.rhs);
        for (int i = 1; i <= p.f; ++i) {
            index[size_t(i)] = i;
            value[size_t(i)] = c.a[size_t(i - 1)];
        }
        glp_set_mat_row(lp, row, p.f, index.data(), value.data());
    }
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    Outcome o;
    if (glp_simplex(lp, &parm) == 0) {
        switch (glp_get_status(lp)) {
        case GLP_OPT:
            o.status = SimplexOptimum;
            o.price = glp_get_obj_val(lp);
            for (int i = 1; i <= p.f; ++i)
                o.amounts.push_back(glp_get_col_prim(lp, i));
            break;
        case GLP_NOFEAS: o.status = SimplexInfeasible; break;
        case GLP_UNBND: o.status = SimplexUnbounded; break;
        default: break;
        }
    }
    glp_delete_prob(lp);
    return o;
}

}  // namespace havrion::test
