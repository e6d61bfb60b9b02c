#pragma once

#include <QString>

namespace vmk {

// What a scenery object carries at one of its attach points; here always a
// beacon. A beacon is attached exactly when BeaconType is not the text "None"
// (compared as written, so "none" is a beacon type of its own).
struct AttachedObjectClass {
    QString attachpointName = QStringLiteral("attachpt_beacon");
    double pitch = 0;
    double bank = 0;
    double heading = 0;
    // "None", "CIVILIAN" or "MILITARY".
    QString BeaconType = QStringLiteral("None");
    // "AIRPORT", "SEA_PORT" or "HELIPORT".
    QString baseType = QStringLiteral("AIRPORT");
};

} // namespace vmk
