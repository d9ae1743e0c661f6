#pragma once
// Runs work in a child process whose files may grow to 16 KB at most, and gives back what
// the child reported through a pipe. `setUp` runs first in the child; by default it
// ignores the signal for a file past the limit, so that a write fails instead of ending
// the child. The test fails when the child did not end normally.

#include <gtest/gtest.h>

#include <QByteArray>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace havrion::test {

inline void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

inline void reportUnderFileSizeLimit(const std::function<QByteArray()> &work, QByteArray *report,
                                     const std::function<void()> &setUp = ignoreFileSizeSignal)
{
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        setUp();
        const rlimit limit{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const QByteArray said = work();
        [[maybe_unused]] const ssize_t sent = ::write(channel[1], said.constData(), size_t(said.size()));
        ::close(channel[1]);
        ::_exit(0);
    }
    ::close(channel[1]);
    char buffer[512];
    ssize_t got;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
        report->append(buffer, qsizetype(got));
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace havrion::test
