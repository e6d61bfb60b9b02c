/*
 * Keeps one rectangular ground area in a scenery: places it at the cursor, draws it, measures
 * clicks against it, moves it and saves it. Nearly everything works on the shared record mStruct,
 * which holds centre, length, width and heading. DrawObject turns these into window pixels and
 * stores the outline back in the record, and DistanceFromPoint later tests a click on an invisible
 * runway against that stored outline, so such a pick depends on an earlier draw. ReadKRVFile and
 * WriteKRVFile share one set of keys and value positions and have to change together.
 */
#include "areas/surface_type.h"

#include "areas/surface_type_dialog.h"
#include "core/numbers.h"
#include "core/pixel_geometry.h"
#include "core/record_values.h"
#include "core/scenery_object.h"
#include "map/color_schemes.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"
#include "platform/user_prompts.h"
#include "taxiways/taxi_record_values.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vmk {

namespace {

const QChar kBlank(QLatin1Char(' '));

// The distance from p to the segment a-b.
double segmentDistance(const QPointF& p, const QPointF& a, const QPointF& b) {
    // t is the position of the foot of the perpendicular along a-b, clamped so that it stays on
    // the segment. With a = (0, 0) and b = (10, 0), the point (3, 4) gives t = 0.3 and distance 4,
    // while (13, 4) gives 1.3, clamped to 1, and distance 5 from b.
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Two equal corners make length2 zero; t is then 0, which avoids the division and yields the
    // distance to a.
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// A window pixel, rounded halves to even and kept within the pixel range.
int32_t pixelCoordinate(double value) {
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined. With the limit at 1.0e9, even the difference of two coordinates, at most 2.0e9,
    // still fits in 32 bits.
    return static_cast<int32_t>(std::clamp(roundHalfEven(value), -1.0e9, 1.0e9));
}

} // namespace

std::unique_ptr<SceneryObject> SurfaceTypeClass::Duplicate() const {
    // The new object starts from its default fields; nothing of this one is copied here.
    return std::make_unique<SurfaceTypeClass>();
}

QString SurfaceTypeClass::CreateXML(SceneryModelClass&, int16_t) {
    // The empty text agrees with XMLPartOf, which answers None for every mode.
    return {};
}

SceneryObject::XMLPart SurfaceTypeClass::XMLPartOf(int16_t) const {
    return XMLPart::None;
}

void SurfaceTypeClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                       const QString&) {
    mIndex = countNewObject(nScenery, otype());
    mAllPointsFlag = kFalse;
    mSelectedPoint = 0;
    // The cursor's pixel offset from xloc, yloc times metres per pixel gives map metres. Window y
    // grows downwards and map y upwards, hence the minus sign: at 2 m per pixel, a cursor 30
    // pixels below yloc gives posY = -60.
    mStruct.posX = (nWindow.Cursor_X - nWindow.xloc) * nWindow.ZoomMPerPixel;
    mStruct.posY = -(nWindow.Cursor_Y - nWindow.yloc) * nWindow.ZoomMPerPixel;
    mStruct.displayColor = kSurfaceColor;
    mStruct.fillColor = nWindow.Colors.clrBackground;
}

bool SurfaceTypeClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

// Takes the click twice: cMapX, cMapY in map units for the distances, and x, y in window pixels
// for the test against the drawn outline.
double SurfaceTypeClass::DistanceFromPoint(double cMapX, double cMapY, double x, double y, double) {
    mInDragOutline = kFalse;
    const SurfaceTypeStruct& s = mStruct;
    if (s.surfaceType == kSurfaceRunway) {
        // An invisible runway scores by its centre, and a click inside its
        // last drawn outline by its offset from the centre line, so a click
        // on the line itself scores 0.
        double d = std::hypot(cMapX - s.posX, cMapY - s.posY);
        if (PointInPolygon(s.symbolSegments, static_cast<int>(s.symbolSegments.size()),
                           QPoint(pixelCoordinate(x), pixelCoordinate(y)), s.symbolRect))
            PointNearLine(s.posX, s.posY, s.length, s.width, s.orientation, cMapX, cMapY, d);
        return d;
    }
    // The other types score by their edges, so a click in the middle does not score 0: at the
    // centre of a 40 x 20 area the result is 10, half the shorter side.
    const std::array<QPointF, 4> c = surfaceCorners(s);
    const QPointF p(cMapX, cMapY);
    double d = std::numeric_limits<double>::max();
    // The modulo joins the last corner to the first, so the closing edge is measured too.
    for (size_t i = 0; i < c.size(); ++i)
        d = std::min(d, segmentDistance(p, c[i], c[(i + 1) % c.size()]));
    return d;
}

void SurfaceTypeClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow, int16_t,
                                  SceneryModelClass&, int16_t penmode) {
    SurfaceTypeStruct& s = mStruct;
    // Written as a negated comparison so that a NaN zoom is turned away along with zero and
    // negative ones. Returning here leaves the stored corners and outline as the last full draw
    // set them.
    if (nWindow.Layer(s.displaylayer) == 0 || !(nWindow.ZoomMPerPixel > 0))
        return;
    // Corners are stored without any turn, length running along x and width along y. A 40 x 20
    // area centred on (100, 50) gets (80, 40), (80, 60), (120, 60) and (120, 40). Dividing by 2.0
    // keeps the half metre of an odd size. For a runway the stored corners are not refreshed here.
    if (s.surfaceType != kSurfaceRunway) {
        const double hl = s.length / 2.0;
        const double hw = s.width / 2.0;
        const double unturned[4][2] = {{-hl, -hw}, {-hl, hw}, {hl, hw}, {hl, -hw}};
        for (size_t i = 0; i < s.corners.size(); ++i) {
            s.corners[i].posX = s.posX + unturned[i][0];
            s.corners[i].posY = s.posY + unturned[i][1];
        }
    }
    const std::array<QPointF, 4> corners = surfaceCorners(s);
    std::array<QPoint, 4> pixels;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPointF p = mapToPixelF(nWindow, corners[i].x(), corners[i].y());
        pixels[i] = QPoint(pixelCoordinate(p.x()), pixelCoordinate(p.y()));
    }
    // Each segment runs from one corner to the next, and the modulo closes the outline from the
    // fourth back to the first.
    for (size_t i = 0; i < pixels.size(); ++i) {
        const QPoint& a = pixels[i];
        const QPoint& b = pixels[(i + 1) % pixels.size()];
        s.symbolSegments[i] = {a.x(), a.y(), b.x(), b.y()};
    }
    // Must follow the loop above: DistanceFromPoint passes this rectangle together with the
    // segments, so both have to come from the same draw.
    s.symbolRect = SegmentsBoundingRect(s.symbolSegments);

    // The save and restore pair keeps the draw mode, pen and render hint set below from reaching
    // whatever is painted next.
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    if (penmode >= 1)
        setDrawMode(pic, penmode);
    QPen pen(colorOf(mAllPointsFlag != 0 ? nWindow.Colors.clrSelected : s.displayColor));
    pen.setWidth(1);
    // Types outside both tests keep the solid line a new QPen starts with.
    if (s.surfaceType == kSurfaceRunway)
        pen.setStyle(Qt::DashLine);
    else if (s.surfaceType >= kSurfaceHard && s.surfaceType <= kSurfaceWater)
        pen.setStyle(Qt::DotLine);
    pic.setPen(pen);
    DrawLineSegments(pic, s.symbolSegments, 4);
    pic.restore();
}

void SurfaceTypeClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showSurfaceTypeDialog(nScenery, nWindow, *this); });
}

void SurfaceTypeClass::MoveObject(double xctr, double yctr, SceneryModelClass&, double incrX,
                                  double incrY) {
    // The two increments are tested together: with incrX = 5 and incrY = 0 the area shifts by 5 in
    // x, and xctr, yctr are ignored.
    if (incrX == 0 && incrY == 0) {
        mStruct.posX = xctr;
        mStruct.posY = yctr;
        return;
    }
    mStruct.posX += incrX;
    mStruct.posY += incrY;
}

void SurfaceTypeClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    SurfaceTypeStruct& s = mStruct;
    // value() returns an empty string when the line is too short, so such a line matches no key
    // and changes nothing. Each key sets its own fields, so the lines may come in any order.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        krvWholeNumber(v1, s.displaylayer);
        krvWholeNumber(krvValue(params, 2), s.displayColor);
        krvWholeNumber(krvValue(params, 3), s.fillColor);
    } else if (key == QLatin1String("-ALTITUDE")) {
        // The decimals stay: an altitude of 12.5 reads back as 12.5.
        s.altitude.Number = static_cast<float>(ParseDecimal(v1));
        s.altitude.unit = krvInnerValue(params, 2);
        s.altitude.ref = krvValue(params, 3);
    } else if (key == QLatin1String("-SURFACETYPE")) {
        krvWholeNumber(v1, s.surfaceType);
    } else if (key == QLatin1String("-ORIENTATION")) {
        krvWholeNumber(v1, s.orientation);
    } else if (key == QLatin1String("-LENGTH")) {
        krvWholeNumber(v1, s.length);
    } else if (key == QLatin1String("-WIDTH")) {
        krvWholeNumber(v1, s.width);
    } else if (key == QLatin1String("-POSX")) {
        krvDecimal(v1, s.posX);
    } else if (key == QLatin1String("-POSY")) {
        krvDecimal(v1, s.posY);
    } else if (key == QLatin1String("-RANGE")) {
        krvDecimal(v1, s.range.Number);
        s.range.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-COMMENT")) {
        s.comment = krvJoinedValues(params, 1);
    }
    // Any other key is ignored.
}

void SurfaceTypeClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString SurfaceTypeClass::Ident() const {
    return QStringLiteral(" SurfaceType ") + mStruct.comment + QStringLiteral(" pt ") +
           QString::number(mSelectedPoint);
}

bool SurfaceTypeClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    msgBox(QStringLiteral("Cannot Insert a Point in an surfacetype area, must be a rectangle"));
    return false;
}

void SurfaceTypeClass::InitializeObject(SceneryModelClass&) {}

void SurfaceTypeClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    const SurfaceTypeStruct& s = mStruct;
    // Mode 0 writes a whole section, with the numbered heading here and a blank closing line at
    // the end; other modes write just the key lines.
    if (mode == 0)
        nfile.append(QStringLiteral("SURFACETYPE ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    // The order is layer, outline colour, fill colour, which ReadKRVFile takes back as values 1, 2
    // and 3. A new area's outline colour is written as 16711935.
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + kBlank +
                 QString::number(s.displayColor) + kBlank + QString::number(s.fillColor));
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.altitude.Number) + kBlank +
                 krvInnerWord(s.altitude.unit) + kBlank + s.altitude.ref);
    nfile.append(QStringLiteral("-SURFACETYPE = ") + QString::number(s.surfaceType));
    nfile.append(QStringLiteral("-LENGTH = ") + QString::number(s.length));
    nfile.append(QStringLiteral("-WIDTH = ") + QString::number(s.width));
    nfile.append(QStringLiteral("-ORIENTATION = ") + QString::number(s.orientation));
    nfile.append(QStringLiteral("-POSX = ") + numText(s.posX));
    nfile.append(QStringLiteral("-POSY = ") + numText(s.posY));
    nfile.append(QStringLiteral("-RANGE = ") + numText(s.range.Number) + kBlank +
                 krvInnerWord(s.range.unit));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.comment));
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

void SurfaceTypeClass::RotateObject(double, SceneryModelClass&) {}

void SurfaceTypeClass::CheckParameters(WindowClass&) {}

void SurfaceTypeClass::MoveNext() {
    // Corner numbers start at 1, and 0 means none chosen yet. With four corners the steps go 0, 1,
    // 2, 3, 4 and back to 1.
    mSelectedPoint = mSelectedPoint < mStruct.numCorners ? mSelectedPoint + 1 : 1;
    mNearestPoint = mSelectedPoint;
}

void SurfaceTypeClass::MovePrevious() {
    // Both 0 and 1 wrap to the last corner, so stepping back works before any corner has been
    // chosen.
    mSelectedPoint = mSelectedPoint < 2 ? mStruct.numCorners : mSelectedPoint - 1;
    mNearestPoint = mSelectedPoint;
}

bool SurfaceTypeClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    xpt = 0;
    ypt = 0;
    radius = 0;
    index = mSelectedPoint;
    return true;
}

void SurfaceTypeClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    // Mode 0 resets the outline and mode 1 the fill; any other mode changes nothing.
    if (mode == 0)
        mStruct.displayColor = kSurfaceColor;
    else if (mode == 1)
        mStruct.fillColor = nWindow.Colors.clrBackground;
}

void SurfaceTypeClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const SurfaceTypeStruct& s = mStruct;
    const QString words = surfaceTreeWords(s.surfaceType);
    // A type without tree words gets an empty text. Otherwise width comes before length: width 20,
    // length 40 and the comment Apron end in "20 x 40 : Apron".
    const QString text = words.isEmpty()
                             ? QString()
                             : words + QString::number(s.width) + QStringLiteral(" x ") +
                                   QString::number(s.length) + QStringLiteral(" : ") + s.comment;
    addObjectTreeNode(objTree, tnode, keystring(), text, active());
}

void SurfaceTypeClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

QString SurfaceTypeClass::otype() const {
    return QStringLiteral("SurfaceType");
}

} // namespace vmk
