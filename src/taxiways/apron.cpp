/*
 * Keeps one apron polygon as a list of vertices and handles its drawing, editing, project-file
 * lines and XML. Vertices are numbered from 1 in the selection and in the file but from 0 in the
 * vector, hence the many subtractions of 1. Map positions lead: after they change, latitudes and
 * longitudes are derived from them, and UpdateCoordsFromLatLon goes the opposite way. A mouse pick
 * runs through DistanceFromPoint, which remembers the nearest vertex, to GetSelectedPoint, which
 * hands that vertex to the selection. mAllPointsFlag decides whether moving, deleting and
 * highlighting concern the whole apron or the selected vertex.
 */
#include "taxiways/apron.h"

#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "taxiways/apron_xml.h"
#include "taxiways/ground_position.h"
#include "taxiways/point_list_pick.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxiway_tree.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vmk {

namespace {

const QChar kBlank(QLatin1Char(' '));

// A vertex number at the start of a value; nothing outside 1..kMaxApronVertices.
std::optional<int32_t> vertexNumber(const QString& text) {
    const int16_t n = krvLeadingNumber(text);
    if (n < 1 || n > kMaxApronVertices)
        return std::nullopt;
    return n;
}

QPen penOf(int32_t color, int width) {
    QPen pen(colorOf(color));
    pen.setWidth(width);
    return pen;
}

// The value is reset first so that nothing from an earlier reading survives; kind is "LAT" or
// "LON".
void readDegrees(const QString& text, LatLonClass& value, const char* kind) {
    value = LatLonClass{};
    value.DecimalDegrees = ParseDecimal(text);
    NormalizeLatLon(value, QLatin1String(kind));
}

} // namespace

// Gives a blank apron of the same class; none of this one's vertices or settings are copied.
std::unique_ptr<SceneryObject> ApronClass::Duplicate() const {
    return std::make_unique<ApronClass>();
}

// Mode 1 builds the text from the shared edit record, other modes from this apron's own record;
// the index is this apron's in both cases.
QString ApronClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    return apronXML(nScenery, mode == 1 ? gApronStruct : mStruct, mIndex, mode);
}

// False tells the caller that nothing was appended.
bool ApronClass::AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum&,
                           int16_t mode) const {
    // The preview reads the edit record.
    if (mode == 1)
        return false;
    appendApronXML(doc, nScenery, mStruct, mIndex, mode);
    return true;
}

SceneryObject::XMLPart ApronClass::XMLPartOf(int16_t mode) const {
    return groundXMLPart(mode);
}

void ApronClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                 const QString&) {
    ApronStruct& s = mStruct;
    mIndex = countNewObject(nScenery, otype());
    mAllPointsFlag = kFalse;
    s.SelectedPoint = 0;
    mNearestPoint = 0;
    mHighestPointRead = 0;
    const double cx = nWindow.Cursor_X;
    const double cy = nWindow.Cursor_Y;
    // Offsets are in screen pixels, where y grows downwards, so the sign of y is turned below.
    // With the cursor at xloc, yloc and 2 metres per pixel the corners become (0, 40), (40, -40)
    // and (-40, -40).
    const double corners[3][2] = {{cx, cy - 20}, {cx + 20, cy + 20}, {cx - 20, cy + 20}};
    s.Points.assign(3, VertexStruct{});
    for (size_t i = 0; i < 3; ++i) {
        s.Points[i].posX = (corners[i][0] - nWindow.xloc) * nWindow.ZoomMPerPixel;
        s.Points[i].posY = -(corners[i][1] - nWindow.yloc) * nWindow.ZoomMPerPixel;
    }
    s.EdgeLights.clear();
    s.NumEdgeLights = 0;
    s.NumPoints = 3;
    s.DisplayColor = nWindow.Colors.clrPolygonEdge;
    // The background colour stands for "not filled": DrawObject skips the fill when it finds it.
    s.FillColor = nWindow.Colors.clrBackground;
    s.ICAOIdent = gAirportStruct.ICAOIdent;
    // Must come last, as it walks the vertices and the count set above.
    deriveLatLon(nScenery);
}

// Guards the places that index Points with SelectedPoint - 1; 0 means that no vertex is selected.
bool ApronClass::hasSelectedPoint() const {
    return mStruct.SelectedPoint >= 1 && mStruct.SelectedPoint <= usedApronVertices(mStruct);
}

