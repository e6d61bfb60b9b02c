#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The record of one fuel area: a square spot where aircraft refuel. It
// belongs to no airport and generates nothing. A value; defaults are those
// of a new area.
struct FuelAreaStruct {
    int16_t active = -1;
    int16_t displaylayer = 7;
    int32_t DisplayColor = 0; // colour of the outline
    int32_t FillColor = 0;    // kept in the project file only
    double posX = 0;          // centre, map metres
    double posY = 0;
    AirportDistanceClass Width{100, QStringLiteral("M")}; // side of the square
    QString Comment;
};

// The fuel area edit record.
extern FuelAreaStruct gFuelAreaStruct;

} // namespace vmk
