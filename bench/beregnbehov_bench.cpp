// The requirements of 1,000 horses of every category over the shipped NRC 2007
// requirement list, under each evaluation system (the budget: under 50 ms in all, median).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "budget.h"
#include "foundation/enproobj.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"

namespace havrion {
namespace {

// The herd is built from the index alone, so apart from the dates, which count back from today,
// each construction gives the same horses.
struct Stall {
    std::vector<std::unique_ptr<THest>> hester;
    Stall()
    {
        registerHorseClasses();
        RegisterBehovsListeClasses();
        GlobalBehovsListe().clear();
        static_cast<void>(
            GlobalBehovsListe().LoadFromFile(QStringLiteral(HAVRION_DATA_DIR "/Resources/behovsliste.txt")));
        const QDate idag = QDate::currentDate();
        for (int i = 0; i < 1000; ++i) {
            auto h = std::make_unique<THest>();
            h->SetKategori(TDyreKategori(i % 6));
            // The minus binds before %, so the date runs from today to 29 days back: i = 31 gives
            // -1, and weight 381.
            h->VektListe()->Add(idag.addDays(-i % 30), 350 + i % 300);
            h->SetTreningsMengde((i % 5) * 0.2);
            h->SetArbeidsIntensitet(TArbeidsIntensitet(i % 4));
            // Blood type and sex both follow i % 3, so they vary together, and the category fixes
            // them: i = 7 gives 1 for all three.
            h->SetBlodsType(TBlodsType(i % 3));
            h->SetKjonn(TKjonn(i % 3));
            h->SetParringsDato(idag.addDays(-(i % 330)));
            h->SetPartusDato(idag.addDays(-(i % 200)));
            h->SetFodselsdato(idag.addDays(-30 - i % 900));
            h->SetForventetVoksenvekt(500);
            h->SetSistetilvekst(0.5);
            h->SetslTreningsSessions({QStringLiteral("600:30:300:->Trav")});
            hester.push_back(std::move(h));
        }
    }
};

void BM_Beregnbehov1000(benchmark::State &state)
{
    // Static, so the four systems and any rerun share one herd, built before timing starts.
    static Stall stall;
    auto ep = std::make_unique<TEnergyProteinObj>();
    ep->SetEnergiberegning(TEnergyCalculation(state.range(0)));
    ep->SetEnergiBasis(TEnergyBasis::ME);
    ep->SetEnergiEnhet(TEnergyUnit::MJ);
    SetGlobalEPObject(std::move(ep));
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        // One iteration covers the whole herd, so the median is for 1,000 horses, not one.
        for (auto &h : stall.hester)
            h->Beregnbehov();
        benchmark::DoNotOptimize(stall.hester.back()->Behov()->GetAnalyse(0));
        times.stop();
    }
    SetGlobalEPObject(nullptr);
    state.counters["wall_median_ms"] = times.wallMedian();
    // The system number keeps four separate entries in budgets(); under one name, each run would
    // overwrite the last.
    bench::budgetAtMost(state, "requirements of 1,000 horses, system " + std::to_string(state.range(0)) + ", ms",
                        "median_ms", times.median(), 50);
}
// nrc2007, fransk, dutch, gfe2014
BENCHMARK(BM_Beregnbehov1000)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

// Outside the namespaces, since main must be global.
HAVRION_BUDGET_MAIN()
