#pragma once

#include "core/guid_value.h"
#include "core/pooled_word.h"
#include "taxiways/taxi_words.h"

#include <QString>
#include <cstdint>

namespace vmk {

// The record of one taxiway segment, an edge of an airport's taxiway network
// from a taxiway point to another, or to a parking spot for the type
// "PARKING"; also the element of an older taxi path's segment list. The GUIDs
// are the links; the indexes and coordinates are caches of the named ends,
// refreshed by UpdateTaxiSegments. A value; defaults are those of a new segment.
struct TaxiSegmentStruct {
    // The small numbers and words sit in pairs: an airport holds tens of
    // thousands of segments, and a lone one would pad its neighbour out to
    // eight bytes. The words (PooledWord) read as texts.
    int32_t StartIndex = 0; // Index of the start point (cached)
    int32_t EndIndex = 0;   // Index of the end point or parking spot (cached)
    GuidValue StartGUID;    // GUID of the start point
    GuidValue EndGUID;      // GUID of the end point, or of a parking spot for "PARKING"
    double StartX = 0;      // cached map positions of the ends, metres
    double StartY = 0;
    double EndX = 0;
    double EndY = 0;
    double Width = 10;
    PooledWord Type = taxiWords::kTaxi; // TAXI, PATH, PARKING, RUNWAY or CLOSED
    PooledWord WidthUnit = taxiWords::kMetres;
    int32_t WeightLimit = 500000; // pounds
    int32_t NameIndex = 0;        // 1-based position of Name in the airport's taxiway names
    PooledWord Surface = taxiWords::kAsphalt;
    PooledWord Name = taxiWords::kNameA; // taxiway name, one word
    int16_t CenterLineLighted = 1;
    int16_t CenterLine = 1; // also drawn on the map when 1
    int16_t RightEdgeLighted = 1;
    int16_t LeftEdgeLighted = 1;
    PooledWord RightEdge = taxiWords::kSolid; // NONE, SOLID, DASHED or SOLID_DASHED
    PooledWord LeftEdge = taxiWords::kSolid;
    int16_t DrawDetail = 0;  // kept in the project file only
    int16_t DrawSurface = 0; // kept in the project file only
    int16_t active = -1;
    int16_t displaylayer = 4;    // stored only: the property reads the layer by type
    PooledWord RunwayNumber;     // "RUNWAY": "01".."36" or a compass word
    PooledWord RunwayDesignator; // "RUNWAY": NONE, CENTER, LEFT, RIGHT or WATER
    int32_t DisplayColor = 0;    // line colour of a "TAXI" segment
    int32_t FillColor = 0;       // kept in the project file only
    QString ICAOIdent;
    QString Comment;
};

// The taxiway segment edit record.
extern TaxiSegmentStruct gTaxiSegmentStruct;

} // namespace vmk
