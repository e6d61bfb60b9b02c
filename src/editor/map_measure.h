#pragma once

#include <QString>

namespace vmk {

// The measure mode's readings from the anchor (ax, ay) to the pointer (x, y),
// map metres.
struct MeasureReading {
    double dX = 0;
    double dY = 0;
    double distance = 0;
    double trueHeading = 0;
    double magneticHeading = 0;
};

// True heading in degrees from the anchor to the point: 0 north, 90 east;
// 0 when the two points are the same.
double measureTrueHeading(double ax, double ay, double x, double y);
// The true heading plus the magnetic variation, brought back into 0..360.
double measureMagneticHeading(double trueHeading, double magVar);
MeasureReading Measure(double ax, double ay, double x, double y, double magVar);

// Panel 2: " X= 100.00 m  Y= 0.00 m  Distance = 100.000 m".
QString measureDistanceText(const MeasureReading& reading);
// Panel 3: "HEADINGS:   True = 90.0 deg  Magnetic = 85.0 deg".
QString measureHeadingText(const MeasureReading& reading);

} // namespace vmk
