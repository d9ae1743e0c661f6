// The feed-list window over a guaranty list of 2,000 feeds: opening it to a painted feed
// tree (budget: under 200 ms) and one selection click in the tree with the counts
// rewritten and the tree repainted (budget: under 16 ms). And over the guaranty list built
// from the benchmarks' collection of 20,000 feeds with all their nutrients, as the start
// builds it: opening it to a painted tree (budget: under 300 ms), and its first open after
// it was read from its file on demand, as the start leaves it (the feeds are read then;
// budget: under 300 ms too). As in the program, the event loop runs after each action until it
// has nothing left to do.
// Beside those, the first open of a user's large list read from its file on demand, generated
// with 20,000, 40,000 and 460,912 feeds (the last as large as the largest list a user met),
// half of them under one brand: the open reads the feeds and builds the tree. Budget: the
// 460,912 feeds at most 40 times the 20,000 (their number grows 23-fold; an open that grows
// with the square of a brand's feeds took minutes).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeView>

#include "budget.h"
#include "feedcollection_benchdata.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forlistestart.h"
#include "feeds/initfeedsystem.h"
#include "feeds_xml/feed.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/preferences.h"
#include "gui/guibench.h"
#include "horses/hest.h"
#include "widgets/windowmanager.h"
#include "windows/feedlist/forlistewindows.h"
#include "platform/processstart.h"

