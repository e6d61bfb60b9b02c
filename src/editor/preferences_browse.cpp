/*
 * Opens the desktop's folder or file chooser for a path box. The box text becomes the start,
 * startFolder maps a Windows path to this machine, and the chosen path is made absolute before it
 * is stored. Each call overwrites the shared gBrowsePath and gBrowseFilter, so they hold the
 * latest answer only.
 */
#include "editor/preferences_browse.h"

#include "core/globals.h"
#include "core/path_parts.h"
#include "platform/path_resolver.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vmk {

namespace {

const QString kTitle = QStringLiteral("Browse Directory Path Dialog");

// A start folder as this machine names it; a folder stored in Windows form
// ("C:\FS9") is looked for through the Wine prefix.
QString startFolder(const QString& folder) {
    const QString text = folder.trimmed();
    if (text.isEmpty())
        return QString();
    return isWindowsFormPath(text) ? resolveStoredPath(text) : text;
}

// "*.exe;*.com" as a chooser filter that matches either case.
QString chooserFilter(const QString& pattern) {
    QStringList globs;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString glob = part.trimmed();
        // Adds a lower-case and an upper-case form: "*.exe" gives "*.exe *.EXE". A part without
        // letters is listed once, as both forms are equal.
        for (const QString& form : {glob.toLower(), glob.toUpper()})
            if (!form.isEmpty() && !globs.contains(form))
                globs.append(form);
    }
    return QStringLiteral("Programs (") + globs.join(QLatin1Char(' ')) +
           QStringLiteral(");;All Files (*)");
}

} // namespace

QString browseForFolder(const QString& boxText) {
    gBrowsePath = boxText;
    gBrowseFilter.clear();
    const QString chosen = chooseFolder(kTitle, startFolder(gBrowsePath));
    if (chosen.trimmed().isEmpty()) {
        gBrowsePath.clear();
        return QString();
    }
    // cleanPath drops a trailing slash, so "/home/sim" and "/home/sim/" both end up as
    // "/home/sim/".
    gBrowsePath = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()) + QLatin1Char('/');
    gBrowseFilter = gBrowsePath;
    return gBrowsePath;
}

QString browseForProgram(const QString& boxText, const QString& pattern) {
    gBrowsePath = GetDirectory(boxText);
    gBrowseFilter = pattern;
    const QString chosen = openFileName(kTitle, startFolder(gBrowsePath), chooserFilter(pattern));
    if (chosen.trimmed().isEmpty()) {
        gBrowsePath.clear();
        gBrowseFilter.clear();
        return QString();
    }
    const QFileInfo file(chosen);
    // Here the two globals differ: gBrowsePath gets the folder with its slash, gBrowseFilter the
    // full file path.
    gBrowsePath = QDir::cleanPath(file.absolutePath()) + QLatin1Char('/');
    gBrowseFilter = file.absoluteFilePath();
    return gBrowseFilter;
}

} // namespace vmk
