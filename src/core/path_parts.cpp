/*
 * Cuts path texts apart and joins them again as plain text, taking both separators alike;
 * FileExists alone asks the file system.
 */
#include "core/path_parts.h"

#include <QFileInfo>

namespace vmk {

namespace {

qsizetype lastSeparator(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so the larger value is -1 when neither occurs;
    // "C:\a/b" gives 4.
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

} // namespace

QString GetFileName(const QString& path) {
    const qsizetype at = lastSeparator(path);
    return (at < 0 ? path : path.mid(at + 1)).trimmed();
}

QString GetDirectory(const QString& path) {
    const qsizetype at = lastSeparator(path);
    if (at < 0)
        return {};
    // A separator at the very start leaves an empty folder: "/name" gives the same result as
    // "name".
    QString folder = path.left(at).trimmed();
    // "a//b" is cut at the second "/", which leaves "a/"; this drops the other one.
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString FileTitle(const QString& path) {
    QString name = GetFileName(path);
    // Four characters go whatever the extension's length: "a.html" leaves "a.", and a name of four
    // or fewer becomes empty.
    if (name.contains(QLatin1Char('.')))
        name.chop(std::min<qsizetype>(4, name.size()));
    return name;
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QString NormalizePath(const QString& path) {
    QString result = path;
    result.remove(QLatin1Char('"'));
    // Quotes must be gone by now, as one between two backslashes would hide the pair.
    const qsizetype doubled = result.indexOf(QStringLiteral("\\\\"));
    if (doubled >= 0)
        result.remove(doubled, 1);
    return result.trimmed().toUpper();
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    const bool windows = folder.contains(QLatin1Char('\\')) && !folder.contains(QLatin1Char('/'));
    return folder + (windows ? QLatin1Char('\\') : QLatin1Char('/')) + name;
}

QString withoutTrailingSeparator(QString folder) {
    if (folder.endsWith(QLatin1Char('\\')) ||
        (folder.endsWith(QLatin1Char('/')) && folder.size() > 1))
        folder.chop(1);
    return folder;
}

} // namespace vmk
