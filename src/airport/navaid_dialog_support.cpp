/*
 * Provides the parts that navaid dialogs share: captions and unit lists in French or English,
 * length-limited text boxes, colour boxes, label texts and a replaceable viewer for XML.
 * Validators and event filters are made as children of their box, so Qt deletes them with it. A
 * double-click on a colour box reads its text, opens the chooser and writes the choice back. The
 * language is asked at each call, so text already placed in a dialog does not change by itself.
 */
#include "airport/navaid_dialog_support.h"

#include "airport/airport_struct.h"
#include "core/dialog_language.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "map/drawing_primitives.h"
#include "platform/color_picker.h"
#include "platform/user_prompts.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QValidator>
#include <cmath>

namespace vmk {

namespace {

// In a box with a background colour this word stands for that colour. The comparison is exact
// after trimming, so lower case does not match.
const QString kNone = QStringLiteral("NONE");

// Limits typing to a number of characters; a longer text set by the dialog
// stays whole and may be shortened.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(QLineEdit* box, int limit) : QValidator(box), mLimit(limit) {
        // textChanged reports later changes only, so the text already in the box has to be taken
        // here.
        mAccepted = box->text();
        QObject::connect(box, &QLineEdit::textChanged, this,
                         [this](const QString& text) { mAccepted = text; });
    }
    State validate(QString& input, int&) const override {
        // With a limit of 5 and a text of 8 set by the dialog, deleting one character passes
        // because 7 is less than 8. Typing it back is refused, since the accepted text now has 7.
        if (input.size() <= mLimit || input.size() < mAccepted.size())
            return Acceptable;
        return Invalid;
    }

private:
    int mLimit;
    QString mAccepted;
};

// Opens the colour chooser on a double-click of a colour box.
class ColorPicking : public QObject {
public:
    ColorPicking(QLineEdit* box, std::function<std::optional<int32_t>()> background)
        : QObject(box), mBox(box), mBackground(std::move(background)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == mBox && event->type() == QEvent::MouseButtonDblClick) {
            pick();
            // Returning true keeps the double-click from the line edit, which would otherwise
            // select a word.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void pick() {
        // Asked at each pick, so a background changed meanwhile is respected. No function, or one
        // that gives nothing, makes this a plain colour box.
        const std::optional<int32_t> background = mBackground ? mBackground() : std::nullopt;
        // Text that is not a whole number starts the chooser at the background colour, or at 0
        // without one.
        const int32_t current = readColorBox(mBox, background.value_or(0), background);
        const std::optional<int32_t> chosen = PickColor(current, mBox->window());
        if (!chosen)
            return;
        if (background)
            showFillColorBox(mBox, *chosen, *background);
        else
            showColorBox(mBox, *chosen);
    }

    QLineEdit* mBox;
    std::function<std::optional<int32_t>()> mBackground;
};

XMLCodeViewer& xmlCodeViewer() {
    // Built on first use, so it exists whenever a viewer is set, and it starts out empty.
    static XMLCodeViewer viewer;
    return viewer;
}

} // namespace

QString cancelCaption() {
    return dialogsUseFrench() ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel");
}

QString helpCaption() {
    return dialogsUseFrench() ? QStringLiteral("A&ide") : QStringLiteral("&Help");
}

QString okCaption() {
    return QStringLiteral("&Ok");
}

QLineEdit* navaidTextBox(const QString& name, QWidget* parent, int typedLimit) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A limit of zero or less leaves the box without a validator.
    if (typedLimit > 0)
        limitTypedLength(box, typedLimit);
    return box;
}

void limitTypedLength(QLineEdit* box, int limit) {
    box->setValidator(new TypedLengthValidator(box, limit));
}

int16_t checkBoxValue(bool checked, int16_t previous) {
    // Keeps a non-zero value other than 1 when the tick has not changed: checked with -1 stays -1,
    // checked with 0 gives 1, and unchecked with -1 gives 0.
    if (checked == (previous != 0))
        return previous;
    return checked ? 1 : 0;
}

void fillRangeUnits(QComboBox* list) {
    // Clearing first lets the list be filled again without doubles. Both languages use the same
    // order, so an index means the same unit in either: 2 is kilometres.
    list->clear();
    if (dialogsUseFrench())
        list->addItems({QStringLiteral("Mètres"), QStringLiteral("Pieds"),
                        QStringLiteral("Kilomètres"), QStringLiteral("Miles nautiques")});
    else
        list->addItems({QStringLiteral("Meters"), QStringLiteral("Feet"),
                        QStringLiteral("Kilometers"), QStringLiteral("Nautical miles")});
}

void fillAltitudeUnits(QComboBox* list) {
    list->clear();
    if (dialogsUseFrench())
        list->addItems({QStringLiteral("Mètres"), QStringLiteral("Pieds")});
    else
        list->addItems({QStringLiteral("Meters"), QStringLiteral("Feet")});
}

int32_t readColorBox(const QLineEdit* box, int32_t previous, std::optional<int32_t> background) {
    const QString text = box->text().trimmed();
    // Without a background the word gets no special treatment and goes on to the number check.
    if (background && text == kNone)
        return *background;
    int32_t value = previous;
    if (!krvWholeNumber(text, value))
        return previous;
    return value;
}

void installColorPicking(QLineEdit* box, std::function<std::optional<int32_t>()> background) {
    box->installEventFilter(new ColorPicking(box, std::move(background)));
}

QString centeredAtText(double posX, double posY) {
    return QStringLiteral("Centered at:  ") + FormatDecimal(posX, QStringLiteral("0.0000")) +
           QStringLiteral(" , ") + FormatDecimal(posY, QStringLiteral("0.0000"));
}

QString latLonLabelText(const LatLonClass& latitude, const LatLonClass& longitude) {
    return QString(14, QLatin1Char(' ')) + QStringLiteral("[ Lat: ") + latLonDMText(latitude) +
           QStringLiteral("   Lon: ") + latLonDMText(longitude) + QStringLiteral(" ]");
}

QString sceneryAltitudeText() {
    return QStringLiteral("Scenery Altitude = ") + singleText(gAirportStruct.altitude.Number) +
           QLatin1Char(' ') + gAirportStruct.altitude.unit;
}

void showCheckFailure(const QString& message, const QString& title, QWidget* focus) {
    // The message comes before the focus change, so the user returns to the box that needs
    // correcting. A null focus shows the message only.
    msgBox(message, BoxButtons::OK, BoxIcon::Critical, title);
    if (focus)
        focus->setFocus();
}

void setXMLCodeViewer(XMLCodeViewer viewer) {
    xmlCodeViewer() = std::move(viewer);
}

void showXMLCode(const QString& text, QWidget* parent) {
    // Until a viewer has been set the call does nothing.
    if (xmlCodeViewer())
        xmlCodeViewer()(text, parent);
}

} // namespace vmk
