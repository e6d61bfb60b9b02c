#pragma once

#include <QImage>

namespace vmk {

class SceneryModelClass;

// What the frame's own commands read from the active map window: the project
// shown (the converter takes its datum and grid) and the map picture as it is
// on the screen (Print Map prints it). The map window implements this beside
// its widget base; the frame finds it on the active sub-window's widget, or
// on the sub-window itself.
class MapWindowAccess {
public:
    virtual ~MapWindowAccess() = default;
    virtual const SceneryModelClass& Scenery() const = 0;
    // The current image of the map (picScene); a null image when there is none.
    virtual QImage MapImage() const = 0;
};

} // namespace vmk
