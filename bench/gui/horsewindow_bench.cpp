// The horse window's response times (the budgets: opening the window of a horse with 20
// feeds to its first painted page under 150 ms; switching a page, with the recomputation
// and the report it shows, under 50 ms). Runs offscreen over the window tests' save folder.
// As in the program, the event loop runs after each action until it has nothing left to do
// (posted events, zero-time timers, deferred deletions): after an open or a switch inside
// the time, after a close outside it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>

#include "../budget.h"
#include "guibench.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
QString g_root;
QString testRoot() { return g_root; }
}  // namespace havrion::test

namespace havrion {

// The world with Blesen given 20 feeds (every one with kilos).
struct Bench {
    QTemporaryDir root;
    std::unique_ptr<test::WindowWorld> world;
    THest *horse = nullptr;
    Bench()
    {
        test::g_root = root.path();
        world = std::make_unique<test::WindowWorld>(root.path());
        world->mainWindow().resize(1280, 800);
        world->mainWindow().show();
        horse = world->world().horse(QStringLiteral("Blesen"));
        for (int i = horse->ForListe()->AntallFor(); i < 20; ++i) {
            test::FeedRow spec = test::kWorldFeeds[i % 3];
            const QByteArray name = QByteArray(spec.name) + ' ' + QByteArray::number(i);
            spec.name = name.constData();
            spec.kg = 0.25 + 0.05 * i;
            horse->ForListe()->Add(test::makeWorldFeed(spec));
        }
        horse->LagrehestiStallen();
    }

    TfrmHorseInfo *open()
    {
        horse->OpprettfrmHorseInfo();
        TfrmHorseInfo *w = HorseWindowOf(horse);
        w->parentWidget()->repaint();
        bench::runUntilIdle();
        return w;
    }
    void close(TfrmHorseInfo *w)
    {
        horse->StartChecksum = horse->CheckSum();
        w->parentWidget()->close();
        bench::runUntilIdle();
    }
};

std::unique_ptr<Bench> g_bench;

Bench &benchWorld()
{
    if (!g_bench)
        g_bench = std::make_unique<Bench>();
    return *g_bench;
}

void BM_OpenHorseWindowWith20Feeds(benchmark::State &state)
{
    Bench &b = benchWorld();
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        TfrmHorseInfo *w = b.open();
        times.stop();
        state.PauseTiming();
        if (!w) {
            bench::budgetNotMeasured(state, "open horse window, ms", "the window did not open");
            return;
        }
        b.close(w);
        state.ResumeTiming();
    }
    bench::budgetAtMost(state, "open horse window, ms", "median_ms", times.median(), 150);
}
BENCHMARK(BM_OpenHorseWindowWith20Feeds)->Unit(benchmark::kMillisecond);

// The first visit of a newly opened window to the ration page (its first recomputation,
// reports and painting); the window is opened and closed outside the timing.
void BM_FirstVisitToTheRationPage(benchmark::State &state)
{
    Bench &b = benchWorld();
    for (auto _ : state) {
        state.PauseTiming();
        TfrmHorseInfo *w = b.open();
        QCoreApplication::processEvents();
        auto *pcForm = w->findChild<QTabWidget *>(QStringLiteral("pcForm"));
        auto *pcForing = w->findChild<QTabWidget *>(QStringLiteral("pcForing"));
        QWidget *tsForplan = w->findChild<QWidget *>(QStringLiteral("tsForplan"));
        QWidget *tsFeeds = w->findChild<QWidget *>(QStringLiteral("tsFeedsAndfeeding"));
        {
            const QSignalBlocker q(pcForing);
            pcForing->setCurrentWidget(tsForplan);
        }
        state.ResumeTiming();
        pcForm->setCurrentWidget(tsFeeds);
        w->parentWidget()->repaint();
        state.PauseTiming();
        b.close(w);
        // As the program does between the user's actions, the event loop runs: no posted
        // events pile up for the next repetition.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstVisitToTheRationPage)->Unit(benchmark::kMillisecond);

// Switches between the ration page and the requirements page; each switch recomputes,
// writes the page's report files and shows one.
void BM_SwitchPage(benchmark::State &state)
{
    Bench &b = benchWorld();
    TfrmHorseInfo *w = b.open();
    auto *pcForm = w->findChild<QTabWidget *>(QStringLiteral("pcForm"));
    auto *pcForing = w->findChild<QTabWidget *>(QStringLiteral("pcForing"));
    auto *pcHest = w->findChild<QTabWidget *>(QStringLiteral("pcHest"));
    QWidget *tsForplan = w->findChild<QWidget *>(QStringLiteral("tsForplan"));
    QWidget *tsRequirements = w->findChild<QWidget *>(QStringLiteral("tsRequirements"));
    QWidget *tsHest = w->findChild<QWidget *>(QStringLiteral("tsHest"));
    QWidget *tsFeeds = w->findChild<QWidget *>(QStringLiteral("tsFeedsAndfeeding"));
    {
        const QSignalBlocker q1(pcForing), q2(pcHest);
        pcForing->setCurrentWidget(tsForplan);
        pcHest->setCurrentWidget(tsRequirements);
    }
    bool feeding = false;
    bench::IterationTimes times;
    for (auto _ : state) {
        times.start();
        feeding = !feeding;
        pcForm->setCurrentWidget(feeding ? tsFeeds : tsHest);
        w->parentWidget()->repaint();
        bench::runUntilIdle();
        times.stop();
    }
    b.close(w);
    bench::budgetAtMost(state, "switch horse window page, ms", "median_ms", times.median(), 50);
}
BENCHMARK(BM_SwitchPage)->Unit(benchmark::kMillisecond);

}  // namespace havrion

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home.path() + QStringLiteral("/Documents")));
    int rc = 0;
    {
        QApplication app(argc, argv);
        rc = havrion::bench::runBenchmarks(argc, argv);
        havrion::g_bench.reset();  // the windows go before the application object
    }
    return rc;
}