// Overwrites each used vertex's latitude and longitude from its map position. Call it after
// changing positions, or a later UpdateCoordsFromLatLon would put the vertices back where they
// were.
void ApronClass::deriveLatLon(SceneryModelClass& nScenery) {
    const int32_t n = usedApronVertices(mStruct);
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = mStruct.Points[static_cast<size_t>(i)];
        XYToLatLon(nScenery, v.posX, v.posY, v.latitude, v.longitude, v.utm);
    }
}

// The result says whether the apron itself is to go, so removing one vertex returns false.
bool ApronClass::DeleteObject(SceneryModelClass& nScenery) {
    ApronStruct& s = mStruct;
    if (mAllPointsFlag == 0 && s.NumPoints > kMinApronVertices && hasSelectedPoint()) {
        const int32_t k = s.SelectedPoint;
        // The two edges that met here become one, and the flag of the vertex before it now decides
        // whether that edge is lit.
        s.Points.erase(s.Points.begin() + (k - 1));
        s.NumPoints -= 1;
        // The selection steps back one vertex and wraps round: of five vertices, deleting 3
        // selects 2, and deleting 1 selects 4, which was vertex 5.
        s.SelectedPoint = k == 1 ? s.NumPoints : k - 1;
        mNearestPoint = s.SelectedPoint;
        return false;
    }
    const bool remove = confirmDeleteObject(*this, nScenery);
    mNearestPoint = s.SelectedPoint;
    return remove;
}

// Besides measuring, this records the nearest vertex for GetSelectedPoint. When no vertex is found
// the earlier number stays.
double ApronClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) {
    const PointPick nearest =
        nearestPoint(mStruct.Points, usedApronVertices(mStruct), cMapX, cMapY);
    if (nearest.number != 0)
        mNearestPoint = nearest.number;
    return pickDistance(nearest, Zoom, mInDragOutline);
}

void ApronClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                            int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    const ApronStruct& s = mStruct;
    const int32_t n = usedApronVertices(s);
    // Written as a negated comparison so that a zoom that is not a number is turned away along
    // with zero and negative ones.
    if (n <= 0 || !(nWindow.ZoomMPerPixel > 0))
        return;
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    if (penmode > 0)
        setDrawMode(pic, penmode);
    // With a single vertex selected the outline keeps its own colours, and the ring drawn at the
    // end marks the vertex instead.
    const bool wholeSelected = nSelected != 0 && mAllPointsFlag != 0;
    const int32_t edge = wholeSelected ? nWindow.Colors.clrSelected : s.DisplayColor;
    const int32_t litEdge = wholeSelected ? nWindow.Colors.clrSelected : nWindow.Colors.clrTaxiEdge;
    if (s.FillColor != nWindow.Colors.clrBackground && nWindow.showColoration != 0) {
        std::vector<QPoint> corners;
        corners.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            const VertexStruct& v = s.Points[static_cast<size_t>(i)];
            // The limit of 1e9 keeps the rounded value within a 32-bit int, since converting a
            // larger double would be undefined. These corners are map positions, not pixels.
            corners.emplace_back(static_cast<int>(std::clamp(roundHalfEven(v.posX), -1e9, 1e9)),
                                 static_cast<int>(std::clamp(roundHalfEven(v.posY), -1e9, 1e9)));
        }
        pic.setPen(penOf(edge, 1));
        FillPolygonOnPicture(pic, s.FillColor, corners, n, nWindow);
    }
    // Takes a vertex number counted from 1.
    auto pixel = [&](int32_t i) {
        const VertexStruct& v = s.Points[static_cast<size_t>(i - 1)];
        return mapToPixelF(nWindow, v.posX, v.posY);
    };
    for (int32_t i = 1; i <= n; ++i) {
        const QPointF here = pixel(i);
        if (nWindow.showCornerIndex != 0) {
            pic.setPen(penOf(edge, 1));
            pic.drawPoint(here);
            pic.drawText(here, QString::number(i));
        }
        // A vertex's flag belongs to the edge that leaves it for the next vertex, not to the
        // vertex alone. Lit edges are drawn two pixels wide.
        const bool lit = s.Points[static_cast<size_t>(i - 1)].flag != 0;
        pic.setPen(lit ? penOf(litEdge, 2) : penOf(edge, 1));
        // The last vertex joins back to vertex 1, which closes the polygon.
        pic.drawLine(here, pixel(i == n ? 1 : i + 1));
        if (nWindow.ShowPoints == -1) {
            pic.setPen(penOf(nWindow.Colors.clrPolygonPoint, 1));
            pic.setBrush(Qt::NoBrush);
            pic.drawEllipse(here, 1, 1);
        }
    }
    if (nSelected != 0 && hasSelectedPoint()) {
        // No ring is drawn when the conversion yields no pixel position.
        if (const std::optional<QPoint> centre =
                mapToPixel(nWindow, s.Points[static_cast<size_t>(s.SelectedPoint - 1)].posX,
                           s.Points[static_cast<size_t>(s.SelectedPoint - 1)].posY)) {
            pic.setPen(penOf(nWindow.Colors.clrSelected, 1));
            pic.setBrush(Qt::NoBrush);
            pic.drawEllipse(*centre, gDesktop.DragPixels, gDesktop.DragPixels);
        }
    }
    // Undoes the render hint, draw mode, pen and brush set since the save, so that they don't leak
    // into the next object drawn.
    pic.restore();
}

void ApronClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    editTaxiObject(TaxiEditor::Apron, nScenery, nWindow, *this);
    // After a cancelled edit, when gCancelFlag is -1, the coordinates are left alone.
    if (gCancelFlag != -1)
        deriveLatLon(nScenery);
}

void ApronClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                            double incrY) {
    ApronStruct& s = mStruct;
    // An absolute move to the map's origin is no move.
    if (incrX == 0 && incrY == 0 && xctr + yctr == 0)
        return;
    moveListedPoints(s.Points, usedApronVertices(s), s.SelectedPoint, mAllPointsFlag != 0, xctr,
                     yctr, incrX, incrY);
    // Refreshes the coordinates of the whole polygon, even if just one vertex moved.
    deriveLatLon(nScenery);
}

// Reads one line such as "-POINT = 3 12.5 -40 1": vertex number, x, y, lit flag, then optionally
// latitude and longitude. A number out of range drops the line.
void ApronClass::readPoint(const QStringList& params) {
    ApronStruct& s = mStruct;
    const std::optional<int32_t> n = vertexNumber(krvValue(params, 1));
    if (!n)
        return;
    VertexStruct& v = apronVertex(s, *n);
    // A position that does not convert ends the line before the vertex is counted.
    if (!krvDecimal(krvValue(params, 2), v.posX) || !krvDecimal(krvValue(params, 3), v.posY))
        return;
    const QString lit = krvValue(params, 4).toUpper();
    v.flag = lit == QLatin1String("TRUE") || lit == QLatin1String("T") || lit == QLatin1String("1")
                 ? kTrue
                 : kFalse;
    // WriteKRVFile leaves out these two values; InitializeObject derives the coordinates from the
    // positions in any case.
    readDegrees(krvValue(params, 5), v.latitude, "LAT");
    readDegrees(krvValue(params, 6), v.longitude, "LON");
    // Lines may come in any order: reading point 4 and then point 2 leaves a count of 4.
    mHighestPointRead = std::max(mHighestPointRead, *n);
    s.NumPoints = mHighestPointRead;
}

// An older file kept the apron edge lights with the apron; they belong to the
// apron's own airport (whose -ICAO line comes first), whichever is current.
void ApronClass::readOlderEdgeLight(SceneryModelClass& nScenery, const QStringList& params) const {
    // The values used are the second to the fifth: x, y, latitude and longitude.
    EdgeLightClass light;
    light.posX = ParseDecimal(krvValue(params, 2));
    light.posY = ParseDecimal(krvValue(params, 3));
    readDegrees(krvValue(params, 4), light.latitude, "LAT");
    readDegrees(krvValue(params, 5), light.longitude, "LON");
    const QString& ident = mStruct.ICAOIdent;
    // The current airport is held in the shared gAirportStruct, so the light is added there first
    // and then written back. Adding it to the airport object alone would leave the shared record
    // without it.
    if (isCurrentAirportOf(nScenery) && gAirportStruct.ICAOIdent == ident) {
        gAirportStruct.EdgeLights.append(light);
        writeBackCurrentAirport();
        return;
    }
    // The first airport with the apron's ident takes the light; if none has it, the light is
    // dropped. This relies on the airport having been read already.
    for (SceneryObject& object : nScenery.objects) {
        auto* airport = dynamic_cast<AirportClass*>(&object);
        if (airport && airport->ICAOIdent() == ident) {
            airport->record().EdgeLights.append(light);
            return;
        }
    }
}

