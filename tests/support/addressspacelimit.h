#pragma once
// For a child process that must meet its address-space limit: limits the process to what it
// has mapped now and a little more, so that no new thread (and no large allocation) can be
// had. Returns false when the limit could not be set.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace havrion::test {

// A size line of /proc/self/status ("VmSize:", "VmPeak:"), in bytes; 0 when it cannot be read.
inline rlim_t statusBytes(const char *field)
{
    const std::size_t length = std::strlen(field);
    std::FILE *status = std::fopen("/proc/self/status", "re");
    char line[256];
    rlim_t kb = 0;
    while (status && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0)
            kb = rlim_t(std::strtoull(line + length, nullptr, 10));
    if (status)
        std::fclose(status);
    return kb * 1024;
}

// The address space this process has mapped, in bytes.
inline rlim_t mappedBytes() { return statusBytes("VmSize:"); }

// The peak address space of this process so far, in bytes.
inline rlim_t peakAddressSpace() { return statusBytes("VmPeak:"); }

inline bool limitAddressSpaceToWhatIsMapped(rlim_t extraBytes = 4 * 1024 * 1024)
{
    const rlimit limit{mappedBytes() + extraBytes, RLIM_INFINITY};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace havrion::test
