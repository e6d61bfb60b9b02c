/*
 * Holds the user's MDL models in memory and carries them to and from a comma-separated text file.
 * Loading clears the shared gMDLObjects, then takes the file line by line through splitListLine
 * into Add; saving runs the other way through joinListLine. Lookups, removals and the name check
 * share one search that prefers an exact name and falls back to one without blanks, while Add
 * refuses just the exact name. The read and write halves work on whatever path and collection they
 * are given; the load and save functions around them supply the global list and show the message
 * boxes.
 */
#include "tables/mdl_object_list.h"

#include "core/desktop.h"
#include "core/globals.h"
#include "core/outside_programs.h"
#include "core/path_parts.h"
#include "core/project_error.h"
#include "platform/path_resolver.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QFileInfo>

namespace vmk {

MDLObjectCollection gMDLObjects;

namespace {

const QString kFileName = QStringLiteral("MDLObjectList.csv");
const QStringList kHeader = {QStringLiteral("Description"), QStringLiteral("Name"),
                             QStringLiteral("SourceFile")};

} // namespace

namespace {

// A name as a list reader that drops every blank of a field reads it.
QString withoutBlanks(QString name) {
    // The argument is a copy, so the caller's name stays as it was. Tabs and other white space
    // remain.
    return name.remove(QLatin1Char(' '));
}

} // namespace

int MDLObjectCollection::exactIndexOf(const QString& name) const {
    for (int i = 0; i < mEntries.size(); ++i)
        if (mEntries.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int MDLObjectCollection::indexOf(const QString& name) const {
    const int exact = exactIndexOf(name);
    if (exact >= 0)
        return exact;
    // Lists and projects written where blanks were dropped from names still
    // find "Old Hangar" as "OldHangar", and the other way round.
    const QString bare = withoutBlanks(name);
    // The first entry in list order wins when several differ just in blanks: with "A B" added
    // before "AB", a search for "A  B" finds "A B", while "AB" was already found above as an exact
    // name.
    for (int i = 0; i < mEntries.size(); ++i)
        if (withoutBlanks(mEntries.at(i).name).compare(bare, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool MDLObjectCollection::Add(const MDLObjectClass& entry) {
    // Only the same name is taken: "A B" and "AB" may both be in a list.
    if (entry.name.trimmed().isEmpty() || exactIndexOf(entry.name) >= 0)
        return false;
    // The name is stored as given, outer blanks included; readMDLObjectList trims it beforehand.
    mEntries << entry;
    return true;
}

// The pointer leads into the list itself, so don't keep it across an Add, Remove or Clear.
const MDLObjectClass* MDLObjectCollection::Item(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &mEntries.at(i);
}

// Writing a new name through this pointer bypasses the duplicate test in Add; check it with
// mdlNameProblem first.
MDLObjectClass* MDLObjectCollection::Item(const QString& name) {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &mEntries[i];
}

// Uses the tolerant search: Remove("OldHangar") deletes "Old Hangar" when no entry has the exact
// name.
bool MDLObjectCollection::Remove(const QString& name) {
    const int i = indexOf(name);
    if (i < 0)
        return false;
    mEntries.removeAt(i);
    return true;
}

// Walks the line once, character by character. The line "Shed, ""big""", OldShed ,x.mdl gives the
// fields Shed, "big" then OldShed then x.mdl. An empty line gives one empty field, and a quote
// left open runs to the end of the line.
QStringList splitListLine(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;    // inside a pair of quotes
    bool hadQuotes = false; // the field began with a quote
    auto finish = [&] {
        // A quoted field keeps its outer blanks; just an unquoted one is trimmed.
        fields << (hadQuotes ? field : field.trimmed());
        field.clear();
        hadQuotes = false;
    };
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Inside quotes a comma is ordinary text. Of a doubled quote one is kept and the index
        // steps over the second; a single quote closes the pair.
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
                field += line.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char(',')) {
            finish();
        } else if (c == QLatin1Char('"')) {
            // Blanks before the opening quote are not part of the field.
            if (!hadQuotes)
                field.clear();
            // hadQuotes stays set after the closing quote, so that the branch below drops whatever
            // stands between that quote and the next comma.
            quoted = hadQuotes = true;
        } else if (!hadQuotes) {
            field += c;
        }
    }
    // No comma follows the last field, so it is closed here; a line ending in a comma thus yields
    // an empty last field.
    finish();
    return fields;
}

QString joinListLine(const QStringList& fields) {
    QStringList quoted;
    for (QString field : fields)
        quoted << QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                      QLatin1Char('"');
    return quoted.join(QLatin1Char(','));
}

// Adds to what list already holds, so a caller wanting just the file's entries clears it first.
// Skipped lines don't make the result false.
bool readMDLObjectList(const QString& path, MDLObjectCollection& list, QStringList& skipped,
                       QString* error) {
    QStringList lines;
    if (!readTextFileLines(path, lines, error))
        return false;
    // The first line is the header, whatever it holds.
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QString where =
            QStringLiteral("line ") + QString::number(i + 1) + QStringLiteral(": ");
        const QStringList fields = splitListLine(lines.at(i));
        if (fields.size() < 3) {
            skipped << where + QStringLiteral("fewer than three fields");
            continue;
        }
        MDLObjectClass entry;
        // The description keeps its outer blanks if it was quoted; name and source file lose
        // theirs either way.
        entry.description = fields.at(0);
        entry.name = fields.at(1).trimmed();
        entry.sourcefile = fields.at(2).trimmed();
        entry.fileoffset = 0;
        if (entry.name.isEmpty())
            skipped << where + QStringLiteral("no name");
        else if (!list.Add(entry))
            skipped << where + QStringLiteral("name already in the list: ") + entry.name;
    }
    return true;
}

// The file offset is not written; reading sets it to 0 again.
bool writeMDLObjectList(const QString& path, const MDLObjectCollection& list, QString* error) {
    QStringList lines{joinListLine(kHeader)};
    for (const MDLObjectClass& entry : list.entries())
        lines << joinListLine({entry.description, entry.name, entry.sourcefile});
    return writeTextFileLines(path, lines, error);
}

QString mdlObjectListPath() {
    return resolveStoredPath(joinPath(gDesktop.MDLDirectory, kFileName));
}

void LoadMDLObjectList() {
    // Clearing comes before the test for the file, so that a missing file leaves an empty list and
    // not the previous one.
    gMDLObjects.Clear();
    const QString path = mdlObjectListPath();
    if (!FileExists(path))
        return;
    QStringList skipped;
    QString error;
    if (!readMDLObjectList(path, gMDLObjects, skipped, &error))
        skipped << error;
    if (skipped.isEmpty())
        return;
    msgBox(QStringLiteral("Error Initializing MDLObject List : ") + path + QStringLiteral("\r\n") +
               skipped.join(QStringLiteral("\r\n")),
           BoxButtons::OK, BoxIcon::Information, errorTitle());
}

bool SaveMDLObjectList() {
    const QString path = mdlObjectListPath();
    // The safety copy is made whatever the automatic backup setting says.
    if (QFileInfo(path).isFile())
        AutoBackupFile(path);
    QString error;
    if (writeMDLObjectList(path, gMDLObjects, &error))
        return true;
    msgBox(QStringLiteral("Error Saving MDLObject List : ") +
               QString::number(kPathFileAccessError) + QLatin1Char(' ') + error,
           BoxButtons::OK, BoxIcon::Information, errorTitle());
    return false;
}

QString mdlNameProblem(const QString& name, const MDLObjectCollection& list,
                       const QString& except) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return QStringLiteral("An MDL object needs a name.");
    // Contains also matches without blanks, so a new "OldHangar" is refused beside "Old Hangar".
    // An entry being renamed may change the case of its own name.
    if (list.Contains(wanted) && wanted.compare(except.trimmed(), Qt::CaseInsensitive) != 0)
        return QStringLiteral("An MDL object named ") + wanted +
               QStringLiteral(" is already in the list.");
    return QString();
}

} // namespace vmk
