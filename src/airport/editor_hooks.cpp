#include "airport/editor_hooks.h"

#include "airport/airport_context.h"
#include "core/globals.h"

namespace vmk {

namespace {

PositionerHook& positionerHook() {
    static PositionerHook hook;
    return hook;
}

CodeWindowHook& codeWindowHook() {
    static CodeWindowHook hook;
    return hook;
}

HelpHook& helpHook() {
    static HelpHook hook;
    return hook;
}

FrameTitleHook& frameTitleHook() {
    static FrameTitleHook hook;
    return hook;
}

MoveAirportObjectsHook& moveHook() {
    static MoveAirportObjectsHook hook;
    return hook;
}

BrowseHook& browseHook() {
    static BrowseHook hook;
    return hook;
}

} // namespace

void setPositionerHook(PositionerHook hook) {
    positionerHook() = std::move(hook);
}

bool showPositioner(SceneryModelClass& scenery, WindowClass& window, const UTMCoordClass& refUTM,
                    int16_t positionMode, CoordinateClass& coordinate) {
    if (!positionerHook())
        return false;
    return positionerHook()(scenery, window, refUTM, positionMode, coordinate);
}

void setCodeWindowHook(CodeWindowHook hook) {
    codeWindowHook() = std::move(hook);
}

void showCodeWindow(const QString& text) {
    if (codeWindowHook())
        codeWindowHook()(text);
}

void setHelpHook(HelpHook hook) {
    helpHook() = std::move(hook);
}

void showHelpContext(int32_t context) {
    if (helpHook())
        helpHook()(context);
}

void setFrameTitleHook(FrameTitleHook hook) {
    frameTitleHook() = std::move(hook);
}

void showFrameTitle(const QString& title) {
    if (frameTitleHook())
        frameTitleHook()(title);
}

void setMoveAirportObjectsHook(MoveAirportObjectsHook hook) {
    moveHook() = std::move(hook);
}

void moveAirportObjectsBy(SceneryModelClass& scenery, const QString& ident, double offsetX,
                          double offsetY) {
    if (moveHook())
        moveHook()(scenery, ident, offsetX, offsetY);
    else
        MoveAirportObjects(scenery, ident, offsetX, offsetY);
}

void setBrowseHook(BrowseHook hook) {
    browseHook() = std::move(hook);
}

void showBrowseDialog() {
    if (browseHook()) {
        browseHook()();
        return;
    }
    gBrowsePath.clear();
    gBrowseFilter.clear();
}

} // namespace vmk
