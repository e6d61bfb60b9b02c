#pragma once

namespace vmk {

class SceneryObject;

// The background map drawn last by the latest redraw of a map window (the
// keyboard map moves act on it); the null object when none was drawn. Never null.
extern SceneryObject* gLastDrawnMap;
// gLastDrawnMap becomes the null object.
void resetLastDrawnMap();

} // namespace vmk
