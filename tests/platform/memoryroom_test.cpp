// The room the process has left: under an address-space limit, the limit less what the
// process has mapped; without one, no limit; and the memory the system can still give.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "platform/memoryroom.h"
#include "support/addressspacelimit.h"

namespace havrion {
namespace {

constexpr std::int64_t MiB = 1024 * 1024;

TEST(MemoryRoomTest, WithoutALimitTheAddressSpaceDoesNotLimit)
{
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    if (limit.rlim_cur != RLIM_INFINITY)
        GTEST_SKIP() << "the tests run under an address-space limit";
    const MemoryRoom room = MeasureMemoryRoom();
    EXPECT_EQ(room.addressSpace, -1);
    EXPECT_GT(room.available, 0) << "Linux tells the memory available";
}

// In a child limited to what it has mapped and `extra` more: the room is about `extra` (what
// the child maps meanwhile, a few pages, comes off it).
[[noreturn]] void roomUnderTheLimit(std::int64_t extra)
{
    if (!test::limitAddressSpaceToWhatIsMapped(rlim_t(extra)))
        std::_Exit(2);
    const MemoryRoom room = MeasureMemoryRoom();
    std::fprintf(stderr, "room %lld of %lld, reserved heap %lld\n", static_cast<long long>(room.addressSpace),
                 static_cast<long long>(extra), static_cast<long long>(room.reservedHeap));
    // A heap reserved and not used is one of the C library's, 64 MiB at most.
    std::_Exit(room.addressSpace <= extra && room.addressSpace > extra - 2 * MiB && room.reservedHeap >= 0 &&
                       room.reservedHeap <= 64 * MiB
                   ? 0
                   : 3);
}

TEST(MemoryRoomTest, UnderALimitTheRoomIsTheLimitLessWhatIsMapped)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const std::int64_t extra : {std::int64_t(8 * MiB), std::int64_t(100 * MiB)}) {
        SCOPED_TRACE(extra);
        EXPECT_EXIT(roomUnderTheLimit(extra), ::testing::ExitedWithCode(0), "room");
    }
}

}  // namespace
}  // namespace havrion
