// One kilo edit on the horse window's allocation page, as the user makes it: the amount
// stored in the cell, the ration result recomputed and the page refreshed (nutrient bar
// picture, ration profile with its diet pie, dry-matter bar and nutrient ratios), with the
// page's widgets painted offscreen, and the event loop run until it has nothing left to do,
// as in the program. A ration of 20 feeds. Budget: under 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "budget.h"
#include "gui/guibench.h"
#include "rationworld.h"
#include "windows/horse/horseallocationpage.h"
#include "platform/processstart.h"

namespace havrion {
namespace {

struct AllocationBench {
    QTemporaryDir dir;
    QObject stall;
    THest *horse = nullptr;
    std::unique_ptr<HorseAllocationPage> page;
    AllocationBench()
    {
        bench::InitRationWorld(dir.path());
        // 6 roughages, 8 concentrates, 6 supplements.
        horse = bench::MakeBenchHorse(stall, {{6, 1, 1.5}, {8, 3, 0.3}, {6, 9, 0.02}});
        page = std::make_unique<HorseAllocationPage>(*horse, WindowServices(userMessages()));
        page->resize(1000, 700);
        page->show();
        page->fill();
        bench::runUntilIdle();
    }
    ~AllocationBench()
    {
        page.reset();
        delete horse;
    }
};

void BM_KiloEditOnAllocationPage(benchmark::State &state)
{
    AllocationBench bench;
    AllocationModel &model = *bench.page->model();
    const QModelIndex cell = model.index(0, 1);
    double kg = 1.5;
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        kg = kg == 1.5 ? 1.75 : 1.5;
        if (!model.setData(cell, kg, Qt::EditRole)) {
            bench::budgetNotMeasured(state, "kilo edit on allocation page, ms", "the amount was refused");
            return;
        }
        // The refreshed page painted, as the screen shows it.
        bench.page->repaint();
        bench::runUntilIdle();
        times.stop();
    }
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "kilo edit on allocation page, ms", "median_ms", times.median(), 16);
}
BENCHMARK(BM_KiloEditOnAllocationPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace havrion

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
    QTemporaryDir home;
    havrion::bench::useHome(home.path());
    QApplication app(argc, argv);
    return havrion::bench::runBenchmarks(argc, argv);
}
