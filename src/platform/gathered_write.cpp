#include "platform/gathered_write.h"

#include <QFileDevice>
#include <cerrno>
#include <climits>
#include <sys/uio.h>
#include <unistd.h>

namespace vmk {

namespace {

// Runs handed to the system at once, within the limit it sets.
constexpr int kRunsPerCall = IOV_MAX < 1024 ? IOV_MAX : 1024;

} // namespace

bool writeGathered(QFileDevice& file, const std::vector<QByteArrayView>& runs) {
    // Whatever the device holds back goes first, so the order stays.
    if (!file.flush())
        return false;
    const int fd = file.handle();
    if (fd < 0) {
        errno = EBADF;
        return false;
    }
    std::vector<iovec> pending;
    pending.reserve(std::min<size_t>(runs.size(), kRunsPerCall));
    size_t next = 0;
    while (next < runs.size() || !pending.empty()) {
        while (next < runs.size() && pending.size() < static_cast<size_t>(kRunsPerCall)) {
            const QByteArrayView run = runs[next++];
            if (!run.isEmpty())
                pending.push_back({const_cast<char*>(run.data()), static_cast<size_t>(run.size())});
        }
        if (pending.empty())
            break;
        const ssize_t done = ::writev(fd, pending.data(), static_cast<int>(pending.size()));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (done == 0) {
            errno = EIO;
            return false;
        }
        // A write cut short leaves the rest of its runs for the next call.
        auto left = static_cast<size_t>(done);
        size_t consumed = 0;
        while (consumed < pending.size() && left >= pending[consumed].iov_len)
            left -= pending[consumed++].iov_len;
        pending.erase(pending.begin(), pending.begin() + static_cast<ptrdiff_t>(consumed));
        if (left > 0) {
            pending.front().iov_base = static_cast<char*>(pending.front().iov_base) + left;
            pending.front().iov_len -= left;
        }
    }
    return true;
}

} // namespace vmk
