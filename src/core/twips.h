#pragma once

class QWidget;

namespace vmk {

// Window layouts are given in twips (1/1440 inch); these turn them into the
// pixels of the screen the widget is on.
int twipsToPixels(double twips, const QWidget* widget);
double pixelsToTwips(int pixels, const QWidget* widget);

} // namespace vmk
