#pragma once

#include <functional>

namespace vmk {

// Runs work(0) .. work(count - 1), each once, on the pool's threads and this
// one, and returns when all are done. A call that finds the pool busy does
// the work on this thread. When a run throws, the others still run; the
// first failure is thrown again here once all are done.
void runInParallel(int count, const std::function<void(int)>& work);

} // namespace vmk
