#pragma once

#include <QString>

namespace vmk {

class GeneratedSource;
class SceneryModelClass;
struct ElementDatum;
struct RunwayStruct;

// The BGLComp XML of a runway record. Every line ends in CR LF and its
// leading blanks are part of the text. Headings are true headings (the
// magnetic variation of the datum's airport taken off); altitudes are that
// airport's plus the runway's elevation above the ground. The texts are
// measured against the current airport.

// The Runway element: markings, lights, offset thresholds, blast pads and
// overruns, approach lights, VASI, the Ils element of each active ILS of the
// runway and, when the runway has start positions, its two RunwayStart
// elements. The record's latitude, longitude and UTM are computed afresh
// from its map position on the way (refreshRunwayLatLon).
QString runwayElementXML(RunwayStruct& runway, SceneryModelClass& scenery);
// The record's latitude, longitude and UTM from its map position.
void refreshRunwayLatLon(RunwayStruct& runway, SceneryModelClass& scenery);
// The element of a record whose latitude and longitude are up to date, added
// to the end of a generated source.
void appendRunwayElement(GeneratedSource& out, const RunwayStruct& runway,
                         SceneryModelClass& scenery, const ElementDatum& datum);

// The Marker elements of the marker beacons of both ILS of the runway (the
// primary end's first, inner to outer), whether or not the ILS is active; the
// empty text when no beacon has a distance.
QString runwayMarkersXML(const RunwayStruct& runway, SceneryModelClass& scenery);
void appendRunwayMarkers(GeneratedSource& out, const RunwayStruct& runway,
                         SceneryModelClass& scenery, const ElementDatum& datum);

} // namespace vmk
