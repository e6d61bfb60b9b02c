/*
 * Implements the ILS record object: its key lines in the document file, its XML, its drawing, its
 * tree entry and the opening of its editor. Reading takes one key line at a time into mStruct, and
 * InitializeObject afterwards completes whichever form of each point the file lacked. Saving,
 * drawing and most XML passes use mStruct, while the XML preview reads the shared edit record
 * gILSStruct that the dialog fills. The localizer and the glide slope are separate points, and the
 * map position posX/posY is a third pair kept beside them.
 */
#include "airport/ils.h"

#include "airport/airport_struct.h"
#include "airport/ils_dialog.h"
#include "airport/ils_drawing.h"
#include "airport/ils_xml.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"
#include "platform/tree_node_keys.h"

#include <QTreeWidget>

namespace vmk {

namespace {

// An ILS never comes before a nearer object when the map looks for the one
// under a click.
constexpr double kNeverPicked = 100000;

// An older key: hemisphere letter, degrees, the letter d, minutes, the letter
// m, seconds.
void readDegreesMinutesSeconds(const QStringList& params, LatLonClass& value, const char* kind) {
    // Values 3 and 5 are the letters d and m and are skipped. For N 48 d 30 m 15 the values used
    // are 1 (N), 2 (48), 4 (30) and 6 (15).
    ClearLatLon(value);
    value.Char = hemisphereLetter(krvValue(params, 1));
    value.Degrees = ParseDecimal(krvValue(params, 2));
    value.Minutes = ParseDecimal(krvValue(params, 4));
    value.Seconds = ParseDecimal(krvValue(params, 6));
    NormalizeLatLon(value, QLatin1String(kind));
}

// Writes number, unit and reference in the order in which readAltitude takes them back; the two
// must change together.
QString altitudeValues(const AltitudeClass& altitude) {
    return singleText(altitude.Number) + QLatin1Char(' ') + krvText(altitude.unit) +
           QLatin1Char(' ') + krvText(altitude.ref);
}

void readAltitude(const QStringList& params, AltitudeClass& altitude) {
    altitude.Number = static_cast<float>(ParseDecimal(krvValue(params, 1)));
    altitude.unit = krvValue(params, 2);
    altitude.ref = krvValue(params, 3);
}

// A point is kept by its map position in current files and by its latitude
// and longitude in older ones: whichever is missing is computed from the other.
void completePoint(SceneryModelClass& nScenery, LatLonClass& lat, LatLonClass& lon, double& x,
                   double& y, UTMCoordClass& utm) {
    // A latitude and longitude that are both 0 count as missing, so such a point is computed from
    // X and Y. One nonzero value is enough to make the latitude and longitude win over X and Y.
    // The UTM is an output either way.
    if (lat.DecimalDegrees != 0 || lon.DecimalDegrees != 0)
        LatLonToXY(nScenery, lat, lon, x, y, utm);
    else
        XYToLatLon(nScenery, x, y, lat, lon, utm);
}

// Reads one key line; false when a value cannot be converted, which ends the
// line (the values read before it stay).
bool readKeyLine(ILSStruct& s, const QStringList& params) {
    // QStringList::value gives an empty string when the line is too short, so such a line matches
    // no key and is ignored.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE"))
        return krvTruth(v1, s.active);
    if (key == QLatin1String("-DISPLAY"))
        return krvWholeNumber(v1, s.displaylayer) &&
               krvWholeNumber(krvValue(params, 2), s.DisplayColor) &&
               krvWholeNumber(krvValue(params, 3), s.FillColor);
    if (key == QLatin1String("-POSX"))
        s.posX = ParseDecimal(v1);
    else if (key == QLatin1String("-POSY"))
        s.posY = ParseDecimal(v1);
    else if (key == QLatin1String("-RUNWAY"))
        s.RunwayName = v1;
    else if (key == QLatin1String("-ID")) {
        // The ident is a single value; the name takes all the values from the second on, so it may
        // contain blanks.
        s.Ident = v1;
        s.Name = krvJoinedValues(params, 2);
    } else if (key == QLatin1String("-FREQ"))
        s.Frequency = ParseDecimal(v1);
    else if (key == QLatin1String("-ELEVATION"))
        readAltitude(params, s.GSElevation);
    else if (key == QLatin1String("-LOCALIZERELEV"))
        readAltitude(params, s.LocElevation);
    else if (key == QLatin1String("-GSPOINTS")) {
        s.GSX = ParseDecimal(v1);
        s.GSY = ParseDecimal(krvValue(params, 2));
    } else if (key == QLatin1String("-LOCPOINTS")) {
        s.LocX = ParseDecimal(v1);
        s.LocY = ParseDecimal(krvValue(params, 2));
    } else if (key == QLatin1String("-GLIDESLOPE"))
        s.GlideAngle = ParseDecimal(v1);
    else if (key == QLatin1String("-RANGE")) {
        s.Range.Number = ParseDecimal(v1);
        s.Range.unit = krvValue(params, 2);
    } else if (key == QLatin1String("-LOCALIZER")) {
        s.Heading = ParseDecimal(v1);
        s.MagVar = ParseDecimal(krvValue(params, 2));
        s.Width = ParseDecimal(krvValue(params, 3));
    } else if (key == QLatin1String("-GSLATITUDE"))
        readDegreesMinutesSeconds(params, s.GSLatitude, "LAT");
    else if (key == QLatin1String("-GSLONGITUDE"))
        readDegreesMinutesSeconds(params, s.GSLongitude, "LON");
    else if (key == QLatin1String("-LOCALIZERLAT"))
        readDegreesMinutesSeconds(params, s.LocLatitude, "LAT");
    else if (key == QLatin1String("-LOCALIZERLON"))
        readDegreesMinutesSeconds(params, s.LocLongitude, "LON");
    else if (key == QLatin1String("-BEACONS")) {
        // The line carries its own beacon number, so the three lines may come in any order. A
        // number outside 0 to 2 is dropped before it can index past the three beacons.
        const int16_t i = krvLeadingNumber(v1);
        if (i >= 0 && i <= 2) {
            s.Beacons[i].Number = ParseDecimal(krvValue(params, 2));
            s.Beacons[i].unit = krvValue(params, 3);
        }
    } else if (key == QLatin1String("-FLAGS"))
        return krvWholeNumber(v1, s.DMEAtLoc) && krvWholeNumber(krvValue(params, 2), s.NoDME) &&
               krvWholeNumber(krvValue(params, 3), s.NoGlide) &&
               krvWholeNumber(krvValue(params, 4), s.NoLoc);
    else if (key == QLatin1String("-BACKCOURSE"))
        return krvWholeNumber(v1, s.BackCourse);
    else if (key == QLatin1String("-ICAO"))
        s.ICAOIdent = v1;
    else if (key == QLatin1String("-COMMENTS"))
        s.Comments = krvJoinedValues(params, 1);
    // Any other key, -WIDTH among them (the width comes from -LOCALIZER), is ignored.
    return true;
}

} // namespace

std::unique_ptr<SceneryObject> ILSClass::Duplicate() const {
    return std::make_unique<ILSClass>();
}

// Pass 2 (the top level) has nothing: an ILS is written inside its airport
// only. Pass 6 serves a runway's secondary end; pass 1 (the editor's preview)
// comes from the edit record.
QString ILSClass::CreateXML(SceneryModelClass&, int16_t mode) {
    // Mode 1 gives the edit record's primary end and mode 6 the stored record's secondary end; the
    // other modes that get past this test give the stored record's primary end.
    if (mode == 2)
        return {};
    return ilsElementXML(mode == 1 ? gILSStruct : mStruct,
                         mode == 6 ? ILSEnd::Secondary : ILSEnd::Primary);
}

// Appends the same element CreateXML would give, but from mStruct only. Mode 1 returns false with
// nothing appended, since the preview needs the edit record. Mode 2 returns true with nothing
// appended, because an empty result is the complete answer there.
bool ILSClass::AppendXML(GeneratedSource& doc, SceneryModelClass&, const ElementDatum& datum,
                         int16_t mode) const {
    if (mode == 1)
        return false;
    if (mode != 2)
        appendILSElement(doc, mStruct, mode == 6 ? ILSEnd::Secondary : ILSEnd::Primary, datum);
    return true;
}

// Must agree with AppendXML and CreateXML: None belongs to the mode that yields no text, and
// Concurrent to the modes that read this object's own record rather than the shared edit record.
SceneryObject::XMLPart ILSClass::XMLPartOf(int16_t mode) const {
    if (mode == 1)
        return XMLPart::Any;
    return mode == 2 ? XMLPart::None : XMLPart::Concurrent;
}

// Takes the magnetic variation and the ICAO ident from gAirportStruct, so that record has to hold
// the right airport before a new ILS is constructed.
void ILSClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow, const QString&) {
    mIndex = countNewObject(nScenery, otype());
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    mStruct.MagVar = gAirportStruct.MagVar;
    // Both points start at the cursor, on top of each other and of the map position; the editor
    // can then place each one separately.
    mStruct.GSX = mStruct.LocX = at.x();
    mStruct.GSY = mStruct.LocY = at.y();
    mStruct.DisplayColor = nWindow.Colors.clrILS;
    mStruct.FillColor = nWindow.Colors.clrILS;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
    // Elevations start at the ground: 0 above it, in the scenery's unit.
    const QString unit =
        nScenery.altitude.unit.isEmpty() ? QStringLiteral("M") : nScenery.altitude.unit;
    mStruct.GSElevation = {0, unit, QStringLiteral("AGL")};
    mStruct.LocElevation = mStruct.GSElevation;
}

