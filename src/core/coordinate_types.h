#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace vmk {

// One latitude or one longitude, in decimal degrees and in degrees, minutes,
// seconds and hemisphere letter. A plain value: its text forms are built from
// the fields when asked (latLonDMSText and the others). Created cleared.
struct LatLonClass {
    double Degrees = 0;
    double Minutes = 0;
    double Seconds = 0;
    // Kept apart from the fields above: a typed degree/minute/second value
    // keeps them as typed, and a decimal one its exact number.
    double DecimalDegrees = 0;
    // Hemisphere letter 'N', 'S', 'E', 'W'; ' ' when cleared, null when read
    // from an empty text.
    QChar Char = u' ';
    // Set once NormalizeLatLon completed the fields: a cleared value has no
    // text forms, a normalised one always has them.
    bool Normalized = false;

    // Minutes with the seconds as their fraction.
    double decimalMinutesSeconds() const;
    // The whole value in seconds, signed by the hemisphere letter.
    double decimalSeconds() const;
};

// An elevation: number, unit word ("FT", "M", ...) and reference ("MSL" or "AGL").
struct AltitudeClass {
    float Number = 0;
    QString unit;
    QString ref;
};

// A length, width or range with its unit word.
struct AirportDistanceClass {
    double Number = 0;
    QString unit = QStringLiteral("M");
};

// A grid zone as the coordinate converter names it: the zone number, then the
// latitude-band letter when the grid has bands ("31U", "-40"). Grids without
// zones have neither. Its text is utmZoneText.
struct UTMZone {
    static constexpr int16_t kNoNumber = INT16_MIN;
    int16_t number = kNoNumber;
    char band = 0; // 0 when none
    bool operator==(const UTMZone&) const = default;
};

// A UTM grid position.
struct UTMCoordClass {
    double Northing = 0;
    double Easting = 0;
    UTMZone Zone;
    int16_t ZoneCM = 0; // central meridian in whole degrees: zone number x 6 - 183
};

// A map position in every form, exchanged with the positioner.
struct CoordinateClass {
    LatLonClass lat;
    LatLonClass lon;
    UTMCoordClass utm;
    double CoordX = 0;
    double CoordY = 0;
};

// One vertex of a point-list object (aprons, lines, areas) and the point
// editor's points: map X/Y in metres east and north of the reference point,
// with the latitude, longitude and UTM position derived from them.
struct VertexStruct {
    double posX = 0;
    double posY = 0;
    LatLonClass latitude;
    LatLonClass longitude;
    UTMCoordClass utm;
    int16_t flag = 0;     // apron: -1 when the edge to the next vertex carries edge lights
    int16_t reserved = 0; // kept in the record, used by nothing
};

// Terrain indexes of one map point.
struct CellPointStruct {
    int16_t CellX = 0, CellY = 0;
    int16_t AreaX = 0, AreaY = 0;
    int16_t PointX = 0, PointY = 0;
    int16_t SubX = 0, SubY = 0;
    double X = 0, Y = 0;
};

// One pixel segment of a drawn outline, for hit testing.
struct PixelSegment {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A bounding rectangle; right and bottom are exclusive.
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

} // namespace vmk
