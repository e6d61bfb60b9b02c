#pragma once

// A line of objects in the scenery object tests' document: the map window at
// 1 m a pixel, the line's and the scenery object's edit records put back
// after each test.
#include "objects/line_class.h"
#include "objects/scenery_object_fixture.h"

#include <QPointF>
#include <vector>

namespace vmk::test {

constexpr int32_t kLineColor = 0x0000FF;

class LineTest : public SceneryObjectTest {
protected:
    void SetUp() override {
        SceneryObjectTest::SetUp();
        gLineStruct = LineStruct();
        window.Colors.clrLine = kLineColor;
    }
    void TearDown() override {
        gLineStruct = LineStruct();
        SceneryObjectTest::TearDown();
    }

    // A new line filed in the document through the vertices at the map places,
    // its repeated object filled by fill.
    LineClass& addLine(const std::vector<QPointF>& places,
                       const std::function<void(SceneryObjectStruct&)>& fill = {}) {
        auto made = std::make_unique<LineClass>();
        made->ConstructObject(*model, window, QString());
        LineStruct& s = made->record();
        s.points.assign(places.size(), VertexStruct{});
        for (size_t i = 0; i < places.size(); ++i) {
            s.points[i].posX = places[i].x();
            s.points[i].posY = places[i].y();
        }
        s.numPoints = static_cast<int32_t>(places.size());
        made->UpdateCoordsFromLatLon(*model);
        if (fill)
            fill(s.lineObject->record());
        LineClass* line = made.get();
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return *line;
    }
    // A fresh line that read the lines, as the project reader makes it.
    std::unique_ptr<LineClass> readLine(const QStringList& lines) {
        auto back = std::make_unique<LineClass>();
        back->ConstructObject(*model, window, QString());
        ReadLines(*back, *model, lines);
        return back;
    }
};

} // namespace vmk::test
