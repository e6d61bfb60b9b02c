/*
 * Copies errno before another call can change it; 0 means the device's own message is used
 * instead.
 */
#include "platform/write_failure.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace vmk {

QString writeFailureReason(const QFileDevice& file) {
    const int code = errno;
    if (code != 0)
        return QString::fromLocal8Bit(std::strerror(code));
    return file.errorString();
}

} // namespace vmk
