#pragma once

#include "core/guid_value.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct AirportStruct;

// The upkeep of the taxiway network's links. A segment names its ends by GUID
// (a taxi point at the start; at the end a parking spot for the type "PARKING",
// else a taxi point) and keeps a cache of each end's Index and map position.
// GUID lookups take the first object of the right kind in collection order
// whose GUID equals the text exactly (an empty GUID never matches) and are not
// limited to one airport; index lookups take the first object of the right
// kind of the given airport with that Index. The routines read and change the
// objects' own records; they leave the shared edit records alone.

// Index of the first taxi point (parking spot) with the GUID, its position in
// X, Y and its key in key; -1, the outputs unchanged, when there is none.
int32_t FindTaxiPointByGUID(const GuidValue& guid, const SceneryModelClass& scenery, double& X,
                            double& Y, QString& key);
int32_t FindTaxiParkingByGUID(const GuidValue& guid, const SceneryModelClass& scenery, double& X,
                              double& Y, QString& key);
// GUID of the first taxi point (parking spot) of the airport (exact ident)
// with the Index, its position in X, Y; empty when there is none.
GuidValue FindTaxiPointByIndex(const SceneryModelClass& scenery, int32_t index,
                               const QString& ident, double& X, double& Y);
GuidValue FindTaxiParkingByIndex(const SceneryModelClass& scenery, int32_t index,
                                 const QString& ident, double& X, double& Y);

// The Index a new taxi point (parking spot) of the airport takes: one more
// than the highest of the airport's points (spots), 1 when it has none.
int32_t nextTaxiPointIndex(const SceneryModelClass& scenery, const QString& ident);
int32_t nextTaxiParkingIndex(const SceneryModelClass& scenery, const QString& ident);
// While a project file is read into the document, the numbers come from the
// load's own tally of the objects filed so far.

// Re-links every segment of every airport: each end by its GUID, else by its
// cached index within the segment's airport (the GUID found there replacing
// the stale one), and refreshes the cached indexes and positions. An end that
// resolves to nothing is reported ("Bad Taxipoint Definition", OK goes on with
// that end as it was, Cancel stops at once, the segment in hand unchanged).
// An edit re-links in place through this, which also leaves the next
// generation to prepare the network in full (see ConvertTaxiwaysToNetwork).
void UpdateTaxiSegments(SceneryModelClass& scenery);
// The same re-link; true when it linked every end without a box.
bool relinkTaxiSegments(SceneryModelClass& scenery);

// Splits the segment filed under the key at the midpoint of its cached ends
// with a new taxi point P: the segment runs on to P, a new segment with all
// its attributes runs from P to its former end. P and the new segment belong
// to the split segment's airport, are numbered within it and filed under
// their keys. The first half of a "PARKING" segment ends at a taxi point and
// becomes a "TAXI" segment. A failing step is reported and the others run.
void SplitTaxiSegments(SceneryModelClass& scenery, WindowClass& window, const QString& key);

// The 1-based position of the name in the taxiway-name list of the airport
// with the ident (the current airport's record when it is that airport), the
// name appended there when missing. 0 for a blank ident or on a failure, -1
// when no airport has the ident. No other airport's record is touched.
int32_t GetTaxiNameIndex(const QString& ident, const QString& name, SceneryModelClass& scenery);

// NameIndex of every segment of the current airport from its Name, names
// missing from the airport's list appended in segment order. The caller makes
// the airport current first.
void AssignTaxiNameIndexes(SceneryModelClass& scenery);
// The same for the current airport's segments already gathered (objects that
// are not segments are passed over).
void AssignTaxiNameIndexes(const QList<SceneryObject*>& segments);

// The ends of these segments that name no object of the right kind (a parking
// spot for a PARKING end, else a taxi point) anywhere in the document. One
// walk of the document, however many segments.
int countUnresolvedTaxiLinks(const SceneryModelClass& scenery,
                             const QList<SceneryObject*>& segments);

// Name of every segment of the current airport from the current airport's
// name stored under the key that is its NameIndex in decimal (the keys the XML
// import gives names). A segment whose key is missing (a RUNWAY path has no
// name) keeps its name, and the others are still named.
void AssignTaxiSegmentNames(SceneryModelClass& scenery);
// The same for the segments given (objects that are not segments are passed
// over): an import names an airport's segments without a walk of the document.
void AssignTaxiSegmentNames(const QList<SceneryObject*>& segments);

// Both GUIDs and the cached positions of every segment from its cached
// indexes (after an XML import). An end not found gets an empty GUID and
// keeps its position.
void AssignTaxiSegmentGUIDs(SceneryModelClass& scenery);
// The same for these segments only (those an import has just added; objects
// that are not segments are passed over). An end not found keeps its GUID as
// well as its position, so that a link the segment already had is never lost.
void AssignTaxiSegmentGUIDs(const SceneryModelClass& scenery,
                            const QList<SceneryObject*>& segments);

// Appends a taxiway name to an airport record under a key ("" for none),
// keeping TaxiwayNameKeys in step with TaxiwayNames.
void addTaxiwayName(AirportStruct& airport, const QString& name, const QString& key = QString());

} // namespace vmk
