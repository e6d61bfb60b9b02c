#include "core/project_writer.h"

#include "core/busy_pointer.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/project_file_steps.h"
#include "core/project_loader.h"
#include "core/project_values.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/section_factory.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <functional>
#include <vector>

namespace vmk {

namespace {

constexpr int32_t kFileFormat = 300117;

QString headerComment(const SceneryModelClass& scenery, const QDateTime& when) {
    const QLocale locale = QLocale::system();
    const QString blanks(7, QLatin1Char(' '));
    if (gAppVersion.VersionText.isEmpty())
        initAppVersion();
    QString line = QStringLiteral("; ") + scenery.filename + blanks +
                   locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
                   locale.toString(when.time(), QLocale::ShortFormat) + blanks +
                   gAppVersion.VersionText;
    // A comment line: only a line break inside it could do harm.
    for (QChar& ch : line) {
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    }
    return line;
}

QString keyLine(const char* key, const QString& values) {
    return QLatin1String(key) + QStringLiteral(" = ") + values;
}

void appendGeneral(QStringList& lines, const SceneryModelClass& scenery) {
    lines << QStringLiteral("GENERAL")
          << keyLine("-FILEFORMAT", QString::number(kFileFormat) + QLatin1Char(' ') +
                                        krvNumber(programVersionNumber()))
          << keyLine("-ECHELLE", krvNumber(scenery.ScaleCMper100m))
          << keyLine("-AUTEUR", krvText(scenery.Author))
          << keyLine("-RANGE", krvNumber(scenery.range.Number) + QLatin1Char(' ') +
                                   krvText(scenery.range.unit))
          << keyLine("-COMMENT1", krvText(scenery.description))
          << keyLine("-BGLDIRECTORY", krvText(scenery.BGLDirectory))
          << keyLine("-ALTITUDE", krvSingle(scenery.altitude.Number) + QLatin1Char(' ') +
                                      krvText(scenery.altitude.unit))
          << keyLine("-LATITUDE", krvNumber(scenery.centerLat.DecimalDegrees))
          << keyLine("-LONGITUDE", krvNumber(scenery.centerLon.DecimalDegrees))
          << keyLine("-MAGVAR", krvNumber(scenery.MagVar))
          << keyLine("-NAME", krvText(scenery.name))
          << keyLine("-UTMGRID", krvText(scenery.UTMGrid))
          << keyLine("-DATUM", krvText(scenery.Datum));
}

// Airports first, so that a reader knows every airport before it meets the
// objects that name one; then the others, each group in collection order.
// The lines go to take after each section, which empties them.
void appendObjects(QStringList& lines, SceneryModelClass& scenery,
                   const std::function<void(QStringList&)>& take) {
    std::vector<SceneryObject*> others;
    others.reserve(static_cast<size_t>(scenery.objects.Count()));
    for (SceneryObject& object : scenery.objects) {
        if (isAirportSection(&object)) {
            object.WriteKRVFile(lines, scenery, 0);
            take(lines);
        } else {
            others.push_back(&object);
        }
    }
    for (SceneryObject* object : others) {
        object->WriteKRVFile(lines, scenery, 0);
        take(lines);
    }
}

// Numbers the section headers of the file in the order they are written, one
// count per keyword ("VOR 1", "VOR 2", "ILS 1"...). The reader does not take
// the number back (it numbers objects as it makes them), so a number kept in
// an object (an Index with gaps, one a kind counts per airport, one given
// at construction) would change with every save of the reopened file.
class SectionNumbering {
public:
    void renumber(QStringList& lines) {
        for (QString& line : lines) {
            if (line.isEmpty() || line.at(0) == QLatin1Char('-') || line.at(0) == QLatin1Char(';'))
                continue;
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            if (blank <= 0)
                continue;
            const QString keyword = line.left(blank);
            line = keyword + QLatin1Char(' ') + QString::number(++mCount[keyword.toUpper()]);
        }
    }

private:
    QHash<QString, int32_t> mCount;
};

// The whole file, handed to take piece by piece.
void writeProject(SceneryModelClass& scenery, const QDateTime& when,
                  const std::function<void(QStringList&)>& takeLines) {
    SectionNumbering numbering;
    const auto take = [&numbering, &takeLines](QStringList& lines) {
        numbering.renumber(lines);
        takeLines(lines);
    };
    QStringList lines;
    lines << headerComment(scenery, when) << QStringLiteral(" ") << QStringLiteral(" ");
    appendGeneral(lines, scenery);
    gFileFormat = kFileFormat;
    lines << QStringLiteral(" ");
    take(lines);
    appendObjects(lines, scenery, take);
    lines << QStringLiteral(" ") << QStringLiteral("FIN");
    take(lines);
}

void saveFailed(const SceneryModelClass& scenery, int32_t number, const QString& description) {
    msgBox(QStringLiteral("Error Saving VMK File in WriteVellumarkFile: ") + scenery.pathfilename +
               QStringLiteral(" \r\n") + QString::number(number) + QLatin1Char(' ') + description,
           BoxButtons::OK, BoxIcon::Critical, errorTitle());
}

// The number of a failed write as the program's messages give it: the folder
// is missing (76) or the file cannot be written (75).
int32_t writeErrorNumber(const QString& path) {
    return QFileInfo(path).absoluteDir().exists() ? kPathFileAccessError : kPathNotFoundError;
}

bool confirmPartialSave(const SceneryModelClass& scenery) {
    return msgBox(scenery.filename +
                      QStringLiteral(" was opened only in part: its loading was stopped, or some "
                                     "of its contents could not be read.\r\nSaving it now "
                                     "replaces the file with only what was read.  Save anyway?"),
                  BoxButtons::YesNo, BoxIcon::Exclamation, boxTitle(), 1) == BoxResult::Yes;
}

// Adds the fields of the lines whose text the code page cannot hold, named
// by the section header last met (carried in section) and the line's key.
void noteUnstorableFields(const QStringList& lines, QString& section, QStringList& fields) {
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        // The first line is a comment, which no reader takes anything from.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        const bool key = trimmed.startsWith(QLatin1Char('-'));
        if (!key)
            section = trimmed;
        if (fitsWindows1252(line))
            continue;
        const QString field =
            key ? section + QLatin1Char(' ') + trimmed.section(QLatin1Char(' '), 0, 0) : trimmed;
        if (!fields.contains(field))
            fields.append(field);
    }
}

// Whether the fields may lose the characters the file cannot store.
bool confirmUnstorableFields(const SceneryModelClass& scenery, const QStringList& fields) {
    constexpr int kListed = 12;
    QString list;
    for (const QString& field : fields.mid(0, kListed))
        list += QStringLiteral("    ") + field + QStringLiteral("\r\n");
    if (fields.size() > kListed)
        list += QStringLiteral("    ... and %1 more\r\n").arg(fields.size() - kListed);
    return msgBox(QStringLiteral("These fields hold characters that a project file cannot "
                                 "store:\r\n") +
                      list + QStringLiteral("Saving ") + scenery.filename +
                      QStringLiteral(" now replaces each of those characters with \"?\".  "
                                     "Save anyway?"),
                  BoxButtons::OKCancel, BoxIcon::Exclamation, boxTitle(), 1) == BoxResult::OK;
}

} // namespace

