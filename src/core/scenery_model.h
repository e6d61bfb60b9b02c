#pragma once

#include "core/coordinate_types.h"

#include <QString>

namespace vmk {

// One scenery document: file names, reference point, scale, counters and the
// collection of its objects.
class SceneryModelClass {
public:
    // File names: the root of every output file and the output names made from it
    QString RootFilename;
    QString XMLFilename;
    QString ExcludeSCASMFilename;
    QString BGLFilename;
    QString SceneryXCLFilename;
    QString ExcludeBGLFilename;
    QString ExcludeFilenameRoot;

    // Reference point and projection
    LatLonClass centerLat;
    LatLonClass centerLon;
    UTMCoordClass utm;
    QString UTMGrid = QStringLiteral("1");
    QString Datum = QStringLiteral("1");
    double ScaleCMper100m = 1;
    double InverseScale = 1;
    AltitudeClass altitude;
    double MagVar = 0;
    double MetersPerSecLong = 30.922067;
    double MetersPerSecLat = 30.8696;
};

} // namespace vmk
