// Elements are built from many short parts: "+" gathers each chain into one
// text of the right size instead of a new text per part.
#define QT_USE_QSTRINGBUILDER

#include "airport/vor.h"

#include "airport/airport_measures.h"
#include "airport/airport_struct.h"
#include "airport/navaid_values.h"
#include "airport/vor_dialog.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/generated_source.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/object_move.h"
#include "core/pixel_geometry.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/xml_values.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QStringBuilder>
#include <cmath>

namespace vmk {

namespace {

// The station kind a section of an older file stands for: its -FLAGS line
// tells a DME alone, a VOR with a DME and a VOR alone apart; without it the
// station is a VOR/DME.
int16_t kindOfFlags(bool flagsRead, int16_t dmeFlag, int16_t dmeOnlyFlag) {
    if (!flagsRead)
        return 1;
    // Tested before dmeFlag because a DME alone carries both flags: in the other order it would
    // come out as 1 instead of 4.
    if (dmeOnlyFlag != 0)
        return 4;
    return dmeFlag != 0 ? 1 : 0;
}

// The initialisers are matched by position, so their order has to follow the declaration of
// StationFields.
StationFields stationFields(VORStruct& s) {
    return {s.active, s.displaylayer, s.color,    s.fillColor, s.posX,
            s.posY,   s.utm,          s.latitude, s.longitude, s.ident,
            s.name,   s.visible,      s.magvar,   s.region,    s.comment};
}

// The latitude or longitude of the station as its DME carries it.
// A value of decimal degrees other than 0 normalises to the same fields
// whatever else it held: the station's own value is taken, so that the text
// forms it already noted are shared instead of noted anew.
LatLonClass dmeLatLon(const LatLonClass& station, const char* kind) {
    LatLonClass value;
    // At exactly 0 degrees the copy is skipped and the value starts from its defaults, because the
    // result is independent of the other fields only for values other than 0.
    if (station.DecimalDegrees != 0)
        value = station;
    value.DecimalDegrees = station.DecimalDegrees;
    NormalizeLatLon(value, QLatin1String(kind));
    return value;
}

int32_t roundedPixel(double value) {
    return static_cast<int32_t>(roundHalfEven(value));
}

} // namespace

// Works in the opposite direction to kindOfFlags, but not reversibly: kinds 1, 2 and 3 all give
// the same pair of flags, and that pair read back gives 1. The kind therefore has to be kept in
// its own field.
void setDMEFlagsOfKind(VORStruct& record) {
    switch (record.stationKind) {
    case 1:
    case 2:
    case 3:
        record.dmeFlag = kTrue;
        record.dmeOnlyFlag = kFalse;
        break;
    case 4:
        record.dmeFlag = kTrue;
        record.dmeOnlyFlag = kTrue;
        break;
    // Kind 0 comes here, and so does any number outside 1 to 4; with dmeFlag cleared the XML then
    // has no Dme element.
    default:
        record.dmeFlag = kFalse;
        record.dmeOnlyFlag = kFalse;
        break;
    }
}

// Works out the symbol in pixels for the window's present view. The result goes stale as soon as
// the zoom, the view or the station's position changes, which is why DrawObject calls this before
// each drawing.
void buildVORSymbol(VORStruct& record, const WindowClass& nWindow) {
    const double z = nWindow.ZoomMPerPixel;
    const std::optional<QPoint> centre = mapToPixel(nWindow, record.posX, record.posY);
    // Written as !(z > 0) so that a zoom that is not a number is refused along with 0 and negative
    // ones, before anything is divided by z. The segments and the rectangle are cleared together,
    // so no symbol of an earlier view remains.
    if (!centre || !(z > 0)) {
        record.symbolSegments = {};
        record.symbolRect = {};
        return;
    }
    const double cx = centre->x();
    const double cy = centre->y();
    // The hexagon's corners in metres from the centre, y pointing down.
    const QPointF corners[6] = {{-6, 12}, {6, 12}, {14, 0}, {6, -12}, {-6, -12}, {-14, 0}};
    // The remainder closes the outline: for i = 5 the segment runs from corner 5 back to corner 0.
    // Sizes are in metres, so the symbol shrinks when zooming out: at 2 metres per pixel the
    // corner (14, 0) lies 7 pixels right of the centre.
    for (int i = 0; i < 6; ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % 6];
        record.symbolSegments[i] = {roundedPixel(cx + a.x() / z), roundedPixel(cy + a.y() / z),
                                    roundedPixel(cx + b.x() / z), roundedPixel(cy + b.y() / z)};
    }
    record.symbolRect = SegmentsBoundingRect(record.symbolSegments);
}

