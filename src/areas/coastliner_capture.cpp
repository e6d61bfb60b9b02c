/*
 * Keeps the outline callback in a function-local static, so it is constructed on first use,
 * whichever caller comes first.
 */
#include "areas/coastliner_capture.h"

namespace vmk {

namespace {

OutlineCapture& installedCapture() {
    static OutlineCapture capture;
    return capture;
}

} // namespace

void setOutlineCapture(OutlineCapture capture) {
    installedCapture() = std::move(capture);
}

bool captureOutline(WindowClass& nWindow) {
    return installedCapture() && installedCapture()(nWindow);
}

} // namespace vmk
