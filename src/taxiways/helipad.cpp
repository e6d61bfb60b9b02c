/*
 * Keeps, draws, reads, writes and generates helipads. A pad's state lives in its record: the
 * section reader or the constructor fills it, the map position is the source from which latitude
 * and longitude are derived, and drawing rebuilds the pixel outline in the same record before
 * using it. Generation has two entries, one returning text and one appending to the document; both
 * end in the same element writer and differ in where the airport's altitude comes from. The keys
 * written to the project file must stay in step with the keys the reader compares.
 */
#include "taxiways/helipad.h"

#include "airport/airport_struct.h"
#include "core/coordinates.h"
#include "core/element_datum.h"
#include "core/generated_source.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/pixel_geometry.h"
#include "core/project_error.h"
#include "core/record_values.h"
#include "core/units.h"
#include "core/xml_values.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "taxiways/ground_position.h"
#include "taxiways/helipad_dialog.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxiway_tree.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace vmk {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;
const QString kUsualTexture = QStringLiteral("Heliprt.bmp");

// A value for which pixelOf gives no pixel becomes 0, so the outline holds a defined number at
// extreme zooms too.
int32_t wholePixel(double value) {
    return pixelOf(value).value_or(0);
}

// A colour byte written as hexadecimal without leading zeros ("FF", "B4", "0").
QString hexByte(uint8_t value) {
    return QString::number(value, 16).toUpper();
}

// A colour byte read from hexadecimal; the empty text is 0.
uint8_t readHexByte(const QString& text) {
    if (text.isEmpty())
        return 0;
    // "B4" gives 180 and "GG" a type mismatch. "100" is 256 and so an overflow, but digits too
    // many for a uint already fail in toUInt and count as a type mismatch.
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok)
        throw ProjectError::typeMismatch();
    if (value > 255)
        throw ProjectError(6, QStringLiteral("Overflow"));
    return static_cast<uint8_t>(value);
}

} // namespace

void buildHelipadOutline(HelipadStruct& s, const WindowClass& nWindow) {
    const double z = nWindow.ZoomMPerPixel;
    const double scale = nWindow.ScaleCMper100m;
    // Headings run clockwise from north, the angle of cos and sin counter-clockwise from east.
    // Heading 90 gives a = 0, so dx = 1 and dy = 0, which points east.
    const double a = (90 - s.Heading) * kRadiansPerDegree;
    // Half sizes in map metres, enlarged by the window's scale; they become pixels only when
    // divided by z further down.
    const double h = ConvertToMeters(s.Length.Number, s.Length.unit) * scale / 2;
    const double w = ConvertToMeters(s.Width.Number, s.Width.unit) * scale / 2;
    const double cx = nWindow.xloc + s.posX / z;
    const double cy = nWindow.yloc - s.posY / z;
    // Along the heading (north for 0, east for 90) and to its side.
    const double dx = std::cos(a), dy = std::sin(a);
    // The unit vector to the right of the heading: for heading 0 it is (1, 0), east.
    const double px = std::sin(a), py = -std::cos(a);
    const auto corner = [&](double along, double side) {
        const double X = s.posX + along * h * dx + side * w * px;
        const double Y = s.posY + along * h * dy + side * w * py;
        // The turn is done in map metres and only the finished corner is rounded, so rounding
        // errors do not add up. Y is subtracted because map north is up while pixel rows count
        // downwards.
        return QPoint(wholePixel(nWindow.xloc + X / z), wholePixel(nWindow.yloc - Y / z));
    };
    // The corners go round the pad: front right, front left, back left, back right. DrawObject
    // builds its polygon from the starts of the first four segments, so another order would cross
    // the sides.
    const QPoint corners[4] = {corner(1, 1), corner(1, -1), corner(-1, -1), corner(-1, 1)};
    for (int i = 0; i < 4; ++i) {
        const QPoint from = corners[i];
        // The remainder leads the last side back to corner 0 and closes the rectangle.
        const QPoint to = corners[(i + 1) % 4];
        s.OutlineSegments[i] = {from.x(), from.y(), to.x(), to.y()};
    }
    // A pad of 40 by 30 m at scale 1 and 0.5 m per pixel has h = 20 and w = 15, so r = 30 pixels
    // and half = 15: the "H" is 30 pixels high and wide.
    const double r = std::min(h, w) / z;
    const double half = r / 2;
    const auto segment = [&](double x1, double y1, double x2, double y2) {
        return PixelSegment{wholePixel(x1), wholePixel(y1), wholePixel(x2), wholePixel(y2)};
    };
    // Left bar, crossbar and right bar, measured from the centre without the heading, which keeps
    // the letter upright however the pad is turned.
    s.OutlineSegments[4] = segment(cx - half, cy + half, cx - half, cy - half);
    s.OutlineSegments[5] = segment(cx - half, cy, cx + half, cy);
    s.OutlineSegments[6] = segment(cx + half, cy + half, cx + half, cy - half);
    // Needs all seven segments filled. The circle is left out of the bounds because its radius
    // does not exceed the smaller half size.
    s.OutlineBounds = SegmentsBoundingRect(s.OutlineSegments);
    s.OutlineCircle = {wholePixel(cx), wholePixel(cy), wholePixel(r)};
}

