/*
 * Finds the QImage behind a painter, or null when its pixels cannot be written directly.
 */
#include "map/picture_pixels.h"

#include <QImage>
#include <QPainter>

namespace vmk {

QImage* picturePixels(const QPainter& pic) {
    QPaintDevice* device = pic.device();
    if (!device || device->devType() != QInternal::Image || pic.hasClipping())
        return nullptr;
    // The devType test above makes this cast valid; the painter's device stays the owner.
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    return image;
}

} // namespace vmk
