#pragma once

#include "core/scenery_model.h"
#include "editor/map_window_access.h"

#include <QImage>
#include <QWidget>

namespace vmk::test {

// Stands in for a map window where the frame reads the project and the map
// picture of the active window.
class FakeMapWindow : public QWidget, public MapWindowAccess {
public:
    const SceneryModelClass& Scenery() const override { return scenery; }
    QImage MapImage() const override { return picture; }

    SceneryModelClass scenery;
    QImage picture;
};

} // namespace vmk::test
