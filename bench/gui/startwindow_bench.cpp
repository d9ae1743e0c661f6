// The start command through the real windows, offscreen and offline, over a save folder of
// n stables of 10 horses (the benchmarks' save folder: 50 feed lists of 200 feeds, a
// collection of 20,000 feeds): from the user's Start on the splash to an idle main window,
// the progress window included, in a fresh process each time. Targets: 100 stables under
// 1 s, 1,000 stables under 5 s, growing linearly with the number of stables; the run
// checks the three as budgets (scripts/bench fails when one is missed).
//
//   ./startwindow_bench                                   the table for 10, 100, 300, 1,000 stables
//   ./startwindow_bench --fresh prepare <home> <stables>  a home with its save folder
//   ./startwindow_bench --fresh start <home>              one start (prints ms)
//   HAVRION_BENCH_STEPS=1 ./startwindow_bench --fresh start <home>   with the progress window's state
//   ./startwindow_bench --fresh windows <home> [<n>]      memory after the start and after n horse windows
//   ./startwindow_bench --fresh guaranty <home> [at-once] the guaranty list's first open from the tree
//   ./startwindow_bench --fresh ticks <home>              the longest gap between timer ticks while
//                                                         the guaranty list is read ahead (prints ms)
//
// And the guaranty list's first open as a user meets it after that start (10 stables): a
// double-click on its node in the main window's tree, to its window shown and painted, the
// list's 20,000 feeds read from its file then (target: under 300 ms; median of fresh runs,
// less the time a busy machine kept the thread from a core), both after the read ahead has had
// the time the user takes to find the node, and at once, as soon as the main window is idle.
//
// And how well the program answers while it reads that list's feeds ahead after the start (a
// piece between the user's events): the longest time between two ticks of a 10 ms timer from
// the start's end until the feeds are read (budget: 100 ms, median of fresh runs; a read of
// the whole list in one go holds the timer back far longer).

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <map>

#include "../freshrun.h"
#include "../savefolder_benchdata.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "guibench.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "platform/httpclient.h"
#include "platform/processstart.h"
#include "feeds/forliste.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "shell/frmsplash.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "shell/programblock.h"
#include "support/scriptedmessages.h"
#include "widgets/clicklabel.h"
#include "windows/common/frmprogress.h"
#include "windows/common/sharedwindows.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsewindowmanager.h"

namespace havrion {
namespace {

// The program up to its splash, as its main does it, offline: the web service's address is
// a loopback port that nothing listens on (port 9 of 127.0.0.1 refuses at once).
struct Program {
    explicit Program(const std::string &home)
    {
        PrepareProcess();
        bench::useHome(QString::fromStdString(home));
        app = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName(QStringLiteral("havrion"));
        QApplication::setApplicationVersion(ProgramVersionText());
        WebServiceSettings web = webServiceSettings();
        web.productionRoot = QStringLiteral("http://127.0.0.1:9/");
        setWebServiceSettings(web);
        SetServerChoice(ProductionServer);
        if (!BeginProgramStart(QLocale(QStringLiteral("nl_NL")), userMessages()).ok())
            throw std::runtime_error("no national tables");
        block = std::make_unique<ProgramBlock>();
        if (!block->started())
            throw std::runtime_error("the start ended the program");
        frmSplash().show();
        bench::runUntilIdle();
    }
    ~Program()
    {
        block.reset();
        DestroyPreferences();
        EndProgramStart();
    }
    // The user's Start, to an idle main window; its wall and CPU time.
    bench::Measured start()
    {
        const bench::Stopwatch watch;
        emit frmSplash().findChild<TClickLabel *>(QStringLiteral("lblStart"))->clicked();
        bench::runUntilIdle();
        const bench::Measured m = watch.elapsed();
        if (!frmMain().isVisible())
            throw std::runtime_error("the main window is not shown");
        return m;
    }
    // The start as above, its progress window dismissed, and the program idle again: where a
    // measure of what comes after the start begins.
    void startAndSettle()
    {
        start();
        progress().dismiss();
        bench::runUntilIdle();
    }

