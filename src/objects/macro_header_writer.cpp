#include "objects/macro_header_writer.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "objects/macro_binding.h"
#include "objects/user_api.h"
#include "platform/file_services.h"
#include "platform/path_resolver.h"
#include "platform/text_codec.h"

#include <QFileInfo>
#include <algorithm>

namespace vmk {

namespace {

// ";" then "=" and "-" alternating: 60 characters.
QString ruleLine() {
    QString rule = QStringLiteral(";");
    for (int i = 0; i < 59; ++i)
        rule += i % 2 == 0 ? QLatin1Char('=') : QLatin1Char('-');
    return rule;
}

const QString kAddedBy = QStringLiteral("API Header Lines added by");

// The header lines the block replaces wherever they stand in the file.
const QStringList kHeaderKeys = {"MACRODESC",   "DEFAULTSCALE",     "DEFAULTPARAMS",
                                 "PARAMDESCR",  "DEFAULTRANGE",     "DEFAULTDENSITY",
                                 "DESIGNSHAPE", "DESIGNSHAPELINES", "TEXTURES"};

const QStringList kDensityWords = {"VERY SPARSE", "SPARSE", "NORMAL", "DENSE", "VERY DENSE"};

// A text on one header line: a line break or tab would start a new line of
// the macro or split a value, so it becomes a blank.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return text.trimmed();
}

// Each value followed by ", ".
QString listed(const QStringList& values) {
    QString text;
    for (const QString& value : values)
        text += value + QStringLiteral(", ");
    return text;
}

// A line of an earlier header: its keys, its rules and its comment line.
bool belongsToOldHeader(const QString& line) {
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char(';')))
        return false;
    return kHeaderKeys.contains(macroHeaderKey(text)) || text == ruleLine() ||
           text.contains(kAddedBy);
}

// What a header line gives when read alone, over an empty header.
APIHeaderStruct headerOfLine(const QString& line) {
    APIHeaderStruct header;
    InitAPIHeader(header);
    readAPIHeaderLine(line, header);
    return header;
}

bool sameHeader(const APIHeaderStruct& a, const APIHeaderStruct& b) {
    const auto sameLines = [](const DesignLineStruct& l, const DesignLineStruct& r) {
        return l.X1 == r.X1 && l.Y1 == r.Y1 && l.X2 == r.X2 && l.Y2 == r.Y2;
    };
    return a.HasDesignShape == b.HasDesignShape && a.Description == b.Description &&
           a.DefaultScale == b.DefaultScale && a.DefaultParams == b.DefaultParams &&
           a.ParamDescr == b.ParamDescr && a.DefaultRange.Number == b.DefaultRange.Number &&
           a.DefaultRange.unit == b.DefaultRange.unit && a.DefaultDensity == b.DefaultDensity &&
           a.DesignLineCount == b.DesignLineCount && a.Textures == b.Textures &&
           std::equal(a.DesignLines.begin(), a.DesignLines.end(), b.DesignLines.begin(),
                      b.DesignLines.end(), sameLines);
}

// A line of the new block whose value reads back as the file's own line of
// that key reads is the file's line as it stood: a title cut at its comma, a
// value written otherwise, stays whole while the user did not change it.
void keepUnchangedLines(QStringList& block, const QStringList& old) {
    for (QString& line : block) {
        const QString key = macroHeaderKey(line);
        if (!kHeaderKeys.contains(key))
            continue;
        for (auto it = old.crbegin(); it != old.crend(); ++it) {
            if (macroHeaderKey(*it) != key)
                continue;
            if (sameHeader(headerOfLine(*it), headerOfLine(line)))
                line = *it;
            break;
        }
    }
}

bool fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return false;
}

} // namespace

QString APIFileName(const QString& reference) {
    QString path = reference;
    if (path.startsWith(QLatin1Char('@')))
        path.remove(0, 1);
    return NormalizePath(path);
}

QString macroFileOnDisk(const QString& reference) {
    QString path = reference.trimmed();
    if (path.startsWith(QLatin1Char('@')))
        path.remove(0, 1);
    path.remove(QLatin1Char('"'));
    const QString found = resolveStoredPath(path.trimmed());
    return FileExists(found) ? found : QString();
}

QString macroScaleText(double scale) {
    const QString twoPlaces = FormatDecimal(scale, "#0.00");
    return ParseDecimal(twoPlaces) == scale ? twoPlaces : numText(scale);
}

QStringList apiHeaderBlock(const APIHeaderStruct& header) {
    QStringList params;
    QStringList descriptions;
    for (int i = 0; i < 10; ++i) {
        // A typed "1,5" would split into two values: the reader takes "." for it.
        params << CommaToPoint(oneLine(header.DefaultParams[i]));
        descriptions << oneLine(header.ParamDescr[i]);
    }
    QStringList textures;
    for (const QString& texture : header.Textures)
        if (!texture.trimmed().isEmpty())
            textures << oneLine(texture);
    QStringList lines;
    const int count = std::min<int>(header.DesignLineCount, int(header.DesignLines.size()));
    for (int i = 0; i < count; ++i) {
        const DesignLineStruct& l = header.DesignLines[size_t(i)];
        lines << QString::number(l.X1) << QString::number(l.Y1) << QString::number(l.X2)
              << QString::number(l.Y2);
    }
    const QString density = kDensityWords.value(header.DefaultDensity, kDensityWords.at(2));
    const QString rule = ruleLine();
    return {rule,
            QStringLiteral(";   ") + kAddedBy + QStringLiteral(" Vellumark ") +
                gAppVersion.VersionText,
            rule,
            QStringLiteral(";MACRODESC ") + oneLine(header.Description),
            QStringLiteral(";DEFAULTSCALE ") + macroScaleText(header.DefaultScale),
            QStringLiteral(";DEFAULTPARAMS ") + listed(params),
            QStringLiteral(";PARAMDESCR ") + listed(descriptions),
            QStringLiteral(";DEFAULTRANGE ") + FormatDecimal(header.DefaultRange.Number, "#0") +
                QLatin1Char(',') + oneLine(header.DefaultRange.unit),
            QStringLiteral(";DEFAULTDENSITY ") + density,
            QStringLiteral(";TEXTURES ") + listed(textures),
            QStringLiteral(";DESIGNSHAPELINES ") + listed(lines),
            rule};
}

bool WriteAPIHeader(const QString& path, const APIHeaderStruct& header, QString* error) {
    if (!FileExists(path))
        return fail(error, path + QStringLiteral(" : this file does not exist."));
    QStringList old;
    QString why;
    if (!readTextFileLines(path, old, &why))
        return fail(error, why);
    const QFileInfo file(path);
    const QString backup =
        joinPath(file.absolutePath(), QStringLiteral("BACKUP_") + file.fileName());
    if (!copyFileReplacing(path, backup, &why))
        return fail(error, QStringLiteral("No backup copy could be made: ") + why);

    QStringList lines = apiHeaderBlock(header);
    keepUnchangedLines(lines, old);
    for (const QString& line : old)
        if (!belongsToOldHeader(line))
            lines << line;
    if (!writeTextFileLines(path, lines, &why))
        return fail(error, why);
    return true;
}

} // namespace vmk