// Handles one line of the apron's section: params holds the key at index 1, and krvValue counts
// the values after it from 1.
void ApronClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    ApronStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        // A value that does not convert ends the line; the values before it stay.
        if (krvWholeNumber(v1, s.displaylayer) &&
            krvWholeNumber(krvValue(params, 2), s.DisplayColor))
            krvWholeNumber(krvValue(params, 3), s.FillColor);
    } else if (key == QLatin1String("-SURFACE")) {
        s.Surface = v1;
    } else if (key == QLatin1String("-DRAWDETAIL")) {
        krvWholeNumber(v1, s.DrawDetail);
    } else if (key == QLatin1String("-DRAWSURFACE")) {
        krvWholeNumber(v1, s.DrawSurface);
    } else if (key == QLatin1String("-ICAO")) {
        s.ICAOIdent = v1;
    } else if (key == QLatin1String("-COMMENT")) {
        // A comment may contain blanks, which split it into several values, so they are joined
        // again.
        s.Comment = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-SPACING")) {
        s.Spacing = krvLeadingNumber(v1);
    } else if (key == QLatin1String("-MAX")) {
        const int16_t n = krvLeadingNumber(v1);
        // The count is held to the permitted range but not below the highest point already read:
        // "-MAX = 2" after point 4 leaves 4. Points read later set the count again, so "-MAX = 5"
        // followed by points 1 to 3 ends at 3.
        s.NumPoints = std::max(std::clamp<int32_t>(n, 0, kMaxApronVertices), mHighestPointRead);
        // Called for its effect on the vertex list; the returned vertex is not used.
        if (s.NumPoints > 0)
            apronVertex(s, s.NumPoints);
    } else if (key == QLatin1String("-POINT")) {
        readPoint(params);
    } else if (key == QLatin1String("-EDGELIGHT")) {
        readOlderEdgeLight(nScenery, params);
    }
    // -RANGE, -ALTITUDE (older files) and any other key: no effect.
}

void ApronClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.selectEntireShown = true,
                          .selectEntireCaption = QStringLiteral("Select Entire Apron"),
                          .cut = true,
                          .edgeLights = true,
                          .insertPoint = true,
                          .nextPrevious = true};
}

// The text starts with a blank. A selected vertex gives " Apron 3 pt 2"; the whole apron shows its
// comment instead.
QString ApronClass::Ident() const {
    if (mAllPointsFlag != 0)
        return QStringLiteral(" Apron ") + QString::number(mIndex) + kBlank + mStruct.Comment;
    return QStringLiteral(" Apron ") + QString::number(mIndex) + QStringLiteral(" pt ") +
           QString::number(mStruct.SelectedPoint);
}

// The neighbours are looked up after the insertion, because inserting shifts the vertices and can
// move the vector's storage.
bool ApronClass::InsertPoint(SceneryModelClass& nScenery, WindowClass&) {
    ApronStruct& s = mStruct;
    if (!hasSelectedPoint())
        return false;
    const int32_t n = usedApronVertices(s);
    // After the last vertex the new one closes the polygon, in position 1.
    const int32_t at = insertMidpoint(s.Points, n, s.SelectedPoint);
    // With n = 4 and vertex 2 selected, the new one is number 3 and its neighbours are at indexes
    // 1 and 3. With vertex 4 selected it is number 1, and its neighbours are at index 4, the
    // former last vertex, and index 1.
    const VertexStruct& before = s.Points[static_cast<size_t>(at == 1 ? n : at - 2)];
    const VertexStruct& after = s.Points[static_cast<size_t>(at % (n + 1))];
    VertexStruct& added = s.Points[static_cast<size_t>(at - 1)];
    // The new vertex's outgoing edge is lit just when both neighbours carry the flag.
    added.flag = before.flag == -1 && after.flag == -1 ? kTrue : kFalse;
    XYToLatLon(nScenery, added.posX, added.posY, added.latitude, added.longitude, added.utm);
    s.NumPoints = n + 1;
    s.SelectedPoint = at;
    mNearestPoint = at;
    return true;
}

// A selection that points outside the vertices is cleared before any other method can index with
// it.
void ApronClass::InitializeObject(SceneryModelClass& nScenery) {
    if (!hasSelectedPoint())
        mStruct.SelectedPoint = 0;
    deriveLatLon(nScenery);
}

