// One edit of a ration followed by what the horse window then does: the requirement and
// the ration result recomputed and every ration report written (ration sheet, extended
// sheet, ration in short, ration graphic with its JPEG picture). Budget: under 10 ms of
// wall time (median), on a busy disk too. The pages go into a folder beside the build
// (HAVRION_BENCH_DIR, default the current folder), not into a memory file system.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "budget.h"
#include "rationworld.h"
#include "platform/processstart.h"

namespace havrion {
namespace {

QString benchFolder()
{
    const QString chosen = qEnvironmentVariable("HAVRION_BENCH_DIR");
    return chosen.isEmpty() ? QDir::currentPath() : chosen;
}

struct RationBench {
    QTemporaryDir dir{benchFolder() + QStringLiteral("/rasjonsrapport_bench-XXXXXX")};
    QObject stall;
    THest *horse = nullptr;
    RationBench()
    {
        bench::InitRationWorld(dir.path());
        // 3 roughages, 4 concentrates, 3 supplements.
        horse = bench::MakeBenchHorse(stall, {{3, 1, 3.0}, {4, 3, 0.5}, {3, 4, 0.05}});
    }
    ~RationBench() { delete horse; }
};

void BM_EditAndAllRationReports(benchmark::State &state)
{
    RationBench bench;
    const bool withGraphic = state.range(0) != 0;
    TFor *edited = bench.horse->ForListe()->GetFor(0);
    double kg = 3.0;
    bench::IterationTimes times;
    const std::string what =
        withGraphic ? "ration edit to all reports with graphic, wall ms" : "ration edit to all reports, wall ms";
    for (auto _ : state) {
        times.start();
        kg = kg == 3.0 ? 3.5 : 3.0;
        edited->SetTildeltKg(kg);
        bench.horse->Beregnbehov();
        bench.horse->Beregnresultat();
        bool ok = bench.horse->LagForplanAsHTMLFil(true) && bench.horse->LagForplanExtendedAsHTMLFil(true) &&
                  bench.horse->LagRationSimpleAsHTMLFil();
        if (withGraphic)
            ok = ok && bench.horse->LagForplanGrafikkAsHTML().ok();
        times.stop();
        if (!ok) {
            bench::budgetNotMeasured(state, what, "a report could not be written");
            return;
        }
    }
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, what, "median_ms", times.median(), 10);
}
// 0: the three ration pages; 1: and the ration graphic page with its picture.
// Timed by the wall clock: what the user waits for includes the disk, which CPU time
// does not show (a disk sync per report file costs far more wall time than CPU time).
BENCHMARK(BM_EditAndAllRationReports)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace havrion

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the graphic
    return havrion::bench::runBenchmarks(argc, argv);
}
