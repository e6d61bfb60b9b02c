#include "objects/object_registration.h"

#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/project_file_steps.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/selection_list_kinds.h"
#include "core/shift_rotate.h"
#include "objects/kinds_to_come.h"
#include "objects/macro_binding.h"
#include "objects/map_bitmap.h"

namespace vmk {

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
    registerKindsToCome();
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
