/*
 * Copies files, moves them to the trash and creates folders through Qt's file classes. Failures
 * come back as false or an empty string, with a text stored through the optional error pointer
 * where a function takes one. The shell copy makes the target's folder first and then looks for a
 * free name, while the replacing copy keeps the target's name and swaps the content in at the end.
 * Trashing prepares the home trash before the move and checks afterwards where the file landed.
 */
#include "platform/file_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vmk {

namespace {

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// The name the shell gives a copy whose target is taken.
QString collisionName(const QString& target, int attempt) {
    const QFileInfo info(target);
    const QString base = info.completeBaseName();
    // The split is at the last dot, so "a.tar.gz" becomes "a.tar - Copy.gz"; a name without a
    // suffix gets no trailing dot.
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString copy =
        attempt == 1 ? QStringLiteral(" - Copy") : QStringLiteral(" - Copy (%1)").arg(attempt);
    return info.dir().filePath(base + copy + suffix);
}

// The desktop's home trash ($XDG_DATA_HOME/Trash) made ready, as the trash
// rules allow any program to do. Without it Qt would file a trashed file under
// "files" in the current folder instead of failing.
void prepareHomeTrash() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return;
    const QString trash = data + QStringLiteral("/Trash");
    if (QFileInfo(trash + QStringLiteral("/files")).isDir() &&
        QFileInfo(trash + QStringLiteral("/info")).isDir())
        return;
    QDir().mkpath(trash + QStringLiteral("/files"));
    QDir().mkpath(trash + QStringLiteral("/info"));
    // Reached only when a subfolder was missing; a complete trash keeps the permissions it has.
    QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

bool copyFileReplacing(const QString& source, const QString& target, QString* error) {
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        setError(error, in.errorString());
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, out.errorString());
        return false;
    }
    constexpr qint64 kChunk = 1 << 16;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty chunk alone is no failure: only a read error or a short write ends the copy.
        if ((chunk.isEmpty() && in.error() != QFileDevice::NoError) ||
            out.write(chunk) != chunk.size()) {
            setError(error,
                     in.error() != QFileDevice::NoError ? in.errorString() : out.errorString());
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        setError(error, out.errorString());
        return false;
    }
    // Set after the commit, because until then the target name still belongs to the old file.
    QFile::setPermissions(target, QFile::permissions(source));
    return true;
}

QString shellCopyFile(const QString& source, const QString& target, QString* error) {
    if (!QFileInfo(source).isFile()) {
        setError(error, QStringLiteral("The file to copy does not exist: ") + source);
        return {};
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!createFolder(folder)) {
        setError(error, QStringLiteral("The folder cannot be created: ") + folder);
        return {};
    }
    QString actual = target;
    // Each name is built from the target, so endings don't pile up: with "a.txt" and "a -
    // Copy.txt" taken, the second pass gives "a - Copy (2).txt".
    for (int attempt = 1; QFileInfo::exists(actual); ++attempt)
        actual = collisionName(target, attempt);
    QFile file(source);
    // QFile::copy refuses an existing target, so a file that appears after the search is not
    // overwritten.
    if (!file.copy(actual)) {
        setError(error, file.errorString());
        return {};
    }
    return actual;
}

bool deleteToTrash(const QString& path, QString* pathInTrash, QString* error) {
    if (!QFileInfo::exists(path)) {
        setError(error, QStringLiteral("The file does not exist: ") + path);
        return false;
    }
    prepareHomeTrash();
    QFile file(path);
    if (!file.moveToTrash()) {
        setError(error, file.errorString());
        return false;
    }
    // A successful moveToTrash makes fileName() the new location, so a relative path here means
    // the file went under the current folder.
    if (QFileInfo(file.fileName()).isRelative()) {
        // No trash could be found after all: put the file back where it was.
        QFile::rename(file.fileName(), path);
        setError(error, QStringLiteral("No trash folder is available"));
        return false;
    }
    if (pathInTrash)
        *pathInTrash = file.fileName();
    return true;
}

QString shortPathName(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    return path;
}

bool createFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    // mkpath also succeeds for an existing folder, so callers need no check beforehand.
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

} // namespace vmk
