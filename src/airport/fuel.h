#pragma once

#include <QString>

namespace vmk {

// One fuel service of an airport (also a trigger's fuel list).
struct FuelClass {
    // 73, 87, 100, 130, 145, MOGAS, JET, JETA, JETA1, JETAP, JETB, JET4 or JET5.
    QString fType;
    // YES, NO, UNKNOWN or PRIOR_REQUEST.
    QString availability;
    bool operator==(const FuelClass&) const = default;
};

} // namespace vmk