bool ILSClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

// Ignores the click and returns a fixed, very large distance, so nearer objects win. It also
// clears mInDragOutline, so no earlier drag state survives the test.
double ILSClass::DistanceFromPoint(double, double, double, double, double) {
    mInDragOutline = 0;
    return kNeverPicked;
}

void ILSClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                          int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    // The pen mode is set on the painter first, so that it applies to everything drawILSFigure
    // draws.
    setDrawMode(pic, penmode);
    drawILSFigure(mStruct, pic, nWindow, nSelected);
}

// The dialog's constructor already reads gILSStruct, so the edit record has to be filled before
// the form is built. exec blocks until the dialog closes, which keeps the references captured by
// the lambda valid.
void ILSClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] {
        frmILS form(nScenery, nWindow, this);
        form.exec();
    });
}

void ILSClass::MoveObject(double, double, SceneryModelClass&, double, double) {}

// The result of readKeyLine is dropped: a value that cannot be converted ends its own line only,
// and the next line is read as usual.
void ILSClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    readKeyLine(mStruct, params);
}

void ILSClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // Assigns the whole menu record, so the options not named here go back to their defaults
    // instead of keeping what the last selected object set.
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString ILSClass::Ident() const {
    return QStringLiteral("ILS ") + mStruct.Ident + QLatin1Char(' ') + mStruct.Name;
}

