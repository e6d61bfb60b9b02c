#pragma once

#include <QString>

namespace vmk {

// One radio frequency of an airport.
struct CommClass {
    QString name;
    // APPROACH, ASOS, ATIS, AWOS, CENTER, CLEARANCE, CTAF, DEPARTURE, FSS,
    // GROUND, MULTICOM, TOWER or UNICOM.
    QString ctype;
    double freq = 0; // MHz
};

} // namespace vmk
