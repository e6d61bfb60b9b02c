#pragma once

#include "airport/dme.h"
#include "core/coordinate_types.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

// The record of a VOR station (a VOR, VOR/DME, TACAN, VORTAC or a DME alone).
// A value: copying it copies everything it holds. Defaults are those of a new
// VOR. ident and name are fixed-width texts of 5 and 24 characters.
struct VORStruct {
    int16_t active = -1; // compiled when non-zero
    int16_t displaylayer = 7;
    int32_t color = 0;     // display colour
    int32_t fillColor = 0; // the scheme's background: no fill
    // The map symbol of the last drawing, in window pixels: its bounding
    // rectangle (right and bottom exclusive) and its six segments.
    PixelRect symbolRect;
    std::array<PixelSegment, 6> symbolSegments{};
    double posX = 0; // map metres east of the reference point
    double posY = 0; // map metres north
    UTMCoordClass utm;
    LatLonClass latitude;
    LatLonClass longitude;
    double frequency = 108; // MHz
    AirportDistanceClass range{20, QStringLiteral("KM")};
    QString type = QStringLiteral("HIGH"); // LOW, HIGH, TERMINAL or VOT
    QString region;                        // "AA" when blank at initialisation
    // 0 VOR only, 1 VOR/DME, 2 TACAN, 3 VORTAC, 4 DME only (9 is shown as 4).
    int16_t stationKind = 1;
    double magvar = 0; // degrees, east negative
    QString ident = QString(5, QLatin1Char(' '));
    QString name = QString(24, QLatin1Char(' '));
    AltitudeClass altitude{0, QStringLiteral("M"), QStringLiteral("AGL")};
    double angle = 0;     // degrees 0..360; kept in the project file only
    int16_t visible = -1; // non-zero: visible
    DMEClass dme;         // mirrors the station's position, altitude and range
    int16_t dmeFlag = 0;
    int16_t dmeOnlyFlag = 0;
    QString comment; // kept in the project file only
};

// The VOR edit record: the editor, the XML preview and the importer work on it.
extern VORStruct gVORStruct;

} // namespace vmk
