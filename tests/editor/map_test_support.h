#pragma once

// Helpers for the map drawing tests: a drawable test kind, a view with the
// black scheme's colours, and pixel probes on a drawn picture.
#include "core/scenery_kinds.h"
#include "map/color_schemes.h"
#include "map/drawing_primitives.h"
#include "map/window_class.h"
#include "support/fake_object.h"
#include "support/qstring_print.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <array>
#include <memory>
#include <stdexcept>

namespace vmk::test {

// The three built-in schemes, put back after each test that changes them.
class SchemeGuard {
public:
    SchemeGuard() : mSaved(gColorSchemes) {
        for (int n = 0; n <= 2; ++n)
            InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
    }
    ~SchemeGuard() { gColorSchemes = mSaved; }

private:
    std::array<ColorSchemeStruct, 3> mSaved;
};

// A view of scheme 0 (black background) with the map origin at (ox, oy).
inline WindowClass blackView(int ox, int oy, double zoom) {
    WindowClass w;
    ColorSchemeStruct scheme;
    InitColorScheme(scheme, 0);
    const auto saved = gColorSchemes[0];
    gColorSchemes[0] = scheme;
    w.ColorScheme = 0;
    w.SetWindowColors();
    gColorSchemes[0] = saved;
    w.xloc = ox;
    w.yloc = oy;
    w.ZoomMPerPixel = zoom;
    return w;
}

inline QImage blackImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

inline QColor pixel(const QImage& image, int x, int y) {
    return QColor::fromRgb(image.pixel(x, y));
}

inline QColor color(int32_t value) {
    return colorOf(value);
}

// Pixels of exactly the colour inside the rectangle.
inline int countColor(const QImage& image, const QRect& area, const QColor& c) {
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == c.rgb())
                ++n;
    return n;
}

// Pixels inside the rectangle that are not the colour.
inline int countOther(const QImage& image, const QRect& area, const QColor& c) {
    const QRect r = area.intersected(image.rect());
    return r.width() * r.height() - countColor(image, r, c);
}

inline QRect column(const QImage& image, int x) {
    return QRect(x, 0, 1, image.height());
}
inline QRect row(const QImage& image, int y) {
    return QRect(0, y, image.width(), 1);
}

// A drawable kind for tests: a rectangle of map metres filled in its own
// colour (or in the colour handed in when drawn as the selection), on its
// layer; every draw is written to the log by name, with the pen mode.
class ShapeObject final : public FakeObject {
public:
    ShapeObject(QStringList& log, QString name, int16_t layer_, QRectF metres, int32_t colour,
                QString kind_ = QStringLiteral("Building"))
        : FakeObject(std::move(kind_)), mLog(log), mName(std::move(name)), mArea(metres),
          mColour(colour) {
        layer = layer_;
        rec.x = metres.center().x();
        rec.y = metres.center().y();
    }

    // When set, drawing fails with this message (after it is logged).
    const char* failWith = nullptr;

    std::unique_ptr<SceneryObject> Duplicate() const override {
        return std::make_unique<ShapeObject>(mLog, mName, layer, mArea, mColour, kind);
    }
    bool DeleteObject(SceneryModelClass&) override { return true; }
    void DrawObject(QPainter& pic, QPainter*, int32_t objColor, WindowClass& w, int16_t selected,
                    SceneryModelClass&, int16_t penmode) override {
        mLog << mName + '/' + QString::number(penmode) + (selected == -1 ? "/selected" : "");
        if (failWith)
            throw std::runtime_error(failWith);
        setDrawMode(pic, penmode);
        const int32_t c = selected == -1 ? objColor : mColour;
        const auto topLeft = mapToPixel(w, mArea.left(), mArea.bottom());
        const auto bottomRight = mapToPixel(w, mArea.right(), mArea.top());
        pic.setPen(Qt::NoPen);
        pic.setBrush(colorOf(c));
        pic.drawRect(QRect(*topLeft, *bottomRight));
        // Left behind on purpose: the next object must not inherit it.
        pic.setBrush(QColor(1, 2, 3));
    }
    QString Ident() const override { return mName; }

private:
    QStringList& mLog;
    QString mName;
    QRectF mArea;
    int32_t mColour;
};

} // namespace vmk::test
