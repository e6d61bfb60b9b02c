/*
 * Manages an area whose points carry grid numbers beside their map position, together with two
 * lists of text lines that are stored and written back as text. ReadKRVFile takes one project line
 * at a time and notes in mReading which numbered entries arrived; InitializeObject then drops and
 * logs the gaps and derives the map position and cell of the reference point from its latitude and
 * longitude. The grid numbers of a point depend on its X and Y, so they are recomputed whenever
 * points move. The class gives no XML; its editor is reached through a hook.
 */
#include "areas/lwm_surface.h"

#include "areas/lwm_surface_hooks.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "map/color_schemes.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "platform/message_log.h"
#include "taxiways/taxi_record_values.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace vmk {

namespace {

const QChar kBlank(QLatin1Char(' '));

// The ten values of a "-POINT" line after its number, in the line's order
// (the VTP numbers come before the area, unlike the record's order).
constexpr int kPointValues = 10;

// An assembler line of the LWM or VTP list as the reader gives it back: the
// reader joins a line's words with single blanks, so runs of blanks (the
// sign places of the numbers the tool lines up) are written as one, and a
// project opened and saved again is the same file.
QString listLineText(const QString& line) {
    // simplified also trims both ends and turns tabs into blanks: "  1   -5 " becomes "1 -5".
    return krvText(line.simplified());
}

// A code field is stored with its double quotes ("1024"), and written so:
// the reader drops the quotes and puts them back around the code.
QString codeFieldText(const QString& field) {
    // The first and last characters of a code are its quotes. For the six characters of "1024"
    // mid(1, 4) gives the bare 1024, which passes through krvText before new quotes are set around
    // it. An empty code is written as nothing, without quotes.
    const QString code = vtpCodeText(field);
    if (code.isEmpty())
        return code;
    return QLatin1Char('"') + krvText(code.mid(1, code.size() - 2)) + QLatin1Char('"');
}

// On a false result the value keeps what it had: the text was empty, no number or out of range.
// The range is tested after rounding, so 32767.4 gives 32767, while 32767.5 rounds to 32768 and is
// refused.
bool readWhole(const QString& text, int16_t& value) {
    double number = 0;
    if (text.isEmpty() || !krvDecimal(text, number))
        return false;
    const double whole = roundHalfEven(number);
    if (whole < INT16_MIN || whole > INT16_MAX)
        return false;
    value = static_cast<int16_t>(whole);
    return true;
}

// Where readWhole refuses, this brings the value to the nearer limit, and one that is infinite or
// not a number becomes low. Clamping has to come before the cast, because casting a double outside
// the range of int16_t is undefined.
int16_t clampedShort(double value, int16_t low, int16_t high) {
    if (!std::isfinite(value))
        return low;
    return static_cast<int16_t>(std::clamp(roundHalfEven(value), double(low), double(high)));
}

// The place counts from 0 and must not be negative. Skipped places are filled with false, so they
// count as missing until their own line comes: place 4 in an empty list makes five entries, the
// first four false.
void noteRead(std::vector<bool>& read, int32_t place) {
    if (read.size() <= static_cast<size_t>(place))
        read.resize(static_cast<size_t>(place) + 1, false);
    read[static_cast<size_t>(place)] = true;
}

// Keeps only the entries the file named (read[i] for entry i); the count of
// those left out.
template <class List> int32_t dropGaps(List& list, const std::vector<bool>& read, int32_t count) {
    // The list is replaced only when there is a gap, and later entries then move up. Marks for
    // places 0 and 2 with a count of 3 leave two entries and return 1. The caller has to set its
    // own count from the new size.
    List kept;
    int32_t gaps = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (static_cast<size_t>(i) < read.size() && read[static_cast<size_t>(i)] &&
            i < static_cast<int32_t>(list.size()))
            kept.push_back(list[i]);
        else
            ++gaps;
    }
    if (gaps > 0)
        list = std::move(kept);
    return gaps;
}

// Two gaps of "LWM line" read as "2 missing LWM lines left out"; a single one goes without the s.
QString gapText(int32_t gaps, const char* what) {
    return QString::number(gaps) + QStringLiteral(" missing ") + QLatin1String(what) +
           (gaps == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" left out");
}

} // namespace