bool ILSClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

// Has to run after the key lines are read, since completePoint judges by the values present which
// form of each point is missing. It leaves the map position posX/posY alone.
void ILSClass::InitializeObject(SceneryModelClass& nScenery) {
    completePoint(nScenery, mStruct.LocLatitude, mStruct.LocLongitude, mStruct.LocX, mStruct.LocY,
                  mStruct.LocUTM);
    completePoint(nScenery, mStruct.GSLatitude, mStruct.GSLongitude, mStruct.GSX, mStruct.GSY,
                  mStruct.GSUTM);
}

// Mode 0 writes a section of its own, with a heading line and a closing blank line. Other modes
// write the key lines alone, to stand inside another section. An inactive ILS without a runway
// name writes nothing at all.
void ILSClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    const ILSStruct& s = mStruct;
    if (s.RunwayName.isEmpty() && s.active == 0)
        return;
    const QChar blank(QLatin1Char(' '));
    if (mode == 0)
        nfile.append(QStringLiteral("ILS ") + QString::number(mIndex));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    // Any nonzero value is written as the one true value Flag gives, whereas the numbers in -FLAGS
    // and -BACKCOURSE go out as they are.
    nfile.append(QStringLiteral("-ACTIVE = ") + QString::number(Flag(s.active != 0)));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + blank +
                 QString::number(s.DisplayColor) + blank + QString::number(s.FillColor));
    nfile.append(QStringLiteral("-POSX = ") + numText(s.posX));
    nfile.append(QStringLiteral("-POSY = ") + numText(s.posY));
    nfile.append(QStringLiteral("-RUNWAY = ") + krvText(s.RunwayName));
    nfile.append(QStringLiteral("-ID = ") + krvText(s.Ident) + blank + krvText(s.Name));
    nfile.append(QStringLiteral("-FREQ = ") + numText(s.Frequency));
    nfile.append(QStringLiteral("-ELEVATION = ") + altitudeValues(s.GSElevation));
    // Both points are saved by X and Y only. No latitude or longitude key is written, so on
    // reading back completePoint derives them from the map position.
    nfile.append(QStringLiteral("-GSPOINTS = ") + numText(s.GSX) + blank + numText(s.GSY));
    nfile.append(QStringLiteral("-GLIDESLOPE = ") + numText(s.GlideAngle));
    nfile.append(QStringLiteral("-RANGE = ") + numText(s.Range.Number) + blank +
                 krvText(s.Range.unit));
    nfile.append(QStringLiteral("-LOCPOINTS = ") + numText(s.LocX) + blank + numText(s.LocY));
    nfile.append(QStringLiteral("-LOCALIZERELEV = ") + altitudeValues(s.LocElevation));
    nfile.append(QStringLiteral("-LOCALIZER = ") + numText(s.Heading) + blank + numText(s.MagVar) +
                 blank + numText(s.Width));
    // One line for each beacon, led by the index that readKeyLine uses to choose the entry.
    for (int i = 0; i < 3; ++i)
        nfile.append(QStringLiteral("-BEACONS = ") + QString::number(i) + blank +
                     numText(s.Beacons[i].Number) + blank + krvText(s.Beacons[i].unit));
    // The four flags have no names in the file, so their order must match the one in readKeyLine.
    nfile.append(QStringLiteral("-FLAGS = ") + QString::number(s.DMEAtLoc) + blank +
                 QString::number(s.NoDME) + blank + QString::number(s.NoGlide) + blank +
                 QString::number(s.NoLoc));
    nfile.append(QStringLiteral("-BACKCOURSE = ") + QString::number(s.BackCourse));
    // Repeats the third value of -LOCALIZER, which is the one readKeyLine uses.
    nfile.append(QStringLiteral("-WIDTH = ") + numText(s.Width));
    nfile.append(QStringLiteral("-COMMENTS = ") + krvText(s.Comments));
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

