#include "taxiways/taxi_point.h"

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

#include <QStringBuilder>
#include <cmath>

namespace vmk {

namespace {

const QString kParking = QStringLiteral("PARKING");

const QString kUsedPointMessage = QStringLiteral(
    "ERROR - Cannot Remove a Taxi Point used by more than two Taxi Segments.  Remove Segments "
    "first, then remove the Taxi Point");
const QString kUnjoinablePointMessage = QStringLiteral(
    "ERROR - Cannot Remove a Taxi Point whose two Taxi Segments cannot be joined into one.  "
    "Remove Segments first, then remove the Taxi Point");
const QString kErrorMessageTitle = QStringLiteral("Vellumark Error Message");

void refuseDeletion(const QString& text) {
    msgBox(text, BoxButtons::OK, BoxIcon::Exclamation, kErrorMessageTitle);
}

// The segments that use a point: those whose start is the point (outgoing)
// and those whose end is the point (incoming; a PARKING segment ends at a
// parking spot, never at a point).
struct PointUses {
    int incomingCount = 0;
    int outgoingCount = 0;
    TaxiSegmentClass* incoming = nullptr; // the last one found
    TaxiSegmentClass* outgoing = nullptr;
    int total() const { return incomingCount + outgoingCount; }
};

PointUses usesOfPoint(const SceneryModelClass& scenery, const GuidValue& guid) {
    PointUses uses;
    if (guid.isEmpty())
        return uses;
    for (SceneryObject& object : scenery.objects) {
        auto* segment = dynamic_cast<TaxiSegmentClass*>(&object);
        if (!segment)
            continue;
        const TaxiSegmentStruct& s = segment->record();
        if (s.Type != kParking && s.EndGUID == guid) {
            uses.incoming = segment;
            ++uses.incomingCount;
        }
        if (s.StartGUID == guid) {
            uses.outgoing = segment;
            ++uses.outgoingCount;
        }
    }
    return uses;
}

// The far end of the outgoing segment as the joined segment's new end: a
// taxi point of the incoming segment's airport, other than its start.
struct FarEnd {
    GuidValue guid;
    int32_t index = -1;
    double x = 0;
    double y = 0;
};

std::optional<FarEnd> joinableFarEnd(const SceneryModelClass& scenery, const PointUses& uses) {
    if (uses.incomingCount != 1 || uses.outgoingCount != 1 || uses.incoming == uses.outgoing)
        return std::nullopt;
    const TaxiSegmentStruct& in = uses.incoming->record();
    const TaxiSegmentStruct& out = uses.outgoing->record();
    if (out.Type == kParking || out.EndGUID.isEmpty() || out.EndGUID == in.StartGUID)
        return std::nullopt;
    FarEnd far;
    QString key;
    far.guid = out.EndGUID;
    far.index = FindTaxiPointByGUID(far.guid, scenery, far.x, far.y, key);
    if (far.index < 0)
        return std::nullopt;
    const SceneryObject* farPoint = scenery.objects.Item(key);
    if (!farPoint || farPoint->ICAOIdent() != in.ICAOIdent)
        return std::nullopt;
    return far;
}

} // namespace

std::unique_ptr<SceneryObject> TaxiPointClass::Duplicate() const {
    return std::make_unique<TaxiPointClass>();
}

QString TaxiPointClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 2)
        return {};
    return taxiwayPointElement(mode == 1 ? gTaxiPointStruct : mStruct, nScenery);
}

bool TaxiPointClass::AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery,
                               const ElementDatum&, int16_t mode) const {
    // The preview reads the edit record and wants the text itself.
    if (mode == 1)
        return false;
    if (mode != 2)
        appendTaxiwayPointElement(doc, mStruct, nScenery);
    return true;
}

void TaxiPointClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                     const QString&) {
    // The highest number is taken before the point counts itself.
    const int32_t highest = nextTaxiPointIndex(nScenery, gAirportStruct.ICAOIdent) - 1;
    countNewObject(nScenery, otype());
    mSectionNumber = highest + 2;
    mAllPointsFlag = kFalse;
    mStruct.DisplayColor = nWindow.Colors.clrTaxiEdge;
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    mStruct.FillColor = nWindow.Colors.clrBackground;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
    // Latitude and longitude stay clear until InitializeObject: the project
    // reader constructs every section's object before reading its position.
    mStruct.Index = mSectionNumber - 1;
}

