#pragma once
// The room this process has left for memory it is about to take, looked at before a large
// read: a read that runs out of memory halfway may end in a container's growth or a thread's
// set-up, where no handler can catch it, so a read that does not fit is not begun.

#include <cstdint>

namespace havrion {

struct MemoryRoom {
    // The address space left under the process's limit (RLIMIT_AS) beyond what it has mapped;
    // -1 when the process has no such limit.
    std::int64_t addressSpace = -1;
    // The largest address space the C library has reserved for one of its heaps and not used
    // yet (each thread's heap reserves 64 MiB at once, and keeps it when the thread ends): an
    // allocation on a thread whose own heap cannot grow is taken from such a heap, so that a
    // read on one thread has this room beside addressSpace, mapped or not.
    std::int64_t reservedHeap = 0;
    // The memory the system can still give without swapping (MemAvailable); -1 when the
    // system does not tell.
    std::int64_t available = -1;
};

// The room now.
MemoryRoom MeasureMemoryRoom();

}  // namespace havrion
