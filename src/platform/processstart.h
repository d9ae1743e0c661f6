#pragma once
// What main() sets up for the process before anything else runs: the local time zone (see
// localtimezone.h), a file-size limit that fails a write instead of ending the program
// (see filesizesignal.h), the painting's threads, kept from the start (see backgroundwork.h),
// and a heap that keeps freed memory for the next file (see heapreuse.h). One call, so that the benchmarks' fresh runs of the program's own work,
// and their peers, set the process up as main() does.

#include "platform/backgroundwork.h"
#include "platform/filesizesignal.h"
#include "platform/heapreuse.h"
#include "platform/localtimezone.h"

namespace havrion {

inline void PrepareProcess()
{
    PinLocalTimeZone();
    IgnoreFileSizeSignal();
    KeepPoolThreads();
    KeepHeapForReuse();
}

}  // namespace havrion
