#pragma once

// A view and colours for probing what the airport kinds draw: 1 metre per
// pixel with the map origin at pixel (200, 200), every colour of the view
// different from the others and from the fixed palette colours the kinds use.
#include "airport/record_test_support.h"
#include "map/drawing_primitives.h"
#include "editor/map_test_support.h"
#include "map/window_class.h"
#include "support/qcolor_print.h"

#include <QImage>
#include <QPainter>
#include <functional>

namespace vmk::test {

constexpr int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

inline WindowClass ProbeView() {
    WindowClass w;
    w.xloc = 200;
    w.yloc = 200;
    w.ZoomMPerPixel = 1;
    w.Colors.clrBackground = Rgb(0, 0, 0);
    w.Colors.clrRunwayOutline = Rgb(200, 200, 200);
    w.Colors.clrRunwayFill = Rgb(0, 64, 128);
    w.Colors.clrRamp = Rgb(255, 128, 0);
    w.Colors.clrSelected = Rgb(255, 0, 255);
    w.Colors.clrILS = Rgb(0, 0, 255);
    w.Colors.clrInnerMarker = Rgb(0, 255, 255);
    w.Colors.clrMiddleMarker = Rgb(128, 128, 255);
    w.Colors.clrOuterMarker = Rgb(128, 0, 128);
    return w;
}

// Fixed colours of the standard palette.
inline const QColor kPaletteWhite(255, 255, 255);
inline const QColor kPaletteLightRed(255, 0, 0);
inline const QColor kPaletteYellow(255, 255, 0);
inline const QColor kPaletteDarkRed(128, 0, 0);

// A black 400 x 400 picture and a way to draw on it.
class DrawingProbe : public AirportRecordTest {
protected:
    void SetUp() override {
        AirportRecordTest::SetUp();
        image = blackImage(400, 400);
    }
    void draw(const std::function<void(QPainter&)>& paint) {
        QPainter pic(&image);
        paint(pic);
    }
    QColor at(int x, int y) const { return pixel(image, x, y); }
    // Pixels of the colour inside the rectangle.
    int count(const QRect& area, const QColor& c) const { return countColor(image, area, c); }

    WindowClass view = ProbeView();
    QImage image;
};

} // namespace vmk::test