// Cells are 360/768 = 0.46875 degrees wide, counted eastwards from longitude -180, and 180/512 =
// 0.3515625 degrees high, counted southwards from latitude 90. Longitude 10 gives 190 / 0.46875 =
// 405.3, so CellX is 405; latitude 50 gives 40 / 0.3515625 = 113.8, so CellY is 113.
void cellOfReference(LWMSurfaceStruct& area) {
    const double lat = area.Latitude.DecimalDegrees;
    const double lon = area.Longitude.DecimalDegrees;
    area.CellX = clampedShort(std::floor((lon + 180) / 0.46875), 0, 767);
    area.CellY = clampedShort(std::floor((90 - lat) / 0.3515625), 0, 511);
    // Each cell is split into 32 by 32 areas, and the whole cells are taken off, so CellX and
    // CellY must be set first. For longitude 10 this is 12970 - 32 * 405 = 10. At longitude 180
    // the cell is held at 767 and the remainder 32 is clamped to 31.
    area.AreaX = clampedShort(std::floor((lon + 180) / 0.0146484375) - 32.0 * area.CellX, 0, 31);
    area.AreaY = clampedShort(std::floor((90 - lat) / 0.010986328125) - 32.0 * area.CellY, 0, 31);
}

void recomputeCellPoints(SceneryModelClass& nScenery, LWMSurfaceStruct& area) {
    const int32_t n = usedCellPoints(area);
    for (int32_t i = 0; i < n; ++i) {
        CellPointStruct& p = area.Points[static_cast<size_t>(i)];
        // The point is replaced whole, so that all its grid numbers belong to the same X and Y;
        // changing single fields could leave it describing two places.
        p = cellPointAt(nScenery, p.X, p.Y);
    }
}

// The new object starts with default values; none of this one's fields are carried over.
std::unique_ptr<SceneryObject> LWMSurfaceClass::Duplicate() const {
    return std::make_unique<LWMSurfaceClass>();
}

// Empty in every mode, in step with XMLPartOf, which answers None for every mode.
QString LWMSurfaceClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}

SceneryObject::XMLPart LWMSurfaceClass::XMLPartOf(int16_t) const {
    return XMLPart::None;
}

void LWMSurfaceClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                      const QString&) {
    // No corner offsets are given, unlike the triangle of a flatten area: what is placed at the
    // cursor is the reference position set below.
    placeNewArea(nScenery, nWindow, {});
    // Clears what an earlier reading noted, so that finishReading does not measure the new area by
    // it.
    mReading = Reading{};
    LWMSurfaceStruct& s = mStruct;
    s.SelectedPoint = 0;
    s.X = (nWindow.Cursor_X - nWindow.xloc) * nWindow.ZoomMPerPixel;
    // The sign turns because screen y grows downwards and map Y upwards. With a zoom of 2 and yloc
    // 100, a cursor at 150 gives Y = -100.
    s.Y = -(nWindow.Cursor_Y - nWindow.yloc) * nWindow.ZoomMPerPixel;
    UTMCoordClass utm;
    XYToLatLon(nScenery, s.X, s.Y, s.Latitude, s.Longitude, utm);
    const double metres = ConvertToMeters(nScenery.altitude.Number, nScenery.altitude.unit);
    // Whole metres are kept, cut towards zero: 1000 feet are 304.8 m and become 304. A result that
    // is not finite becomes 0. The unit is set to M below to match the converted number.
    s.Altitude.Number = std::isfinite(metres) ? static_cast<float>(std::trunc(metres)) : 0.0f;
    s.Altitude.unit = QStringLiteral("M");
    s.Altitude.ref.clear();
    // Padded to three digits: index 7 gives LWM_007, while 1234 keeps its four digits.
    s.Name = QStringLiteral("LWM_") + QStringLiteral("%1").arg(mIndex, 3, 10, QLatin1Char('0'));
    s.FillColor = kLWMFillColor;
}

double LWMSurfaceClass::DistanceFromPoint(double cMapX, double cMapY, double x, double y,
                                          double Zoom) {
    // With fewer than two points there is no edge to measure to, so a fixed large distance stands
    // for far away.
    if (pointCount() < 2)
        return 99999;
    return PointListArea::DistanceFromPoint(cMapX, cMapY, x, y, Zoom);
}

void LWMSurfaceClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                                 int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    const int32_t n = pointCount();
    // The negated test also turns away a zoom that is not a number, before positions are mapped
    // with it.
    if (n < 1 || !(nWindow.ZoomMPerPixel > 0))
        return;
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    if (penmode > 0)
        setDrawMode(pic, penmode);
    // The selection colour is for the whole area; one selected point is marked by the circle at
    // the end.
    const int32_t outline =
        nSelected != 0 && mAllPointsFlag != 0 ? nWindow.Colors.clrSelected : mStruct.DisplayColor;
    QPen pen(colorOf(outline));
    pen.setWidth(2);
    pen.setStyle(Qt::SolidLine);
    pic.setPen(pen);
    pic.setBrush(Qt::NoBrush);
    // A fill colour equal to the background means no fill, and showColoration at 0 turns off the
    // filling. The fill is drawn before the outline so that it does not cover it.
    if (mStruct.FillColor != nWindow.Colors.clrBackground && nWindow.showColoration != 0) {
        std::vector<QPoint> corners;
        corners.reserve(static_cast<size_t>(n));
        for (int32_t i = 1; i <= n; ++i) {
            const CellPointStruct& p = pointAt(i);
            // The fill gets map positions rounded to whole units, while the outline below maps the
            // unrounded ones.
            corners.emplace_back(static_cast<int>(std::lround(p.X)),
                                 static_cast<int>(std::lround(p.Y)));
        }
        FillPolygonOnPicture(pic, mStruct.FillColor, corners, n, nWindow);
    }
    // A single point has no outline, but it can still get the selection marker below.
    if (n > 1) {
        QPolygonF outlinePixels;
        outlinePixels.reserve(n);
        for (int32_t i = 1; i <= n; ++i) {
            const CellPointStruct& p = pointAt(i);
            outlinePixels << mapToPixelF(nWindow, p.X, p.Y);
        }
        // drawPolygon joins the last point to the first itself, so the first one is not added
        // again.
        pic.drawPolygon(outlinePixels);
        if (nWindow.ShowPoints == -1)
            for (const QPointF& at : std::as_const(outlinePixels))
                pic.drawEllipse(at, 2, 2);
    }
    if (nSelected != 0 && hasSelectedPoint()) {
        // The marker keeps the outline's width.
        const CellPointStruct& p = pointAt(mSelectedPoint);
        // A position that mapToPixel gives no pixel for gets no marker.
        if (const std::optional<QPoint> centre = mapToPixel(nWindow, p.X, p.Y)) {
            pen.setColor(colorOf(nWindow.Colors.clrSelected));
            pic.setPen(pen);
            pic.drawEllipse(*centre, gDesktop.DragPixels, gDesktop.DragPixels);
        }
    }
    pic.restore();
}

// All ten values are converted before the record is touched, so a line with a missing or
// unreadable value leaves no half-filled point. Refusals are only collected here; finishReading
// logs them together.
void LWMSurfaceClass::readPointLine(const QStringList& params) {
    const double number = val(krvValue(params, 1));
    // Point numbers start at 1. The negated form also refuses a number that is NaN, which would
    // fail both comparisons.
    if (!(number >= 1 && number <= kMaxLWMPoints)) {
        mReading.refused.append(QStringLiteral("point number ") + krvValue(params, 1) +
                                QStringLiteral(" refused"));
        return;
    }
    const auto i = static_cast<int32_t>(roundHalfEven(number));
    CellPointStruct p;
    double values[kPointValues] = {};
    for (int k = 0; k < kPointValues; ++k) {
        const QString text = krvValue(params, 2 + k);
        if (text.isEmpty() || !krvDecimal(text, values[k])) {
            mReading.refused.append(QStringLiteral("point ") + QString::number(i) +
                                    QStringLiteral(" incomplete"));
            return;
        }
    }
    p.X = values[0];
    p.Y = values[1];
    // This order is that of the file and must match the loop in WriteKRVFile, or the numbers would
    // land in each other's fields.
    int16_t* const whole[] = {&p.CellX, &p.CellY, &p.PointX, &p.PointY,
                              &p.AreaX, &p.AreaY, &p.SubX,   &p.SubY};
    for (int k = 0; k < 8; ++k)
        *whole[k] = clampedShort(values[2 + k], INT16_MIN, INT16_MAX);
    // A grid position is one byte in the mask.
    p.SubX = std::clamp<int16_t>(p.SubX, 0, 255);
    p.SubY = std::clamp<int16_t>(p.SubY, 0, 255);
    auto& points = mStruct.Points;
    // Lines may come in any order. If number 5 comes first, five entries are made and the first
    // four stay default ones, to be dropped by finishReading unless their own lines follow. A
    // repeated number overwrites the earlier point.
    if (points.size() < static_cast<size_t>(i))
        points.resize(static_cast<size_t>(i));
    points[static_cast<size_t>(i - 1)] = p;
    mStruct.NumPoints = std::max(mStruct.NumPoints, i);
    noteRead(mReading.points, i - 1);
}

