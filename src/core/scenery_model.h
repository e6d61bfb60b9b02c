#pragma once

#include "core/coordinate_types.h"
#include "core/object_collection.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace vmk {

class LoadContext;

// One scenery document: file names, reference point, scale, counters and the
// collection of its objects. Flags are -1/0.
class SceneryModelClass {
public:
    SceneryModelClass();
    ~SceneryModelClass();
    SceneryModelClass(const SceneryModelClass&) = delete;
    SceneryModelClass& operator=(const SceneryModelClass&) = delete;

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

    // File names. RootFilename is filename without its extension; the output
    // files are named from it.
    QString RootFilename;
    QString filename;     // without folder
    QString pathfilename; // full path
    QString filepath;     // folder, without trailing separator
    QString shortfilepath;
    QString shortfilename;
    QString XMLFilename;
    QString ExcludeSCASMFilename;
    QString BGLFilename;
    QString SceneryXCLFilename;
    QString ExcludeBGLFilename;
    QString ExcludeFilenameRoot;

    int16_t FileModifiedFlag = 0;
    // -1 when the project file was opened only in part: its load was stopped,
    // or something it holds could not be taken in. Saving such a document asks
    // first and automatic saving skips it; a save clears the flag.
    int16_t PartialLoadFlag = 0;
    // True while the project file is being read into this document: the
    // document cannot be reset, loaded again or closed meanwhile.
    bool LoadInProgress = false;
    // While the project file's lines are read: what the load keeps for itself
    // (the loader owns it); null otherwise.
    LoadContext* Loading = nullptr;

    // Per-kind counters: ConstructObject raises its kind's counter and takes the
    // new value as Index; a confirmed delete lowers it. nPolygons, nRoadTaxi and
    // nDynObs belong to no current kind and stay 0. (32-bit, so that a large
    // scenery never wraps a kind's numbers.)
    int32_t nBldg = 0;
    int32_t n3DObjects = 0;
    int32_t nPolygons = 0;
    int32_t nRoadTaxi = 0;
    int32_t nLines = 0;
    int32_t nFlatten = 0;
    int32_t nExclude = 0;
    int32_t nSurface = 0;
    int32_t nCoastliner = 0;
    int32_t nMaps = 0;
    int32_t nUserAPI = 0;
    int32_t nAirport = 1; // a new document starts at 1; ResetSceneryModel sets 0
    int32_t nTaxiPoints = 0;
    int32_t nTaxiSegments = 0;
    int32_t nTaxiSigns = 0;
    int32_t nTaxiPark = 0;
    int32_t nRunways = 0;
    int32_t nILS = 0;
    int32_t nVor = 0;
    int32_t nNDB = 0;
    int32_t nHelipad = 0;
    int32_t nTaxi = 0;
    int32_t nAprons = 0;
    int32_t nFuel = 0;
    int32_t nPositions = 0;
    int32_t nDynObs = 0;
    int32_t nATIS = 0;

    // Every object of the scenery, each under the keystring it had when added,
    // in the order of addition (the order of drawing, listing and writing).
    ObjectCollection objects;
    // The collection's change count when the taxiway network was last
    // prepared with every segment end linked; unset while a preparation is
    // due (a re-link in place after an edit unsets it).
    std::optional<uint64_t> TaxiNetworkLinkedAt;

    // Project values
    QString Author;
    QString name;
    QString description;
    QString BGLDirectory; // where this scenery's compiled files go
    AirportDistanceClass range;
    double LatRange = 0.25;

    // The project's own flatten area and exclusion rectangle (older project
    // files). The corner collections are keyed "1".."4" and "1", "2": element
    // k holds key k, element 0 is not used.
    int16_t FlattenFlag = 0;
    std::array<LatLonClass, 5> FlatLat;
    std::array<LatLonClass, 5> FlatLon;
    double flatElev = 0;
    int16_t flatElevUnit = 0;
    int16_t ExcludeFlag = 0;
    std::array<LatLonClass, 3> ExclLat;
    std::array<LatLonClass, 3> ExclLon;
    int16_t ExObjects = 0;
    int16_t ExVors = 0;
    int16_t ExNDBS = 0;
    int16_t ExAll = 0;
    QString Group; // group name read from older project files

    // Include files of the generated scenery. The macro collections are keyed
    // "1".."12": element k holds key k, element 0 is not used.
    QString IncludeXMLFilename;
    int16_t IncludeMacroCount = 0;
    std::array<QString, 13> IncludeMacroNames;
    std::array<QString, 13> IncludeMacroParams;
};

} // namespace vmk
