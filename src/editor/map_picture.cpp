/*
 * Keeps the drawing in an image that outlives repaints; paintEvent copies only the exposed
 * rectangle from it.
 */
#include "editor/map_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace vmk {

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picScene"));
    // The picture covers every pixel: nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& MapPicture::Picture() {
    // At least 1 x 1, because a QImage without width or height is null and cannot be painted on.
    const QSize wanted(std::max(width(), 1), std::max(height(), 1));
    if (mImage.size() != wanted) {
        QImage resized(wanted, QImage::Format_RGB32);
        // Filled before the copy, since a new QImage starts with uninitialised pixels.
        resized.fill(mBackground);
        if (!mImage.isNull()) {
            QPainter copy(&resized);
            copy.drawImage(0, 0, mImage);
        }
        mImage = std::move(resized);
    }
    return mImage;
}

void MapPicture::setBackgroundColor(const QColor& color) {
    mBackground = color;
}

void MapPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& picture = Picture();
    painter.drawImage(event->rect(), picture, event->rect());
}

} // namespace vmk
