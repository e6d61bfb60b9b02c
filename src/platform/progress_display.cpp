/*
 * Each load asks the maker held in one process-wide pointer for its display, and falls back to one
 * whose calls do nothing, so loading code needs no special case.
 */
#include "platform/progress_display.h"

namespace vmk {

namespace {

class SilentProgress : public ProgressDisplay {
public:
    void SetFileName(const QString&) override {}
    void SetStep(const QString&) override {}
    void SetPercent(int) override {}
    void Refresh() override {}
};

ProgressDisplayMaker gMaker = nullptr;

} // namespace

void setLoadProgressDisplayMaker(ProgressDisplayMaker make) {
    gMaker = make;
}

std::unique_ptr<ProgressDisplay> newLoadProgressDisplay() {
    if (gMaker)
        return gMaker();
    return std::make_unique<SilentProgress>();
}

} // namespace vmk
