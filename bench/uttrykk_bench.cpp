// Evaluating the shipped requirement list (data/Resources/behovsliste.txt) for one horse,
// one expression object per evaluation as the requirement calculation does it. The
// target: under 50 µs for the whole list.

#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "foundation/componenttext.h"
#include "horses/behovsliste.h"
#include "horses/uttrykk.h"

namespace havrion {
namespace {

struct Expression {
    int nutrient;
    int category;
    QString text;
};

struct ShippedList {
    std::vector<Expression> expressions;
    QString error;
    ShippedList()
    {
        RegisterBehovsListeClasses();
        TBehovsListe list;
        error = list.LoadFromFile(QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/behovsliste.txt")).error();
        for (int i = 0; i < list.AntallBehovsobjekter(); ++i) {
            const TBehovsobj *b = list.GetBehov(i);
            for (int k = 0; k < b->Behovsstrenger().size(); ++k)
                expressions.push_back({b->NutrientNo(), k, b->Uttrykk(k)});
        }
        if (expressions.empty() && error.isEmpty())
            error = QStringLiteral("the shipped requirement list holds no expressions");
    }
};

const ShippedList &shippedList()
{
    static const ShippedList list;
    return list;
}

// A four-year-old mare in training with sweat loss, requirements of an earlier calculation.
UttrykkVerdier horse()
{
    UttrykkVerdier h;
    h.vekt = 520;
    h.manedAlder = 35;
    h.drektighetsManed = 7;
    h.laktasjonsManed = 2;
    h.treningsintensitet = 2;
    h.tilvekst = 0.21;
    h.milk = 15.6;
    h.sweat = 5.2;
    h.fetus = 0.4;
    h.maintlevel = 1;
    for (int i = 0; i < 64; ++i)
        h.behov[i] = 10.0 + i;
    return h;
}

double evaluate(const Expression &e, const UttrykkKilde &h, int &failures)
{
    TUttrykk u;
    u.Nutrient = e.nutrient;
    u.settinn(e.text);
    bool ok = false;
    const double value = u.beregn(h, ok);
    failures += ok ? 0 : 1;
    return ok ? value : 0.0;
}

// Every expression of the list: all nutrients for all seven categories.
void BM_WholeList(benchmark::State &state)
{
    const ShippedList &list = shippedList();
    if (!list.error.isEmpty()) {
        state.SkipWithError(list.error.toStdString().c_str());
        return;
    }
    const UttrykkVerdier h = horse();
    int failures = 0;
    for (auto _ : state) {
        double sum = 0;
        for (const Expression &e : list.expressions)
            sum += evaluate(e, h, failures);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["expressions"] = double(list.expressions.size());
    state.counters["failures"] = double(failures) / double(state.iterations());
}
BENCHMARK(BM_WholeList)->Unit(benchmark::kMicrosecond);

// The expressions one horse's requirement calculation evaluates: every nutrient for its
// own category (training).
void BM_OneCategory(benchmark::State &state)
{
    const ShippedList &list = shippedList();
    if (!list.error.isEmpty()) {
        state.SkipWithError(list.error.toStdString().c_str());
        return;
    }
    std::vector<Expression> training;
    for (const Expression &e : list.expressions)
        if (e.category == 2)
            training.push_back(e);
    const UttrykkVerdier h = horse();
    int failures = 0;
    for (auto _ : state) {
        double sum = 0;
        for (const Expression &e : training)
            sum += evaluate(e, h, failures);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["expressions"] = double(training.size());
    state.counters["failures"] = double(failures) / double(state.iterations());
}
BENCHMARK(BM_OneCategory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace havrion
