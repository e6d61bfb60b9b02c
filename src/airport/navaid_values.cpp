/*
 * Turns the text values of station key lines into record fields, and a few fields back into text.
 * readStationKey takes one split line, picks the field by the key in position 1 and writes through
 * the references in StationFields, so the caller's own record changes in place. For a key it does
 * not know it returns false, and the caller goes on with its own keys.
 */
#include "airport/navaid_values.h"

#include "core/coordinates.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/record_values.h"

namespace vmk {

namespace {

[[noreturn]] void conversionError() {
    throw ProjectError::typeMismatch();
}

// A latitude or longitude in decimal degrees; cleared first, so that 0 stays 0
// instead of being taken from older fields.
void readDecimalDegrees(const QString& text, LatLonClass& value, const char* kind) {
    ClearLatLon(value);
    value.DecimalDegrees = ParseDecimal(text);
    NormalizeLatLon(value, QLatin1String(kind));
}

} // namespace

QString fixedWidthText(const QString& text, int width) {
    // left() cuts first, then leftJustified() pads: with width 5, "AB" gets three blanks and
    // "ABCDEFG" becomes "ABCDE".
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString rangeUnitWord(int index) {
    switch (index) {
    case 1:
        return QStringLiteral("FT");
    case 2:
        return QStringLiteral("KM");
    case 3:
        return QStringLiteral("NM");
    // A list without a selection has index -1 and ends here too.
    default:
        return QStringLiteral("M");
    }
}

int rangeUnitIndex(const QString& unit) {
    const QString word = unit.toUpper();
    if (word == QLatin1String("FT"))
        return 1;
    if (word == QLatin1String("KM"))
        return 2;
    if (word == QLatin1String("NM"))
        return 3;
    return 0;
}

int32_t stationWholeNumber(const QString& text) {
    int32_t value = 0;
    if (!krvWholeNumber(text, value))
        conversionError();
    return value;
}

int16_t stationTruth(const QString& text) {
    int16_t value = 0;
    if (!krvTruth(text, value))
        conversionError();
    return value;
}

bool readStationKey(const StationFields& f, SceneryModelClass& nScenery,
                    const QStringList& params) {
    // value(1) gives an empty string for a list that is too short, so such a line matches no key
    // and returns false.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        f.active = stationTruth(v1);
    } else if (key == QLatin1String("-DISPLAY")) {
        f.displaylayer = cInt(ParseDecimal(v1));
        f.color = stationWholeNumber(krvValue(params, 2));
        f.fillColor = stationWholeNumber(krvValue(params, 3));
    } else if (key == QLatin1String("-POSX")) {
        f.posX = ParseDecimal(v1);
    } else if (key == QLatin1String("-POSY")) {
        // Older files keep the map position: -POSX comes first.
        f.posY = ParseDecimal(v1);
        // The conversion needs both coordinates, so it waits for this second key. A -LATITUDE or
        // -LONGITUDE line read later overwrites its result.
        XYToLatLon(nScenery, f.posX, f.posY, f.latitude, f.longitude, f.utm);
    } else if (key == QLatin1String("-LATITUDE")) {
        readDecimalDegrees(v1, f.latitude, "LAT");
    } else if (key == QLatin1String("-LONGITUDE")) {
        readDecimalDegrees(v1, f.longitude, "LON");
    } else if (key == QLatin1String("-NOM")) {
        f.ident = fixedWidthText(v1, 5);
        // The name takes all values from the second on, joined before the cut to 24 characters.
        f.name = fixedWidthText(krvJoinedValues(params, 2), 24);
    } else if (key == QLatin1String("-VISIBLE")) {
        // The number as written: a 1 the editor stored stays 1, so that a
        // saved file reads back and saves again to the same bytes.
        if (!krvWholeNumber(v1, f.visible))
            f.visible = stationTruth(v1);
    } else if (key == QLatin1String("-MAGVAR")) {
        f.magvar = ParseDecimal(v1);
    } else if (key == QLatin1String("-REGION")) {
        f.region = krvJoinedValues(params, 1);
    } else if (key == QLatin1String("-COMMENT")) {
        f.comment = krvJoinedValues(params, 1);
    } else {
        // Nothing in f has been changed at this point.
        return false;
    }
    return true;
}

QString flagWord(int16_t flag) {
    return flag != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString altitudeRefLine(const AltitudeClass& altitude) {
    return QStringLiteral("-ALTITUDEREF = ") + krvText(altitude.ref);
}

} // namespace vmk
