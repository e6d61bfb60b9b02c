/*
 * Hands out numbered work items through one shared atomic counter, so a slow item holds up only
 * the thread that took it.
 */
#include "generation/parallel_runs.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <mutex>

namespace vmk {

void runInParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto take = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                // A failure must not leave the caller waiting for this thread.
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    QSemaphore finished;
    int helpers = 0;
    QThreadPool& pool = *QThreadPool::globalInstance();
    // The caller counts as one thread: 3 items with an ideal count of 8 start at most 2 helpers.
    const int threads = std::min(count, QThread::idealThreadCount());
    for (int t = 1; t < threads; ++t) {
        if (!pool.tryStart([&] {
                take();
                finished.release();
            }))
            break;
        ++helpers;
    }
    take();
    // Waits for just the helpers that started; they use this frame's locals by reference, so it
    // must not return earlier.
    finished.acquire(helpers);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vmk
