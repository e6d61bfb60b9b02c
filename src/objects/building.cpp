/*
 * Implements the building as one record plus a roof pad object that follows it. The place is held
 * twice, as map position and as latitude and longitude: construction and MoveObject derive the
 * second from the first, InitializeObject and UpdateCoordsFromLatLon the first from the second.
 * Edits travel through the global gBuildingStruct, filled by TransferToStruct and taken back by
 * TransferFromStruct. Moving, turning, drawing and saving reach the pad only while it is active;
 * transfers, initialization and the layer reset reach an inactive one too.
 */
#include "objects/building.h"

#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/object_move.h"
#include "core/scenery_model.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "objects/building_dialog.h"
#include "objects/building_footprint.h"
#include "objects/building_record.h"
#include "objects/building_xml.h"
#include "platform/object_tree_node.h"
#include "taxiways/helipad.h"
#include "taxiways/roof_helipad.h"

#include <cmath>
#include <exception>

namespace vmk {

namespace {

// One step of ConstructObject: a failure leaves the next step to run.
template <class Step> void onItsOwn(Step&& step) {
    // Only exceptions derived from std::exception are swallowed, and whatever the step assigned
    // before throwing stays assigned.
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

RoofBuildingValues roofValuesOf(const BuildingStruct& s) {
    RoofBuildingValues values;
    values.posX = s.posX;
    values.posY = s.posY;
    values.latitude = s.latitude;
    values.longitude = s.longitude;
    values.length = s.length;
    values.width = s.width;
    values.heading = s.heading;
    values.altitude = s.altitude;
    values.comment = s.comment;
    for (int i = 0; i < 4; ++i)
        values.levelHeights[i] = s.levels[i].height;
    return values;
}

QString buildingTreeText(const BuildingStruct& s) {
    // The arrays are indexed by the stored type numbers; a number outside them drops its words
    // instead of reading past the end. Type 0, roof 0, 40 by 20 with the comment "Hall" gives
    // "Rectangular Building with Flat Roof 40 x 20 : Hall".
    static const char* const types[] = {"Rectangular Building with ", "Pyramidal Building with ",
                                        "Multisided Building with "};
    static const char* const roofs[] = {"Flat Roof ", "Peaked Roof ", "Ridge Roof ", "Slant Roof "};
    QString text;
    if (s.buildingType >= 0 && s.buildingType < 3)
        text += QLatin1String(types[s.buildingType]);
    if (s.roofType >= 0 && s.roofType < 4)
        text += QLatin1String(roofs[s.roofType]);
    return text + QString::number(s.length) + QStringLiteral(" x ") + QString::number(s.width) +
           QStringLiteral(" : ") + s.comment;
}

// Constructor and destructor are defined here, where HelipadClass is complete: the header only
// declares it, and unique_ptr needs the full type to delete the pad.
BuildingClass::BuildingClass() = default;
BuildingClass::~BuildingClass() = default;

std::unique_ptr<SceneryObject> BuildingClass::Duplicate() const {
    // An empty building of the same class; neither the record nor the pad is copied.
    return std::make_unique<BuildingClass>();
}

QString BuildingClass::CreateXML(SceneryModelClass&, int16_t mode) {
    if (mode == 3)
        return {};
    return buildingElement(mode == 1 ? gBuildingStruct : mStruct, Index());
}

SceneryObject::XMLPart BuildingClass::XMLPartOf(int16_t mode) const {
    return mode == 3 ? XMLPart::None : XMLPart::Any;
}

void BuildingClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                    const QString&) {
    onItsOwn([&] { setIndex(countNewObject(nScenery, otype())); });
    onItsOwn([&] {
        const QPointF at = cursorMapPosition(nWindow);
        mStruct.posX = at.x();
        mStruct.posY = at.y();
    });
    // Must follow the cursor step, whose position it converts. If that step failed, the position
    // already in the record is converted.
    onItsOwn([&] {
        XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
                   mStruct.utm);
    });
    mStruct.displayColor = nWindow.Colors.clrBuilding;
    onItsOwn([&] {
        // The pad is built in a local and handed over last, so a failure on the way leaves the
        // building without a half-made pad. It starts inactive, so it is not drawn or saved until
        // it is switched on.
        auto pad = std::make_unique<HelipadClass>();
        pad->ConstructObject(nScenery, nWindow, QString());
        pad->setActive(false);
        mRoofHelipad = std::move(pad);
    });
}

bool BuildingClass::DeleteObject(SceneryModelClass& nScenery) {
    // A refusal returns before the pad or the counter is touched.
    if (!askDeleteObject(*this))
        return false;
    // The pad goes with the building; the helipads' counter stays as it is.
    mRoofHelipad.reset();
    uncountObject(nScenery, otype());
    return true;
}

double BuildingClass::DistanceFromPoint(double cMapX, double cMapY, double x, double y, double) {
    // Two coordinate systems meet here: x and y are pixels for the footprint test, cMapX and cMapY
    // map positions for the distance. A centre at (100, 200) and a point at (103, 204) are 5
    // apart.
    mInDragOutline = Flag(pixelInFootprint(mStruct, x, y));
    return std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
}

void BuildingClass::DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor,
                               WindowClass& nWindow, int16_t nSelected, SceneryModelClass& nScenery,
                               int16_t penmode) {
    // When the footprint is not drawn, the pad is left out as well.
    if (!drawBuildingFootprint(pic, mStruct, nWindow, mObjColor, nSelected != 0, penmode))
        return;
    if (hasActiveRoofHelipad())
        mRoofHelipad->DrawObject(pic, picTemp, mObjColor, nWindow, nSelected, nScenery, 0);
}

