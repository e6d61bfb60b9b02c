#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The record of one start position: a point of an airport where the
// simulator puts the aircraft when a flight starts. A value; defaults are
// those of a new start.
struct PositionStruct {
    int16_t active = -1;
    int16_t displaylayer = 7;
    int32_t DisplayColor = 0; // colour of the symbol
    int32_t FillColor = 0;    // kept and shown by the editor, never drawn
    double posX = 0;          // the master position, map metres
    double posY = 0;
    LatLonClass latitude; // derived
    LatLonClass longitude;
    UTMCoordClass utm;
    // Above sea level always; the number and unit the user gave.
    AltitudeClass Altitude{0, QStringLiteral("M"), QStringLiteral("MSL")};
    QString ICAOIdent;
    QString Type = QStringLiteral("RUNWAY");  // RUNWAY or HELIPAD
    double Heading = 0;                       // degrees true
    QString Number = QStringLiteral("NORTH"); // "01".."36" or a compass word
    QString Designator = QStringLiteral("NONE");
    QString Comment;
};

// The start position edit record.
extern PositionStruct gPositionStruct;

} // namespace vmk
