/*
 * Turns the key lines of a building section into a BuildingStruct and back. Reading takes one
 * split line per call: the key picks the field or level to fill, and the record builds up over the
 * calls, so a key that does not come leaves its field as it was. Writing appends the lines in a
 * fixed order. Both directions share kLevelKeys, where a key's position is the index into the
 * record's levels, and both must agree on the order of the values within a line.
 */
#include "objects/building_record.h"

#include "core/coordinates.h"
#include "core/density_code.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/record_values.h"
#include "objects/altitude_words.h"
#include "objects/building_struct.h"

namespace vmk {

namespace {

const QChar kBlank(QLatin1Char(' '));

// The level keys in record order: bottom, window, top, roof, gable, face.
const char* const kLevelKeys[kBuildingLevels] = {"-ADVLEVEL1", "-ADVLEVEL2", "-ADVLEVEL3",
                                                 "-ADVROOF",   "-ADVGABLE",  "-ADVFACE"};

int16_t whole(const QString& text) {
    return cInt(ParseDecimal(text));
}

// Used for the colours. It throws instead of falling back to 0, because 0 is itself a colour and a
// misread one would pass unnoticed.
template <class Whole> Whole strictWhole(const QString& text) {
    Whole value = 0;
    if (!krvWholeNumber(text, value))
        throw ProjectError::typeMismatch();
    return value;
}

void readLatLon(const QString& text, LatLonClass& value, const QString& kind) {
    value.DecimalDegrees = ParseDecimal(text);
    NormalizeLatLon(value, kind);
}

// The line's order differs from the struct's: height comes first, then texture. The values "10 0
// 256 256 256" give height 10, texture 0 and repeats of 256. levelText writes the same order, so
// change both together.
void readLevel(const QStringList& params, BuildingLevelStruct& level) {
    level.height = static_cast<float>(ParseDecimal(krvValue(params, 1)));
    level.texture = cLng(ParseDecimal(krvValue(params, 2)));
    level.X = whole(krvValue(params, 3));
    level.Y = whole(krvValue(params, 4));
    level.Z = whole(krvValue(params, 5));
}

// Height, texture, X and Y each followed by a blank, then Z as a number item
// (its sign place and a trailing blank): "10 0 256 256  256 ".
QString levelText(const BuildingLevelStruct& level) {
    return singleText(level.height) + kBlank + QString::number(level.texture) + kBlank +
           QString::number(level.X) + kBlank + QString::number(level.Y) + kBlank + Str(level.Z) +
           kBlank;
}

} // namespace

void readBuildingLine(BuildingStruct& s, SceneryModelClass& nScenery, const QStringList& params) {
    // value() gives an empty string when the line is too short, and that matches none of the keys
    // below.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    const auto is = [&key](const char* word) { return key == QLatin1String(word); };
    if (is("-ACTIVE")) {
        if (!krvTruth(v1, s.active))
            throw ProjectError::typeMismatch();
    } else if (is("-DISPLAY")) {
        s.displaylayer = whole(v1);
        // The fields are stored one by one, so when a colour cannot be read the layer has already
        // been changed by the time the error is thrown.
        s.displayColor = strictWhole<int32_t>(krvValue(params, 2));
        s.fillColor = strictWhole<int32_t>(krvValue(params, 3));
    } else if (is("-POSX")) {
        s.posX = ParseDecimal(v1);
    } else if (is("-POSY")) {
        s.posY = ParseDecimal(v1);
        // The map position becomes latitude and longitude when the second half of the pair
        // arrives. -POSX must therefore come before -POSY; otherwise the conversion uses whatever
        // posX the record still holds.
        XYToLatLon(nScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    } else if (is("-ICAO")) {
        s.ICAOIdent = v1;
    } else if (is("-LATITUDE")) {
        readLatLon(v1, s.latitude, QStringLiteral("LAT"));
    } else if (is("-LONGITUDE")) {
        readLatLon(v1, s.longitude, QStringLiteral("LON"));
    } else if (is("-LONGUEUR")) {
        s.length = whole(v1);
    } else if (is("-LARGEUR")) {
        s.width = whole(v1);
    } else if (is("-HAUTEUR")) {
        s.floors = whole(v1);
    } else if (is("-TYPE")) {
        // An empty value keeps the code already in the record. The two type numbers below do the
        // same, since an empty text read as a number would give 0 and turn a negative (older
        // plain) type into a rectangular building.
        if (!v1.isEmpty())
            s.typeCode = v1;
    } else if (is("-ORIENTATION")) {
        s.heading = ParseDecimal(v1);
    } else if (is("-PITCH")) {
        s.pitch = ParseDecimal(v1);
    } else if (is("-BANK")) {
        s.bank = ParseDecimal(v1);
    } else if (is("-ALTITUDE")) {
        s.altitude.Number = static_cast<float>(ParseDecimal(v1));
        readAltitudeWords(krvValue(params, 2), krvValue(params, 3), s.altitude);
    } else if (is("-DETAIL")) {
        s.detail = DensityCode(v1);
    } else if (is("-COMMENT")) {
        // A comment may hold several words, so the values from the first on are joined again.
        s.comment = krvJoinedValues(params, 1);
    } else if (is("-ADVTYPE")) {
        if (!v1.isEmpty())
            s.buildingType = whole(v1);
    } else if (is("-ROOFTYPE")) {
        if (!v1.isEmpty())
            s.roofType = whole(v1);
    } else if (is("-ADVOTHER")) {
        s.topSizeX = static_cast<float>(ParseDecimal(v1));
        s.topSizeZ = static_cast<float>(ParseDecimal(krvValue(params, 2)));
        s.sides = whole(krvValue(params, 3));
    } else {
        for (int i = 0; i < kBuildingLevels; ++i)
            if (is(kLevelKeys[i]))
                readLevel(params, s.levels[i]);
    }
    // -HELIPAD and any other key are ignored: the roof pad has its own section.
}

// The position is saved as latitude and longitude alone. posX and posY are not written, and
// reading -LATITUDE and -LONGITUDE does not set them.
void writeBuildingLines(const BuildingStruct& s, QStringList& nfile) {
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + kBlank +
                 QString::number(s.displayColor) + kBlank + QString::number(s.fillColor));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-LATITUDE = ") + numText(s.latitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGITUDE = ") + numText(s.longitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGUEUR = ") + QString::number(s.length));
    nfile.append(QStringLiteral("-LARGEUR = ") + QString::number(s.width));
    nfile.append(QStringLiteral("-HAUTEUR = ") + QString::number(s.floors));
    nfile.append(QStringLiteral("-TYPE = ") + krvText(s.typeCode));
    nfile.append(QStringLiteral("-ORIENTATION = ") + numText(s.heading));
    nfile.append(QStringLiteral("-PITCH = ") + numText(s.pitch));
    nfile.append(QStringLiteral("-BANK = ") + numText(s.bank));
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.altitude.Number) + kBlank +
                 s.altitude.unit + kBlank + s.altitude.ref);
    nfile.append(QStringLiteral("-DETAIL = ") + QString::number(s.detail));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.comment));
    nfile.append(QStringLiteral("-ADVTYPE = ") + QString::number(s.buildingType));
    nfile.append(QStringLiteral("-ROOFTYPE = ") + QString::number(s.roofType));
    for (int i = 0; i < kBuildingLevels; ++i)
        nfile.append(QLatin1String(kLevelKeys[i]) + QStringLiteral(" = ") + levelText(s.levels[i]));
    // Top size X, top size Z, then the number of sides: the order in which readBuildingLine takes
    // them.
    nfile.append(QStringLiteral("-ADVOTHER = ") + singleText(s.topSizeX) + kBlank +
                 singleText(s.topSizeZ) + kBlank + QString::number(s.sides));
}

} // namespace vmk
