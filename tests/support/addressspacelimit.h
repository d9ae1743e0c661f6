#pragma once
// For a child process that must meet its address-space limit: limits the process to what it
// has mapped now and a little more, so that no new thread (and no large allocation) can be
// had. Returns false when the limit could not be set.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace havrion::test {

// The address space this process has mapped, in bytes.
inline rlim_t mappedBytes()
{
    std::FILE *status = std::fopen("/proc/self/status", "re");
    char line[256];
    rlim_t kb = 0;
    while (status && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmSize:", 7) == 0)
            kb = rlim_t(std::strtoull(line + 7, nullptr, 10));
    if (status)
        std::fclose(status);
    return kb * 1024;
}

inline bool limitAddressSpaceToWhatIsMapped(rlim_t extraBytes = 4 * 1024 * 1024)
{
    const rlimit limit{mappedBytes() + extraBytes, RLIM_INFINITY};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace havrion::test