// The new object starts with default state; nothing of this object's record is carried over.
std::unique_ptr<SceneryObject> VORClass::Duplicate() const {
    return std::make_unique<VORClass>();
}

namespace {

void appendVORElement(GeneratedSource& out, const VORStruct& s, const ElementDatum& datum) {
    // Worked out once and written to both the Vor and its Dme, so the two cannot differ in the
    // XML; the altitude held in s.dme is not used here.
    const double alt = elementAltitude(datum, s.altitude);
    out.AppendBytes("<Vor\r\n  lat = ");
    appendQuotedDecimal(out, s.latitude.DecimalDegrees);
    out.AppendBytes("  lon = ");
    appendQuotedDecimal(out, s.longitude.DecimalDegrees);
    out.AppendBytes("  alt = ");
    appendQuotedDecimal(out, alt);
    out.AppendBytes("\r\n   type = ");
    appendQuotedText(out, s.type);
    out.AppendBytes("  frequency = ");
    appendQuotedDecimal(out, s.frequency);
    out.AppendBytes("  magvar = ");
    appendQuotedDecimal(out, s.magvar);
    out.AppendBytes("\r\n   region = ");
    appendQuotedText(out, s.region);
    out.AppendBytes("  ident = ");
    appendQuotedText(out, s.ident);
    out.AppendBytes("  name = ");
    appendQuotedText(out, s.name);
    out.AppendBytes("\r\n   nav = ");
    // nav is the opposite of dmeOnly, derived from the one flag so that the two attributes cannot
    // contradict each other.
    appendQuotedBoolean(out, s.dmeOnlyFlag == 0);
    out.AppendBytes("  dmeOnly = ");
    appendQuotedBoolean(out, s.dmeOnlyFlag);
    out.AppendBytes("  dme = ");
    appendQuotedBoolean(out, s.dmeFlag);
    out.AppendBytes(">\r\n");
    // The Dme's position and range come from the copies InitializeObject takes, so a change to the
    // station shows here only after that has run. Without the flag no range is written at all.
    if (s.dmeFlag != 0) {
        // The range goes on the Dme only; the element ends on the Vor's end tag.
        out.AppendBytes("   <Dme  lat = ");
        appendQuotedDecimal(out, s.dme.latitude.DecimalDegrees);
        out.AppendBytes("  lon = ");
        appendQuotedDecimal(out, s.dme.longitude.DecimalDegrees);
        out.AppendBytes("  alt = ");
        appendQuotedDecimal(out, alt);
        out.AppendBytes("  range = ");
        appendQuotedDecimal(out, distanceMeters(s.dme.range));
        out.AppendBytes("/>");
    }
    out.AppendBytes("</Vor>\r\n\r\n");
}

} // namespace

QString VORClass::CreateXML(SceneryModelClass&, int16_t mode) {
    if (mode == 3)
        return {};
    // Mode 1 shows the global edit record, which may hold values not yet stored in the object; the
    // other modes show the object's own record.
    const VORStruct& s = mode == 1 ? gVORStruct : mStruct;
    return generatedText(
        [&](GeneratedSource& out) { appendVORElement(out, s, currentAirportDatum()); });
}

