/*
 * Implements a taxiway sign: a board placed by a map position and a heading, which can be drawn,
 * hit-tested, edited, saved as keyed text lines and exported as an XML element. The map position
 * is the master value; InitializeObject derives latitude, longitude and UTM from it, and
 * UpdateCoordsFromLatLon goes the other way. Drawing and hit testing share taxiSignCorners, so the
 * board that is seen is the board that is hit. Edits pass through gTaxiSignStruct, which
 * TransferFromStruct copies into the sign and which XML mode 1 reads directly for the preview.
 */
#include "taxiways/taxi_sign.h"

#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/generated_source.h"
#include "core/lat_lon.h"
#include "core/object_move.h"
#include "core/pixel_geometry.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/xml_values.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "taxiways/ground_position.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxi_sign_dialog.h"
#include "taxiways/taxiway_tree.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vmk {

namespace {

constexpr double kPi = 3.14159265358979;
// Half the board's length along its heading line and half its width.
constexpr double kHalfLength = 6;
constexpr double kHalfWidth = 2;

// Holds a size within 1 to 5: 0 or a negative number becomes 1, and 9 becomes 5.
int16_t clampedSize(int16_t size) {
    return std::clamp<int16_t>(size, 1, 5);
}

// Both XML routes, CreateXML by way of taxiwaySignElement and AppendXML directly, end here, so the
// two give the same text for the same record. Size is written as it stands, without clamping.
void appendTaxiwaySignElement(GeneratedSource& out, const TaxiSignStruct& s, double lat,
                              double lon) {
    out.AppendBytes("   <TaxiwaySign  lat = ");
    appendQuotedDecimal(out, lat);
    out.AppendBytes("  lon = ");
    appendQuotedDecimal(out, lon);
    out.AppendBytes("\r\n  heading = ");
    appendQuotedDecimal(out, s.Heading);
    out.AppendBytes("  label = ");
    appendQuotedMarkup(out, s.Label);
    out.AppendBytes("  size = ");
    appendQuotedText(out, QStringLiteral("SIZE") + QString::number(s.Size));
    out.AppendBytes("  justification = ");
    appendQuotedText(out, s.Justification);
    out.AppendBytes("/>\r\n");
}

// The outline of the board in window pixels (P1-P2, P2-P3, P3-P4, P4-P1) and
// its bounds; false when a corner lies beyond the pixel range.
bool computeOutline(TaxiSignStruct& s, const WindowClass& window) {
    // The corners are converted into a local array first. If one of them fails, the record still
    // holds its previous segments and bounds, so a caller must not use them after a false result.
    const std::array<QPointF, 4> corners = taxiSignCorners(s);
    std::array<QPoint, 4> pixels;
    for (size_t i = 0; i < corners.size(); ++i) {
        const std::optional<QPoint> p = mapToPixel(window, corners[i].x(), corners[i].y());
        if (!p)
            return false;
        pixels[i] = *p;
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        const QPoint a = pixels[i];
        // The remainder closes the ring: for i = 3 the next corner is (3 + 1) % 4 = 0, which gives
        // the edge P4-P1.
        const QPoint b = pixels[(i + 1) % pixels.size()];
        s.OutlineSegments[i] = {a.x(), a.y(), b.x(), b.y()};
    }
    s.OutlineBounds = SegmentsBoundingRect(s.OutlineSegments);
    return true;
}

bool boundsVisible(const PixelRect& r, const QPainter& pic) {
    // The comparisons are strict, so a box that merely touches the picture's border, such as one
    // with right = 0, counts as outside.
    return r.left < pictureWidth(pic) && r.right > 0 && r.top < pictureHeight(pic) && r.bottom > 0;
}

} // namespace

