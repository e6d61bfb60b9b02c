#pragma once

#include <QString>
#include <utility>

namespace vmk {

class AirportClass;
class SceneryModelClass;
class SceneryObject;

// The routines around the current airport (gCurrentAirport, whose record is in
// gAirportStruct; airport/airport.h): choosing it by ident, moving an airport's
// objects, finding an airport's position.

// True when the current airport is an object of this document.
bool isCurrentAirportOf(const SceneryModelClass& scenery);

// gAirportStruct back into the current airport / the current airport's record
// into gAirportStruct. Without a current airport they fail with the
// object-not-set error (the caller's error handling decides).
void writeBackCurrentAirport();
void reloadCurrentAirport();

// Makes the airport current: the current record goes back into its own
// airport first (when there is one), then the airport's record is loaded.
void makeAirportCurrent(AirportClass& airport);

// Makes the airport with this ident (exact text) the current airport. An ident
// that is empty after trimming instead receives the current airport's ident.
// The ident of this document's current airport: nothing happens. No airport of
// the document has it: nothing changes. Otherwise the current record goes back
// into its own airport first (when there is one), then the airport found
// becomes current and its record is loaded. An airport of another document is
// never taken for this document's.
void SelectAirportByICAO(QString& ident, SceneryModelClass& scenery);

// Moves every object of the airport (exact ident) by the offset in map metres,
// all its points at once; a blank ident moves nothing.
void MoveAirportObjects(SceneryModelClass& scenery, const QString& ident, double offsetX,
                        double offsetY);

// Map X and Y of the reference point of the first airport with this ident;
// (0, 0) when the ident is blank or no airport has it.
std::pair<double, double> GetAirportPosition(const QString& ident,
                                             const SceneryModelClass& scenery);

// True for an airport object (otype "Airport").
bool isAirportObject(const SceneryObject* object);

} // namespace vmk
