#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace vmk::test {

// Paints two like pictures, one by `mine` and one by `theirs` (each painter
// first set up by setUp), and expects every pixel of the two the same.
inline void expectPaintedAlike(int side, QImage::Format format,
                               const std::function<void(QPainter&)>& setUp,
                               const std::function<void(QPainter& mine, QPainter& theirs)>& paint) {
    QImage drawn(side, side, format);
    QImage painted(side, side, format);
    drawn.fill(QColor(10, 20, 30));
    painted.fill(QColor(10, 20, 30));
    {
        QPainter mine(&drawn);
        QPainter theirs(&painted);
        setUp(mine);
        setUp(theirs);
        paint(mine, theirs);
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(drawn.pixel(x, y), painted.pixel(x, y)) << "at " << x << "," << y;
}

} // namespace vmk::test