// Serves both text lists; lines, count and read must belong to the same one. The numbers start at
// 0, unlike those of the points.
void LWMSurfaceClass::readLineListLine(const QStringList& params, QStringList& lines,
                                       int16_t& count, std::vector<bool>& read) {
    const double number = val(krvValue(params, 1));
    // Number 0 is valid here, so the range alone cannot tell an empty number apart; it gets its
    // own test.
    if (!(number >= 0 && number <= kMaxLWMLines) || krvValue(params, 1).isEmpty()) {
        // mid(1) takes the leading dash off the key, so the report names LWMPOINT or VTPPOINT.
        mReading.refused.append(params.value(1).mid(1) + QStringLiteral(" number ") +
                                krvValue(params, 1) + QStringLiteral(" refused"));
        return;
    }
    const auto i = static_cast<int32_t>(roundHalfEven(number));
    // Missing places before i are filled with empty strings. They are not marked as read, which is
    // how finishReading tells them from a line whose text really is empty.
    while (lines.size() <= i)
        lines.append(QString());
    lines[i] = krvJoinedValues(params, 2);
    count = static_cast<int16_t>(std::max<int32_t>(count, i + 1));
    noteRead(read, i);
}

void LWMSurfaceClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    LWMSurfaceStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        // A value that does not convert ends the line; the values before it stay.
        if (readWhole(v1, s.displaylayer) && krvWholeNumber(krvValue(params, 2), s.DisplayColor))
            krvWholeNumber(krvValue(params, 3), s.FillColor);
    } else if (key == QLatin1String("-ALTITUDE")) {
        // The decimals stay: 12.7 reads back as 12.7.
        s.Altitude.Number = static_cast<float>(ParseDecimal(v1));
        s.Altitude.unit = krvInnerValue(params, 2);
        s.Altitude.ref = krvValue(params, 3);
    } else if (key == QLatin1String("-POSX")) {
        krvDecimal(v1, s.X);
    } else if (key == QLatin1String("-POSY")) {
        krvDecimal(v1, s.Y);
        // -POSY completes the position: X is used here too, so -POSX has to come before it.
        // WriteKRVFile writes the latitude and longitude instead of these two keys.
        UTMCoordClass utm;
        XYToLatLon(nScenery, s.X, s.Y, s.Latitude, s.Longitude, utm);
    } else if (key == QLatin1String("-LATITUDE") || key == QLatin1String("-LONGITUDE")) {
        const bool latitude = key == QLatin1String("-LATITUDE");
        // Filled apart from the record, so that an unreadable number leaves the old coordinate as
        // it was.
        LatLonClass value;
        if (!krvDecimal(v1, value.DecimalDegrees))
            return;
        NormalizeLatLon(value, latitude ? QStringLiteral("LAT") : QStringLiteral("LON"));
        (latitude ? s.Latitude : s.Longitude) = value;
    } else if (key == QLatin1String("-RANGE")) {
        krvDecimal(v1, s.Range.Number);
        s.Range.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-FLAGS")) {
        s.LWMActive = krvLeadingNumber(v1);
        s.VTPActive = krvLeadingNumber(krvValue(params, 2));
    } else if (key == QLatin1String("-LWMASK")) {
        s.LWMask = krvLeadingNumber(v1);
    } else if (key == QLatin1String("-VTPLINEWIDTH")) {
        s.VTPLineWidth = krvLeadingNumber(v1);
    } else if (key == QLatin1String("-VTPLINEPOLY")) {
        s.VTPLinePoly = krvLeadingNumber(v1);
    } else if (key == QLatin1String("-VTPLAYER")) {
        s.VTPLayer = krvLeadingNumber(v1);
    } else if (key == QLatin1String("-VTPTYPE")) {
        s.VTPType = vtpCodeText(krvJoinedValues(params, 1));
    } else if (key == QLatin1String("-VTPLANDCLASS")) {
        s.VTPLandClass = vtpCodeText(krvJoinedValues(params, 1));
    } else if (key == QLatin1String("-NAME")) {
        s.Name = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-COMMENT")) {
        s.Comment = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-POINT")) {
        readPointLine(params);
    } else if (key == QLatin1String("-LWMPOINT")) {
        readLineListLine(params, s.LWMLines, s.NumLWMLines, mReading.lwmLines);
    } else if (key == QLatin1String("-VTPPOINT")) {
        readLineListLine(params, s.VTPLines, s.NumVTPLines, mReading.vtpLines);
    }
    // Any other key, -RESOLUTION included, is ignored.
}

