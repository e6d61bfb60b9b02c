#pragma once

#include <QString>
#include <memory>

namespace vmk {

// What a long operation shows of its progress while it runs: the file, the
// current step and the percentage done. The program's progress window is one;
// without one installed an operation shows nothing.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void SetFileName(const QString& name) = 0;
    virtual void SetStep(const QString& text) = 0;
    // The whole percentage done, 0..100.
    virtual void SetPercent(int percent) = 0;
    // Repaints now (the operation keeps the event loop busy).
    virtual void Refresh() = 0;
};

// Makes the display of a project load, already shown. Installed once by the
// program; null takes it away.
using ProgressDisplayMaker = std::unique_ptr<ProgressDisplay> (*)();
void setLoadProgressDisplayMaker(ProgressDisplayMaker make);
// A new shown display, or one that shows nothing when none is installed.
std::unique_ptr<ProgressDisplay> newLoadProgressDisplay();

} // namespace vmk
