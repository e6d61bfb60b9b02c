#include "airport/airport_registration.h"

#include "airport/airport.h"
#include "airport/airport_selection_rows.h"
#include "airport/airport_struct.h"
#include "airport/atis.h"
#include "airport/atis_struct.h"
#include "airport/ils.h"
#include "airport/ils_struct.h"
#include "airport/ndb.h"
#include "airport/ndb_struct.h"
#include "airport/record_interpreter.h"
#include "airport/runway.h"
#include "airport/runway_struct.h"
#include "airport/scenery_completion.h"
#include "airport/vor.h"
#include "airport/vor_struct.h"
#include "core/coordinates.h"
#include "core/project_file_steps.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/shift_rotate.h"

namespace vmk {

namespace {

const QString kKind = QStringLiteral("airport");

// ---- How the airport kinds move with the whole scenery ----

void moveAirport(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    AirportStruct& s = gAirportStruct;
    shiftRotateGeoPoint(move, nScenery, {s.posX, s.posY, s.latitude, s.longitude, &s.utm});
    for (EdgeLightClass& light : s.EdgeLights)
        shiftRotateGeoPoint(move, nScenery,
                            {light.posX, light.posY, light.latitude, light.longitude, &light.utm});
    object.TransferFromStruct();
    object.InitializeObject(nScenery);
}

void moveRunway(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    RunwayStruct& s = gRunwayStruct;
    shiftRotateGeoPoint(move, nScenery, {s.posX, s.posY, s.latitude, s.longitude, &s.utm});
    // Only a turn renumbers: a shift alone keeps the numbers the user gave.
    if (reducedAngle(move) != 0) {
        s.Heading = turnHeading(s.Heading, move);
        runwayNumbersForHeading(s.Heading, s.PrimaryNumber, s.SecondaryNumber);
    }
    object.TransferFromStruct();
    // The runway derives its two ILS from its turned geometry here.
    object.InitializeObject(nScenery);
}

void moveILS(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    ILSStruct& s = gILSStruct;
    shiftRotatePoint(move, s.posX, s.posY);
    // The localizer and the glide slope are points of their own: both go with the ILS.
    shiftRotateGeoPoint(move, nScenery, {s.GSX, s.GSY, s.GSLatitude, s.GSLongitude, &s.GSUTM});
    shiftRotateGeoPoint(move, nScenery, {s.LocX, s.LocY, s.LocLatitude, s.LocLongitude, &s.LocUTM});
    s.Heading = turnHeading(s.Heading, move);
    object.TransferFromStruct();
    object.InitializeObject(nScenery);
}

void moveATIS(SceneryObject& object, const ShiftRotateMove& move, SceneryModelClass& nScenery) {
    object.TransferToStruct();
    ATISStruct& s = gATISStruct;
    shiftRotateGeoPoint(move, nScenery, {s.posX, s.posY, s.latitude, s.longitude, nullptr});
    object.TransferFromStruct();
    object.InitializeObject(nScenery);
}

// The current airport record is the edit record of the airport rule: after
// the run it holds the moved record of the airport that was current before.
void restoreCurrentAirport(SceneryModelClass& nScenery, const AirportStruct& before) {
    for (SceneryObject& object : nScenery.objects) {
        if (auto* airport = dynamic_cast<AirportClass*>(&object);
            airport && airport->record().ICAOIdent == before.ICAOIdent) {
            airport->TransferToStruct();
            return;
        }
    }
    gAirportStruct = before;
}

void setMoveRules() {
    setShiftRotateRule(QStringLiteral("Airport"), moveAirport);
    setShiftRotateRule(QStringLiteral("Runway"), moveRunway);
    setShiftRotateRule(QStringLiteral("ILS"), moveILS);
    setShiftRotateRule(QStringLiteral("VOR"), pointRecordRule(gVORStruct));
    setShiftRotateRule(QStringLiteral("NDB"), pointRecordRule(gNDBStruct));
    setShiftRotateRule(QStringLiteral("ATIS"), moveATIS);
    // The current airport's record is the edit record of the airport rule:
    // it is kept before the move and given back to its own airport after.
    static AirportStruct currentBefore;
    setSceneryMoveStep(SceneryMoveStage::Before, kKind,
                       [](SceneryModelClass&) { currentBefore = gAirportStruct; });
    setSceneryMoveStep(SceneryMoveStage::After, kKind, [](SceneryModelClass& nScenery) {
        restoreCurrentAirport(nScenery, currentBefore);
    });
}

// ---- How the airport kinds read a project file ----

void setProjectFileSteps() {
    // The airports group every other object by their ident while a file is read.
    setProjectLineInterpreter(MemoLigneKrv);
    setLoadStartStep(kKind, [] {
        // Each load starts without a current airport: none of another
        // document's airports can be linked into this one.
        resetCurrentAirport();
        gAirportStruct = AirportStruct{};
    });
    setLoadFinishStep({kKind, QStringLiteral("Reinitializing..."), InitializeScenery});
}

} // namespace

void registerAirportKinds() {
    using M = SceneryModelClass;
    // class, otypes, counter, default layer, ICAO ident in the key, section words, maker
    // clang-format off
    const SceneryKind kinds[] = {
        {"AirportClass", {"Airport"}, &M::nAirport, 2, false, {"AIRPORT", "REFERENCE"},
         makeObject<AirportClass>},
        {"RunwayClass", {"Runway"}, &M::nRunways, 3, true, {"RUNWAY", "PISTE"},
         makeObject<RunwayClass>},
        {"ILSClass", {"ILS"}, &M::nILS, 7, false, {"ILS"}, makeObject<ILSClass>},
        {"VORClass", {"VOR"}, &M::nVor, 7, false, {"VOR"}, makeObject<VORClass>},
        {"NDBClass", {"NDB"}, &M::nNDB, 7, false, {"NDB"}, makeObject<NDBClass>},
        {"ATISClass", {"ATIS"}, &M::nATIS, 7, false, {"ATIS"}, makeObject<ATISClass>},
    };
    // clang-format on
    for (const SceneryKind& kind : kinds)
        registerSceneryKind(kind);
    // The flat model measures from the current airport's reference point.
    setFlatOrigin(gAirportStruct.latitude, gAirportStruct.longitude);
    setMoveRules();
    setProjectFileSteps();
    addAirportSelectionRows();
}

} // namespace vmk
