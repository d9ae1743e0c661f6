// Saving and loading a feed list of 2,000 feeds (33 analysis values each) as a ".hvf" file;
// the load and save together also in fresh processes, each beside its peer in a fresh process
// of its own, in turns: the same list as JSON read with QJsonDocument into plain structs (as
// the start's peer reads the save folder) and written back through a save file. The budget:
// the median of ours over the peer's, turn by turn, at most 1 (ours took about 0.6 of the peer).
// And the memory that reading the feeds of a large list takes, side by side and piece by piece,
// each in fresh processes: the peak resident memory and the peak address space above what the
// process held before the read. Budget: at most what the read's choice of its way counts on
// for that way (FeedsReadNeeds), which is where its figures come from.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "feeds/feedsreadway.h"
#include "feeds/forliste.h"
#include "foundation/sidebyside.h"
#include "freshrun.h"
#include "platform/processstart.h"
#include "savefolder_json.h"

namespace havrion {
namespace {

std::unique_ptr<TForListe> bigList(int feeds)
{
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(QStringLiteral("Groot"));
    for (int i = 0; i < feeds; ++i) {
        auto *feed = new TFor(list.get());
        feed->SetFornavn(QStringLiteral("Voer nummer %1").arg(i));
        feed->SetFortype(i % 12);
        feed->SetPris(0.25 + i * 0.001);
        feed->SetTildeltKg(i % 7);
        feed->SetBrand(i % 3 ? QStringLiteral("GENERIC") : QStringLiteral("Molen"));
        feed->SetUserText(QStringLiteral("Geanalyseerd in 2024"));
        feed->SetVendrelID(i);
        feed->SetFordeling({QStringLiteral("1,5"), QStringLiteral("2")});
        for (int a = 0; a < 33; ++a)
            feed->Analyser()->SetAnalyse(a, a * 1.25 + i * 0.01);
        feed->SynkTForInnlesteVerdierTilFFeedVerdier();
        list->Add(feed);
    }
    return list;
}

void BM_SaveFeedList2000(benchmark::State &state)
{
    QTemporaryDir dir;
    auto list = bigList(2000);
    const QString path = dir.filePath(QStringLiteral("Groot.hvf"));
    for (auto _ : state)
        static_cast<void>(list->writeToFile(path));
}
BENCHMARK(BM_SaveFeedList2000)->Unit(benchmark::kMillisecond);

void BM_LoadFeedList2000(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Groot.hvf"));
    static_cast<void>(bigList(2000)->writeToFile(path));
    for (auto _ : state) {
        TForListe list;
        static_cast<void>(list.LoadFromFile(path));
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_LoadFeedList2000)->Unit(benchmark::kMillisecond);

// Load and save in one process, first time.
const bench::FreshTask loadAndSave("load-save", [](const std::vector<std::string> &args) {
    PrepareProcess();  // as the program's main does
    const bench::Stopwatch watch;
    TForListe list;
    static_cast<void>(list.LoadFromFile(QString::fromStdString(args.at(0))));
    static_cast<void>(list.writeToFile(QString::fromStdString(args.at(1))));
    const bench::Measured m = watch.elapsed();
    if (list.Count() != 2000)
        throw std::runtime_error("feeds missing");
    return m;
});

// The peer: the list's JSON read into plain structs, and the document written back through a
// save file, in one process, first time.
const bench::FreshTask peerLoadAndSave("peer-load-save", [](const std::vector<std::string> &args) {
    PrepareProcess();
    const bench::Stopwatch watch;
    QFile in(QString::fromStdString(args.at(0)));
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the peer's list");
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    size_t feeds = 0;
    const bench::PeerObject list = bench::peerObject(document.object(), feeds);
    QSaveFile out(QString::fromStdString(args.at(1)));
    if (!out.open(QIODevice::WriteOnly) || out.write(document.toJson()) < 0 || !out.commit())
        throw std::runtime_error("cannot write the peer's list");
    const bench::Measured m = watch.elapsed();
    if (feeds != 2000)
        throw std::runtime_error("feeds missing");
    benchmark::DoNotOptimize(list);
    return m;
});

void BM_LoadAndSaveFeedList2000Fresh(benchmark::State &state)
{
    const char *what = "fresh load and save of 2,000-feed list over its JSON peer, ratio";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Groot.hvf"));
    static_cast<void>(bigList(2000)->writeToFile(path));
    const std::string copy = dir.filePath(QStringLiteral("Kopie.hvf")).toStdString();
    const QString json = dir.filePath(QStringLiteral("Groot.json"));
    const std::string jsonCopy = dir.filePath(QStringLiteral("Kopie.json")).toStdString();
    for (auto _ : state) {
        std::vector<double> ours, oursCpu, peer, ratio;
        try {
            QFile in(path);
            QFile out(json);
            const Result<ComponentBlock> block =
                in.open(QIODevice::ReadOnly) ? ParseComponentText(in.readAll(), path) : Fail(path);
            if (!block.ok() || !out.open(QIODevice::WriteOnly) ||
                out.write(QJsonDocument(bench::jsonOfBlock(*block)).toJson()) < 0)
                throw std::runtime_error("the peer's list could not be written");
            out.close();
            bench::writePreparedFilesToDisk();
            for (int turn = 0; turn < 15; ++turn) {
                const bench::Measured m = bench::runFresh("load-save", {path.toStdString(), copy});
                const bench::Measured p = bench::runFresh("peer-load-save", {json.toStdString(), jsonCopy});
                ours.push_back(m.wallMs);
                oursCpu.push_back(m.cpuMs);
                peer.push_back(p.wallMs);
                ratio.push_back(m.wallMs / p.wallMs);
            }
        } catch (const std::exception &e) {
            bench::budgetNotMeasured(state, what, e.what());
            return;
        }
        state.counters["fresh_ms"] = bench::median(ours);
        state.counters["fresh_cpu_ms"] = bench::median(oursCpu);
        state.counters["peer_ms"] = bench::median(peer);
        bench::budgetAtMost(state, what, "ratio", bench::median(ratio), 1.0);
    }
}
BENCHMARK(BM_LoadAndSaveFeedList2000Fresh)->Iterations(1)->Unit(benchmark::kMillisecond);

// A lean list of `feeds` feeds as the program writes it: a name, a type and a brand each, so
// that its file holds the fewest bytes for the feeds' objects (the most memory per byte).
std::unique_ptr<TForListe> leanList(int feeds)
{
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(QStringLiteral("Mager"));
    for (int i = 0; i < feeds; ++i) {
        auto *feed = new TFor(list.get());
        feed->SetFornavn(QStringLiteral("Voer %1").arg(i, 7, 10, QLatin1Char('0')));
        feed->SetFortype(1 + i % 11);
        feed->SetBrand(i % 2 ? QStringLiteral("GENERIC") : QStringLiteral("Molen"));
        list->Add(feed);
    }
    return list;
}

// The peak of the process's resident memory ("resident") or address space ("address") in MB
// above what it held before the read of the feeds of the file, in the way asked for:
// "side-by-side" (the feeds of a list read on demand, as a large list's open reads them) or
// "piece-by-piece" (the whole read, which reads the file a piece at a time).
const bench::FreshTask readFeeds("read-feeds", [](const std::vector<std::string> &args) {
    PrepareProcess();
    const QString file = QString::fromStdString(args.at(0));
    const bool sideBySide = args.at(1) == "side-by-side";
    const bool address = args.at(2) == "address";
    const double before = bench::statusFigureMb(address ? "VmSize:" : "VmRSS:");
    const bench::Stopwatch watch;
    TForListe list;
    int feeds = 0;
    if (sideBySide) {
        if (!list.LoadFromFileOnDemand(file, {}))
            throw std::runtime_error("the list could not be read");
        feeds = list.Count();
    } else {
        registerFeedListClasses();  // as the list's own reads do first
        if (!LoadComponentFromFile(list, file))
            throw std::runtime_error("the list could not be read");
        feeds = list.Count();
    }
    bench::Measured m = watch.elapsed();
    if (feeds <= 0 || list.FeedsPending())
        throw std::runtime_error("feeds missing");
    m.peakMb = (address ? bench::peakAddressSpaceMb() : bench::peakResidentMb()) - before;
    return m;
});

void BM_MemoryOfReadingAListsFeeds(benchmark::State &state)
{
    const int feeds = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mager.hvf"));
    if (!leanList(feeds)->writeToFile(path)) {
        state.SkipWithError("the list could not be written");
        return;
    }
    const qint64 bytes = QFileInfo(path).size();
    const int threads = SideBySideThreads(8);
    for (auto _ : state) {
        for (const char *way : {"side-by-side", "piece-by-piece"}) {
            const FeedsReadNeed need = FeedsReadNeeds(
                bytes, std::strcmp(way, "side-by-side") == 0 ? FeedsReadWay::SideBySide : FeedsReadWay::PieceByPiece,
                threads);
            for (const char *figure : {"resident", "address"}) {
                const std::string what = std::string("reading ") + std::to_string(feeds) + " lean feeds " + way +
                                         ", peak " + figure + " MB over the need counted on, ratio";
                double peak = 0;
                try {
                    for (int run = 0; run < 3; ++run)
                        peak = std::max(peak, bench::runFresh("read-feeds", {path.toStdString(), way, figure}).peakMb);
                } catch (const std::exception &e) {
                    bench::budgetNotMeasured(state, what, e.what());
                    return;
                }
                const double counted =
                    double(std::strcmp(figure, "address") == 0 ? need.addressSpace : need.resident) / (1024 * 1024);
                state.counters[std::string(way) + "_" + figure + "_MB"] = peak;
                state.counters[std::string(way) + "_" + figure + "_per_file_byte"] = peak * 1024 * 1024 / double(bytes);
                bench::budgetAtMost(state, what, (std::string(way) + "_" + figure + "_ratio").c_str(), peak / counted,
                                    1.0);
            }
        }
    }
    state.counters["file_MB"] = double(bytes) / (1024 * 1024);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_MemoryOfReadingAListsFeeds)->Arg(60000)->Arg(160000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
