// The program's start as the start benchmark times it, a program of its own as its peer
// (programstart_peer) is: offscreen (or on the platform named) and offline (the web
// service's address is a loopback port nothing listens on), from the start of a fresh
// process to an idle, shown main window: the national tables, the main block with the main window's start steps, the
// splash, its Start (the main window shown, the start command run) and the event loop with
// nothing left to do.
//
//   programstart_program <home> <spawn-ns> <closed-port> [platform]
// prints "<ms from the spawn> <cpu ms> <peak resident MB> <ms the main thread waited for a
// core>" (a spawn-ns of 0: no wall time).
//   HAVRION_BENCH_STEPS=1 programstart_program <home> <spawn-ns> <closed-port>
// also prints each step's wall and CPU time and the page faults so far to stderr; with a
// spawn time, also the time from the spawn to the program's own static initialisers (the
// dynamic loader and the libraries' initialisers) and from there to main (the program's
// static initialisers: its text constants and registrations).

#include <sys/resource.h>

#include <QApplication>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "../measured.h"
#include "../peakmemory.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "guibench.h"
#include "platform/fontwarmup.h"
#include "platform/processstart.h"
#include "register/programstart.h"
#include "shell/frmsplash.h"
#include "shell/mainwindow.h"
#include "shell/programblock.h"
#include "support/scriptedmessages.h"
#include "widgets/clicklabel.h"

namespace havrion {
namespace {

// When the program's own static initialisers began: the steady clock and the process's CPU
// time. Set by the first of them (a priority runs it before every initialiser of the
// program, after those of the shared libraries).
long long g_initialisersNs = 0;
double g_initialisersCpuMs = 0;
__attribute__((constructor(101))) void markInitialisersBegin()
{
    g_initialisersNs = bench::steadyNs();
    g_initialisersCpuMs = bench::processCpuMs();
}

void step(const char *what, const bench::Stopwatch &since)
{
    if (!qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS"))
        return;
    // The page faults so far: a step that touches much fresh memory (a new window buffer,
    // a library's data) shows it here.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const bench::Measured elapsed = since.elapsed();
    std::fprintf(stderr, "%-32s %8.1f ms %8.1f ms cpu %7ld page faults\n", what, elapsed.wallMs, elapsed.cpuMs,
                 usage.ru_minflt + usage.ru_majflt);
}

// The main window's size and whether it is on the screen and was painted, for the steps.
void windowState(const char *when, const QWidget &window, int paints)
{
    if (!qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS"))
        return;
    std::fprintf(stderr, "main window at %s: %dx%d, %s, painted %d times\n", when, window.width(), window.height(),
                 window.windowHandle() && window.windowHandle()->isExposed() ? "exposed" : "not exposed", paints);
}

// One start of the program, as its main does it, to an idle main window.
bench::Measured startProgram(const std::vector<std::string> &args)
{
    // From the spawn to here: the dynamic loader and the libraries' initialisers, then the
    // program's static initialisers (when a spawn time is given; the first step's wall
    // time only: a process started through exec carries the CPU time of what ran before
    // the exec).
    if (qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS") && std::stoll(args.at(1)) != 0) {
        const long long spawned = std::stoll(args.at(1));
        std::fprintf(stderr, "%-32s %8.1f ms\n", "process to initialisers", double(g_initialisersNs - spawned) / 1e6);
        std::fprintf(stderr, "%-32s %8.1f ms %8.1f ms cpu\n", "initialisers to main",
                     double(bench::steadyNs() - g_initialisersNs) / 1e6, bench::processCpuMs() - g_initialisersCpuMs);
    }
    PrepareProcess();  // as the program's main does
    bench::useHome(QString::fromStdString(args.at(0)), args.size() > 3 ? args[3].c_str() : "offscreen");
    const FontConfigWarmUp fontConfig;  // as the program's main does
    const bench::Stopwatch watch;
    int argc = 1;
    char name[] = "havrion";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("havrion"));
    QApplication::setApplicationVersion(ProgramVersionText());
    step("application", watch);
    test::ScriptedMessages messages;  // the offline message is recorded, not shown
    WebServiceSettings web = webServiceSettings();
    web.productionRoot = QStringLiteral("http://127.0.0.1:%1/").arg(QString::fromStdString(args.at(2)));
    setWebServiceSettings(web);
    SetServerChoice(ProductionServer);
    // The start before any window, as the program's main runs it.
    if (!BeginProgramStart(QLocale(QStringLiteral("nl_NL")), userMessages()).ok())
        throw std::runtime_error("no national tables");
    step("national tables", watch);
    bench::Measured m;
    {
        const ProgramBlock block;
        if (!block.started())
            throw std::runtime_error("the start ended the program");
        step("main block", watch);
        TfrmSplash &splash = frmSplash();
        splash.show();
        step("splash shown", watch);
        const bench::PaintCount paints(frmMain());
        emit splash.findChild<TClickLabel *>(QStringLiteral("lblStart"))->clicked();  // the user's Start
        step("main window started", watch);
        bench::runUntilIdle();
        step("idle", watch);
        windowState("idle", frmMain(), paints.count);
        if (!frmMain().isVisible())
            throw std::runtime_error("the main window is not shown");
        if (!bench::runUntilExposedAndIdle(frmMain()))
            throw std::runtime_error("the main window was not exposed");
        step("exposed, idle", watch);
        windowState("exposed, idle", frmMain(), paints.count);
        m.wallMs = bench::millisecondsSinceSpawn(args.at(1));
        m.cpuMs = bench::processCpuMs();
        m.peakMb = bench::peakResidentMb();
        m.waitedMs = double(bench::runQueueWaitNs()) / 1e6;
    }
    DestroyPreferences();
    return m;
}

}  // namespace
}  // namespace havrion

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <home> <spawn-ns> <closed-port> [platform]\n", argv[0]);
        return 2;
    }
    try {
        const havrion::bench::Measured m = havrion::startProgram(std::vector<std::string>(argv + 1, argv + argc));
        std::printf("%.6f %.6f %.3f %.6f\n", m.wallMs, m.cpuMs, m.peakMb, m.waitedMs);
        return 0;
    } catch (const std::exception &e) {
        std::printf("%s\n", e.what());
        return 1;
    }
}
