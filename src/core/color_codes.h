#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

// A colour is red + 256 x green + 65536 x blue.
void ColorToRGB(int32_t color, int& red, int& green, int& blue);
// Black (0) for the colour codes "03", "04", "06", "09", "10", "14", "15",
// "16", white (16777215) for any other.
int32_t ContrastTextColor(const QString& code);

} // namespace vmk
