#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QColor;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace vmk {

// The controls of the airport, runway and ILS editors: named as their designs
// name them, filled from a record and read back into it.

// The object name of one control of a control array: "TextDisplaced(1)".
QString arrayName(const QString& name, int index);

QLineEdit* newBox(QWidget* parent, const QString& name, int maxLength = 0);
// A box that shows a value the dialog derives (a centre from the map): it
// takes no typing and looks it, on the window's colour.
void makeReadOnly(QLineEdit* box);
// A list the user chooses from (it takes no typing).
QComboBox* newList(QWidget* parent, const QString& name, const QStringList& items = {});
QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption);
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption);
// A caption's "&" marks its mnemonic only on a label with a buddy (without
// one the label shows the "&" as it stands): buddy is the control Alt and the
// marked letter give the focus to.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption = QString(),
                 QWidget* buddy = nullptr);
// A label, its control and an optional third control (a unit list) in one row
// of a grid; a label becomes the buddy's caption of the control.
void addLabeledRow(QGridLayout* grid, int row, QWidget* label, QWidget* control,
                   QWidget* third = nullptr);
QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption);
// A report-style list with the given columns (widths in twips).
QTreeWidget* newReportList(QWidget* parent, const QString& name, const QStringList& columns,
                           const QList<int>& widthsInTwips);

// Numeric boxes. A box declared numeric refuses, at OK, a typed text that is
// no number: a box shows the refusal, the focus goes to the box (its tab
// brought to the front) and the dialog stays open. An empty box passes, and so
// does one still showing what it was filled with: the dialog's own checks
// judge those. The refusal names the field: numericRefusal("Heading") is
// "Heading must be numeric."; a box whose own check already has a message
// naming it may give that message instead, and the title its own checks'
// boxes have (empty: the program's error title).
QString numericRefusal(const QString& field);
void makeNumeric(QLineEdit* box, const QString& refusal, const QString& title = QString());

// The values a numeric box takes: from low to high (each end included or
// not), only whole numbers when the record keeps whole numbers (a fraction is
// refused rather than cut, so what is stored is what was typed).
struct NumberRange {
    double low = -1e15;
    double high = 1e15;
    bool lowIncluded = true;
    bool highIncluded = true;
    bool whole = false;
};
NumberRange between(double low, double high);
NumberRange wholeBetween(double low, double high);
// Above low (low itself refused), up to high.
NumberRange above(double low, double high);
// A heading or an angle of turn in degrees.
inline const NumberRange kHeadingRange = between(-360, 360);
// A length, a width or a distance the formats write with a fixed number of
// places: above 0 and up to 99999 (metres or feet).
inline const NumberRange kLengthRange = above(0, 99999);
// An altitude or elevation in metres or feet: the formats write it with a
// fixed number of places; no object stands 100 km above or below sea level.
inline const NumberRange kAltitudeRange = between(-99999, 99999);
// A position on the map in metres from the reference point (the formats write
// it with a fixed number of places; the map is not wider than the Earth).
inline const NumberRange kMapOffsetRange = between(-4.0e7, 4.0e7);
// The numbers of a 16-bit record field.
inline const NumberRange kWhole16Range = wholeBetween(-32768, 32767);
// Limits a numeric box beyond being a number. A typed value outside the range
// is refused at OK as a text that is no number is: by refusal when given (the
// box's own message), else by rangeRefusal(field, range); a fraction in a box
// of whole numbers always by rangeRefusal. An empty box counts as 0 (refused
// as no number where 0 is outside the range). The box
// becomes numeric (numericRefusal(field)) if it was not yet.
void limitNumber(QLineEdit* box, const QString& field, const NumberRange& range,
                 const QString& refusal = QString());
// "Heading must be a number from -360 to 360.", "Spacing must be a whole
// number greater than 0 and at most 99999."; a bound of 1e15 or beyond is
// left out ("Strobes must be a whole number.").
QString rangeRefusal(const QString& field, const NumberRange& range);
// A box of whole numbers whose own check judges its bounds first: true when
// the user typed a number with a fraction into it (refused with
// wholeRefusal(field), "Range must be a whole number.", instead of cut).
bool typedFraction(const QLineEdit* box);
QString wholeRefusal(const QString& field);
// True when the value lies in the range (a whole number where it must be).
bool inRange(double value, const NumberRange& range);
// The first numeric box of the window (enabled and editable) holding no
// number or a number outside its range, refused as above; true when there
// is none.
bool numericBoxesHoldNumbers(QWidget* window);
// Refuses what a control holds as a numeric box is refused: one critical box
// with the refusal (under title, empty: the program's error title), the
// control's tab brought to the front and the focus on the control.
void refuseControl(QWidget* control, const QString& refusal, const QString& title = QString());
// For a box whose text, when it is no number, keeps a rule of its own (a
// default, the value left as it was): true, after refusing it with
// rangeRefusal(field, range), when its text is a number outside the range.
bool refuseNumberOutside(QLineEdit* box, const QString& field, const NumberRange& range);

