#include "platform/processheap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace havrion {

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;
// The heap's growth step: room for a large start (a 20,000-feed collection with a save
// folder of hundreds of horses) before the heap has to grow again. Address space only.
constexpr std::size_t kHeapStep = std::size_t(512) << 20;
// Blocks from this size on get their own mapping (the allocator's upper limit).
constexpr int kOwnMappingFrom = 32 << 20;

// Whether the kernel gives large pages to memory that asks for them.
bool largePagesOffered()
{
    std::FILE *f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "re");
    if (!f)
        return false;
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    return read && (std::strstr(line, "[always]") || std::strstr(line, "[madvise]"));
}

}  // namespace
#endif

bool PrepareProcessHeap()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;  // the checker's allocator is not the heap set up here
#else
    if (!largePagesOffered())
        return false;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TOP_PAD, int(kHeapStep));
    mallopt(M_TRIM_THRESHOLD, int(kHeapStep));
    // Grow the heap now by one step: a block just too large for the free room at the top
    // makes the allocator move the program break by the block plus the step.
    void *const before = sbrk(0);
    void *volatile block = std::malloc(std::size_t(1) << 20);
    std::free(block);
    void *const after = sbrk(0);
    if (before == reinterpret_cast<void *>(-1) || after <= before)
        return false;  // the heap could not grow here (the allocator maps instead)
    const auto start = (reinterpret_cast<std::uintptr_t>(before) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(after) & ~(kLargePage - 1);
    if (end <= start)
        return false;
    return madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE) == 0;
#endif
}

}  // namespace havrion
