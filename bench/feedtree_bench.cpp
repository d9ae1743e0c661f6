// The growth of the feed-list tree with the number of feeds: one brand of 40,000 feeds, placed
// in the order that puts each one first, against one of 5,000, in turns (target: the large
// tree at most three times eight, the growth of the number of feeds, the median of the
// turns' ratios; placing each feed in a sorted run took sixty times and more).

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "budget.h"
#include "feeds/feedtree.h"

namespace havrion {
namespace {

constexpr int Small = 5000;
constexpr int Large = 8 * Small;

// Builds one tree of `count` feeds of the brand "Molen", each placed first; its time in ms
// (less the time the machine gave to other processes, see IterationTimes).
double treeMs(int count)
{
    bench::IterationTimes times;
    times.start();
    FeedListTreeBuilder builder(QStringLiteral("Groot"), QStringList());
    for (int i = 0; i < count; ++i) {
        FeedTreeEntry e;
        e.name = QStringLiteral("Voer %1").arg(count - i, 6, 10, QLatin1Char('0'));
        e.brand = QStringLiteral("Molen");
        e.groupOrder = 1;
        e.feedNumber = i + 1;
        builder.place(e);
    }
    const FeedListTreeNode root = builder.takeRoot();
    benchmark::DoNotOptimize(root.children.size());
    times.stop();
    return times.median();
}

void BM_OneBrandOfManyFeeds(benchmark::State &state)
{
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int turn = 0; turn < 5; ++turn) {
            const double small = treeMs(Small);
            const double large = treeMs(Large);
            ratios.push_back(large / std::max(small, 1e-3));
        }
    }
    std::sort(ratios.begin(), ratios.end());
    bench::budgetAtMost(state, "feed tree, 40,000 feeds over 5,000, ratio", "ratio", ratios[ratios.size() / 2], 3 * 8);
}

BENCHMARK(BM_OneBrandOfManyFeeds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BUDGET_MAIN()