QStringList projectFileLines(SceneryModelClass& scenery, const QDateTime& when) {
    QStringList file;
    writeProject(scenery, when, [&file](QStringList& lines) {
        file.append(lines);
        lines.clear();
    });
    return file;
}

QByteArray projectFileBytes(SceneryModelClass& scenery, const QDateTime& when,
                            QStringList* unstorable) {
    // Each section is encoded as soon as it is written: its lines are still
    // at hand, and the one list of lines is used again for the next section.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(scenery.objects.Count()) * 100 + 1024);
    QString section;
    writeProject(scenery, when, [&](QStringList& lines) {
        if (unstorable)
            noteUnstorableFields(lines, section, *unstorable);
        appendWindows1252Lines(bytes, lines);
        lines.clear();
    });
    return bytes;
}

bool WriteVellumarkFile(SceneryModelClass& scenery) {
    BusyPointer busy;
    QByteArray bytes;
    QStringList unstorable;
    try {
        // Each kind brings its objects into the form the file keeps first.
        runSaveStartSteps(scenery);
        bytes = projectFileBytes(scenery, QDateTime::currentDateTime(), &unstorable);
    } catch (const std::exception& error) {
        int32_t number = 0;
        QString description;
        describeError(error, number, description);
        saveFailed(scenery, number, description);
        return false;
    }
    if (!unstorable.isEmpty() && !confirmUnstorableFields(scenery, unstorable))
        return false;
    QString error;
    if (!writeFileAtomically(scenery.pathfilename, bytes, &error)) {
        saveFailed(scenery, writeErrorNumber(scenery.pathfilename), error);
        return false;
    }
    return true;
}

bool saveProjectFile(SceneryModelClass& scenery, SaveMode mode) {
    // Written while it loads, the file would lose what is not read yet.
    if (scenery.LoadInProgress)
        return false;
    if (scenery.PartialLoadFlag != 0) {
        if (mode == SaveMode::Automatic || !confirmPartialSave(scenery))
            return false;
    }
    if (!WriteVellumarkFile(scenery))
        return false;
    scenery.FileModifiedFlag = 0;
    scenery.PartialLoadFlag = 0;
    return true;
}

} // namespace vmk
