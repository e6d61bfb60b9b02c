#include "objects/object_registration.h"

#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/project_file_steps.h"
#include "core/section_factory.h"
#include "core/selection_list_kinds.h"
#include "core/shift_rotate.h"
#include "objects/macro_binding.h"
#include "objects/map_bitmap.h"

namespace vmk {

void RegisterObjectKinds() {
    RegisterObjectClass(QStringLiteral("MapClass"), MakeObject<MapClass>);
    for (const char* word : {"SceneryObject", "WindSock", "Effect", "Trigger", "PXW_IMPORT"})
        SetShiftRotateRule(QString::fromLatin1(word), MovePointObject);
    // The picture itself is not turned, only its centre moves.
    SetShiftRotateRule(QStringLiteral("Bitmap"), PointRecordRule(gMapStruct));
    // Macro objects are made again from the objects that name them.
    SetShiftRotateRule(QStringLiteral("UserAPI"), KeepInPlace);
    SetLoadStartStep(QStringLiteral("macros"), ClearMacroRemaps);
    AddSelectionRowReader(QStringLiteral("MAP"), RecordRowReader<MapClass>([](MapClass&) {
                              const MapStruct& s = gMapStruct;
                              return QStringList{GetFileName(s.path), NumText(s.BitmapScale),
                                                 YesNoText(s.active != 0)};
                          }));
}

} // namespace vmk
