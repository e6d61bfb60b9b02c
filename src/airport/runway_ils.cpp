#include "airport/runway_ils.h"

#include "airport/airport_struct.h"
#include "airport/runway_struct.h"
#include "core/coordinates.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/units.h"

#include <QHash>
#include <cmath>

namespace vmk {

QString runwayEndName(const QString& number, const QString& designator) {
    if (designator == QLatin1String("NONE"))
        return number;
    return number + designator;
}

namespace {

// Distances of the glide slope and of the localizer from the runway centre,
// held as 32-bit values as the placement has always computed them.
struct AxisDistances {
    float glideSlope = 0;
    float localizer = 0;
};

// The direction of a heading on the map, in radians, after the airport's
// magnetic variation, brought back once into 0..360 degrees.
double mapDirection(double heading) {
    double degrees = heading - gAirportStruct.MagVar;
    if (degrees < 0)
        degrees += 360;
    if (degrees > 360)
        degrees -= 360;
    return degrees * kDegreesToRadians;
}

void placeEnd(const RunwayStruct& runway, ILSStruct& ils, const QString& endName, double heading,
              const AxisDistances& distances, SceneryModelClass& scenery) {
    ils.ICAOIdent = gAirportStruct.ICAOIdent;
    ils.MagVar = gAirportStruct.MagVar;
    ils.RunwayName = endName;
    const double theta = mapDirection(heading);
    const double e = distances.glideSlope;
    const double g = distances.localizer;

    // The glide slope stands towards the threshold of this end, against the heading.
    ils.posX = roundHalfEven(-std::sin(theta) * e) + runway.posX;
    ils.posY = roundHalfEven(-std::cos(theta) * e) + runway.posY;
    ils.GSX = ils.posX + ils.GSOffsetX;
    ils.GSY = ils.posY + ils.GSOffsetY;
    XYToLatLon(scenery, ils.GSX, ils.GSY, ils.GSLatitude, ils.GSLongitude, ils.GSUTM);
    ils.GSElevation = runway.Elevation;

    // The localizer stands towards the far end, along the heading.
    ils.LocX = ils.LocOffsetX + (runway.posX - roundHalfEven(-std::sin(theta) * g));
    ils.LocY = ils.LocOffsetY + (runway.posY - roundHalfEven(-std::cos(theta) * g));
    XYToLatLon(scenery, ils.LocX, ils.LocY, ils.LocLatitude, ils.LocLongitude, ils.LocUTM);
    ils.LocElevation = runway.Elevation;

    ils.Heading = heading;
}

} // namespace

void MakeRunwayILS(const RunwayStruct& runway, ILSStruct& primary, ILSStruct& secondary,
                   SceneryModelClass& scenery) {
    const float length =
        static_cast<float>(ConvertToMeters(runway.Length.Number, runway.Length.unit));
    const double scale = scenery.ScaleCMper100m;
    AxisDistances distances;
    distances.glideSlope = static_cast<float>(length / 2.0 * 0.75 * scale);
    distances.localizer = static_cast<float>(length / 2.0 * 0.95 * scale);

    // The reverse heading: 180 gives 360, not 0. It is a 32-bit value, taken
    // back by its 7 significant digits so that 90.3 gives 270.3 and not the
    // binary neighbour of 270.3.
    float reverse = static_cast<float>(runway.Heading + 180);
    if (reverse > 360)
        reverse -= 360;
    const double reverseHeading = singleText(reverse).toDouble();

    placeEnd(runway, primary, runwayEndName(runway.PrimaryNumber, runway.PrimaryDesignator),
             runway.Heading, distances, scenery);
    placeEnd(runway, secondary, runwayEndName(runway.SecondaryNumber, runway.SecondaryDesignator),
             reverseHeading, distances, scenery);
}

int16_t ApproachLightCode(const QString& text) {
    static const QHash<QString, int16_t> codes{
        {QStringLiteral("NON"), 0},       {QStringLiteral("NONE"), 0},
        {QStringLiteral("FLASH"), 1},     {QStringLiteral("MALSF"), 2},
        {QStringLiteral("MALSR"), 3},     {QStringLiteral("SSALF"), 4},
        {QStringLiteral("SSALR"), 5},     {QStringLiteral("ALSF-1"), 6},
        {QStringLiteral("ALSF-2"), 7},    {QStringLiteral("STROBES"), 8},
        {QStringLiteral("ICAOIII-1"), 9}, {QStringLiteral("ICAOIII-2"), 10},
    };
    const QString word = text.trimmed().toUpper();
    const auto found = codes.constFind(word);
    if (found != codes.constEnd())
        return found.value();
    return cInt(val(word));
}

} // namespace vmk
