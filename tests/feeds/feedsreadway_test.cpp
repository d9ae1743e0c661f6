// The way a list's feeds are read, chosen from the bytes left to read and the room the
// process has: side by side where that fits, one piece at a time where that fits, else not at
// all. A room the system does not tell does not limit.

#include <gtest/gtest.h>

#include "feeds/feedsreadway.h"

namespace havrion {
namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr int Threads = 8;

const FeedsReadNeed sideBySide = FeedsReadNeeds(238 * MiB, FeedsReadWay::SideBySide, Threads);
const FeedsReadNeed pieceByPiece = FeedsReadNeeds(238 * MiB, FeedsReadWay::PieceByPiece, Threads);

struct WayCase {
    const char *what;
    qint64 fileBytes;
    MemoryRoom room;
    int threads;
    FeedsReadWay way;
};

void PrintTo(const WayCase &c, std::ostream *os) { *os << c.what; }

class FeedsReadWayTest : public ::testing::TestWithParam<WayCase> {};

TEST_P(FeedsReadWayTest, ChosenFromTheFileAndTheRoom)
{
    const WayCase &c = GetParam();
    EXPECT_EQ(ChooseFeedsReadWay(c.fileBytes, c.room, c.threads), c.way);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, FeedsReadWayTest,
    ::testing::Values(
        WayCase{"no_limit_and_memory_not_told", 238 * MiB, {-1, -1}, Threads, FeedsReadWay::SideBySide},
        WayCase{"no_limit_and_plenty_of_memory", 238 * MiB, {-1, 16384 * MiB}, Threads, FeedsReadWay::SideBySide},
        WayCase{"one_thread_reads_a_piece_at_a_time", 238 * MiB, {-1, -1}, 1, FeedsReadWay::PieceByPiece},
        WayCase{"room_just_for_side_by_side",
                238 * MiB,
                {sideBySide.addressSpace, sideBySide.resident},
                Threads,
                FeedsReadWay::SideBySide},
        WayCase{"address_space_short_of_side_by_side",
                238 * MiB,
                {sideBySide.addressSpace - 1, -1},
                Threads,
                FeedsReadWay::PieceByPiece},
        WayCase{"memory_short_of_side_by_side",
                238 * MiB,
                {-1, sideBySide.resident - 1},
                Threads,
                FeedsReadWay::PieceByPiece},
        WayCase{"room_just_for_a_piece_at_a_time",
                238 * MiB,
                {pieceByPiece.addressSpace, pieceByPiece.resident},
                Threads,
                FeedsReadWay::PieceByPiece},
        WayCase{"address_space_short_of_a_piece_at_a_time",
                238 * MiB,
                {pieceByPiece.addressSpace - 1, -1},
                Threads,
                FeedsReadWay::Refused},
        WayCase{"memory_short_of_a_piece_at_a_time",
                238 * MiB,
                {-1, pieceByPiece.resident - 1},
                Threads,
                FeedsReadWay::Refused},
        // The list of 460,912 feeds (238 MB) in a process limited to 500,000 KB of which the
        // program has mapped 300 MB.
        WayCase{"large_list_under_a_limit_of_500000_kb",
                238 * MiB,
                {488 * MiB - 300 * MiB, 16384 * MiB},
                Threads,
                FeedsReadWay::Refused},
        // A list of 20,000 feeds (10 MB) there: a thread's heap alone takes 64 MiB of address space.
        WayCase{"small_list_under_a_limit_of_500000_kb",
                10 * MiB,
                {488 * MiB - 300 * MiB, 16384 * MiB},
                Threads,
                FeedsReadWay::PieceByPiece},
        WayCase{"small_list_with_room", 10 * MiB, {4096 * MiB, 16384 * MiB}, Threads, FeedsReadWay::SideBySide},
        WayCase{"no_room_left", 1 * MiB, {0, 0}, Threads, FeedsReadWay::Refused},
        WayCase{"nothing_left_to_read", 0, {-1, -1}, Threads, FeedsReadWay::SideBySide}),
    [](const ::testing::TestParamInfo<WayCase> &info) { return std::string(info.param.what); });

// More bytes never need less; the threads started side by side need more than one piece at a
// time, and one thread needs nothing for threads.
TEST(FeedsReadNeedsTest, GrowWithTheFileAndTheThreads)
{
    for (const FeedsReadWay way : {FeedsReadWay::SideBySide, FeedsReadWay::PieceByPiece}) {
        const FeedsReadNeed small = FeedsReadNeeds(MiB, way, Threads);
        const FeedsReadNeed large = FeedsReadNeeds(100 * MiB, way, Threads);
        EXPECT_GT(large.addressSpace, small.addressSpace);
        EXPECT_GT(large.resident, small.resident);
        EXPECT_GE(large.resident, 100 * MiB);
    }
    EXPECT_GT(sideBySide.addressSpace, pieceByPiece.addressSpace);
    EXPECT_GE(sideBySide.resident, pieceByPiece.resident);
    const FeedsReadNeed alone = FeedsReadNeeds(238 * MiB, FeedsReadWay::SideBySide, 1);
    EXPECT_EQ(alone.addressSpace, pieceByPiece.addressSpace);
    EXPECT_EQ(alone.resident, pieceByPiece.resident);
}

}  // namespace
}  // namespace havrion
