#pragma once

#include <functional>

namespace vmk {

class WindowClass;

// The map window's outline capture for the coastline tool: puts the map
// window showing the view into its coastline mode and returns once the stroke
// has ended (true, the outline in gNewPoints) or was abandoned (false). The
// map windows install it; without one a capture is abandoned at once.
using OutlineCapture = std::function<bool(WindowClass& nWindow)>;
void setOutlineCapture(OutlineCapture capture);
bool captureOutline(WindowClass& nWindow);

} // namespace vmk
