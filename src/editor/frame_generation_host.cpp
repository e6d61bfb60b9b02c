/*
 * Passes generation requests on to the main frame, which is looked up at each call rather than
 * kept.
 */
#include "editor/frame_generation_host.h"

#include "editor/main_window.h"

#include <QAction>

namespace vmk {

void FrameGenerationHost::SaveProject() {
    if (frmMain* frame = mainFrame())
        frame->saveActiveProjectAutomatically();
}

void FrameGenerationHost::SetInstallCommandEnabled(bool enabled) {
    if (frmMain* frame = mainFrame())
        if (QAction* item = frame->MenuItem(QStringLiteral("mnuFileCopyBGL")))
            item->setEnabled(enabled);
}

GenerationHost& frameGenerationHost() {
    // Built on the first call and shared by later ones.
    static FrameGenerationHost host;
    return host;
}

} // namespace vmk
