#include "map/symbol_stamps.h"

#include "map/picture_pixels.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <algorithm>
#include <array>

namespace vmk {

namespace {

thread_local bool gInPlace = false;

} // namespace

SymbolsInPlace::SymbolsInPlace() : mBefore(gInPlace) {
    gInPlace = true;
}

SymbolsInPlace::~SymbolsInPlace() {
    gInPlace = mBefore;
}

bool painterTakesStamps(const QPainter& pic) {
    // Only a raster engine paints pixels a stamp can stand for; a printer or a
    // vector file keeps its symbols as shapes.
    const QPaintDevice* device = pic.device();
    const QPaintEngine* engine = pic.paintEngine();
    return !gInPlace && device && engine && engine->type() == QPaintEngine::Raster &&
           device->devicePixelRatio() == 1 &&
           pic.compositionMode() == QPainter::CompositionMode_SourceOver &&
           pic.backgroundMode() == Qt::TransparentMode &&
           !pic.testRenderHint(QPainter::Antialiasing) && pic.opacity() == 1.0 &&
           pic.deviceTransform().type() == QTransform::TxNone;
}

bool putStampInside(QPainter& pic, const SymbolStamp& stamp, QPoint centre) {
    const QPaintDevice* device = pic.device();
    if (!device || !QRect(0, 0, device->width(), device->height())
                        .contains(QRect(centre + stamp.fromCentre, stamp.picture.size())))
        return false;
    putStamp(pic, stamp, centre);
    return true;
}

void putStamp(QPainter& pic, const SymbolStamp& stamp, QPoint centre) {
    if (stamp.picture.isNull())
        return;
    const QPoint corner = centre + stamp.fromCentre;
    // A solid stamp on a plain picture of 32-bit pixels is copied straight
    // into the picture's pixels, where the painter would put the same after
    // far more work (it is what a map of many thousand points spends its
    // time on). Anything else goes through the painter.
    QImage* image = picturePixels(pic);
    if (!stamp.solid || !image) {
        pic.drawImage(corner, stamp.picture);
        return;
    }
    const QRect area = QRect(corner, stamp.picture.size()) & image->rect();
    // The painter draws into the very pixels it was given at its start;
    // asking for writable ones could copy them away from it.
    auto* pixels = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    if (area.size() == stamp.picture.size()) {
        for (const SymbolStamp::Run& run : stamp.runs) {
            auto* row = reinterpret_cast<QRgb*>(pixels + (corner.y() + run.y) * stride);
            std::copy_n(stamp.drawn.constData() + run.from, run.length, row + corner.x() + run.x);
        }
        return;
    }
    // Cut at the picture's edge: pixel by pixel.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels + y * stride);
        const auto* from =
            reinterpret_cast<const QRgb*>(stamp.picture.constScanLine(y - corner.y()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = from[x - corner.x()];
            if (qAlpha(p) != 0)
                row[x] = p;
        }
    }
}

namespace {

struct KeptStamp {
    StampKey key;
    int reach = -1;
    SymbolStamp stamp;
};

// The place of the key's stamp in a small direct-mapped store: a map draws
// in a handful of looks, and a miss only draws the stamp again.
KeptStamp& stampPlace(const StampKey& key, int reach) {
    constexpr size_t kSlots = 64;
    thread_local std::array<KeptStamp, kSlots> stamps;
    uint64_t mixed = reinterpret_cast<uintptr_t>(key.kind) * 0x9E3779B97F4A7C15ull;
    for (const uint64_t part : {key.first, key.second, key.third, static_cast<uint64_t>(reach)})
        mixed = (mixed ^ part) * 0x100000001B3ull;
    return stamps[(mixed ^ (mixed >> 29)) % kSlots];
}

} // namespace

const SymbolStamp* keptStamp(const StampKey& key, int reach) {
    const KeptStamp& entry = stampPlace(key, reach);
    return entry.reach == reach && entry.key == key ? &entry.stamp : nullptr;
}

const SymbolStamp& drawnStamp(const StampKey& key, int reach,
                              const std::function<void(QPainter&, QPoint)>& draw) {
    KeptStamp& entry = stampPlace(key, reach);
    const int side = 2 * reach + 1;
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        draw(painter, QPoint(reach, reach));
    }
    // Only the pixels the symbol drew are kept: every pixel stamped costs.
    QRect used;
    bool solid = true;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int alpha = qAlpha(drawn.pixel(x, y));
            if (alpha != 0)
                used |= QRect(x, y, 1, 1);
            solid = solid && (alpha == 0 || alpha == 255);
        }
    }
    entry.key = key;
    entry.reach = reach;
    entry.stamp.picture = drawn.copy(used);
    entry.stamp.fromCentre = used.topLeft() - QPoint(reach, reach);
    entry.stamp.solid = solid;
    entry.stamp.runs.clear();
    entry.stamp.drawn.clear();
    const QImage& kept = entry.stamp.picture;
    for (int y = 0; solid && y < kept.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
        for (int x = 0; x < kept.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            SymbolStamp::Run run{y, x, 0, entry.stamp.drawn.size()};
            for (; x < kept.width() && qAlpha(row[x]) != 0; ++x, ++run.length)
                entry.stamp.drawn.append(row[x]);
            entry.stamp.runs.append(run);
        }
    }
    return entry.stamp;
}

} // namespace vmk
