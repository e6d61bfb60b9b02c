#include "airport/airport_drawing.h"

#include "airport/airport_struct.h"
#include "core/numbers.h"
#include "map/window_class.h"

#include <QPainter>
#include <algorithm>

namespace vmk {

namespace {

// Colours of the standard 16-colour palette: 2 green, 10 light green, 15 white.
const QColor kGreen(0, 128, 0);
const QColor kLightGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// Radii and arms in map metres.
constexpr double kDiscMetres = 2;
constexpr double kCentreMetres = 1;
constexpr double kArmMetres = 2;

void disc(QPainter& pic, QPointF centre, double radius, const QColor& outline, const QColor& fill) {
    pic.setPen(QPen(outline, 1));
    pic.setBrush(QBrush(fill, Qt::SolidPattern));
    pic.drawEllipse(centre, radius, radius);
}

} // namespace

void drawAirportEdgeLights(const AirportStruct& airport, QPainter& pic, const WindowClass& window) {
    const double zoom = window.ZoomMPerPixel;
    if (!(zoom > 0))
        return;
    const double discRadius = std::max(1.0, roundHalfEven(kDiscMetres / zoom));
    const double centreRadius = roundHalfEven(kCentreMetres / zoom);
    const double arm = kArmMetres / zoom;
    for (const EdgeLightClass& light : airport.EdgeLights) {
        const QPointF p(window.xloc + light.posX / zoom, window.yloc - light.posY / zoom);
        disc(pic, p, discRadius, kGreen, kLightGreen);
        // At a zoom where a metre is less than half a pixel the centre is gone.
        if (centreRadius > 0)
            disc(pic, p, centreRadius, kWhite, kWhite);
        pic.setPen(QPen(kWhite, 2));
        // North is up: a map metre north is a pixel up.
        pic.drawLine(p + QPointF(arm, arm), p + QPointF(-arm, -arm));
        pic.drawLine(p + QPointF(-arm, arm), p + QPointF(arm, -arm));
    }
    pic.setPen(QPen(pic.pen().color(), 1));
    pic.setBrush(Qt::NoBrush);
}

} // namespace vmk
