#pragma once

class QImage;
class QPainter;

namespace vmk {

// The picture a painter paints, where a symbol may write its pixels straight
// into it: a picture of 32-bit pixels (RGB32, ARGB32 or premultiplied ARGB32)
// painted without a clip. Null for any other device or painter.
QImage* picturePixels(const QPainter& pic);

} // namespace vmk
