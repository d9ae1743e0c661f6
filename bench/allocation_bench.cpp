// One kilo edit on the horse window's allocation page, as the user makes it: the amount
// stored in the cell, the ration result recomputed and the page refreshed (nutrient bar
// picture, ration profile with its diet pie, dry-matter bar and nutrient ratios), with the
// page's widgets painted offscreen. A ration of 20 feeds. Target: under 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "rationworld.h"
#include "windows/horse/horsewindow_allocation.h"

namespace havrion {
namespace {

struct AllocationBench {
    QTemporaryDir dir;
    QObject stall;
    THest *horse = nullptr;
    std::unique_ptr<HorseAllocationPage> page;
    AllocationBench()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "allocation_bench";
        static char *argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        bench::InitRationWorld(dir.path());
        // 6 roughages, 8 concentrates, 6 supplements.
        horse = bench::MakeBenchHorse(stall, {{6, 1, 1.5}, {8, 3, 0.3}, {6, 9, 0.02}});
        page = std::make_unique<HorseAllocationPage>(*horse);
        page->resize(1000, 700);
        page->show();
        page->fill();
        QApplication::processEvents();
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
    for (auto _ : state) {
        kg = kg == 1.5 ? 1.75 : 1.5;
        if (!model.setData(cell, kg, Qt::EditRole))
            state.SkipWithError("the amount was refused");
        // The refreshed page painted, as the screen shows it.
        bench.page->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_KiloEditOnAllocationPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace havrion
