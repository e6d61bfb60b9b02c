#include "objects/scenery_object_xml.h"

#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "core/xml_values.h"
#include "objects/scenery_object_struct.h"

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The simulator takes a scale this small as no model at all.
double usableScale(double scale) {
    return scale < 0.001 ? 1 : scale;
}

double wrappedHeading(double heading) {
    if (heading < 0)
        heading += 360;
    if (heading > 360)
        heading -= 360;
    return heading;
}

QString labelOf(const SceneryObjectStruct& s) {
    if (s.subelement == kLibraryObjectKind)
        return s.objectName;
    if (s.subelement == kMDLObjectKind)
        return s.mdlObject.description;
    return {};
}

QString modelLines(const QString& name, double scale) {
    return QStringLiteral("    <LibraryObject") + kCRLF + QStringLiteral("         name = ") +
           QuoteText(name) + QStringLiteral("  scale = ") + QuoteDecimal(scale) +
           QStringLiteral("/>") + kCRLF;
}

QString colorLine(const char* element, const RGBBytes& color) {
    return QStringLiteral("         <") + QLatin1String(element) + QStringLiteral(" red=") +
           QuoteInteger(color.red) + QStringLiteral("  green=") + QuoteInteger(color.green) +
           QStringLiteral("  blue=") + QuoteInteger(color.blue) + QStringLiteral("/>") + kCRLF;
}

QString windsockLines(const SceneryObjectStruct& s) {
    return QStringLiteral("    <Windsock") + kCRLF + QStringLiteral("         poleHeight = ") +
           QuoteDecimal(s.poleHeight) + QStringLiteral("  sockLength = ") +
           QuoteDecimal(s.sockLength) + QStringLiteral("  lighted = ") + QuoteBoolean(s.lighted) +
           QStringLiteral(">") + kCRLF + colorLine("PoleColor", s.poleColor) +
           colorLine("SockColor", s.sockColor) + QStringLiteral("    </Windsock>") + kCRLF;
}

QString effectLines(const SceneryObjectStruct& s) {
    return QStringLiteral("    <Effect") + kCRLF + QStringLiteral("         effectName = ") +
           QuoteText(s.effectName) + QStringLiteral("  effectParams = ") +
           QuoteText(s.effectParams) + QStringLiteral("/>") + kCRLF;
}

// The trigger area is always a 60 m square centred on the object.
QString triggerLines(const SceneryObjectStruct& s) {
    QString out = QStringLiteral("    <Trigger  type = ") + QuoteText(s.triggerType) +
                  QStringLiteral("  triggerHeight = ") + QuoteDecimal(s.triggerHeight) +
                  QStringLiteral(">") + kCRLF;
    for (const FuelClass& fuel : s.triggerFuels)
        out += QStringLiteral("      <Fuel  type = ") + QuoteText(fuel.fType) +
               QStringLiteral("  availability = ") + QuoteText(fuel.availability) +
               QStringLiteral("/>") + kCRLF;
    const char* corners[4][2] = {
        {"30.0", "30.0"}, {"30.0", "-30.0"}, {"-30.0", "-30.0"}, {"-30.0", "30.0"}};
    for (const auto& corner : corners)
        out += QStringLiteral("      <Vertex biasX=") + QuoteText(QLatin1String(corner[0])) +
               QStringLiteral(" biasZ=") + QuoteText(QLatin1String(corner[1])) +
               QStringLiteral("/>") + kCRLF;
    return out + QStringLiteral("    </Trigger>") + kCRLF;
}

QString kindLines(const SceneryObjectStruct& s, double scale) {
    if (s.subelement == kLibraryObjectKind)
        return modelLines(s.objectGUID, scale);
    if (s.subelement == kMDLObjectKind)
        return modelLines(s.mdlObject.name, scale);
    if (s.subelement == kWindsockKind)
        return windsockLines(s);
    if (s.subelement == kEffectKind)
        return effectLines(s);
    if (s.subelement == kTriggerKind)
        return triggerLines(s);
    return {};
}

