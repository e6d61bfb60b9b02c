#include "map/kept_painter_state.h"

namespace vmk {

KeptPainterState::KeptPainterState(QPainter& pic)
    : mPic(pic), mPen(pic.pen()), mBrush(pic.brush()), mMode(pic.compositionMode()),
      mAntialiased(pic.testRenderHint(QPainter::Antialiasing)) {}

KeptPainterState::~KeptPainterState() {
    mPic.setPen(mPen);
    mPic.setBrush(mBrush);
    // Each change of the painter's state costs work at its next drawing: only
    // what differs is set.
    if (mPic.compositionMode() != mMode)
        mPic.setCompositionMode(mMode);
    if (mPic.testRenderHint(QPainter::Antialiasing) != mAntialiased)
        mPic.setRenderHint(QPainter::Antialiasing, mAntialiased);
}

} // namespace vmk
