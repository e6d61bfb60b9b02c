#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace vmk {

class SceneryModelClass;
class WindowClass;

// The kinds' editors reach seven facilities of other parts of the program
// through these hooks: the positioner (frmPosition), the point editor
// (frmEditPoint), the code window that previews generated XML or SCASM text
// (frmXMLCode), the help viewer, the frame window's title, the move of an
// airport's objects, and the file browse dialog (dlgBrowse). The program
// installs them once at
// start-up; without one installed the editor's button does nothing (the positioner counts as
// cancelled).

// Opens the positioner modally on coordinate: positionMode 1 when the caller
// filled CoordX/CoordY, 2 when it filled lat/lon; refUTM is shown as the
// reference. True on OK, coordinate then complete (X/Y, lat/lon, and UTM in
// UTM mode); false on Cancel, coordinate to be ignored.
using PositionerHook =
    std::function<bool(SceneryModelClass& scenery, WindowClass& window, const UTMCoordClass& refUTM,
                       int16_t positionMode, CoordinateClass& coordinate)>;
void setPositionerHook(PositionerHook hook);
bool showPositioner(SceneryModelClass& scenery, WindowClass& window, const UTMCoordClass& refUTM,
                    int16_t positionMode, CoordinateClass& coordinate);
// The positioner started from a record's latitude and longitude (mode 2, the
// document's UTM as reference); on OK they take the chosen place and the map
// position and UTM follow from them. True on OK.
bool positionByLatLon(SceneryModelClass& scenery, WindowClass& window, LatLonClass& latitude,
                      LatLonClass& longitude, double& posX, double& posY, UTMCoordClass& utm);

// Opens the point editor modally on one point's map X and Y. True on OK, the
// point then holding what was typed (a blank box leaves its coordinate);
// false on Cancel, the point unchanged.
using PointEditorHook = std::function<bool(double& x, double& y)>;
void setPointEditorHook(PointEditorHook hook);
bool showPointEditor(double& x, double& y);

// Shows generated source text modally in the code window.
using CodeWindowHook = std::function<void(const QString& text)>;
void setCodeWindowHook(CodeWindowHook hook);
void showCodeWindow(const QString& text);

// Opens the help file of the current language at a context number.
using HelpHook = std::function<void(int32_t context)>;
void setHelpHook(HelpHook hook);
void showHelpContext(int32_t context);

// Shows a new title on the program's frame window.
using FrameTitleHook = std::function<void(const QString& title)>;
void setFrameTitleHook(FrameTitleHook hook);
void showFrameTitle(const QString& title);

// Moves every object of the airport with that ident by the offset in map
// metres: the core's MoveAirportObjects unless a test installed its own.
using MoveAirportObjectsHook = std::function<void(SceneryModelClass& scenery, const QString& ident,
                                                  double offsetX, double offsetY)>;
void setMoveAirportObjectsHook(MoveAirportObjectsHook hook);
void moveAirportObjectsBy(SceneryModelClass& scenery, const QString& ident, double offsetX,
                          double offsetY);

// Runs the browse dialog modally on gBrowsePath (start folder) and
// gBrowseFilter (file pattern); the answer comes back in the same two texts,
// both empty after Cancel (and when no dialog is installed).
using BrowseHook = std::function<void()>;
void setBrowseHook(BrowseHook hook);
void showBrowseDialog();

} // namespace vmk