bool VORClass::AppendXML(GeneratedSource& doc, SceneryModelClass&, const ElementDatum& datum,
                         int16_t mode) const {
    // This method writes only from mStruct, while mode 1 needs the global edit record that
    // CreateXML reads, so it is declined with false. Mode 3 returns true although nothing is
    // appended: the station has no element in that pass.
    if (mode == 1)
        return false;
    if (mode != 3)
        appendVORElement(doc, mStruct, datum);
    return true;
}

SceneryObject::XMLPart VORClass::XMLPartOf(int16_t mode) const {
    // The answer agrees with AppendXML: mode 1 depends on the global edit record, mode 3 yields
    // nothing, and in the other modes the element is built from the object's own record and the
    // datum handed in.
    if (mode == 1)
        return XMLPart::Any;
    return mode == 3 ? XMLPart::None : XMLPart::Concurrent;
}

void VORClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow, const QString&) {
    mIndex = countNewObject(nScenery, otype());
    // For a new station the map position comes first and the latitude and longitude are derived
    // from it, the reverse of InitializeObject. posX and posY must be set before XYToLatLon reads
    // them.
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
    // The airport's altitude; the reference stays as it is.
    mStruct.altitude.Number = gAirportStruct.altitude.Number;
    // The unit goes with the number; taking one without the other would change the height.
    mStruct.altitude.unit = gAirportStruct.altitude.unit;
    mStruct.fillColor = nWindow.Colors.clrBackground;
    mStruct.color = nWindow.Colors.clrVOR;
}

bool VORClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double VORClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) {
    const double distance = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
    // Multiplying by Zoom turns the tolerance in screen pixels into a map distance: 6 pixels at a
    // zoom of 2 accept anything closer than 12. Each call overwrites the mark, so it reflects the
    // last point tested.
    mInDragOutline = Flag(distance < gDesktop.DragPixels * Zoom);
    return distance;
}

void VORClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                          int16_t, SceneryModelClass&, int16_t penmode) {
    buildVORSymbol(mStruct, nWindow);
    // Only the selection colour is taken from the caller; any other colour passed in gives way to
    // the station's own.
    if (mObjColor != nWindow.Colors.clrSelected)
        mObjColor = mStruct.color;
    const PixelRect& r = mStruct.symbolRect;
    // The rectangle's right and bottom edges are exclusive, while a QRect made of two points
    // includes both, hence the 1 taken off: left 10 and right 24 become columns 10 to 23.
    const QRect symbol(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    // The first test catches the rectangle buildVORSymbol cleared, the second a symbol outside the
    // picture. Returning before save keeps save and restore paired.
    if (r.right <= r.left || !symbol.intersects(QRect(0, 0, pictureWidth(pic), pictureHeight(pic))))
        return;
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    DrawPointMarker(mStruct.posX, mStruct.posY, mObjColor, pic, nWindow);
    QPen pen(colorOf(mObjColor));
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    pic.setPen(pen);
    pic.setBrush(Qt::NoBrush);
    DrawLineSegments(pic, mStruct.symbolSegments, 6);
    // Odd kinds get a box around the hexagon: 1 (VOR/DME) and 3 (VORTAC) do, 0, 2 and 4 do not.
    if ((mStruct.stationKind & 1) != 0) {
        // The box runs through the rectangle's exclusive right and bottom edges.
        pic.drawLine(r.left, r.top, r.right, r.top);
        pic.drawLine(r.right, r.top, r.right, r.bottom);
        pic.drawLine(r.right, r.bottom, r.left, r.bottom);
        pic.drawLine(r.left, r.bottom, r.left, r.top);
    }
    pic.restore();
}

void VORClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showVORDialog(nScenery, nWindow, *this); });
}

void VORClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                          double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    // The latitude and longitude have to be updated before InitializeObject, which computes the
    // map position back from them: without this step the move would be undone. That call also
    // carries the new position over to the DME.
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
    InitializeObject(nScenery);
}

