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
#include "objects/macro_binding.h"
#include "objects/map_bitmap.h"
#include "objects/mdl_file_reader.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_tables.h"
#include "platform/path_resolver.h"
#include "tables/mdl_object_list.h"

namespace vmk {

namespace {

// The selection lists of scenery objects: every object in one, each of the
// three kinds with a list of its own naming what tells them apart.
void registerSceneryObjectLists() {
    const QStringList columns{QStringLiteral("Object"), QStringLiteral("Scale"),
                              kDisplayLayerColumn, kActiveColumn, kCommentColumn};
    using ObjectCell = QString (*)(const SceneryObjectStruct&);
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
         [](const SceneryObjectStruct& s) { return s.triggerType; }},
        {"Effect", "Scenery Effects Selection", kEffectKind,
         [](const SceneryObjectStruct& s) { return s.effectName; }},
    };
    for (const auto& list : lists) {
        const QString keyword = QString::fromLatin1(list.keyword);
        registerSelectionList(keyword, QString::fromLatin1(list.caption), columns);
        addSelectionRowReader(
            keyword,
            [kind = list.kind,
             cell = list.object](SceneryObject& object) -> std::vector<SelectionRow> {
                auto* item = dynamic_cast<SceneryObjectClass*>(&object);
                if (!item)
                    return {};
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

} // namespace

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
    registerSceneryKind({"SceneryObjectClass",
                         {"SceneryObject", "WindSock", "Effect", "Trigger", "PXW_IMPORT"},
                         &SceneryModelClass::n3DObjects,
                         8,
                         false,
                         {"SCENERYOBJECT", "3DOBJECT", "POLY3D"},
                         makeObject<SceneryObjectClass>});
    registerSceneryObjectLists();
    registerKindsToCome();
    registerBuildingKind();
    for (const char* word : {"SceneryObject", "WindSock", "Effect", "Trigger", "PXW_IMPORT"})
        setShiftRotateRule(QString::fromLatin1(word), movePointObject);
    // The picture itself is not turned, only its centre moves.
    setShiftRotateRule(QStringLiteral("Bitmap"), pointRecordRule(gMapStruct));
    // Macro objects are made again from the objects that name them.
    setShiftRotateRule(QStringLiteral("UserAPI"), keepInPlace);
    setLoadStartStep(QStringLiteral("macros"), clearMacroRemaps);
    registerSelectionList(QStringLiteral("MAP"), QStringLiteral("Background Bitmap selection"),
                          {QStringLiteral("Filename"), QStringLiteral("Scale"), kActiveColumn});
    addSelectionRowReader(QStringLiteral("MAP"), recordRowReader<MapClass>([](MapClass&) {
                              const MapStruct& s = gMapStruct;
                              return QStringList{GetFileName(s.path), numText(s.BitmapScale),
                                                 yesNoText(s.active != 0)};
                          }));
}

} // namespace vmk
