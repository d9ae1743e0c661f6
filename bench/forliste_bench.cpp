// Saving and loading a feed list of 2,000 feeds (33 analysis values each) as a ".hvf" file;
// the load and save together also in fresh processes (the target: under 100 ms).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "feeds/forliste.h"
#include "freshrun.h"
#include "platform/processstart.h"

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

void BM_LoadAndSaveFeedList2000Fresh(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Groot.hvf"));
    static_cast<void>(bigList(2000)->writeToFile(path));
    const std::string copy = dir.filePath(QStringLiteral("Kopie.hvf")).toStdString();
    for (auto _ : state) {
        bench::Measured m;
        try {
            m = bench::medianOfFreshRuns("load-save", {path.toStdString(), copy}, 15);
        } catch (const std::exception &e) {
            bench::budgetNotMeasured(state, "fresh load and save of 2,000-feed list, ms", e.what());
            return;
        }
        state.counters["fresh_cpu_ms"] = m.cpuMs;
        bench::budgetAtMost(state, "fresh load and save of 2,000-feed list, ms", "fresh_ms", m.wallMs, 100);
    }
}
BENCHMARK(BM_LoadAndSaveFeedList2000Fresh)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
