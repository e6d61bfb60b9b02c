#include "core/scenery_model.h"
#include "editor/map_object_drawing.h"
#include "editor/map_test_support.h"
#include "taxiways/taxi_point.h"

#include <gtest/gtest.h>

namespace vmk::test {

namespace {

class MapLayersDrawing : public ::testing::Test {
protected:
    ShapeObject* add(const char* name, int16_t layer) {
        std::unique_ptr<SceneryObject> object = std::make_unique<ShapeObject>(
            log, QLatin1String(name), layer, QRectF(-5, -5, 10, 10), rgbColor(255, 0, 0));
        object->setIndex(++index);
        auto* shape = static_cast<ShapeObject*>(object.get());
        EXPECT_NE(scenery.objects.AddWithIndexBump(object), nullptr);
        return shape;
    }
    void draw(const DrawFailureHandler& onFailure) {
        QPainter pic(&image);
        QPainter temp(&scratch);
        drawMapLayers(pic, temp, scenery, view, onFailure);
    }

    QStringList log;
    int index = 0;
    SceneryModelClass scenery;
    WindowClass view = blackView(50, 50, 1);
    QImage image = blackImage(100, 100);
    QImage scratch = blackImage(100, 100);
};

} // namespace

// A failure's error box lets events run, and they may take objects out of
// the document: those are never touched again.
TEST_F(MapLayersDrawing, ObjectsTheDocumentLosesMeanwhileAreNotDrawn) {
    ShapeObject* failing = add("A", 1);
    failing->failWith = "broken record";
    ShapeObject* removed = add("B", 1);
    add("C", 2);
    QStringList failures;
    draw([&](const QString& description) {
        failures << description;
        scenery.objects.Remove(removed);
    });
    EXPECT_EQ(failures, QStringList{"broken record"});
    EXPECT_EQ(log, (QStringList{"A/13", "C/13"}));
}

// Symbols that leave only their pen behind are drawn one after another
// without putting it back; the redraw's own pen is back once they are done.
TEST_F(MapLayersDrawing, ThePenIsPutBackAfterSymbolsThatKeepTheirs) {
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<SceneryObject> point = std::make_unique<TaxiPointClass>();
        point->setIndex(i + 1);
        point->setDisplaylayer(1);
        ASSERT_NE(scenery.objects.AddWithIndexBump(point), nullptr);
    }
    add("Shape", 1);
    const QPen redrawPen(QColor(9, 8, 7), 2, Qt::DashDotLine);
    QPainter pic(&image);
    QPainter temp(&scratch);
    pic.setPen(redrawPen);
    drawMapLayers(pic, temp, scenery, view, {});
    EXPECT_EQ(pic.pen(), redrawPen);
    EXPECT_EQ(log, QStringList{"Shape/13"});
}

} // namespace vmk::test
