// The program's start as a user meets it, offline (the web service refuses the connection),
// with an empty save folder, from the start of a fresh process to an idle, shown main window
// (programstart_program, a program of its own). Beside it, in the same run, its fair peer: a
// plain Qt program that shows the same kind of main window and nothing else (six menus of
// 36 commands, a tool bar of 12 buttons, a tab widget, a tree of 10 items, an MDI area with
// the start help window the program's start opens there, a status-bar text;
// programstart_peer), started the same way, with the same process set-up (PrepareProcess) and
// environment, shown, on the screen (exposed), idle. The peer once showed no start help: on
// an X display, where each window is painted when the server exposes it, the program then
// painted a window more than its peer. Both on the offscreen platform and on the
// X display of DISPLAY (scripts/bench gives one through xvfb-run when there is none).
// Budget: at most 1.15 times the peer on each. A start under an address-space limit of
// 500,000 KB (ulimit -v 500000) must reach its idle main window too. A start over a feed list
// whose name is just under the longest text a file holds (a damaged or hand-made file) takes
// at most a second and 64 MB more than the same start without it (the name itself takes
// 32 MiB as text).
//
// Wall time counts from the moment the parent spawns the process (steady clock, shared by
// both processes); CPU time is the process's own from its first instruction.
//
//   ./programstart_bench                  the two starts in turns: medians and their ratio
//   programstart_program <home> <spawn-ns> <closed-port> [platform]   one start (prints ms);
//                                         with HAVRION_BENCH_STEPS=1 each step's wall and
//                                         CPU time and the page faults so far, to stderr

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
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
const std::string kPeerProgram = HAVRION_PEER_START_PROGRAM;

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

// The program's start and its peer's, in fresh processes taken in turns on one platform, so
// that whatever the machine does meanwhile falls on both alike; each timed from its spawn.
// Reports the median of each and the median of the program's time over the peer's in the
// same turn.
void BM_StartBesidePeer(benchmark::State &state, const std::string &platform)
{
    const std::string what = "start over its peer program, " + platform + ", ratio";
    if (platform != "offscreen" && qEnvironmentVariableIsEmpty("DISPLAY")) {
        bench::budgetNotMeasured(state, what, "no X display (DISPLAY is not set; scripts/bench runs under xvfb-run)");
        return;
    }
    const char *chosen = std::getenv("HAVRION_BENCH_DIR");
    QTemporaryDir home((chosen ? QString::fromLocal8Bit(chosen) : QDir::tempPath()) +
                       QStringLiteral("/programstart_bench-XXXXXX"));
    const std::string folder = home.path().toStdString();
    const std::string port = closedPort();
    std::vector<double> havrion;
    std::vector<double> havrionCpu;
    std::vector<double> havrionPeak;
    std::vector<double> peer;
    std::vector<double> peerCpu;
    std::vector<double> peerPeak;
    std::vector<double> ratio;
    std::vector<double> ownRatio;
    try {
        // A first start seeds the data folder and writes the preferences, as on any machine
        // after the program's first run; the timed starts follow it.
        bench::runProgram(kProgram, {kProgram, folder, "0", port, platform});
        bench::runProgram(kPeerProgram, {kPeerProgram, folder, "0", platform});
        for (auto _ : state) {
            for (int i = 0; i < kRuns; ++i) {
                const bench::Measured ours =
                    bench::runProgram(kProgram, {kProgram, folder, bench::spawnTimeNow(), port, platform});
                const bench::Measured theirs =
                    bench::runProgram(kPeerProgram, {kPeerProgram, folder, bench::spawnTimeNow(), platform});
                havrion.push_back(ours.wallMs);
                havrionCpu.push_back(ours.cpuMs);
                havrionPeak.push_back(ours.peakMb);
                peer.push_back(theirs.wallMs);
                peerCpu.push_back(theirs.cpuMs);
                peerPeak.push_back(theirs.peakMb);
                ratio.push_back(ours.wallMs / theirs.wallMs);
                // The same with the time each main thread waited for a core left out: what the
                // ratio would be on a machine with a core to spare (reported, not judged).
                ownRatio.push_back((ours.wallMs - ours.waitedMs) / (theirs.wallMs - theirs.waitedMs));
            }
            state.SetIterationTime(bench::median(havrion) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what, e.what());
        return;
    }
    state.counters["wall_ms"] = bench::median(havrion);
    state.counters["cpu_ms"] = bench::median(havrionCpu);
    state.counters["peak_MB"] = bench::median(havrionPeak);
    state.counters["peer_wall_ms"] = bench::median(peer);
    state.counters["peer_cpu_ms"] = bench::median(peerCpu);
    state.counters["peer_peak_MB"] = bench::median(peerPeak);
    state.counters["ratio_without_core_wait"] = bench::median(ownRatio);
    bench::budgetAtMost(state, what, "ratio", bench::median(ratio), 1.15);
}
BENCHMARK_CAPTURE(BM_StartBesidePeer, offscreen, std::string("offscreen"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartBesidePeer, x_display, std::string("xcb"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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

// The start over a save folder with a feed list whose name is a line of 16 MiB less 1 KiB,
// beside the start over the same folder without that list, in turns, offscreen: the median
// of the differences of their times and of their peaks.
void BM_StartWithALongFeedListName(benchmark::State &state)
{
    const std::string what = "start with a feed list named in 16 MiB over the start without it, ";
    const char *chosen = std::getenv("HAVRION_BENCH_DIR");
    QTemporaryDir home((chosen ? QString::fromLocal8Bit(chosen) : QDir::tempPath()) +
                       QStringLiteral("/programstart_bench-XXXXXX"));
    const std::string folder = home.path().toStdString();
    const std::string port = closedPort();
    std::vector<double> moreMs;
    std::vector<double> moreMb;
    try {
        bench::runProgram(kProgram, {kProgram, folder, "0", port});
        const QDir feeds(home.path() + QStringLiteral("/Documents/Havrion/Save/Feeds"));
        const QStringList countries = feeds.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (countries.isEmpty())
            throw std::runtime_error("the first start made no feeds folder");
        const QString file = feeds.filePath(countries.first() + QStringLiteral("/Lang.hvf"));
        QByteArray text = "object TForListe\r\n  ForlisteNavn = '";
        text.append(QByteArray((16 << 20) - 1024, 'N')).append("'\r\nend\r\n");
        for (auto _ : state) {
            for (int i = 0; i < 5; ++i) {
                QFile::remove(file);
                const bench::Measured plain =
                    bench::runProgram(kProgram, {kProgram, folder, bench::spawnTimeNow(), port});
                QFile out(file);
                if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
                    throw std::runtime_error("the long list could not be written");
                out.close();
                const bench::Measured withName =
                    bench::runProgram(kProgram, {kProgram, folder, bench::spawnTimeNow(), port});
                moreMs.push_back(withName.wallMs - plain.wallMs);
                moreMb.push_back(withName.peakMb - plain.peakMb);
            }
            state.SetIterationTime(bench::median(moreMs) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, what + "ms", e.what());
        return;
    }
    bench::budgetAtMost(state, what + "ms", "more_ms", bench::median(moreMs), 1000);
    // Not "a few MB": the list keeps its name whole (32 MiB as text) for its window and its
    // file, and the file's bytes are held while its head is read. Only the shown texts are
    // shortened.
    bench::budgetAtMost(state, what + "MB at the peak", "more_peak_MB", bench::median(moreMb), 64);
}
BENCHMARK(BM_StartWithALongFeedListName)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
