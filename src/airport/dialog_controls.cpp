/*
 * Builds the controls of the airport dialogs and moves values between them and the records without
 * losing precision. Each show function fills a control and stores on it both the state it then has
 * and the original value; the matching read function returns that original as long as the state is
 * the same, and interprets the control only after a change. Numeric boxes carry their rules in the
 * same way, as properties on the widget, and numericBoxesHoldNumbers later checks a whole window
 * against them. A refused control is brought into view and given the focus.
 */
#include "airport/dialog_controls.h"

#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/number_display.h"
#include "core/numbers.h"
#include "core/setting_values.h"
#include "core/twips.h"
#include "core/typed_number.h"
#include "map/drawing_primitives.h"
#include "platform/user_prompts.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <cmath>

namespace vmk {

namespace {

// Names of dynamic properties. Keeping the data on the widget ties its lifetime to the control, so
// no separate table has to be maintained.
const char* const kNumericRefusal = "vmkNumericRefusal";
const char* const kNumericTitle = "vmkNumericTitle";
const char* const kShownState = "vmkShownState";
const char* const kShownValue = "vmkShownValue";
const char* const kRangeLow = "vmkRangeLow";
const char* const kRangeHigh = "vmkRangeHigh";
const char* const kRangeFlags = "vmkRangeFlags";
const char* const kRangeRefusal = "vmkRangeRefusal";
const char* const kRangeField = "vmkRangeField";

// Gives the part of a control the user can change: text, list index or checked state. Other
// widgets give an invalid value, which makes Unchanged false for them.
QVariant stateOf(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked();
    return {};
}

// Must run after the control has been filled, because the state it has at this moment becomes the
// one that counts as unchanged.
void remember(QWidget* control, const QVariant& value) {
    control->setProperty(kShownState, stateOf(control));
    control->setProperty(kShownValue, value);
}

QVariant rememberedValue(const QWidget* control) {
    return control->property(kShownValue);
}

// Red is the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 255 + 256 * 128
// = 33023.
int32_t colorValue(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

void paintBox(QLineEdit* box, const QColor& color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    // Dark colours keep their number readable.
    palette.setColor(QPalette::Text, color.lightness() < 128 ? Qt::white : Qt::black);
    box->setPalette(palette);
}

// Holds an empty function until setColorChooser installs one; chooseColor takes that as the sign
// to use Qt's own dialog.
ColorChooser& colorChooser() {
    static ColorChooser chooser;
    return chooser;
}

// Opens the colour chooser when its box is double-clicked.
class ColorBoxFilter : public QObject {
public:
    // The box is also the parent, so the filter is deleted together with the box it watches.
    ColorBoxFilter(QLineEdit* box, std::function<void(int32_t)> onChosen)
        : QObject(box), mBox(box), mOnChosen(std::move(onChosen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == mBox && event->type() == QEvent::MouseButtonDblClick) {
            // A text without a leading number, such as NONE, starts the chooser at colour 0.
            const int32_t initial = leadingInt32FromText(mBox->text()).value_or(0);
            if (const auto chosen = chooseColor(initial, mBox->window()))
                mOnChosen(*chosen);
            // The double click is consumed even when the chooser is cancelled, so the box does not
            // also select a word.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* mBox;
    std::function<void(int32_t)> mOnChosen;
};

// A box on a tab that is not shown: every tab on its way is made current.
void bringToFront(QWidget* control) {
    // A page of a QTabWidget has a QStackedWidget as parent, and that has the tab widget as its
    // own parent. The walk continues up to the window, so a control on nested tabs gets each level
    // switched.
    for (QWidget* w = control; w; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && qobject_cast<QStackedWidget*>(stack) && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    }
}

} // namespace

// An empty result means the user cancelled, so the caller should keep its colour. An installed
// chooser replaces the Qt dialog completely and is not given the parent.
std::optional<int32_t> chooseColor(int32_t initial, QWidget* parent) {
    if (colorChooser())
        return colorChooser()(initial);
    const QColor chosen = QColorDialog::getColor(colorOf(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return colorValue(chosen);
}

// Index 2 of the name Box gives Box(2), the form in which members of a control array are named.
QString arrayName(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QLineEdit* newBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A length of 0 or less leaves Qt's own limit in place.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

void makeReadOnly(QLineEdit* box) {
    box->setReadOnly(true);
    // Most styles draw a read-only box as an editable one: the window's own
    // colour behind the text tells them apart.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
}

QComboBox* newList(QWidget* parent, const QString& name, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // Adding items to an empty list makes Qt select the first one, so a list that should start
    // otherwise needs showChoice.
    list->addItems(items);
    return list;
}

QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& caption) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption) {
    // Radio buttons exclude each other among those with the same parent, so the parent chosen here
    // decides the group.
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

void addLabeledRow(QGridLayout* grid, int row, QWidget* label, QWidget* control, QWidget* third) {
    // A caption that already has a buddy keeps it, and a label that is not a QLabel is just placed
    // in the grid.
    if (auto* caption = qobject_cast<QLabel*>(label); caption && !caption->buddy())
        caption->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (third)
        grid->addWidget(third, row, 2);
}

QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QTreeWidget* newReportList(QWidget* parent, const QString& name, const QStringList& columns,
                           const QList<int>& widthsInTwips) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    // Surplus widths are ignored, and columns without a width keep Qt's default.
    for (int i = 0; i < widthsInTwips.size() && i < columns.size(); ++i)
        list->setColumnWidth(i, twipsToPixels(widthsInTwips.at(i), list));
    return list;
}

QString numericRefusal(const QString& field) {
    return field + QStringLiteral(" must be numeric.");
}

// Only marks the box; the test happens in numericBoxesHoldNumbers. An empty refusal leaves the box
// unmarked, since that text is also what tells a numeric box from a plain one.
void makeNumeric(QLineEdit* box, const QString& refusal, const QString& title) {
    box->setProperty(kNumericRefusal, refusal);
    box->setProperty(kNumericTitle, title);
}

NumberRange between(double low, double high) {
    return NumberRange{low, high, true, true, false};
}

NumberRange wholeBetween(double low, double high) {
    return NumberRange{low, high, true, true, true};
}

// The lower bound itself is excluded and the upper one allowed, so above(0, 100) refuses 0 and
// accepts 100.
NumberRange above(double low, double high) {
    return NumberRange{low, high, false, true, false};
}

namespace {

// A bound this far out is no bound: the box holds what any number box holds.
constexpr double kNoBound = 1e15;

// Leaves out the whole-number rule on purpose, so that a fraction inside the bounds can be told
// from a value beyond them. Infinite values and NaN fail whatever the bounds are.
bool withinBounds(double value, const NumberRange& range) {
    const bool lowOK = range.lowIncluded ? value >= range.low : value > range.low;
    const bool highOK = range.highIncluded ? value <= range.high : value < range.high;
    return std::isfinite(value) && lowOK && highOK;
}

} // namespace

// With wholeBetween(1, 36), 12.5 lies within the bounds but is not in range.
bool inRange(double value, const NumberRange& range) {
    return withinBounds(value, range) && (!range.whole || std::trunc(value) == value);
}

// Names only the bounds that really limit the value. A range from 1 to 36 ends in "from 1 to 36.",
// above(0, 100) in "greater than 0 and at most 100.", and a range with no real bound stops after
// the kind of number.
QString rangeRefusal(const QString& field, const NumberRange& range) {
    const bool low = range.low > -kNoBound;
    const bool high = range.high < kNoBound;
    QString text = field + (range.whole ? QStringLiteral(" must be a whole number")
                                        : QStringLiteral(" must be a number"));
    if (low && high && range.lowIncluded && range.highIncluded)
        return text + QStringLiteral(" from ") + numText(range.low) + QStringLiteral(" to ") +
               numText(range.high) + QLatin1Char('.');
    if (low)
        text +=
            (range.lowIncluded ? QStringLiteral(" at least ") : QStringLiteral(" greater than ")) +
            numText(range.low);
    if (low && high)
        text += QStringLiteral(" and");
    if (high)
        text += (range.highIncluded ? QStringLiteral(" at most ") : QStringLiteral(" less than ")) +
                numText(range.high);
    return text + QLatin1Char('.');
}

// A fraction that came from the record and was not edited is let through. A text that is no number
// also gives false, so the caller has to test for that separately.
bool typedFraction(const QLineEdit* box) {
    if (Unchanged(box))
        return false;
    const std::optional<double> value = typedNumber(box->text());
    return value && std::trunc(*value) != *value;
}

QString wholeRefusal(const QString& field) {
    return rangeRefusal(field, wholeBetween(-kNoBound, kNoBound));
}

void limitNumber(QLineEdit* box, const QString& field, const NumberRange& range,
                 const QString& refusal) {
    // A refusal set earlier with makeNumeric is kept; otherwise the box would lack the mark that
    // gets it checked at all.
    if (box->property(kNumericRefusal).toString().isEmpty())
        makeNumeric(box, numericRefusal(field));
    box->setProperty(kRangeLow, range.low);
    box->setProperty(kRangeHigh, range.high);
    // Packs the three rules into bits 1, 2 and 4: between gives 3, wholeBetween 7 and above 2.
    // numericBoxesHoldNumbers unpacks them with the same bits.
    box->setProperty(kRangeFlags, (range.lowIncluded ? 1 : 0) | (range.highIncluded ? 2 : 0) |
                                      (range.whole ? 4 : 0));
    box->setProperty(kRangeField, field);
    box->setProperty(kRangeRefusal, refusal);
}

// Stops at the first box that fails, so the user sees one message at a time. Disabled, read-only
// and unchanged boxes are skipped: a value that came from the record never blocks OK, even if it
// breaks the range.
bool numericBoxesHoldNumbers(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        QString refusal = box->property(kNumericRefusal).toString();
        if (refusal.isEmpty() || !box->isEnabled() || box->isReadOnly() || Unchanged(box))
            continue;
        // The lower bound exists only after limitNumber, so its validity tells whether the box has
        // a range.
        const QVariant low = box->property(kRangeLow);
        const bool empty = box->text().trimmed().isEmpty();
        // An empty box counts as 0, so with a range it passes only if 0 is allowed; without a
        // range it always passes.
        const std::optional<double> value =
            empty ? std::optional<double>(0.0) : typedNumber(box->text());
        if (empty && !low.isValid())
            continue;
        // Without a range of its own a box still holds no more than the files
        // write: 15 significant digits and no exponent.
        if (value && !low.isValid() && std::abs(*value) < 1e15)
            continue;
        if (value && low.isValid()) {
            const int flags = box->property(kRangeFlags).toInt();
            const NumberRange range{low.toDouble(), box->property(kRangeHigh).toDouble(),
                                    (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
            if (inRange(*value, range))
                continue;
            // An empty box that must not be 0 is refused as no number.
            // A fraction in a box of whole numbers is named as such; a value
            // beyond the bounds gets the box's own message where it has one.
            const QString own = box->property(kRangeRefusal).toString();
            // In a box for whole numbers from 1 to 36, 12.5 gets the generated text, while 40 gets
            // the box's own message if one was given. A text that is no number never reaches this
            // point and keeps the plain numeric refusal.
            if (!empty)
                refusal = own.isEmpty() || withinBounds(*value, range)
                              ? rangeRefusal(box->property(kRangeField).toString(), range)
                              : own;
        }
        refuseControl(box, refusal, box->property(kNumericTitle).toString());
        return false;
    }
    return true;
}

// Returns true when the number was refused, the reverse of numericBoxesHoldNumbers. A text that is
// no number gives false without a message, and an unedited value is tested like a typed one.
bool refuseNumberOutside(QLineEdit* box, const QString& field, const NumberRange& range) {
    const std::optional<double> value = typedNumber(box->text());
    if (!value || inRange(*value, range))
        return false;
    refuseControl(box, rangeRefusal(field, range));
    return true;
}

// The message comes first and blocks until closed. The tab is then switched before the focus is
// set, since a control on a hidden page cannot take it.
void refuseControl(QWidget* control, const QString& refusal, const QString& title) {
    msgBox(refusal, BoxButtons::OK, BoxIcon::Critical, title.isEmpty() ? errorTitle() : title);
    bringToFront(control);
    control->setFocus();
}

// A text in a format of the caller's choice is shown as given: 118 passed with 118.000 stays
// 118.000.
void showNumber(QLineEdit* box, double value, const QString& text) {
    // A number given in its general form is shown without the noise of the
    // conversions behind it; the box keeps the value itself, so an unchanged
    // box still gives back every digit.
    box->setText(text == numText(value) ? displayNumber(value) : text);
    remember(box, value);
}

void showText(QLineEdit* box, const QString& text) {
    box->setText(text);
    remember(box, text);
}

void showChoice(QComboBox* list, int index, const QString& value) {
    // An index past the end, like -1, selects nothing. The value is remembered all the same, so a
    // word the list does not offer survives.
    list->setCurrentIndex(index < list->count() ? index : -1);
    remember(list, value);
}

void showCheck(QAbstractButton* button, int16_t value) {
    // The value is remembered as a number, so a -1 and a 1, which look the same when ticked, come
    // back as they were.
    button->setChecked(value != 0);
    remember(button, value);
}

// An index that matches no option, such as -1, clears them all. Each option remembers the value of
// the whole group, but Unchanged later judges it by its own checked state alone.
void showOptions(const QList<QAbstractButton*>& options, int checked, const QVariant& value) {
    for (int k = 0; k < options.size(); ++k) {
        QAbstractButton* option = options.at(k);
        // An option of an exclusive group cannot be cleared on its own.
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(k == checked);
        option->setAutoExclusive(exclusive);
    }
    // A second pass, so that states are recorded only after the whole group has been set.
    for (QAbstractButton* option : options)
        remember(option, value);
}

// Compares states rather than edits: typing something and then restoring the old text counts as
// unchanged. A control that was never filled by a show function counts as changed.
bool Unchanged(const QWidget* control) {
    const QVariant shown = control->property(kShownState);
    return shown.isValid() && shown == stateOf(control);
}

double numberFrom(const QLineEdit* box) {
    if (Unchanged(box))
        return rememberedValue(box).toDouble();
    return typedValue(box->text());
}

// Differs from numberFrom for an edited box: a text that is no number gives an empty result, which
// the caller can tell from a real 0.
std::optional<double> strictNumberFrom(const QLineEdit* box) {
    if (Unchanged(box))
        return rememberedValue(box).toDouble();
    return typedNumber(box->text());
}

// The position in the list picks the word from values, so both must have the same order. Items
// beyond the end of values give their own text, and no selection gives the previous word.
QString choiceFrom(const QComboBox* list, const QStringList& values, const QString& previous) {
    if (Unchanged(list))
        return rememberedValue(list).toString();
    const int index = list->currentIndex();
    if (index < 0)
        return previous;
    return index < values.size() ? values.at(index) : list->itemText(index);
}

// checkedValue applies only after a change: a box shown for 2 returns 2 while untouched, and 0
// once cleared.
int16_t checkFrom(const QAbstractButton* button, int16_t checkedValue) {
    if (Unchanged(button))
        return static_cast<int16_t>(rememberedValue(button).toInt());
    return button->isChecked() ? checkedValue : int16_t{0};
}

QString optionFrom(const QAbstractButton* button, const QString& checkedWord,
                   const QString& uncheckedWord) {
    if (Unchanged(button))
        return rememberedValue(button).toString();
    return button->isChecked() ? checkedWord : uncheckedWord;
}

// Gives 1 for words starting with F or PIED in either case, and 0 for everything else, an empty
// text included.
int feetIndex(const QString& unit) {
    const QString word = unit.trimmed().toUpper();
    return word.startsWith(QLatin1Char('F')) || word.startsWith(QLatin1String("PIED")) ? 1 : 0;
}

void showColorBox(QLineEdit* box, int32_t color) {
    box->setText(Str(color));
    paintBox(box, colorOf(color));
    remember(box, color);
}

// A fill equal to the background is shown as NONE on white, while the number itself is still
// remembered.
void showFillColorBox(QLineEdit* box, int32_t color, int32_t background) {
    if (color == background) {
        box->setText(QStringLiteral("NONE"));
        paintBox(box, QColor(255, 255, 255));
    } else {
        box->setText(Str(color));
        paintBox(box, colorOf(color));
    }
    remember(box, color);
}

// Only the number at the start of the text is used; without one the previous colour stays.
int32_t colorFrom(const QLineEdit* box, int32_t previous) {
    if (Unchanged(box))
        return rememberedValue(box).toInt();
    return leadingInt32FromText(box->text()).value_or(previous);
}

// Reads back what showFillColorBox wrote, so NONE stands for the background passed in now. The
// word must be in capitals; other text without a leading number keeps the previous colour.
int32_t fillColorFrom(const QLineEdit* box, int32_t background, int32_t previous) {
    if (Unchanged(box))
        return rememberedValue(box).toInt();
    if (box->text().trimmed() == QLatin1String("NONE"))
        return background;
    return leadingInt32FromText(box->text()).value_or(previous);
}

// The filter only reports the chosen colour and does not touch the box, so the callback has to
// show it.
void makeColorBox(QLineEdit* box, std::function<void(int32_t color)> onChosen) {
    box->installEventFilter(new ColorBoxFilter(box, std::move(onChosen)));
}

// Passing an empty function brings back Qt's dialog.
void setColorChooser(ColorChooser chooser) {
    colorChooser() = std::move(chooser);
}

// Index 1 means S or W and index 0 the other hemisphere; latLonFrom relies on the same order of
// the two lists.
void showLatLon(const PositionControls& controls, const LatLonClass& lat, const LatLonClass& lon) {
    showChoice(controls.latHemisphere, lat.Char == u'S' ? 1 : 0, hemisphereText(lat).toString());
    showNumber(controls.latDegrees, lat.Degrees, numText(lat.Degrees));
    showNumber(controls.latMinutes, lat.decimalMinutesSeconds(),
               numText(lat.decimalMinutesSeconds()));
    showChoice(controls.lonHemisphere, lon.Char == u'W' ? 1 : 0, hemisphereText(lon).toString());
    showNumber(controls.lonDegrees, lon.Degrees, numText(lon.Degrees));
    showNumber(controls.lonMinutes, lon.decimalMinutesSeconds(),
               numText(lon.decimalMinutesSeconds()));
}

void makePositionNumeric(const PositionControls& controls, const QString& point) {
    // Puts a blank after a point name; without a name the messages start directly with the field.
    const QString prefix = point.isEmpty() ? point : point + QLatin1Char(' ');
    makeNumeric(controls.latDegrees, numericRefusal(prefix + QStringLiteral("Latitude degrees")));
    makeNumeric(controls.latMinutes, numericRefusal(prefix + QStringLiteral("Latitude minutes")));
    makeNumeric(controls.lonDegrees, numericRefusal(prefix + QStringLiteral("Longitude degrees")));
    makeNumeric(controls.lonMinutes, numericRefusal(prefix + QStringLiteral("Longitude minutes")));
    // The hemisphere lists give the sign.
    const NumberRange minutes{0, 60, true, false};
    limitNumber(controls.latDegrees, prefix + QStringLiteral("Latitude degrees"), between(0, 90));
    limitNumber(controls.latMinutes, prefix + QStringLiteral("Latitude minutes"), minutes);
    limitNumber(controls.lonDegrees, prefix + QStringLiteral("Longitude degrees"), between(0, 180));
    limitNumber(controls.lonMinutes, prefix + QStringLiteral("Longitude minutes"), minutes);
}

// One changed control is enough to give false, as is one that was never filled.
bool latLonUnchanged(const PositionControls& controls) {
    return Unchanged(controls.latHemisphere) && Unchanged(controls.latDegrees) &&
           Unchanged(controls.latMinutes) && Unchanged(controls.lonHemisphere) &&
           Unchanged(controls.lonDegrees) && Unchanged(controls.lonMinutes);
}

// Each coordinate is cleared first so that nothing of its old content remains beside the new
// parts, and normalized last, when hemisphere, degrees and minutes are all in place.
void latLonFrom(const PositionControls& controls, LatLonClass& lat, LatLonClass& lon) {
    ClearLatLon(lat);
    lat.Char = controls.latHemisphere->currentIndex() == 1 ? u'S' : u'N';
    lat.Degrees = numberFrom(controls.latDegrees);
    lat.Minutes = numberFrom(controls.latMinutes);
    NormalizeLatLon(lat, QStringLiteral("LAT"));
    ClearLatLon(lon);
    lon.Char = controls.lonHemisphere->currentIndex() == 1 ? u'W' : u'E';
    lon.Degrees = numberFrom(controls.lonDegrees);
    lon.Minutes = numberFrom(controls.lonMinutes);
    NormalizeLatLon(lon, QStringLiteral("LON"));
}

// For 12.3456 and -7 the text is ( 12.346,-7.000 ).
QString coordsText(double x, double y) {
    return QStringLiteral("( ") + formatNumber(x, QStringLiteral("#0.000")) + QLatin1Char(',') +
           formatNumber(y, QStringLiteral("#0.000")) + QStringLiteral(" )");
}

} // namespace vmk
