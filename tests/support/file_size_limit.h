#pragma once

#include <csignal>
#include <sys/resource.h>

namespace vmk::test {

// While it lives, no file of this process may grow past the given size, as on
// a disk that runs full: a write past it fails ("File too large") instead of
// ending the process, as the program's start-up arranges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mBefore{};
    struct sigaction mSignalBefore {};
};

} // namespace vmk::test