QString attachedLines(const AttachedObjectClass& a) {
    if (a.BeaconType == QLatin1String("None"))
        return {};
    return QStringLiteral("    <AttachedObject") + kCRLF +
           QStringLiteral("       attachpointName = ") + QuoteText(a.attachpointName) + kCRLF +
           QStringLiteral("       pitch = ") + QuoteDecimal(a.pitch) + kCRLF +
           QStringLiteral("       bank = ") + QuoteDecimal(a.bank) + kCRLF +
           QStringLiteral("       heading = ") + QuoteDecimal(a.heading) + QStringLiteral(">") +
           kCRLF + QStringLiteral("       <Beacon type = ") + QuoteText(a.BeaconType) +
           QStringLiteral(" baseType= ") + QuoteText(a.baseType) + QStringLiteral("/>") + kCRLF +
           QStringLiteral("    </AttachedObject>") + kCRLF;
}

double metresOf(const AltitudeClass& altitude) {
    return ConvertToMeters(altitude.Number, altitude.unit);
}

// Macro parameters 6 to 10 and 14 to 20: an empty one still takes its place.
QString paramsText(const SceneryObjectStruct& s, int first, int last) {
    QString out;
    for (int n = first; n <= last; ++n) {
        const QString value = s.apiParams[n].trimmed();
        out += (value.isEmpty() ? QStringLiteral("0") : value) + QLatin1Char(' ');
    }
    return out;
}

} // namespace

QString sceneryObjectElement(const SceneryObjectStruct& s, int32_t index) {
    const double scale = usableScale(s.scale);
    const bool msl = s.altitude.ref.toUpper() == QLatin1String("MSL");
    return kCRLF + QStringLiteral("<!-- Scenery Object ") + Str(index) + QStringLiteral(" - ") +
           xmlCommentText(labelOf(s)) + QStringLiteral(" -->") + kCRLF +
           QStringLiteral("<SceneryObject") + kCRLF + QStringLiteral("    lat = ") +
           QuoteDecimal(s.latitude.DecimalDegrees) + kCRLF + QStringLiteral("    lon = ") +
           QuoteDecimal(s.longitude.DecimalDegrees) + kCRLF + QStringLiteral("    alt = ") +
           QuoteDecimal(metresOf(s.altitude)) + kCRLF + QStringLiteral("    altitudeIsAgl = ") +
           QuoteText(msl ? QStringLiteral("FALSE") : QStringLiteral("TRUE")) + kCRLF +
           QStringLiteral("    pitch = ") + QuoteDecimal(s.pitch) + kCRLF +
           QStringLiteral("    bank = ") + QuoteDecimal(s.bank) + kCRLF +
           QStringLiteral("    heading = ") + QuoteDecimal(wrappedHeading(s.heading)) + kCRLF +
           QStringLiteral("    imageComplexity = ") + QuoteDensity(s.detail) + QStringLiteral(">") +
           kCRLF + kindLines(s, scale) + attachedLines(s.attachedObject) +
           QStringLiteral("</SceneryObject>") + kCRLF;
}

QString sceneryObjectMacroLine(const SceneryObjectStruct& s, const SceneryModelClass& nScenery) {
    // The macro is placed above mean sea level whatever the object's reference.
    double altitude = metresOf(s.altitude);
    if (s.altitude.ref.toUpper() != QLatin1String("MSL"))
        altitude += metresOf(nScenery.altitude);
    const QString quote(QLatin1Char('"'));
    return QStringLiteral("Macro(  ") + quote + s.objectName + quote + QStringLiteral("  ") +
           numText(s.latitude.DecimalDegrees) + QStringLiteral("  ") +
           numText(s.longitude.DecimalDegrees) + QLatin1Char(' ') + s.apiParams[3] +
           QLatin1Char(' ') + numText(usableScale(s.scale)) + QStringLiteral("  ") +
           numText(s.heading) + QStringLiteral("  ") + paramsText(s, 6, 10) + numText(altitude) +
           QLatin1Char(' ') + QString::number(s.detail) + QStringLiteral(" V2= ") +
           paramsText(s, 14, 20) + QStringLiteral(" )");
}

} // namespace vmk