// Called after each key that bears on the kind and worked out afresh from all the notes so far, so
// the order of the lines does not matter. With -TACAN first, the missing flags give 1 and then 3;
// a later -FLAGS line without a DME gives 0 and then 2. A kind read from its own key is never
// replaced.
void VORClass::deriveStationKind() {
    if (mRead.kindRead)
        return;
    int16_t kind = kindOfFlags(mRead.flagsRead, mStruct.dmeFlag, mStruct.dmeOnlyFlag);
    // The older TACAN key turns a VOR into a TACAN and a VOR/DME into a VORTAC.
    if (mRead.tacan && kind < 2)
        kind += 2;
    mStruct.stationKind = kind;
}

void VORClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    VORStruct& s = mStruct;
    const QString key = params.value(1);
    // Noted before readStationKey, because a key taken there ends the method. The mark is set even
    // when the region is empty, so that InitializeObject keeps a region the file left blank on
    // purpose.
    if (key == QLatin1String("-REGION"))
        mRegionSettled = true;
    if (readStationKey(stationFields(s), nScenery, params))
        return;
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ANGLE")) {
        s.angle = ParseDecimal(v1);
    } else if (key == QLatin1String("-FREQUENCE")) {
        s.frequency = ParseDecimal(v1);
    } else if (key == QLatin1String("-RANGE") || key == QLatin1String("-PORTEE")) {
        // Two spellings of the key are accepted; WriteKRVFile uses -RANGE.
        s.range.Number = ParseDecimal(v1);
        s.range.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-TACAN")) {
        if (v1.trimmed() == QLatin1String("O")) {
            mRead.tacan = true;
            deriveStationKind();
        }
    } else if (key == QLatin1String("-STATIONKIND")) {
        s.stationKind = cInt(ParseDecimal(v1));
        // From here on deriveStationKind does nothing, so flags or a TACAN key further down cannot
        // change this kind.
        mRead.kindRead = true;
    } else if (key == QLatin1String("-ALTITUDE")) {
        s.altitude.Number = static_cast<float>(ParseDecimal(v1));
        s.altitude.unit = krvValue(params, 2);
        // Without the reference key the altitude is the one the editor took
        // from the airport: it is not to be added to the airport's again.
        if (!mRead.altitudeRefRead)
            s.altitude.ref = QStringLiteral("MSL");
        s.dme.altitude = s.altitude;
    } else if (key == QLatin1String("-ALTITUDEREF")) {
        s.altitude.ref = v1;
        // The two altitude keys may come in either order: read first, this mark stops -ALTITUDE
        // from setting MSL; read second, the reference replaces that MSL. Each of them copies the
        // altitude to the DME again to keep it equal.
        mRead.altitudeRefRead = true;
        s.dme.altitude = s.altitude;
    } else if (key == QLatin1String("-FLAGS")) {
        s.dmeFlag = stationTruth(v1);
        const QString v2 = krvValue(params, 2);
        // With no second word dmeOnlyFlag keeps its value.
        if (!v2.isEmpty())
            s.dmeOnlyFlag = stationTruth(v2);
        // Must be set before the call below, which would otherwise disregard the flags and assume
        // a VOR/DME.
        mRead.flagsRead = true;
        deriveStationKind();
    } else if (key == QLatin1String("-TYPE")) {
        // An empty word leaves the type as it stands.
        if (!v1.isEmpty())
            s.type = v1;
    }
    // Any other key, the next section's header among them, is ignored.
}

void VORClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // The menu state is replaced as a whole, so entries not named here fall back to their defaults
    // instead of keeping those of an earlier selection.
    nWindow.SelectMenu = {.cut = true};
}

QString VORClass::Ident() const {
    return QStringLiteral(" Vor - Freq ") + numText(mStruct.frequency) + QStringLiteral(" Mhz");
}

bool VORClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    // A station is a single point, so there is nowhere to insert another.
    return false;
}

