/*
 * Converts twips, 1440 to the inch, to whole pixels at the screen's logical DPI, or at 96 without
 * one: 120 twips become 8.
 */
#include "editor/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace vmk {

int TwipsToPixels(double twips, const QWidget* widget) {
    const QScreen* screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    if (dpi <= 0)
        dpi = 96.0;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

} // namespace vmk