namespace havrion {
namespace {

// The feed at index `i` of a generated list, with that name, brand and category (an index
// into the ten categories): the rest follows from `i`, a few analyses each.
TFor *generatedFeed(int i, const QString &name, int category, const QString &brand)
{
    static const int categories[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    auto *feed = new TFor;
    feed->SetFornavn(name);
    feed->SetFortype(categories[category]);
    feed->SetBrand(brand);
    feed->SetKanIkkeEndres(i % 3 == 0);
    feed->SetKommersieltFor(i % 3 == 0 || i % 5 == 0);
    feed->SetTorrStoff(85 + i % 10);
    feed->SetNutrientValue(QStringLiteral("Energy"), 2.0 + (i % 13) * 0.1);
    feed->SetNutrientValue(QStringLiteral("Protein"), 80 + i % 50);
    return feed;
}

struct World {
    QTemporaryDir dir;
    QMdiArea *area = nullptr;
    std::unique_ptr<WindowManager> manager;
    std::unique_ptr<ForListeWindows> windows;
    std::unique_ptr<TForListe> list;

    World()
    {
        if (const Outcome tables =
                InitNationalTables(QStringLiteral(HAVRION_DATA_DIR "/Resources"), QLocale(QStringLiteral("nl_NL")));
            !tables)
            qFatal("%s", qPrintable(tables.error()));
        CreatePreferences();
        preferences().SetActiveSaveDirectory(dir.path() + QLatin1Char('/'));
        if (const auto organizer = GlobalNutrientOrganizer().LoadfromXMLFile(
                QStringLiteral(HAVRION_DATA_DIR "/Resources/NutrientOrganizer.xml"));
            !organizer)
            qFatal("%s", qPrintable(organizer.error()));
        registerHorseClasses();
        area = new QMdiArea;
        area->resize(1280, 900);
        area->show();
        manager = std::make_unique<WindowManager>(area, WindowServices(userMessages()));
        manager->install();
        windows = std::make_unique<ForListeWindows>(*manager);
        list = guarantyList(2000);
    }
    ~World()
    {
        windows.reset();
        m_collectionGuaranty.reset();
        delete area;
    }

    // Feeds of every category over 40 brands, the generic brand and the own feeds, with
    // a few analyses each.
    static std::unique_ptr<TForListe> guarantyList(int count)
    {
        auto list = std::make_unique<TForListe>();
        list->SetForlisteNavn(QStringLiteral("Garantie"));
        list->SetErGarantiForliste(true);
        for (int i = 0; i < count; ++i)
            list->Add(generatedFeed(i, QStringLiteral("Voer %1").arg(count - i, 4, 10, QLatin1Char('0')), i % 10,
                                    i % 7 == 0    ? GenericBrand
                                    : i % 11 == 0 ? MyFeedBrand
                                                  : QStringLiteral("Merk %1").arg(i % 40)));
        return list;
    }

    // The guaranty list of the collection of 20,000 feeds, made once.
    TForListe &collectionGuaranty()
    {
        if (!m_collectionGuaranty) {
            ResetGlobalFeedCollection();
            bench::fill(EnsureGlobalFeedCollection(), 20000);
            m_collectionGuaranty = MakeGarantiforliste(GuarantyFeedListName(31));
            m_collectionGuaranty->PrepareFeedList();
        }
        return *m_collectionGuaranty;
    }
    std::unique_ptr<TForListe> m_collectionGuaranty;

    static void paint(TForListeInfo *window)
    {
        bench::runUntilIdle();
        window->findChild<QTreeView *>(QStringLiteral("tvFeeds"))->viewport()->repaint();
    }
};

// Made in main, after the application object, and destroyed before it.
std::unique_ptr<World> g_world;

World &world()
{
    if (!g_world)
        g_world = std::make_unique<World>();
    return *g_world;
}

// Closes the list's window without its close question: the list as it stands counts as
// unchanged (kept as the window's start is, without hashing its feeds).
void closeWindow(TForListe &list)
{
    if (TForListeInfo *w = ForListeWindows::windowOf(list)) {
        KeepForListeStart(list);
        ForListeWindows::subWindowOf(w)->close();
        bench::runUntilIdle();
    }
}

void BM_OpenGuarantyListToPaintedTree(benchmark::State &state)
{
    World &w = world();
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        TForListeInfo *window = w.windows->open(*w.list);
        World::paint(window);
        times.stop();
        state.PauseTiming();
        closeWindow(*w.list);
        state.ResumeTiming();
    }
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "open 2,000-feed list window to painted tree, ms", "median_ms", times.median(), 200);
}
BENCHMARK(BM_OpenGuarantyListToPaintedTree)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_OpenCollectionGuarantyListToPaintedTree(benchmark::State &state)
{
    World &w = world();
    TForListe &list = w.collectionGuaranty();
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        TForListeInfo *window = w.windows->open(list);
        World::paint(window);
        times.stop();
        state.PauseTiming();
        closeWindow(list);
        state.ResumeTiming();
    }
    state.counters["feeds"] = list.AntallFor();
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "open 20,000-feed guaranty list window to painted tree, ms", "median_ms", times.median(),
                        300);
}
BENCHMARK(BM_OpenCollectionGuarantyListToPaintedTree)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Times each open of the list in `file`, to its painted window, as the program has the list
// after its start: read from its file on demand, so that the open also reads its feeds. When
// `feeds` is not negative, the open must show that many.
void timeFirstOpensReadOnDemand(benchmark::State &state, const QString &file, const char *what,
                                bench::IterationTimes &times, int feeds = -1)
{
    World &w = world();
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<TForListe>();
        const bool read = bool(list->LoadFromFileOnDemand(file, {}));
        // As the register takes it: counted as saved, its feeds kept as they are read.
        KeepForListeStart(*list);
        state.ResumeTiming();
        if (!read) {
            state.SkipWithError((std::string(what) + " could not be read").c_str());
            break;
        }
        times.start();
        TForListeInfo *window = w.windows->open(*list);
        World::paint(window);
        times.stop();
        state.PauseTiming();
        if (feeds >= 0 && list->AntallFor() != feeds)
            state.SkipWithError("feeds missing");
        closeWindow(*list);
        list.reset();
        bench::runUntilIdle();
        state.ResumeTiming();
    }
}

