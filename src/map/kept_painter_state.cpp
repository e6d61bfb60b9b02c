#include "map/kept_painter_state.h"

namespace vmk {

void setBrushIfDiffering(QPainter& pic, const QBrush& brush) {
    if (pic.brush() != brush)
        pic.setBrush(brush);
}

KeptPainterState::KeptPainterState(QPainter& pic)
    : mPic(pic), mPen(pic.pen()), mBrush(pic.brush()), mMode(pic.compositionMode()),
      mAntialiased(pic.testRenderHint(QPainter::Antialiasing)) {}

KeptPainterState::~KeptPainterState() {
    // Each change of the painter's state costs work at its next drawing: only
    // what differs is set (the painter itself compares pens).
    mPic.setPen(mPen);
    setBrushIfDiffering(mPic, mBrush);
    if (mPic.compositionMode() != mMode)
        mPic.setCompositionMode(mMode);
    if (mPic.testRenderHint(QPainter::Antialiasing) != mAntialiased)
        mPic.setRenderHint(QPainter::Antialiasing, mAntialiased);
}

} // namespace vmk
