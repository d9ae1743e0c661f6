// Loading and saving the global feed collection file: 2,000, 20,000 and 100,000 feeds with
// the 32 stored nutrients each (Base64 file of Windows-1252 text, 3.8 kB a feed).
//
// Each load runs against its peer in the same run: the whole file read, decoded with
// QByteArray::fromBase64 and parsed into a pugixml DOM (the same decoded text, no feed
// objects). Counters: ours_ms, peer_ms and ratio = ours / peer (medians of the run).
// BM_FreshProcessLoad starts a new process for every load (feedcollection_load), ours and the
// peer alike, warm and with the file dropped from the file cache, and reports wall and
// processor time and the peak memory each process read of itself (VmHWM; before the load as
// ours_base_MB).
// Without pugixml the peer is left out.
// BM_SaveBesideLoad saves the collection of 20,000 feeds beside loading it, in turns; its
// budget: the save at most 1.5 times the load.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "budget.h"
#include "feedcollection_benchdata.h"
#include "measured.h"
#include "feeds_xml/feedcollection.h"

#ifdef HAVRION_BENCH_PUGIXML
#include <pugixml.hpp>
#endif

using namespace havrion;

namespace {

struct CollectionFile {
    QString path;
    qint64 size = 0;
};

QTemporaryDir &benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// One file per size, written once per run.
const CollectionFile &collectionFile(int feeds)
{
    static std::map<int, CollectionFile> files;
    CollectionFile &file = files[feeds];
    if (file.path.isEmpty()) {
        file.path = benchFolder().filePath(QStringLiteral("GlobalFeedCollection-%1.xml").arg(feeds));
        file.size = bench::writeCollectionFile(file.path, feeds);
    }
    return file;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The peer's work: read, decode, DOM. -1 when the peer is not built in or failed.
double peerLoadMs(const QString &path)
{
#ifdef HAVRION_BENCH_PUGIXML
    const auto start = std::chrono::steady_clock::now();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray decoded = QByteArray::fromBase64(file.readAll());
    pugi::xml_document document;
    if (!document.load_buffer_inplace(decoded.data(), size_t(decoded.size()), pugi::parse_default, pugi::encoding_utf8))
        return -1;
    const double ms = msSince(start);
    benchmark::DoNotOptimize(document.first_child().first_child());
    return ms;
#else
    Q_UNUSED(path);
    return -1;
#endif
}

void BM_LoadFeedCollection(benchmark::State &state)
{
    const int feeds = int(state.range(0));
    const CollectionFile &file = collectionFile(feeds);
    if (file.size <= 0) {
        state.SkipWithError("the collection file could not be written");
        return;
    }
    std::vector<double> ours, peer;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            TFeedCollection collection;
            collection.SetCollFileName(file.path);
            if (!collection.LoadFromFile() || collection.Count() != feeds) {
                state.SkipWithError("load failed");
                return;
            }
            benchmark::DoNotOptimize(&collection);
        }
        const double ms = msSince(start);
        ours.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        const double peerMs = peerLoadMs(file.path);
        if (peerMs >= 0)
            peer.push_back(peerMs);
    }
    state.counters["file_MB"] = double(file.size) / 1e6;
    state.counters["ours_ms"] = median(ours);
    if (!peer.empty()) {
        state.counters["peer_ms"] = median(peer);
        state.counters["ratio"] = median(ours) / median(peer);
    }
}
BENCHMARK(BM_LoadFeedCollection)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

struct ChildRun {
    double ms = -1;
    double cpuMs = -1;
    double maxRssMB = -1;
    double baseMB = -1;
};

