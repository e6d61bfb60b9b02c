#pragma once

#include "airport/dialog_controls.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vmk {

struct LatLonClass;

// Controls and texts the VOR, NDB and ATIS editors share.

// Button captions in the dialogs' two languages.
QString cancelCaption();
QString helpCaption();
QString okCaption();

// A text box named for the tests and the focus rules. typedLimit > 0 limits
// what can be typed to that many characters, while a longer text put in by
// the dialog (a record read from a file) is shown whole and can be shortened.
QLineEdit* navaidTextBox(const QString& name, QWidget* parent, int typedLimit = 0);
void limitTypedLength(QLineEdit* box, int limit);

// A check box's value stored as a record's visible value: the previous value
// while the box still says the same (a -1 read from a file stays -1), else 1
// or 0.
int16_t checkBoxValue(bool checked, int16_t previous);

// The range list: "Meters", "Feet", "Kilometers", "Nautical miles" (in French
// "Mètres", "Pieds", "Kilomètres", "Miles nautiques"); the altitude list the
// first two.
void fillRangeUnits(QComboBox* list);
void fillAltitudeUnits(QComboBox* list);

// Colour boxes (showColorBox and showFillColorBox come with the dialog
// controls). A double-click picks a new colour.
// The colour the box stands for: "NONE" in a fill box is the background; a
// text that is not a whole number keeps the previous value.
int32_t readColorBox(const QLineEdit* box, int32_t previous, std::optional<int32_t> background);
// Double-click opens the colour chooser on the box's colour; the choice is
// shown in the box. background: set for a fill box.
void installColorPicking(QLineEdit* box, std::function<std::optional<int32_t>()> background);

// "Centered at:  " + X + " , " + Y (each "0.0000").
QString centeredAtText(double posX, double posY);
// Fourteen blanks + "[ Lat: " + latitude + "   Lon: " + longitude + " ]",
// degrees and decimal minutes.
QString latLonLabelText(const LatLonClass& latitude, const LatLonClass& longitude);
// "Scenery Altitude = " + the current airport's altitude and unit.
QString sceneryAltitudeText();

// An input check's failure: the box with the error icon and an OK button,
// then the focus on the control.
void showCheckFailure(const QString& message, const QString& title, QWidget* focus);

// The XML code window: shows an editor's preview text modally. The window is
// installed by the generator's side; until then the preview is not shown.
using XMLCodeViewer = std::function<void(const QString& text, QWidget* parent)>;
void setXMLCodeViewer(XMLCodeViewer viewer);
void showXMLCode(const QString& text, QWidget* parent);

} // namespace vmk
