#include "platform/file_replacement.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vmk {

bool replaceFile(const QString& replacement, const QString& target) {
    const QByteArray from = QFile::encodeName(replacement);
    const QByteArray to = QFile::encodeName(target);
    // The two names swap their files in one step; the old file, now under the
    // replacement's name, then goes.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        ::unlink(from.constData());
        return true;
    }
    // No old file, or a file system that cannot swap: a plain rename.
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

} // namespace vmk
