// Jobs run side by side: each once, on no more threads than given, and a job's failure comes
// out only when every job has ended.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "foundation/sidebyside.h"

namespace havrion {
namespace {

TEST(SideBySideTest, EveryJobRunsOnceOnUpToTheThreadsGiven)
{
    struct Case {
        int jobs;
        int threads;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{6, 1}, Case{8, 3}, Case{3, 8}, Case{5, 0}}) {
        std::vector<std::atomic<int>> runs(size_t(c.jobs));
        std::mutex lock;
        std::set<std::thread::id> threads;
        std::vector<std::function<void()>> jobs;
        for (int i = 0; i < c.jobs; ++i)
            jobs.push_back([&, i] {
                ++runs[size_t(i)];
                // Long enough for the other threads to take jobs too.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                const std::lock_guard<std::mutex> hold(lock);
                threads.insert(std::this_thread::get_id());
            });
        RunSideBySide(jobs, c.threads);
        const std::string what = std::to_string(c.jobs) + " jobs on " + std::to_string(c.threads) + " threads";
        for (const std::atomic<int> &run : runs)
            EXPECT_EQ(run, 1) << what;
        EXPECT_LE(int(threads.size()), std::max(c.threads, 1)) << what;
        if (c.threads <= 1 && c.jobs > 0) {
            EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()}) << what;
        }
        if (c.jobs > 1 && c.threads > 1) {
            EXPECT_GT(threads.size(), 1u) << what << ": side by side";
        }
    }
}

TEST(SideBySideTest, AJobsFailureComesOutWhenEveryJobHasEnded)
{
    std::atomic<bool> slowEnded{false};
    const std::vector<std::function<void()>> jobs = {
        [] { throw std::runtime_error("first"); },
        [&slowEnded] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            slowEnded = true;
        },
        [] { throw std::logic_error("third"); },
    };
    try {
        RunSideBySide(jobs, 3);
        ADD_FAILURE() << "no failure came out";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "first");
        EXPECT_TRUE(slowEnded) << "the failure came out while a job still ran";
    }
}

}  // namespace
}  // namespace havrion
