#pragma once

#include "airport/dme.h"
#include "core/coordinate_types.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vmk {

// A circle in window pixels.
struct PixelCircle {
    int32_t x = 0;
    int32_t y = 0;
    int32_t radius = 0;
};

// The record of an ILS: a stand-alone ILS object or one end of a runway. A
// value: copying it copies everything it holds. Defaults are those of a new ILS.
struct ILSStruct {
    int16_t active = 0; // any non-zero value counts as active
    int16_t displaylayer = 7;
    int32_t DisplayColor = 0;
    int32_t FillColor = 0;
    // The beam outline of the last drawing (bounding rectangle, edges) and the
    // localizer and glide-slope circles, in window pixels.
    PixelRect DrawRect;
    std::vector<PixelSegment> DrawOutline;
    std::array<PixelCircle, 2> DrawCircles{};
    double posX = 0; // map position: the glide-slope point
    double posY = 0;
    UTMCoordClass utm;
    double Frequency = 0; // MHz
    AirportDistanceClass Range{20, QStringLiteral("KM")};
    double MagVar = 0;
    QString RunwayName; // the runway end served ("09L")
    QString Ident = QStringLiteral("ILS");
    QString Name = QStringLiteral("Unused");
    // Localizer reference point; the offsets move it from where a runway puts it.
    LatLonClass LocLatitude;
    LatLonClass LocLongitude;
    UTMCoordClass LocUTM;
    double LocX = 0;
    double LocY = 0;
    double LocOffsetX = 0;
    double LocOffsetY = 0;
    AltitudeClass LocElevation;
    double Heading = 0; // localizer heading, degrees
    // Glide-slope (touchdown zone) reference point.
    LatLonClass GSLatitude;
    LatLonClass GSLongitude;
    UTMCoordClass GSUTM;
    double GSX = 0;
    double GSY = 0;
    double GSOffsetX = 0;
    double GSOffsetY = 0;
    AltitudeClass GSElevation; // also the ILS's elevation
    double GlideAngle = 3;
    AirportDistanceClass GSRange;
    DMEClass DME;
    double Width = 5; // localizer beam width, degrees
    int16_t NoDME = 0;
    int16_t NoLoc = 0;
    int16_t NoGlide = 0;
    int16_t DMEAtLoc = 0;
    int16_t BackCourse = 0;
    // Inner, middle and outer marker distance from the glide-slope point back
    // along the approach; Number 0: no marker.
    std::array<AirportDistanceClass, 3> Beacons{};
    QString ICAOIdent;
    QString Comments;
};

// The ILS edit record, and the hand-over record between a runway and its ILS.
extern ILSStruct gILSStruct;

} // namespace vmk
