/*
 * Adding only files a line or stamp under its stage; the painter is not drawn on until flush,
 * which the destructor also calls, so the painter must outlive the batch. Neither add method
 * checks mOpen, so asking open() first is left to the caller.
 */
#include "map/symbol_batch.h"

#include "map/solid_lines.h"
#include "map/symbol_stamps.h"

#include <QPainter>
#include <algorithm>

namespace vmk {

SymbolBatch::SymbolBatch(QPainter& pic) : mPic(pic), mOpen(painterTakesStamps(pic)) {}

SymbolBatch::~SymbolBatch() {
    flush();
}

void SymbolBatch::addLine(int stage, const QPen& pen, const QLineF& line) {
    // A stage out of range is clamped: 5 goes to 2, -1 to 0.
    Stage& s = mStages[std::clamp(stage, 0, kStages - 1)];
    mEmpty = false;
    // Runs of one pen are the rule: the pen before is asked first.
    if (s.lastPen < s.pens.size() && s.pens[s.lastPen].pen == pen) {
        s.pens[s.lastPen].lines.push_back(line);
        return;
    }
    // Pens coming as A, B, A make two groups, the first holding two lines.
    for (size_t i = 0; i < s.pens.size(); ++i) {
        if (s.pens[i].pen == pen) {
            s.lastPen = i;
            s.pens[i].lines.push_back(line);
            return;
        }
    }
    // Taken before the push, the size is the new group's index.
    s.lastPen = s.pens.size();
    s.pens.push_back({pen, {line}});
}

void SymbolBatch::addStamp(int stage, const SymbolStamp& stamp, QPoint centre) {
    if (stamp.picture.isNull())
        return;
    mEmpty = false;
    mStages[std::clamp(stage, 0, kStages - 1)].stamps.emplace_back(stamp, centre);
}

void SymbolBatch::flush() {
    if (mEmpty)
        return;
    for (Stage& s : mStages) {
        for (PenLines& p : s.pens) {
            drawSolidLines(mPic, p.pen, p.lines.data(), static_cast<int>(p.lines.size()));
        }
        for (const auto& [stamp, centre] : s.stamps)
            putStamp(mPic, stamp, centre);
        s.pens.clear();
        s.lastPen = 0;
        s.stamps.clear();
    }
    mEmpty = true;
}

} // namespace vmk
