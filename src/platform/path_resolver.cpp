/*
 * Translates between Windows spellings of paths and the paths of this machine. resolveStoredPath
 * does the main work: it maps a drive letter to a folder or puts a base folder in front, cleans
 * the result and lets matchPathCase correct the case against what is on disk. The remaining
 * helpers recognise or produce the Windows form, or cut a name down to its last part.
 */
#include "platform/path_resolver.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace vmk {

namespace {

// "C:" or "C:\..." / "C:/..." at the start of a path.
bool hasDriveLetter(const QString& path) {
    // "C:name", with no separator after the colon, is not accepted as a drive path.
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() &&
           path[0].unicode() < 128 &&
           (path.size() == 2 || path[2] == QLatin1Char('\\') || path[2] == QLatin1Char('/'));
}

QString caseInsensitiveEntry(const QString& folder, const QString& name) {
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

QString winePrefix() {
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    // The home folder is tried only when the variable is unset or empty; a variable that names a
    // missing folder gives an empty result.
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    return QFileInfo(prefix).isDir() ? QDir::cleanPath(prefix) : QString();
}

QString wineDriveFolder(QChar drive) {
    const QChar letter = drive.toLower();
    const QString prefix = winePrefix();
    if (!prefix.isEmpty()) {
        if (letter == QLatin1Char('c')) {
            const QString driveC = prefix + QStringLiteral("/drive_c");
            if (QFileInfo(driveC).isDir())
                return driveC;
        }
        // C also ends up here when the prefix has no drive_c folder.
        const QString device = prefix + QStringLiteral("/dosdevices/") + letter + QLatin1Char(':');
        if (QFileInfo(device).isDir())
            return device;
    }
    // Wine's own default for Z: is the root of the file system.
    if (letter == QLatin1Char('z'))
        return QStringLiteral("/");
    return {};
}

// Walks the path from the left and corrects one part at a time, so each lookup happens in a folder
// already spelled as on disk. With "/data/Map.bmp" on disk, "/Data/MAP.BMP" first becomes "/data"
// and then "/data/Map.bmp".
QString matchPathCase(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        auto join = [&current](const QString& name) {
            if (current.isEmpty())
                return name;
            return current.endsWith(QLatin1Char('/')) ? current + name
                                                      : current + QLatin1Char('/') + name;
        };
        QString next = join(part);
        if (!QFileInfo::exists(next) && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString found = caseInsensitiveEntry(current, part);
            if (found.isEmpty()) {
                // Nothing matches: the rest stays as it was written.
                QStringList rest = parts.mid(i);
                // Parts corrected so far keep their corrected case; only those from this one on
                // are taken unchanged.
                return join(rest.join(QLatin1Char('/')));
            }
            next = join(found);
        }
        current = next;
    }
    return current;
}

QString resolveStoredPath(const QString& stored, const QString& baseFolder) {
    QString path = stored.trimmed();
    if (path.isEmpty())
        return {};
    if (hasDriveLetter(path)) {
        const QString folder = wineDriveFolder(path[0]);
        QString rest = path.mid(2);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (folder.isEmpty()) {
            // No folder stands for this drive, so the letter stays in the result and neither
            // cleaning nor case matching is tried.
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            return path;
        }
        // The rest of "C:\Scenery\map.bmp" begins with a separator of its own; cleanPath below
        // removes the doubled one.
        path = folder + QLatin1Char('/') + rest;
    } else {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The base may itself be in Windows form, so it goes through the same steps, with no base
        // of its own. The ".." parts are resolved afterwards: "..\texture\x.bmp" from "/a/b" gives
        // "/a/texture/x.bmp".
        if (!path.startsWith(QLatin1Char('/')) && !baseFolder.isEmpty())
            path = resolveStoredPath(baseFolder) + QLatin1Char('/') + path;
    }
    return matchPathCase(QDir::cleanPath(path));
}

bool isWindowsFormPath(const QString& path) {
    return hasDriveLetter(path) || path.contains(QLatin1Char('\\'));
}

QString windowsFormOfPath(const QString& path) {
    QString result = path;
    result.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (path.startsWith(QLatin1Char('/')))
        result.prepend(QStringLiteral("Z:"));
    return result;
}

QString plainFileName(const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/:]"));
    QString result = name.trimmed();
    // Everything up to the last separator goes: "C:\tex\a.bmp" and "C:a.bmp" both give "a.bmp",
    // and a name ending in a separator gives the empty text.
    const qsizetype last = result.lastIndexOf(separators);
    if (last >= 0)
        result = result.mid(last + 1).trimmed();
    // Control characters have no place in a file name.
    result.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")));
    // This test has to follow the removal of control characters, as dots with such a character
    // between them become a plain ".." only then.
    static const QRegularExpression onlyDots(QStringLiteral("^\\.+$"));
    if (onlyDots.match(result).hasMatch())
        return {};
    return result;
}

} // namespace vmk
