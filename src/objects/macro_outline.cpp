/*
 * Turns closed shapes into design lines, either from fixed corners or from the polygons in a
 * macro's body. A scan flattens the split macro lines into one run of tokens, takes the point
 * coordinates in a first pass and the polygons' point numbers in two more, and only then joins
 * them into edges. So a polygon may name a point whose list comes later, and a point listed twice
 * has its last place in every polygon. The coordinates travel in the record's PointX and PointY,
 * which each scan resets along with EdgeList.
 */
#include "objects/macro_outline.h"

#include "core/numbers.h"
#include "core/project_line_reader.h"
#include "objects/macro_binding.h"
#include "objects/user_api.h"

#include <QSet>
#include <array>
#include <utility>

namespace vmk {

namespace {

constexpr int kPointSlots = 256;

using Corners = std::vector<std::pair<int32_t, int32_t>>;

std::vector<DesignLineStruct> closedOutline(const Corners& corners) {
    std::vector<DesignLineStruct> lines;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& from = corners[i];
        const auto& to = corners[(i + 1) % corners.size()];
        lines.push_back({from.first, from.second, to.first, to.second});
    }
    return lines;
}

// A point number as a polygon names it: 0 to 255, anything else point 1.
int pointNumber(const QString& token) {
    const double value = val(token);
    // The range is tested before the cast, so a fraction is cut off (12.7 gives 12), while -1 and
    // 256 both give 1. The result can index PointX and PointY directly.
    return value >= 0 && value < kPointSlots ? int(value) : 1;
}

// One token of the macro, with whether it opens its line.
struct Token {
    // Points into the caller's macro lines, which must stay alive and unchanged while the tokens
    // are in use.
    const QString* text;
    bool lineStart;
    size_t line;
};

std::vector<Token> tokensOf(const std::vector<QStringList>& macroLines) {
    std::vector<Token> tokens;
    for (size_t line = 0; line < macroLines.size(); ++line)
        for (qsizetype i = 0; i < macroLines[line].size(); ++i)
            tokens.push_back({&macroLines[line].at(i), i == 0, line});
    return tokens;
}

// Pass 1: the vertex lists; point n keeps the x and z of its last list.
void readPoints(const std::vector<Token>& tokens, UserAPIStruct& record) {
    // All slots start at 0, so a polygon naming a point that no list gives finds it at the origin.
    record.PointX.assign(kPointSlots, 0);
    record.PointY.assign(kPointSlots, 0);
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QString& t = *tokens[i].text;
        if (t == QLatin1String("ENDA"))
            return;
        // The first point number follows "POINTS(" directly, but comes one token later after
        // "VECPOINTS(".
        size_t numberAt = 0;
        if (t == QLatin1String("POINTS("))
            numberAt = i + 1;
        else if (t == QLatin1String("VECPOINTS("))
            numberAt = i + 2;
        else
            continue;
        if (numberAt >= tokens.size())
            return;
        // The lists number only their first point: "POINTS(", 5, 10, 0, 20, 30, 0, 40, ")" puts
        // point 5 at 10, 20 and point 6 at 30, 40. The middle number of each three is passed over.
        double point = val(*tokens[numberAt].text);
        size_t j = numberAt + 1;
        for (; j + 2 < tokens.size() && !tokens[j].text->startsWith(QLatin1Char(')')); j += 3) {
            // A bracket inside a group of three ends the list, and the incomplete point is
            // dropped.
            if (tokens[j + 1].text->startsWith(QLatin1Char(')')) ||
                tokens[j + 2].text->startsWith(QLatin1Char(')')))
                break;
            // A point outside the slots is not stored but still counted, so the numbers after it
            // stay right.
            if (point >= 0 && point < kPointSlots) {
                record.PointX[size_t(point)] = float(cLng(val(*tokens[j].text)));
                record.PointY[size_t(point)] = float(cLng(val(*tokens[j + 2].text)));
            }
            point += 1;
        }
        i = j;
    }
}

bool isPolygonFlag(const QString& token) {
    static const QSet<QString> kFlags = {"A",  "Z",  "XY", "XZ", "YZ", "AU",
                                         "AD", "AI", "P",  "T",  "B",  "R"};
    return kFlags.contains(token);
}

