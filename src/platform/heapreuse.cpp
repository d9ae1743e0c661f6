#include "platform/heapreuse.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace havrion {

namespace {

// The C library's own upper limits of its sliding thresholds on a 64-bit system.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
constexpr int kKeptFreeHeap = 2 * kOwnMappingFrom;

constexpr std::size_t kFaultInFrom = 256 * 1024;
constexpr std::size_t kFaultInUpTo = 16 * 1024 * 1024;

std::atomic<bool> heapKept{false};

}  // namespace

void KeepHeapForReuse()
{
    if (mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap) == 1)
        heapKept = true;
}

void FaultInHeap(std::size_t bytes)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(MADV_POPULATE_WRITE)
    static_cast<void>(bytes);
#else
    if (!heapKept || bytes < kFaultInFrom || bytes > kFaultInUpTo)
        return;
    // Memory faulted in once stays with the heap: only a larger block needs it again.
    static std::atomic<std::size_t> faultedIn{0};
    std::size_t before = faultedIn.load();
    do {
        if (bytes <= before)
            return;
    } while (!faultedIn.compare_exchange_weak(before, bytes));
    void *block = std::malloc(bytes);
    if (!block)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);  // an old kernel refuses: no harm
    std::free(block);
#endif
}

}  // namespace havrion
