#include "airport/editor_hooks.h"

#include "airport/airport_context.h"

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

MoveAirportObjectsHook& moveHook() {
    static MoveAirportObjectsHook hook;
    return hook;
}

} // namespace

void SetPositionerHook(PositionerHook hook) {
    positionerHook() = std::move(hook);
}

bool ShowPositioner(SceneryModelClass& scenery, WindowClass& window, const UTMCoordClass& refUTM,
                    int16_t positionMode, CoordinateClass& coordinate) {
    if (!positionerHook())
        return false;
    return positionerHook()(scenery, window, refUTM, positionMode, coordinate);
}

void SetCodeWindowHook(CodeWindowHook hook) {
    codeWindowHook() = std::move(hook);
}

void ShowCodeWindow(const QString& text) {
    if (codeWindowHook())
        codeWindowHook()(text);
}

void SetHelpHook(HelpHook hook) {
    helpHook() = std::move(hook);
}

void ShowHelpContext(int32_t context) {
    if (helpHook())
        helpHook()(context);
}

void SetMoveAirportObjectsHook(MoveAirportObjectsHook hook) {
    moveHook() = std::move(hook);
}

void MoveAirportObjectsBy(SceneryModelClass& scenery, const QString& ident, double offsetX,
                          double offsetY) {
    if (moveHook())
        moveHook()(scenery, ident, offsetX, offsetY);
    else
        MoveAirportObjects(scenery, ident, offsetX, offsetY);
}

} // namespace vmk
