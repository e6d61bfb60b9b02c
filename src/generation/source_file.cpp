#include "generation/source_file.h"

#include "platform/file_replacement.h"
#include "platform/gathered_write.h"
#include "platform/write_failure.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vmk {

namespace {

// The permissions the new file takes: the old file's, or those of a file
// newly made.
QFileDevice::Permissions permissionsFor(const QFileInfo& target) {
    if (target.exists())
        return target.permissions();
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
           QFileDevice::ReadOther;
}

} // namespace

bool writeSourceFile(const QString& path, const std::vector<QByteArrayView>& runs, QString* error) {
    const QFileInfo target(path);
    // Beside the target, so that the rename stays on one file system. No
    // sync to disk: a generated source can always be generated again.
    QTemporaryFile file(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    errno = 0;
    bool written = !target.isDir() && file.open();
    written = written && writeGathered(file, runs);
    written = written && file.setPermissions(permissionsFor(target));
    QString reason = target.isDir() ? QStringLiteral("Is a directory") : writeFailureReason(file);
    if (written) {
        file.close();
        // The one step that replaces the old source, whole or not at all.
        written = replaceFile(file.fileName(), target.absoluteFilePath());
        if (written)
            file.setAutoRemove(false);
        else
            reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!written && error)
        *error = path + QStringLiteral(": ") + reason;
    return written;
}

} // namespace vmk
