#pragma once
// A movable test kind and mouse and key drivers for the map window's editing
// tests.

#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "editor/map_picture.h"
#include "editor/scenery_window.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "support/fake_object.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUuid>
#include <cmath>
#include <memory>

namespace vmk::test {

// A square mark of 20 x 20 metres around its position, of kind "Building";
// its handle (the drag radius) is its position. Its record is the fake's.
class MarkObject final : public FakeObject {
public:
    MarkObject() : FakeObject(QStringLiteral("Building"), 0) { layer = 5; }

    std::unique_ptr<SceneryObject> Duplicate() const override {
        return std::make_unique<MarkObject>();
    }
    double DistanceFromPoint(double X, double Y, double, double, double zoom) override {
        const double d = std::hypot(X - rec.x, Y - rec.y);
        inDrag = d <= 8 * zoom;
        return d;
    }
    void DrawObject(QPainter& pic, QPainter*, int32_t colour, WindowClass& w, int16_t selected,
                    SceneryModelClass&, int16_t penmode) override {
        setDrawMode(pic, penmode);
        const auto a = mapToPixel(w, rec.x - 10, rec.y + 10);
        const auto b = mapToPixel(w, rec.x + 10, rec.y - 10);
        pic.setPen(QPen(colorOf(selected == -1 ? colour : 0x00FF00), 2));
        pic.setBrush(Qt::NoBrush);
        pic.drawRect(QRect(*a, *b));
    }
    QString Ident() const override { return QStringLiteral("Mark ") + rec.name; }
};

// A mark at (x, y) metres, counted and filed in the document.
inline MarkObject* AddMark(SceneryModelClass& s, double x, double y, const QString& name) {
    auto owned = std::make_unique<MarkObject>();
    MarkObject* mark = owned.get();
    mark->index = countNewObject(s, mark->otype());
    mark->rec.x = x;
    mark->rec.y = y;
    mark->rec.name = name;
    mark->rec.guid = QUuid::createUuid().toString();
    std::unique_ptr<SceneryObject> object = std::move(owned);
    s.objects.AddWithIndexBump(object);
    return mark;
}

// Mouse events straight to the map, as the window receives them.
inline void SendMouse(frmScenery& w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF local(at);
    QMouseEvent event(type, local, w.picScene->mapToGlobal(local), button, held, modifiers);
    QCoreApplication::sendEvent(w.picScene, &event);
}
inline void Press(frmScenery& w, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {}) {
    SendMouse(w, QEvent::MouseButtonPress, at, button, button, modifiers);
}
inline void MoveHeld(frmScenery& w, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void Release(frmScenery& w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}
inline void Key(frmScenery& w, int key, Qt::KeyboardModifiers modifiers = {},
                const QString& text = QString()) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&w, &event);
}

} // namespace vmk::test