// One load in a new process; `what` is "ours" or "peer".
ChildRun runChild(const char *what, const QString &path, bool cold)
{
    QProcess child;
    QStringList arguments = {QString::fromLatin1(what), path};
    if (cold)
        arguments << QStringLiteral("cold");
    child.start(QStringLiteral(HAVRION_COLLECTION_LOADER), arguments);
    ChildRun run;
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return run;
    static const QRegularExpression form(
        QStringLiteral("ms=([0-9.]+) cpu_ms=([0-9.]+) maxrss_kb=([0-9]+) base_kb=([0-9]+)"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(child.readAllStandardOutput()));
    if (match.hasMatch()) {
        run.ms = match.captured(1).toDouble();
        run.cpuMs = match.captured(2).toDouble();
        run.maxRssMB = match.captured(3).toDouble() / 1024.0;
        run.baseMB = match.captured(4).toDouble() / 1024.0;
    }
    return run;
}

// Arguments: feeds, cold file (0 or 1).
void BM_FreshProcessLoad(benchmark::State &state)
{
    const int feeds = int(state.range(0));
    const bool cold = state.range(1) != 0;
    const CollectionFile &file = collectionFile(feeds);
    if (file.size <= 0) {
        state.SkipWithError("the collection file could not be written");
        return;
    }
    std::vector<double> ours, oursCpu, oursRss, oursBase, peer, peerCpu, peerRss;
    for (auto _ : state) {
        const ChildRun run = runChild("ours", file.path, cold);
        if (run.ms < 0) {
            state.SkipWithError("the loading process failed");
            return;
        }
        ours.push_back(run.ms);
        oursCpu.push_back(run.cpuMs);
        oursRss.push_back(run.maxRssMB);
        oursBase.push_back(run.baseMB);
        state.SetIterationTime(run.ms / 1000.0);
        const ChildRun other = runChild("peer", file.path, cold);
        if (other.ms >= 0) {
            peer.push_back(other.ms);
            peerCpu.push_back(other.cpuMs);
            peerRss.push_back(other.maxRssMB);
        }
    }
    state.counters["file_MB"] = double(file.size) / 1e6;
    state.counters["ours_ms"] = median(ours);
    state.counters["ours_cpu_ms"] = median(oursCpu);
    state.counters["ours_maxrss_MB"] = median(oursRss);
    state.counters["ours_base_MB"] = median(oursBase);
    state.counters["ours_rss_per_file"] = median(oursRss) * 1024 * 1024 / double(file.size);
    if (!peer.empty()) {
        state.counters["peer_ms"] = median(peer);
        state.counters["peer_cpu_ms"] = median(peerCpu);
        state.counters["peer_maxrss_MB"] = median(peerRss);
        state.counters["ratio"] = median(ours) / median(peer);
        state.counters["cpu_ratio"] = median(oursCpu) / median(peerCpu);
    }
}
BENCHMARK(BM_FreshProcessLoad)
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1}})
    ->ArgNames({"feeds", "cold"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SaveFeedCollection(benchmark::State &state)
{
    QTemporaryDir folder;
    TFeedCollection collection;
    bench::fill(collection, int(state.range(0)));
    collection.SetCollFileName(folder.filePath(QStringLiteral("GlobalFeedCollection.xml")));
    for (auto _ : state)
        collection.SaveToFile();
}
BENCHMARK(BM_SaveFeedCollection)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Saving the collection of 20,000 feeds beside loading it, in turns: each turn loads the file
// into a new collection and saves that collection to a file of its own. The budget: the
// median of the save's time over the load's in the same turn, at most 1.5.
void BM_SaveBesideLoad(benchmark::State &state)
{
    constexpr int kFeeds = 20000;
    const CollectionFile &file = collectionFile(kFeeds);
    QTemporaryDir folder;
    const char *what = "save over load of 20,000 feeds, ratio";
    if (file.size <= 0 || !folder.isValid()) {
        bench::budgetNotMeasured(state, what, "the collection file could not be written");
        return;
    }
    std::vector<double> load, save, loadCpu, saveCpu, ratio;
    for (auto _ : state) {
        TFeedCollection collection;
        collection.SetCollFileName(file.path);
        bench::Stopwatch watch;
        if (!collection.LoadFromFile() || collection.Count() != kFeeds) {
            bench::budgetNotMeasured(state, what, "load failed");
            return;
        }
        const bench::Measured loaded = watch.elapsed();
        collection.SetCollFileName(folder.filePath(QStringLiteral("GlobalFeedCollection.xml")));
        watch = bench::Stopwatch();
        if (!collection.SaveToFile()) {
            bench::budgetNotMeasured(state, what, "save failed");
            return;
        }
        const bench::Measured saved = watch.elapsed();
        load.push_back(loaded.wallMs);
        save.push_back(saved.wallMs);
        loadCpu.push_back(loaded.cpuMs);
        saveCpu.push_back(saved.cpuMs);
        ratio.push_back(saved.wallMs / loaded.wallMs);
    }
    state.counters["load_ms"] = median(load);
    state.counters["save_ms"] = median(save);
    state.counters["load_cpu_ms"] = median(loadCpu);
    state.counters["save_cpu_ms"] = median(saveCpu);
    bench::budgetAtMost(state, what, "ratio", median(ratio), 1.5);
}
BENCHMARK(BM_SaveBesideLoad)->Iterations(7)->Unit(benchmark::kMillisecond);

// The generated file is what the program itself writes.
void BM_GeneratedFileIsTheSavedForm(benchmark::State &state)
{
    const CollectionFile &file = collectionFile(2000);
    QTemporaryDir folder;
    TFeedCollection collection;
    bench::fill(collection, 2000);
    collection.SetCollFileName(folder.filePath(QStringLiteral("GlobalFeedCollection.xml")));
    collection.SaveToFile();
    QFile saved(collection.CollFileName()), generated(file.path);
    if (!saved.open(QIODevice::ReadOnly) || !generated.open(QIODevice::ReadOnly) ||
        saved.readAll() != generated.readAll())
        state.SkipWithError("the generated file differs from the saved form");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_GeneratedFileIsTheSavedForm)->Iterations(1);

}  // namespace

HAVRION_BUDGET_MAIN()
