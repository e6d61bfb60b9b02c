/*
 * Sets up the ground on which scenery object records are made, written and read back. A test files
 * an object in the document through add, which lets a filler set its record, turns it into project
 * lines with written, and makes a second object from such lines with readBack, which stays outside
 * the document. The fillers and their table feed the parameterised tests. SetUp saves or resets
 * the shared tables, drag distance, edit record and cancel flag, and TearDown restores or resets
 * them, so that one test's changes don't reach the next.
 */
#pragma once

// A document in the flat coordinate model with a map window at 1 m a pixel
// whose reference point lies at pixel (100, 100) under the cursor, and the scenery object's
// shared state put back after each test.
#include "airport/record_test_support.h"
#include "core/globals.h"
#include "map/window_class.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_tables.h"

#include <functional>

namespace vmk::test {

constexpr int32_t kOutline = 0x000000;
constexpr int32_t kBackground = 0xFFFFFF;
constexpr int32_t kSelected = 0x00FF00;
constexpr int32_t kMarker = 0x0000FF;

class SceneryObjectTest : public AirportRecordTest {
protected:
    void SetUp() override {
        AirportRecordTest::SetUp();
        mSavedTables = sceneryObjectTables();
        mSavedDragPixels = gDesktop.DragPixels;
        gSceneryObjectStruct = SceneryObjectStruct();
        gCancelFlag = 0;
        window.xloc = 100;
        window.yloc = 100;
        window.ZoomMPerPixel = 1;
        // New objects stand at the reference point.
        window.Cursor_X = 100;
        window.Cursor_Y = 100;
        window.Colors.clr3DObject = kOutline;
        window.Colors.clrBackground = kBackground;
        window.Colors.clrSelected = kSelected;
    }
    void TearDown() override {
        sceneryObjectTables() = mSavedTables;
        gDesktop.DragPixels = mSavedDragPixels;
        gSceneryObjectStruct = SceneryObjectStruct();
        gCancelFlag = 0;
        // The document's objects go before the base class's TearDown, which is called last just as
        // its SetUp is called first.
        model->objects.Clear();
        AirportRecordTest::TearDown();
    }

    // A new object filed in the document, its record filled by fill.
    SceneryObjectClass& add(const std::function<void(SceneryObjectStruct&)>& fill = {}) {
        auto made = std::make_unique<SceneryObjectClass>();
        // ConstructObject comes first, so what fill sets overrides the constructed values.
        // InitializeObject isn't called here: a test that needs the completed state calls it
        // itself.
        made->ConstructObject(*model, window, QString());
        if (fill)
            fill(made->record());
        SceneryObjectClass* object = made.get();
        // The raw pointer is taken before this move, which empties made. The document holds the
        // object from the next line on, so the reference returned is good only until the
        // document's objects are cleared.
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return *object;
    }
    QStringList written(SceneryObject& object, int16_t mode = 0) {
        QStringList lines;
        object.WriteKRVFile(lines, *model, mode);
        return lines;
    }
    // A fresh object that read the lines, as the project reader makes it.
    std::unique_ptr<SceneryObjectClass> readBack(const QStringList& lines) {
        auto back = std::make_unique<SceneryObjectClass>();
        back->ConstructObject(*model, window, QString());
        ReadLines(*back, *model, lines);
        return back;
    }

