#pragma once

#include <QStringList>

namespace vmk {

class SceneryModelClass;

// The frame's Airport Data submenu for the document: its airports by ICAO
// ident in collection order, the first checked and made the current airport
// (its record in gAirportStruct), then "<new>", which stays on offer so that
// a further airport can always be made. A document without airports shows
// "<new>" alone, unchecked, and no airport of another document stays current.
// Without a frame only the current airport is chosen.
void LoadAirportMenu(SceneryModelClass& nScenery);

// The items of that submenu (empty for a document without airports); makes
// the document's first airport current as LoadAirportMenu does.
QStringList airportMenuItems(SceneryModelClass& nScenery);

} // namespace vmk
