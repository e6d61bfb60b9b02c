/*
 * Builds the XML text for one generic building from its record. buildingElement writes the outer
 * elements with position, altitude and textures, and sets the text from shapeOf between them.
 * shapeOf chooses by building type which function collects the attributes, and shapeElement lays
 * them out one to a line. Values are quoted when they are collected, so shapeElement adds them as
 * they stand. The record is not changed, and nothing is kept between calls.
 */
#include "objects/building_xml.h"

#include "core/numbers.h"
#include "core/units.h"
#include "core/xml_values.h"
#include "objects/building_struct.h"

#include <utility>
#include <vector>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Attributes of the shape element: name and quoted value, one per line.
using Attributes = std::vector<std::pair<const char*, QString>>;

QString line(const QString& text) {
    return text + kCRLF;
}

// A layer height goes into the element as a whole number, halves to even.
QString heightOf(const BuildingLevelStruct& level) {
    return QuoteInteger(level.height);
}

// Indexes the table without a check of its own: roofType must be 0 to 3, which shapeOf tests
// before it asks for a rectangular building.
QString roofWord(int16_t roofType) {
    static const char* const words[] = {"FLAT", "PEAKED", "RIDGE", "SLANT"};
    return QString::fromLatin1(words[roofType]);
}

void append(Attributes& to, const Attributes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The layers of a rectangular or pyramidal building: the bottom, window and
// top heights with their repeat values, and the roof's two.
Attributes boxLayers(const BuildingStruct& s) {
    // The roof height is missing here because it depends on the shape. rectangularAttributes adds
    // it for peaked, ridge and slant roofs; a flat roof and a pyramid go without it.
    const auto& l = s.levels;
    return {
        {"sizeBottomY", heightOf(l[kBottomLevel])},
        {"textureIndexBottomX", QuoteInteger(l[kBottomLevel].X)},
        {"textureIndexBottomZ", QuoteInteger(l[kBottomLevel].Z)},
        {"sizeWindowY", heightOf(l[kWindowLevel])},
        {"textureIndexWindowX", QuoteInteger(l[kWindowLevel].X)},
        {"textureIndexWindowY", QuoteInteger(l[kWindowLevel].Y)},
        {"textureIndexWindowZ", QuoteInteger(l[kWindowLevel].Z)},
        {"sizeTopY", heightOf(l[kTopLevel])},
        {"textureIndexTopX", QuoteInteger(l[kTopLevel].X)},
        {"textureIndexTopZ", QuoteInteger(l[kTopLevel].Z)},
        {"textureIndexRoofX", QuoteInteger(l[kRoofLevel].X)},
        {"textureIndexRoofZ", QuoteInteger(l[kRoofLevel].Z)},
    };
}

// Starts with three attributes, adds the twelve of boxLayers and then those of the roof. That
// makes 15 for a flat roof, 17 for a peaked one, 19 for a ridge and 22 for a slant roof.
Attributes rectangularAttributes(const BuildingStruct& s) {
    const auto& l = s.levels;
    Attributes a{{"roofType", QuoteText(roofWord(s.roofType))},
                 {"sizeX", QuoteInteger(s.length)},
                 {"sizeZ", QuoteInteger(s.width)}};
    append(a, boxLayers(s));
    // A peaked roof repeats its own texture along Y, while ridge and slant roofs take a gable
    // texture with its repeats instead.
    if (s.roofType == kPeakedRoof) {
        a.insert(a.end(), {{"sizeRoofY", heightOf(l[kRoofLevel])},
                           {"textureIndexRoofY", QuoteInteger(l[kRoofLevel].Y)}});
    } else if (s.roofType == kRidgeRoof || s.roofType == kSlantRoof) {
        a.insert(a.end(), {{"sizeRoofY", heightOf(l[kRoofLevel])},
                           {"gableTexture", QuoteInteger(l[kGableLevel].texture)},
                           {"textureIndexGableY", QuoteInteger(l[kGableLevel].Y)},
                           {"textureIndexGableZ", QuoteInteger(l[kGableLevel].Z)}});
    }
    // A slant roof has also passed through the branch above, so its face attributes follow the
    // gable ones.
    if (s.roofType == kSlantRoof)
        a.insert(a.end(), {{"faceTexture", QuoteInteger(l[kFaceLevel].texture)},
                           {"textureIndexFaceX", QuoteInteger(l[kFaceLevel].X)},
                           {"textureIndexFaceY", QuoteInteger(l[kFaceLevel].Y)}});
    return a;
}

// The top of a pyramid is half its base, whatever size the record keeps.
Attributes pyramidalAttributes(const BuildingStruct& s) {
    // Dividing by 2.0 keeps the half until QuoteInteger rounds it: a length of 27 gives 13.5 and
    // is written as 14, where a whole-number division would give 13.
    Attributes a{{"sizeX", QuoteInteger(s.length)},
                 {"sizeZ", QuoteInteger(s.width)},
                 {"sizeTopX", QuoteInteger(s.length / 2.0)},
                 {"sizeTopZ", QuoteInteger(s.width / 2.0)}};
    append(a, boxLayers(s));
    return a;
}

Attributes multiSidedAttributes(const BuildingStruct& s) {
    const auto& l = s.levels;
    // Smoothing is a fixed word, not a field of the record. The roof height is written whatever
    // roofType says, and the wall layers carry no Z repeat.
    return {
        {"buildingSides", QuoteInteger(s.sides)},
        {"smoothing", QuoteText(QStringLiteral("FALSE"))},
        {"sizeX", QuoteInteger(s.length)},
        {"sizeZ", QuoteInteger(s.width)},
        {"sizeBottomY", heightOf(l[kBottomLevel])},
        {"textureIndexBottomX", QuoteInteger(l[kBottomLevel].X)},
        {"sizeWindowY", heightOf(l[kWindowLevel])},
        {"textureIndexWindowX", QuoteInteger(l[kWindowLevel].X)},
        {"textureIndexWindowY", QuoteInteger(l[kWindowLevel].Y)},
        {"sizeTopY", heightOf(l[kTopLevel])},
        {"textureIndexTopX", QuoteInteger(l[kTopLevel].X)},
        {"sizeRoofY", heightOf(l[kRoofLevel])},
        {"textureIndexRoofX", QuoteInteger(l[kRoofLevel].X)},
        {"textureIndexRoofY", QuoteInteger(l[kRoofLevel].Y)},
        {"textureIndexRoofZ", QuoteInteger(l[kRoofLevel].Z)},
    };
}

// The closing "/>" goes on the line of the last attribute, so the list must hold at least one; an
// empty list would leave the element open.
QString shapeElement(const char* name, const Attributes& attributes) {
    QString out = line(QStringLiteral("      <") + QLatin1String(name));
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const bool last = i + 1 == attributes.size();
        out += line(QStringLiteral("         ") + QLatin1String(attributes[i].first) +
                    QStringLiteral(" = ") + attributes[i].second +
                    (last ? QStringLiteral("/>") : QString()));
    }
    return out;
}

