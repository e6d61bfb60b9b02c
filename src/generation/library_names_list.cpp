/*
 * Loads GUIDs and names from a comma-separated file into one list kept for the whole run, and
 * looks names up in it by GUID. A load must come before the lookups, which otherwise find nothing.
 */
#include "generation/library_names_list.h"

#include "generation/xml_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTextStream>

namespace vmk {

namespace {

struct LibraryName {
    QString guid;
    QString name;
};

QList<LibraryName>& libraryNames() {
    static QList<LibraryName> names;
    return names;
}

} // namespace

QString libraryNamesPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("LibraryObjectsList.txt"));
}

int loadLibraryNames(const QString& path) {
    QList<LibraryName>& names = libraryNames();
    // Cleared before the file is opened, so a failed open leaves an empty list and not the old
    // one.
    names.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream in(&file);
    in.readLine(); // the heading
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList parts = line.split(QLatin1Char(','));
        if (parts.size() < 2)
            continue;
        names.append({parts[0].trimmed(), parts[1].trimmed()});
    }
    return static_cast<int>(names.size());
}

void LoadLibraryObjectsList() {
    loadLibraryNames(libraryNamesPath());
}

// The first row with exactly this text wins, letter case included. An unlisted GUID gives an empty
// string.
QString FindLibraryObjectName(const QString& guid) {
    for (const LibraryName& row : libraryNames())
        if (row.guid == guid)
            return row.name + QStringLiteral("(*)");
    return {};
}

} // namespace vmk
