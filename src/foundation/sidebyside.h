#pragma once
// Jobs run side by side on threads of their own, for work that splits into parts which share
// nothing they change.

#include <functional>
#include <vector>

namespace havrion {

// Runs every job on up to `threads` threads, the calling one among them, and returns when all
// of them have ended; the threads take the jobs in their order, each the next one not taken.
// Without another thread to be had (a process at its limits) the calling thread runs them all.
// An exception of a job comes out here, once every job has ended (the first one's, by the
// jobs' order, when several threw).
void RunSideBySide(const std::vector<std::function<void()>> &jobs, int threads);

// How many threads are worth running side by side on this machine (1 to `most`).
int SideBySideThreads(int most);

}  // namespace havrion
