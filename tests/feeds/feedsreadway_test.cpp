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

// The room of an address space left, memory available and a heap reserved and not used.
MemoryRoom room(qint64 addressSpace, qint64 available, qint64 reservedHeap = 0)
{
    MemoryRoom r;
    r.addressSpace = addressSpace;
    r.available = available;
    r.reservedHeap = reservedHeap;
    return r;
}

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
        WayCase{"no_limit_and_memory_not_told", 238 * MiB, room(-1, -1), Threads, FeedsReadWay::SideBySide},
        WayCase{"no_limit_and_plenty_of_memory", 238 * MiB, room(-1, 16384 * MiB), Threads, FeedsReadWay::SideBySide},
        WayCase{"one_thread_reads_a_piece_at_a_time", 238 * MiB, room(-1, -1), 1, FeedsReadWay::PieceByPiece},
        WayCase{"room_just_for_side_by_side", 238 * MiB, room(sideBySide.addressSpace, sideBySide.resident), Threads,
                FeedsReadWay::SideBySide},
        WayCase{"address_space_short_of_side_by_side", 238 * MiB, room(sideBySide.addressSpace - 1, -1), Threads,
                FeedsReadWay::PieceByPiece},
        WayCase{"memory_short_of_side_by_side", 238 * MiB, room(-1, sideBySide.resident - 1), Threads,
                FeedsReadWay::PieceByPiece},
        WayCase{"room_just_for_a_piece_at_a_time", 238 * MiB, room(pieceByPiece.addressSpace, pieceByPiece.resident),
                Threads, FeedsReadWay::PieceByPiece},
        WayCase{"address_space_short_of_a_piece_at_a_time", 238 * MiB, room(pieceByPiece.addressSpace - 1, -1), Threads,
                FeedsReadWay::Refused},
        WayCase{"memory_short_of_a_piece_at_a_time", 238 * MiB, room(-1, pieceByPiece.resident - 1), Threads,
                FeedsReadWay::Refused},
        // The program under a limit of 500,000 KB (488 MiB) once its main window is up: 455
        // MiB mapped, most of it heaps its threads reserved, one of them with 63 MiB unused.
        // The list of 460,912 feeds (238 MB) is not read, nor one of 20 MB; one of 10 MB is
        // read a piece at a time (a thread started would need 72 MiB of its own), a small one too.
        WayCase{"large_list_under_a_limit_of_500000_kb", 238 * MiB, room(33 * MiB, 16384 * MiB, 63 * MiB), Threads,
                FeedsReadWay::Refused},
        WayCase{"list_of_20_mb_under_a_limit_of_500000_kb", 20 * MiB, room(33 * MiB, 16384 * MiB, 63 * MiB), Threads,
                FeedsReadWay::Refused},
        WayCase{"list_of_10_mb_under_a_limit_of_500000_kb", 10 * MiB, room(33 * MiB, 16384 * MiB, 63 * MiB), Threads,
                FeedsReadWay::PieceByPiece},
        WayCase{"small_list_under_a_limit_of_500000_kb", 1 * MiB, room(33 * MiB, 16384 * MiB, 63 * MiB), Threads,
                FeedsReadWay::PieceByPiece},
        // A heap reserved and not used serves a read on the calling thread, not the threads
        // a read side by side starts.
        WayCase{"a_reserved_heap_makes_room_for_a_piece_at_a_time", 238 * MiB,
                room(pieceByPiece.addressSpace - 60 * MiB, -1, 60 * MiB), Threads, FeedsReadWay::PieceByPiece},
        WayCase{"a_reserved_heap_short_of_a_piece_at_a_time", 238 * MiB,
                room(pieceByPiece.addressSpace - 60 * MiB, -1, 60 * MiB - 1), Threads, FeedsReadWay::Refused},
        WayCase{"a_reserved_heap_makes_no_room_side_by_side", 238 * MiB,
                room(sideBySide.addressSpace - 60 * MiB, -1, 60 * MiB), Threads, FeedsReadWay::PieceByPiece},
        WayCase{"small_list_with_room", 10 * MiB, room(4096 * MiB, 16384 * MiB), Threads, FeedsReadWay::SideBySide},
        WayCase{"no_room_left", 1 * MiB, room(0, 0), Threads, FeedsReadWay::Refused},
        WayCase{"nothing_left_to_read", 0, room(-1, -1), Threads, FeedsReadWay::SideBySide}),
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