    int argc = 1;
    char name[8] = "havrion";
    char *argv[2] = {name, nullptr};
    test::ScriptedMessages messages;  // the offline message is recorded, not shown
    std::unique_ptr<QApplication> app;
    std::unique_ptr<ProgramBlock> block;
};

// A home whose save folder holds n stables: a first run seeds the data folder and the
// preferences, the folder is written under them, and one start settles it (the guaranty
// list is built), as on a user's machine after the program's first run.
// The register's guaranty list, or null.
TForListe *guarantyList()
{
    TForListe *guaranty = nullptr;
    for (TForListe *list : frmMain().Register().GlobaleForlister())
        if (list->ErGarantiForliste())
            guaranty = list;
    return guaranty;
}

const bench::FreshTask prepareTask("prepare", [](const std::vector<std::string> &args) {
    const bench::Stopwatch watch;
    {
        Program program(args.at(0));
        registerStableClasses();
        bench::writeSaveFolder(std::stoi(args.at(1)));
    }
    return watch.elapsed();
});

const bench::FreshTask startTask("start", [](const std::vector<std::string> &args) {
    Program program(args.at(0));
    bench::Measured m = program.start();
    // The process's own peak resident memory, read in the process.
    m.peakMb = bench::peakResidentMb();
    if (frmMain().isVisible() && qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS"))
        std::fprintf(stderr,
                     "stables %d, progress window %s, peak resident %.1f MB, peak address space %.1f MB, "
                     "messages: %s\n",
                     frmMain().Register().AntallStallerRegistrert(), frmProgress().isVisible() ? "open" : "closed",
                     m.peakMb, bench::peakAddressSpaceMb(),
                     qPrintable(program.messages.texts().join(QStringLiteral(" | "))));
    return m;
});

// The process's resident memory and the heap bytes in use, in MB.
struct Memory {
    double residentMb = 0;
    double heapMb = 0;
};

Memory memoryNow()
{
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                m.residentMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    m.heapMb = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
    return m;
}

// After the start, the windows of ten horses (of ten stables) opened, shown and closed one
// after the other, each time back to an idle main window: what the run keeps. Prints the
// memory after the start and after the windows; the measured figure is the growth of the
// resident memory in per cent (the target: under 10).
const bench::FreshTask windowsTask("windows", [](const std::vector<std::string> &args) {
    Program program(args.at(0));
    program.startAndSettle();
    const Memory before = memoryNow();
    const QList<TStall *> stables = frmMain().Register().Staller();
    const int windows = args.size() > 1 ? std::stoi(args.at(1)) : 10;
    for (int i = 0; i < windows && !stables.isEmpty(); ++i) {
        THest *horse = stables.at((i * 29) % stables.size())->Hester().value(0);
        if (!horse)
            continue;
        horse->OpprettfrmHorseInfo();
        bench::runUntilIdle();
        TfrmHorseInfo *window = HorseWindowOf(horse);
        if (!window)
            throw std::runtime_error("no horse window");
        horse->TakeStartChecksum();
        window->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench::runUntilIdle();
    }
    const Memory after = memoryNow();
    std::fprintf(stderr,
                 "after the start: %.1f MB resident, %.1f MB heap in use; after the horse windows: %.1f MB "
                 "resident, %.1f MB heap in use\n",
                 before.residentMb, before.heapMb, after.residentMb, after.heapMb);
    bench::Measured m;
    m.wallMs = (after.residentMb - before.residentMb) / before.residentMb * 100.0;
    m.cpuMs = (after.heapMb - before.heapMb) / before.heapMb * 100.0;
    m.peakMb = after.residentMb;
    return m;
});

// The event loop as it runs while the user looks for the list in the tree, until the list's
// feeds are read or the user has found it (3 s): the program reads them then, a piece between
// the user's events; what is not read by then is read by the open, and counts there. Its time, and the longest pass of the loop meanwhile (the longest the program did
// not answer the user), in ms.
struct ReadAhead {
    double wallMs = 0;
    double longestPassMs = 0;
};

ReadAhead readAheadWhileTheUserLooks(const TForListe &list)
{
    ReadAhead r;
    const bench::Stopwatch watch;
    QElapsedTimer pass;
    int passes = 0;
    QObject context;
    // The loop does not wait between pieces: from one wait to the next is one pass (the first
    // includes the wait before the read begins).
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &context,
        [&] {
            if (++passes > 2)
                r.longestPassMs = std::max(r.longestPassMs, double(pass.nsecsElapsed()) / 1e6);
            pass.restart();
        },
        Qt::DirectConnection);
    QElapsedTimer limit;
    limit.start();
    while (list.FeedsPending() && limit.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    r.wallMs = watch.elapsed().wallMs;
    return r;
}

// After the start, the guaranty list's first open as the user opens it: a double-click on its
// node in the main window's tree, to an idle program with the list's window shown and its feed
// tree painted. Finding the node takes the user a moment, in which the program reads the
// list's feeds.
const bench::FreshTask guarantyTask("guaranty", [](const std::vector<std::string> &args) {
    Program program(args.at(0));
    program.startAndSettle();
    TForListe *guaranty = guarantyList();
    auto *tree = frmMain().findChild<MainTree *>(QStringLiteral("tvAll"));
    if (!guaranty || !tree)
        throw std::runtime_error("no guaranty list in the tree");
    // "at-once": the double-click as soon as the window is idle, before the read begins (the
    // open reads every feed then).
    const bool atOnce = args.size() > 1 && args.at(1) == "at-once";
    const ReadAhead ahead = atOnce ? ReadAhead{} : readAheadWhileTheUserLooks(*guaranty);
    const QModelIndex node = tree->registerModel()->indexOf(guaranty);
    const long long waitedBefore = bench::runQueueWaitNs();
    const bench::Stopwatch watch;
    emit tree->doubleClicked(node);
    bench::runUntilIdle();
    TForListeInfo *window = ForListeWindows::windowOf(*guaranty);
    if (!window || !window->isVisible())
        throw std::runtime_error("the guaranty list's window is not shown");
    window->findChild<QTreeView *>(QStringLiteral("tvFeeds"))->viewport()->repaint();
    bench::Measured m = watch.elapsed();
    m.waitedMs = double(bench::runQueueWaitNs() - waitedBefore) / 1e6;
    m.peakMb = bench::peakResidentMb();
    if (qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS"))
        std::fprintf(stderr,
                     "guaranty list of %d feeds opened, peak resident %.1f MB; its feeds read after the start "
                     "in %.1f ms, the longest pass of the event loop meanwhile %.1f ms\n",
                     guaranty->AntallFor(), m.peakMb, ahead.wallMs, ahead.longestPassMs);
    return m;
});

// The longest time between two ticks of a 10 ms timer, in ms, from now until the list's
// feeds are read (5 s at most) and the timer has ticked once more after that: the longest the
// program kept the user waiting while it read them.
double longestTickGapUntilRead(const TForListe &list)
{
    QTimer tick;
    tick.setInterval(10);
    QElapsedTimer since;
    double longest = 0;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, double(since.nsecsElapsed()) / 1e6);
        since.restart();
        ++ticks;
    });
    since.start();
    tick.start();
    QElapsedTimer limit;
    limit.start();
    while (list.FeedsPending() && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The gap that holds the last piece ends at the next tick.
    const int before = ticks;
    while (ticks == before && limit.elapsed() < 6000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (list.FeedsPending())
        throw std::runtime_error("the guaranty list's feeds were not read within 5 s");
    return longest;
}

// After the start, the event loop as it runs while the user does nothing, the program reading
// the guaranty list's feeds ahead: the longest gap between two ticks of a 10 ms timer (wall
// time), and the time the thread waited for a core meanwhile.
const bench::FreshTask ticksTask("ticks", [](const std::vector<std::string> &args) {
    Program program(args.at(0));
    program.startAndSettle();
    const TForListe *guaranty = guarantyList();
    if (!guaranty || !guaranty->FeedsPending())
        throw std::runtime_error("no guaranty list left to read after the start");
    const long long waitedBefore = bench::runQueueWaitNs();
    bench::Measured m;
    m.wallMs = longestTickGapUntilRead(*guaranty);
    m.waitedMs = double(bench::runQueueWaitNs() - waitedBefore) / 1e6;
    if (qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS"))
        std::fprintf(stderr, "guaranty list of %d feeds read ahead; longest gap between 10 ms ticks %.1f ms\n",
                     guaranty->AntallFor(), m.wallMs);
    return m;
});

// The median start of each folder size measured so far in this run, by number of stables.
std::map<int, double> &startWallMs()
{
    static std::map<int, double> measured;
    return measured;
}

void BM_StartThroughTheWindows(benchmark::State &state)
{
    const int stables = int(state.range(0));
    QTemporaryDir home(bench::benchFolderPattern(QStringLiteral("startwindow_bench")));
    const std::string folder = home.path().toStdString();
    bench::runFresh("prepare", {folder, std::to_string(stables)});
    bench::runFresh("start", {folder});  // settles the folder (the guaranty list is built)
    bench::writePreparedFilesToDisk();
    bench::Measured m;
    for (auto _ : state) {
        m = bench::medianOfFreshRuns("start", {folder}, 3);
        state.SetIterationTime(m.wallMs / 1000.0);
    }
    state.counters["cpu_ms"] = m.cpuMs;
    state.counters["ms_per_stable"] = m.wallMs / stables;
    state.counters["peak_MB"] = m.peakMb;
    const std::string what = "start to an idle main window, " + std::to_string(stables) + " stables, ms";
    if (stables == 100)
        bench::budgetAtMost(state, what, "wall_ms", m.wallMs, 1000);
    else if (stables == 1000)
        bench::budgetAtMost(state, what, "wall_ms", m.wallMs, 5000);
    else
        state.counters["wall_ms"] = m.wallMs;
    // Linear in the number of stables: from 100 to 1,000 stables the time grows at most as
    // the number of stables to the power 1.1 (a fixed part makes a linear start grow less).
    startWallMs()[stables] = m.wallMs;
    if (stables == 1000 && startWallMs().count(100) && startWallMs()[100] > 0)
        bench::budgetAtMost(state, "start growth exponent from 100 to 1,000 stables", "growth_exponent",
                            std::log(m.wallMs / startWallMs()[100]) / std::log(10.0), 1.1);
}
// The growth of memory over ten horse windows after a start over 300 stables: resident
// memory and heap in use, in per cent of what they were after the start.
void BM_TenHorseWindowsAfterTheStart(benchmark::State &state)
{
    QTemporaryDir home(bench::benchFolderPattern(QStringLiteral("startwindow_bench")));
    const std::string folder = home.path().toStdString();
    bench::runFresh("prepare", {folder, std::to_string(state.range(0))});
    bench::runFresh("start", {folder});
    bench::Measured m;
    for (auto _ : state) {
        m = bench::runFresh("windows", {folder});
        state.SetIterationTime(1e-3);
    }
    state.counters["resident_growth_pct"] = m.wallMs;
    state.counters["heap_growth_pct"] = m.cpuMs;
    state.counters["resident_MB"] = m.peakMb;
}
// A home of 10 stables, settled by one start (the guaranty list is built) and on disk.
void prepareTenStables(const std::string &folder)
{
    bench::runFresh("prepare", {folder, "10"});
    bench::runFresh("start", {folder});
    bench::writePreparedFilesToDisk();
}

// The guaranty list's first open from the tree after a start over 10 stables, in fresh
// processes (each starts the program, then opens the list once).
void BM_FirstGuarantyOpenFromTheTree(benchmark::State &state)
{
    QTemporaryDir home(bench::benchFolderPattern(QStringLiteral("startwindow_bench")));
    const std::string folder = home.path().toStdString();
    const std::string what = "first open of the guaranty list from the tree after the start, ms";
    // As the other response budgets: each open's wall-clock time less the time its thread
    // stood ready to run while other processes had every core; the wall-clock median beside it.
    std::vector<double> own;
    std::vector<double> wall;
    std::vector<double> cpu;
    double peak = 0;
    try {
        prepareTenStables(folder);
        for (auto _ : state) {
            for (int i = 0; i < 5; ++i) {
                const bench::Measured m = bench::runFresh("guaranty", {folder});
                own.push_back(std::max(0.0, m.wallMs - m.waitedMs));
                wall.push_back(m.wallMs);
                cpu.push_back(m.cpuMs);
                peak = std::max(peak, m.peakMb);
            }
            state.SetIterationTime(bench::median(wall) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what, e.what());
        return;
    }
    state.counters["cpu_ms"] = bench::median(cpu);
    state.counters["peak_MB"] = peak;
    state.counters["wall_median_ms"] = bench::median(wall);
    bench::budgetAtMost(state, what, "median_ms", bench::median(own), 300);
}
BENCHMARK(BM_FirstGuarantyOpenFromTheTree)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// While the program reads the guaranty list's feeds ahead after a start over 10 stables, the
// longest gap between two ticks of a 10 ms timer, in fresh processes (median of five). The
// budget is absolute, with room for a busy machine: the user's clicks and keys wait no longer
// than that for the program.
void BM_LongestWaitWhileReadingAhead(benchmark::State &state)
{
    QTemporaryDir home(bench::benchFolderPattern(QStringLiteral("startwindow_bench")));
    const std::string folder = home.path().toStdString();
    const std::string what = "longest gap between 10 ms timer ticks while the guaranty list is read ahead, ms";
    std::vector<double> gaps;
    std::vector<double> waited;
    try {
        prepareTenStables(folder);
        for (auto _ : state) {
            for (int i = 0; i < 5; ++i) {
                const bench::Measured m = bench::runFresh("ticks", {folder});
                gaps.push_back(m.wallMs);
                waited.push_back(m.waitedMs);
            }
            state.SetIterationTime(bench::median(gaps) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what, e.what());
        return;
    }
    state.counters["longest_gap_max_ms"] = *std::max_element(gaps.begin(), gaps.end());
    state.counters["core_wait_median_ms"] = bench::median(waited);
    bench::budgetAtMost(state, what, "median_ms", bench::median(gaps), 100);
}
BENCHMARK(BM_LongestWaitWhileReadingAhead)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The open at once after the start, before the program has read any of the list's feeds:
// the user who goes to the list first meets it so (the read ahead has it done only some
// tenths of a second after the start). The same budget as the open after the read ahead.
void BM_GuarantyOpenAtOnceAfterTheStart(benchmark::State &state)
{
    QTemporaryDir home(bench::benchFolderPattern(QStringLiteral("startwindow_bench")));
    const std::string folder = home.path().toStdString();
    const std::string what = "first open of the guaranty list at once after the start, ms";
    std::vector<double> own;
    std::vector<double> wall;
    std::vector<double> cpu;
    double peak = 0;
    try {
        prepareTenStables(folder);
        for (auto _ : state) {
            for (int i = 0; i < 7; ++i) {
                const bench::Measured m = bench::runFresh("guaranty", {folder, "at-once"});
                own.push_back(std::max(0.0, m.wallMs - m.waitedMs));
                wall.push_back(m.wallMs);
                cpu.push_back(m.cpuMs);
                peak = std::max(peak, m.peakMb);
            }
            state.SetIterationTime(bench::median(wall) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what, e.what());
        return;
    }
    state.counters["cpu_ms"] = bench::median(cpu);
    state.counters["peak_MB"] = peak;
    state.counters["wall_median_ms"] = bench::median(wall);
    state.counters["wall_max_ms"] = *std::max_element(wall.begin(), wall.end());
    bench::budgetAtMost(state, what, "median_ms", bench::median(own), 300);
}
BENCHMARK(BM_GuarantyOpenAtOnceAfterTheStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_TenHorseWindowsAfterTheStart)->Arg(300)->Iterations(1)->UseManualTime();

BENCHMARK(BM_StartThroughTheWindows)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
