/*
 * Reads and writes the project-file lines of areas made of map vertices and converts their
 * positions between map X/Y and latitude/longitude. For each record, readVertexAreaKey takes one
 * line at a time and gathers what it met in a VertexLinesReading; finishVertexLines must then run
 * once with that same reading to close gaps and report problems. The write functions produce lines
 * in the form the reader takes. Loops over vertices go through usedVertices, so a count larger
 * than the vector does no harm.
 */
#include "areas/vertex_area_struct.h"

#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "platform/message_log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vmk {

namespace {

const QChar kBlank(QLatin1Char(' '));

// A whole number at the start of a value (halves to even), as a vertex
// number or a count; nothing when it does not begin with a number.
std::optional<double> leadingWhole(const QString& text) {
    // The first character is tested so that a text such as "abc" gives nothing instead of passing
    // for a number.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() ||
        !(trimmed.at(0).isDigit() || trimmed.at(0) == QLatin1Char('-') ||
          trimmed.at(0) == QLatin1Char('+') || trimmed.at(0) == QLatin1Char('.')))
        return std::nullopt;
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. The result stays a double
    // so that callers can check its range before they narrow it.
    const double value = roundHalfEven(val(trimmed));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The vertex a "-POINTLL" or "-POINT" line names, made to exist; null when
// the number is refused (noted in the reading).
VertexStruct* namedVertex(const QStringList& params, VertexAreaStruct& area,
                          VertexLinesReading& reading) {
    const QString text = krvValue(params, 1);
    const std::optional<double> number = leadingWhole(text);
    // The range is checked on the double, before the cast and before any resize: a number such as
    // 1e12 would not fit an int32_t, and a large one would allocate that many vertices.
    if (!number || *number < 1 || *number > kMaxAreaVertices) {
        reading.refused.append(QStringLiteral("vertex number ") + text.trimmed());
        return nullptr;
    }
    const auto i = static_cast<int32_t>(*number);
    // The vector only grows here. If vertex 5 comes right after vertex 2, vertices 3 and 4 are
    // made with default values and stay unmarked in reading.read, which is how finishVertexLines
    // finds them as gaps.
    if (area.points.size() < static_cast<size_t>(i))
        area.points.resize(static_cast<size_t>(i));
    if (reading.read.size() < static_cast<size_t>(i))
        reading.read.resize(static_cast<size_t>(i), false);
    reading.read[static_cast<size_t>(i - 1)] = true;
    // The last vertex line read decides the count.
    area.numPoints = i;
    // The pointer leads into area.points and holds only until that vector is resized again, so it
    // must be used before the next vertex line is read.
    return &area.points[static_cast<size_t>(i - 1)];
}

// Starts from a fresh value, so that nothing of an earlier line for the same vertex remains beside
// the new decimal degrees. The kind is "LAT" or "LON".
void readDegrees(const QString& text, LatLonClass& value, const char* kind) {
    value = LatLonClass{};
    value.DecimalDegrees = ParseDecimal(text);
    NormalizeLatLon(value, QLatin1String(kind));
}

} // namespace

int32_t usedVertices(const VertexAreaStruct& area) {
    // With numPoints 5 and three points stored this gives 3, and a negative numPoints gives 0, so
    // an index below the result always lies inside the vector.
    return std::clamp<int32_t>(area.numPoints, 0, static_cast<int32_t>(area.points.size()));
}

void latLonFromXY(SceneryModelClass& nScenery, VertexAreaStruct& area, int32_t count) {
    // A count of zero or less converts nothing, and one beyond the vertices in use is cut down to
    // them.
    const int32_t n = std::min(count, usedVertices(area));
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = area.points[static_cast<size_t>(i)];
        XYToLatLon(nScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
    }
}

void xyFromLatLon(SceneryModelClass& nScenery, VertexAreaStruct& area) {
    const int32_t n = usedVertices(area);
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = area.points[static_cast<size_t>(i)];
        LatLonToXY(nScenery, v.latitude, v.longitude, v.posX, v.posY, v.utm);
    }
}

