#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The record of a non-directional beacon. A value; defaults are those of a
// new NDB. ident and name are fixed-width texts of 5 and 24 characters.
struct NDBStruct {
    int16_t active = -1; // compiled when non-zero
    int16_t displaylayer = 7;
    int32_t color = 0;     // display colour
    int32_t fillColor = 0; // the scheme's background: no fill
    double posX = 0;       // map metres east of the reference point
    double posY = 0;       // map metres north
    LatLonClass latitude;
    LatLonClass longitude;
    UTMCoordClass utm;
    QString type = QStringLiteral("H"); // COMPASS_POINT, H, HH or MH
    double frequency = 500;             // kHz
    AirportDistanceClass range{20, QStringLiteral("KM")};
    QString ident = QString(5, QLatin1Char(' '));
    QString name = QString(24, QLatin1Char(' '));
    AltitudeClass altitude; // a new beacon: 0, no unit, no reference
    int16_t visible = 1;    // non-zero: visible
    QString region;         // "AA" when blank at initialisation
    double magvar = 0;      // degrees, east negative
    QString comment;        // kept in the project file only
};

// The NDB edit record: the editor, the XML preview and the importer work on it.
extern NDBStruct gNDBStruct;

} // namespace vmk
