// A crowded map drawn the way the map window draws it: buildings (their
// position markers among them, some with a pad on the roof), lines of
// objects and taxi points, mixed in the document and over two layers. The
// symbols put back only what they change, and the points leave their pen to
// the next; the picture must be the one drawn with the whole painter saved
// and restored round every object.
#include "editor/map_object_drawing.h"
#include "editor/map_test_support.h"
#include "objects/building_fixture.h"
#include "objects/building_footprint.h"
#include "objects/line_class.h"
#include "support/qcolor_print.h"
#include "taxiways/taxi_point.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace vmk::test {

namespace {

class CrowdedMap : public BuildingTest {
protected:
    template <class Kind> Kind& file(int16_t layer) {
        auto made = std::make_unique<Kind>();
        made->ConstructObject(*model, window, QString());
        made->setDisplaylayer(layer);
        Kind& object = *made;
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        return object;
    }

    // Objects of every kind in turn, close enough to overlap.
    void crowd() {
        for (int i = 0; i < 24; ++i) {
            const double x = (i % 6) * 28.0 - 70;
            const double y = (i / 6) * 30.0 - 50;
            BuildingStruct& b = file<BuildingClass>(i % 3 == 0 ? 2 : 1).record();
            b.posX = x;
            b.posY = y;
            b.length = static_cast<int16_t>(20 + i % 5 * 4);
            b.width = static_cast<int16_t>(14 + i % 4 * 5);
            b.heading = i * 23;
            b.displayColor = 0x204080 + i * 0x010203;
            b.fillColor = 0x408020 + i * 0x030201;
            // Older plain buildings are hatched.
            b.buildingType = static_cast<int16_t>(i % 4 == 1 ? -1 : 1);
            TaxiPointStruct& p = file<TaxiPointClass>(1).record();
            p.posX = x + 9;
            p.posY = y - 7;
            p.DisplayColor = 0xC0C000;
            if (i % 4 == 0) {
                LineStruct& l = file<LineClass>(i % 8 == 0 ? 1 : 2).record();
                l.points.assign(3, VertexStruct{});
                l.points[0].posX = x - 10;
                l.points[0].posY = y;
                l.points[1].posX = x + 40;
                l.points[1].posY = y + 5;
                l.points[2].posX = x + 40;
                l.points[2].posY = y + 45;
                l.numPoints = 3;
                l.displayColor = 0xFF8000;
            }
        }
    }

    // Whatever pen the redraw set up: the markers take theirs from it.
    const QPen redrawPen{QColor(9, 8, 7), 3, Qt::DashLine};
};

TEST_F(CrowdedMap, DrawsThePictureOfAPainterSavedRoundEveryObject) {
    crowd();
    // A roof pad is drawn by the pad's own drawing, which may leave the
    // painter changed for the objects after it.
    int n = 0;
    for (SceneryObject& object : model->objects)
        if (auto* building = dynamic_cast<BuildingClass*>(&object); building && n++ % 5 == 2)
            putPadOnRoof(*building, *model);
    QImage drawn = blackImage(200, 200);
    QImage scratch = blackImage(200, 200);
    {
        QPainter pic(&drawn);
        QPainter temp(&scratch);
        pic.setPen(redrawPen);
        drawMapLayers(pic, temp, *model, window, {});
        EXPECT_EQ(pic.pen(), redrawPen);
    }
    QImage expected = blackImage(200, 200);
    {
        QPainter pic(&expected);
        QPainter temp(&scratch);
        pic.setPen(redrawPen);
        for (int16_t layer = 1; layer <= 2; ++layer)
            for (SceneryObject& object : model->objects)
                if (object.displaylayer() == layer) {
                    pic.save();
                    object.DrawObject(pic, &temp, 0, window, 0, *model, 13);
                    pic.restore();
                }
    }
    // Enough was drawn for the comparison to tell something.
    EXPECT_GT(countOther(drawn, drawn.rect(), Qt::black), 10000);
    EXPECT_EQ(drawn, expected);
}

// A building and a line change the painter's hint, draw mode, pen and brush
// on the way, under exclusive-or too, and leave them as they found them.
TEST_F(CrowdedMap, ABuildingAndALineLeaveThePainterAsTheyFoundIt) {
    crowd();
    const QBrush brush(QColor(1, 2, 3), Qt::Dense4Pattern);
    for (const int16_t penmode : {int16_t{0}, int16_t{7}, int16_t{13}}) {
        for (SceneryObject& object : model->objects) {
            if (!dynamic_cast<BuildingClass*>(&object) && !dynamic_cast<LineClass*>(&object))
                continue;
            QImage image = blackImage(200, 200);
            QPainter pic(&image);
            pic.setRenderHint(QPainter::Antialiasing, true);
            pic.setCompositionMode(QPainter::CompositionMode_Plus);
            pic.setPen(redrawPen);
            pic.setBrush(brush);
            object.DrawObject(pic, nullptr, 0, window, -1, *model, penmode);
            EXPECT_TRUE(pic.testRenderHint(QPainter::Antialiasing)) << penmode;
            EXPECT_EQ(pic.compositionMode(), QPainter::CompositionMode_Plus) << penmode;
            EXPECT_EQ(pic.pen(), redrawPen) << penmode;
            EXPECT_EQ(pic.brush(), brush) << penmode;
        }
    }
}

} // namespace

} // namespace vmk::test
