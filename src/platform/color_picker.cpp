/*
 * Converts between packed colour values and QColor, and sends colour requests through one
 * replaceable function that starts out as the Qt dialog.
 */
#include "platform/color_picker.h"

#include <QColorDialog>

namespace vmk {

namespace {

std::optional<int32_t> desktopPicker(int32_t initial, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(qColorOf(initial), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return colorValueOf(chosen);
}

ColorPicker& currentPicker() {
    static ColorPicker picker = desktopPicker;
    return picker;
}

} // namespace

QColor qColorOf(int32_t color) {
    // Red is the lowest byte: 33023 = 255 + 256 x 128 gives red 255, green 128, blue 0.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int32_t colorValueOf(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

std::optional<int32_t> PickColor(int32_t initial, QWidget* parent) {
    return currentPicker()(initial, parent);
}

void setColorPicker(ColorPicker picker) {
    currentPicker() = picker ? std::move(picker) : ColorPicker(desktopPicker);
}

} // namespace vmk