// Writes the lines that ReadKRVFile takes back. Latitudes, longitudes and edge lights are not
// written; the coordinates are derived again from the positions.
void ApronClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const ApronStruct& s = mStruct;
    nfile.append(QStringLiteral("APRON ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + kBlank +
                 QString::number(s.DisplayColor) + kBlank + QString::number(s.FillColor));
    nfile.append(QStringLiteral("-DRAWDETAIL = ") + QString::number(s.DrawDetail));
    nfile.append(QStringLiteral("-DRAWSURFACE = ") + QString::number(s.DrawSurface));
    nfile.append(QStringLiteral("-SURFACE = ") + krvText(s.Surface));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral("-SPACING = ") + QString::number(s.Spacing));
    const int32_t n = usedApronVertices(s);
    // The count written is the number of vertices actually listed below, so the two agree when
    // read back.
    nfile.append(QStringLiteral("-MAX = ") + QString::number(n));
    for (int32_t i = 1; i <= n; ++i) {
        const VertexStruct& v = s.Points[static_cast<size_t>(i - 1)];
        // Vertex 2 at (10, -5) with a lit edge becomes "-POINT = 2 10 -5 1 ".
        nfile.append(QStringLiteral("-POINT = ") + QString::number(i) + kBlank + numText(v.posX) +
                     kBlank + numText(v.posY) +
                     (v.flag != 0 ? QStringLiteral(" 1 ") : QStringLiteral(" 0 ")));
    }
    nfile.append(QStringLiteral(" "));
}

void ApronClass::RotateObject(double, SceneryModelClass&) {}

void ApronClass::CheckParameters(WindowClass&) {}

// mNearestPoint follows the selection, since GetSelectedPoint starts from it and would otherwise
// return to the vertex last picked with the mouse.
void ApronClass::MoveNext() {
    mStruct.SelectedPoint = nextPoint(mStruct.SelectedPoint, mStruct.NumPoints);
    mNearestPoint = mStruct.SelectedPoint;
}

void ApronClass::MovePrevious() {
    mStruct.SelectedPoint = previousPoint(mStruct.SelectedPoint, mStruct.NumPoints);
    mNearestPoint = mStruct.SelectedPoint;
}

// Relies on mNearestPoint from an earlier DistanceFromPoint or a step through the vertices. The
// index is read after the call, which is handed SelectedPoint as well.
bool ApronClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    selectNearestPoint(mStruct.Points, usedApronVertices(mStruct), mNearestPoint,
                       mStruct.SelectedPoint, xpt, ypt);
    index = mStruct.SelectedPoint;
    radius = gDesktop.DragPixels;
    return true;
}

bool ApronClass::ToggleSelectedEdgeLights() {
    if (!hasSelectedPoint())
        return false;
    int16_t& flag = mStruct.Points[static_cast<size_t>(mStruct.SelectedPoint - 1)].flag;
    // The flag is a reference into the vertex, so this changes the apron directly. With the last
    // vertex selected it concerns the closing edge back to vertex 1.
    flag = flag == -1 ? kFalse : kTrue;
    return true;
}

// Mode 0 resets the edge colour and mode 1 the fill, which also stops the fill from being drawn;
// other modes change nothing.
void ApronClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrPolygonEdge;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void ApronClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const ApronStruct& s = mStruct;
    // The node reads, for instance, "Apron 2 ASPHALT 5 points and 0 edge lights".
    addTaxiwayTreeNode(objTree, tnode, s.ICAOIdent, keystring(),
                       QStringLiteral("Apron ") + QString::number(mIndex) + kBlank + s.Surface +
                           kBlank + QString::number(s.NumPoints) + QStringLiteral(" points and ") +
                           QString::number(s.NumEdgeLights) + QStringLiteral(" edge lights"),
                       active());
}

// The reverse of deriveLatLon: here latitudes and longitudes lead and the map positions are
// overwritten, so they must be current beforehand.
void ApronClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    ApronStruct& s = mStruct;
    const int32_t n = usedApronVertices(s);
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = s.Points[static_cast<size_t>(i)];
        LatLonToXY(nScenery, v.latitude, v.longitude, v.posX, v.posY, v.utm);
    }
    // The stored count is limited to the size of the list, so a count that is too high can't index
    // past its end.
    const int32_t lights =
        std::clamp<int32_t>(s.NumEdgeLights, 0, static_cast<int32_t>(s.EdgeLights.size()));
    for (int32_t i = 0; i < lights; ++i) {
        VertexStruct& v = s.EdgeLights[static_cast<size_t>(i)];
        LatLonToXY(nScenery, v.latitude, v.longitude, v.posX, v.posY, v.utm);
    }
}

// ConstructObject also uses this word to number a new apron.
QString ApronClass::otype() const {
    return QStringLiteral("Apron");
}

// Both tests matter: a count of 0 means no used vertex even if the list holds some, and front() on
// an empty list is undefined.
double ApronClass::posX() const {
    return mStruct.NumPoints > 0 && !mStruct.Points.empty() ? mStruct.Points.front().posX : 0;
}

double ApronClass::posY() const {
    return mStruct.NumPoints > 0 && !mStruct.Points.empty() ? mStruct.Points.front().posY : 0;
}

} // namespace vmk
