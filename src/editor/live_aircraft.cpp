/*
 * Reads the aircraft's position, heading, magnetic variation, ground elevation and surface from
 * the simulator and turns them into status bar texts. readLiveAircraft fetches the values one
 * after another over the link and stops at the first failure it cannot skip. Position and heading
 * go into the shared globals as they arrive, so a failed read can leave some of them new and
 * others from an earlier call.
 */
#include "editor/live_aircraft.h"

#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/sim_link.h"
#include "editor/editor_globals.h"
#include "tables/color_tables.h"

namespace vmk {

namespace {

// A double, so an int32 fraction divided by it keeps its decimals instead of truncating to 0.
constexpr double kTwoTo32 = 4294967296.0;
constexpr double kLatitudeUnit = 8.998425275576774e-6;
constexpr double kAngleUnit = 8.381903171539307e-8; // 360 / 2^32
constexpr double kVariationUnit = 0.0054931640625;  // 360 / 65536

// The simulator's offsets and sizes of the values read.
struct Value {
    uint32_t offset;
    // In bytes; it must match the variable handed to readValue, 4 for int32_t and 2 for int16_t.
    uint32_t size;
};
constexpr Value kLatitudeWhole{0x0564, 4};
constexpr Value kLatitudeFraction{0x0560, 4};
constexpr Value kLongitudeWhole{0x056C, 4};
constexpr Value kLongitudeFraction{0x0568, 4};
constexpr Value kHeading{0x0580, 4};
constexpr Value kVariation{0x02A0, 2};
constexpr Value kGroundElevation{0x0020, 4};
constexpr Value kSurface{0x31E8, 4};

double wholeAndFraction(int32_t whole, int32_t fraction) {
    return whole > 0 ? whole + fraction / kTwoTo32 : whole - fraction / kTwoTo32;
}

enum class Step { Read, NotQueued, NotSent };

// One value per exchange, so that a failure tells which value was not read.
template <class T> Step readValue(SimLink& link, Value value, T& into, int32_t& result) {
    if (!link.QueueSimRead(value.offset, value.size, into, result))
        return Step::NotQueued;
    if (!link.ProcessSimRequests(result))
        return Step::NotSent;
    return Step::Read;
}

bool readLatLon(SimLink& link, Value wholeAt, Value fractionAt, int32_t& result, int32_t& whole,
                int32_t& fraction) {
    // The fraction is not asked for once the whole part has failed.
    return readValue(link, wholeAt, whole, result) == Step::Read &&
           readValue(link, fractionAt, fraction, result) == Step::Read;
}

QString surfaceText(int32_t code) {
    // Only codes 0..30 index the name table: 30 still shows a name, while 31 or -1 shows the
    // number itself.
    if (code < 0 || code > 30)
        return QStringLiteral("Unknown Surface: ") + Str(code) + QStringLiteral("  ");
    return QStringLiteral("Surface Type: ") + gSurfaceNames[code] + QStringLiteral("  ");
}

} // namespace

double aircraftLatitude(int32_t whole, int32_t fraction) {
    return wholeAndFraction(whole, fraction) * kLatitudeUnit;
}

double aircraftLongitude(int32_t whole, int32_t fraction) {
    return wholeAndFraction(whole, fraction) * kAngleUnit;
}

double aircraftHeading(int32_t raw) {
    // A signed 32-bit raw value spans -180 to just under 180 degrees, so the negative half is
    // moved up by a full turn: -1073741824 gives -90, returned as 270.
    double heading = raw * kAngleUnit;
    if (heading < 0)
        heading += 360;
    if (heading > 360)
        heading -= 360;
    return heading;
}

double aircraftMagneticVariation(int16_t raw) {
    // Signed degrees, which the caller subtracts from the true heading: raw -2048 gives -11.25, so
    // a true heading of 90 becomes 101.25 magnetic.
    return raw * kVariationUnit;
}

double aircraftGroundElevation(int32_t raw) {
    // The raw value counts 256ths of a metre: 640 gives 2.5. The double divisor keeps the part
    // below a metre.
    return raw / 256.0;
}

// A failed step needs no text of its own: the caller words every failure
// alike, except a heading that could not be queued, which the tick goes past.
LiveReading readLiveAircraft(SimLink& link) {
    LiveReading reading;
    // A reference into the returned reading, so whatever the link last put there goes back to the
    // caller at every early return.
    int32_t& result = reading.result;
    auto& panel = reading.panels; // panel[0] is the bar's panel 2

    int32_t whole = 0;
    int32_t fraction = 0;
    if (!readLatLon(link, kLatitudeWhole, kLatitudeFraction, result, whole, fraction))
        return reading;
    gAircraftLat.DecimalDegrees = aircraftLatitude(whole, fraction);
    NormalizeLatLon(gAircraftLat, QStringLiteral("LAT"));
    panel[0] = QStringLiteral("Latitude: ") + latLonDMText(gAircraftLat) + QStringLiteral("  ");

    if (!readLatLon(link, kLongitudeWhole, kLongitudeFraction, result, whole, fraction))
        return reading;
    gAircraftLon.DecimalDegrees = aircraftLongitude(whole, fraction);
    NormalizeLatLon(gAircraftLon, QStringLiteral("LON"));
    panel[1] = QStringLiteral("Longitude: ") + latLonDMText(gAircraftLon) + QStringLiteral("  ");

    QString headingText;
    int32_t rawHeading = 0;
    // When the request could not be queued, headingText stays empty and gAircraftHeading keeps its
    // earlier value, from which the magnetic heading below is then worked out.
    const Step heading = readValue(link, kHeading, rawHeading, result);
    if (heading == Step::NotSent)
        return reading;
    if (heading == Step::Read) {
        gAircraftHeading = aircraftHeading(rawHeading);
        headingText = QStringLiteral("Heading: ") +
                      formatNumber(gAircraftHeading, QStringLiteral("0.00")) +
                      QStringLiteral(" True ");
    }

    int16_t rawVariation = 0;
    if (readValue(link, kVariation, rawVariation, result) != Step::Read)
        return reading;
    const double variation = aircraftMagneticVariation(rawVariation);
    panel[2] = headingText + formatNumber(gAircraftHeading - variation, QStringLiteral("0.000")) +
               QStringLiteral(" Mag  ");
    panel[3] = QStringLiteral("Mag Decl: ") + formatNumber(variation, QStringLiteral("0.000")) +
               QChar(176) + QStringLiteral("  ");

    int32_t rawElevation = 0;
    if (readValue(link, kGroundElevation, rawElevation, result) != Step::Read)
        return reading;
    panel[4] = QStringLiteral("Ground Elev: ") +
               formatNumber(aircraftGroundElevation(rawElevation), QStringLiteral("0.000")) +
               QStringLiteral("m  ");

    int32_t surface = 0;
    if (readValue(link, kSurface, surface, result) != Step::Read)
        return reading;
    panel[5] = surfaceText(surface);
    // Set only after the last value; an early return hands back the panels filled so far without
    // this mark.
    reading.read = true;
    return reading;
}

} // namespace vmk
