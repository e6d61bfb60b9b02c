#pragma once

// A document with the airport KSEA, 100 m high, for the ground objects placed
// at one point: start positions, fuel areas and helipads.
#include "airport/drawing_test_support.h"
#include "taxiways/fuel_area.h"
#include "taxiways/helipad.h"
#include "taxiways/start_position.h"
#include "taxiways/taxi_dialog_driver.h"

namespace vmk::test {

// The airport comes from the editors' document, which also holds three
// taxiway points.
class GroundObjectTest : public TaxiDialogTest {
protected:
    void SetUp() override {
        TaxiDialogTest::SetUp();
        gAirportStruct.altitude = {100, QStringLiteral("M"), QStringLiteral("MSL")};
    }

    // An object constructed at the cursor, moved to (x, y) and filed as the
    // map window files a new one.
    template <class Kind> Kind& addAt(double x, double y) {
        auto made = std::make_unique<Kind>();
        made->ConstructObject(*model, window, QString());
        made->MoveObject(x, y, *model, 0, 0);
        Kind* object = made.get();
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return *object;
    }

    QStringList written(SceneryObject& object) {
        QStringList lines;
        object.WriteKRVFile(lines, *model, 0);
        return lines;
    }
    template <class Kind> std::unique_ptr<Kind> readBack(const QStringList& lines) {
        auto object = std::make_unique<Kind>();
        ReadLines(*object, *model, lines);
        return object;
    }
};

} // namespace vmk::test