QString shapeOf(const BuildingStruct& s) {
    switch (s.buildingType) {
    case kRectangularBuilding:
        // Besides leaving out an unknown roof, this keeps roofWord's index inside its four words.
        if (s.roofType < kFlatRoof || s.roofType > kSlantRoof)
            return {};
        return shapeElement("RectangularBuilding", rectangularAttributes(s));
    case kPyramidalBuilding:
        return shapeElement("PyramidalBuilding", pyramidalAttributes(s));
    case kMultiSidedBuilding:
        return shapeElement("MultiSidedBuilding", multiSidedAttributes(s));
    // Covers the negative type of an older plain building too. The empty text leaves the
    // GenericBuilding element in place without a shape inside.
    default:
        return {};
    }
}

} // namespace

QString buildingElement(const BuildingStruct& s, int32_t index) {
    const auto& l = s.levels;
    // The altitude goes out in metres whatever unit the record holds.
    const double alt = round15(ConvertToMeters(s.altitude.Number, s.altitude.unit));
    // Upper and lower case count alike. A reference word other than MSL, even an empty one, is
    // written as above ground.
    const bool msl = s.altitude.ref.toUpper() == QLatin1String("MSL");
    // Two start tags are closed by the ">" on their last attribute line: imageComplexity for
    // SceneryObject and windowTexture for GenericBuilding. A new attribute must go before that
    // line. The scale is fixed at 1.0 and does not come from the record. Str adds a sign place, so
    // index 3 gives "Generic Building  3" with two blanks.
    return kCRLF +
           line(QStringLiteral("<!--Generic Building ") + Str(index) + QStringLiteral(" -->")) +
           line(QStringLiteral("<SceneryObject")) +
           line(QStringLiteral("    lat = ") + QuoteDecimal(s.latitude.DecimalDegrees)) +
           line(QStringLiteral("    lon = ") + QuoteDecimal(s.longitude.DecimalDegrees)) +
           line(QStringLiteral("    alt = ") + QuoteDecimal(alt)) +
           line(QStringLiteral("    altitudeIsAgl = ") +
                QuoteText(msl ? QStringLiteral("FALSE") : QStringLiteral("TRUE"))) +
           line(QStringLiteral("    pitch = ") + QuoteDecimal(s.pitch)) +
           line(QStringLiteral("    bank = ") + QuoteDecimal(s.bank)) +
           line(QStringLiteral("    heading = ") + QuoteDecimal(s.heading)) +
           line(QStringLiteral("    imageComplexity = ") + QuoteDensity(s.detail) +
                QStringLiteral(">")) +
           line(QStringLiteral("    <GenericBuilding")) +
           line(QStringLiteral("       scale = \"1.0\"")) +
           line(QStringLiteral("       bottomTexture = ") + QuoteInteger(l[kBottomLevel].texture)) +
           line(QStringLiteral("       roofTexture = ") + QuoteInteger(l[kRoofLevel].texture)) +
           line(QStringLiteral("       topTexture = ") + QuoteInteger(l[kTopLevel].texture)) +
           line(QStringLiteral("       windowTexture = ") + QuoteInteger(l[kWindowLevel].texture) +
                QStringLiteral(">")) +
           shapeOf(s) + line(QStringLiteral("    </GenericBuilding>")) +
           line(QStringLiteral("</SceneryObject>"));
}

} // namespace vmk
