#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <cstdint>
#include <functional>

namespace vmk {

// A small map symbol drawn once into a picture of its own and then stamped
// wherever the map wants it: one copy of its pixels in place of the several
// painter calls and pen and brush changes the symbol takes, which counts on
// a map of many thousand symbols. A stamp gives the very pixels the symbol draws in place
// when the symbol is drawn opaque, without antialiasing, about a whole pixel,
// and the painter copies it as it stands (painterTakesStamps).

// What tells one stamp from another: the symbol's kind, the address of a
// constant of the caller's own (so kinds of different files never meet), and
// whatever of its look varies (colours, sizes), in the caller's words.
struct StampKey {
    const void* kind = nullptr;
    uint64_t first = 0;
    uint64_t second = 0;
    uint64_t third = 0;
    bool operator==(const StampKey&) const = default;
};

// The largest reach of a stamp, in pixels from its centre; a larger symbol
// is drawn in place.
constexpr int kMaxStampReach = 16;

// Whether the painter puts a stamp down as the symbol would have drawn itself:
// a raster engine, source-over copy without antialiasing and without a
// background in the gaps of broken lines, full opacity, no transformation,
// one device pixel to a pixel.
bool painterTakesStamps(const QPainter& pic);

// While one lives, no painter takes stamps (and no symbol batch gathers):
// every symbol is drawn in place, the picture the stamps are held against.
class SymbolsInPlace {
public:
    SymbolsInPlace();
    ~SymbolsInPlace();
    SymbolsInPlace(const SymbolsInPlace&) = delete;
    SymbolsInPlace& operator=(const SymbolsInPlace&) = delete;

private:
    bool mBefore;
};

// A symbol's stamp: the pixels it draws, from the corner fromCentre away
// from its centre pixel (nothing when it draws nothing).
struct SymbolStamp {
    QImage picture;
    QPoint fromCentre;
    // Every pixel either untouched or opaque (no antialiasing), so that each
    // may be copied as it stands.
    bool solid = false;
    // A solid stamp's drawn pixels as runs along its rows (row and column
    // in the picture, length, and where the run's pixels start in `drawn`):
    // a run goes down in one copy.
    struct Run {
        int y = 0;
        int x = 0;
        int length = 0;
        qsizetype from = 0;
    };
    QList<Run> runs;
    QList<QRgb> drawn;
};

// Puts the stamp down about the pixel on a painter that takes stamps. The
// part beyond the picture's edge is cut off, which gives the pixels of the
// symbol drawn in place only where its lines are solid.
void putStamp(QPainter& pic, const SymbolStamp& stamp, QPoint centre);

// Puts the stamp down about the pixel when it lies wholly inside the
// picture; false, with nothing put down, when it does not.
bool putStampInside(QPainter& pic, const SymbolStamp& stamp, QPoint centre);

// The stamp of the key and reach when it is kept, else null.
const SymbolStamp* keptStamp(const StampKey& key, int reach);

// Draws the stamp of the key by draw(painter, centre) and keeps it.
const SymbolStamp& drawnStamp(const StampKey& key, int reach,
                              const std::function<void(QPainter&, QPoint)>& draw);

// The stamp of the key, drawn by draw(painter, centre) on a transparent
// picture reaching `reach` pixels each way from its centre pixel, once for
// each key: a few dozen stamps are kept, each made again when pushed out.
// (The drawing is wrapped for keeping only when the stamp is not kept.)
template <class Draw> const SymbolStamp& symbolStamp(const StampKey& key, int reach, Draw&& draw) {
    if (const SymbolStamp* kept = keptStamp(key, reach))
        return *kept;
    return drawnStamp(key, reach, draw);
}

// Draws the symbol of the key about the pixel: stamped where the painter
// takes stamps and the symbol reaches no farther than kMaxStampReach, else
// drawn in place by draw(pic, centre). The caller has set up whatever the
// symbol's look needs besides what draw sets and the key tells.
template <class Draw>
void drawStamped(QPainter& pic, const StampKey& key, int reach, QPoint centre, Draw&& draw) {
    if (reach < 0 || reach > kMaxStampReach || !painterTakesStamps(pic)) {
        draw(pic, centre);
        return;
    }
    const SymbolStamp& stamp = symbolStamp(key, reach, draw);
    // Where the picture's edge cuts a symbol, a broken line starts its
    // pattern anew at the edge: such a symbol is drawn in place.
    if (!putStampInside(pic, stamp, centre))
        draw(pic, centre);
}

} // namespace vmk
