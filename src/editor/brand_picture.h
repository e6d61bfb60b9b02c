#pragma once

#include <QPixmap>
#include <QSize>

namespace vmk {

// The program's picture for the splash and the about box: a runway seen from
// the approach under an evening sky, drawn at any size.
QPixmap brandPicture(const QSize& size);

} // namespace vmk
