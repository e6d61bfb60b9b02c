/*
 * Lowers the process's file size limit and ignores SIGXFSZ, whose default action would end the
 * process, then puts both back.
 */
#include "support/file_size_limit.h"

namespace vmk::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &mSignalBefore);
    getrlimit(RLIMIT_FSIZE, &mBefore);
    rlimit limited = mBefore;
    // Only the soft limit drops, so the destructor can raise it again without privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &mBefore);
    sigaction(SIGXFSZ, &mSignalBefore, nullptr);
}

} // namespace vmk::test
