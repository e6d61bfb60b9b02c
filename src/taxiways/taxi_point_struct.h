#pragma once

#include "core/coordinate_types.h"
#include "core/guid_value.h"
#include "core/pooled_word.h"
#include "taxiways/taxi_words.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The record of one taxiway point, a node of an airport's taxiway network;
// also the element of an older taxi path's point list. A value: copying it
// copies everything. Defaults are those of a new point.
struct TaxiPointStruct {
    int16_t active = -1; // generated and drawn normally
    int16_t displaylayer = 4;
    int32_t DisplayColor = 0; // outline of the dot
    int32_t FillColor = 0;    // kept in the project file only
    double posX = 0;          // map metres east of the reference point (the master position)
    double posY = 0;          // map metres north
    LatLonClass latitude;     // derived from posX/posY
    LatLonClass longitude;
    UTMCoordClass utm;
    PooledWord Type = taxiWords::kNormal;         // NORMAL, HOLD_SHORT or ILS_HOLD_SHORT
    PooledWord Orientation = taxiWords::kForward; // FORWARD or REVERSE
    QString Comment;
    // The point's number within its airport: unique there, never reused by
    // renumbering; the XML and the segments' cached indexes name it.
    int32_t Index = 0;
    // The point's identity, by which segments link to it; never empty for a
    // point of a document.
    GuidValue GUID;
    QString ICAOIdent;
};

// The taxiway point edit record: the editor, the generator and the importer
// work on it.
extern TaxiPointStruct gTaxiPointStruct;

} // namespace vmk