// Passes 2 and 3: the point numbers of each polygon opened by one of the
// keywords; a textured polygon gives three tokens per point (the point and
// its texture place), counted on from one polygon to the next.
void readPolygons(const std::vector<Token>& tokens, const QStringList& keywords, bool textured,
                  std::vector<std::vector<int>>& polygons) {
    int threes = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QString& t = *tokens[i].text;
        if (t.startsWith(QLatin1String("ENDA")))
            return;
        if (!keywords.contains(t))
            continue;
        const size_t keywordLine = tokens[i].line;
        const bool flagged = i + 1 < tokens.size() && tokens[i + 1].line == keywordLine &&
                             isPolygonFlag(*tokens[i + 1].text);
        // With a flag the points start right behind it; without one, five tokens after the keyword
        // are passed over.
        size_t j = i + (flagged ? 2 : 6);
        // Tokens skipped on the keyword's line may hold the polygon's end.
        for (size_t k = i + 1; k < j && k < tokens.size() && tokens[k].line == keywordLine; ++k)
            if (tokens[k].text->startsWith(QLatin1Char(')')))
                j = k;
        std::vector<int> polygon;
        for (; j < tokens.size(); ++j) {
            const QString& p = *tokens[j].text;
            if (p.startsWith(QLatin1Char(')')) || p.startsWith(QLatin1String("ENDA")))
                break;
            // Point numbers up to 255 need three digits at most, so a longer token on the
            // keyword's line is no point. It is passed over before the count of threes and does
            // not shift it.
            if (tokens[j].line == keywordLine && p.size() > 3)
                continue;
            // Of 7, 0, 0, 8, 255, 0 a textured polygon keeps 7 and 8, at counts 0 and 3.
            if (!textured || threes++ % 3 == 0)
                polygon.push_back(pointNumber(p));
        }
        if (!polygon.empty())
            polygons.push_back(std::move(polygon));
        // The points gathered before the end mark are already kept as a polygon.
        if (j < tokens.size() && tokens[j].text->startsWith(QLatin1String("ENDA")))
            return;
        i = j;
    }
}

} // namespace

std::vector<DesignLineStruct> readyShapeLines(ReadyShape shape) {
    switch (shape) {
    case ReadyShape::Square:
        return closedOutline({{-20, -20}, {-20, 20}, {20, 20}, {20, -20}});
    case ReadyShape::Octagon:
        return closedOutline({{-20, -10},
                              {-20, 10},
                              {-10, 20},
                              {10, 20},
                              {20, 10},
                              {20, -10},
                              {10, -20},
                              {-10, -20}});
    case ReadyShape::Cross:
        return closedOutline({{-20, -10},
                              {-20, 10},
                              {-2, 2},
                              {-10, 20},
                              {10, 20},
                              {2, 2},
                              {20, 10},
                              {20, -10},
                              {2, -2},
                              {10, -20},
                              {-10, -20},
                              {-2, -2}});
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

void scaleLines(std::vector<DesignLineStruct>& lines, double factor) {
    // Ends that met before still meet, since equal coordinates round alike. Rounding loses detail,
    // though: 5 scaled by 0.5 becomes 2, and scaled back by 2 it becomes 4.
    for (DesignLineStruct& line : lines) {
        line.X1 = cLng(line.X1 * factor);
        line.Y1 = cLng(line.Y1 * factor);
        line.X2 = cLng(line.X2 * factor);
        line.Y2 = cLng(line.Y2 * factor);
    }
}

std::vector<DesignLineStruct> scanMacroOutline(const std::vector<QStringList>& macroLines,
                                               UserAPIStruct& record) {
    const std::vector<Token> tokens = tokensOf(macroLines);
    readPoints(tokens, record);
    std::vector<std::vector<int>> polygons;
    readPolygons(tokens, {"POLY(", "VECPOLY(", "SHADEDPOLY("}, false, polygons);
    readPolygons(tokens, {"TEXPOLY(", "SHADEDTEXPOLY(", "TEXVECPOLY("}, true, polygons);

    // Each polygon closed by its own edge; an edge met again, either way
    // round, is drawn once.
    std::vector<DesignLineStruct> lines;
    QSet<int> seen;
    record.EdgeList.clear();
    for (const std::vector<int>& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const int a = polygon[i];
            const int b = polygon[(i + 1) % polygon.size()];
            // Point numbers stay below 256, so each directed edge has its own key: 3 to 7 is 775,
            // 7 to 3 is 1795.
            const bool again = seen.contains(a * kPointSlots + b);
            // The text keeps repeats too, marked "x": a polygon of points 1 and 2 gives
            // "1-2,x2-1," but one line.
            record.EdgeList += (again ? QStringLiteral("x") : QString()) + QString::number(a) +
                               QLatin1Char('-') + QString::number(b) + QLatin1Char(',');
            if (again)
                continue;
            seen.insert(a * kPointSlots + b);
            seen.insert(b * kPointSlots + a);
            const DesignLineStruct line{
                cLng(record.PointX[size_t(a)]), cLng(record.PointY[size_t(a)]),
                cLng(record.PointX[size_t(b)]), cLng(record.PointY[size_t(b)])};
            // Compared by place, not by number: two points that differ only in height share x and
            // z, and their edge has no length on the map.
            if (line.X1 != line.X2 || line.Y1 != line.Y2)
                lines.push_back(line);
        }
    }
    return lines;
}

bool scanMacroFile(const QString& path, UserAPIStruct& record,
                   std::vector<DesignLineStruct>& lines) {
    TextLineFile file;
    // On failure neither the record nor the lines have been touched.
    if (!file.Open(path))
        return false;
    std::vector<QStringList> macroLines;
    forEachMacroLine(file, [&](const QStringList& tokens, int32_t) {
        macroLines.push_back(tokens);
        return true;
    });
    // Replaces whatever the caller's list held; a macro without polygons leaves it empty.
    lines = scanMacroOutline(macroLines, record);
    return true;
}

} // namespace vmk
