/*
 * Turns one scenery object record into text, either the XML element for the BGLComp document or
 * the one-line SCASM macro call. The element is built by appending to a GeneratedSource in
 * document order: a numbered comment, the opening tag with its attributes, the child that belongs
 * to the record's kind, the attached beacon, then the closing tag. The helpers above write one
 * piece each and keep no state, so the calling order alone decides the layout. Both outputs share
 * the scale rule and the conversion to metres, but they treat the altitude reference differently.
 */
#include "objects/scenery_object_xml.h"

#include "core/generated_source.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "core/xml_values.h"
#include "objects/scenery_object_struct.h"

#include <charconv>
#include <cstdlib>

namespace vmk {

namespace {

// The simulator takes a scale this small as no model at all.
double usableScale(double scale) {
    // Negative scales also become 1, while 0.001 itself is kept. Both output forms call this, so a
    // record with scale 0 is still written at full size.
    return scale < 0.001 ? 1 : scale;
}

// Shifts by one turn at most: -90 becomes 270 and 450 becomes 90, while 360 stays 360. Input from
// -360 to 720 therefore ends within 0 to 360.
double wrappedHeading(double heading) {
    if (heading < 0)
        heading += 360;
    if (heading > 360)
        heading -= 360;
    return heading;
}

// The text serves only the leading XML comment. Kinds other than library and MDL objects have no
// name to show and give an empty label.
QString labelOf(const SceneryObjectStruct& s) {
    if (s.subelement == kLibraryObjectKind)
        return s.objectName;
    if (s.subelement == kMDLObjectKind)
        return s.mdlObject->description;
    return {};
}

// The name passes through appendQuotedText because it is free text; the GUID overload below relies
// on this for values that are not plain digits.
void appendModelLines(GeneratedSource& out, const QString& name, double scale) {
    out.AppendBytes("    <LibraryObject\r\n         name = ");
    appendQuotedText(out, name);
    out.AppendBytes("  scale = ");
    appendQuotedDecimal(out, scale);
    out.AppendBytes("/>\r\n");
}

// A GUID of plain digits needs no escaping and no text made of it.
void appendModelLines(GeneratedSource& out, const GuidValue& guid, double scale) {
    // Room for 32 hex digits between two quotes, without a terminating zero. The digits go in from
    // index 1, the quotes are filled in afterwards, and the view below is given the explicit
    // length of 34.
    char quoted[34];
    if (!guid.hexDigits(quoted + 1)) {
        // A value that hexDigits refuses is written as ordinary text by the overload above, and
        // the partly used buffer is dropped.
        appendModelLines(out, guid.text(), scale);
        return;
    }
    quoted[0] = quoted[33] = '"';
    out.AppendBytes("    <LibraryObject\r\n         name = ");
    out.AppendBytes(QByteArrayView(quoted, sizeof quoted));
    out.AppendBytes("  scale = ");
    appendQuotedDecimal(out, scale);
    out.AppendBytes("/>\r\n");
}

// The element name goes out unescaped, so callers must pass a fixed, valid XML name, as the
// windsock does for its pole and its sock.
void appendColorLine(GeneratedSource& out, const char* element, const RGBBytes& color) {
    out.AppendBytes("         <");
    out.AppendBytes(QByteArrayView(element));
    out.AppendBytes(" red=");
    appendQuotedInteger(out, color.red);
    out.AppendBytes("  green=");
    appendQuotedInteger(out, color.green);
    out.AppendBytes("  blue=");
    appendQuotedInteger(out, color.blue);
    out.AppendBytes("/>\r\n");
}

void appendWindsockLines(GeneratedSource& out, const WindsockParts& s) {
    out.AppendBytes("    <Windsock\r\n         poleHeight = ");
    appendQuotedDecimal(out, s.poleHeight);
    out.AppendBytes("  sockLength = ");
    appendQuotedDecimal(out, s.sockLength);
    out.AppendBytes("  lighted = ");
    appendQuotedBoolean(out, s.lighted);
    out.AppendBytes(">\r\n");
    appendColorLine(out, "PoleColor", s.poleColor);
    appendColorLine(out, "SockColor", s.sockColor);
    out.AppendBytes("    </Windsock>\r\n");
}

void appendEffectLines(GeneratedSource& out, const EffectParts& s) {
    out.AppendBytes("    <Effect\r\n         effectName = ");
    appendQuotedText(out, s.effectName);
    out.AppendBytes("  effectParams = ");
    appendQuotedText(out, s.effectParams);
    out.AppendBytes("/>\r\n");
}

// The trigger area is always a 60 m square centred on the object.
void appendTriggerLines(GeneratedSource& out, const TriggerParts& s) {
    out.AppendBytes("    <Trigger  type = ");
    appendQuotedText(out, s.triggerType);
    out.AppendBytes("  triggerHeight = ");
    appendQuotedDecimal(out, s.triggerHeight);
    out.AppendBytes(">\r\n");
    // The fuel entries come before the four vertices; an empty list simply leaves the vertices as
    // the only children.
    for (const FuelClass& fuel : s.triggerFuels) {
        out.AppendBytes("      <Fuel  type = ");
        appendQuotedText(out, fuel.fType);
        out.AppendBytes("  availability = ");
        appendQuotedText(out, fuel.availability);
        out.AppendBytes("/>\r\n");
    }
    out.AppendBytes("      <Vertex biasX=\"30.0\" biasZ=\"30.0\"/>\r\n"
                    "      <Vertex biasX=\"30.0\" biasZ=\"-30.0\"/>\r\n"
                    "      <Vertex biasX=\"-30.0\" biasZ=\"-30.0\"/>\r\n"
                    "      <Vertex biasX=\"-30.0\" biasZ=\"30.0\"/>\r\n"
                    "    </Trigger>\r\n");
}

// The kind decides which part of the record is read, so windsock, effect, trigger and mdlObject
// are touched only in their own branch. A kind that matches none of these adds no child, and the
// element is still closed properly by the caller.
void appendKindLines(GeneratedSource& out, const SceneryObjectStruct& s, double scale) {
    if (s.subelement == kLibraryObjectKind)
        appendModelLines(out, s.objectGUID, scale);
    else if (s.subelement == kMDLObjectKind)
        appendModelLines(out, s.mdlObject->name, scale);
    else if (s.subelement == kWindsockKind)
        appendWindsockLines(out, *s.windsock);
    else if (s.subelement == kEffectKind)
        appendEffectLines(out, *s.effect);
    else if (s.subelement == kTriggerKind)
        appendTriggerLines(out, *s.trigger);
}

void appendAttachedLines(GeneratedSource& out, const AttachedObjectClass& a) {
    // Only this exact spelling leaves out the whole AttachedObject element; the beacon is its
    // single child, so nothing would remain to attach.
    if (a.BeaconType == QLatin1String("None"))
        return;
    out.AppendBytes("    <AttachedObject\r\n       attachpointName = ");
    appendQuotedText(out, a.attachpointName);
    out.AppendBytes("\r\n       pitch = ");
    appendQuotedDecimal(out, a.pitch);
    out.AppendBytes("\r\n       bank = ");
    appendQuotedDecimal(out, a.bank);
    out.AppendBytes("\r\n       heading = ");
    appendQuotedDecimal(out, a.heading);
    out.AppendBytes(">\r\n       <Beacon type = ");
    appendQuotedText(out, a.BeaconType);
    out.AppendBytes(" baseType= ");
    appendQuotedText(out, a.baseType);
    out.AppendBytes("/>\r\n    </AttachedObject>\r\n");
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

void appendSceneryObjectElement(GeneratedSource& out, const SceneryObjectStruct& s, int32_t index) {
    const double scale = usableScale(s.scale);
    // The comparison ignores letter case, and any reference other than MSL counts as above ground.
    // The altitude itself is written without adding the ground, since altitudeIsAgl tells the
    // compiler how to take it.
    const bool msl = s.altitude.ref.toUpper() == QLatin1String("MSL");
    out.AppendBytes("\r\n<!-- Scenery Object ");
    // The number as the platform's Str gives it: a blank where a plus sign
    // would stand.
    out.AppendByte(index < 0 ? '-' : ' ');
    // The sign is already written, so only the magnitude is converted. Widening to 64 bits before
    // abs matters for -2147483648, whose magnitude does not fit in 32 bits; its ten digits fit the
    // buffer easily. Index 5 gives "Scenery Object  5 - " with two blanks.
    char digits[16];
    const char* end =
        std::to_chars(digits, digits + sizeof digits, std::abs(static_cast<int64_t>(index))).ptr;
    out.AppendBytes(QByteArrayView(digits, end - digits));
    out.AppendBytes(" - ");
    // The label is user text inside an XML comment, where the standard forbids a double hyphen, so
    // it must not be appended raw.
    out.AppendText(xmlCommentText(labelOf(s)));
    out.AppendBytes(" -->\r\n<SceneryObject\r\n    lat = ");
    appendQuotedDecimal(out, s.latitude.DecimalDegrees);
    out.AppendBytes("\r\n    lon = ");
    appendQuotedDecimal(out, s.longitude.DecimalDegrees);
    out.AppendBytes("\r\n    alt = ");
    appendQuotedDecimal(out, metresOf(s.altitude));
    out.AppendBytes(msl ? QLatin1String("\r\n    altitudeIsAgl = \"FALSE\"")
                        : QLatin1String("\r\n    altitudeIsAgl = \"TRUE\""));
    out.AppendBytes("\r\n    pitch = ");
    appendQuotedDecimal(out, s.pitch);
    out.AppendBytes("\r\n    bank = ");
    appendQuotedDecimal(out, s.bank);
    out.AppendBytes("\r\n    heading = ");
    appendQuotedDecimal(out, wrappedHeading(s.heading));
    out.AppendBytes("\r\n    imageComplexity = ");
    appendQuotedDensity(out, s.detail);
    out.AppendBytes(">\r\n");
    appendKindLines(out, s, scale);
    appendAttachedLines(out, *s.attachedObject);
    out.AppendBytes("</SceneryObject>\r\n");
}

// Runs the appending form into a temporary sink, so the two entry points cannot drift apart in
// their output.
QString sceneryObjectElement(const SceneryObjectStruct& s, int32_t index) {
    return generatedText([&](GeneratedSource& out) { appendSceneryObjectElement(out, s, index); });
}

QString sceneryObjectMacroLine(const SceneryObjectStruct& s, const SceneryModelClass& nScenery) {
    // The macro is placed above mean sea level whatever the object's reference.
    double altitude = metresOf(s.altitude);
    // An object 50 m above ground in a scenery lying at 200 m is placed at 250. Each altitude is
    // converted from its own unit before the sum, so feet and metres may be mixed.
    if (s.altitude.ref.toUpper() != QLatin1String("MSL"))
        altitude += metresOf(nScenery.altitude);
    const QString quote(QLatin1Char('"'));
    // The order and number of the values is the contract with the macro file, which reads them by
    // position. The blanks that paramsText leaves at its end separate parameter 10 from the
    // altitude.
    return QStringLiteral("Macro(  ") + quote + s.objectName + quote + QStringLiteral("  ") +
           numText(s.latitude.DecimalDegrees) + QStringLiteral("  ") +
           numText(s.longitude.DecimalDegrees) + QLatin1Char(' ') + s.apiParams[3] +
           QLatin1Char(' ') + numText(usableScale(s.scale)) + QStringLiteral("  ") +
           numText(s.heading) + QStringLiteral("  ") + paramsText(s, 6, 10) + numText(altitude) +
           QLatin1Char(' ') + QString::number(s.detail) + QStringLiteral(" V2= ") +
           paramsText(s, 14, 20) + QStringLiteral(" )");
}

} // namespace vmk
