/*
 * Enters the taxiway kinds in the document core's tables, which later call back into the functions
 * given here. registerTaxiwayKinds is the single entry point: it registers the classes first, then
 * the selection lists, the shift-and-rotate rules and the load and save steps. Points, signs and
 * aprons move by themselves, while segments are linked again to their ends once the move is done.
 * The apron and sign callbacks work on the shared records gApronStruct and gTaxiSignStruct, so
 * what those hold changes from one object to the next.
 */
#include "taxiways/taxiway_registration.h"

#include "core/project_file_steps.h"
#include "core/scenery_model.h"
#include "core/section_factory.h"
#include "core/selection_list_kinds.h"
#include "core/shift_rotate.h"
#include "taxiways/apron.h"
#include "taxiways/ground_registration.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_path_conversion.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"
#include "taxiways/taxi_sign.h"

namespace vmk {

namespace {

// The one key under which the move, load and save steps below are registered.
const QString kKind = QStringLiteral("taxiways");

// Every vertex of an apron is shifted and turned, its latitude and longitude
// following.
void shiftRotateApron(SceneryObject& object, const ShiftRotateMove& move,
                      SceneryModelClass& scenery) {
    // The vertices are edited in the shared gApronStruct, so the order matters. Without this
    // transfer the move would hit whichever apron was there last, and without the transfer back it
    // would be lost.
    object.TransferToStruct();
    shiftRotateVertices(move, scenery, gApronStruct.Points, usedApronVertices(gApronStruct));
    object.TransferFromStruct();
    // Comes after the transfer back, so that the object is initialized from the moved vertices.
    object.InitializeObject(scenery);
}

void setMoveRules() {
    // TaxiSign, TaxiPoint and TaxiPark are type words from the kinds table in
    // registerTaxiwayKinds; a word changed there has to be changed here too, or its rule no longer
    // applies.
    for (const char* word : {"Fuel", "Position", "TaxiSign", "TaxiPoint", "TaxiPark"})
        setShiftRotateRule(QString::fromLatin1(word), movePointObject);
    setShiftRotateRule(QStringLiteral("Helipad"), movePointObjectAndTurn);
    // Segments follow their end points when they are re-linked after the move.
    setShiftRotateRule(QStringLiteral("TaxiSegment"), keepInPlace);
    setShiftRotateRule(QStringLiteral("Apron"), shiftRotateApron);
    // In the After stage the taxi points already stand at their new places. Linked any earlier,
    // the segments would take over the old positions.
    setSceneryMoveStep(SceneryMoveStage::After, kKind, UpdateTaxiSegments);
}

// The same conversion serves both directions, run when a load finishes and when a save starts. The
// load step is also handed the window, which its lambda ignores because the conversion needs only
// the scenery.
void setProjectFileSteps() {
    // Older taxiway paths become taxiway points and segments, and the
    // segments' cached ends (not kept in the file) are linked again.
    setLoadFinishStep(
        {kKind, QStringLiteral("Updating Taxiways...."),
         [](SceneryModelClass& scenery, WindowClass&) { ConvertTaxiwaysToNetwork(scenery); }});
    // Older taxiway paths are written as taxiway points and segments, and the
    // segments' indexes, written from their links, are refreshed first.
    setSaveStartStep(kKind, ConvertTaxiwaysToNetwork);
}

// Each list gets its type word, title and column headings. Signs and aprons also get a row reader
// here, whose cells must come in the same number and order as the headings, since nothing else
// ties a value to its column.
void registerSelectionLists() {
    registerSelectionList(QStringLiteral("TaxiPoint"), QStringLiteral("Taxiway Points selection"),
                          {kAirportColumn, QStringLiteral("Latitude"), QStringLiteral("Longitude"),
                           QStringLiteral("Type"), QStringLiteral("Orientation"),
                           kDisplayLayerColumn, kActiveColumn, kCommentColumn});
    registerSelectionList(
        QStringLiteral("TaxiSegment"), QStringLiteral("Taxiway Segments selection"),
        {kAirportColumn, QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Type"),
         QStringLiteral("Surface"), QStringLiteral("Width"), kDisplayLayerColumn, kActiveColumn,
         kCommentColumn});
    registerSelectionList(
        QStringLiteral("TaxiPark"), QStringLiteral("Taxiway Parking Area selection"),
        {kAirportColumn, QStringLiteral("Name"), QStringLiteral("Number"), QStringLiteral("Type"),
         QStringLiteral("Radius"), QStringLiteral("Airline Codes"), QStringLiteral("Latitude"),
         QStringLiteral("Longitude")});
    registerSelectionList(QStringLiteral("TaxiSign"), QStringLiteral("Taxiway Sign selection"),
                          {kAirportColumn, QStringLiteral("Label"), QStringLiteral("Size"),
                           kDisplayLayerColumn, kActiveColumn});
    // Five cells for the five headings above. The ident, label and size come from the shared
    // record, the layer and active state from the sign itself.
    addSelectionRowReader(
        QStringLiteral("TaxiSign"), recordRowReader<TaxiSignClass>([](TaxiSignClass& sign) {
            const TaxiSignStruct& s = gTaxiSignStruct;
            return QStringList{s.ICAOIdent, s.Label, QString::number(s.Size),
                               QString::number(sign.displaylayer()), yesNoText(sign.active())};
        }));
    registerSelectionList(QStringLiteral("Apron"), QStringLiteral("Airport Aprons Selection"),
                          {kAirportColumn, QStringLiteral("Surface"), kDisplayLayerColumn,
                           kActiveColumn, kCommentColumn});
    // Unlike the sign's reader, this one takes the layer and active state from the record too,
    // where active is a number and is therefore compared with 0.
    addSelectionRowReader(QStringLiteral("Apron"), recordRowReader<ApronClass>([](ApronClass&) {
                              const ApronStruct& s = gApronStruct;
                              return QStringList{s.ICAOIdent, s.Surface,
                                                 QString::number(s.displaylayer),
                                                 yesNoText(s.active != 0), s.Comment};
                          }));
    registerSelectionList(
        QStringLiteral("RoadTaxi"), QStringLiteral("Road/Taxi selection"),
        {QStringLiteral("Type"), kDisplayLayerColumn, kActiveColumn, kCommentColumn});
}

} // namespace

// Each row of the table ties a class to its type word, its counter in the scenery and its default
// layer. Several section words may lead to one class: APRON, POLYGON and POLYGONE all make an
// ApronClass, counted in nAprons and put on layer 1 by default. A new taxiway class needs a row
// here, and a move rule and selection list above if it is to have them.
void registerTaxiwayKinds() {
    using M = SceneryModelClass;
    // class, otypes, counter, default layer, ICAO ident in the key, section words, maker
    // clang-format off
    const SceneryKind kinds[] = {
        {"TaxiClass", {"Taxiway"}, &M::nTaxi, 4, false, {"TAXI", "ROADTAXI"}, makeObject<TaxiClass>},
        {"TaxiPointClass", {"TaxiPoint"}, &M::nTaxiPoints, 4, true, {"TAXIPOINT"},
         makeObject<TaxiPointClass>},
        {"TaxiSegmentClass", {"TaxiSegment"}, &M::nTaxiSegments, 4, true, {"TAXISEGMENT"},
         makeObject<TaxiSegmentClass>},
        {"TaxiParkingClass", {"TaxiPark"}, &M::nTaxiPark, 6, true, {"TAXIPARK"},
         makeObject<TaxiParkingClass>},
        {"TaxiSignClass", {"TaxiSign"}, &M::nTaxiSigns, 8, true, {"TAXISIGN"},
         makeObject<TaxiSignClass>},
        {"ApronClass", {"Apron"}, &M::nAprons, 1, true, {"APRON", "POLYGON", "POLYGONE"},
         makeObject<ApronClass>},
    };
    // clang-format on
    for (const SceneryKind& kind : kinds)
        registerSceneryKind(kind);
    registerSelectionLists();
    setMoveRules();
    setProjectFileSteps();
    // Brings in the ground kinds as well, so the one start-up call covers them.
    registerGroundKinds();
}

} // namespace vmk
