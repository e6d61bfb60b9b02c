/*
 * Defines the shared edit record and maps a kind word to its otype; library, MDL, macro and
 * unknown kinds all fall through to "SceneryObject".
 */
#include "objects/scenery_object_struct.h"

namespace vmk {

SceneryObjectStruct gSceneryObjectStruct;

QString sceneryObjectOtype(const QString& subelement) {
    if (subelement == kWindsockKind)
        return QStringLiteral("WindSock");
    if (subelement == kEffectKind)
        return QStringLiteral("Effect");
    if (subelement == kTriggerKind)
        return QStringLiteral("Trigger");
    if (subelement == kOlderObjectKind)
        return QStringLiteral("PXW_IMPORT");
    return QStringLiteral("SceneryObject");
}

} // namespace vmk
