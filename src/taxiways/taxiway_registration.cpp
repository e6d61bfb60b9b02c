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
        SetShiftRotateRule(QString::fromLatin1(word), MovePointObject);
    SetShiftRotateRule(QStringLiteral("Helipad"), MovePointObjectAndTurn);
    // Segments follow their end points when they are re-linked after the move.
    SetShiftRotateRule(QStringLiteral("TaxiSegment"), KeepInPlace);
    SetSceneryMoveStep(SceneryMoveStage::After, kKind, UpdateTaxiSegments);
}

void setProjectFileSteps() {
    SetLoadStartStep(kKind, ForgetLoadingTaxiNumbers);
    // Older taxiway paths become taxiway points and segments, and the
    // segments' cached ends (not kept in the file) are linked again.
    SetLoadFinishStep(
        {kKind, QStringLiteral("Updating Taxiways...."),
         [](SceneryModelClass& scenery, WindowClass&) { ConvertTaxiwaysToNetwork(scenery); }});
    // Older taxiway paths are written as taxiway points and segments, and the
    // segments' indexes, written from their links, are refreshed first.
    SetSaveStartStep(kKind, ConvertTaxiwaysToNetwork);
}

} // namespace

void RegisterTaxiwayKinds() {
    RegisterObjectClass(QStringLiteral("TaxiPointClass"), MakeObject<TaxiPointClass>);
    RegisterObjectClass(QStringLiteral("TaxiSegmentClass"), MakeObject<TaxiSegmentClass>);
    RegisterObjectClass(QStringLiteral("TaxiParkingClass"), MakeObject<TaxiParkingClass>);
    RegisterObjectClass(QStringLiteral("TaxiClass"), MakeObject<TaxiClass>);
    setMoveRules();
    setProjectFileSteps();
}

} // namespace vmk
