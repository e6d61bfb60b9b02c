#pragma once

#include <QString>

namespace vmk {

class GeneratedSource;
class SceneryModelClass;
struct RunwayStruct;

// The BGLComp XML of a runway record. Every line ends in CR LF and its
// leading blanks are part of the text. Headings are true headings (the
// current airport's magnetic variation taken off); altitudes are the current
// airport's plus the runway's elevation above the ground.

// The Runway element: markings, lights, offset thresholds, blast pads and
// overruns, approach lights, VASI, the Ils element of each active ILS of the
// runway and, when the runway has start positions, its two RunwayStart
// elements. The record's latitude, longitude and UTM are computed afresh
// from its map position on the way.
QString RunwayElementXML(RunwayStruct& runway, SceneryModelClass& scenery);
// The same element added to the end of a generated source.
void AppendRunwayElement(GeneratedSource& out, RunwayStruct& runway, SceneryModelClass& scenery);

// The Marker elements of the marker beacons of both ILS of the runway (the
// primary end's first, inner to outer), whether or not the ILS is active; the
// empty text when no beacon has a distance.
QString RunwayMarkersXML(const RunwayStruct& runway, SceneryModelClass& scenery);
void AppendRunwayMarkers(GeneratedSource& out, const RunwayStruct& runway,
                         SceneryModelClass& scenery);

} // namespace vmk
