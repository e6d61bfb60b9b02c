#pragma once
// A movable test kind and mouse and key drivers for the map window's editing
// tests.

#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "editor/map_picture.h"
#include "editor/scenery_window.h"
#include "map/drawing_primitives.h"
#include "map/map_position.h"
#include "map/window_class.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUuid>
#include <cmath>
#include <memory>

namespace vmk::test {

// The edit record of the movable kind, shared as every kind shares its own.
struct MarkRecord {
    double x = 0;
    double y = 0;
    double heading = 0;
    QString name;
    QString guid;
    QStringList notes;
};
inline MarkRecord gMarkRecord;

// A square mark of 20 x 20 metres around its position, of kind "Building";
// its handle (the drag radius) is its position.
class MarkObject final : public SceneryObject {
public:
    MarkRecord rec;
    int32_t index = 0;
    bool isActive = true;
    int16_t layer = 5;
    bool allPoints = false;
    bool inDrag = false;
    int moveCalls = 0;
    int edits = 0;

    std::unique_ptr<SceneryObject> Duplicate() const override {
        return std::make_unique<MarkObject>();
    }
    QString CreateXML(SceneryModelClass&, int16_t) override { return {}; }
    void ConstructObject(SceneryModelClass& s, WindowClass& w, const QString&) override {
        index = CountNewObject(s, otype());
        const QPointF at = CursorMapPosition(w);
        rec.x = at.x();
        rec.y = at.y();
        rec.guid = QUuid::createUuid().toString();
    }
    bool DeleteObject(SceneryModelClass& s) override { return ConfirmDeleteObject(*this, s); }
    double DistanceFromPoint(double X, double Y, double, double, double zoom) override {
        const double d = std::hypot(X - rec.x, Y - rec.y);
        inDrag = d <= 8 * zoom;
        return d;
    }
    void DrawObject(QPainter& pic, QPainter*, int32_t colour, WindowClass& w, int16_t selected,
                    SceneryModelClass&, int16_t penmode) override {
        SetDrawMode(pic, penmode);
        const auto a = MapToPixel(w, rec.x - 10, rec.y + 10);
        const auto b = MapToPixel(w, rec.x + 10, rec.y - 10);
        pic.setPen(QPen(ColorOf(selected == -1 ? colour : 0x00FF00), 2));
        pic.setBrush(Qt::NoBrush);
        pic.drawRect(QRect(*a, *b));
    }
    void EditObject(SceneryModelClass&, WindowClass&) override { ++edits; }
    void MoveObject(double x, double y, SceneryModelClass&, double dx, double dy) override {
        ++moveCalls;
        if (dx == 0 && dy == 0) {
            rec.x = x;
            rec.y = y;
        } else {
            rec.x += dx;
            rec.y += dy;
        }
    }
    void ReadKRVFile(SceneryModelClass&, const QStringList&) override {}
    void SetSelectMenuOptions(WindowClass&) override {}
    QString Ident() const override { return QStringLiteral("Mark ") + rec.name; }
    bool InsertPoint(SceneryModelClass&, WindowClass&) override { return false; }
    void InitializeObject(SceneryModelClass&) override {}
    void TransferToStruct() override { gMarkRecord = rec; }
    void TransferFromStruct() override { rec = gMarkRecord; }
    void WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) override {}
    void RotateObject(double degrees, SceneryModelClass&) override {
        rec.heading = RotateHeading(rec.heading, degrees);
    }
    void CheckParameters(WindowClass&) override {}
    void MoveNext() override {}
    void MovePrevious() override {}
    bool GetSelectedPoint(double& x, double& y, int32_t& i, int32_t& r) override {
        x = rec.x;
        y = rec.y;
        i = r = 0;
        return false;
    }
    void ResetColors(int16_t, WindowClass&) override {}
    void ObjectTree(QTreeWidget&, QTreeWidgetItem*) override {}
    void UpdateCoordsFromLatLon(SceneryModelClass&) override {}
    void RenewIdentifiers() override { rec.guid = QUuid::createUuid().toString(); }
    double latitude() const override { return 0; }
    void setLatitude(double) override {}
    double longitude() const override { return 0; }
    void setLongitude(double) override {}
    QString ICAOIdent() const override { return {}; }
    void setICAOIdent(const QString&) override {}
    bool AirportObjectFlag() const override { return false; }
    void setAirportObjectFlag(bool) override {}
    bool AllPointsFlag() const override { return allPoints; }
    void setAllPointsFlag(bool v) override { allPoints = v; }
    bool InDragOutline() const override { return inDrag; }
    void setInDragOutline(bool v) override { inDrag = v; }
    int32_t Index() const override { return index; }
    void setIndex(int32_t v) override { index = v; }
    bool active() const override { return isActive; }
    void setActive(bool v) override { isActive = v; }
    int16_t displaylayer() const override { return layer; }
    void setDisplaylayer(int16_t v) override { layer = v; }
    QString otype() const override { return QStringLiteral("Building"); }
    double posX() const override { return rec.x; }
    void setPosX(double v) override { rec.x = v; }
    double posY() const override { return rec.y; }
    void setPosY(double v) override { rec.y = v; }
};

// A mark at (x, y) metres, counted and filed in the document.
inline MarkObject* AddMark(SceneryModelClass& s, double x, double y, const QString& name) {
    auto owned = std::make_unique<MarkObject>();
    MarkObject* mark = owned.get();
    mark->index = CountNewObject(s, mark->otype());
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
