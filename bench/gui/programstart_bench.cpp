// The program's start as a user meets it, offscreen and offline (the web service refuses
// the connection), with an empty save folder, from the start of a fresh process to an idle,
// shown main window (programstart_program, a program of its own). Beside it, in the same
// run, a bare Qt main window with an MDI area (programstart_bare: Qt and nothing else),
// started the same way, with the same process set-up (PrepareProcess) and environment,
// shown, idle. Budgets: under 250 ms and at most 1.5 times the bare window. A start under an
// address-space limit of 500,000 KB (ulimit -v 500000) must reach its idle main window too.
//
// Wall time counts from the moment the parent spawns the process (steady clock, shared by
// both processes); CPU time is the process's own from its first instruction.
//
//   ./programstart_bench                  the two starts in turns: medians and their ratio
//   programstart_program <home> <spawn-ns> <closed-port>   one start (prints ms); with
//                                         HAVRION_BENCH_STEPS=1 each step's wall and CPU time
//                                         and the page faults so far, to stderr

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "../freshrun.h"

namespace havrion {
namespace {

constexpr int kRuns = 15;
const std::string kProgram = HAVRION_START_PROGRAM;
const std::string kBareProgram = HAVRION_BARE_START_PROGRAM;

// A loopback port nothing listens on: the stand-in web service refuses the connection.
// The parent finds it, so that setting up the stand-in is not timed as part of the start.
std::string closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool found = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!found)
        throw std::runtime_error("no loopback port");
    return std::to_string(ntohs(address.sin_port));
}

// The program's start and the bare window's, in fresh processes taken in turns, so that
// whatever the machine does meanwhile falls on both alike; each timed from its spawn.
// Reports the median of each and the median of the program's time over the bare window's
// in the same turn; and, in the same turns, the bare window with one line of text, whose
// ratio to the bare window is the part of the budget that showing any text takes.
void BM_StartBesideBareWindow(benchmark::State &state)
{
    const char *chosen = std::getenv("HAVRION_BENCH_DIR");
    QTemporaryDir home((chosen ? QString::fromLocal8Bit(chosen) : QDir::tempPath()) +
                       QStringLiteral("/programstart_bench-XXXXXX"));
    const std::string folder = home.path().toStdString();
    const std::string port = closedPort();
    std::vector<double> havrion;
    std::vector<double> havrionCpu;
    std::vector<double> havrionPeak;
    std::vector<double> bare;
    std::vector<double> bareCpu;
    std::vector<double> barePeak;
    std::vector<double> text;
    std::vector<double> ratio;
    std::vector<double> textRatio;
    try {
        // A first start seeds the data folder and writes the preferences, as on any machine
        // after the program's first run; the timed starts follow it.
        bench::runProgram(kProgram, {kProgram, folder, "0", port});
        bench::runProgram(kBareProgram, {kBareProgram, folder, "0"});
        for (auto _ : state) {
            for (int i = 0; i < kRuns; ++i) {
                const bench::Measured ours =
                    bench::runProgram(kProgram, {kProgram, folder, bench::spawnTimeNow(), port});
                const bench::Measured peer =
                    bench::runProgram(kBareProgram, {kBareProgram, folder, bench::spawnTimeNow()});
                const bench::Measured withText =
                    bench::runProgram(kBareProgram, {kBareProgram, folder, bench::spawnTimeNow(), "text"});
                havrion.push_back(ours.wallMs);
                havrionCpu.push_back(ours.cpuMs);
                havrionPeak.push_back(ours.peakMb);
                bare.push_back(peer.wallMs);
                bareCpu.push_back(peer.cpuMs);
                barePeak.push_back(peer.peakMb);
                text.push_back(withText.wallMs);
                ratio.push_back(ours.wallMs / peer.wallMs);
                textRatio.push_back(withText.wallMs / peer.wallMs);
            }
            state.SetIterationTime(bench::median(havrion) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, "start to idle main window, wall ms", e.what());
        bench::budgetNotMeasured(state, "start over bare window, ratio", e.what());
        return;
    }
    state.counters["cpu_ms"] = bench::median(havrionCpu);
    state.counters["peak_MB"] = bench::median(havrionPeak);
    state.counters["bare_wall_ms"] = bench::median(bare);
    state.counters["bare_cpu_ms"] = bench::median(bareCpu);
    state.counters["bare_peak_MB"] = bench::median(barePeak);
    // The bare window with one line of text, over the bare window: how much of the ratio any
    // window that shows text pays.
    state.counters["bare_text_wall_ms"] = bench::median(text);
    state.counters["bare_text_ratio"] = bench::median(textRatio);
    bench::budgetAtMost(state, "start to idle main window, wall ms", "wall_ms", bench::median(havrion), 250);
    bench::budgetAtMost(state, "start over bare window, ratio", "ratio", bench::median(ratio), 1.5);
}
BENCHMARK(BM_StartBesideBareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The start under an address-space limit of 500,000 KB (as `ulimit -v 500000`), three times:
// each must reach its idle main window.
void BM_StartUnderAddressSpaceLimit(benchmark::State &state)
{
    constexpr long kLimitKb = 500000;
    const char *chosen = std::getenv("HAVRION_BENCH_DIR");
    QTemporaryDir home((chosen ? QString::fromLocal8Bit(chosen) : QDir::tempPath()) +
                       QStringLiteral("/programstart_bench-XXXXXX"));
    const std::string folder = home.path().toStdString();
    const std::string port = closedPort();
    int failed = 0;
    std::string reason;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            try {
                bench::runProgram(kProgram, {kProgram, folder, "0", port}, {kLimitKb});
            } catch (const std::exception &e) {
                ++failed;
                reason = e.what();
            }
        }
    }
    if (!reason.empty())
        std::fprintf(stderr, "%s\n", reason.c_str());
    bench::budgetAtMost(state, "starts failed under ulimit -v 500000", "failed", failed, 0);
}
BENCHMARK(BM_StartUnderAddressSpaceLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
