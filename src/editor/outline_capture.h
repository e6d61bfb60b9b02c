#pragma once

namespace vmk {

class WindowClass;
class frmScenery;

// The open map window whose view this is; nullptr when none is.
frmScenery* mapWindowOf(const WindowClass& view);

// Lets the coastline tool trace its outlines on the map window of its view.
void installOutlineCapture();

} // namespace vmk
