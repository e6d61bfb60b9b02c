#include "airport/dialog_controls.h"

#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/setting_values.h"
#include "core/twips.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace vmk {

namespace {

const char* const kShownState = "vmkShownState";
const char* const kShownValue = "vmkShownValue";

QVariant stateOf(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked();
    return {};
}

void remember(QWidget* control, const QVariant& value) {
    control->setProperty(kShownState, stateOf(control));
    control->setProperty(kShownValue, value);
}

QVariant rememberedValue(const QWidget* control) {
    return control->property(kShownValue);
}

QColor colorOf(int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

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

ColorChooser& colorChooser() {
    static ColorChooser chooser;
    return chooser;
}

std::optional<int32_t> chooseColor(int32_t initial, QWidget* parent) {
    if (colorChooser())
        return colorChooser()(initial);
    const QColor chosen = QColorDialog::getColor(colorOf(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return colorValue(chosen);
}

// Opens the colour chooser when its box is double-clicked.
class ColorBoxFilter : public QObject {
public:
    ColorBoxFilter(QLineEdit* box, std::function<void(int32_t)> onChosen)
        : QObject(box), mBox(box), mOnChosen(std::move(onChosen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == mBox && event->type() == QEvent::MouseButtonDblClick) {
            const int32_t initial = LeadingInt32FromText(mBox->text()).value_or(0);
            if (const auto chosen = chooseColor(initial, mBox->window()))
                mOnChosen(*chosen);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* mBox;
    std::function<void(int32_t)> mOnChosen;
};

} // namespace

QString ArrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLineEdit* NewBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QComboBox* NewList(QWidget* parent, const QString& name, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    return list;
}

QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& caption) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QTreeWidget* NewReportList(QWidget* parent, const QString& name, const QStringList& columns,
                           const QList<int>& widthsInTwips) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    for (int i = 0; i < widthsInTwips.size() && i < columns.size(); ++i)
        list->setColumnWidth(i, TwipsToPixels(widthsInTwips.at(i), list));
    return list;
}

void ShowNumber(QLineEdit* box, double value, const QString& text) {
    box->setText(text);
    remember(box, value);
}

void ShowText(QLineEdit* box, const QString& text) {
    box->setText(text);
    remember(box, text);
}

void ShowChoice(QComboBox* list, int index, const QString& value) {
    list->setCurrentIndex(index < list->count() ? index : -1);
    remember(list, value);
}

void ShowCheck(QAbstractButton* button, int16_t value) {
    button->setChecked(value != 0);
    remember(button, value);
}

void ShowOptions(const QList<QAbstractButton*>& options, int checked, const QVariant& value) {
    for (int k = 0; k < options.size(); ++k) {
        QAbstractButton* option = options.at(k);
        // An option of an exclusive group cannot be cleared on its own.
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(k == checked);
        option->setAutoExclusive(exclusive);
    }
    for (QAbstractButton* option : options)
        remember(option, value);
}

bool Unchanged(const QWidget* control) {
    const QVariant shown = control->property(kShownState);
    return shown.isValid() && shown == stateOf(control);
}

double NumberFrom(const QLineEdit* box) {
    if (Unchanged(box))
        return rememberedValue(box).toDouble();
    return ParseDecimal(box->text());
}

std::optional<double> StrictNumberFrom(const QLineEdit* box) {
    if (Unchanged(box))
        return rememberedValue(box).toDouble();
    return DoubleFromText(box->text());
}

QString ChoiceFrom(const QComboBox* list, const QStringList& values, const QString& previous) {
    if (Unchanged(list))
        return rememberedValue(list).toString();
    const int index = list->currentIndex();
    if (index < 0)
        return previous;
    return index < values.size() ? values.at(index) : list->itemText(index);
}

int16_t CheckFrom(const QAbstractButton* button, int16_t checkedValue) {
    if (Unchanged(button))
        return static_cast<int16_t>(rememberedValue(button).toInt());
    return button->isChecked() ? checkedValue : int16_t{0};
}

QString OptionFrom(const QAbstractButton* button, const QString& checkedWord,
                   const QString& uncheckedWord) {
    if (Unchanged(button))
        return rememberedValue(button).toString();
    return button->isChecked() ? checkedWord : uncheckedWord;
}

int FeetIndex(const QString& unit) {
    const QString word = unit.trimmed().toUpper();
    return word.startsWith(QLatin1Char('F')) || word.startsWith(QLatin1String("PIED")) ? 1 : 0;
}

void ShowColorBox(QLineEdit* box, int32_t color) {
    box->setText(Str(color));
    paintBox(box, colorOf(color));
    remember(box, color);
}

void ShowFillColorBox(QLineEdit* box, int32_t color, int32_t background) {
    if (color == background) {
        box->setText(QStringLiteral("NONE"));
        paintBox(box, QColor(255, 255, 255));
    } else {
        box->setText(Str(color));
        paintBox(box, colorOf(color));
    }
    remember(box, color);
}

int32_t ColorFrom(const QLineEdit* box, int32_t previous) {
    if (Unchanged(box))
        return rememberedValue(box).toInt();
    return LeadingInt32FromText(box->text()).value_or(previous);
}

int32_t FillColorFrom(const QLineEdit* box, int32_t background, int32_t previous) {
    if (Unchanged(box))
        return rememberedValue(box).toInt();
    if (box->text().trimmed() == QLatin1String("NONE"))
        return background;
    return LeadingInt32FromText(box->text()).value_or(previous);
}

void MakeColorBox(QLineEdit* box, std::function<void(int32_t color)> onChosen) {
    box->installEventFilter(new ColorBoxFilter(box, std::move(onChosen)));
}

void SetColorChooser(ColorChooser chooser) {
    colorChooser() = std::move(chooser);
}

void ShowLatLon(const PositionControls& controls, const LatLonClass& lat, const LatLonClass& lon) {
    ShowChoice(controls.latHemisphere, lat.Char == QLatin1String("S") ? 1 : 0, lat.Char);
    ShowNumber(controls.latDegrees, lat.Degrees, NumText(lat.Degrees));
    ShowNumber(controls.latMinutes, lat.decimalMinutesSeconds, NumText(lat.decimalMinutesSeconds));
    ShowChoice(controls.lonHemisphere, lon.Char == QLatin1String("W") ? 1 : 0, lon.Char);
    ShowNumber(controls.lonDegrees, lon.Degrees, NumText(lon.Degrees));
    ShowNumber(controls.lonMinutes, lon.decimalMinutesSeconds, NumText(lon.decimalMinutesSeconds));
}

bool LatLonUnchanged(const PositionControls& controls) {
    return Unchanged(controls.latHemisphere) && Unchanged(controls.latDegrees) &&
           Unchanged(controls.latMinutes) && Unchanged(controls.lonHemisphere) &&
           Unchanged(controls.lonDegrees) && Unchanged(controls.lonMinutes);
}

void LatLonFrom(const PositionControls& controls, LatLonClass& lat, LatLonClass& lon) {
    ClearLatLon(lat);
    lat.Char =
        controls.latHemisphere->currentIndex() == 1 ? QStringLiteral("S") : QStringLiteral("N");
    lat.Degrees = NumberFrom(controls.latDegrees);
    lat.Minutes = NumberFrom(controls.latMinutes);
    NormalizeLatLon(lat, QStringLiteral("LAT"));
    ClearLatLon(lon);
    lon.Char =
        controls.lonHemisphere->currentIndex() == 1 ? QStringLiteral("W") : QStringLiteral("E");
    lon.Degrees = NumberFrom(controls.lonDegrees);
    lon.Minutes = NumberFrom(controls.lonMinutes);
    NormalizeLatLon(lon, QStringLiteral("LON"));
}

QString CoordsText(double x, double y) {
    return QStringLiteral("( ") + FormatNumber(x, QStringLiteral("#0.000")) + QLatin1Char(',') +
           FormatNumber(y, QStringLiteral("#0.000")) + QStringLiteral(" )");
}

} // namespace vmk
