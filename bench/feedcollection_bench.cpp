// Loading and saving the global feed collection file: 20,000 feeds with the 32 stored
// nutrients each (Base64 file, Windows-1252 text, about 60 MB of XML).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "feeds/feedcollection.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/usermessages.h"

using namespace havrion;

namespace {

constexpr int kFeeds = 20000;

void fill(TFeedCollection &collection)
{
    for (int k = 0; k < kFeeds; ++k) {
        auto feed = std::make_shared<TFeed>();
        const int number = k % 10 == 0 ? -(k + 1) : k + 1;
        feed->SetFeedName(QStringLiteral("Feed %1 & mix").arg(k));
        feed->SetVendrelID(number);
        feed->BrandID = k % 50;
        feed->SetOrigin(k % 2 ? 31 : 44);
        feed->SetFeedType(TFeedType(k % 10));
        feed->SetDryMatter(85 + k % 10);
        feed->SetUserText(QStringLiteral("Typical composition, batch %1").arg(k));
        feed->SetFeedUrl(QStringLiteral("http://feeds.example/%1").arg(k));
        feed->SetLastUpDated(QDateTime(QDate(2024, 1 + k % 12, 1 + k % 28), QTime(k % 24, k % 60)));
        for (int i = 0; i < OldAnalysisCount; ++i) {
            if (i == CalciumPhosphorusIndex)
                continue;
            const QString name = QString::fromLatin1(OldAnalysisNames[size_t(i)]);
            feed->AddNutrient(name, TNutrient(name, (k % 97) * 1.37 + i * 11.5, TNutrientSource(i % 3)));
        }
        collection.AddFeed(number, std::move(feed));
    }
}

struct CollectionFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("GlobalFeedCollection.xml"));
    qint64 size = 0;

    CollectionFile()
    {
        TFeedCollection collection;
        fill(collection);
        collection.SetCollFileName(path);
        collection.SaveToFile();
        size = QFileInfo(path).size();
    }
};

void BM_LoadFeedCollection(benchmark::State &state)
{
    static CollectionFile file;
    for (auto _ : state) {
        TFeedCollection collection;
        collection.SetCollFileName(file.path);
        if (!collection.HasSavedEncryptedCollectionFile() || !collection.LoadFromFile() ||
            collection.Count() != kFeeds)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(&collection);
    }
    state.counters["file_bytes"] = double(file.size);
    state.counters["feeds"] = kFeeds;
}
BENCHMARK(BM_LoadFeedCollection)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_SaveFeedCollection(benchmark::State &state)
{
    QTemporaryDir folder;
    TFeedCollection collection;
    fill(collection);
    collection.SetCollFileName(folder.filePath(QStringLiteral("GlobalFeedCollection.xml")));
    for (auto _ : state)
        collection.SaveToFile();
}
BENCHMARK(BM_SaveFeedCollection)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
