#pragma once

#include "taxiways/taxi_parking_struct.h"
#include "taxiways/taxi_point_struct.h"
#include "taxiways/taxi_segment_struct.h"

#include <QString>

namespace vmk {

class GeneratedSource;
class SceneryModelClass;

// The elements the taxiway kinds write inside their airport's element. Each
// works on a copy of the record: the latitude and longitude written are those
// of the record's map position, the record itself is not changed. Each element
// comes as a text (the editors' preview) or is added to the end of a generated
// source (the document); both are put down by the same writer.

// "   <TaxiwayPoint  index = ..  type = ..  orientation = .." CR LF
// "      lat = ..  lon = ../>" CR LF
QString taxiwayPointElement(const TaxiPointStruct& record, SceneryModelClass& nScenery);
void appendTaxiwayPointElement(GeneratedSource& out, const TaxiPointStruct& record,
                               SceneryModelClass& nScenery);

// The TaxiwayPath element with the cached end indexes and the width in
// metres. Paths of the types TAXI, PATH, PARKING and CLOSED carry the name
// index; RUNWAY paths carry the runway number and designator ("NONE" when
// blank) instead. A path of any other type (only a file or an import brings
// one) is closed after its weight limit.
QString taxiwayPathElement(const TaxiSegmentStruct& record);
void appendTaxiwayPathElement(GeneratedSource& out, const TaxiSegmentStruct& record);

// The TaxiwayParking element; airlineCodes only when not blank.
QString taxiwayParkingElement(const TaxiParkingStruct& record, SceneryModelClass& nScenery);
void appendTaxiwayParkingElement(GeneratedSource& out, const TaxiParkingStruct& record,
                                 SceneryModelClass& nScenery);

} // namespace vmk