// Turns the heading only; localizer, glide slope and map position stay where they are.
void ILSClass::RotateObject(double orientation, SceneryModelClass&) {
    mStruct.Heading = rotateHeading(mStruct.Heading, orientation);
}

void ILSClass::CheckParameters(WindowClass&) {}
void ILSClass::MoveNext() {}
void ILSClass::MovePrevious() {}

// Returns false, as an ILS offers no selectable point, but still fills all four outputs so the
// caller never reads unset values.
bool ILSClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

// Mode 0 resets the outline colour and mode 1 the fill, both to the window's ILS colour. Another
// mode changes nothing.
void ILSClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrILS;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrILS;
}

// Groups the ILS under a node for its airport's ICAO ident. When that node cannot be found, the
// entry goes directly under tnode.
void ILSClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const QString airportKey = AddTreeNodeText(&objTree, tnode, mStruct.ICAOIdent);
    QTreeWidgetItem* airportNode = findTreeNode(&objTree, airportKey);
    const QString text = QStringLiteral("ILS: ") + numText(mStruct.Frequency) +
                         QStringLiteral(" MHz ") + QStringLiteral(" Runway: ") + mStruct.RunwayName;
    QTreeWidgetItem* node =
        addObjectTreeNode(objTree, airportNode ? airportNode : tnode, keystring(), text, active());
    // Carries the new entry's background up to the parent node, so its colour shows there too. A
    // null tnode is skipped.
    if (tnode)
        tnode->setBackground(0, node->background(0));
}

// Treats latitude and longitude as the source and overwrites X, Y and UTM, the reverse of what
// InitializeObject does for files that keep X and Y.
void ILSClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    ILSStruct& s = mStruct;
    LatLonToXY(nScenery, s.GSLatitude, s.GSLongitude, s.GSX, s.GSY, s.GSUTM);
    LatLonToXY(nScenery, s.LocLatitude, s.LocLongitude, s.LocX, s.LocY, s.LocUTM);
    // The map position follows the glide slope, so it is converted from the same latitude and
    // longitude as GSX and GSY.
    LatLonToXY(nScenery, s.GSLatitude, s.GSLongitude, s.posX, s.posY, s.utm);
}

QString ILSClass::otype() const {
    return QStringLiteral("ILS");
}

} // namespace vmk