SceneryObject::PainterAfterDraw BuildingClass::DrawLeavesPainter() const {
    return hasActiveRoofHelipad() ? PainterAfterDraw::AnyChange : PainterAfterDraw::All;
}

void BuildingClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] { showBuildingDialog(nScenery, nWindow, *this); });
}

void BuildingClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                               double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    if (hasActiveRoofHelipad()) {
        mRoofHelipad->setPosX(mStruct.posX);
        mRoofHelipad->setPosY(mStruct.posY);
        mRoofHelipad->InitializeObject(nScenery);
    }
    // Without this, the next InitializeObject would compute the position from the old latitude and
    // longitude and undo the move.
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
}

void BuildingClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    readBuildingLine(mStruct, nScenery, params);
}

void BuildingClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString BuildingClass::Ident() const {
    return QStringLiteral("Building ") + QString::number(Index());
}

bool BuildingClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void BuildingClass::InitializeObject(SceneryModelClass& nScenery) {
    // The position comes first because roofValuesOf hands it on to the pad.
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
    if (mRoofHelipad)
        MakeRoofHelipad(roofValuesOf(mStruct), mRoofHelipad->record(), nScenery);
}

void BuildingClass::TransferToStruct() {
    // There is one global record, so it holds one building's edit at a time. The pad is copied out
    // even when inactive, since the dialog reads its active flag from gHelipadStruct.
    gBuildingStruct = mStruct;
    if (mRoofHelipad)
        mRoofHelipad->TransferToStruct();
}

void BuildingClass::TransferFromStruct() {
    mStruct = gBuildingStruct;
    NormalizeLatLon(mStruct.latitude, QStringLiteral("LAT"));
    NormalizeLatLon(mStruct.longitude, QStringLiteral("LON"));
    if (mRoofHelipad)
        mRoofHelipad->TransferFromStruct();
}

void BuildingClass::WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) {
    if (mode != 0) {
        writeBuildingLines(mStruct, nfile);
        return;
    }
    nfile.append(QStringLiteral("BUILDING ") + QString::number(Index()));
    writeBuildingLines(mStruct, nfile);
    // The pad's section comes inside the building's, so that reopening finds
    // it right after its building.
    if (hasActiveRoofHelipad()) {
        nfile.append(QStringLiteral(" "));
        mRoofHelipad->WriteKRVFile(nfile, nScenery, 0);
    }
    // A section closes with a line holding one space, not an empty line.
    nfile.append(QStringLiteral(" "));
}

void BuildingClass::RotateObject(double orientation, SceneryModelClass& nScenery) {
    // The pad receives the same turn, not the building's new heading.
    mStruct.heading = rotateHeading(mStruct.heading, orientation);
    if (hasActiveRoofHelipad())
        mRoofHelipad->RotateObject(orientation, nScenery);
}

// A fill of the background colour is drawn in the kind's own fill
// (drawBuildingFootprint) instead of being changed here: a project opened and
// saved again keeps the colour it holds.
void BuildingClass::CheckParameters(WindowClass&) {}

void BuildingClass::MoveNext() {}
void BuildingClass::MovePrevious() {}

bool BuildingClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    // The centre is handed out, yet false is returned: a building has no separately selected
    // point.
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

void BuildingClass::ResetDefaultLayer() {
    // The dialog's default button selects the same layer, as the fifth list entry.
    mStruct.displaylayer = 5;
    if (mRoofHelipad)
        mRoofHelipad->ResetDefaultLayer();
}

void BuildingClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    // Mode 0 resets the outline colour and mode 1 the fill; other modes change nothing.
    if (mode == 0)
        mStruct.displayColor = nWindow.Colors.clrBuilding;
    else if (mode == 1)
        mStruct.fillColor = defaultBuildingFill(mStruct, nWindow);
}

void BuildingClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    addObjectTreeNode(objTree, tnode, keystring(), buildingTreeText(mStruct), mStruct.active != 0);
}

void BuildingClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

QString BuildingClass::otype() const {
    return QStringLiteral("Building");
}

void BuildingClass::setPosX(double value) {
    // Latitude and longitude are not updated here; MoveObject does both.
    mStruct.posX = value;
    if (hasActiveRoofHelipad())
        mRoofHelipad->setPosX(value);
}

void BuildingClass::setPosY(double value) {
    mStruct.posY = value;
    if (hasActiveRoofHelipad())
        mRoofHelipad->setPosY(value);
}

bool BuildingClass::hasActiveRoofHelipad() const {
    return mRoofHelipad && mRoofHelipad->active();
}

void BuildingClass::takeRoofHelipad(std::unique_ptr<HelipadClass> pad) {
    // Assigning deletes the previous pad, so pointers obtained from roofHelipad before this call
    // are no longer valid.
    mRoofHelipad = std::move(pad);
}

} // namespace vmk