// The first open of the collection's guaranty list as the program has it after its start:
// read from its file on demand, so the open also reads its feeds (the figure above tells what
// reading them adds).
void BM_FirstOpenOfGuarantyListReadOnDemand(benchmark::State &state)
{
    World &w = world();
    const QString file = w.dir.filePath(QStringLiteral("guaranty-on-demand.hvf"));
    if (!w.collectionGuaranty().writeToFile(file)) {
        state.SkipWithError("the guaranty list could not be written");
        return;
    }
    bench::IterationTimes times;
    timeFirstOpensReadOnDemand(state, file, "the guaranty list", times);
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "first open of 20,000-feed guaranty list read on demand, ms", "median_ms",
                        times.median(), 300);
}
BENCHMARK(BM_FirstOpenOfGuarantyListReadOnDemand)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// A user's list of `count` feeds: half of them under one brand, the rest over a brand per
// thousand feeds, the generic brand and the own feeds; in every category, a few analyses
// each; the names descending, so that each feed of a brand comes before those placed earlier.
std::unique_ptr<TForListe> generatedList(int count)
{
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(QStringLiteral("Groot %1").arg(count));
    const int brands = std::max(1, count / 1000);
    for (int i = 0; i < count; ++i)
        list->Add(generatedFeed(i, QStringLiteral("Voer %1").arg(count - i, 7, 10, QLatin1Char('0')), (i / 2) % 10,
                                i % 2 == 0    ? QStringLiteral("Molen")
                                : i % 7 == 1  ? GenericBrand
                                : i % 11 == 1 ? MyFeedBrand
                                              : QStringLiteral("Merk %1").arg((i / 2) % brands)));
    return list;
}

// The file of the generated list of `count` feeds, written once.
QString generatedListFile(int count)
{
    static std::map<int, QString> files;
    QString &file = files[count];
    if (file.isEmpty()) {
        const QString path = world().dir.filePath(QStringLiteral("generated-%1.hvf").arg(count));
        if (generatedList(count)->writeToFile(path))
            file = path;
    }
    return file;
}

std::map<int, double> g_generatedOpenMs;

void BM_FirstOpenOfGeneratedListReadOnDemand(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString file = generatedListFile(count);
    if (file.isEmpty()) {
        state.SkipWithError("the generated list could not be written");
        return;
    }
    bench::IterationTimes times;
    timeFirstOpensReadOnDemand(state, file, "the generated list", times, count);
    state.counters["feeds"] = count;
    state.counters["file_mb"] = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    state.counters["wall_median_ms"] = times.wallMedian();
    g_generatedOpenMs[count] = times.median();
    if (count == 460912 && g_generatedOpenMs.count(20000))
        bench::budgetAtMost(state, "first open of 460,912-feed list over the 20,000-feed one, ratio", "ratio",
                            times.median() / g_generatedOpenMs[20000], 40);
}
BENCHMARK(BM_FirstOpenOfGeneratedListReadOnDemand)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_FirstOpenOfGeneratedListReadOnDemand)
    ->Arg(460912)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

void BM_SelectionClick(benchmark::State &state)
{
    World &w = world();
    TForListeInfo *window = w.windows->open(*w.list);
    auto *tree = window->findChild<QTreeView *>(QStringLiteral("tvFeeds"));
    World::paint(window);
    const QModelIndex feed = tree->model()
                                 ->match(tree->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Voer 1000"), 1,
                                         Qt::MatchExactly | Qt::MatchRecursive)
                                 .value(0);
    for (QModelIndex p = feed.parent(); p.isValid(); p = p.parent())
        tree->expand(p);
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        emit tree->clicked(feed);
        World::paint(window);
        times.stop();
    }
    closeWindow(*w.list);
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "selection click in feed-list window, ms", "median_ms", times.median(), 16);
}
BENCHMARK(BM_SelectionClick)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace havrion

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
    QTemporaryDir home;
    havrion::bench::useHome(home.path());
    int rc = 0;
    {
        QApplication app(argc, argv);
        rc = havrion::bench::runBenchmarks(argc, argv);
        havrion::g_world.reset();  // the windows go before the application object
    }
    return rc;
}