namespace {

// Shared by the Helipad, Runway and Start elements, so that all of them stand at the same point
// and altitude.
void appendPlace(GeneratedSource& out, const DecimalPosition& where, double alt) {
    out.AppendBytes("      lat = ");
    appendQuotedDecimal(out, where.lat);
    out.AppendBytes("\r\n      lon = ");
    appendQuotedDecimal(out, where.lon);
    out.AppendBytes("\r\n      alt = ");
    appendQuotedDecimal(out, alt);
    out.AppendBytes("\r\n");
}

void appendHeading(GeneratedSource& out, const HelipadStruct& s) {
    out.AppendBytes("      heading = ");
    appendQuotedDecimal(out, s.Heading);
    out.AppendBytes("\r\n");
}

// The element carries plain metres, so sizes kept in another unit are converted here.
void appendSize(GeneratedSource& out, const HelipadStruct& s) {
    out.AppendBytes("      length = ");
    appendQuotedDecimal(out, ConvertToMeters(s.Length.Number, s.Length.unit));
    out.AppendBytes("\r\n      width = ");
    appendQuotedDecimal(out, ConvertToMeters(s.Width.Number, s.Width.unit));
    out.AppendBytes("\r\n");
}

} // namespace

void appendHelipadElements(GeneratedSource& out, const HelipadStruct& s,
                           SceneryModelClass& nScenery, const AltitudeClass& airportAltitude) {
    // The degrees are worked out from posX and posY at each writing. The stored latitude,
    // longitude and UTM values count only on the grid, as what remains if the conversion fails.
    const DecimalPosition where =
        decimalPositionOf(nScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    // With the airport at 120 m and the pad's number at 10 m, the reference AGL gives 130 and any
    // other reference 120.
    double alt = ConvertToMeters(airportAltitude.Number, airportAltitude.unit);
    // Above sea level the pad's own number is not used: it stands at the airport's.
    if (s.Altitude.ref == QLatin1String("AGL"))
        alt += ConvertToMeters(s.Altitude.Number, s.Altitude.unit);
    out.AppendBytes("   <Helipad\r\n");
    appendPlace(out, where, alt);
    out.AppendBytes("      surface = ");
    appendQuotedText(out, s.Surface);
    out.AppendBytes("\r\n");
    appendHeading(out, s);
    appendSize(out, s);
    out.AppendBytes("      type = ");
    appendQuotedText(out, s.Type);
    out.AppendBytes("\r\n      closed = ");
    appendQuotedBoolean(out, s.Closed);
    out.AppendBytes("\r\n      transparent = ");
    appendQuotedBoolean(out, s.Transparent);
    out.AppendBytes("/>\r\n");
    // Only the value 1 asks for the runway. It repeats the pad's place, heading and size; its
    // other attributes are fixed text, so the number is 36 whatever the heading.
    if (s.InvisibleRunway == 1) {
        out.AppendBytes("   <Runway\r\n");
        appendPlace(out, where, alt);
        out.AppendBytes("      surface = \"UNKNOWN\"\r\n");
        appendHeading(out, s);
        appendSize(out, s);
        out.AppendBytes("      number = \"36\"\r\n"
                        "      designator = \"NONE\"\r\n"
                        "      patternAltitude = \"245.0\"\r\n"
                        "      primaryTakeoff = \"TRUE\"\r\n"
                        "      primaryLanding = \"TRUE\"\r\n"
                        "      primaryPattern = \"LEFT\"\r\n"
                        "      secondaryTakeoff = \"FALSE\"\r\n"
                        "      secondaryLanding = \"TRUE\"\r\n"
                        "      secondaryPattern = \"LEFT\">\r\n"
                        "   </Runway>\r\n");
    }
    // The start faces along the pad's heading, and its number is 01 for each pad.
    if (s.StartPosition == 1) {
        out.AppendBytes("   <Start\r\n      type = \"HELIPAD\"\r\n");
        appendPlace(out, where, alt);
        appendHeading(out, s);
        out.AppendBytes("      number = \"01\"\r\n      designator = \"NONE\"/>\r\n");
    }
}

QString helipadElements(const HelipadStruct& record, SceneryModelClass& nScenery) {
    // Outside a generation nothing repaired the scale yet; the flat
    // conversion of a position repairs it.
    if (!usesUTMGrid())
        repairFlatScale(nScenery);
    // The altitude is that of the airport now in gAirportStruct, so that record must be the pad's
    // airport when this text is asked for. AppendXML takes it from its datum instead.
    return generatedText([&](GeneratedSource& out) {
        appendHelipadElements(out, record, nScenery, gAirportStruct.altitude);
    });
}

std::unique_ptr<SceneryObject> HelipadClass::Duplicate() const {
    return std::make_unique<HelipadClass>();
}

QString HelipadClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 2)
        return {};
    return helipadElements(mode == 1 ? gHelipadStruct : mStruct, nScenery);
}

