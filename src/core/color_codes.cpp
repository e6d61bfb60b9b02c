/*
 * Splits a packed colour into its parts and picks black or white text for a colour code.
 */
#include "core/color_codes.h"

#include <QStringList>

namespace vmk {

// For example, 8421376 gives red 0, green 128 and blue 128; bits above the lowest 24 are ignored.
void ColorToRGB(int32_t color, int& red, int& green, int& blue) {
    red = color & 0xFF;
    green = (color >> 8) & 0xFF;
    blue = (color >> 16) & 0xFF;
}

int32_t ContrastTextColor(const QString& code) {
    static const QStringList kDark{QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("06"),
                                   QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("14"),
                                   QStringLiteral("15"), QStringLiteral("16")};
    // Codes are compared as exact text: "03" gives black, but "3" gives white.
    return kDark.contains(code) ? 0 : 16777215;
}

} // namespace vmk
