/*
 * Makes four area kinds known to the document core: how they are created, how three of them are
 * listed for selection, and how they are moved by shift and rotate. registerAreaKinds is the
 * single entry point. The move rules share one path: TransferToStruct loads the object into its
 * kind's global record, the geometry is changed there, TransferFromStruct stores it and
 * InitializeObject runs on the result. A move therefore overwrites whatever that record held
 * before.
 */
#include "areas/area_registration.h"

#include "areas/coastliner_session.h"
#include "areas/exclude.h"
#include "areas/flatten.h"
#include "areas/lwm_surface.h"
#include "areas/surface_type.h"
#include "core/numbers.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/selection_list_kinds.h"
#include "core/shift_rotate.h"

namespace vmk {

namespace {

// The corners of an exclusion area are shifted, never turned: it stays a
// rectangle of latitudes and longitudes, and its bounds follow.
void shiftExcludeArea(SceneryObject& object, const ShiftRotateMove& move,
                      SceneryModelClass& scenery) {
    object.TransferToStruct();
    ExcludeStruct& s = gExcludeStruct;
    // Only an area with exactly kExcludeCorners vertices is moved; with another count the record
    // goes back with its points unchanged.
    if (usedVertices(s) == kExcludeCorners) {
        auto corner = [&](size_t i) {
            // The vertex is taken by reference, so the shift works on gExcludeStruct itself and
            // not on a copy.
            VertexStruct& v = s.points[i];
            return GeoPointRef{v.posX, v.posY, v.latitude, v.longitude, &v.utm};
        };
        // The four corners go in together, in index order, because a rectangle cannot be preserved
        // by treating each corner alone.
        shiftRectangleCorners(move, scenery, {corner(0), corner(1), corner(2), corner(3)});
    }
    // The moved corners reach the object only here, so InitializeObject has to follow; before this
    // step it would work on the old place.
    object.TransferFromStruct();
    object.InitializeObject(scenery);
}

// Every vertex of a flatten area is shifted and turned.
void shiftRotateFlattenArea(SceneryObject& object, const ShiftRotateMove& move,
                            SceneryModelClass& scenery) {
    object.TransferToStruct();
    FlattenStruct& s = gFlattenStruct;
    // Limits the loop to the vertices in use; later entries of s.points are not touched.
    const int32_t n = usedVertices(s);
    for (int32_t i = 0; i < n; ++i) {
        VertexStruct& v = s.points[static_cast<size_t>(i)];
        shiftRotateGeoPoint(move, scenery, {v.posX, v.posY, v.latitude, v.longitude, &v.utm});
    }
    object.TransferFromStruct();
    object.InitializeObject(scenery);
}

// A surface area's centre is shifted and turned, and its heading with it.
void shiftRotateSurfaceArea(SceneryObject& object, const ShiftRotateMove& move,
                            SceneryModelClass& scenery) {
    object.TransferToStruct();
    SurfaceTypeStruct& s = gSurfaceTypeStruct;
    shiftRotatePoint(move, s.posX, s.posY);
    // The heading is stored as a whole number, so repeated turns by fractions of a degree can
    // drift from the exact angle.
    s.orientation = cInt(turnHeading(s.orientation, move));
    object.TransferFromStruct();
    object.InitializeObject(scenery);
}

// Every captured point of a land/water-mask area is shifted and turned, and
// takes the terrain place of its new position.
void shiftRotateLWMSurface(SceneryObject& object, const ShiftRotateMove& move,
                           SceneryModelClass& scenery) {
    object.TransferToStruct();
    LWMSurfaceStruct& s = gLWMSurfaceStruct;
    const int32_t n = usedCellPoints(s);
    for (int32_t i = 0; i < n; ++i)
        shiftRotatePoint(move, s.Points[static_cast<size_t>(i)].X,
                         s.Points[static_cast<size_t>(i)].Y);
    // Runs once after the loop, when every used point has its new X and Y, and before the record
    // is stored; otherwise the object would keep the terrain places of the old positions.
    recomputeCellPoints(scenery, s);
    object.TransferFromStruct();
    object.InitializeObject(scenery);
}

// The rows of an area's selection list: layer, active and comment.
template <class Kind, class Record>
void registerAreaList(const char* keyword, const char* caption, const Record& editRecord) {
    const QString word = QString::fromLatin1(keyword);
    registerSelectionList(word, QString::fromLatin1(caption),
                          {kDisplayLayerColumn, kActiveColumn, kCommentColumn});
    // The reader outlives this call and holds editRecord by reference, so a global record must be
    // passed, never a local one. The values come from that record and not from the Kind argument,
    // and their order must match the three columns above.
    addSelectionRowReader(word, recordRowReader<Kind>([&editRecord](Kind&) {
                              return QStringList{QString::number(editRecord.displaylayer),
                                                 yesNoText(editRecord.active != 0),
                                                 editRecord.comment};
                          }));
}

} // namespace

// The keywords used further down repeat the type names of this table, so a renamed type has to be
// changed in its list, row reader and move rule too. For LWMSurfaceClass that name is
// "Coastliner", while its section word is LWMSURFACETYPE.
void registerAreaKinds() {
    using M = SceneryModelClass;
    // class, otypes, counter, default layer, ICAO ident in the key, section words, maker
    const SceneryKind kinds[] = {
        {"ExcludeClass",
         {"Exclude"},
         &M::nExclude,
         2,
         false,
         {"EXCLUDE"},
         makeObject<ExcludeClass>},
        {"FlattenClass",
         {"Flatten"},
         &M::nFlatten,
         2,
         false,
         {"FLATTEN"},
         makeObject<FlattenClass>},
        {"SurfaceTypeClass",
         {"SurfaceType"},
         &M::nSurface,
         9,
         false,
         {"SURFACETYPE"},
         makeObject<SurfaceTypeClass>},
        {"LWMSurfaceClass",
         {"Coastliner"},
         &M::nCoastliner,
         2,
         false,
         {"LWMSURFACETYPE"},
         makeObject<LWMSurfaceClass>},
    };
    for (const SceneryKind& kind : kinds)
        registerSceneryKind(kind);
    registerAreaList<ExcludeClass>("Exclude", "Exclude Area selection", gExcludeStruct);
    registerAreaList<FlattenClass>("Flatten", "Flatten Area selection", gFlattenStruct);
    // This list has name, point count and land class columns, so it cannot go through
    // registerAreaList.
    registerSelectionList(QStringLiteral("Coastliner"),
                          QStringLiteral("LWM Scenery Area selection"),
                          {QStringLiteral("Name"), QStringLiteral("Points"),
                           QStringLiteral("VTP Land Class"), kDisplayLayerColumn, kActiveColumn});
    addSelectionRowReader(
        QStringLiteral("Coastliner"), recordRowReader<LWMSurfaceClass>([](LWMSurfaceClass&) {
            const LWMSurfaceStruct& s = gLWMSurfaceStruct;
            // Five values in the order of the five columns registered above; a change to one list
            // needs the same change in the other.
            return QStringList{s.Name, QString::number(s.NumPoints), s.VTPLandClass,
                               QString::number(s.displaylayer), yesNoText(s.active != 0)};
        }));
    // Each rule is tied to a type name; Exclude is the one whose rule only shifts.
    setShiftRotateRule(QStringLiteral("Exclude"), shiftExcludeArea);
    setShiftRotateRule(QStringLiteral("Flatten"), shiftRotateFlattenArea);
    setShiftRotateRule(QStringLiteral("SurfaceType"), shiftRotateSurfaceArea);
    setShiftRotateRule(QStringLiteral("Coastliner"), shiftRotateLWMSurface);
    installCoastlinerTool();
}

} // namespace vmk
