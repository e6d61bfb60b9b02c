#pragma once

class QPainter;

namespace vmk {

class WindowClass;
struct AirportStruct;

// The map drawing of an airport: only its edge lights, each a green disc with
// a white centre and a white X reaching 2 m from the light in both axes. The
// reference point itself is not drawn; the picture's draw mode is kept.
void drawAirportEdgeLights(const AirportStruct& airport, QPainter& pic, const WindowClass& window);

} // namespace vmk
