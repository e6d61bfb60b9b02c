/*
 * Turns an anchor and a pointer position into offsets, distance and two headings, then into text.
 * Measure fills the whole reading. The two text functions only format it.
 */
#include "editor/map_measure.h"

#include "editor/status_panels.h"

#include <cmath>

namespace vmk {

namespace {

// The measure readings keep the program's own value of pi for headings.
constexpr double kPi = 3.1415926;

QString headingText(double degrees) {
    // One decimal, no digit forced before the point.
    return userNumber(degrees, QStringLiteral("##.0")) + QStringLiteral(" deg");
}

} // namespace

double measureTrueHeading(double ax, double ay, double x, double y) {
    if (y != ay) {
        // The arctangent covers only -90 to 90 degrees, so the branches add the half or full turn.
        // From (0, 0) to (100, -100) it gives -45, and 180 - 45 = 135, south-east.
        const double a = std::atan((ax - x) / (ay - y)) * 180 / kPi;
        if (y < ay)
            return 180 + a;
        if (x < ax)
            return 360 + a;
        return a;
    }
    if (x > ax)
        return 90;
    if (x < ax)
        return 270;
    return 0;
}

double measureMagneticHeading(double trueHeading, double magVar) {
    double m = trueHeading + magVar;
    // 355 + 10 gives 365, then 5; exactly 360 stays 360. One turn is corrected, so the variation
    // must stay within a full circle.
    if (m > 360)
        m -= 360;
    if (m < 0)
        m += 360;
    return m;
}

MeasureReading Measure(double ax, double ay, double x, double y, double magVar) {
    MeasureReading r;
    r.dX = x - ax;
    r.dY = y - ay;
    r.distance = std::sqrt(r.dX * r.dX + r.dY * r.dY);
    r.trueHeading = measureTrueHeading(ax, ay, x, y);
    r.magneticHeading = measureMagneticHeading(r.trueHeading, magVar);
    return r;
}

QString measureDistanceText(const MeasureReading& reading) {
    return QStringLiteral(" X= ") + userNumber(reading.dX, QStringLiteral("##,##0.00")) +
           QStringLiteral(" m  Y= ") + userNumber(reading.dY, QStringLiteral("##,##0.00")) +
           QStringLiteral(" m  Distance = ") +
           userNumber(reading.distance, QStringLiteral("##,##0.000")) + QStringLiteral(" m");
}

QString measureHeadingText(const MeasureReading& reading) {
    return QStringLiteral("HEADINGS:   True = ") + headingText(reading.trueHeading) +
           QStringLiteral("  Magnetic = ") + headingText(reading.magneticHeading);
}

} // namespace vmk
