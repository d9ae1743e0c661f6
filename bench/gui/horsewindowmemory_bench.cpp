// What the horse windows leave behind: the program started offscreen and offline over the
// benchmarks' save folder of 300 stables and settled (the guaranty list's feeds, which the
// main window reads while it waits for the user, all read), then the windows of ten horses
// (of ten stables) opened, shown and closed one after the other, each time back to an idle
// main window with the deferred deletions done. Budget: the process's resident memory
// (VmRSS, read in the process itself) after the windows within 10 % of what it was after
// the start.
//
// The settling matters: the read ahead of the guaranty list adds some 40 MB within a
// second of the start, a piece each time the loop has nothing else to do. Measured before
// it had begun, the memory after the windows held whatever part of the list the windows'
// own event loops had given it time to read, and the growth followed the speed of the
// windows rather than what they leave.
//
//   ./horsewindowmemory_bench                                   the run over 300 stables
//   ./horsewindowmemory_bench --fresh prepare <home> <stables>  a home with its save folder
//   ./horsewindowmemory_bench --fresh windows <home> [<n>]      one run (prints the growth)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../freshrun.h"
#include "../savefolder_benchdata.h"
#include "feeds/forlistereadahead.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "guibench.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "platform/processstart.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "shell/frmsplash.h"
#include "shell/mainwindow.h"
#include "shell/programblock.h"
#include "support/scriptedmessages.h"
#include "widgets/clicklabel.h"
#include "windows/common/frmprogress.h"
#include "windows/common/sharedwindows.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsewindowmanager.h"

namespace havrion {
namespace {

// The program up to its splash, as its main does it, offline: the web service's address is
// a loopback port that nothing listens on.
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
    // The user's Start, to an idle main window.
    void start()
    {
        emit frmSplash().findChild<TClickLabel *>(QStringLiteral("lblStart"))->clicked();
        bench::runUntilIdle();
        if (!frmMain().isVisible())
            throw std::runtime_error("the main window is not shown");
    }

    int argc = 1;
    char name[8] = "havrion";
    char *argv[2] = {name, nullptr};
    test::ScriptedMessages messages;  // the offline message is recorded, not shown
    std::unique_ptr<QApplication> app;
    std::unique_ptr<ProgramBlock> block;
};

// The process's resident memory in MB.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Runs the event loop until the main window's read ahead of the guaranty list has ended,
// as the program's loop does while the user looks at the main window after the start.
void settleReadAhead()
{
    const ForListeReadAhead *ahead = frmMain().guarantyReadAhead();
    QDeadlineTimer deadline(std::chrono::seconds(60));
    while (ahead && ahead->running()) {
        if (deadline.hasExpired())
            throw std::runtime_error("the guaranty list's read ahead did not end");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    bench::runUntilIdle();
}

// A home whose save folder holds n stables, settled by one start (the guaranty list is
// built), as on a user's machine after the program's first run.
const bench::FreshTask prepareTask("prepare", [](const std::vector<std::string> &args) {
    {
        Program program(args.at(0));
        registerStableClasses();
        bench::writeSaveFolder(std::stoi(args.at(1)));
    }
    return bench::Measured{};
});
const bench::FreshTask settleTask("settle", [](const std::vector<std::string> &args) {
    Program program(args.at(0));
    program.start();
    return bench::Measured{};
});

// Returns the resident memory after the start (wallMs field), after the windows (cpuMs
// field), the growth in per cent (peakMb field) and the resident memory before the start
// settled (waitedMs field: the guaranty list's read ahead not yet begun).
const bench::FreshTask windowsTask("windows", [](const std::vector<std::string> &args) {
    Program program(args.at(0));
    program.start();
    progress().dismiss();
    bench::runUntilIdle();
    const double unsettled = residentMb();
    settleReadAhead();
    const double before = residentMb();
    const QList<TStall *> stables = frmMain().Register().Staller();
    const int windows = args.size() > 1 ? std::stoi(args.at(1)) : 10;
    int opened = 0;
    for (int i = 0; i < windows && !stables.isEmpty(); ++i) {
        THest *horse = stables.at((i * 29) % stables.size())->Hester().value(0);
        if (!horse)
            continue;
        horse->OpprettfrmHorseInfo();
        bench::runUntilIdle();
        TfrmHorseInfo *window = HorseWindowOf(horse);
        if (!window)
            throw std::runtime_error("no horse window");
        window->parentWidget()->repaint();
        horse->TakeStartChecksum();
        window->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench::runUntilIdle();
        ++opened;
    }
    if (opened < windows)
        throw std::runtime_error("fewer horses than windows asked for");
    const double after = residentMb();
    return bench::Measured{before, after, (after - before) / before * 100.0, unsettled};
});

void BM_TenHorseWindowsAfterTheStartOf300Stables(benchmark::State &state)
{
    QTemporaryDir home(bench::benchFolderPattern(QStringLiteral("horsewindowmemory_bench")));
    const std::string folder = home.path().toStdString();
    const std::string what = "resident memory growth over ten horse windows, % of after the start";
    bench::Measured m;
    try {
        bench::runFresh("prepare", {folder, std::to_string(state.range(0))});
        bench::runFresh("settle", {folder});
        for (auto _ : state) {
            m = bench::runFresh("windows", {folder});
            state.SetIterationTime(1e-3);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what, e.what());
        return;
    }
    state.counters["before_settling_MB"] = m.waitedMs;
    state.counters["after_start_MB"] = m.wallMs;
    state.counters["after_windows_MB"] = m.cpuMs;
    state.counters["growth_MB"] = m.cpuMs - m.wallMs;
    bench::budgetAtMost(state, what, "growth_pct", m.peakMb, 10);
}
BENCHMARK(BM_TenHorseWindowsAfterTheStartOf300Stables)->Arg(300)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