// Turns the clockwise heading into a counter-clockwise angle and rotates a board of 12 by 4 metres
// about the position. With heading 0 and "RIGHT", theta is 90, so P1 to P4 are (x+2, y+6), (x-2,
// y+6), (x-2, y-6) and (x+2, y-6). Any other justification gives -90: the same rectangle turned by
// half a circle, with P2-P3 now at x+2. The corner order matters because DrawObject draws P2-P3 as
// the thick edge.
std::array<QPointF, 4> taxiSignCorners(const TaxiSignStruct& sign) {
    const double theta =
        sign.Justification == QLatin1String("RIGHT") ? 90 - sign.Heading : -sign.Heading - 90;
    const double c = std::cos(theta * kPi / 180);
    const double s = std::sin(theta * kPi / 180);
    const double x = sign.posX;
    const double y = sign.posY;
    const double l = kHalfLength;
    const double w = kHalfWidth;
    return {QPointF(x + l * c + w * s, y + l * s - w * c),
            QPointF(x + l * c - w * s, y + l * s + w * c),
            QPointF(x - l * c - w * s, y - l * s + w * c),
            QPointF(x - l * c + w * s, y - l * s - w * c)};
}

QString taxiwaySignElement(const TaxiSignStruct& sign, double lat, double lon) {
    return generatedText(
        [&](GeneratedSource& out) { appendTaxiwaySignElement(out, sign, lat, lon); });
}

std::unique_ptr<SceneryObject> TaxiSignClass::Duplicate() const {
    // The new sign starts with its own default record; neither the index nor the values of this
    // sign are carried over.
    return std::make_unique<TaxiSignClass>();
}

QString TaxiSignClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 2)
        return {};
    // Mode 1 takes the values from the edit record, so the preview shows the form's stored state
    // before the sign itself has changed.
    const TaxiSignStruct& s = mode == 1 ? gTaxiSignStruct : mStruct;
    double lat = 0;
    double lon = 0;
    xyToDecimalDegrees(nScenery, s.posX, s.posY, lat, lon);
    return taxiwaySignElement(s, lat, lon);
}

bool TaxiSignClass::AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery,
                              const ElementDatum&, int16_t mode) const {
    // The preview reads the edit record and wants the text itself.
    if (mode == 1)
        return false;
    if (mode != 2) {
        double lat = 0;
        double lon = 0;
        xyToDecimalDegrees(nScenery, mStruct.posX, mStruct.posY, lat, lon);
        appendTaxiwaySignElement(doc, mStruct, lat, lon);
    }
    // Mode 2 also arrives here, with nothing appended; it matches the empty text CreateXML returns
    // for that mode.
    return true;
}

SceneryObject::XMLPart TaxiSignClass::XMLPartOf(int16_t mode) const {
    return groundXMLPart(mode);
}

void TaxiSignClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                    const QString&) {
    // The number is drawn for the otype word and becomes part of Ident and of the TAXISIGN line in
    // the project file.
    mIndex = countNewObject(nScenery, otype());
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    mStruct.DisplayColor = nWindow.Colors.clrTaxiwaySign;
    // A fill equal to the window's background colour means no fill, by the test in DrawObject, so
    // a new sign starts as a bare outline.
    mStruct.FillColor = nWindow.Colors.clrBackground;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
}

bool TaxiSignClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double TaxiSignClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double) {
    // The board in map metres: the same outline the drawing shows, without
    // waiting for a drawing to have placed it in pixels.
    const std::array<QPointF, 4> corners = taxiSignCorners(mStruct);
    const QPolygonF board(QList<QPointF>(corners.begin(), corners.end()));
    // The hit flag is set as a side effect, separately from the result, which measures to the
    // centre. With heading 0, a point 5 metres north of the position lies inside the board, yet
    // the returned distance is 5.
    mInDragOutline = Flag(board.containsPoint(QPointF(cMapX, cMapY), Qt::OddEvenFill));
    return std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
}

void TaxiSignClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                               int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    // The outline must be computed first: the bounds are current only when that succeeds. A sign
    // that is out of range or out of view gets neither marker nor board, and this early exit needs
    // its own restore to balance the save.
    if (!computeOutline(mStruct, nWindow) || !boundsVisible(mStruct.OutlineBounds, pic)) {
        pic.restore();
        return;
    }
    DrawPointMarker(mStruct.posX, mStruct.posY, mObjColor, pic, nWindow);
    // Selection changes only the line colour; mObjColor affects just the point marker, and the
    // fill stays the same.
    const int32_t foreground = nSelected != 0 ? nWindow.Colors.clrSelected : mStruct.DisplayColor;
    const bool filled = mStruct.FillColor != nWindow.Colors.clrBackground;
    QPen pen(colorOf(foreground));
    pen.setWidth(1);
    pic.setPen(pen);
    // The fill is painted before the lines, so that it cannot cover the outline and the thick
    // edge. The start points of the four edges are enough, since drawPolygon closes the shape.
    if (filled) {
        QPolygon polygon;
        for (const PixelSegment& edge : mStruct.OutlineSegments)
            polygon << QPoint(edge.x1, edge.y1);
        pic.setBrush(colorOf(mStruct.FillColor));
        pic.drawPolygon(polygon);
    }
    pic.setBrush(Qt::NoBrush);
    DrawLineSegments(pic, mStruct.OutlineSegments, 4);
    pen.setWidth(3);
    pic.setPen(pen);
    // Skipping one segment leaves P2-P3 in front, the long edge that shows which way the board is
    // turned.
    DrawLineSegments(pic, std::span(mStruct.OutlineSegments).subspan(1), 1);
    if (filled) {
        pen.setWidth(1);
        pic.setPen(pen);
        DrawLineSegments(pic, mStruct.OutlineSegments, 2);
    }
    pic.restore();
}

void TaxiSignClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    // Read before the editor runs, because afterwards the sign can only give its new key.
    const QString key = keystring();
    runEditor(*this, [&] { showTaxiSignDialog(nScenery, nWindow, *this); });
    // OK gives the sign to the current airport: it is filed under its new key.
    if (keystring() != key && nScenery.objects.Contains(this))
        nScenery.objects.Rekey(*this);
}

void TaxiSignClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                               double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    // The move changes only posX and posY, so the geographic values have to be derived again.
    InitializeObject(nScenery);
}

void TaxiSignClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    TaxiSignStruct& s = mStruct;
    // A line with too few parts yields an empty key here, which matches no branch and changes
    // nothing.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        krvTruth(v1, s.active);
    } else if (key == QLatin1String("-DISPLAY")) {
        // The order is layer, line colour, fill colour, and WriteKRVFile must write the three in
        // the same order.
        krvWholeNumber(v1, s.displaylayer);
        krvWholeNumber(krvValue(params, 2), s.DisplayColor);
        krvWholeNumber(krvValue(params, 3), s.FillColor);
    } else if (key == QLatin1String("-POSX")) {
        krvDecimal(v1, s.posX);
    } else if (key == QLatin1String("-POSY")) {
        krvDecimal(v1, s.posY);
    } else if (key == QLatin1String("-LATITUDE") || key == QLatin1String("-LONGITUDE")) {
        // Older files; the position after the load comes from -POSX/-POSY.
        const bool lat = key == QLatin1String("-LATITUDE");
        LatLonClass& value = lat ? s.latitude : s.longitude;
        double degrees = value.DecimalDegrees;
        if (krvDecimal(v1, degrees) && !v1.isEmpty()) {
            value.DecimalDegrees = degrees;
            NormalizeLatLon(value, lat ? QStringLiteral("LAT") : QStringLiteral("LON"));
        }
    } else if (key == QLatin1String("-STYLE")) {
        krvWholeNumber(v1, s.Style);
    } else if (key == QLatin1String("-SIZE")) {
        // The number is stored unchecked; InitializeObject brings it into range afterwards.
        krvWholeNumber(v1, s.Size);
    } else if (key == QLatin1String("-LABEL")) {
        s.Label = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-ORIENTATION")) {
        krvDecimal(v1, s.Heading);
    } else if (key == QLatin1String("-JUSTIFICATION")) {
        s.Justification = v1;
    } else if (key == QLatin1String("-ICAO")) {
        s.ICAOIdent = v1;
    } else if (key == QLatin1String("-COMMENT")) {
        s.Comment = krvJoinedValues(params, 1);
    }
    // Any other key is ignored.
}

void TaxiSignClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // The whole menu state is replaced, so options not named here fall back to their defaults
    // instead of lingering from an earlier selection.
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString TaxiSignClass::Ident() const {
    return QStringLiteral(" TaxiSign ") + QString::number(mIndex);
}

bool TaxiSignClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void TaxiSignClass::InitializeObject(SceneryModelClass& nScenery) {
    // Overwrites latitude and longitude from the map position. After an edit of the geographic
    // values, UpdateCoordsFromLatLon has to run before this, or the edit is lost.
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
    if (mStruct.ICAOIdent.trimmed().isEmpty())
        mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
    mStruct.Size = clampedSize(mStruct.Size);
}

void TaxiSignClass::TransferFromStruct() {
    // Copies the whole record, position and airport included. Only the two angles are normalised;
    // posX and posY are not recalculated from them.
    mStruct = gTaxiSignStruct;
    NormalizeLatLon(mStruct.latitude, QStringLiteral("LAT"));
    NormalizeLatLon(mStruct.longitude, QStringLiteral("LON"));
}

// Each key written here has its branch in ReadKRVFile, so a new field needs both. Latitude and
// longitude are left out because they follow from -POSX and -POSY.
void TaxiSignClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const TaxiSignStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    nfile.append(QStringLiteral("TAXISIGN ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + blank +
                 QString::number(s.DisplayColor) + blank + QString::number(s.FillColor));
    nfile.append(QStringLiteral("-POSX = ") + numText(s.posX));
    nfile.append(QStringLiteral("-POSY = ") + numText(s.posY));
    nfile.append(QStringLiteral("-SIZE = ") + QString::number(s.Size));
    nfile.append(QStringLiteral("-STYLE = ") + QString::number(s.Style));
    nfile.append(QStringLiteral("-ORIENTATION = ") + numText(s.Heading));
    nfile.append(QStringLiteral("-LABEL = ") + krvQuotedText(s.Label));
    nfile.append(QStringLiteral("-JUSTIFICATION = ") + krvText(s.Justification));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral(" "));
}

void TaxiSignClass::RotateObject(double orientation, SceneryModelClass&) {
    // The corners are worked out from the heading whenever they are needed, so nothing else has to
    // be refreshed.
    mStruct.Heading = rotateHeading(mStruct.Heading, orientation);
}

void TaxiSignClass::CheckParameters(WindowClass&) {}
void TaxiSignClass::MoveNext() {}
void TaxiSignClass::MovePrevious() {}

bool TaxiSignClass::GetSelectedPoint(double&, double&, int32_t&, int32_t&) {
    // The output arguments are left untouched, so a caller must look at the result before using
    // them.
    return false;
}

void TaxiSignClass::ResetDefaultLayer() {
    mStruct.displaylayer = 8;
}

void TaxiSignClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    // Mode 0 resets the line colour and mode 1 the fill, which makes the board hollow again; other
    // modes change nothing.
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrTaxiwaySign;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void TaxiSignClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const QString text = QStringLiteral("Sign ") + QString::number(mIndex) + QStringLiteral(": ") +
                         mStruct.Label + QLatin1Char(' ') + numText(mStruct.Heading);
    addTaxiwayTreeNode(objTree, tnode, mStruct.ICAOIdent, keystring(), text, active());
}

void TaxiSignClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    // The reverse of InitializeObject: here latitude and longitude lead, and the map position and
    // UTM values follow.
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

QString TaxiSignClass::otype() const {
    return QStringLiteral("TaxiSign");
}

} // namespace vmk
