#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

// One layer of a generic building: its texture, its height and how often the
// texture repeats along the three axes (256 shows it once).
struct BuildingLevelStruct {
    int32_t texture = 0;
    float height = 0; // metres
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Z = 0;
};

// The layers in their record order.
enum BuildingLevel {
    kBottomLevel = 0,
    kWindowLevel,
    kTopLevel,
    kRoofLevel,
    kGableLevel,
    kFaceLevel
};
constexpr int kBuildingLevels = 6;

// The shapes and roofs of a generic building, numbered as the record keeps them.
enum BuildingType : int16_t { kRectangularBuilding = 0, kPyramidalBuilding, kMultiSidedBuilding };
enum RoofType : int16_t { kFlatRoof = 0, kPeakedRoof, kRidgeRoof, kSlantRoof };

// The record of one generic building: a box the simulator draws from a few
// numbers and texture indices, placed by its centre and turned by a heading.
// A value; the defaults are those of a new building. The building's roof
// helipad is no part of it: each building keeps its own pad object.
struct BuildingStruct {
    int16_t active = -1;
    int16_t displaylayer = 5;
    int32_t displayColor = 0;
    int32_t fillColor = 0;
    // The footprint of the last drawing, in window pixels: its bounding
    // rectangle (right and bottom exclusive) and its four edges.
    PixelRect boundRect;
    std::array<PixelSegment, 4> outline{};
    double posX = 0; // centre, map metres
    double posY = 0;
    UTMCoordClass utm;
    LatLonClass latitude;
    LatLonClass longitude;
    QString ICAOIdent;
    double scale = 0; // as imported; neither saved nor generated
    int16_t floors = 5;
    int16_t length = 100; // metres along the building's X axis
    int16_t width = 100;  // metres along its Z axis
    double pitch = 0;
    double bank = 0;
    QString typeCode = QStringLiteral("00000"); // older building type, carried unchanged
    QString comment;
    int16_t detail = 1; // image complexity 0 very sparse .. 4 very dense
    // Metres above ground, written as two words: a joined "MAGL" reads back
    // split, and a save of the reopened file would differ.
    AltitudeClass altitude{0, QStringLiteral("M"), QStringLiteral("AGL")};
    double heading = 0;
    AirportDistanceClass range; // never set; the selection list shows it
    // A negative type marks the older plain building of older files.
    int16_t buildingType = kRectangularBuilding;
    int16_t sides = 0;
    int16_t roofType = kFlatRoof;
    float topSizeX = 0; // as imported; kept and saved, not generated
    float topSizeZ = 0;
    std::array<BuildingLevelStruct, kBuildingLevels> levels{
        BuildingLevelStruct{0, 10, 256, 256, 256},
        BuildingLevelStruct{0, 10, 256, 256, 256},
        BuildingLevelStruct{0, 10, 256, 256, 256},
        BuildingLevelStruct{0, 10, 256, 256, 256},
        BuildingLevelStruct{},
        BuildingLevelStruct{}};
};

// The building edit record, shared by the editor, the XML preview, the
// selection list and shift-and-rotate.
extern BuildingStruct gBuildingStruct;

} // namespace vmk
