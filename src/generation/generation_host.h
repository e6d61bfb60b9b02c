#pragma once

namespace vmk {

// What a generation or a compile run asks of the program around it. The
// frame gives its automatic save and its "Install BGL File" item; a run without
// a frame keeps the defaults, which do nothing.
class GenerationHost {
public:
    virtual ~GenerationHost() = default;
    // Saves the project first (a generation when automatic saving is on).
    virtual void SaveProject() {}
    // The install command follows the compile result.
    virtual void SetInstallCommandEnabled(bool /*enabled*/) {}
};

} // namespace vmk
