// The main window's tree over a register of 100 stables with 10 horses each (1,000
// horses) and 50 feed lists, shown offscreen: expanding the whole tree, filtering it by a
// horse's name, and a rename and a move of one horse, which touch their rows only (the
// budget: under 50 ms each, median). As in the program, the event loop runs after each
// action until it has nothing left to do.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "../budget.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "guibench.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "platform/processstart.h"

namespace havrion {
namespace {

// Each benchmark builds its own, so the renames and moves of one never reach another; it is
// declared before the tree or model made over it and so is destroyed after them.
struct Register {
    ModelRegister reg;
    Register()
    {
        for (int l = 0; l < 50; ++l) {
            auto list = std::make_unique<TForListe>();
            list->SetForlisteNavn(QStringLiteral("Voerlijst %1").arg(l));
            reg.AddGlobalFeedlist(std::move(list));
        }
        for (int s = 0; s < 100; ++s) {
            auto stall = std::make_unique<TStall>();
            // Padded to three digits, so that text order is also number order: stable 7 becomes
            // "Stal 007" and sorts before "Stal 010".
            stall->SetstallNavn(QStringLiteral("Stal %1").arg(s, 3, 10, QLatin1Char('0')));
            // The unique_ptr is empty after the move, so the horses go in through the pointer that
            // AddStall returns.
            TStall *added = reg.AddStall(std::move(stall));
            for (int h = 0; h < 10; ++h) {
                auto *horse = new THest;
                horse->SetNavn(QStringLiteral("Paard %1-%2").arg(s).arg(h));
                added->AddHest(horse);
            }
        }
    }
};

void BM_ExpandAll(benchmark::State &state)
{
    Register r;
    MainTree tree(r.reg, WindowServices(userMessages()));
    tree.resize(300, 800);
    tree.show();
    bench::runUntilIdle();
    bench::IterationTimes times;
    for (auto _ : state) {
        // Collapsing, and the event loop work it leaves, stays outside the timed part; without it,
        // later iterations would expand a tree that is already open.
        tree.collapseAll();
        bench::runUntilIdle();
        times.start();
        tree.expandAll();
        tree.scrollToBottom();
        bench::runUntilIdle();
        times.stop();
    }
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "expand whole main tree, ms", "median_ms", times.median(), 50);
}
BENCHMARK(BM_ExpandAll)->Unit(benchmark::kMillisecond);

void BM_FilterByHorseName(benchmark::State &state)
{
    Register r;
    RegisterTreeModel model(r.reg, userMessages());
    QSortFilterProxyModel filter;
    // A stable's own name does not contain the filter text; without recursive filtering its row
    // would be rejected and its matching horses hidden with it.
    filter.setRecursiveFilteringEnabled(true);
    filter.setSourceModel(&model);
    QTreeView view;
    view.setModel(&filter);
    view.resize(300, 800);
    view.show();
    bench::runUntilIdle();
    int i = 0;
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        // The closing hyphen keeps the match to one stable: i = 107 gives "Paard 7-", which finds
        // "Paard 7-0" to "Paard 7-9" but not "Paard 70-0" or "Paard 17-0". The text changes on
        // each pass, so the filter has new work every time.
        filter.setFilterFixedString(QStringLiteral("Paard %1-").arg(i++ % 100));
        // Rows that the filter lets back in return collapsed, so the tree is expanded again within
        // the timed part.
        view.expandAll();
        bench::runUntilIdle();
        benchmark::DoNotOptimize(filter.rowCount());
        times.stop();
    }
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "filter main tree by horse name, ms", "median_ms", times.median(), 50);
}
BENCHMARK(BM_FilterByHorseName)->Unit(benchmark::kMillisecond);

void BM_RenameAndMoveOneHorse(benchmark::State &state)
{
    Register r;
    MainTree tree(r.reg, WindowServices(userMessages()));
    tree.resize(300, 800);
    tree.show();
    tree.expandAll();
    bench::runUntilIdle();
    const QList<TStall *> stables = r.reg.Staller();
    THest *horse = stables.first()->Hester().first();
    // Neither the rename nor the move may rebuild the tree.
    int resets = 0;
    // Connected only after the tree is filled and idle, so signals from the setup are not counted.
    QObject::connect(tree.model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QObject::connect(tree.model(), &QAbstractItemModel::layoutChanged, [&resets] { ++resets; });
    int i = 0;
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        // The target index 1 + i % 99 runs from 1 to 99 and then starts again at 1 (i = 98 gives
        // 99, i = 99 gives 1). The horse starts in stable 0, so each pass moves it to a stable
        // other than its present one, under a new name.
        horse->SetNavn(QStringLiteral("Zwerver %1").arg(i));
        (void)MoveHorseToStable(*horse, *stables.at(1 + i % 99));
        ++i;
        bench::runUntilIdle();
        times.stop();
    }
    state.counters["resets"] = resets;
    // One reset or layout change in any iteration replaces the time by "not measured"; the two
    // conditions exclude each other, so the budget is reported once.
    if (resets > 0)
        bench::budgetNotMeasured(state, "rename and move one horse in main tree, ms", "the tree was rebuilt");
    state.counters["wall_median_ms"] = times.wallMedian();
    if (resets == 0)
        bench::budgetAtMost(state, "rename and move one horse in main tree, ms", "median_ms", times.median(), 50);
}
BENCHMARK(BM_RenameAndMoveOneHorse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
    // Qt picks its platform plugin when the QApplication is constructed, so this must be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the folder is removed only after the application is
    // gone. The variables below point the home, data and config paths into it, which keeps the run
    // away from the user's own files.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    if (const havrion::Outcome tables = havrion::StartNationalTables(QLocale(QStringLiteral("nl_NL"))); !tables) {
        std::fprintf(stderr, "%s\n", qPrintable(tables.error()));
        return 1;
    }
    havrion::CreatePreferences();
    // No save folder: the moves touch no files, only the tree.
    havrion::preferences().SetActiveSaveDirectory({});
    const int rc = havrion::bench::runBenchmarks(argc, argv);
    havrion::DestroyPreferences();
    return rc;
}