// Takes the latitude and longitude as the source and brings the map position and the DME's copies
// into line with them. It has to run after a change of position or range for the Dme element to
// show it.
void VORClass::InitializeObject(SceneryModelClass& nScenery) {
    VORStruct& s = mStruct;
    LatLonToXY(nScenery, s.latitude, s.longitude, s.posX, s.posY, s.utm);
    s.dme.latitude = dmeLatLon(s.latitude, "LAT");
    s.dme.longitude = dmeLatLon(s.longitude, "LON");
    s.dme.range = s.range;
    // The default region is filled in at most once. MoveObject comes through here again, and
    // without the mark a region emptied later would turn into "AA" at the next move.
    if (!mRegionSettled && s.region.trimmed().isEmpty())
        s.region = QStringLiteral("AA");
    mRegionSettled = true;
}

void VORClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const VORStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    nfile.append(QStringLiteral("VOR ") % QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") % krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") % QString::number(s.displaylayer) % blank %
                 QString::number(s.color) % blank % QString::number(s.fillColor));
    nfile.append(QStringLiteral("-LATITUDE = ") % numText(s.latitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGITUDE = ") % numText(s.longitude.DecimalDegrees));
    nfile.append(QStringLiteral("-ANGLE = ") % numText(s.angle));
    nfile.append(QStringLiteral("-FREQUENCE = ") % numText(s.frequency));
    nfile.append(QStringLiteral("-RANGE = ") % numText(s.range.Number) % blank %
                 krvText(s.range.unit));
    nfile.append(QStringLiteral("-VISIBLE = ") % QString::number(s.visible));
    nfile.append(QStringLiteral("-NOM = ") % krvText(fixedWidthText(s.ident, 5)) % blank %
                 krvText(fixedWidthText(s.name, 24)));
    nfile.append(QStringLiteral("-COMMENT = ") % krvText(s.comment));
    // The order of the two words matters: ReadKRVFile takes the first as dmeFlag and the second as
    // dmeOnlyFlag.
    nfile.append(QStringLiteral("-FLAGS = ") % flagWord(s.dmeFlag) % blank %
                 flagWord(s.dmeOnlyFlag));
    nfile.append(QStringLiteral("-TYPE = ") % krvText(s.type));
    nfile.append(QStringLiteral("-REGION = ") % krvText(s.region));
    nfile.append(QStringLiteral("-ALTITUDE = ") % singleText(s.altitude.Number) % blank %
                 krvText(s.altitude.unit));
    nfile.append(QStringLiteral("-MAGVAR = ") % numText(s.magvar));
    // Kept since the editor sets them; older readers ignore the keys.
    nfile.append(altitudeRefLine(s.altitude));
    // The flags alone cannot tell kinds 1, 2 and 3 apart, so a VORTAC would come back as a VOR/DME
    // without this line.
    nfile.append(QStringLiteral("-STATIONKIND = ") % QString::number(s.stationKind));
    nfile.append(QStringLiteral(" "));
}

void VORClass::RotateObject(double orientation, SceneryModelClass&) {
    // Only the stored angle turns; neither the symbol nor the XML element uses it.
    mStruct.angle = rotateHeading(mStruct.angle, orientation);
}

void VORClass::CheckParameters(WindowClass&) {}
void VORClass::MoveNext() {}
void VORClass::MovePrevious() {}

bool VORClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    // The position is filled in although the result is false, so the outputs hold defined values
    // in either case.
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

void VORClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    // Mode 0 resets the line colour and mode 1 the fill colour; any other mode changes nothing.
    if (mode == 0)
        mStruct.color = nWindow.Colors.clrVOR;
    else if (mode == 1)
        mStruct.fillColor = nWindow.Colors.clrBackground;
}

void VORClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const QString text = QStringLiteral("VOR") + Str(mIndex) + QStringLiteral(" Freq: ") +
                         numText(mStruct.frequency) + QStringLiteral(" Mhz : ") + mStruct.ident +
                         QLatin1Char(' ') + mStruct.name;
    addObjectTreeNode(objTree, tnode, keystring(), text, active());
}

void VORClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    // Refreshes only the map position and the UTM point; the DME's copies and the default region
    // are left to InitializeObject.
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

QString VORClass::otype() const {
    return QStringLiteral("VOR");
}

} // namespace vmk
