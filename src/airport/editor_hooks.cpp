/*
 * Keeps one replaceable callback for each facility the editors borrow from elsewhere, each in its
 * own function-local static. A setter moves a new callback into that slot and the matching show
 * function calls whatever the slot holds at that moment, so a later setter call replaces the
 * earlier one. With an empty slot the show functions report a cancel, do nothing or take a
 * built-in fallback.
 */
#include "airport/editor_hooks.h"

#include "airport/airport_context.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"

namespace vmk {

namespace {

// Returns the slot by reference, so setter and caller share one object. Being a local static it is
// built on first use, and a setter may therefore run during start-up of other files.
PositionerHook& positionerHook() {
    static PositionerHook hook;
    return hook;
}

PointEditorHook& pointEditorHook() {
    static PointEditorHook hook;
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
    // Calling an empty std::function throws std::bad_function_call, so the slot is tested first.
    if (!positionerHook())
        return false;
    return positionerHook()(scenery, window, refUTM, positionMode, coordinate);
}

// Works on a local coordinate, so a cancelled positioner leaves the caller's latitude, longitude,
// map position and UTM untouched.
bool positionByLatLon(SceneryModelClass& scenery, WindowClass& window, LatLonClass& latitude,
                      LatLonClass& longitude, double& posX, double& posY, UTMCoordClass& utm) {
    CoordinateClass coordinate;
    CopyLatLon(latitude, coordinate.lat);
    CopyLatLon(longitude, coordinate.lon);
    if (!showPositioner(scenery, window, scenery.utm, 2, coordinate))
        return false;
    CopyLatLon(coordinate.lat, latitude);
    CopyLatLon(coordinate.lon, longitude);
    // Runs after the copies back, because map position and UTM are derived from the new latitude
    // and longitude.
    LatLonToXY(scenery, latitude, longitude, posX, posY, utm);
    return true;
}

void setPointEditorHook(PointEditorHook hook) {
    pointEditorHook() = std::move(hook);
}

bool showPointEditor(double& x, double& y) {
    if (!pointEditorHook())
        return false;
    return pointEditorHook()(x, y);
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
