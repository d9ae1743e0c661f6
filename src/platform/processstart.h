#pragma once
// What main() sets up for the process before anything else runs: the heap (see
// processheap.h) and the local time zone (see localtimezone.h). One call, so that the
// benchmarks' fresh runs of the program's own work set the process up as main() does.

#include "platform/filesizesignal.h"
#include "platform/localtimezone.h"
#include "platform/processheap.h"

namespace havrion {

inline void PrepareProcess()
{
    PrepareProcessHeap();
    PinLocalTimeZone();
    IgnoreFileSizeSignal();
}

}  // namespace havrion
