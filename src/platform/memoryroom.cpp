#include "platform/memoryroom.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace havrion {

namespace {

// The figure in kB of the line that begins with `field` in a file of /proc; -1 when it has none.
std::int64_t procKilobytes(const char *file, const char *field)
{
    std::FILE *in = std::fopen(file, "re");
    if (!in)
        return -1;
    char line[256];
    std::int64_t kb = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, in)) {
        if (std::strncmp(line, field, length) == 0) {
            kb = std::strtoll(line + length, nullptr, 10);
            break;
        }
    }
    std::fclose(in);
    return kb;
}

// The address space this process has mapped, in bytes (the first figure of statm, in pages);
// -1 when the system does not tell.
std::int64_t mappedBytes()
{
    std::FILE *in = std::fopen("/proc/self/statm", "re");
    if (!in)
        return -1;
    unsigned long long pages = 0;
    const bool read = std::fscanf(in, "%llu", &pages) == 1;
    std::fclose(in);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return read && pageSize > 0 ? std::int64_t(pages) * pageSize : -1;
}

// The largest mapping of this process that reserves address space without a file and without
// access, from 1 MiB to 64 MiB: the unused part of a heap of the C library. (Smaller ones are
// guard pages, larger ones are no heap's: a memory checker's reserves.)
std::int64_t largestReservedHeap()
{
    std::FILE *in = std::fopen("/proc/self/maps", "re");
    if (!in)
        return 0;
    constexpr std::int64_t MiB = 1024 * 1024;
    std::int64_t largest = 0;
    char line[512];
    while (std::fgets(line, sizeof line, in)) {
        unsigned long long from = 0;
        unsigned long long to = 0;
        char access[8] = {};
        unsigned long long offset = 0;
        char device[16] = {};
        unsigned long long inode = 1;
        int used = 0;
        if (std::sscanf(line, "%llx-%llx %7s %llx %15s %llu %n", &from, &to, access, &offset, device, &inode, &used) <
                6 ||
            std::strcmp(access, "---p") != 0 || inode != 0 || (line[used] != '\n' && line[used] != '\0'))
            continue;
        const std::int64_t size = std::int64_t(to - from);
        if (size >= MiB && size <= 64 * MiB)
            largest = std::max(largest, size);
    }
    std::fclose(in);
    return largest;
}

}  // namespace

MemoryRoom MeasureMemoryRoom()
{
    MemoryRoom room;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        // A limit whose use cannot be read leaves no room that can be counted on.
        const std::int64_t mapped = mappedBytes();
        room.addressSpace = mapped < 0 ? 0 : std::max<std::int64_t>(std::int64_t(limit.rlim_cur) - mapped, 0);
        room.reservedHeap = largestReservedHeap();
    }
    if (const std::int64_t kb = procKilobytes("/proc/meminfo", "MemAvailable:"); kb >= 0)
        room.available = kb * 1024;
    return room;
}

}  // namespace havrion
