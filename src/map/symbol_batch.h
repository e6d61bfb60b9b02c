#pragma once

#include "map/symbol_stamps.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPoint>
#include <vector>

class QPainter;

namespace vmk {

// A run of map symbols gathered and then painted with few painter calls: the
// lines of one pen go to the painter in one call, which draws each as a line
// of its own would be drawn. The painter calls, not the lines, are what a
// map of many thousand symbols spends its time on.
//
// The price is the order within the run: everything of a stage is painted
// before anything of the next, and within a stage the lines go pen by pen
// (in the order each pen first came), then the stamps; in each pen and among
// the stamps the order they came in is kept. A symbol that puts its parts in
// rising stages (a line, a marker over it, a centre line over both) keeps its
// own order; where two symbols of the run meet, one's later part may now lie
// over the other's earlier part. Whatever comes before or after the run (the
// layer below, another kind) stays under or over all of it.
class SymbolBatch {
public:
    // The stages a symbol may use, lowest painted first.
    static constexpr int kStages = 3;

    // Gathers for the painter. Nothing is gathered (open() is false) unless
    // the painter copies without antialiasing, so that the lines of a pen
    // painted together are the pixels they paint one by one.
    explicit SymbolBatch(QPainter& pic);
    // Paints what is left.
    ~SymbolBatch();
    SymbolBatch(const SymbolBatch&) = delete;
    SymbolBatch& operator=(const SymbolBatch&) = delete;

    bool open() const { return mOpen; }
    QPainter& painter() const { return mPic; }

    void addLine(int stage, const QPen& pen, const QLineF& line);
    // A stamp of map/symbol_stamps.h about its centre pixel, of a symbol
    // drawn with solid lines (putStamp cuts it at the picture's edge).
    void addStamp(int stage, const SymbolStamp& stamp, QPoint centre);

    // Paints what was gathered and starts a new run; nothing of the painter
    // changes.
    void flush();

private:
    struct PenLines {
        QPen pen;
        std::vector<QLineF> lines;
    };
    struct Stage {
        std::vector<PenLines> pens;
        size_t lastPen = 0;
        std::vector<std::pair<SymbolStamp, QPoint>> stamps;
    };

    QPainter& mPic;
    bool mOpen = false;
    bool mEmpty = true;
    Stage mStages[kStages];
};

} // namespace vmk
