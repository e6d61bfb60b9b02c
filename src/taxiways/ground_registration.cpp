/*
 * Makes start positions, fuel areas and helipads known to the program. A table of kinds goes to
 * the scenery registry row by row, then each kind gets a selection list and a function that turns
 * one object into a row of that list. The kind words "Position", "Fuel" and "Helipad" tie the two
 * halves together, so a word changed in one place must change in the others.
 */
#include "taxiways/ground_registration.h"

#include "core/numbers.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/selection_list_kinds.h"
#include "taxiways/fuel_area.h"
#include "taxiways/helipad.h"
#include "taxiways/start_position.h"

namespace vmk {

namespace {

void registerSelectionLists() {
    // Titles and row texts pair up by place: a column added here needs its text at the same place
    // in the row reader below.
    registerSelectionList(
        QStringLiteral("Position"), QStringLiteral("Initial location selection"),
        {QStringLiteral("Name"), kDisplayLayerColumn, kActiveColumn, kCommentColumn});
    addSelectionRowReader(QStringLiteral("Position"),
                          recordRowReader<PositionClass>([](PositionClass&) {
                              // The texts come from the edit record, not from the object handed
                              // in, so the record must hold that object's values before this runs.
                              const PositionStruct& s = gPositionStruct;
                              // A start has no name of its own: its runway names it.
                              QString name = s.Type + QLatin1Char(' ') + s.Number;
                              // The designator follows the number without a blank: number 27 with
                              // designator LEFT ends the name in "27LEFT", while NONE leaves it at
                              // "27".
                              if (s.Designator != QLatin1String("NONE"))
                                  name += s.Designator;
                              return QStringList{name, QString::number(s.displaylayer),
                                                 yesNoText(s.active != 0), s.Comment};
                          }));
    registerSelectionList(QStringLiteral("Fuel"), QStringLiteral("Fuel area selection"),
                          {kDisplayLayerColumn, kActiveColumn, kCommentColumn});
    addSelectionRowReader(QStringLiteral("Fuel"),
                          recordRowReader<FuelAreaClass>([](FuelAreaClass&) {
                              const FuelAreaStruct& s = gFuelAreaStruct;
                              return QStringList{QString::number(s.displaylayer),
                                                 yesNoText(s.active != 0), s.Comment};
                          }));
    registerSelectionList(QStringLiteral("Helipad"), QStringLiteral("Helipad selection"),
                          {kAirportColumn, QStringLiteral("Type"), QStringLiteral("Elev"),
                           kDisplayLayerColumn, kActiveColumn, kCommentColumn});
    addSelectionRowReader(QStringLiteral("Helipad"),
                          recordRowReader<HelipadClass>([](HelipadClass& pad) {
                              const HelipadStruct& s = gHelipadStruct;
                              // Six texts for the six columns above. The active state is asked of
                              // the pad itself; the others are read from the edit record.
                              return QStringList{s.ICAOIdent,
                                                 s.Type,
                                                 measureText(s.Altitude.Number, s.Altitude.unit),
                                                 QString::number(s.displaylayer),
                                                 yesNoText(pad.active()),
                                                 s.Comment};
                          }));
}

} // namespace

// Each counter is a pointer to a member, so one row serves whichever scenery model is at hand.
// Helipads start on layer 3, the other two on layer 7.
void registerGroundKinds() {
    using M = SceneryModelClass;
    // class, otypes, counter, default layer, ICAO ident in the key, section words, maker
    const SceneryKind kinds[] = {
        {"PositionClass",
         {"Position"},
         &M::nPositions,
         7,
         false,
         {"POSITION"},
         makeObject<PositionClass>},
        {"FuelAreaClass", {"Fuel"}, &M::nFuel, 7, false, {"FUEL"}, makeObject<FuelAreaClass>},
        {"HelipadClass",
         {"Helipad"},
         &M::nHelipad,
         3,
         false,
         {"HELIPAD"},
         makeObject<HelipadClass>},
    };
    for (const SceneryKind& kind : kinds)
        registerSceneryKind(kind);
    registerSelectionLists();
}

} // namespace vmk
