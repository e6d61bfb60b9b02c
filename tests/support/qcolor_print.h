#pragma once

// Lets GoogleTest show a QColor as its red, green and blue values in failure messages.
#include <QColor>
#include <ostream>

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
