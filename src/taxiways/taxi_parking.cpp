/*
 * Implements the parking spot as a scenery object: placing it at the cursor, picking, drawing,
 * rotating, editing and deleting it, and turning it into project file lines or a TaxiwayParking
 * element. The object works on its own record, mStruct; the XML preview is the exception and reads
 * the shared edit record gTaxiParkingStruct. A spot from a project file is constructed first, with
 * a number and position as if new, and ReadKRVFile then overwrites those fields one key line at a
 * time. Deletion depends on the other objects of the scenery, because taxi segments refer to a
 * spot by its GUID.
 */
#include "taxiways/taxi_parking.h"

#include "airport/airport_struct.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "platform/user_prompts.h"
#include "taxiways/taxi_editors.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_record_values.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxiway_drawing.h"
#include "taxiways/taxiway_tree.h"
#include "taxiways/taxiway_xml.h"

#include <cmath>

namespace vmk {

namespace {

const QString kUsedParkingMessage = QStringLiteral(
    "ERROR - Cannot Remove a Taxi Parking used by Taxi Segments.  Remove Segments first, then "
    "remove the Taxi Parking");

// Walks through the scenery's objects and stops at the first "PARKING" segment whose EndGUID is
// this spot. Only the end is compared, since a parking spot is the end of such a segment and not
// its start.
bool usedBySegments(const SceneryModelClass& scenery, const GuidValue& guid) {
    // An empty GUID names no spot. Without this test it would equal the EndGUID of a "PARKING"
    // segment that has no link yet, and the spot would be reported as used.
    if (guid.isEmpty())
        return false;
    for (SceneryObject& object : scenery.objects) {
        const auto* segment = dynamic_cast<const TaxiSegmentClass*>(&object);
        if (segment && segment->record().Type == QLatin1String("PARKING") &&
            segment->record().EndGUID == guid)
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<SceneryObject> TaxiParkingClass::Duplicate() const {
    return std::make_unique<TaxiParkingClass>();
}

QString TaxiParkingClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 2)
        return {};
    // Mode 1 takes the edit record, so the preview shows what is in the editor and not what the
    // object holds.
    return taxiwayParkingElement(mode == 1 ? gTaxiParkingStruct : mStruct, nScenery);
}

bool TaxiParkingClass::AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery,
                                 const ElementDatum&, int16_t mode) const {
    // The preview reads the edit record and wants the text itself.
    if (mode == 1)
        return false;
    // Mode 2 appends nothing and still returns true, which matches the empty text CreateXML gives
    // for that mode.
    if (mode != 2)
        appendTaxiwayParkingElement(doc, mStruct, nScenery);
    return true;
}

void TaxiParkingClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                       const QString&) {
    // If the next free index is 5, highest is 4: the section number and the parking number become
    // 6 and Index becomes 5. Section number and Index therefore differ by one in a new spot.
    const int32_t highest = nextTaxiParkingIndex(nScenery, gAirportStruct.ICAOIdent) - 1;
    countNewObject(nScenery, otype());
    mSectionNumber = highest + 2;
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    mStruct.Number = mSectionNumber;
    mStruct.DisplayColor = nWindow.Colors.clrRamp;
    mStruct.FillColor = nWindow.Colors.clrBackground;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
    // Latitude and longitude stay clear until InitializeObject: the project
    // reader constructs every section's object before reading its position.
    mStruct.Index = mSectionNumber - 1;
}

bool TaxiParkingClass::DeleteObject(SceneryModelClass& nScenery) {
    // The link test comes before the question, so the user is not asked to confirm a removal that
    // is then refused. Removing a linked spot would leave segments with an EndGUID that leads
    // nowhere.
    if (usedBySegments(nScenery, mStruct.GUID)) {
        msgBox(kUsedParkingMessage, BoxButtons::OK, BoxIcon::Exclamation,
               QStringLiteral("Vellumark Error Message"));
        return false;
    }
    return confirmDeleteObject(*this, nScenery);
}

double TaxiParkingClass::DistanceFromPoint(double cMapX, double cMapY, double, double,
                                           double Zoom) {
    const double distance = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
    // DragPixels is a distance on the screen, and Zoom turns it into map metres: 8 pixels at 0.5
    // metres per pixel reach 4 metres. A point exactly at the limit counts as outside. The flag is
    // a side effect kept in the object; the caller gets the plain distance.
    mInDragOutline = Flag(distance < gDesktop.DragPixels * Zoom);
    return distance;
}

void TaxiParkingClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor, WindowClass& nWindow,
                                  int16_t, SceneryModelClass&, int16_t penmode) {
    // Only the selection colour is taken from the caller; for any other colour the spot's own
    // DisplayColor is used.
    if (mObjColor != nWindow.Colors.clrSelected)
        mObjColor = mStruct.DisplayColor;
    drawTaxiParking(pic, mStruct, nWindow, mObjColor, penmode);
}

void TaxiParkingClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    editTaxiObject(TaxiEditor::Parking, nScenery, nWindow, *this);
}

// ReadNodeKey gets each line first, and a key it accepts ends the work here. The chain below deals
// with the keys that belong to a parking spot. The spellings have to match those in WriteKRVFile,
// or a saved value is dropped without notice when it is read.
void TaxiParkingClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    if (ReadNodeKey(params))
        return;
    TaxiParkingStruct& s = mStruct;
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-CODES")) {
        // The codes can run over several words, so the values from the first one on are joined.
        s.AirlineCodes = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-POSX")) {
        krvDecimal(v1, s.posX);
    } else if (key == QLatin1String("-POSY")) {
        krvDecimal(v1, s.posY);
    } else if (key == QLatin1String("-ORIENTATION")) {
        krvDecimal(v1, s.Heading);
    } else if (key == QLatin1String("-NUMBER")) {
        krvWholeNumber(v1, s.Number);
    } else if (key == QLatin1String("-NAME")) {
        s.Name = v1;
    } else if (key == QLatin1String("-PUSHBACK")) {
        s.Pushback = v1;
    } else if (key == QLatin1String("-TYPE")) {
        // One line carries two fields: the type word first, then the radius.
        s.Type = krvInnerValue(params, 1);
        krvDecimal(krvValue(params, 2), s.Radius);
    }
    // Any other key, the next section's header among them, is ignored.
}

void TaxiParkingClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString TaxiParkingClass::Ident() const {
    return QStringLiteral(" Taxi Parking Area ") + QString::number(mStruct.Index);
}

// The latitude and longitude are not written, because they are derived from posX and posY. The
// section header carries mSectionNumber, not Index, which has a line of its own. The single blank
// at the end closes the section.
void TaxiParkingClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const TaxiParkingStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    nfile.append(QStringLiteral("TAXIPARK ") + QString::number(mSectionNumber));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + blank +
                 QString::number(s.DisplayColor) + blank + QString::number(s.FillColor));
    nfile.append(QStringLiteral("-INDEX = ") + QString::number(s.Index));
    nfile.append(QStringLiteral("-GUID = ") % krvGuid(s.GUID));
    nfile.append(QStringLiteral("-NAME = ") + krvText(s.Name));
    nfile.append(QStringLiteral("-NUMBER = ") + QString::number(s.Number));
    nfile.append(QStringLiteral("-PUSHBACK = ") + krvText(s.Pushback));
    nfile.append(QStringLiteral("-TYPE = ") + krvInnerWord(s.Type) + blank + numText(s.Radius));
    nfile.append(QStringLiteral("-POSX = ") + numText(s.posX));
    nfile.append(QStringLiteral("-POSY = ") + numText(s.posY));
    nfile.append(QStringLiteral("-ORIENTATION = ") + numText(s.Heading));
    nfile.append(QStringLiteral("-CODES = ") + krvText(s.AirlineCodes));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.Comment));
    nfile.append(QStringLiteral(" "));
}

void TaxiParkingClass::RotateObject(double orientation, SceneryModelClass&) {
    mStruct.Heading = rotateHeading(mStruct.Heading, orientation);
}

void TaxiParkingClass::CheckParameters(WindowClass&) {}

// A spot is a single place with no points to select inside it, so the four output arguments are
// left as they were.
bool TaxiParkingClass::GetSelectedPoint(double&, double&, int32_t&, int32_t&) {
    return false;
}

// Mode 0 resets the symbol's colour, mode 1 the fill colour; any other mode changes nothing.
void TaxiParkingClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrRamp;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void TaxiParkingClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const TaxiParkingStruct& s = mStruct;
    QString text = s.Name + QLatin1Char(' ') + QString::number(s.Number) +
                   QStringLiteral(" Parking Point Index ") + QString::number(s.Index) +
                   QStringLiteral(": ") + s.Type + QLatin1Char(' ') + s.AirlineCodes;
    // Without codes, the blank after the type already stands before the latitude, and a second one
    // would leave a gap of two.
    if (!s.AirlineCodes.isEmpty())
        text += QLatin1Char(' ');
    text += latLonDMText(s.latitude) + QLatin1Char(' ') + latLonDMText(s.longitude);
    addTaxiwayTreeNode(objTree, tnode, s.ICAOIdent, keystring(), text, active());
}

QString TaxiParkingClass::otype() const {
    return QStringLiteral("TaxiPark");
}

} // namespace vmk
