#pragma once

#include "airport/airport_object_list.h"
#include "airport/comm.h"
#include "airport/edge_light.h"
#include "airport/fuel.h"
#include "core/coordinate_types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

// The airport record shared by an airport object, its editor, the generator
// and the importer. A value: copying it copies its lists (the object list
// only points at the document's objects). Flags hold -1 or 0 (1 when set from
// a check box); any non-zero value counts as set. Defaults are those of a new
// airport.
struct AirportStruct {
    int16_t active = -1; // 0: neither the airport nor its objects are compiled
    int16_t displaylayer = 2;
    int32_t DisplayColor = 0;
    int32_t FillColor = 0;
    double posX = 0; // reference point, map metres
    double posY = 0;
    UTMCoordClass utm;
    LatLonClass latitude;
    LatLonClass longitude;
    AltitudeClass altitude;
    double MagVar = 0; // degrees, east negative
    QString Comment;   // kept in the project file only
    QString Region;
    QString Country;
    QString State;
    QString City;
    QString Name;
    QString ICAOIdent;
    // Set exactly when one of the eight flags after it is set.
    int16_t DeleteAirport = 0;
    int16_t DeleteApproaches = 0;
    int16_t DeleteApronLights = 0; // kept in the project file, never written to the XML
    int16_t DeleteAprons = 0;
    int16_t DeleteFrequencies = 0;
    int16_t DeleteHelipads = 0;
    int16_t DeleteRunways = 0;
    int16_t DeleteStarts = 0;
    int16_t DeleteTaxiways = 0;
    // Every radio frequency in list order, two of one type included.
    QList<CommClass> Frequencies;
    AltitudeClass TowerAltitude; // Number 0: the airport has no tower
    double TowerX = 0;           // map metres; only older project files set them
    double TowerY = 0;
    LatLonClass TowerLatitude;
    LatLonClass TowerLongitude;
    // A taxi segment names its taxiway by a 1-based position in this list.
    QStringList TaxiwayNames;
    // The key each name was filed under by the XML import (its index
    // attribute), position by position; "" for a name added otherwise. A list
    // shorter than TaxiwayNames leaves the names past its end without a key.
    QStringList TaxiwayNameKeys;
    AirportObjectList AirportObjects;
    QList<FuelClass> Services;
    QList<EdgeLightClass> EdgeLights;
};

// The current airport: the one new airport objects belong to, and the
// airport editor's edit record.
extern AirportStruct gAirportStruct;

// Clears the current airport record for a new file or an import: its position,
// its altitude (0 "FT" "MSL") and its city, country, name, ICAO ident, region
// and state. Its other fields keep their values.
void ResetAirportStruct();

// Sets the master deletion flag exactly when one of the eight flags after it is set.
void updateDeleteAirport(AirportStruct& airport);

} // namespace vmk
