// Elements are built from many short parts: "+" gathers each chain into one
// text of the right size instead of a new text per part.
#define QT_USE_QSTRINGBUILDER

#include "airport/ndb.h"

#include "airport/airport_measures.h"
#include "airport/navaid_values.h"
#include "airport/ndb_dialog.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/generated_source.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/object_move.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/xml_values.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace vmk {

namespace {

// The braces fill StationFields by position, so this order must follow its declaration exactly;
// two swapped fields of the same type would still compile. The references point into s, so the
// result must not outlive the record.
StationFields stationFields(NDBStruct& s) {
    return {s.active, s.displaylayer, s.color,    s.fillColor, s.posX,
            s.posY,   s.utm,          s.latitude, s.longitude, s.ident,
            s.name,   s.visible,      s.magvar,   s.region,    s.comment};
}

} // namespace

// Creates a new object with default fields; mStruct and mRegionSettled are not carried over here.
std::unique_ptr<SceneryObject> NDBClass::Duplicate() const {
    return std::make_unique<NDBClass>();
}

namespace {

// Writes one element for both CreateXML and AppendXML, which keeps the preview and the generated
// document alike. The altitude depends on the datum passed in, and the range is converted by
// distanceMeters whatever unit the record holds.
void appendNDBElement(GeneratedSource& out, const NDBStruct& s, const ElementDatum& datum) {
    out.AppendBytes("<Ndb\r\n   lat = ");
    appendQuotedDecimal(out, s.latitude.DecimalDegrees);
    out.AppendBytes("\r\n   lon = ");
    appendQuotedDecimal(out, s.longitude.DecimalDegrees);
    out.AppendBytes("\r\n   alt = ");
    appendQuotedDecimal(out, elementAltitude(datum, s.altitude));
    out.AppendBytes("\r\n   type = ");
    appendQuotedText(out, s.type);
    out.AppendBytes("\r\n   frequency = ");
    appendQuotedDecimal(out, s.frequency);
    out.AppendBytes("\r\n   range = ");
    appendQuotedDecimal(out, distanceMeters(s.range));
    out.AppendBytes("\r\n   magvar = ");
    appendQuotedDecimal(out, s.magvar);
    out.AppendBytes("\r\n   region = ");
    appendQuotedText(out, s.region);
    out.AppendBytes("\r\n   ident = ");
    appendQuotedText(out, s.ident);
    out.AppendBytes("\r\n   name = ");
    appendQuotedText(out, s.name);
    out.AppendBytes(">\r\n</Ndb>\r\n\r\n");
}

} // namespace

QString NDBClass::CreateXML(SceneryModelClass&, int16_t mode) {
    if (mode == 3)
        return {};
    const NDBStruct& s = mode == 1 ? gNDBStruct : mStruct;
    // The datum is that of the current airport here, whereas AppendXML is handed one by its
    // caller.
    return generatedText(
        [&](GeneratedSource& out) { appendNDBElement(out, s, currentAirportDatum()); });
}

// The result tells whether the mode is handled, not whether text was written: mode 3 returns true
// and appends nothing. Mode 1 returns false because its text comes from gNDBStruct, which only
// CreateXML reads.
bool NDBClass::AppendXML(GeneratedSource& doc, SceneryModelClass&, const ElementDatum& datum,
                         int16_t mode) const {
    if (mode == 1)
        return false;
    if (mode != 3)
        appendNDBElement(doc, mStruct, datum);
    return true;
}

// Must stay in step with AppendXML: None where it writes nothing, and Concurrent where it reads
// only this object's mStruct and the datum passed in. A change that makes AppendXML use shared
// state would have to change this answer too.
SceneryObject::XMLPart NDBClass::XMLPartOf(int16_t mode) const {
    if (mode == 1)
        return XMLPart::Any;
    return mode == 3 ? XMLPart::None : XMLPart::Concurrent;
}

void NDBClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow, const QString&) {
    mIndex = countNewObject(nScenery, otype());
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    // Needs posX and posY from the lines above, and fills the geographic and UTM fields so that
    // all forms of the position agree from the start.
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
    mStruct.color = nWindow.Colors.clrNDB;
    mStruct.fillColor = nWindow.Colors.clrBackground;
}

bool NDBClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double NDBClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) {
    const double distance = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
    // The drag limit is scaled by Zoom: with 5 drag pixels and a Zoom of 2 it is 10, and a
    // distance of exactly 10 is already outside. The distance is returned either way, so the flag
    // is a side effect of the call.
    mInDragOutline = Flag(distance < gDesktop.DragPixels * Zoom);
    return distance;
}

void NDBClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                          int16_t, SceneryModelClass&, int16_t penmode) {
    // The colour passed in counts only when it is the selection colour; otherwise the beacon is
    // drawn in its own.
    if (mObjColor != nWindow.Colors.clrSelected)
        mObjColor = mStruct.color;
    const double z = nWindow.ZoomMPerPixel;
    const std::optional<QPoint> centre = mapToPixel(nWindow, mStruct.posX, mStruct.posY);
    // The radii below are divided by z. Written as !(z > 0), the test also stops a NaN, which z <=
    // 0 would let through.
    if (!centre || !(z > 0))
        return;
    // Paired with restore() at the end, so that the pen, brush and draw mode do not carry over to
    // the next object. The early return has to stay above it.
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    pic.setBrush(Qt::NoBrush);
    QPen pen(colorOf(mObjColor));
    pen.setWidth(1);
    pic.setPen(pen);
    // The radii are metres on the ground: the symbol grows as the view zooms in.
    const QPointF c(*centre);
    // At 2 metres per pixel this solid ring has a radius of 5 pixels and the outermost dotted one
    // 15.
    pic.drawEllipse(c, 10 / z, 10 / z);
    pen.setStyle(Qt::DotLine);
    // The painter holds its own copy of the pen, so a changed style takes effect only after
    // another setPen().
    pic.setPen(pen);
    for (const double radius : {15.0, 22.0, 30.0})
        pic.drawEllipse(c, radius / z, radius / z);
    pen.setStyle(Qt::SolidLine);
    pic.setPen(pen);
    pic.drawPoint(*centre);
    pic.restore();
}

void NDBClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    // The form reads and stores gNDBStruct, not mStruct, so the record being edited must be in
    // gNDBStruct when the dialog loads.
    runEditor(*this, [&] { showNDBDialog(nScenery, nWindow, *this); });
}

void NDBClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                          double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    // WriteKRVFile saves latitude and longitude but no map position, so without this step a move
    // would be lost on saving.
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
}

void NDBClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    NDBStruct& s = mStruct;
    const QString key = params.value(1);
    // Noted before readStationKey, which handles this key and ends the method. A -REGION line with
    // an empty value counts as well.
    if (key == QLatin1String("-REGION"))
        mRegionSettled = true;
    if (readStationKey(stationFields(s), nScenery, params))
        return;
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-FREQUENCE")) {
        s.frequency = ParseDecimal(v1);
    } else if (key == QLatin1String("-PORTEE")) {
        s.range.Number = ParseDecimal(v1);
        s.range.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-ALTITUDE")) {
        // The record keeps the altitude number in single precision; WriteKRVFile writes it with
        // singleText to match.
        s.altitude.Number = static_cast<float>(ParseDecimal(v1));
        s.altitude.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-ALTITUDEREF")) {
        s.altitude.ref = v1;
    } else if (key == QLatin1String("-TYPE")) {
        // An empty value leaves the class that the record already has.
        if (!v1.isEmpty())
            s.type = v1;
    }
    // Any other key is ignored: -ANGLE and -DISTANCE, and -RANGE too (the
    // range comes from -PORTEE only).
}

void NDBClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // Assigns a whole new set of options, so those left on by an earlier selection fall back to
    // their defaults.
    nWindow.SelectMenu = {.cut = true};
}

QString NDBClass::Ident() const {
    return QStringLiteral(" NDB - Freq ") + numText(mStruct.frequency) + QStringLiteral(" Khz");
}

bool NDBClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void NDBClass::InitializeObject(SceneryModelClass& nScenery) {
    NDBStruct& s = mStruct;
    // Works in the opposite direction to ConstructObject: the map position and utm are derived, so
    // latitude and longitude must be read before this call.
    LatLonToXY(nScenery, s.latitude, s.longitude, s.posX, s.posY, s.utm);
    // Older files numbered the classes.
    if (val(s.type) > 0)
        s.type = QStringLiteral("H");
    // A region of blanks only counts as empty too.
    if (!mRegionSettled && s.region.trimmed().isEmpty())
        s.region = QStringLiteral("AA");
    mRegionSettled = true;
}

// Writes the keys that ReadKRVFile takes back. The map position is left out because
// InitializeObject derives it again, and -ANGLE is written without a value and ignored on reading.
void NDBClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const NDBStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    nfile.append(QStringLiteral("NDB ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + blank +
                 QString::number(s.color) + blank + QString::number(s.fillColor));
    nfile.append(QStringLiteral("-LATITUDE = ") + numText(s.latitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGITUDE = ") + numText(s.longitude.DecimalDegrees));
    nfile.append(QStringLiteral("-ANGLE = "));
    nfile.append(QStringLiteral("-FREQUENCE = ") + numText(s.frequency));
    nfile.append(QStringLiteral("-PORTEE = ") + numText(s.range.Number) + blank +
                 krvText(s.range.unit));
    // Written as a number, unlike -ACTIVE, so that 1 and -1 stay distinct in the file.
    nfile.append(QStringLiteral("-VISIBLE = ") + QString::number(s.visible));
    // The widths are applied again here, so the texts have 5 and 24 characters whatever the record
    // holds.
    nfile.append(QStringLiteral("-NOM = ") + krvText(fixedWidthText(s.ident, 5)) + blank +
                 krvText(fixedWidthText(s.name, 24)));
    nfile.append(QStringLiteral("-TYPE = ") + krvText(s.type));
    nfile.append(QStringLiteral("-REGION = ") + krvText(s.region));
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.altitude.Number) + blank +
                 krvText(s.altitude.unit));
    nfile.append(QStringLiteral("-MAGVAR = ") + numText(s.magvar));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.comment));
    // Kept since the editor sets it; older readers ignore the key.
    nfile.append(altitudeRefLine(s.altitude));
    // The section ends with a line of one blank, not an empty line.
    nfile.append(QStringLiteral(" "));
}

// A beacon has no heading.
void NDBClass::RotateObject(double, SceneryModelClass&) {}

void NDBClass::CheckParameters(WindowClass&) {}
// A beacon is a single point, so there is no other point to step to.
void NDBClass::MoveNext() {}
void NDBClass::MovePrevious() {}

// The outputs are filled although the result is false, so the caller's variables hold defined
// values.
bool NDBClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

// Mode 0 resets the line colour and mode 1 the fill colour; any other mode changes nothing.
void NDBClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.color = nWindow.Colors.clrNDB;
    else if (mode == 1)
        mStruct.fillColor = nWindow.Colors.clrBackground;
}

void NDBClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const QString text = QStringLiteral("NDB") + Str(mIndex) + QStringLiteral(" Freq: ") +
                         numText(mStruct.frequency) + QStringLiteral(" Khz : ") + mStruct.name;
    addObjectTreeNode(objTree, tnode, keystring(), text, active());
}

// To be called after latitude or longitude is changed directly: DrawObject and DistanceFromPoint
// use only posX and posY and would otherwise work with the old place.
void NDBClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

QString NDBClass::otype() const {
    return QStringLiteral("NDB");
}

} // namespace vmk
