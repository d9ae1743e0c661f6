#include "platform/backgroundwork.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>
#include <system_error>
#include <utility>

namespace havrion {

bool KeepPoolThreads()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // Two threads, kept: each thread the pool keeps holds its stack and a heap of its own
    // (tens of megabytes of address space), which a process under a limit needs for its data.
    // The pieces of a fill need little stack.
    constexpr int Threads = 2;
    constexpr uint StackBytes = 2 * 1024 * 1024;
    constexpr int WaitMs = 10000;
    pool->setMaxThreadCount(Threads);
    pool->setExpiryTimeout(-1);
    pool->setStackSize(StackBytes);
    // Each task waits until all have begun, so that each has a thread of its own; a thread that
    // could not start does not hold the others.
    const int threads = pool->maxThreadCount();
    auto begun = std::make_shared<QSemaphore>();
    auto go = std::make_shared<QSemaphore>();
    for (int i = 0; i < threads; ++i)
        pool->start([begun, go] {
            begun->release();
            go->acquire();
        });
    const bool all = begun->tryAcquire(threads, WaitMs);
    go->release(threads);
    return all;
}

bool BackgroundWork::give(std::function<void()> task)
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_finishing || (m_mostWaiting > 0 && m_waiting.size() >= m_mostWaiting))
            return false;
        if (!m_thread.joinable()) {
            try {
                m_thread = std::thread(&BackgroundWork::work, this);
            } catch (const std::system_error &) {
                return false;  // no thread to be had
            }
        }
        m_waiting.push_back(std::move(task));
    }
    m_changed.notify_one();
    return true;
}

void BackgroundWork::finish()
{
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_finishing = true;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    const std::lock_guard<std::mutex> guard(m_lock);
    m_finishing = false;
}

void BackgroundWork::work()
{
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        m_changed.wait(guard, [this] { return !m_waiting.empty() || m_finishing; });
        if (m_waiting.empty())
            return;  // finishing, and every task done
        const std::function<void()> task = std::move(m_waiting.front());
        m_waiting.pop_front();
        guard.unlock();
        task();
        guard.lock();
    }
}

}  // namespace havrion
