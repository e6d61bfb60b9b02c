#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace vmk {

// Keeps the painter's pen, brush, composition mode and antialiasing, and puts
// them back at the end of the scope. A symbol that changes nothing else costs
// far less this way than with a whole save and restore of the painter, which
// counts on a map of thousands of symbols; the picture is the same.
// The painter takes a brush as a change whenever it is another copy, even of
// the same look: sets it only when it looks different.
void setBrushIfDiffering(QPainter& pic, const QBrush& brush);

class KeptPainterState {
public:
    explicit KeptPainterState(QPainter& pic);
    ~KeptPainterState();
    KeptPainterState(const KeptPainterState&) = delete;
    KeptPainterState& operator=(const KeptPainterState&) = delete;

private:
    QPainter& mPic;
    QPen mPen;
    QBrush mBrush;
    QPainter::CompositionMode mMode;
    bool mAntialiased;
};

} // namespace vmk