    WindowClass window;

private:
    SceneryObjectTables mSavedTables;
    int16_t mSavedDragPixels = 8;
};

// Record fillers shared by the record and element tests: one object of each
// kind at 47.5 N 8.5 E.
inline void placeAt(SceneryObjectStruct& s, double lat, double lon) {
    s.latitude = Degrees(lat, "LAT");
    s.longitude = Degrees(lon, "LON");
}

// The kind isn't set, as a constructed record is already a library object. The heading -90 and the
// scale 0.0005 are values that a change of range or a coarse rounding would alter.
inline void libraryObject(SceneryObjectStruct& s) {
    placeAt(s, 47.5, -122.25);
    s.objectName = QStringLiteral("Hangar & tower");
    s.objectGUID = QStringLiteral("0123456789abcdef0123456789abcdef");
    s.scale = 0.0005;
    s.heading = -90;
    s.altitude = {10, QStringLiteral("FT"), QStringLiteral("AGL")};
    s.detail = 3;
}

// edit() makes room for a part of the record, here the MDL object's; the round trip tests compare
// through written() which parts have been filled.
inline void mdlObject(SceneryObjectStruct& s) {
    placeAt(s, 47.5, 8.5);
    s.subelement = kMDLObjectKind;
    s.mdlObject.edit().name = QStringLiteral("TOWER_1");
    s.mdlObject.edit().description = QStringLiteral("Control tower");
    s.mdlObject.edit().sourcefile = QStringLiteral("tower.mdl");
    s.mdlInBGLFlag = 0;
    s.scale = 2.5;
    s.heading = 450;
    s.pitch = 1.5;
    s.bank = -2;
    s.altitude = {12, QStringLiteral("M"), QStringLiteral("MSL")};
    s.detail = 2;
}

// Parameters 3, 6, 8 and 15 are filled and the rest stay empty, so the gaps have to be written
// too. Parameter 8 has a blank in it, which makes the quotes around a written value matter.
inline void macroObject(SceneryObjectStruct& s) {
    placeAt(s, 47.25, 8.75);
    s.subelement = kMacroObjectKind;
    s.objectName = QStringLiteral("HANGAR1.API");
    s.apiParams[3] = QStringLiteral("3000");
    s.apiParams[6] = QStringLiteral("12");
    s.apiParams[8] = QStringLiteral("x y");
    s.apiParams[15] = QStringLiteral("7");
    s.scale = 0;
    s.heading = 720;
    s.altitude = {10, QStringLiteral("FT"), QStringLiteral("AGL")};
    s.detail = 4;
}

inline void windsock(SceneryObjectStruct& s) {
    placeAt(s, 47.5, 8.5);
    s.subelement = kWindsockKind;
    s.objectName = QStringLiteral("Windsock");
    s.windsock.edit().poleHeight = 6;
    s.windsock.edit().sockLength = 3;
    s.windsock.edit().lighted = 1;
    s.heading = 360;
}

inline void effect(SceneryObjectStruct& s) {
    placeAt(s, 47.5, 8.5);
    s.subelement = kEffectKind;
    s.effect.edit().effectName = QStringLiteral("fx_smoke");
    s.effect.edit().effectParams = QStringLiteral("CYCLE=1; SIZE=2");
    s.heading = 12.25;
}

inline void trigger(SceneryObjectStruct& s) {
    placeAt(s, 47.5, 8.5);
    s.subelement = kTriggerKind;
    s.trigger.edit().triggerType = QStringLiteral("REFUEL_REPAIR");
    s.trigger.edit().triggerHeight = 4.5;
    s.trigger.edit().triggerFuels = {{QStringLiteral("100"), QStringLiteral("YES")},
                                     {QStringLiteral("JETA"), QStringLiteral("PRIOR_REQUEST")}};
}

// A beacon is no kind of its own: the object stays a library object with a beacon attached. The
// attachment's three angles differ, so a swapped order shows.
inline void beaconObject(SceneryObjectStruct& s) {
    placeAt(s, 47.5, 8.5);
    s.objectName = QStringLiteral("Beacon tower");
    s.objectGUID = QStringLiteral("fedcba9876543210fedcba9876543210");
    s.attachedObject.edit().BeaconType = QStringLiteral("CIVILIAN");
    s.attachedObject.edit().baseType = QStringLiteral("SEA_PORT");
    s.attachedObject.edit().pitch = 1;
    s.attachedObject.edit().bank = 2;
    s.attachedObject.edit().heading = 3.5;
}

struct KindFill {
    const char* name;
    void (*fill)(SceneryObjectStruct&);
};

inline const KindFill kKindFills[] = {
    {"library", libraryObject}, {"mdl", mdlObject}, {"macro", macroObject},
    {"windsock", windsock},     {"effect", effect}, {"trigger", trigger},
    {"beacon", beaconObject},
};

// The name becomes the last part of the test's name, so it must be unique within its table and
// hold only letters, digits or underscores.
inline std::string kindName(const ::testing::TestParamInfo<KindFill>& info) {
    return info.param.name;
}

} // namespace vmk::test
