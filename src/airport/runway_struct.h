#pragma once

#include "airport/ils.h"
#include "core/coordinate_types.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vmk {

// Two values, one per runway end: index 0 the primary end (the one the heading
// points away from, numbered PrimaryNumber), index 1 the secondary end.
template <typename T> using PerEnd = std::array<T, 2>;

// The record of a runway. A value: copying it copies everything it holds, its
// two ILS included. Lengths keep the unit word the user chose. Defaults are
// those of a new runway.
struct RunwayStruct {
    int16_t active = -1;
    int16_t displaylayer = 3;
    int32_t DisplayColor = 0;
    int32_t FillColor = 0;
    // The outline of the last drawing, in window pixels, for the hit test;
    // empty until the runway has been drawn.
    PixelRect DrawRect;
    std::vector<PixelSegment> DrawOutline;
    double DrawZoom = 0;
    double posX = 0; // centre, map metres
    double posY = 0;
    LatLonClass latitude;
    LatLonClass longitude;
    UTMCoordClass utm;
    AltitudeClass Elevation{0, QString(), QStringLiteral("AGL")};
    // Degrees; Heading - MagVar is the runway's direction on the map.
    double Heading = 90;
    double MagVar = 0;
    AirportDistanceClass Length{1000, QStringLiteral("M")};
    AirportDistanceClass Width{50, QStringLiteral("M")};
    QString PrimaryNumber = QStringLiteral("09");
    QString PrimaryDesignator = QStringLiteral("NONE"); // NONE, R, L, C or W
    QString SecondaryNumber;
    QString SecondaryDesignator;
    QString Surface = QStringLiteral("ASPHALT");
    QString ICAOIdent;
    int16_t PrimaryTakeoff = 1;
    int16_t PrimaryLanding = 1;
    int16_t SecondaryTakeoff = 1;
    int16_t SecondaryLanding = 1;
    AltitudeClass PatternAltitude{800, QStringLiteral("FT"), QString()};
    QString PrimaryPattern = QStringLiteral("LEFT"); // LEFT or RIGHT
    QString SecondaryPattern = QStringLiteral("LEFT");
    int16_t SingleEnd = 0;
    int16_t EdgePavement = 0;
    QString LightsCenter = QStringLiteral("MEDIUM"); // NONE, LOW, MEDIUM or HIGH
    QString LightsEdge = QStringLiteral("MEDIUM");
    PerEnd<int16_t> TouchdownLights{0, 0};
    PerEnd<int16_t> EndLights{1, 1};
    PerEnd<int16_t> Reil{0, 0};
    PerEnd<QString> ApproachSystem{QStringLiteral("NONE"), QStringLiteral("NONE")};
    PerEnd<int16_t> Strobes{0, 0};
    PerEnd<int16_t> Closed{0, 0};
    PerEnd<int16_t> Stol{0, 0};
    ILSClass PrimaryILS;
    ILSClass SecondaryILS;
    int16_t MarkEdges = 1;
    int16_t MarkThreshold = 1;
    int16_t MarkTouchdown = 1;
    int16_t MarkFixedDistance = 1;
    int16_t MarkDashes = 1;
    int16_t MarkIdent = 1;
    int16_t MarkPrecision = 0;
    int16_t CenterRed = 0;
    PerEnd<int16_t> VasiPresent{0, 0}; // a VASI stands at the end when > 0
    PerEnd<QString> VasiType;
    PerEnd<double> VasiPitch{0, 0};
    PerEnd<QString> VasiSide; // LEFT or RIGHT
    PerEnd<AirportDistanceClass> VasiBiasX;
    PerEnd<AirportDistanceClass> VasiDistance;
    PerEnd<AirportDistanceClass> VasiSpacing;
    PerEnd<double> VasiX{0, 0}; // map position of the VASI, computed
    PerEnd<double> VasiY{0, 0};
    PerEnd<double> StartX{0, 0}; // runway start positions, written by the drawing
    PerEnd<double> StartY{0, 0};
    int16_t RunwayStarts = 0; // 1: start positions at both ends
    // T-VASI and PAPI of older project files (side code and distance).
    int16_t TVasiPrimaryCode = 0;
    int16_t TVasiSecondaryCode = 0;
    double TVasiPrimaryValue = 0;
    double TVasiSecondaryValue = 0;
    int16_t PapiPrimaryCode = 0;
    int16_t PapiSecondaryCode = 0;
    double PapiPrimaryValue = 0;
    double PapiSecondaryValue = 0;
    PerEnd<AirportDistanceClass> ThresholdLength; // displaced threshold
    PerEnd<QString> ThresholdSurface;
    PerEnd<AirportDistanceClass> OverrunLength;
    PerEnd<QString> OverrunSurface;
    PerEnd<AirportDistanceClass> BlastPadLength;
    PerEnd<QString> BlastPadSurface;
    QString Comment;
};

// The runway edit record.
extern RunwayStruct gRunwayStruct;

} // namespace vmk
