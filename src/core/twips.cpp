/*
 * Converts between twips and pixels through the logical resolution of a screen, with 1440 twips to
 * the inch.
 */
#include "core/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace vmk {

namespace {
// Falls back to the primary screen, then to 96 dpi, where one pixel is 15 twips. The result is
// above zero, so pixelsToTwips can divide by it.
double dpiOf(const QWidget* widget) {
    const QScreen* screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

int twipsToPixels(double twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * dpiOf(widget) / 1440.0));
}

double pixelsToTwips(int pixels, const QWidget* widget) {
    return pixels * 1440.0 / dpiOf(widget);
}

} // namespace vmk
