// The start's loading of a user's data, in fresh processes as a user meets it: a save
// folder of n stables of 10 horses each (10 feeds a horse, 20 a stable), 50 feed lists of
// 200 feeds in the feeds folder, and a collection of 20,000 feeds with its guaranty feed
// list. Timed: the feed-system start, the feed-list files, the save folder, the nutrient
// adjustment, the guaranty list and the feed-update pass, into the register. Budget for 100
// stables: under 2 s (the median of three starts) and a peak memory of the loading process
// under 300 MB (the highest of the three). The start of 1,000 stables also runs in a child
// whose address space is limited to 500,000 KB. The folders go beside the build
// (HAVRION_BENCH_DIR, default the current folder).
//
//   ./startloading_bench                      the table for 10, 100 and 300 stables
//   ./startloading_bench --fresh prepare <dir> <stables>   a folder for a look at one start
//   ./startloading_bench --fresh start <dir>               one start over a prepared folder

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "freshrun.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "platform/processstart.h"
#include "register/modelregister.h"
#include "register/startloading.h"
#include "savefolder_benchdata.h"

namespace havrion {
namespace {

constexpr int kCountry = 31;

QString benchFolder()
{
    const QString chosen = qEnvironmentVariable("HAVRION_BENCH_DIR");
    return chosen.isEmpty() ? QDir::currentPath() : chosen;
}

// The program's settings over a save folder; HOME and XDG point inside it, so no real user
// folder is touched.
void startProgram(const QString &save)
{
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, (save + QStringLiteral("/.home")).toLocal8Bit());
    if (const Outcome tables =
            InitNationalTables(QStringLiteral(HAVRION_DATA_DIR "/Resources"), QLocale(QStringLiteral("nl_NL")));
        !tables)
        qFatal("%s", qPrintable(tables.error()));
    if (!HasPreferences())
        CreatePreferences();
    preferences().SetActiveSaveDirectory(save + QLatin1Char('/'));
    preferences().SetGSpraakNr(kCountry);
    registerStableClasses();
}

// Writes the save folder (see savefolder_benchdata.h), then runs one start so that the
// guaranty list exists and later starts find a settled folder.
void prepare(const QString &save, int stables)
{
    startProgram(save);
    bench::writeSaveFolder(stables);
    ModelRegister reg;
    StartLoading loader(reg);
    loader.feedSystem.guarantyName = GuarantyFeedListName(kCountry);
    loader.InitialiserMain2();
}

// One start over the prepared folder; the peak memory it reports is the resident one, or
// with addressSpace the peak address space.
bench::Measured startOnce(const std::vector<std::string> &args, bool addressSpace)
{
    PrepareProcess();  // as the program's main does
    const QString save = QString::fromStdString(args.at(0));
    int argc = 1;
    char name[] = "startloading_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    startProgram(save);
    const bench::Stopwatch watch;
    ModelRegister reg;
    StartLoading loader(reg);
    loader.feedSystem.guarantyName = GuarantyFeedListName(kCountry);
    if (qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS")) {
        // Each step's own time, to stderr.
        auto step = [](const char *what, const std::function<void()> &run) {
            const bench::Stopwatch w;
            run();
            std::fprintf(stderr, "%-28s %8.1f ms\n", what, w.elapsed().wallMs);
        };
        step("feed system and lists", [&] { loader.LesinnForlistefiler(); });
        step("save folder", [&] { loader.LesinnStaller(); });
        step("nutrient definitions", [&] { loader.AdjustNutrientDefinitions(); });
        step("guaranty list", [&] { loader.BootGuarantyFeedlist(); });
        step("feed updates", [&] { loader.UpdateAllFeedLists(nullptr); });
    } else {
        loader.InitialiserMain2();
    }
    bench::Measured m = watch.elapsed();
    if (reg.AntallStallerRegistrert() == 0 || !loader.Garantiforliste || !loader.Errors.isEmpty())
        throw std::runtime_error("the start did not load the prepared folder");
    m.peakMb = addressSpace ? bench::peakAddressSpaceMb() : bench::peakResidentMb();
    return m;
}

const bench::FreshTask startTask("start", [](const std::vector<std::string> &args) { return startOnce(args, false); });
const bench::FreshTask startSpaceTask("start-address-space",
                                      [](const std::vector<std::string> &args) { return startOnce(args, true); });

// Prepares a folder for looking at one start alone: --fresh prepare <dir> <stables>.
const bench::FreshTask prepareTask("prepare", [](const std::vector<std::string> &args) {
    int argc = 1;
    char name[] = "startloading_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const bench::Stopwatch watch;
    prepare(QString::fromStdString(args.at(0)), std::stoi(args.at(1)));
    return watch.elapsed();
});

void BM_StartLoading(benchmark::State &state)
{
    const int stables = int(state.range(0));
    QTemporaryDir dir(benchFolder() + QStringLiteral("/startloading_bench-XXXXXX"));
    const QString save = dir.path();
    {
        // Prepared in a child process, so this one stays as fresh as the timed ones.
        const pid_t pid = fork();
        if (pid == 0) {
            int argc = 1;
            char name[] = "startloading_bench";
            char *argv[] = {name, nullptr};
            QCoreApplication app(argc, argv);
            prepare(save, stables);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    bench::writePreparedFilesToDisk();
    bench::Measured m;
    const std::string what = "start loading " + std::to_string(stables) + " stables, ";
    try {
        for (auto _ : state) {
            m = bench::medianOfFreshRuns("start", {save.toStdString()}, 3);
            state.SetIterationTime(m.wallMs / 1000.0);
        }
    } catch (const std::exception &e) {
        if (stables == 100) {
            bench::budgetNotMeasured(state, what + "wall ms", e.what());
            bench::budgetNotMeasured(state, what + "peak MB", e.what());
        } else {
            state.SkipWithError(e.what());
        }
        return;
    }
    state.counters["cpu_ms"] = m.cpuMs;
    if (stables == 100) {
        bench::budgetAtMost(state, what + "wall ms", "wall_ms", m.wallMs, 2000);
        bench::budgetAtMost(state, what + "peak MB", "peak_MB", m.peakMb, 300);
    } else {
        state.counters["wall_ms"] = m.wallMs;
        state.counters["peak_MB"] = m.peakMb;
    }
}
BENCHMARK(BM_StartLoading)->Arg(10)->Arg(100)->Arg(300)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A user's machine or account may cap a process's address space: the start of 1,000 stables
// loads in a child limited to 500,000 KB (ulimit -v 500000). Budget: the child loads the
// folder, and its peak address space (VmPeak) stays within the limit.
constexpr long kAddressSpaceLimitKb = 500000;

void BM_StartLoadingUnderAddressLimit(benchmark::State &state)
{
    const int stables = int(state.range(0));
    QTemporaryDir dir(benchFolder() + QStringLiteral("/startloading_bench-XXXXXX"));
    const QString save = dir.path();
    bench::runFresh("prepare", {save.toStdString(), std::to_string(stables)});
    bench::writePreparedFilesToDisk();
    const std::string what = "start loading " + std::to_string(stables) + " stables in 500,000 KB, peak address MB";
    bench::Measured m;
    try {
        for (auto _ : state) {
            m = bench::runFresh("start-address-space", {save.toStdString()}, bench::FreshLimits{kAddressSpaceLimitKb});
            state.SetIterationTime(m.wallMs / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what, e.what());
        return;
    }
    state.counters["wall_ms"] = m.wallMs;
    bench::budgetAtMost(state, what, "peak_address_MB", m.peakMb, kAddressSpaceLimitKb / 1024.0);
}
BENCHMARK(BM_StartLoadingUnderAddressLimit)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
