/*
 * Paints the picture in two layers that share one horizon height: gradients for sky and ground
 * first, then the runway and its dashes over them. The background fills the whole area, so it has
 * to come first. Coordinates are fractions of the width and height, so the scene scales with the
 * requested size.
 */
#include "editor/brand_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace vmk {

namespace {

void paintSky(QPainter& painter, const QRectF& area, double horizon) {
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(18, 38, 86));
    sky.setColorAt(0.7, QColor(70, 110, 170));
    sky.setColorAt(1.0, QColor(236, 176, 110));
    painter.fillRect(QRectF(0, 0, area.width(), horizon), sky);
    QLinearGradient ground(0, horizon, 0, area.height());
    ground.setColorAt(0.0, QColor(62, 84, 52));
    ground.setColorAt(1.0, QColor(28, 44, 26));
    painter.fillRect(QRectF(0, horizon, area.width(), area.height() - horizon), ground);
}

void paintRunway(QPainter& painter, const QRectF& area, double horizon) {
    const double w = area.width();
    const double h = area.height();
    const QPolygonF runway({QPointF(w * 0.47, horizon), QPointF(w * 0.53, horizon),
                            QPointF(w * 0.80, h), QPointF(w * 0.20, h)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 52, 58));
    painter.drawPolygon(runway);
    // Centre-line dashes shrink towards the horizon.
    painter.setBrush(QColor(240, 240, 230));
    // t runs from the horizon (0) to the lower edge (1) and is squared, which crowds the dashes in
    // the distance. The first, t = 0.08, covers 0.6% to 2% of the ground's height; the last, t =
    // 0.88, covers 77% to 88%.
    for (double t = 0.08; t < 1.0; t += 0.16) {
        const double y0 = horizon + (h - horizon) * t * t;
        const double y1 = horizon + (h - horizon) * (t + 0.06) * (t + 0.06);
        const double half = w * 0.004 * (1 + t * 2);
        painter.drawRect(QRectF(w / 2 - half, y0, 2 * half, y1 - y0));
    }
}

} // namespace

QPixmap brandPicture(const QSize& size) {
    // A null pixmap cannot be painted on, so an empty or invalid size falls back to 64 x 64.
    QPixmap picture(size.isValid() && !size.isEmpty() ? size : QSize(64, 64));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = picture.rect();
    const double horizon = area.height() * 0.55;
    paintSky(painter, area, horizon);
    paintRunway(painter, area, horizon);
    return picture;
}

} // namespace vmk
