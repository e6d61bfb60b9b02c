/*
 * Rounds a value to ever more significant digits and shows the first result close enough to it.
 */
#include "core/number_display.h"

#include "core/numbers.h"

#include <cmath>

namespace vmk {

QString displayNumber(double value) {
    if (!std::isfinite(value) || value == 0)
        return numText(value);
    const double tolerance = std::fabs(value) * 1e-13;
    // Stops at 14: numText itself rounds to 15. 18.2499999999996 ends at four digits, 18.25.
    for (int digits = 1; digits < 15; ++digits) {
        const double shorter = QString::number(value, 'g', digits).toDouble();
        if (std::fabs(shorter - value) <= tolerance)
            return numText(shorter);
    }
    return numText(value);
}

} // namespace vmk
