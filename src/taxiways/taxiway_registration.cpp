#include "taxiways/taxiway_registration.h"

#include "core/project_file_steps.h"
#include "core/section_factory.h"
#include "core/shift_rotate.h"
#include "taxiways/taxi_network.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_path.h"
#include "taxiways/taxi_path_conversion.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

namespace vmk {

namespace {

const QString kKind = QStringLiteral("taxiways");

void setMoveRules() {
    for (const char* word : {"Fuel", "Position", "TaxiSign", "TaxiPoint", "TaxiPark"})
        setShiftRotateRule(QString::fromLatin1(word), movePointObject);
    setShiftRotateRule(QStringLiteral("Helipad"), movePointObjectAndTurn);
    // Segments follow their end points when they are re-linked after the move.
    setShiftRotateRule(QStringLiteral("TaxiSegment"), keepInPlace);
    setSceneryMoveStep(SceneryMoveStage::After, kKind, UpdateTaxiSegments);
}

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

} // namespace

void registerTaxiwayKinds() {
    registerObjectClass(QStringLiteral("TaxiPointClass"), makeObject<TaxiPointClass>);
    registerObjectClass(QStringLiteral("TaxiSegmentClass"), makeObject<TaxiSegmentClass>);
    registerObjectClass(QStringLiteral("TaxiParkingClass"), makeObject<TaxiParkingClass>);
    registerObjectClass(QStringLiteral("TaxiClass"), makeObject<TaxiClass>);
    setMoveRules();
    setProjectFileSteps();
}

} // namespace vmk
