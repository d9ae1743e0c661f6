#include "feeds/feedsreadway.h"

#include <algorithm>

namespace havrion {

namespace {

constexpr qint64 MiB = 1024 * 1024;

// What a read takes, from forliste_bench (BM_MemoryOfReadingAListsFeeds: lists of lean feeds
// as the program writes them, the most objects for their bytes, read in fresh processes of a
// Release build). Measured: the feeds' objects take 3.7 to 4.4 times the file's bytes of
// resident memory, and reading them one piece at a time takes 3.7 to 5.5 times of address
// space (the heap grows in steps). Side by side, each thread started has a heap of its own,
// which takes 64 MiB of address space and more in steps of 64 MiB, and a stack of 8 MiB: 585
// MB of address space for a file of 23 MB on 8 threads; its step holds some megabytes of the
// file at a time, twice. Counted on here: 5 times the file's bytes of memory and 6 times of
// address space, 8 MiB for the read's piece and what the list's window makes of the feeds,
// and side by side 24 MiB more for its step's bytes and 80 MiB of address space and 2 MiB of
// memory for each thread started.
constexpr qint64 ResidentPerFileByte = 5;
constexpr qint64 AddressSpacePerFileByte = 6;
constexpr qint64 FixedBytes = 8 * MiB;
constexpr qint64 SideBySideStepBytes = 24 * MiB;
constexpr qint64 AddressSpacePerThread = 80 * MiB;
constexpr qint64 ResidentPerThread = 2 * MiB;

}  // namespace

FeedsReadNeed FeedsReadNeeds(qint64 fileBytes, FeedsReadWay way, int threads)
{
    const qint64 bytes = std::max<qint64>(fileBytes, 0);
    const qint64 started = way == FeedsReadWay::SideBySide ? std::max(threads, 1) - 1 : 0;
    const qint64 fixed = FixedBytes + (started > 0 ? SideBySideStepBytes : 0);
    FeedsReadNeed need;
    need.addressSpace = fixed + AddressSpacePerFileByte * bytes + AddressSpacePerThread * started;
    need.resident = fixed + ResidentPerFileByte * bytes + ResidentPerThread * started;
    return need;
}

FeedsReadWay ChooseFeedsReadWay(qint64 fileBytes, const MemoryRoom &room, int threads)
{
    // Threads started need address space of their own (their stacks and heaps); a read on the
    // calling thread may also take a heap reserved and not used yet.
    const auto fits = [&](FeedsReadWay way) {
        const FeedsReadNeed need = FeedsReadNeeds(fileBytes, way, threads);
        const qint64 addressSpace = room.addressSpace < 0 || way == FeedsReadWay::SideBySide
                                        ? room.addressSpace
                                        : room.addressSpace + room.reservedHeap;
        return (addressSpace < 0 || need.addressSpace <= addressSpace) &&
               (room.available < 0 || need.resident <= room.available);
    };
    if (threads > 1 && fits(FeedsReadWay::SideBySide))
        return FeedsReadWay::SideBySide;
    if (fits(FeedsReadWay::PieceByPiece))
        return FeedsReadWay::PieceByPiece;
    return FeedsReadWay::Refused;
}

}  // namespace havrion
