// The map window's object commands: creating objects of every kind, editing
// and deleting the selection, the object clipboard, the toolbar keys the
// frame hands over, the Sections menu and the Airport Data items, and the
// enabling of the frame's Sections and Create items.
#include "airport/airport.h"
#include "airport/airport_context.h"
#include "airport/edge_lights_dialog.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/section_factory.h"
#include "editor/airport_menu.h"
#include "editor/editor_globals.h"
#include "editor/main_window.h"
#include "editor/map_edit_hooks.h"
#include "editor/map_picture.h"
#include "editor/object_clipboard.h"
#include "editor/scenery_reference_dialog.h"
#include "editor/scenery_window.h"
#include "map/map_position.h"
#include "platform/user_prompts.h"
#include "taxiways/taxi_segment_join.h"

#include <QAction>
#include <exception>

namespace vmk {

namespace {

// An item the frame does not have is passed over silently, so callers can list names without
// checking them first.
void enableItem(frmMain& frame, const QString& name, bool enabled) {
    if (QAction* item = frame.MenuItem(name))
        item->setEnabled(enabled);
}

// The Sections choices share one name and are told apart by their index.
void enableChoice(frmMain& frame, int index, bool enabled) {
    if (QAction* item = frame.MenuItem(QStringLiteral("mnu_SectionsChoice"), index))
        item->setEnabled(enabled);
}

// A missing item counts as disabled.
bool itemEnabled(frmMain& frame, const QString& name) {
    QAction* item = frame.MenuItem(name);
    return item && item->isEnabled();
}

// A step of a command that may fail on an object of any kind: the failure is
// skipped and the command goes on.
template <typename Step> void skippingFailure(Step step) {
    // Both handlers are needed to catch every C++ exception, since not all of them derive from
    // std::exception. Whatever the step changed before it threw stays changed.
    try {
        step();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

// The Sections items 6 to 17: the selection list's kind word and the model
// counter that enables the item.
struct SectionChoice {
    // Passed on unchanged as the list's keyword, which ShowSelectionList stores in gSelectionType.
    const char* selectionType;
    // A pointer to member, so the fixed table can read the current count from whichever model is
    // at hand.
    int32_t SceneryModelClass::*counter;
};
using M = SceneryModelClass;
// The order is binding: entry 0 belongs to item 6 and entry 11 to item 17, so the Runway entry at
// position 4 is item 10. A new entry must go at the end, together with a higher kLastChoice, or
// the items after it open the wrong list.
const SectionChoice kSectionChoices[] = {
    {"Polygon", &M::nPolygons}, {"RoadTaxi", &M::nTaxi},
    {"Building", &M::nBldg},    {"SceneryObject", &M::n3DObjects},
    {"Runway", &M::nRunways},   {"Fuel", &M::nFuel},
    {"Dynamic", &M::nDynObs},   {"Position", &M::nPositions},
    {"ATIS", &M::nATIS},        {"VOR", &M::nVor},
    {"NDB", &M::nNDB},          {"MAP", &M::nMaps},
};
constexpr int kFirstChoice = 6;
constexpr int kLastChoice = 17;

// Create items that need an airport. MajMenuSections enables them together when the current
// airport record has an identifier.
const char* const kAirportCreateItems[] = {
    "mnuCreateApron",       "mnuCreateHelipad",  "mnuCreateRunway",
    "mnuCreateTaxi",        "mnuCreateTaxiPark", "mnuCreateTaxiPoint",
    "mnuCreateTaxiSegment", "mnuCreateTaxiSign", "mnuCreateLocation",
};

// Compares by the class name in the kind table and not by the C++ type. An otype without a table
// entry matches no kind.
bool isKind(const SceneryObject* object, const char* className) {
    if (isNothing(object))
        return false;
    const SceneryKind* kind = kindOfOtype(object->otype());
    return kind && kind->className == QLatin1String(className);
}

} // namespace

// ---------------------------------------------------------------------------
// Creating

void frmScenery::createKind(const QString& className, const QString& sceneryObjectType) {
    // Shared path of the create commands. The new object belongs to mPendingObject until the
    // project accepts it, while mSelectedObject merely points at it; CreateNewObject relies on
    // both naming the same object.
    std::unique_ptr<SceneryObject> object = newObjectOfClass(className);
    // A kind that is not built yet has nothing to create.
    if (!object)
        return;
    // The old selection loses its highlight here, because the next lines point mSelectedObject at
    // the new object and the old one could no longer be reached through it.
    ClearSelectionHighlight();
    mPendingObject = std::move(object);
    mSelectedObject = mPendingObject.get();
    mPendingObject->ConstructObject(*mScenery, mWindow, QString());
    // The preset comes after ConstructObject so that the construction cannot overwrite it. The
    // hook is optional; without it the object keeps the type it was constructed with.
    if (!sceneryObjectType.isEmpty() && editHooks().presetObjectType)
        editHooks().presetObjectType(*mPendingObject, sceneryObjectType);
    CreateNewObject();
}

// Lets the user edit the pending object and then hands it to the project. It does nothing unless
// the pending object exists and is also the selected one.
void frmScenery::CreateNewObject() {
    if (!mPendingObject || mSelectedObject != mPendingObject.get())
        return;
    // Cleared first so that a cancel left over from an earlier dialog is not taken for this one.
    // An edit that throws does not count as a cancel by itself: with the flag still 0 the object
    // is added.
    gCancelFlag = 0;
    skippingFailure([&] { mPendingObject->EditObject(*mScenery, mWindow); });
    if (gCancelFlag == -1) {
        // The object is dropped; its kind's counter keeps the step it made.
        SelectNothing();
        // The selection has been moved off the object before it is destroyed; the other order
        // would leave mSelectedObject pointing at freed memory.
        mPendingObject.reset();
        return;
    }
    // The project may refuse the object and give null, in which case it is dropped just as after a
    // cancel. On success the returned pointer is the one to select, because mPendingObject no
    // longer serves as its owner.
    SceneryObject* added = mScenery->objects.AddWithIndexBump(mPendingObject);
    if (!added) {
        SelectNothing();
        mPendingObject.reset();
        return;
    }
    mSelectedObject = added;
    mScenery->FileModifiedFlag = -1;
    rebuildObjectTree();
    if (gRedrawFlag != 0) {
        GraphDraw();
        GraphDrawSelectedObject();
    }
}

// Joins two taxi points when the first and the current selection are both taxi points of this
// project. In any other case it creates an unjoined segment through the ordinary path.
void frmScenery::mnuCreateTaxiSegment_Click() {
    const bool joined = isKind(FirstTaxiPoint, "TaxiPointClass") &&
                        mScenery->objects.Contains(FirstTaxiPoint) &&
                        isKind(mSelectedObject, "TaxiPointClass") && HasSelection();
    if (!joined) {
        createKind(QStringLiteral("TaxiSegmentClass"));
        return;
    }
    std::unique_ptr<SceneryObject> segment = newObjectOfClass(QStringLiteral("TaxiSegmentClass"));
    if (!segment)
        return;
    // The second point and both references are taken now, because mSelectedObject is about to be
    // pointed at the new segment.
    SecondTaxiPoint = mSelectedObject;
    SceneryObject& first = *FirstTaxiPoint;
    SceneryObject& second = *SecondTaxiPoint;
    ClearSelectionHighlight();
    mPendingObject = std::move(segment);
    mSelectedObject = mPendingObject.get();
    mPendingObject->ConstructObject(*mScenery, mWindow, QString());
    // Joined after the construction and before the edit, so the dialog opens on a segment that
    // already has its two ends.
    joinTaxiSegment(*mPendingObject, first, second);
    CreateNewObject();
    // The pair is forgotten even when the edit was cancelled, so the next segment starts with a
    // fresh first point.
    FirstTaxiPoint = &mNothing;
    SecondTaxiPoint = &mNothing;
}

// clang-format off
void frmScenery::mnuCreateApron_Click() { createKind(QStringLiteral("ApronClass")); }
// The API, effect, trigger and windsock commands build the same class as mnuCreate3D_Click and
// differ from it just in the type word handed to the preset hook.
void frmScenery::mnuCreateAPI_Click() { createKind(QStringLiteral("SceneryObjectClass"), QStringLiteral("API_OBJECT")); }
void frmScenery::mnuCreateTaxi_Click() { createKind(QStringLiteral("TaxiClass")); }
void frmScenery::mnuCreateTaxiPoint_Click() { createKind(QStringLiteral("TaxiPointClass")); }
void frmScenery::mnuCreateBuilding_Click() { createKind(QStringLiteral("BuildingClass")); }
void frmScenery::mnuCreate3D_Click() { createKind(QStringLiteral("SceneryObjectClass")); }
void frmScenery::mnuCreateLine_Click() { createKind(QStringLiteral("LineClass")); }
void frmScenery::mnuCreateRunway_Click() { createKind(QStringLiteral("RunwayClass")); }
void frmScenery::mnuCreateHelipad_Click() { createKind(QStringLiteral("HelipadClass")); }
void frmScenery::mnuCreateFuel_Click() { createKind(QStringLiteral("FuelAreaClass")); }
void frmScenery::mnuCreateDynamic_Click() {}
void frmScenery::mnuCreateATIS_Click() { createKind(QStringLiteral("ATISClass")); }
void frmScenery::mnuCreateVOR_Click() { createKind(QStringLiteral("VORClass")); }
void frmScenery::mnuCreateNDB_Click() { createKind(QStringLiteral("NDBClass")); }
void frmScenery::mnuCreateILS_Click() { createKind(QStringLiteral("ILSClass")); }
void frmScenery::mnuCreateLocation_Click() { createKind(QStringLiteral("PositionClass")); }
void frmScenery::mnuCreateTaxiSign_Click() { createKind(QStringLiteral("TaxiSignClass")); }
void frmScenery::mnuCreateTaxiPark_Click() { createKind(QStringLiteral("TaxiParkingClass")); }
void frmScenery::mnuCreateSurface_Click() { createKind(QStringLiteral("SurfaceTypeClass")); }
void frmScenery::mnuCreateFlatten_Click() { createKind(QStringLiteral("FlattenClass")); }
void frmScenery::mnuCreateExclude_Click() { createKind(QStringLiteral("ExcludeClass")); }
void frmScenery::mnuCreateEffect_Click() { createKind(QStringLiteral("SceneryObjectClass"), QStringLiteral("EFFECT")); }
void frmScenery::mnuCreateTrigger_Click() { createKind(QStringLiteral("SceneryObjectClass"), QStringLiteral("TRIGGER")); }
void frmScenery::mnuCreateWindsock_Click() { createKind(QStringLiteral("SceneryObjectClass"), QStringLiteral("WINDSOCK")); }
void frmScenery::mnuCreateCoastliner_Click() { createKind(QStringLiteral("LWMSurfaceClass")); }
void frmScenery::mnuFileMapEdit_Click() { createKind(QStringLiteral("MapClass")); }
// clang-format on

// ---------------------------------------------------------------------------
// Editing and deleting

void frmScenery::AccessObject() {
    // Each step is guarded on its own, so a failure while clearing the points does not keep the
    // edit from opening.
    skippingFailure([&] { ClearSelectAllPoints(); });
    if (HasSelection()) {
        SceneryObject& selection = *mSelectedObject;
        // Even when the edit throws part-way, the key is compared afterwards, since the object may
        // already have changed it.
        skippingFailure([&] { selection.EditObject(*mScenery, mWindow); });
        // An edit that changed the object's key files it under the new one at once.
        if (mScenery->objects.Contains(&selection) &&
            mScenery->objects.KeyOf(&selection) != selection.keystring())
            mScenery->objects.Rekey(selection);
    }
    // Set on every call, including one with nothing selected or a cancelled edit.
    mScenery->FileModifiedFlag = -1;
}

// The tree is rebuilt when its menu item is checked, because an edit may have changed what the
// tree lists.
void frmScenery::mnuCreateEdit_Click() {
    AccessObject();
    if (objectTreeChecked())
        rebuildObjectTree();
    redrawWhenAsked();
}

// Takes the selection out of the project and hands its ownership to the caller: EditCut keeps it,
// ObjectDelete lets it go. The result is null when nothing was selected, when DeleteObject
// refused, or when the collection did not hold the object.
std::unique_ptr<SceneryObject> frmScenery::deleteSelection() {
    std::unique_ptr<SceneryObject> removed;
    if (HasSelection() && mSelectedObject->DeleteObject(*mScenery)) {
        // The key is read before Take so that the message can still name the object when Take
        // finds nothing.
        const QString key = mSelectedObject->keystring();
        removed = mScenery->objects.Take(mSelectedObject);
        if (!removed)
            msgBox(QStringLiteral("Object ") + key + QStringLiteral(" not found"), BoxButtons::OK,
                   BoxIcon::Critical, QStringLiteral("Vellumark Error"));
        // gLastDrawnMap is a plain pointer, so it is reset before the caller can destroy the
        // object it points to.
        if (removed.get() == gLastDrawnMap)
            resetLastDrawnMap();
        // The selection and the hit candidate may both point at the removed object. They are
        // cleared before the tree and the map are drawn again.
        SelectNothing();
        HitCandidate = &mNothing;
        rebuildObjectTree();
    }
    mScenery->FileModifiedFlag = -1;
    GraphDraw();
    // The map has just been drawn, so a pending request is dropped; otherwise redrawWhenAsked
    // would draw it a second time.
    gRedrawFlag = 0;
    Toolbar3Maj();
    return removed;
}

// The returned owner is not kept, so the object is destroyed when this statement ends.
void frmScenery::ObjectDelete() {
    deleteSelection();
}

// ---------------------------------------------------------------------------
// Clipboard

void frmScenery::EditCut() {
    // Only an object that has really left the project goes to the clipboard:
    // a refused delete leaves the clipboard as it was.
    if (std::unique_ptr<SceneryObject> removed = deleteSelection())
        setClipboardObject(std::move(removed));
    // deleteSelection has updated the toolbar already, but before the clipboard was filled. This
    // second update lets the buttons see the new clipboard content.
    Toolbar3Maj();
}

// The clipboard gets a separate copy, so later edits of the selection do not reach it. With
// nothing selected it is handed null.
void frmScenery::copySelectionToClipboard() {
    setClipboardObject(HasSelection() ? copyObject(*mSelectedObject, *mScenery, mWindow) : nullptr);
}

void frmScenery::EditCopy() {
    copySelectionToClipboard();
    Toolbar3Maj();
}

// The last pointer position is kept in pixels and converted with the present view, so a zoom
// between the last move and the paste changes the spot in map metres. The toolbar is updated here
// as well for the case that nothing was pasted.
void frmScenery::EditPaste() {
    PasteObjectAt(PixelToMetersX(mWindow.Cursor_X, mWindow),
                  PixelToMetersY(mWindow.Cursor_Y, mWindow));
    Toolbar3Maj();
}

void frmScenery::mnuCreatePaste_Click() {
    PasteObjectAt(PixelToMetersX(mWindow.Cursor_X, mWindow),
                  PixelToMetersY(mWindow.Cursor_Y, mWindow));
}

// Pastes by taking the object out of the clipboard, not by copying it, so the clipboard stays
// empty until one of the two branches below fills it again.
void frmScenery::PasteObjectAt(double X, double Y) {
    std::unique_ptr<SceneryObject> object = takeClipboardObject();
    if (!object)
        return;
    // The whole-object flag is raised just for the move and lowered again before the object joins
    // the project.
    object->setAllPointsFlag(true);
    object->MoveObject(X, Y, *mScenery, 0, 0);
    object->setAllPointsFlag(false);
    // The clipboard's object belongs to no document, so the project never
    // holds it twice; the clipboard then gets a fresh copy of the selection.
    if (!mScenery->objects.AddWithIndexBump(object)) {
        // A refused object goes back to the clipboard, so the paste can be tried again and nothing
        // is lost.
        setClipboardObject(std::move(object));
        return;
    }
    copySelectionToClipboard();
    Toolbar3Maj();
    mScenery->FileModifiedFlag = -1;
    GraphDraw();
    GraphDrawSelectedObject();
    if (objectTreeChecked())
        rebuildObjectTree();
}

// ---------------------------------------------------------------------------
// Toolbar keys

void frmScenery::ProcessToolbarClick(const QString& key) {
    // Maps the frame's key words to commands. An unknown key does nothing but the redraw check at
    // the end. The Undo and Redo keys rotate the selection; they do not step through a history.
    if (key == QLatin1String("Measure")) {
        // Read before the toggle, because the selection is dropped only when the click switches
        // measuring off.
        const bool wasOn = MeasureMode != 0;
        mnuCreateMeasure_Click();
        if (wasOn)
            SelectNothing();
    } else if (key == QLatin1String("ZoomIn")) {
        ImageZoomPlus();
        // Cleared so that the check at the end of this method does not draw the map again after
        // the zoom.
        gRedrawFlag = 0;
    } else if (key == QLatin1String("ZoomOut")) {
        ImageZoomMinus();
        gRedrawFlag = 0;
    } else if (key == QLatin1String("Center")) {
        ImageCenter();
    } else if (key == QLatin1String("Undo")) {
        RotateSelectionCounterclockwise();
    } else if (key == QLatin1String("Redo")) {
        RotateSelectionClockwise();
    } else if (key == QLatin1String("BGL")) {
        // The command is looked up by name at run time, so renaming that method breaks this key
        // without a compile error. The direct connection makes it finish before the next line
        // runs.
        QMetaObject::invokeMethod(this, "mnuFileFullCompile_Click", Qt::DirectConnection);
    } else if (key == QLatin1String("Launch")) {
        if (frmMain* frame = mainFrame())
            frame->LaunchFlightSim();
    } else if (key == QLatin1String("Cut")) {
        EditCut();
    } else if (key == QLatin1String("Copy")) {
        EditCopy();
    } else if (key == QLatin1String("Paste")) {
        EditPaste();
    } else if (key == QLatin1String("INS")) {
        // The highlight comes off while the object still has its old shape, since the mode 7 pass
        // has to retrace the same lines. It is drawn again afterwards whether or not a point was
        // inserted.
        ClearSelectionHighlight();
        if (mSelectedObject->InsertPoint(*mScenery, mWindow)) {
            mScenery->FileModifiedFlag = -1;
            Toolbar3Maj();
        }
        GraphDrawSelectedObject();
    } else if (key == QLatin1String("T")) {
        ToggleTaxiEdge();
    } else if (key == QLatin1String("xF11")) {
        SelectNextPoint();
    } else if (key == QLatin1String("xF12")) {
        SelectPreviousPoint();
    }
    redrawWhenAsked();
}

// Reads the request flag without clearing it, so a caller that has already drawn the map must set
// it to 0 itself.
void frmScenery::redrawWhenAsked() {
    if (gRedrawFlag != 0) {
        GraphDraw();
        GraphDrawSelectedObject();
    }
}

// ---------------------------------------------------------------------------
// Sections

void frmScenery::rebuildObjectTree() {
    // RefreshObjectTree skips a tree that is missing or hidden, so this can be called after any
    // change to the objects.
    RefreshObjectTree();
}

// Without a frame the answer is false, even if the tree window is showing.
bool frmScenery::objectTreeChecked() const {
    frmMain* frame = mainFrame();
    QAction* item = frame ? frame->MenuItem(QStringLiteral("mnuViewObjectTree")) : nullptr;
    return item && item->isChecked();
}

void frmScenery::openObjectTree(const QString& selectionType) {
    ShowObjectTreeAt(selectionType);
}

// Opens the list and, if it is confirmed, edits the object selected by then. The overlay names the
// window flag that shows this kind on the map; it is set to -1, the on value, before the edit.
// Kinds without such a flag pass nullptr.
void frmScenery::openSelectionList(const QString& selectionType, int16_t WindowClass::*overlay) {
    // Only the list's own Edit sets the flag.
    gOKFlag = 0;
    if (ShowSelectionList(selectionType)) {
        if (overlay)
            mWindow.*overlay = -1;
        AccessObject();
    }
}

// clang-format off
void frmScenery::mnuSectionApron_Click() { openObjectTree(QStringLiteral("Apron")); }
void frmScenery::mnuSectionEffects_Click() { openObjectTree(QStringLiteral("Effect")); }
void frmScenery::mnuSectionTaxiPoint_Click() { openObjectTree(QStringLiteral("TaxiPoint")); }
void frmScenery::mnuSectionTaxiSegment_Click() { openObjectTree(QStringLiteral("TaxiSegment")); }
void frmScenery::mnuSectionTaxiSign_Click() { openObjectTree(QStringLiteral("TaxiSign")); }
void frmScenery::mnuSectionTaxiPark_Click() { openObjectTree(QStringLiteral("TaxiPark")); }
void frmScenery::mnuSectionHelipad_Click() { openObjectTree(QStringLiteral("Helipad")); }
void frmScenery::mnuSectionTriggers_Click() { openObjectTree(QStringLiteral("Trigger")); }
void frmScenery::mnuSectionWindsocks_Click() { openObjectTree(QStringLiteral("WindSock")); }
void frmScenery::mnuSectionSurface_Click() { openSelectionList(QStringLiteral("SurfaceType"), nullptr); }
void frmScenery::mnuSectionLine_Click() { openSelectionList(QStringLiteral("Line"), nullptr); }
void frmScenery::mnuSectionILS_Click() { openSelectionList(QStringLiteral("ILS"), nullptr); }
void frmScenery::mnuSectionFlatten_Click() { openSelectionList(QStringLiteral("Flatten"), &WindowClass::showFlatten); }
void frmScenery::mnuSectionExclude_Click() { openSelectionList(QStringLiteral("Exclude"), &WindowClass::showExclude); }
void frmScenery::mnuSectionElevPolygon_Click() { openSelectionList(QStringLiteral("ElevPolygon"), &WindowClass::showExclude); }
void frmScenery::mnuSectionCoastliner_Click() { openSelectionList(QStringLiteral("Coastliner"), &WindowClass::showExclude); }
// clang-format on

void frmScenery::MNU_SectionsChoice_Click(int index) {
    // Items 1 and 4 have commands of their own, and 6 to 17 go through the table: index 10 takes
    // entry 4, "Runway". Other numbers lead just to the redraw check.
    if (index == 1) {
        if (editHooks().showSourceIncludes)
            editHooks().showSourceIncludes(*this);
        mScenery->FileModifiedFlag = -1;
    } else if (index == 4) {
        AccessObject();
    } else if (index >= kFirstChoice && index <= kLastChoice) {
        openSelectionList(QLatin1String(kSectionChoices[index - kFirstChoice].selectionType),
                          nullptr);
        // Leaves without the redraw check below, since ShowSelectionList makes its own when the
        // list closes.
        return;
    }
    redrawWhenAsked();
}

void frmScenery::mnuSectionScenery_Click() {
    showSceneryReferenceDialog(*mScenery);
    redrawWhenAsked();
}

void frmScenery::mnuSectionEdgeLights_Click() {
    // Cleared before the dialog so that an OK from some earlier window does not cause a write-back
    // here.
    gOKFlag = 0;
    {
        // The inner block destroys the dialog before the map is drawn and the airport is written
        // back.
        dlgEdgeLights dialog(mWindow, this, this);
        dialog.exec();
    }
    redrawWhenAsked();
    if (gOKFlag != 0 && isCurrentAirportOf(*mScenery))
        writeBackCurrentAirport();
}

// Adds a light to the current airport's working record, not directly to the airport object.
// Without a current airport in this project there is no record to add to, so the user gets a
// message and nothing changes.
void frmScenery::addEdgeLightAt(double x, double y) {
    if (!isCurrentAirportOf(*mScenery)) {
        msgBox(QStringLiteral("Edge lights belong to an airport: select the airport first."),
               BoxButtons::OK, BoxIcon::Exclamation, mScenery->filename);
        return;
    }
    EdgeLightClass light;
    light.posX = x;
    light.posY = y;
    // The position is kept both in map metres and as latitude and longitude; this call derives the
    // second form from the first.
    XYToLatLon(*mScenery, x, y, light.latitude, light.longitude, light.utm);
    gAirportStruct.EdgeLights.append(light);
    // Copies the record into the airport object. Without this step the new light would exist in
    // gAirportStruct alone.
    writeBackCurrentAirport();
    mScenery->FileModifiedFlag = -1;
    GraphDraw();
    // Opens the edge light dialog at once, with the new light already in the record.
    mnuSectionEdgeLights_Click();
}

void frmScenery::mnuSectionMDLObjects_Click() {
    if (editHooks().showMDLObjects)
        editHooks().showMDLObjects(*this);
}

// Edits the airport whose identifier equals the text. If none matches, it creates a new airport
// instead.
void frmScenery::mnuSectionAirport_Click(const QString& wstr) {
    for (SceneryObject& object : mScenery->objects) {
        auto* airport = dynamic_cast<AirportClass*>(&object);
        if (!airport || airport->ICAOIdent() != wstr)
            continue;
        // Made current before the edit, so that gAirportStruct belongs to this airport while its
        // dialog is open.
        makeAirportCurrent(*airport);
        airport->EditObject(*mScenery, mWindow);
        LoadAirportMenu(*mScenery);
        // The edited airport stays the current one, whatever the menu's order.
        if (mScenery->objects.Contains(airport))
            makeAirportCurrent(*airport);
        if (frmMain* frame = mainFrame())
            frame->SetAirportMenu();
        mScenery->FileModifiedFlag = -1;
        // Centres the view on the airport. With OriginX 400, posX 1000 and a zoom of 5 metres per
        // pixel, xloc becomes 200 and the airport is drawn at 200 + 200 = 400. The sign is
        // reversed for yloc because map Y grows upwards and pixels count downwards.
        mWindow.xloc = cLng(mWindow.OriginX - gAirportStruct.posX / mWindow.ZoomMPerPixel);
        mWindow.yloc = cLng(mWindow.OriginY + gAirportStruct.posY / mWindow.ZoomMPerPixel);
        GraphDraw();
        // The return also keeps the loop from stepping on through a collection that the edit may
        // have changed.
        return;
    }
    // A new airport; a cancelled one leaves the previous current airport in place.
    AirportClass* const previous = gCurrentAirport;
    // A full copy of the record is needed besides the pointer, because constructing and editing
    // the new airport work on the same global record.
    const AirportStruct previousRecord = gAirportStruct;
    std::unique_ptr<SceneryObject> owned = std::make_unique<AirportClass>();
    // A plain pointer kept for use after the ownership has passed to the project.
    auto* airport = static_cast<AirportClass*>(owned.get());
    // Saves the working record into the airport it belongs to. This has to happen before
    // gCurrentAirport changes, or the pending data would have no way back to the old airport.
    if (isCurrentAirportOf(*mScenery))
        writeBackCurrentAirport();
    gCurrentAirport = airport;
    airport->ConstructObject(*mScenery, mWindow, QString());
    gCancelFlag = 0;
    airport->EditObject(*mScenery, mWindow);
    // A cancel is tested first, so a cancelled airport is not offered to the project. In both
    // cases the new object is destroyed on return, and the pointer and the record are put back so
    // that gCurrentAirport does not point at it.
    if (gCancelFlag == -1 || !mScenery->objects.AddWithIndexBump(owned)) {
        gCurrentAirport = previous;
        gAirportStruct = previousRecord;
        return;
    }
    mScenery->FileModifiedFlag = -1;
    LoadAirportMenu(*mScenery);
    // The new airport is the one being worked on.
    makeAirportCurrent(*airport);
    if (frmMain* frame = mainFrame())
        frame->SetAirportMenu();
    GraphDraw();
    GraphDrawSelectedObject();
}

// ---------------------------------------------------------------------------
// Menu state

void frmScenery::MajMenuSections() {
    // Brings the frame's items in line with the project, the selection and the current airport.
    // The order matters: later lines deliberately override states set by earlier ones.
    frmMain* frame = mainFrame();
    if (!frame)
        return;
    const SceneryModelClass& s = *mScenery;
    if (HasSelection())
        enableChoice(*frame, 4, true);
    const bool shown = !picScene->isHidden();
    enableItem(*frame, QStringLiteral("mnuSectionScenery"), shown);
    enableItem(*frame, QStringLiteral("mnuSectionApt"), shown);
    // A list item is enabled when its counter is not zero, so an empty list cannot be opened from
    // the menu.
    for (int i = kFirstChoice; i <= kLastChoice; ++i)
        enableChoice(*frame, i, s.*(kSectionChoices[i - kFirstChoice].counter) != 0);
    enableItem(*frame, QStringLiteral("mnuSectionLine"), s.nLines > 0);
    enableItem(*frame, QStringLiteral("mnuSectionILS"), s.nILS > 0);
    enableItem(*frame, QStringLiteral("mnuSectionFlatten"), s.nFlatten > 0);
    enableItem(*frame, QStringLiteral("mnuSectionExclude"), s.nExclude > 0);
    enableItem(*frame, QStringLiteral("mnuSectionSurface"), s.nSurface > 0);
    enableItem(*frame, QStringLiteral("mnuSectionCoastliner"), s.nCoastliner > 0);
    enableItem(*frame, QStringLiteral("mnuSectionHelipad"), s.nHelipad > 0);
    // Versions 1, 2 and 4 switch the Flatten item off even when the project has flattens. Versions
    // 3, 5, 6 and 7 go by the counter, and any other version keeps the state set above.
    switch (gDesktop.ActiveConfig().fsVersion) {
    case 1:
    case 2:
    case 4:
        enableItem(*frame, QStringLiteral("mnuSectionFlatten"), false);
        break;
    case 3:
    case 5:
    case 6:
    case 7:
        enableItem(*frame, QStringLiteral("mnuSectionFlatten"), s.nFlatten > 0);
        break;
    default:
        break;
    }
    // An identifier made up of spaces counts as no airport.
    const bool airport = !gAirportStruct.ICAOIdent.trimmed().isEmpty();
    for (const char* name : kAirportCreateItems)
        enableItem(*frame, QString::fromLatin1(name), airport);
    // Must follow the loop above, because it copies the state the loop has just given the create
    // item. It replaces the result from nHelipad: with a current airport the item is enabled even
    // at a count of 0.
    enableItem(*frame, QStringLiteral("mnuSectionHelipad"),
               itemEnabled(*frame, QStringLiteral("mnuCreateHelipad")));
    // Item 10 is the Runway list. Like the helipads it follows its create item, which overrides
    // the state the nRunways counter gave it earlier.
    enableChoice(*frame, 10, itemEnabled(*frame, QStringLiteral("mnuCreateRunway")));
}

} // namespace vmk
