/*
 * Keeps an exclusion rectangle in two forms, four corner vertices and four bounds, and carries
 * changes from one to the other. Map edits go from map positions to latitudes and longitudes and
 * then to the bounds; a record read from text goes from latitudes and longitudes to map positions
 * and bounds. UpdateCoordsFromLatLon runs the other way, from the bounds to the corners. CreateXML
 * derives the bounds from the corners again, so a bound changed alone must be laid onto the
 * corners before the element is written.
 */
#include "areas/exclude.h"

#include "areas/exclude_dialog.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "core/xml_values.h"
#include "map/color_schemes.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "platform/message_log.h"
#include "platform/user_prompts.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The corner that shares the X of each corner, and the one that shares its Y
// (corners 1 to 4: north-west, north-east, south-east, south-west).
constexpr std::array<int32_t, 4> kSharesX{4, 3, 2, 1};
// Both tables are indexed from 0 but hold corner numbers from 1. Corner 3, at index 2, shares its
// X with corner 2 and its Y with corner 4.
constexpr std::array<int32_t, 4> kSharesY{2, 1, 4, 3};

double middle(const LatLonClass& a, const LatLonClass& b) {
    return (a.DecimalDegrees + b.DecimalDegrees) / 2;
}

// The whole value is reset first, so that no other field keeps something that belonged to the old
// degrees; NormalizeLatLon then works from the decimal degrees alone.
void setDegrees(LatLonClass& value, double degrees, const char* kind) {
    value = LatLonClass{};
    value.DecimalDegrees = degrees;
    NormalizeLatLon(value, QLatin1String(kind));
}

} // namespace

// Gives a default-built area; nothing of this one is carried over here.
std::unique_ptr<SceneryObject> ExcludeClass::Duplicate() const {
    return std::make_unique<ExcludeClass>();
}

QString ExcludeClass::CreateXML(SceneryModelClass&, int16_t mode) {
    if (mode == 3)
        return {};
    // A reference, so deriving the bounds also updates the record that is written out, be it the
    // edit record or the area's own.
    ExcludeStruct& s = mode == 1 ? gExcludeStruct : mStruct;
    boundsFromCorners(s);
    QString text = QStringLiteral("<ExclusionRectangle") + kCRLF;
    const std::pair<const char*, const LatLonClass*> bounds[] = {
        {"latitudeMinimum", &s.latitudeMinimum},
        {"latitudeMaximum", &s.latitudeMaximum},
        {"longitudeMinimum", &s.longitudeMinimum},
        {"longitudeMaximum", &s.longitudeMaximum},
    };
    for (const auto& [name, value] : bounds)
        text += QStringLiteral("    ") + QLatin1String(name) + QStringLiteral(" = ") +
                QuoteDecimal(value->DecimalDegrees) + kCRLF;
    for (const ExcludeCategory& category : kExcludeCategories) {
        text += QStringLiteral("    ") + QLatin1String(category.attribute) + QStringLiteral(" = ") +
                QuoteBoolean(s.*category.flag);
        // The element is closed after the category at index 7, recognised by its address. The loop
        // must therefore go by reference, and a table of another length needs another index here.
        text += &category == &kExcludeCategories[7] ? QStringLiteral("/>") + kCRLF : kCRLF;
    }
    return text + kCRLF + kCRLF;
}

void ExcludeClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                   const QString&) {
    static constexpr std::array<QPoint, 4> kOffsets{QPoint(-100, -20), QPoint(100, -20),
                                                    QPoint(100, 100), QPoint(-100, 100)};
    // The order matters: the corners get map positions first, latitudes and longitudes are
    // computed from those, and the bounds come last. The reading state is cleared because a drawn
    // area has no lines read from a file.
    placeNewArea(nScenery, nWindow, kOffsets);
    nWindow.showExclude = -1;
    mReading = VertexLinesReading{};
    latLonFromXY(nScenery, mStruct, kExcludeCorners);
    boundsFromCorners(mStruct);
}

void ExcludeClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                              int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    // Written as a negation so that a zoom that is not a number is turned away too. Leaving here
    // comes before pic.save(), so save and restore stay paired.
    if (pointCount() < kExcludeCorners || !(nWindow.ZoomMPerPixel > 0))
        return;
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    if (penmode > 0)
        setDrawMode(pic, penmode);
    const bool wholeSelected = nSelected != 0 && mAllPointsFlag != 0;
    QPen pen(colorOf(wholeSelected ? nWindow.Colors.clrSelected : mStruct.displayColor));
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    pic.setPen(pen);
    pic.setBrush(Qt::NoBrush);
    // Only the opposite corners 1 and 3 decide what is drawn; normalized() copes with corners that
    // have crossed over.
    const QPointF first = mapToPixelF(nWindow, pointAt(1).posX, pointAt(1).posY);
    const QPointF third = mapToPixelF(nWindow, pointAt(3).posX, pointAt(3).posY);
    // Three outlines, one pixel apart, so that the dotted edge stays visible.
    for (int shift = 0; shift < 3; ++shift)
        pic.drawRect(QRectF(first, third).normalized().translated(shift, shift));
    // Corners 2 and 4 go back onto the rectangle shown, so that picking and
    // the next move use it; their latitude and longitude follow that move.
    VertexStruct& second = pointAt(2);
    // Drawing thus changes the record: corner 2 takes X from 3 and Y from 1, corner 4 takes X from
    // 1 and Y from 3. This happens before the marker is drawn, so a selected corner is marked on
    // the rectangle shown.
    VertexStruct& fourth = pointAt(4);
    second.posX = pointAt(3).posX;
    second.posY = pointAt(1).posY;
    fourth.posX = pointAt(1).posX;
    fourth.posY = pointAt(3).posY;
    if (nSelected != 0)
        drawSelectedPointMarker(pic, nWindow);
    pic.restore();
}

void ExcludeClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    // The keys common to vertex areas are tried first; only a line not taken there is compared
    // with the categories. What was read is noted in mReading, which InitializeObject consults
    // later.
    if (readVertexAreaKey(nScenery, params, mStruct, mReading))
        return;
    const QString key = params.value(1);
    for (const ExcludeCategory& category : kExcludeCategories)
        if (key == QLatin1String(category.key))
            mStruct.*category.flag = krvLeadingNumber(krvValue(params, 1));
    // Any other key is ignored.
}

QString ExcludeClass::Ident() const {
    return QStringLiteral(" Exclude ") + mStruct.comment + QStringLiteral(" pt ") +
           QString::number(mSelectedPoint);
}

bool ExcludeClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    msgBox(QStringLiteral("Cannot Insert a Point in an Exclude area, must be a rectangle"));
    return false;
}

// Exactly four corners are left as they are, even if they form no rectangle. Otherwise the
// extremes are taken: (10, 20), (12, 25) and (11, 22) as latitude and longitude give north 12,
// south 10, east 25 and west 20. With no vertices the loop does not run and all four corners land
// on 0, 0.
void ExcludeClass::makeFourCorners() {
    const int32_t n = usedVertices(mStruct);
    if (n == kExcludeCorners)
        return;
    double north = 0, south = 0, east = 0, west = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& v = pointAt(i);
        const double lat = v.latitude.DecimalDegrees;
        const double lon = v.longitude.DecimalDegrees;
        // The first vertex sets all four extremes. Starting from 0 would be wrong, for instance,
        // where all longitudes are negative: east would stay 0.
        north = i == 1 ? lat : std::max(north, lat);
        south = i == 1 ? lat : std::min(south, lat);
        east = i == 1 ? lon : std::max(east, lon);
        west = i == 1 ? lon : std::min(west, lon);
    }
    // Erases the vertices read, so the extremes must be complete by now.
    mStruct.points.assign(kExcludeCorners, VertexStruct{});
    const std::array<std::pair<double, double>, 4> corners{
        std::pair{north, west}, std::pair{north, east}, std::pair{south, east},
        std::pair{south, west}};
    for (size_t i = 0; i < corners.size(); ++i) {
        setDegrees(mStruct.points[i].latitude, corners[i].first, "LAT");
        setDegrees(mStruct.points[i].longitude, corners[i].second, "LON");
    }
    mStruct.numPoints = kExcludeCorners;
    // The old numbers may point past the fourth corner when more had been read.
    mSelectedPoint = std::min(mSelectedPoint, kExcludeCorners);
    mNearestPoint = std::min(mNearestPoint, kExcludeCorners);
}

void ExcludeClass::InitializeObject(SceneryModelClass& nScenery) {
    // Noted before mReading is handed to finishVertexLines, so the warning depends on what the
    // reading left behind.
    const bool reading = mReading.any();
    finishVertexLines(mStruct, mReading, Ident());
    if (usedVertices(mStruct) != kExcludeCorners && reading)
        messageLog().addLine(QStringLiteral("WARNING - ") + Ident().trimmed() +
                             QStringLiteral(": made a rectangle of the ") +
                             QString::number(usedVertices(mStruct)) +
                             QStringLiteral(" corners read"));
    // Comes after the warning, which reports the number of corners read, and before xyFromLatLon,
    // because new corners have only latitudes and longitudes.
    makeFourCorners();
    xyFromLatLon(nScenery, mStruct);
    boundsFromCorners(mStruct);
}

void ExcludeClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    // Mode 0 frames the lines with the section heading and a closing blank line; any other mode
    // gives the body alone.
    if (mode == 0)
        nfile.append(QStringLiteral("Exclude ") + QString::number(mIndex));
    writeVertexAreaHead(nfile, mStruct);
    writeVertexAreaComment(nfile, mStruct);
    writeVertexLines(nfile, mStruct);
    for (const ExcludeCategory& category : kExcludeCategories)
        nfile.append(QLatin1String(category.key) + QStringLiteral(" = ") +
                     QString::number(mStruct.*category.flag));
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

void ExcludeClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    ExcludeStruct& s = mStruct;
    s.points.resize(kExcludeCorners);
    s.numPoints = kExcludeCorners;
    // Listed in corner order, north-west, north-east, south-east, south-west, which the tables of
    // shared corners and the drawing rely on.
    const std::array<std::pair<const LatLonClass*, const LatLonClass*>, 4> corners{
        std::pair{&s.latitudeMaximum, &s.longitudeMinimum},
        std::pair{&s.latitudeMaximum, &s.longitudeMaximum},
        std::pair{&s.latitudeMinimum, &s.longitudeMaximum},
        std::pair{&s.latitudeMinimum, &s.longitudeMinimum}};
    for (size_t i = 0; i < corners.size(); ++i) {
        setDegrees(s.points[i].latitude, corners[i].first->DecimalDegrees, "LAT");
        setDegrees(s.points[i].longitude, corners[i].second->DecimalDegrees, "LON");
    }
    xyFromLatLon(nScenery, s);
}

QString ExcludeClass::otype() const {
    return QStringLiteral("Exclude");
}

double ExcludeClass::latitude() const {
    return middle(mStruct.latitudeMinimum, mStruct.latitudeMaximum);
}

// The corners do not follow until UpdateCoordsFromLatLon runs. The reader gives the middle: with a
// minimum of 10, writing 14 makes latitude() return 12.
void ExcludeClass::setLatitude(double value) {
    mStruct.latitudeMaximum.DecimalDegrees = value;
}

double ExcludeClass::longitude() const {
    return middle(mStruct.longitudeMinimum, mStruct.longitudeMaximum);
}

void ExcludeClass::setLongitude(double value) {
    mStruct.longitudeMaximum.DecimalDegrees = value;
}

int32_t ExcludeClass::schemeColor(const ColorClass& colors) const {
    return colors.clrExcludeObject;
}

QString ExcludeClass::treeText() const {
    return QStringLiteral("Exclude Area: ") + mStruct.comment;
}

// An exclusion area takes no new points from the map.
SelectMenuState ExcludeClass::selectMenu() const {
    // Members not named here keep their defaults.
    return {.selectEntireShown = true,
            .selectEntireCaption = QStringLiteral("Select Entire Exclude Area"),
            .cut = true,
            .nextPrevious = true};
}

void ExcludeClass::showEditor(SceneryModelClass& nScenery, WindowClass& nWindow) {
    showExcludeDialog(nScenery, nWindow, *this);
}

// Latitudes and longitudes first, then the bounds; the other way round the bounds would describe
// the place before the move.
void ExcludeClass::pointsMoved(SceneryModelClass& nScenery) {
    latLonFromXY(nScenery, mStruct, kExcludeCorners);
    boundsFromCorners(mStruct);
}

// The corner lands on the place and the two corners beside it follow, so the
// area stays the rectangle the map shows and the bounds written are its own.
void ExcludeClass::placeSelectedPoint(double x, double y) {
    PointListArea::placeSelectedPoint(x, y);
    // The tables know only four corners, so with another count just the selected point moves.
    if (pointCount() != kExcludeCorners)
        return;
    // mSelectedPoint counts from 1 and must lie in 1..4 here. Moving corner 1 gives its X to
    // corner 4 and its Y to corner 2, while corner 3 stays fixed. Only map positions change;
    // pointsMoved brings the latitudes, longitudes and bounds after them.
    pointAt(kSharesX[static_cast<size_t>(mSelectedPoint - 1)]).posX = x;
    pointAt(kSharesY[static_cast<size_t>(mSelectedPoint - 1)]).posY = y;
}

} // namespace vmk
