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

QString FixedWidthText(const QString& text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString RangeUnitWord(int index) {
    switch (index) {
    case 1:
        return QStringLiteral("FT");
    case 2:
        return QStringLiteral("KM");
    case 3:
        return QStringLiteral("NM");
    default:
        return QStringLiteral("M");
    }
}

int RangeUnitIndex(const QString& unit) {
    const QString word = unit.toUpper();
    if (word == QLatin1String("FT"))
        return 1;
    if (word == QLatin1String("KM"))
        return 2;
    if (word == QLatin1String("NM"))
        return 3;
    return 0;
}

int32_t StationWholeNumber(const QString& text) {
    int32_t value = 0;
    if (!KrvWholeNumber(text, value))
        conversionError();
    return value;
}

int16_t StationTruth(const QString& text) {
    int16_t value = 0;
    if (!KrvTruth(text, value))
        conversionError();
    return value;
}

bool ReadStationKey(const StationFields& f, SceneryModelClass& nScenery,
                    const QStringList& params) {
    const QString key = params.value(1);
    const QString v1 = KrvValue(params, 1);
    if (key == QLatin1String("-ACTIVE")) {
        f.active = StationTruth(v1);
    } else if (key == QLatin1String("-DISPLAY")) {
        f.displaylayer = CInt(ParseDecimal(v1));
        f.color = StationWholeNumber(KrvValue(params, 2));
        f.fillColor = StationWholeNumber(KrvValue(params, 3));
    } else if (key == QLatin1String("-POSX")) {
        f.posX = ParseDecimal(v1);
    } else if (key == QLatin1String("-POSY")) {
        // Older files keep the map position: -POSX comes first.
        f.posY = ParseDecimal(v1);
        XYToLatLon(nScenery, f.posX, f.posY, f.latitude, f.longitude, f.utm);
    } else if (key == QLatin1String("-LATITUDE")) {
        readDecimalDegrees(v1, f.latitude, "LAT");
    } else if (key == QLatin1String("-LONGITUDE")) {
        readDecimalDegrees(v1, f.longitude, "LON");
    } else if (key == QLatin1String("-NOM")) {
        f.ident = FixedWidthText(v1, 5);
        f.name = FixedWidthText(KrvJoinedValues(params, 2), 24);
    } else if (key == QLatin1String("-VISIBLE")) {
        // The number as written: a 1 the editor stored stays 1, so that a
        // saved file reads back and saves again to the same bytes.
        if (!KrvWholeNumber(v1, f.visible))
            f.visible = StationTruth(v1);
    } else if (key == QLatin1String("-MAGVAR")) {
        f.magvar = ParseDecimal(v1);
    } else if (key == QLatin1String("-REGION")) {
        f.region = KrvJoinedValues(params, 1);
    } else if (key == QLatin1String("-COMMENT")) {
        f.comment = KrvJoinedValues(params, 1);
    } else {
        return false;
    }
    return true;
}

QString FlagWord(int16_t flag) {
    return flag != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString AltitudeRefLine(const AltitudeClass& altitude) {
    return QStringLiteral("-ALTITUDEREF = ") + KrvText(altitude.ref);
}

} // namespace vmk