bool HelipadClass::AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery,
                             const ElementDatum& datum, int16_t mode) const {
    // The preview reads the edit record.
    if (mode == 1)
        return false;
    // Mode 2 appends nothing and still answers true: the pad's part is complete and empty, whereas
    // false above means that it was not written here.
    if (mode != 2)
        appendHelipadElements(doc, mStruct, nScenery, datum.altitude);
    return true;
}

SceneryObject::XMLPart HelipadClass::XMLPartOf(int16_t mode) const {
    return groundXMLPart(mode);
}

void HelipadClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                   const QString&) {
    // The position must be set before deriveLatLon, which reads it. The ident is copied from the
    // airport in gAirportStruct, so a new pad belongs to the airport current at that moment.
    placeNewObject(nScenery, nWindow);
    deriveLatLon(nScenery);
    mStruct.DisplayColor = nWindow.Colors.clrRunwayOutline;
    mStruct.FillColor = nWindow.Colors.clrBackground;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
}

bool HelipadClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

void HelipadClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                              int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    // The outline divides by the zoom. Written as a negation, the test turns away not only zero
    // and negative values but also a NaN.
    if (!(nWindow.ZoomMPerPixel > 0))
        return;
    buildHelipadOutline(mStruct, nWindow);
    // The colour passed in is replaced: the selection colour for a selected pad, otherwise the
    // pad's own outline colour.
    mObjColor = nSelected != 0 ? nWindow.Colors.clrSelected : mStruct.DisplayColor;
    const PixelRect& b = mStruct.OutlineBounds;
    // The right and bottom of the bounds lie just outside, while a QRect made of two points
    // includes both. Left 10 and right 20 must therefore become 10 to 19, a width of 10.
    const QRect bounds(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1));
    if (!bounds.intersects(QRect(0, 0, pictureWidth(pic), pictureHeight(pic))))
        return;
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    DrawPointMarker(mStruct.posX, mStruct.posY, mObjColor, pic, nWindow);
    QPen pen(colorOf(mObjColor));
    pen.setWidth(1);
    pic.setPen(pen);
    QPolygon pad;
    // The first four segments are the sides, and each one starts at a corner.
    for (int i = 0; i < 4; ++i)
        pad << QPoint(mStruct.OutlineSegments[i].x1, mStruct.OutlineSegments[i].y1);
    pic.setBrush(QBrush(colorOf(mStruct.FillColor), Qt::SolidPattern));
    pic.drawPolygon(pad, Qt::WindingFill);
    // The brush has to go before the circle is drawn, or the ellipse would be filled and cover the
    // "H".
    pic.setBrush(Qt::NoBrush);
    // Drawn after the filled polygon, so that the sides and the "H" lie on top of the fill.
    DrawLineSegments(pic, mStruct.OutlineSegments, 7);
    pen.setWidth(2);
    pic.setPen(pen);
    const PixelCircle& c = mStruct.OutlineCircle;
    pic.drawEllipse(QPoint(c.x, c.y), c.radius, c.radius);
    pic.restore();
}

void HelipadClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showHelipadDialog(nScenery, nWindow, *this); });
}

void HelipadClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    // The keys shared with the other point objects are taken first; what follows sees only keys
    // the base does not know.
    if (readPlaceKey(params))
        return;
    HelipadStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-LONGUEUR") || key == QLatin1String("-LARGEUR")) {
        // The size keeps its decimals: a pad of 30.7 M stays 30.7 M.
        AirportDistanceClass& size = key == QLatin1String("-LONGUEUR") ? s.Length : s.Width;
        krvDecimal(v1, size.Number);
        size.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-ALTITUDE")) {
        krvAltitude(params, s.Altitude);
        const QString ref = krvValue(params, 3);
        // A line without a reference counts as above ground, so its number is added to the
        // airport's altitude at generation.
        s.Altitude.ref = ref.isEmpty() ? QStringLiteral("AGL") : ref;
    } else if (key == QLatin1String("-CAP")) {
        krvDecimal(v1, s.Heading);
    } else if (key == QLatin1String("-BITMAPFILE")) {
        s.Texture = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-SURFACE")) {
        s.Surface = v1;
    } else if (key == QLatin1String("-TYPE")) {
        s.Type = v1;
    } else if (key == QLatin1String("-CLOSED")) {
        krvTruth(v1, s.Closed);
    } else if (key == QLatin1String("-TRANSPARENT")) {
        krvTruth(v1, s.Transparent);
    } else if (key == QLatin1String("-PADCOLOR")) {
        if (krvValueCount(params) == 0) {
            // The key without values means this green, which WriteKRVFile writes as "0 B4 0".
            s.PadColor = {0, 180, 0};
        } else {
            // The bytes are stored one at a time: if the second cannot be read, the exception
            // leaves the first already changed.
            for (int i = 0; i < 3; ++i)
                s.PadColor[i] = readHexByte(krvValue(params, i + 1));
        }
    } else if (key == QLatin1String("-STARTPOSITION")) {
        krvWholeNumber(v1, s.StartPosition);
    } else if (key == QLatin1String("-INVISIBLERUNWAY")) {
        krvWholeNumber(v1, s.InvisibleRunway);
    }
    // Any other key (-ID of older files, the next section's header) is ignored.
}

void HelipadClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // The assignment replaces the whole menu record, so entries not named here fall back to their
    // defaults.
    nWindow.SelectMenu = {.cut = true};
}

QString HelipadClass::Ident() const {
    return QStringLiteral(" HELIPAD ") + mStruct.Comment;
}

void HelipadClass::InitializeObject(SceneryModelClass& nScenery) {
    // MoveObject of the base calls this after changing the position, which is how latitude and
    // longitude follow a move.
    deriveLatLon(nScenery);
}

void HelipadClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const HelipadStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    // Any value other than 0 is written as TRUE, so a flag held as 1 and one held as -1 give the
    // same line.
    const auto truthWord = [](int16_t flag) {
        return flag != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    };
    nfile.append(QStringLiteral("HELIPAD ") + QString::number(Index()));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    writePlaceLines(nfile);
    nfile.append(QStringLiteral("-LONGUEUR = ") + numText(s.Length.Number) + blank + s.Length.unit);
    nfile.append(QStringLiteral("-LARGEUR = ") + numText(s.Width.Number) + blank + s.Width.unit);
    // The unit stands between two other values. If it is empty, krvInnerWord has to keep its
    // place, or the reference would be read as the unit; krvAltitude reads "-" back as empty.
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.Altitude.Number) + blank +
                 krvInnerWord(s.Altitude.unit) + blank + s.Altitude.ref);
    nfile.append(QStringLiteral("-CAP = ") + numText(s.Heading));
    // Each byte goes out in the form that readHexByte takes back: red 255, green 180, blue 0
    // becomes "FF B4 0".
    nfile.append(QStringLiteral("-PADCOLOR = ") + hexByte(s.PadColor[0]) + blank +
                 hexByte(s.PadColor[1]) + blank + hexByte(s.PadColor[2]));
    nfile.append(QStringLiteral("-TYPE = ") + krvText(s.Type));
    nfile.append(QStringLiteral("-SURFACE = ") + krvText(s.Surface));
    nfile.append(QStringLiteral("-CLOSED = ") + truthWord(s.Closed));
    nfile.append(QStringLiteral("-TRANSPARENT = ") + truthWord(s.Transparent));
    nfile.append(QStringLiteral("-STARTPOSITION = ") + QString::number(s.StartPosition));
    nfile.append(QStringLiteral("-INVISIBLERUNWAY = ") + QString::number(s.InvisibleRunway));
    // Only a texture other than the usual one needs keeping (older files'
    // key, which the reader knows).
    if (s.Texture != kUsualTexture)
        nfile.append(QStringLiteral("-BITMAPFILE = ") + krvText(s.Texture));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral(" "));
}

void HelipadClass::RotateObject(double orientation, SceneryModelClass&) {
    // The pad turns about its own centre: the position stays, so latitude and longitude need no
    // new derivation. The outline follows at the next drawing.
    mStruct.Heading = rotateHeading(mStruct.Heading, orientation);
}

void HelipadClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    // Mode 0 resets the outline and mode 1 the fill, to the same colours ConstructObject gives a
    // new pad. Other modes change nothing.
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrRunwayOutline;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void HelipadClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const HelipadStruct& s = mStruct;
    // The sizes appear without their units: pad 3 of 40 by 30 reads "Helipad: 3 40 30".
    addTaxiwayTreeNode(objTree, tnode, s.ICAOIdent, keystring(),
                       QStringLiteral("Helipad: ") + QString::number(Index()) + QLatin1Char(' ') +
                           numText(s.Length.Number) + QLatin1Char(' ') + numText(s.Width.Number),
                       active());
}

QString HelipadClass::otype() const {
    // Must equal the word registered for the kind, since placeNewObject counts new objects by it.
    return QStringLiteral("Helipad");
}

} // namespace vmk
