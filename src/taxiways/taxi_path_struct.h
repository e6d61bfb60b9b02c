#pragma once

#include "taxiways/taxi_point_struct.h"
#include "taxiways/taxi_segment_struct.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vmk {

// The record of one older taxi path: a polyline of points with one segment
// record per leg. Points and legs are numbered from 1: Points[i - 1] is point
// i and Segments[j - 1] is leg j, which always joins point j and point j + 1.
// The vectors may hold more entries than NumPoints (a file may name points out
// of order); only points 1..NumPoints and legs 1..NumPoints - 1 are in use.
// A value: copying it copies every point and leg.
struct TaxiStruct {
    int16_t active = -1;
    int16_t displaylayer = 4;
    int32_t DisplayColor = 0;  // colour of the leg lines
    int32_t FillColor = 0;     // kept and saved only
    int32_t SelectedPoint = 0; // 1-based; 0 = no point selected yet
    QString ICAOIdent;
    QString Comment;
    std::vector<TaxiPointStruct> Points = std::vector<TaxiPointStruct>(2);
    int32_t NumPoints = 2;
    std::vector<TaxiSegmentStruct> Segments = std::vector<TaxiSegmentStruct>(1);
};

// The highest point or leg number a project file may give a path; larger
// numbers are refused, so a broken file cannot make the program allocate
// without bound.
constexpr int32_t kMaxTaxiPathPoints = 32767;

// Point i (1-based) of the path, made when missing.
TaxiPointStruct& pathPoint(TaxiStruct& path, int32_t i);
// Leg j (1-based) of the path, made when missing.
TaxiSegmentStruct& pathSegment(TaxiStruct& path, int32_t j);
// Every leg j of 1..NumPoints - 1 exists (a missing one is a copy of the last
// leg the path has, or a default leg) and names points j and j + 1.
void completePathSegments(TaxiStruct& path);

// The older taxi path edit record (frmTaxi and the conversion).
extern TaxiStruct gTaxiStruct;

} // namespace vmk
