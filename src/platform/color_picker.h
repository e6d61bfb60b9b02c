#pragma once

#include <QColor>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace vmk {

// The colour chooser of the desktop. Colours of the program are 32-bit values
// red + 256 x green + 65536 x blue.

QColor qColorOf(int32_t color);
int32_t colorValueOf(const QColor& color);

// Asks for a colour, starting at the given one; nothing after Cancel.
using ColorPicker = std::function<std::optional<int32_t>(int32_t initial, QWidget* parent)>;
std::optional<int32_t> PickColor(int32_t initial, QWidget* parent = nullptr);
// Replaces the chooser (tests answer it without a window); an empty function
// restores the desktop's.
void setColorPicker(ColorPicker picker);

} // namespace vmk
