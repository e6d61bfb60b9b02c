#pragma once

#include "core/coordinate_types.h"

#include <QString>

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// The texts of a map window's status bar (StatusBar1, panels 1 to 4).

// A number by a picture pattern ("##,##0.00", "0,000.00", "##,##0 m"...),
// shown with the user's thousands and decimal separators.
QString userNumber(double value, const QString& pattern);

// Which number forms the position panels use: after a zoom or a nudge (View)
// or while the pointer moves (Pointer: real X and Y with one decimal, the
// distance in whole metres).
enum class StatusVariant { View, Pointer };

// Panels 1 to 3 for one map point, with panel 2's tool tip.
struct StatusPanelTexts {
    QString panel1;
    QString panel2;
    QString panel2ToolTip;
    QString panel3;
};

// Panel 1: " Map scale : X= ... m  Y= ... m  Zoom = ... m/pixel" (feet with
// English units).
QString mapScaleText(double X, double Y, double zoom, bool englishUnits);
// The terrain indexes of a point: "   Cell: ( 1, 2) Point (...)   Area: (...) Point (...)".
QString cellText(const CellPointStruct& cell);
// Panel 2 in map units: " Real : X= ... m  Y= ... m  Dist= ... m" + cell text.
QString realPositionText(double realX, double realY, StatusVariant variant,
                         const QString& cellText);
// Panel 2 in latitude and longitude: " Lat/Lon : " + both in degrees and minutes + cell text.
QString latLonPositionText(const LatLonClass& lat, const LatLonClass& lon, const QString& cellText);
// Panel 3: the UTM position in UTM mode, else " Simple Coordinate Conversion ".
QString coordinateSystemText(bool utmMode, const UTMCoordClass& utm);

// All three panels for map point (X, Y) of the document under the view.
StatusPanelTexts statusPanels(SceneryModelClass& scenery, const WindowClass& window, double X,
                              double Y, StatusVariant variant);

// Panel 4 for the selection: its Ident + " at (" + posX + "," + posY + ")";
// for an area or a line the place of its selected point.
QString selectionText(const SceneryObject& selection);
// Panel 4 after a click on a panel: the view's origin and position.
QString viewOriginText(const WindowClass& window);

} // namespace vmk
