#pragma once

#include "airport/airport_struct.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "editor/map_picture.h"
#include "editor/map_test_support.h"
#include "editor/scenery_window.h"
#include "platform/settings_store.h"
#include "support/qstring_print.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace vmk::test {

// A map window of 400 x 300 pixels (its centre pixel, the home of the map
// origin, is (190, 140)) on an empty settings store, without a frame. The
// program-wide settings, airport and aircraft are put back afterwards.
class MapWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllSettings();
        mDesktop = gDesktop;
        mAirport = gAirportStruct;
        gDesktop = DesktopClass{};
        gAirportStruct = AirportStruct{};
        window = std::make_unique<frmScenery>();
        window->resize(400, 300);
        // As for a new project: the first full redraw starts the view afresh.
        window->mWindow.ZoomMPerPixel = 0;
    }
    void TearDown() override {
        window.reset();
        gDesktop = mDesktop;
        gAirportStruct = mAirport;
        gAircraftLat = LatLonClass{};
        gAircraftLon = LatLonClass{};
        gAircraftX = gAircraftY = gAircraftHeading = gAircraftDrawnHeading = 0;
        gRedrawFlag = 0;
        clearAllSettings();
    }

    WindowClass& view() { return window->mWindow; }
    SceneryModelClass& scenery() { return *window->mScenery; }
    QImage& picture() { return window->picScene->Picture(); }
    QString panel(int i) const { return window->Panel(i)->text(); }

    // A shape on a layer, filed in the window's project.
    ShapeObject* addShape(const QString& name, int16_t layer, QRectF metres, int32_t colour,
                          const QString& kind = QStringLiteral("Building")) {
        std::unique_ptr<SceneryObject> object =
            std::make_unique<ShapeObject>(drawLog, name, layer, metres, colour, kind);
        object->setIndex(++mIndex);
        auto* shape = static_cast<ShapeObject*>(object.get());
        EXPECT_NE(scenery().objects.AddWithIndexBump(object), nullptr);
        return shape;
    }

    // The colour at the pixel of a map point.
    QColor colourAt(double X, double Y) {
        const auto p = mapToPixel(view(), X, Y);
        return pixel(picture(), p->x(), p->y());
    }

    SchemeGuard schemes;
    std::unique_ptr<frmScenery> window;
    QStringList drawLog;

private:
    DesktopClass mDesktop;
    AirportStruct mAirport;
    int32_t mIndex = 0;
};

} // namespace vmk::test