void LWMSurfaceClass::finishReading() {
    // When no entry was noted, the marks say nothing about the lists; going on would take every
    // point and line of a filled area for a gap and drop it.
    if (!mReading.any())
        return;
    LWMSurfaceStruct& s = mStruct;
    QStringList problems = mReading.refused;
    // Points 1, 2 and 4 leave three points, the old fourth now being the third, and the report "1
    // missing point number left out". The count is set again so that it matches the shortened
    // list.
    if (const int32_t gaps = dropGaps(s.Points, mReading.points, s.NumPoints)) {
        s.NumPoints = static_cast<int32_t>(s.Points.size());
        problems.append(gapText(gaps, "point number"));
    }
    if (const int32_t gaps = dropGaps(s.LWMLines, mReading.lwmLines, s.NumLWMLines)) {
        s.NumLWMLines = static_cast<int16_t>(s.LWMLines.size());
        problems.append(gapText(gaps, "LWM line"));
    }
    if (const int32_t gaps = dropGaps(s.VTPLines, mReading.vtpLines, s.NumVTPLines)) {
        s.NumVTPLines = static_cast<int16_t>(s.VTPLines.size());
        problems.append(gapText(gaps, "VTP line"));
    }
    // Cleared once used: the marks go by the old numbering and would drop the wrong entries if
    // this ran again. The refusals were copied into problems before.
    mReading = Reading{};
    if (!problems.isEmpty())
        messageLog().addLine(QStringLiteral("WARNING - ") + Ident().trimmed() +
                             QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
}

// Mode 0 puts the section heading with the object's number before the keys and a blank line after
// them; other modes write the keys alone.
void LWMSurfaceClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    const LWMSurfaceStruct& s = mStruct;
    if (mode == 0)
        nfile.append(QStringLiteral("LWMSURFACETYPE ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + kBlank +
                 QString::number(s.DisplayColor) + kBlank + QString::number(s.FillColor));
    nfile.append(QStringLiteral("-NAME = ") + krvText(s.Name));
    nfile.append(QStringLiteral("-LATITUDE = ") + numText(s.Latitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGITUDE = ") + numText(s.Longitude.DecimalDegrees));
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.Altitude.Number) + kBlank +
                 krvInnerWord(s.Altitude.unit) + kBlank + krvText(s.Altitude.ref));
    nfile.append(QStringLiteral("-RESOLUTION = ") + numText(s.Resolution));
    nfile.append(QStringLiteral("-RANGE = ") + numText(s.Range.Number) + kBlank +
                 krvText(s.Range.unit));
    nfile.append(QStringLiteral("-FLAGS = ") + QString::number(s.LWMActive) + kBlank +
                 QString::number(s.VTPActive));
    const int32_t n = pointCount();
    // Numbered from 1, as readPointLine expects, followed by X, Y and the eight grid numbers that
    // make up its ten values.
    for (int32_t i = 1; i <= n; ++i) {
        const CellPointStruct& p = s.Points[static_cast<size_t>(i - 1)];
        QString line = QStringLiteral("-POINT = ") + QString::number(i) + kBlank + numText(p.X) +
                       kBlank + numText(p.Y);
        for (const int16_t value :
             {p.CellX, p.CellY, p.PointX, p.PointY, p.AreaX, p.AreaY, p.SubX, p.SubY})
            line += kBlank + QString::number(value);
        nfile.append(line);
    }
    const auto lineList = [&](const char* key, const QStringList& lines, int16_t count) {
        // The smaller of count and list size is used, so a count that is too high does not read
        // past the end. The numbers start at 0, as readLineListLine expects.
        const int32_t used = std::min<int32_t>(count, static_cast<int32_t>(lines.size()));
        for (int32_t i = 0; i < used; ++i)
            nfile.append(QLatin1String(key) + QString::number(i) + kBlank + listLineText(lines[i]));
    };
    lineList("-LWMPOINT = ", s.LWMLines, s.NumLWMLines);
    lineList("-VTPPOINT = ", s.VTPLines, s.NumVTPLines);
    nfile.append(QStringLiteral("-LWMASK = ") + QString::number(s.LWMask));
    nfile.append(QStringLiteral("-VTPLINEWIDTH = ") + QString::number(s.VTPLineWidth));
    nfile.append(QStringLiteral("-VTPLINEPOLY = ") + QString::number(s.VTPLinePoly));
    nfile.append(QStringLiteral("-VTPTYPE = ") + codeFieldText(s.VTPType));
    nfile.append(QStringLiteral("-VTPLANDCLASS = ") + codeFieldText(s.VTPLandClass));
    nfile.append(QStringLiteral("-VTPLAYER = ") + QString::number(s.VTPLayer));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

QString LWMSurfaceClass::Ident() const {
    return QStringLiteral(" Coastliner ") + QString::number(mIndex);
}

void LWMSurfaceClass::InitializeObject(SceneryModelClass& nScenery) {
    // Gaps go first, while the marks still fit the lists. After that the latitude and longitude
    // decide: they overwrite X and Y, and the cell numbers are taken from them.
    finishReading();
    UTMCoordClass utm;
    LatLonToXY(nScenery, mStruct.Latitude, mStruct.Longitude, mStruct.X, mStruct.Y, utm);
    cellOfReference(mStruct);
}

// Does nothing; the grid numbers of the points are brought up to date in pointsMoved, from X and
// Y.
void LWMSurfaceClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

// Mode 0 resets the outline to the scheme's colour, mode 1 the fill to its fixed colour, which
// does not depend on the scheme. Other modes change nothing.
void LWMSurfaceClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrLWMObject;
    else if (mode == 1)
        mStruct.FillColor = kLWMFillColor;
}

void LWMSurfaceClass::TransferToStruct() {
    // The record's field is narrower than mSelectedPoint, so the number is held between 0 and
    // 32767 instead of wrapping. It is set before the base class transfers the record, so that the
    // transfer includes it.
    mStruct.SelectedPoint = static_cast<int16_t>(std::clamp<int32_t>(mSelectedPoint, 0, INT16_MAX));
    PointListArea::TransferToStruct();
}

void LWMSurfaceClass::TransferFromStruct() {
    PointListArea::TransferFromStruct();
    // Read only after the base class has brought the record in. A number that fits no point of
    // that record becomes 0, which means no point is selected, and the nearest point follows it.
    mSelectedPoint = mStruct.SelectedPoint;
    if (!hasSelectedPoint())
        mSelectedPoint = 0;
    mNearestPoint = mSelectedPoint;
}

// Ignored, as is setLongitude: the reference position does not change through these calls.
void LWMSurfaceClass::setLatitude(double) {}

void LWMSurfaceClass::setLongitude(double) {}

QString LWMSurfaceClass::otype() const {
    return QStringLiteral("Coastliner");
}

int32_t LWMSurfaceClass::schemeColor(const ColorClass& colors) const {
    return colors.clrLWMObject;
}

QString LWMSurfaceClass::treeText() const {
    return QStringLiteral("LWM ") + Str(mIndex) + QStringLiteral(" : ") + mStruct.Name;
}

SelectMenuState LWMSurfaceClass::selectMenu() const {
    return {.selectEntireShown = true,
            .selectEntireCaption = QStringLiteral("Select Entire LWMSurface"),
            .cut = true,
            .rotate = true};
}

void LWMSurfaceClass::showEditor(SceneryModelClass& nScenery, WindowClass& nWindow) {
    // The hook may be empty, and calling an empty function would fail, so it is tested first.
    if (lwmSurfaceHooks().showCoastlineTool)
        lwmSurfaceHooks().showCoastlineTool(nScenery, nWindow, *this);
    else
        gCancelFlag = -1; // no tool: nothing to take back
}

void LWMSurfaceClass::pointsMoved(SceneryModelClass& nScenery) {
    // A move changes X and Y, which leaves the grid numbers of the points out of date. The area's
    // reference position and its own cell are not changed here.
    recomputeCellPoints(nScenery, mStruct);
    mStruct.SelectedPoint = static_cast<int16_t>(std::clamp<int32_t>(mSelectedPoint, 0, INT16_MAX));
}

} // namespace vmk
