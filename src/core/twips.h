#pragma once

class QWidget;

namespace vmk {

// Window layouts are given in twips (1/1440 inch); these turn them into the
// pixels of the screen the widget is on.
int TwipsToPixels(double twips, const QWidget* widget);
double PixelsToTwips(int pixels, const QWidget* widget);

} // namespace vmk
