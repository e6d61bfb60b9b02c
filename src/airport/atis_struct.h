#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The record of an ATIS marker of older project files. A value; defaults are
// those of a new marker. The four runways are fixed-width texts of 3
// characters: the active runway for winds from 0-89, 90-179, 180-269 and
// 270-359 degrees.
struct ATISStruct {
    int16_t active = -1;
    int16_t displaylayer = 7;
    int32_t color = 0;
    int32_t fillColor = 0;
    double posX = 0; // map metres
    double posY = 0;
    AirportDistanceClass range{20, QStringLiteral("KM")};
    LatLonClass latitude; // never computed
    LatLonClass longitude;
    double frequency = 118.0; // MHz
    QString runway1 = QStringLiteral("18 ");
    QString runway2 = QStringLiteral("27 ");
    QString runway3 = QStringLiteral("36 ");
    QString runway4 = QStringLiteral("09 ");
    QString message;
    QString comment;
    int16_t visible = 1; // check-box value: 1 visible
};

// The ATIS edit record.
extern ATISStruct gATISStruct;

} // namespace vmk
