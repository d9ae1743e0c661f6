#pragma once
// The peak memory of a benchmark's own process.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace havrion::bench {

// The peak resident memory of this process in MB, as the kernel counts it for the process's
// own memory (VmHWM). Not getrusage's ru_maxrss: a process started from a large one inherits
// the larger figure of its parent across the exec.
inline double peakResidentMb()
{
    std::FILE *status = std::fopen("/proc/self/status", "re");
    if (!status)
        return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::strtod(line + 6, nullptr);
    std::fclose(status);
    return kb < 0 ? -1 : kb / 1024.0;
}

}  // namespace havrion::bench
