#pragma once
// The peak memory of a benchmark's own process.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace havrion::bench {

// The peak resident memory of this process in MB, as the kernel counts it for the process's
// own memory (VmHWM). Not getrusage's ru_maxrss: a process started from a large one inherits
// the larger figure of its parent across the exec.
inline double statusFigureMb(const char *field)
{
    std::FILE *status = std::fopen("/proc/self/status", "re");
    if (!status)
        return -1;
    char line[256];
    double kb = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0)
            kb = std::strtod(line + length, nullptr);
    std::fclose(status);
    return kb < 0 ? -1 : kb / 1024.0;
}

inline double peakResidentMb() { return statusFigureMb("VmHWM:"); }

// The peak address space of this process in MB (VmPeak): what a limit on the address space
// (ulimit -v, RLIMIT_AS) is checked against.
inline double peakAddressSpaceMb() { return statusFigureMb("VmPeak:"); }

}  // namespace havrion::bench
