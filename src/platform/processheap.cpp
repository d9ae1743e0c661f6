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
// Larger than the free room a heap has at the start, smaller than kOwnMappingFrom.
constexpr std::size_t kPrimingBlock = std::size_t(4) << 20;

// The rest of the first large page of the heap, never used (see PrepareProcessHeap); a
// volatile pointer, so that the compiler keeps the allocation.
void *volatile firstLargePage = nullptr;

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
    // The step starts on a large-page boundary: the break is moved there first (the
    // allocator takes a break it did not move itself as the start of its next growth),
    // then a block just too large for the free room at the top makes the allocator grow
    // the heap by the block plus the step.
    const auto current = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (current == std::uintptr_t(-1))
        return false;
    const std::uintptr_t start = (current + kLargePage - 1) & ~(kLargePage - 1);
    if (start != current && sbrk(intptr_t(start - current)) == reinterpret_cast<void *>(-1))
        return false;
    void *volatile block = std::malloc(kPrimingBlock);
    std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kLargePage - 1);
    if (end <= start)
        return false;  // the heap could not grow here (the allocator maps instead)
    if (madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE) != 0)
        return false;
    // The allocator wrote its bookkeeping into the first page before the step was marked,
    // which gave that first 2 MB small pages. A block that fills the rest of it is taken
    // and kept (one page of it is ever resident), so that what the program allocates
    // starts in large pages.
    if (!firstLargePage)
        firstLargePage = std::malloc(kLargePage - 16);
    return true;
#endif
}

}  // namespace havrion
