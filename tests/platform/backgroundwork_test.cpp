#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <QImage>
#include <QPainter>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backgroundwork.h"
#include "platform/processstart.h"
#include "support/addressspacelimit.h"

namespace havrion {
namespace {

// Tasks are done on another thread, in the order given, and all of them by the time
// finish() returns; tasks given after that start the work again.
TEST(BackgroundWork, DoesEveryTaskInOrderByTheFinish)
{
    BackgroundWork work;
    std::vector<int> done;  // written by the work's thread only, read after finish()
    const std::thread::id giver = std::this_thread::get_id();
    std::atomic<bool> onGiver{false};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 500; ++i) {
            const int number = round * 500 + i;
            ASSERT_TRUE(work.give([&done, &onGiver, giver, number] {
                onGiver = onGiver || std::this_thread::get_id() == giver;
                done.push_back(number);
            }));
        }
        work.finish();
        ASSERT_EQ(done.size(), size_t(500 * (round + 1)));
    }
    for (size_t i = 0; i < done.size(); ++i)
        EXPECT_EQ(done[i], int(i));
    EXPECT_FALSE(onGiver);
}

// With a limit, a task past it is refused while the others wait: the giver does it.
TEST(BackgroundWork, RefusesTasksPastTheLimit)
{
    std::atomic<bool> release{false};
    std::atomic<int> done{0};
    BackgroundWork work(2);
    const auto task = [&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++done;
    };
    ASSERT_TRUE(work.give(task));
    // The first task may be running or still waiting: at most three are taken.
    int taken = 1;
    for (int i = 0; i < 5; ++i)
        taken += work.give(task) ? 1 : 0;
    EXPECT_GE(taken, 2);
    EXPECT_LE(taken, 3);
    release = true;
    work.finish();
    EXPECT_EQ(done.load(), taken);
}

// Its end finishes the work.
TEST(BackgroundWork, EndingFinishesTheWork)
{
    std::atomic<int> done{0};
    {
        BackgroundWork work;
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(work.give([&done] {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                ++done;
            }));
    }
    EXPECT_EQ(done.load(), 100);
}


// In a process set up as main() sets it up: reaches the address-space limit (no new thread can
// be had), then paints a large fill, which Qt splits over its thread pool. Ends the process,
// with 0 when the fill was painted; an alarm ends it should the painting wait.
[[noreturn]] void paintAtTheAddressSpaceLimit()
{
    alarm(60);
    PrepareProcess();
    QImage image(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    if (!test::limitAddressSpaceToWhatIsMapped())
        std::_Exit(2);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(10, 20, 30, 128));
    painter.end();
    std::_Exit(image.pixelColor(1000, 1999).blue() > 0 ? 0 : 3);
}

// A process at its address-space limit still paints: it does not wait for ever for a thread
// of the pool that never ran.
TEST(PoolThreads, AProcessAtItsAddressSpaceLimitStillPaints)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(paintAtTheAddressSpaceLimit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace havrion
