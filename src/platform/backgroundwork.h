#pragma once
// Work handed to a thread of its own while the thread that hands it goes on (a start that
// leaves small tasks of each of thousands of files to it). The tasks are done in the order
// given; every task given is done when finish() returns, as when the object ends.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace havrion {

// Qt's raster painting splits a large fill into pieces on the global thread pool and waits
// for them; when the pool cannot start a thread (a process at its address-space limit, as a
// very large feed list leaves it), that thread's piece never runs and the painting, with the
// whole program and the message that would tell why, waits for ever. So the pool's threads are
// started at the process's start, while they can be had, and kept: painting never needs a new
// one. Gives false when not every one of them could be started (they are kept all the same).
bool KeepPoolThreads();

class BackgroundWork {
public:
    // mostWaiting: tasks that may wait at most (0: any number); past that a task is not
    // taken, so that work that piles up is done by the giver instead.
    explicit BackgroundWork(size_t mostWaiting = 0) : m_mostWaiting(mostWaiting) {}
    ~BackgroundWork() { finish(); }
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;

    // False when the task is not taken (too many wait, or no thread to be had): the giver
    // does it itself then.
    [[nodiscard]] bool give(std::function<void()> task);
    // Waits until every task given is done. Tasks given later start a thread anew.
    void finish();

private:
    void work();

    const size_t m_mostWaiting;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_waiting;
    bool m_finishing = false;
    std::thread m_thread;
};

}  // namespace havrion
