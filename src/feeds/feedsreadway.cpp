#include "feeds/feedsreadway.h"

#include <algorithm>

namespace havrion {

namespace {

constexpr qint64 MiB = 1024 * 1024;

// What a read takes, from forliste_bench (BM_MemoryOfReadingAListsFeeds: lists of lean feeds
// as the program writes them, the most objects for their bytes, read in fresh processes of a
// Release build). Measured: the feeds' objects take 3.7 to 3.9 times the file's bytes of
// resident memory either way, and piece by piece as much address space (up to 4.2 times for a
// small file, the heap growing in steps). Side by side, each thread started has a heap of its
// own, which takes 64 MiB of address space and more in steps of 64 MiB, and a stack of 8 MiB:
// 585 MB of address space for a file of 62 MB on 8 threads. Counted on here, with a margin of
// a quarter and more: 5 times the file's bytes, 80 MiB of address space and 2 MiB resident
// for each thread started, and 32 MiB for the read's buffers and what the list's window or
// the start makes meanwhile.
constexpr qint64 ResidentPerFileByte = 5;
constexpr qint64 AddressSpacePerFileByte = 5;
constexpr qint64 FixedBytes = 32 * MiB;
constexpr qint64 AddressSpacePerThread = 80 * MiB;
constexpr qint64 ResidentPerThread = 2 * MiB;

}  // namespace

FeedsReadNeed FeedsReadNeeds(qint64 fileBytes, FeedsReadWay way, int threads)
{
    const qint64 bytes = std::max<qint64>(fileBytes, 0);
    const qint64 started = way == FeedsReadWay::SideBySide ? std::max(threads, 1) - 1 : 0;
    FeedsReadNeed need;
    need.addressSpace = FixedBytes + AddressSpacePerFileByte * bytes + AddressSpacePerThread * started;
    need.resident = FixedBytes + ResidentPerFileByte * bytes + ResidentPerThread * started;
    return need;
}

FeedsReadWay ChooseFeedsReadWay(qint64 fileBytes, const MemoryRoom &room, int threads)
{
    const auto fits = [&](FeedsReadWay way) {
        const FeedsReadNeed need = FeedsReadNeeds(fileBytes, way, threads);
        return (room.addressSpace < 0 || need.addressSpace <= room.addressSpace) &&
               (room.available < 0 || need.resident <= room.available);
    };
    if (threads > 1 && fits(FeedsReadWay::SideBySide))
        return FeedsReadWay::SideBySide;
    if (fits(FeedsReadWay::PieceByPiece))
        return FeedsReadWay::PieceByPiece;
    return FeedsReadWay::Refused;
}

}  // namespace havrion
