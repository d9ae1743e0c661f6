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
#include "shell/shellstyle.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowworld.h"
#include "platform/processstart.h"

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
        InstallShellStyle();  // the program's look, as the program paints its windows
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
        if (const Outcome saved = horse->LagrehestiStallen(); !saved)
            qFatal("%s", qPrintable(saved.error()));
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
        horse->TakeStartChecksum();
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
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "open horse window, ms", "median_ms", times.median(), 150);
}
BENCHMARK(BM_OpenHorseWindowWith20Feeds)->Unit(benchmark::kMillisecond);

// Every page of the window, as the user reaches it: the page control above it and the
// pages above that.
constexpr const char *kPages[] = {
    "tsHesteInformasjon",  "tsVekt",          "tsTrening",          "tsRequirements", "tsSelectFeeds",
    "tsAllocateFeed",      "tsForplan",       "tsNutrientGraphics", "tsMealSheet",    "tsOptimize",
    "tsHesteOpplysninger", "tsReportSummary", "tsTreatments",       "tsShop",
};

// The page control a page sits in (the tab widget above its stack).
QTabWidget *tabsOf(QWidget *page)
{
    return qobject_cast<QTabWidget *>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
}

// Puts the window on its way to the page without visiting anything: the page is made
// current in every page control below the one the user then clicks (those controls are not
// shown yet, their signals are held back). Returns the tab the user clicks, nullptr when
// the page is already shown (the window opened on it) or not offered (its tab hidden).
QWidget *prepareVisit(QWidget *page, QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *p = page; p && p != window; p = p->parentWidget())
        if (tabsOf(p))
            chain.prepend(p);
    QWidget *clicked = nullptr;
    for (QWidget *p : chain) {
        QTabWidget *tabs = tabsOf(p);
        if (!tabs->isTabVisible(tabs->indexOf(p)))
            return nullptr;
        if (clicked) {
            const QSignalBlocker quiet(tabs);
            tabs->setCurrentWidget(p);
        } else if (tabs->currentWidget() != p) {
            clicked = p;
        }
    }
    return clicked;
}

// The first visit of a newly opened window to one page (its first recomputation, reports
// and painting, and what the event loop then does); the window is opened and closed outside
// the timing. The page the window opens on is visited by the opening (its own budget); a
// page whose tab is not offered in this window (optimiser, shop) is not timed.
void BM_FirstVisitToPage(benchmark::State &state)
{
    Bench &b = benchWorld();
    const char *name = kPages[state.range(0)];
    state.SetLabel(name);
    const std::string what = std::string("first visit to horse page ") + name + ", ms";
    bench::IterationTimes times;
    for (auto _ : state) {
        TfrmHorseInfo *w = b.open();
        QWidget *page = w ? w->findChild<QWidget *>(QLatin1String(name)) : nullptr;
        QWidget *clicked = page ? prepareVisit(page, w) : nullptr;
        if (clicked) {
            times.start();
            tabsOf(clicked)->setCurrentWidget(clicked);
            w->parentWidget()->repaint();
            bench::runUntilIdle();
            times.stop();
        }
        if (w)
            b.close(w);
        if (!page) {
            bench::budgetNotMeasured(state, what, "the window or its page is missing");
            return;
        }
        if (!clicked) {
            state.SetLabel(std::string(name) + " (not timed: shown at opening or not offered)");
            continue;
        }
    }
    if (times.median() == 0)
        return;
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, what, "median_ms", times.median(), 50);
}
BENCHMARK(BM_FirstVisitToPage)
    ->DenseRange(0, int(std::size(kPages)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(11);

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
    state.counters["wall_median_ms"] = times.wallMedian();
    bench::budgetAtMost(state, "switch horse window page, ms", "median_ms", times.median(), 50);
}
BENCHMARK(BM_SwitchPage)->Unit(benchmark::kMillisecond);

}  // namespace havrion

int main(int argc, char **argv)
{
    havrion::PrepareProcess();  // as the program's main does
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
