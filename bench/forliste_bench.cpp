// Saving and loading a feed list of 2,000 feeds (33 analysis values each) as a ".hvf" file;
// the load and save together also in fresh processes, each beside its peer in a fresh process
// of its own, in turns: the same list as JSON read with QJsonDocument into plain structs (as
// the start's peer reads the save folder) and written back through a save file. The budget:
// the median of ours over the peer's, turn by turn, at most 1 (ours took about 0.6 of the peer).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include "feeds/forliste.h"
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

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
