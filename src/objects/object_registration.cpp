/*
 * Enters lines, background bitmaps, macro objects and scenery objects in the program's shared
 * tables: which section words stand for them, what their selection lists show and how a shift and
 * turn moves them. registerObjectKinds is the way in from outside; the other functions are its
 * helpers or callbacks that the tables keep for later. Those callbacks work through global records
 * such as gSceneryObjectStruct and gLineStruct, which hold one object at a time, so a record has
 * to be used before the next object is loaded into it.
 */
#include "objects/object_registration.h"

#include "core/desktop.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/project_file_steps.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/selection_list_kinds.h"
#include "core/shift_rotate.h"
#include "objects/building_registration.h"
#include "objects/kinds_to_come.h"
#include "objects/line_class.h"
#include "objects/macro_binding.h"
#include "objects/macro_file_editor.h"
#include "objects/map_bitmap.h"
#include "objects/mdl_file_reader.h"
#include "objects/mdl_model_file.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_tables.h"
#include "objects/user_api.h"
#include "platform/path_resolver.h"
#include "tables/mdl_object_list.h"

namespace vmk {

namespace {

// The selection lists of scenery objects: every object in one, each of the
// three kinds with a list of its own naming what tells them apart.
void registerSceneryObjectLists() {
    // Shared by the four lists below, so the cells a reader returns must keep this order: object,
    // scale, display layer, active, comment.
    const QStringList columns{QStringLiteral("Object"), QStringLiteral("Scale"),
                              kDisplayLayerColumn, kActiveColumn, kCommentColumn};
    using ObjectCell = QString (*)(const SceneryObjectStruct&);
    // One row for each selection list. The trigger and effect cells follow s.trigger and s.effect
    // without a test of their own; they rely on the reader comparing the kind before it calls the
    // cell. A new row with such a cell needs its kind filled in.
    const struct {
        const char* keyword;
        const char* caption;
        QString kind; // empty: every kind
        ObjectCell object;
    } lists[] = {
        {"SceneryObject", "Scenery Object selection", QString(), sceneryObjectDescription},
        {"Windsock", "Windsocks Selection", kWindsockKind,
         [](const SceneryObjectStruct&) { return QStringLiteral("Windsock"); }},
        {"Trigger", "Scenery Triggers Selection", kTriggerKind,
         [](const SceneryObjectStruct& s) { return s.trigger->triggerType; }},
        {"Effect", "Scenery Effects Selection", kEffectKind,
         [](const SceneryObjectStruct& s) { return s.effect->effectName; }},
    };
    for (const auto& list : lists) {
        const QString keyword = QString::fromLatin1(list.keyword);
        registerSelectionList(keyword, QString::fromLatin1(list.caption), columns);
        // The reader outlives this local table, so it captures the kind and the cell function by
        // value; a captured reference to the table row would dangle.
        addSelectionRowReader(
            keyword,
            [kind = list.kind,
             cell = list.object](SceneryObject& object) -> std::vector<SelectionRow> {
                // Objects of another class, and further down those of another kind, give an empty
                // result and so no row in the list.
                auto* item = dynamic_cast<SceneryObjectClass*>(&object);
                if (!item)
                    return {};
                // Copies the object's fields into the global record. The reference s below shows
                // this object until the next transfer, which is why the cells are turned into
                // texts at once.
                item->TransferToStruct();
                const SceneryObjectStruct& s = gSceneryObjectStruct;
                if (!kind.isEmpty() && s.subelement != kind)
                    return {};
                return {selectionRowOf(object,
                                       {cell(s), formatNumber(s.scale, QStringLiteral("#0.0##")),
                                        QString::number(s.displaylayer), yesNoText(s.active != 0),
                                        s.comment})};
            });
    }
}

// Every vertex of a line is shifted and turned, its latitude and longitude
// following; the repeated object has no place of its own.
void shiftRotateLine(SceneryObject& object, const ShiftRotateMove& move,
                     SceneryModelClass& scenery) {
    // The order matters: load the line into gLineStruct, move the vertices there, write them back,
    // and initialise the object last, when it already holds the moved vertices. Without the
    // write-back the move would stay in the global record and be lost at the next transfer.
    object.TransferToStruct();
    // The count keeps the move to the vertices in use, so unused places in the points are left
    // alone.
    shiftRotateVertices(move, scenery, gLineStruct.points, usedLineVertices(gLineStruct));
    object.TransferFromStruct();
    object.InitializeObject(scenery);
}

void registerLines() {
    // nLines is passed as a pointer to member, so the entry names the counter without being tied
    // to one scenery. makeObject<LineClass> is handed over as a function and not called here.
    registerSceneryKind({"LineClass",
                         {"Lines"},
                         &SceneryModelClass::nLines,
                         6,
                         false,
                         {"LINE"},
                         makeObject<LineClass>});
    // Rules are keyed by the section word, "Lines" as registered above, and not by the selection
    // list's keyword "Line" below.
    setShiftRotateRule(QStringLiteral("Lines"), shiftRotateLine);
    const QString keyword = QStringLiteral("Line");
    registerSelectionList(keyword, QStringLiteral("Lines selection"),
                          {QStringLiteral("Type"), QStringLiteral("Color/Texture"),
                           QStringLiteral("FS Layer"), QStringLiteral("Range"), kDisplayLayerColumn,
                           kActiveColumn, kCommentColumn});
    // The cells draw on two records, gLineStruct for the line and gSceneryObjectStruct for the
    // object it repeats, so both must belong to the same line here. The seven cells match the
    // seven headings by position; the empty fourth one holds the place of Range and must stay, or
    // the later cells would slip one column to the left.
    addSelectionRowReader(keyword, recordRowReader<LineClass>([](LineClass&) {
                              const LineStruct& s = gLineStruct;
                              const SceneryObjectStruct& o = gSceneryObjectStruct;
                              return QStringList{QStringLiteral("User 3D Object"),
                                                 o.subelement,
                                                 o.objectName,
                                                 QString(),
                                                 QString::number(s.displaylayer),
                                                 yesNoText(s.active != 0),
                                                 s.comment};
                          }));
}

} // namespace

// The section words given to the kinds return below as keys of the shift and turn rules. The five
// scenery object words stand in both places, so a word added to the kind needs adding to the loop
// as well.
void registerObjectKinds() {
    registerSceneryKind({"MapClass",
                         {"Bitmap"},
                         &SceneryModelClass::nMaps,
                         10,
                         false,
                         {"MAPFILE"},
                         makeObject<MapClass>});
    // Macro objects come from the objects that name a macro, never from a section.
    registerSceneryKind({"UserAPIClass", {"UserAPI"}, &SceneryModelClass::nUserAPI, 8, false, {}});
    // The editor is handed over as a function, so macro objects can open it without naming the
    // dialog.
    setUserAPIEditor(showMacroFileEditor);
    registerSceneryKind({"SceneryObjectClass",
                         {"SceneryObject", "WindSock", "Effect", "Trigger", "PXW_IMPORT"},
                         &SceneryModelClass::n3DObjects,
                         8,
                         false,
                         {"SCENERYOBJECT", "3DOBJECT", "POLY3D"},
                         makeObject<SceneryObjectClass>});
    // These lists have keywords of their own, such as "Windsock", which differs in its capitals
    // from the section word "WindSock".
    registerSceneryObjectLists();
    // A scenery object of the MDL kind is completed from the user's MDL list
    // (names compared as written) and its model file.
    sceneryObjectTables().findMDLObject = [](const QString& name) -> std::optional<MDLObjectClass> {
        // The second comparison demands the exact spelling whatever Item accepts: an object naming
        // "hangar" is not completed from an entry called "Hangar", and the result is then empty.
        const MDLObjectClass* entry = gMDLObjects.Item(name);
        if (!entry || entry->name != name)
            return std::nullopt;
        // Returned as a copy, so later edits of the list do not reach an object that was completed
        // earlier.
        return *entry;
    };
    // Gives an empty result for a blank source file, a missing file or one without a bounding box,
    // so users of this hook must allow for having no box.
    sceneryObjectTables().readMDLBounds = readModelBounds;
    registerLines();
    registerKindsToCome();
    registerBuildingKind();
    // The rule table takes one word at a time, so the shared rule for point objects is entered
    // under each section word.
    for (const char* word : {"SceneryObject", "WindSock", "Effect", "Trigger", "PXW_IMPORT"})
        setShiftRotateRule(QString::fromLatin1(word), movePointObject);
    // The picture itself is not turned, only its centre moves.
    setShiftRotateRule(QStringLiteral("Bitmap"), pointRecordRule(gMapStruct));
    // Macro objects are made again from the objects that name them.
    setShiftRotateRule(QStringLiteral("UserAPI"), keepInPlace);
    // Run when a load starts, so that macro remaps made for one project do not carry over into the
    // next.
    setLoadStartStep(QStringLiteral("macros"), clearMacroRemaps);
    registerSelectionList(QStringLiteral("MAP"), QStringLiteral("Background Bitmap selection"),
                          {QStringLiteral("Filename"), QStringLiteral("Scale"), kActiveColumn});
    // The keyword must equal the one the list was registered under on the line above. The first
    // cell shows the bitmap's file name without its folder, so two maps of the same name in
    // different folders look alike in that column.
    addSelectionRowReader(QStringLiteral("MAP"), recordRowReader<MapClass>([](MapClass&) {
                              const MapStruct& s = gMapStruct;
                              return QStringList{GetFileName(s.path), numText(s.BitmapScale),
                                                 yesNoText(s.active != 0)};
                          }));
}

} // namespace vmk