bool readVertexAreaKey(SceneryModelClass& nScenery, const QStringList& params,
                       VertexAreaStruct& area, VertexLinesReading& reading) {
    // QStringList::value gives an empty text when the list is too short, so a line without a key
    // ends in the last branch and is answered with false.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, area.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        krvWholeNumber(v1, area.displaylayer);
        krvWholeNumber(krvValue(params, 2), area.displayColor);
        krvWholeNumber(krvValue(params, 3), area.fillColor);
    } else if (key == QLatin1String("-COMMENT")) {
        area.comment = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-MAX")) {
        // Only noted: the vertex lines themselves decide the count.
        const std::optional<double> count = leadingWhole(v1);
        // Zero is allowed here, though not as a vertex number, because an area without vertices is
        // written as "-MAX = 0". A refused count leaves reading.declared as it was.
        if (count && *count >= 0 && *count <= kMaxAreaVertices)
            reading.declared = static_cast<int32_t>(*count);
        else
            reading.refused.append(QStringLiteral("-MAX ") + v1.trimmed());
    } else if (key == QLatin1String("-POINTLL")) {
        // A refused number skips the coordinates, but the function still returns true: the key was
        // recognised, and the refusal waits in the reading for the message.
        if (VertexStruct* v = namedVertex(params, area, reading)) {
            readDegrees(krvValue(params, 2), v->latitude, "LAT");
            readDegrees(krvValue(params, 3), v->longitude, "LON");
            // Each of the two point keys derives the other form of the position at once, so map
            // X/Y and latitude/longitude agree whichever key the file used.
            LatLonToXY(nScenery, v->latitude, v->longitude, v->posX, v->posY, v->utm);
            v->flag = 0;
        }
    } else if (key == QLatin1String("-POINT")) {
        if (VertexStruct* v = namedVertex(params, area, reading)) {
            v->posX = ParseDecimal(krvValue(params, 2));
            v->posY = ParseDecimal(krvValue(params, 3));
            XYToLatLon(nScenery, v->posX, v->posY, v->latitude, v->longitude, v->utm);
            v->flag = 0;
        }
    } else {
        return false;
    }
    return true;
}

// Does nothing when the record had no vertex line, no -MAX and no refusal. For example, lines for
// vertices 1, 2 and 4 in that order with -MAX 4 leave three vertices, the old number 4 now being
// 3, and a message with both "1 missing vertex number left out" and "-MAX 4, vertices read 3".
void finishVertexLines(VertexAreaStruct& area, VertexLinesReading& reading, const QString& ident) {
    if (!reading.any())
        return;
    QStringList problems = reading.refused;
    const int32_t named = usedVertices(area);
    std::vector<VertexStruct> kept;
    kept.reserve(static_cast<size_t>(named));
    int32_t gaps = 0;
    for (int32_t i = 0; i < named; ++i) {
        // The size is tested first because reading.read may be shorter than the vertices in use; a
        // vertex beyond its end counts as never named.
        if (static_cast<size_t>(i) < reading.read.size() && reading.read[static_cast<size_t>(i)])
            kept.push_back(area.points[static_cast<size_t>(i)]);
        else
            ++gaps;
    }
    if (gaps > 0) {
        problems.append(QString::number(gaps) + QStringLiteral(" missing vertex number") +
                        (gaps == 1 ? QString() : QStringLiteral("s")) +
                        QStringLiteral(" left out"));
        area.points = std::move(kept);
        area.numPoints = static_cast<int32_t>(area.points.size());
    }
    // Compared after the gaps are dropped, so the message gives the count that the area really
    // keeps. A declared value of -1 means there is nothing to compare.
    if (reading.declared >= 0 && reading.declared != area.numPoints)
        problems.append(QStringLiteral("-MAX ") + QString::number(reading.declared) +
                        QStringLiteral(", vertices read ") + QString::number(area.numPoints));
    reading = VertexLinesReading{};
    if (!problems.isEmpty())
        messageLog().addLine(QStringLiteral("WARNING - ") + ident.trimmed() + QStringLiteral(": ") +
                             problems.join(QStringLiteral("; ")));
}

void writeVertexAreaHead(QStringList& nfile, const VertexAreaStruct& area) {
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(area.active));
    // The order of the three numbers must stay as readVertexAreaKey takes them: layer, display
    // colour, fill colour.
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(area.displaylayer) + kBlank +
                 QString::number(area.displayColor) + kBlank + QString::number(area.fillColor));
}

void writeVertexAreaComment(QStringList& nfile, const VertexAreaStruct& area) {
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(area.comment));
}

void writeVertexLines(QStringList& nfile, const VertexAreaStruct& area) {
    // The clamped count is written rather than numPoints, so -MAX matches the number of -POINTLL
    // lines that follow. Only latitude and longitude are stored; after a change to map X/Y,
    // latLonFromXY must have run or the old position is written.
    const int32_t n = usedVertices(area);
    nfile.append(QStringLiteral("-MAX = ") + QString::number(n));
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& v = area.points[static_cast<size_t>(i - 1)];
        nfile.append(QStringLiteral("-POINTLL = ") + QString::number(i) + kBlank +
                     numText(v.latitude.DecimalDegrees) + kBlank +
                     numText(v.longitude.DecimalDegrees));
    }
}

} // namespace vmk
