#include "platform/heapreuse.h"

#include <malloc.h>

namespace havrion {

namespace {

// The C library's own upper limits of its sliding thresholds on a 64-bit system.
constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
constexpr int kKeptFreeHeap = 2 * kOwnMappingFrom;

}  // namespace

void KeepHeapForReuse()
{
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
}

}  // namespace havrion
