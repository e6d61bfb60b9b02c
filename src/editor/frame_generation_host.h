#pragma once

#include "generation/generation_host.h"

namespace vmk {

// The frame's side of a generation or a compile run: the automatic save of the
// active project (never of one opened only in part) and its
// "Install BGL File" menu item. Does nothing while there is no frame.
class FrameGenerationHost final : public GenerationHost {
public:
    void SaveProject() override;
    void SetInstallCommandEnabled(bool enabled) override;
};

// The one the program's commands pass to the generation.
GenerationHost& frameGenerationHost();

} // namespace vmk
