/*
 * Carries a flatten polygon through its life: placed as a triangle, read from and written to
 * project lines, drawn on the map and turned into an Area16N text block. Each vertex has a map
 * position and a latitude and longitude that must agree: after reading, the positions come from
 * the degrees, and after placing or moving, the degrees come from the positions. Lines are read
 * one at a time with their progress kept in mReading, so InitializeObject has to follow the last
 * of them.
 */
#include "areas/flatten.h"

#include "areas/flatten_dialog.h"
#include "core/desktop.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "map/color_schemes.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "taxiways/taxi_record_values.h"

#include <QPainter>
#include <QPen>
#include <array>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QChar kBlank(QLatin1Char(' '));

// A 32-bit value as the number it was typed as (7 significant digits), so
// that 12.3 stays 12.3 on its way to a double.
double singleValue(float value) {
    // Going through the short text avoids the digits a plain cast brings in: the float 12.3 cast
    // to double is 12.3000001907...
    return ParseDecimal(singleText(value));
}

} // namespace

QString flattenAreaBlock(const FlattenStruct& area) {
    const double elevation = ConvertToMeters(singleValue(area.altitude.Number), area.altitude.unit);
    QString text = kCRLF;
    text += QStringLiteral(";       Area16 Flatten Elevation Area ") + area.comment + kCRLF;
    text += QStringLiteral("Area16N") + kCRLF;
    text += QStringLiteral("    Elevation ( ") + CommaToPoint(numText(elevation)) + kCRLF;
    const int32_t n = usedVertices(area);
    // Counts from 1 because the number is also written as the remark at the end of each vertex
    // line; the vector itself counts from 0.
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& v = area.points[static_cast<size_t>(i - 1)];
        text += QStringLiteral("      ") + CommaToPoint(numText(v.latitude.DecimalDegrees)) +
                kBlank + CommaToPoint(numText(v.longitude.DecimalDegrees)) + QStringLiteral(" ; ") +
                Str(i) + kCRLF;
    }
    text += QStringLiteral("    )") + kCRLF;
    text += QStringLiteral("End16") + kCRLF;
    return text;
}

// Carries over none of this object's fields: the result starts with default values.
std::unique_ptr<SceneryObject> FlattenClass::Duplicate() const {
    return std::make_unique<FlattenClass>();
}

// In mode 1 this object's own record plays no part. The dialog stores its form into gFlattenStruct
// and then asks for the text, so the block shows the edited values.
QString FlattenClass::CreateXML(SceneryModelClass&, int16_t mode) {
    if (mode == 1)
        return flattenAreaBlock(gFlattenStruct);
    if (mode == 7)
        return flattenAreaBlock(mStruct);
    return {};
}

// Has to name the same modes as CreateXML, or text would be announced that is never made, or made
// without being announced.
SceneryObject::XMLPart FlattenClass::XMLPartOf(int16_t mode) const {
    return mode == 1 || mode == 7 ? XMLPart::Any : XMLPart::None;
}

void FlattenClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                   const QString&) {
    // Offsets from the cursor with y counted downwards: (0, -40) is the tip above it, the other
    // two are the base corners below.
    static constexpr std::array<QPoint, 3> kOffsets{QPoint(0, -40), QPoint(40, 40),
                                                    QPoint(-40, 40)};
    placeNewArea(nScenery, nWindow, kOffsets);
    // The placed vertices did not come from project lines, so no earlier reading state may remain
    // for InitializeObject to judge them by.
    mReading = VertexLinesReading{};
    latLonFromXY(nScenery, mStruct, mStruct.numPoints);
    mStruct.altitude = nScenery.altitude;
}

void FlattenClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                              int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    const int32_t n = pointCount();
    // Written as a negation so that a zoom that is not a number is turned away along with zero and
    // negative ones.
    if (n < 1 || !(nWindow.ZoomMPerPixel > 0))
        return;
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    if (penmode > 0)
        setDrawMode(pic, penmode);
    // Only a selection of the whole polygon recolours the outline; a single selected vertex is
    // shown by the marker drawn at the end.
    const bool wholeSelected = nSelected != 0 && mAllPointsFlag != 0;
    QPen pen(colorOf(wholeSelected ? nWindow.Colors.clrSelected : mStruct.displayColor));
    pen.setWidth(1);
    pen.setStyle(Qt::DashDotLine);
    pic.setPen(pen);
    pic.setBrush(Qt::NoBrush);
    auto pixel = [&](int32_t i) {
        const VertexStruct& v = pointAt(i);
        return mapToPixelF(nWindow, v.posX, v.posY);
    };
    // Each edge, the closing one included, twice: one pixel apart.
    for (int32_t i = 1; i <= n; ++i) {
        const QPointF from = pixel(i);
        // The last vertex joins the first: with n = 3 the edges are 1-2, 2-3 and 3-1.
        const QPointF to = pixel(i == n ? 1 : i + 1);
        pic.drawLine(from, to);
        pic.drawLine(from + QPointF(1, 1), to + QPointF(1, 1));
    }
    if (nWindow.ShowPoints == -1) {
        QPen point(colorOf(nWindow.Colors.clrPolygonPoint));
        point.setWidth(1);
        pic.setPen(point);
        for (int32_t i = 1; i <= n; ++i)
            pic.drawEllipse(pixel(i), 1, 1);
    }
    if (nSelected != 0)
        drawSelectedPointMarker(pic, nWindow);
    pic.restore();
}

void FlattenClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    // Keys common to the vertex areas are taken here first; what remains for this class is the
    // altitude.
    if (readVertexAreaKey(nScenery, params, mStruct, mReading))
        return;
    if (params.value(1) == QLatin1String("-ALTITUDE")) {
        // The decimals stay: 12.5 and 12,5 are both 12.5.
        mStruct.altitude.Number = static_cast<float>(ParseDecimal(krvValue(params, 1)));
        // The places match the -ALTITUDE line of WriteKRVFile: number, unit, reference.
        mStruct.altitude.unit = krvInnerValue(params, 2);
        mStruct.altitude.ref = krvValue(params, 3);
    }
    // Any other key is ignored.
}

// The name starts with a blank. With the comment Field and vertex 2 selected it is " Flatten Field
// pt 2"; with the whole area selected the part from " pt " on is missing.
QString FlattenClass::Ident() const {
    if (mAllPointsFlag != 0)
        return QStringLiteral(" Flatten ") + mStruct.comment;
    return QStringLiteral(" Flatten ") + mStruct.comment + QStringLiteral(" pt ") +
           QString::number(mSelectedPoint);
}

void FlattenClass::InitializeObject(SceneryModelClass& nScenery) {
    // Gaps are dropped first, so that positions are computed only for the vertices that stay.
    finishVertexLines(mStruct, mReading, Ident());
    xyFromLatLon(nScenery, mStruct);
}

// Mode 0 adds the section heading with the object's number before the keys and a blank line after
// them; other modes give the bare key lines.
void FlattenClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    const FlattenStruct& s = mStruct;
    if (mode == 0)
        nfile.append(QStringLiteral("Flatten ") + QString::number(mIndex));
    writeVertexAreaHead(nfile, s);
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.altitude.Number) + kBlank +
                 krvInnerWord(s.altitude.unit) + kBlank + s.altitude.ref);
    writeVertexAreaComment(nfile, s);
    writeVertexLines(nfile, s);
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

// Works from map positions to degrees, the reverse of InitializeObject, so the positions must be
// current when it is called.
void FlattenClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    latLonFromXY(nScenery, mStruct, mStruct.numPoints);
}

QString FlattenClass::otype() const {
    return QStringLiteral("Flatten");
}

int32_t FlattenClass::schemeColor(const ColorClass& colors) const {
    return colors.clrFlattenObject;
}

QString FlattenClass::treeText() const {
    return QStringLiteral("Flatten Area: ") + mStruct.comment;
}

SelectMenuState FlattenClass::selectMenu() const {
    return {.selectEntireShown = true,
            .selectEntireCaption = QStringLiteral("Select Entire Flatten"),
            .cut = true,
            .insertPoint = true,
            .nextPrevious = true};
}

void FlattenClass::showEditor(SceneryModelClass& nScenery, WindowClass& nWindow) {
    showFlattenDialog(nScenery, nWindow, *this);
}

// A move changes the map positions; without this step the Area16N block, which writes degrees,
// would keep the old place.
void FlattenClass::pointsMoved(SceneryModelClass& nScenery) {
    latLonFromXY(nScenery, mStruct, mStruct.numPoints);
}

} // namespace vmk
