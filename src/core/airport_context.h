#pragma once

#include <QString>
#include <utility>

namespace vmk {

class SceneryModelClass;
class SceneryObject;

// The current airport: the airport object whose record is in gAirportStruct.
// New airport objects take its ICAO ident, altitude and magnetic variation,
// and the project reader links objects to it. It always belongs to one
// document: the reference knows which, and gives no airport once that object
// has left its document or the document is gone, so no object is ever linked
// into another document's airport.
class CurrentAirportRef {
public:
    // The current airport object; null when there is none.
    SceneryObject* get() const;
    // The document the current airport belongs to; null when there is none.
    SceneryModelClass* scenery() const;
    bool BelongsTo(const SceneryModelClass& scenery) const;

    // Makes an object of the document current (null: none). The record is not
    // exchanged here: callers transfer it as their step says.
    void set(SceneryObject* airport, SceneryModelClass& scenery);
    void reset();
    // The document is closing: its airport is no longer current.
    void forget(const SceneryModelClass& scenery);

    // The current airport's record into gAirportStruct / gAirportStruct back
    // into the current airport. Without a current airport they fail with an
    // object-not-set error (the caller's error handling decides).
    void TransferToStruct() const;
    void TransferFromStruct() const;

private:
    SceneryObject* mAirport = nullptr;
    SceneryModelClass* mScenery = nullptr;
};

extern CurrentAirportRef gCurrentAirport;

// No current airport and a cleared current-airport record: a load starts.
void ResetCurrentAirport();

// Makes the airport with this ident (exact text) the current airport. An ident
// that is empty after trimming instead receives the current airport's ident.
// The ident of the current airport of this document: nothing happens. No
// airport of the document has it: nothing changes. Otherwise the current
// record goes back into its own airport first (when there is one), then the
// airport found becomes current and its record is loaded.
void SelectAirportByICAO(QString& ident, SceneryModelClass& scenery);

// Moves every object of the airport (exact ident) by the offset in map metres,
// all its points at once; a blank ident moves nothing.
void MoveAirportObjects(SceneryModelClass& scenery, const QString& ident, double offsetX,
                        double offsetY);

// Map X and Y of the reference point of the first airport with this ident;
// (0, 0) when the ident is blank or no airport has it.
std::pair<double, double> GetAirportPosition(const QString& ident, SceneryModelClass& scenery);

// True for an airport object (otype "Airport").
bool IsAirportObject(const SceneryObject* object);

} // namespace vmk