// A control remembers what it showed when it was filled and the record value
// that was behind it. Reading back a control the user left alone gives that
// value exactly, so an unchanged dialog stores exactly the record it showed
// (a number shown with fewer decimals, a unit word the list has no entry for,
// a flag held as 1 instead of -1 all come back as they were).
void showNumber(QLineEdit* box, double value, const QString& text);
void showText(QLineEdit* box, const QString& text);
// Selects entry index (-1: no selection) for the stored value.
void showChoice(QComboBox* list, int index, const QString& value);
// Checked when value is not 0.
void showCheck(QAbstractButton* button, int16_t value);
// A group of options that stands for one value of the record: option
// checked (none for -1) is the one set, and each remembers value.
void showOptions(const QList<QAbstractButton*>& options, int checked, const QVariant& value);
// True while the control still shows what it was filled with.
bool Unchanged(const QWidget* control);

// The number of a box: the value it was filled from while unchanged, else
// the typed text with "." or "," as decimal separator (typedNumber; the same
// text gives the same number in every box; a text that is no number gives
// what ParseDecimal makes of it, 0 when nothing).
double numberFrom(const QLineEdit* box);
// The same, but nothing for a typed text that is no number.
std::optional<double> strictNumberFrom(const QLineEdit* box);
// The value of a list: the stored value while unchanged, values[index] after
// another choice, and previous when nothing is selected (an empty word would
// shift the values after it on its project-file line).
QString choiceFrom(const QComboBox* list, const QStringList& values, const QString& previous);
// A check box or option: the stored value while unchanged, else checkedValue
// or 0.
int16_t checkFrom(const QAbstractButton* button, int16_t checkedValue);
// The word of an option of a group: the stored value while unchanged, else
// checkedWord or uncheckedWord.
QString optionFrom(const QAbstractButton* button, const QString& checkedWord,
                   const QString& uncheckedWord);

// The entry of a metres/feet unit list for a stored unit word: 1 (feet) for a
// word that begins with "F" or "PIED" in any case ("FT", "Feet", "Pieds"),
// else 0.
int feetIndex(const QString& unit);

// Colour boxes show a colour as its number on that colour; a fill colour equal
// to the window background shows "NONE" on white.
void showColorBox(QLineEdit* box, int32_t color);
void showFillColorBox(QLineEdit* box, int32_t color, int32_t background);
// The box's colour; previous when its text is no whole number.
int32_t colorFrom(const QLineEdit* box, int32_t previous);
int32_t fillColorFrom(const QLineEdit* box, int32_t background, int32_t previous);
// Double-clicking the box opens the colour chooser on the box's colour and
// hands a chosen colour to onChosen; a cancelled chooser changes nothing.
void makeColorBox(QLineEdit* box, std::function<void(int32_t color)> onChosen);
// The colour chooser (a full colour dialog); tests replace it, an empty
// function restores the dialog.
using ColorChooser = std::function<std::optional<int32_t>(int32_t initial)>;
void setColorChooser(ColorChooser chooser);
// The colour chooser opened on initial; nothing when it was cancelled.
std::optional<int32_t> chooseColor(int32_t initial, QWidget* parent);

// The six controls of one reference point: hemisphere lists ("North"/"South",
// "East"/"West"), whole degrees and decimal minutes.
struct PositionControls {
    QComboBox* latHemisphere = nullptr;
    QLineEdit* latDegrees = nullptr;
    QLineEdit* latMinutes = nullptr;
    QComboBox* lonHemisphere = nullptr;
    QLineEdit* lonDegrees = nullptr;
    QLineEdit* lonMinutes = nullptr;
};
// "South" for the letter "S", else "North"; "West" for "W", else "East";
// degrees and decimal minutes as plain numbers.
void showLatLon(const PositionControls& controls, const LatLonClass& lat, const LatLonClass& lon);
bool latLonUnchanged(const PositionControls& controls);
// The four number boxes of a point declared numeric; point names it in the
// refusals ("Localizer Latitude degrees").
void makePositionNumeric(const PositionControls& controls, const QString& point);
// The point the controls show, completed (decimal degrees, negative south and west).
void latLonFrom(const PositionControls& controls, LatLonClass& lat, LatLonClass& lon);
// "( 12.000,-3.500 )"
QString coordsText(double x, double y);

} // namespace vmk
