// The start's loading of a user's data, in fresh processes as a user meets it: a save
// folder of n stables of 10 horses each (10 feeds a horse, 20 a stable), 50 feed lists of
// 200 feeds in the feeds folder, and a collection of 20,000 feeds with its guaranty feed
// list. Timed: the feed-system start, the feed-list files, the save folder, the nutrient
// adjustment, the guaranty list and the feed-update pass, into the register.
//
// Its peer reads the same content (the feed lists, stables and horses, converted once into
// JSON files in the same folder layout, see savefolder_json.h) with QJsonDocument into plain
// structs. The start and its peer run pair by pair, each in a fresh process of its own, in
// turns, so that a busy machine slows both sides of a pair alike. Budgets for 100 and 1,000
// stables: the median of the pairs' ratios (start over peer) at most 1.5; the peak resident
// memory of the loading process (the highest of the starts) under 300 MB over 100 stables
// and under 200 MB over 1,000. The start of 1,000 stables also runs in a child whose address
// space is limited to 500,000 KB. The folders go beside the build (HAVRION_BENCH_DIR,
// default the current folder).
//
//   ./startloading_bench                      the table for 10 to 1,000 stables
//   ./startloading_bench --fresh prepare <dir> <stables> [<json dir>]   a folder for a look at one start
//   ./startloading_bench --fresh start <dir>               one start over a prepared folder
//   ./startloading_bench --fresh peer <json dir>           the peer over the prepared folder's JSON

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "freshrun.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "platform/processstart.h"
#include "register/modelregister.h"
#include "register/startloading.h"
#include "savefolder_benchdata.h"
#include "savefolder_json.h"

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
// guaranty list exists and later starts find a settled folder; then, when a JSON folder is
// given, the peer's copy of what the start reads.
void prepare(const QString &save, int stables, const QString &json = {})
{
    startProgram(save);
    bench::writeSaveFolder(stables);
    ModelRegister reg;
    StartLoading loader(reg, userMessages());
    loader.feedSystem.guarantyName = GuarantyFeedListName(kCountry);
    loader.InitialiserMain2();
    if (!json.isEmpty())
        bench::writeSaveFolderAsJson(save, json, GuarantyFeedListName(kCountry) + FeedListExtension);
}