bool TaxiPointClass::DeleteObject(SceneryModelClass& nScenery) {
    const PointUses uses = usesOfPoint(nScenery, mStruct.GUID);
    if (uses.total() == 0)
        return confirmDeleteObject(*this, nScenery);
    if (uses.total() != 2) {
        refuseDeletion(kUsedPointMessage);
        return false;
    }
    if (uses.incoming && uses.incoming == uses.outgoing) {
        // A segment from the point back to itself goes with the point.
        if (!confirmDeleteObject(*this, nScenery))
            return false;
        nScenery.objects.Remove(uses.incoming);
        return true;
    }
    const std::optional<FarEnd> far = joinableFarEnd(nScenery, uses);
    if (!far) {
        refuseDeletion(kUnjoinablePointMessage);
        return false;
    }
    if (!confirmDeleteObject(*this, nScenery))
        return false;
    // The incoming segment keeps its start, type, width and name and now runs
    // on to the outgoing segment's far end.
    TaxiSegmentStruct& joined = uses.incoming->record();
    joined.EndGUID = far->guid;
    joined.EndIndex = far->index;
    joined.EndX = far->x;
    joined.EndY = far->y;
    nScenery.objects.Remove(uses.outgoing);
    return true;
}

double TaxiPointClass::DistanceFromPoint(double cMapX, double cMapY, double, double, double Zoom) {
    const double distance = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
    mInDragOutline = kFalse;
    if (distance < gDesktop.DragPixels * Zoom) {
        mInDragOutline = kTrue;
        return 0;
    }
    return distance;
}

void TaxiPointClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow,
                                int16_t nSelected, SceneryModelClass&, int16_t penmode) {
    drawTaxiPoint(pic, mStruct, nWindow, nSelected != 0, penmode);
}

void TaxiPointClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    editTaxiObject(TaxiEditor::Point, nScenery, nWindow, *this);
}

void TaxiPointClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    if (ReadNodeKey(params) || params.value(1) != QLatin1String("-POINT"))
        return; // any other key, the next section's header among them, is ignored
    TaxiPointStruct& s = mStruct;
    krvDecimal(krvValue(params, 1), s.posX);
    krvDecimal(krvValue(params, 2), s.posY);
    const QString type = krvInnerValue(params, 3);
    if (!type.isEmpty())
        s.Type = type;
    const QString orientation = krvValue(params, 4);
    if (!orientation.isEmpty())
        s.Orientation = orientation;
}

void TaxiPointClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.selectEntireCaption = QStringLiteral("Select Entire Road/Taxiway"),
                          .cut = true};
}

QString TaxiPointClass::Ident() const {
    return QStringLiteral(" TaxiPoint ") + QString::number(mStruct.Index);
}

void TaxiPointClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t) {
    const TaxiPointStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    // Each line is put together in one piece: a large airport writes many
    // thousands of points.
    nfile.append(QStringLiteral("TAXIPOINT ") % QString::number(mSectionNumber));
    nfile.append(QStringLiteral("-ICAO = ") % krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-GUID = ") % krvGuid(s.GUID));
    nfile.append(QStringLiteral("-INDEX = ") % QString::number(s.Index));
    nfile.append(QStringLiteral("-ACTIVE = ") % krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") % QString::number(s.displaylayer) % blank %
                 QString::number(s.DisplayColor) % blank % QString::number(s.FillColor));
    nfile.append(QStringLiteral("-COMMENT = ") % krvText(s.Comment));
    nfile.append(QStringLiteral("-POINT = ") % numText(s.posX) % blank % numText(s.posY) % blank %
                 krvInnerWord(s.Type) % blank % krvText(s.Orientation));
    nfile.append(QStringLiteral(" "));
}

void TaxiPointClass::RotateObject(double, SceneryModelClass&) {}

// An outline of 0 is drawn in the taxiway edge colour (drawTaxiPoint)
// instead of being changed here: a project opened and saved again keeps the
// colour it holds.
void TaxiPointClass::CheckParameters(WindowClass&) {}

bool TaxiPointClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

void TaxiPointClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrTaxiEdge;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void TaxiPointClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const QString text = QStringLiteral("Node ") + QString::number(mStruct.Index) +
                         QStringLiteral(": ") + mStruct.Type + QLatin1Char(' ') +
                         latLonDMText(mStruct.latitude) + QLatin1Char(' ') +
                         latLonDMText(mStruct.longitude);
    addTaxiwayTreeNode(objTree, tnode, mStruct.ICAOIdent, keystring(), text, active());
}

QString TaxiPointClass::otype() const {
    return QStringLiteral("TaxiPoint");
}

} // namespace vmk
