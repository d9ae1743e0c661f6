#include "foundation/sidebyside.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <new>
#include <system_error>

namespace havrion {

void RunSideBySide(const std::vector<std::function<void()>> &jobs, int threads)
{
    // Each job's exception is kept and thrown once all have ended: no thread may still use
    // what the caller frees when the exception leaves.
    std::vector<std::exception_ptr> failed(jobs.size());
    std::atomic<size_t> next{0};
    const auto take = [&jobs, &failed, &next] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                failed[i] = std::current_exception();
            }
        }
    };
    std::vector<std::future<void>> others;
    const size_t more = std::min(jobs.size(), size_t(std::max(threads, 1))) - (jobs.empty() ? 0 : 1);
    others.reserve(more);
    for (size_t i = 0; i < more; ++i) {
        try {
            others.push_back(std::async(std::launch::async, take));
        } catch (const std::system_error &) {
            break;  // no thread to be had: the threads there are take the jobs
        } catch (const std::bad_alloc &) {
            break;
        }
    }
    take();
    for (std::future<void> &other : others)
        other.wait();
    for (const std::exception_ptr &e : failed)
        if (e)
            std::rethrow_exception(e);
}

int SideBySideThreads(int most) { return std::clamp(QThread::idealThreadCount(), 1, std::max(most, 1)); }

}  // namespace havrion
