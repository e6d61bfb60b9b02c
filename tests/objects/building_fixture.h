#pragma once

// A document in the flat coordinate model with a map window at 1 m a pixel
// whose reference point lies at pixel (100, 100) under the cursor, and the
// building's and helipad's shared records put back after each test.
#include "airport/record_test_support.h"
#include "core/globals.h"
#include "map/window_class.h"
#include "objects/building.h"
#include "taxiways/helipad.h"
#include "taxiways/helipad_struct.h"

#include <functional>

namespace vmk::test {

class BuildingTest : public AirportRecordTest {
protected:
    void SetUp() override {
        AirportRecordTest::SetUp();
        mSavedBuilding = gBuildingStruct;
        mSavedHelipad = gHelipadStruct;
        gCancelFlag = 0;
        window.xloc = 100;
        window.yloc = 100;
        window.ZoomMPerPixel = 1;
        window.Cursor_X = 100;
        window.Cursor_Y = 100;
        window.Colors.clrBuilding = 0x808080;
        window.Colors.clrAdvBldgFill = 0x0000C0;
        window.Colors.clrBackground = 0xFFFFFF;
        window.Colors.clrSelected = 0x00FF00;
    }
    void TearDown() override {
        model->objects.Clear();
        gBuildingStruct = mSavedBuilding;
        gHelipadStruct = mSavedHelipad;
        gCancelFlag = 0;
        AirportRecordTest::TearDown();
    }

    // A new building filed in the document, its record filled by fill.
    BuildingClass& add(const std::function<void(BuildingStruct&)>& fill = {}) {
        auto made = std::make_unique<BuildingClass>();
        made->ConstructObject(*model, window, QString());
        if (fill)
            fill(made->record());
        BuildingClass* object = made.get();
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return *object;
    }
    // The building's roof pad switched on, as the editor's check box does.
    static void putPadOnRoof(BuildingClass& building, SceneryModelClass& scenery) {
        building.roofHelipad()->setActive(true);
        building.InitializeObject(scenery);
    }
    QStringList written(SceneryObject& object, int16_t mode = 0) {
        QStringList lines;
        object.WriteKRVFile(lines, *model, mode);
        return lines;
    }
    // A fresh building that read the lines, as the project reader makes it.
    std::unique_ptr<BuildingClass> readBack(const QStringList& lines) {
        auto back = std::make_unique<BuildingClass>();
        back->ConstructObject(*model, window, QString());
        ReadLines(*back, *model, lines);
        return back;
    }

    WindowClass window;

private:
    BuildingStruct mSavedBuilding;
    HelipadStruct mSavedHelipad;
};

// A building unlike the defaults in every value the file keeps.
inline void distinctBuilding(BuildingStruct& s) {
    s.active = 0;
    s.displaylayer = 7;
    s.displayColor = 123456;
    s.fillColor = -5;
    s.latitude = Degrees(47.5012345678, "LAT");
    s.longitude = Degrees(8.4987654321, "LON");
    s.ICAOIdent = QStringLiteral("LSZH");
    s.floors = 12;
    s.length = 40;
    s.width = 18;
    s.pitch = 1.25;
    s.bank = -2.5;
    s.typeCode = QStringLiteral("01010");
    s.comment = QStringLiteral("Hangar; north side");
    s.detail = 3;
    s.altitude = {1.5, QStringLiteral("KM"), QStringLiteral("MSL")};
    s.heading = 123.456789;
    s.buildingType = kPyramidalBuilding;
    s.sides = 6;
    s.roofType = kSlantRoof;
    s.topSizeX = 12.5;
    s.topSizeZ = 7.25;
    for (int i = 0; i < kBuildingLevels; ++i)
        s.levels[i] = {10 + i, 2.5F + static_cast<float>(i), static_cast<int16_t>(100 + i),
                       static_cast<int16_t>(200 + i), static_cast<int16_t>(-300 - i)};
}

} // namespace vmk::test
