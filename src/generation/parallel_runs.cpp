#include "generation/parallel_runs.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>

namespace vmk {

void RunInParallel(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    const auto take = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    QSemaphore finished;
    int helpers = 0;
    QThreadPool& pool = *QThreadPool::globalInstance();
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
    finished.acquire(helpers);
}

} // namespace vmk