// The feeds folder of the peer's copy (the save folder's layout under the JSON root).
QString jsonFeedsFolder(const QString &json)
{
    return json + QLatin1Char('/') + kFeedsFolderName + QLatin1Char('/') + QString::number(kCountry);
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
    StartLoading loader(reg, userMessages());
    loader.feedSystem.guarantyName = GuarantyFeedListName(kCountry);
    if (qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS")) {
        // Each step's own time, and the resident memory after it and at its peak, to stderr.
        auto step = [](const char *what, const std::function<void()> &run) {
            const bench::Stopwatch w;
            run();
            std::fprintf(stderr, "%-28s %8.1f ms %8.1f MB resident %8.1f MB peak\n", what, w.elapsed().wallMs,
                         bench::statusFigureMb("VmRSS:"), bench::peakResidentMb());
        };
        step("feed system and lists", [&] { loader.LesinnForlistefiler(); });
        step("save folder", [&] { loader.LesinnStaller(); });
        step("nutrient definitions", [&] { loader.AdjustNutrientDefinitions(); });
        step("guaranty list", [&] { loader.BootGuarantyFeedlist(); });
        step("feed updates", [&] { loader.UpdateAllFeedLists(nullptr); });
        int horses = 0;
        int pending = 0;
        for (TStall *stall : reg.Staller())
            for (THest *horse : stall->Hester()) {
                ++horses;
                pending += horse->ForListe()->FeedsPending();
            }
        std::fprintf(stderr, "%d of %d horses' feeds not made yet\n", pending, horses);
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
// The peer over the JSON copy of a prepared folder, set up as the start's process is.
const bench::FreshTask peerTask("peer", [](const std::vector<std::string> &args) {
    PrepareProcess();
    const QString json = QString::fromStdString(args.at(0));
    int argc = 1;
    char name[] = "startloading_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const bench::Stopwatch watch;
    const bench::PeerFolder folder = bench::readJsonSaveFolder(json, jsonFeedsFolder(json));
    bench::Measured m = watch.elapsed();
    if (folder.stables.empty() || folder.lists.empty() || folder.feeds == 0)
        throw std::runtime_error("the peer did not read the prepared folder");
    m.peakMb = bench::peakResidentMb();
    return m;
});

const bench::FreshTask startSpaceTask("start-address-space",
                                      [](const std::vector<std::string> &args) { return startOnce(args, true); });

// Prepares a folder for looking at one start alone: --fresh prepare <dir> <stables>.
const bench::FreshTask prepareTask("prepare", [](const std::vector<std::string> &args) {
    int argc = 1;
    char name[] = "startloading_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const bench::Stopwatch watch;
    prepare(QString::fromStdString(args.at(0)), std::stoi(args.at(1)),
            args.size() > 2 ? QString::fromStdString(args.at(2)) : QString());
    return watch.elapsed();
});

// The start and its peer over n stables, pair by pair; the budgets for 100 and 1,000.
void BM_StartLoading(benchmark::State &state)
{
    const int stables = int(state.range(0));
    const int pairs = stables >= 1000 ? 3 : 5;
    QTemporaryDir dir(benchFolder() + QStringLiteral("/startloading_bench-XXXXXX"));
    QTemporaryDir json(benchFolder() + QStringLiteral("/startloading_bench-json-XXXXXX"));
    const std::string what = "start loading " + std::to_string(stables) + " stables, ";
    const bool judged = stables == 100 || stables == 1000;
    const double memoryLimitMb = stables >= 1000 ? 200 : 300;
    bench::Measured start, peer;
    double ratio = 0;
    try {
        // Prepared in a child process, so this one stays as fresh as the timed ones.
        bench::runFresh("prepare", {dir.path().toStdString(), std::to_string(stables), json.path().toStdString()});
        bench::writePreparedFilesToDisk();
        for (auto _ : state) {
            std::vector<double> startMs, peerMs, startCpu, peerCpu, ratios;
            for (int i = 0; i < pairs; ++i) {
                const bench::Measured s = bench::runFresh("start", {dir.path().toStdString()});
                const bench::Measured p = bench::runFresh("peer", {json.path().toStdString()});
                startMs.push_back(s.wallMs);
                peerMs.push_back(p.wallMs);
                startCpu.push_back(s.cpuMs);
                peerCpu.push_back(p.cpuMs);
                ratios.push_back(s.wallMs / p.wallMs);
                start.peakMb = std::max(start.peakMb, s.peakMb);
                peer.peakMb = std::max(peer.peakMb, p.peakMb);
            }
            start.wallMs = bench::median(startMs);
            start.cpuMs = bench::median(startCpu);
            peer.wallMs = bench::median(peerMs);
            peer.cpuMs = bench::median(peerCpu);
            ratio = bench::median(ratios);
            state.SetIterationTime(start.wallMs / 1000.0);
        }
    } catch (const std::exception &e) {
        if (judged) {
            bench::budgetNotMeasured(state, what + "over its JSON peer, ratio", e.what());
            bench::budgetNotMeasured(state, what + "peak MB", e.what());
        } else {
            state.SkipWithError(e.what());
        }
        return;
    }
    state.counters["wall_ms"] = start.wallMs;
    state.counters["cpu_ms"] = start.cpuMs;
    state.counters["peer_wall_ms"] = peer.wallMs;
    state.counters["peer_cpu_ms"] = peer.cpuMs;
    state.counters["peer_peak_MB"] = peer.peakMb;
    if (judged) {
        bench::budgetAtMost(state, what + "over its JSON peer, ratio", "ratio", ratio, 1.5);
        bench::budgetAtMost(state, what + "peak MB", "peak_MB", start.peakMb, memoryLimitMb);
    } else {
        state.counters["ratio"] = ratio;
        state.counters["peak_MB"] = start.peakMb;
    }
}
BENCHMARK(BM_StartLoading)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
