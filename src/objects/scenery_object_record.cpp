/*
 * Turns the key lines of a scenery object into fields of its record, and the record back into
 * lines. The reader handles one line per call and chooses a branch by the key, so the record
 * builds up over many calls; the order of lines matters where one key uses or replaces what
 * another stored, as with -POSX and -POSY or -TYPE and -SUBELEMENT. The writer emits the common
 * lines in a fixed order and leaves the lines of a single kind to writeKindLines. Both sides must
 * agree on the position of each value in a line.
 */
#include "objects/scenery_object_record.h"

#include "core/coordinates.h"
#include "core/density_code.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/record_values.h"
#include "objects/altitude_words.h"
#include "objects/scenery_object_struct.h"
#include "taxiways/taxi_record_values.h"

namespace vmk {

namespace {

const QChar kBlank(QLatin1Char(' '));

double decimalValue(const QString& text) {
    double value = 0;
    if (!krvDecimal(text, value))
        throw ProjectError::typeMismatch();
    return value;
}

template <class Whole> Whole wholeValue(const QString& text) {
    Whole value = 0;
    if (!krvWholeNumber(text, value))
        throw ProjectError::typeMismatch();
    return value;
}

// Rounds before testing the range, with a half going to the even neighbour: 254.5 becomes 254 and
// is taken, while 255.5 becomes 256 and throws.
uint8_t byteValue(const QString& text) {
    const double value = roundHalfEven(decimalValue(text));
    if (value < 0 || value > 255)
        throw ProjectError(6, QStringLiteral("Overflow"));
    return static_cast<uint8_t>(value);
}

// Takes three consecutive values starting at number first. When green or blue does not convert,
// red has already been stored.
void readColor(const QStringList& params, int first, RGBBytes& color) {
    color.red = byteValue(krvValue(params, first));
    color.green = byteValue(krvValue(params, first + 1));
    color.blue = byteValue(krvValue(params, first + 2));
}

// The number must be in DecimalDegrees before NormalizeLatLon runs, as that call works on the
// object itself; kind is "LAT" or "LON".
void readLatLon(const QString& text, LatLonClass& value, const QString& kind) {
    value.DecimalDegrees = decimalValue(text);
    NormalizeLatLon(value, kind);
}

// Value 1 is the number, values 2 and 3 are the unit and the reference, in the order the writer
// puts them.
void readAltitude(const QStringList& params, AltitudeClass& altitude) {
    altitude.Number = static_cast<float>(decimalValue(krvValue(params, 1)));
    readAltitudeWords(krvValue(params, 2), krvValue(params, 3), altitude);
}

QString colorText(const RGBBytes& color) {
    return QString::number(color.red) + kBlank + QString::number(color.green) + kBlank +
           QString::number(color.blue);
}

// The subelement decides what is written, not which parts are filled: windsock parts left in a
// record that is now an effect are dropped on saving. Kinds without a branch here, such as library
// and MDL objects, add no lines.
void writeKindLines(const SceneryObjectStruct& s, QStringList& nfile) {
    if (s.subelement == kWindsockKind) {
        const WindsockParts& w = *s.windsock;
        nfile.append(QStringLiteral("-WINDSOCKPOLE = ") + numText(w.poleHeight) + kBlank +
                     colorText(w.poleColor));
        nfile.append(QStringLiteral("-WINDSOCK = ") + numText(w.sockLength) + kBlank +
                     colorText(w.sockColor) + kBlank + QString::number(w.lighted));
    } else if (s.subelement == kEffectKind) {
        nfile.append(QStringLiteral("-EFFECT = ") + krvText(s.effect->effectName));
        nfile.append(QStringLiteral("-EFFECTPARAMS = ") + krvQuotedText(s.effect->effectParams));
    } else if (s.subelement == kTriggerKind) {
        const TriggerParts& t = *s.trigger;
        // The height follows the type on the same line, so the type goes out as an inner word and
        // is read back with krvInnerValue.
        nfile.append(QStringLiteral("-TRIGGER = ") + krvInnerWord(t.triggerType) + kBlank +
                     numText(t.triggerHeight));
        for (const FuelClass& fuel : t.triggerFuels)
            nfile.append(QStringLiteral("-TRIGGERFUEL = ") + krvInnerWord(fuel.fType) + kBlank +
                         krvText(fuel.availability));
    } else if (s.subelement == kMacroObjectKind) {
        // Slots count from 1, and all twenty are written, empty ones included. The slot number
        // leads the line, so the reader can place each value without relying on the order of
        // lines.
        for (int n = 1; n <= 20; ++n)
            nfile.append(QStringLiteral("-APIPARAM = ") + QString::number(n) + kBlank +
                         krvQuotedText(s.apiParams[n]));
    }
}

} // namespace

void readSceneryObjectLine(SceneryObjectStruct& s, SceneryModelClass& nScenery,
                           const QStringList& params) {
    const QString key = params.value(1);
    const QString t3 = krvValue(params, 1);
    // Compares the whole key, so -WINDSOCK does not catch -WINDSOCKPOLE and the order of the
    // branches is free.
    const auto is = [&key](const char* word) { return key == QLatin1String(word); };
    if (is("-ACTIVE")) {
        if (!krvTruth(t3, s.active))
            throw ProjectError::typeMismatch();
    } else if (is("-DISPLAY")) {
        s.displaylayer = wholeValue<int16_t>(t3);
        s.color = wholeValue<int32_t>(krvValue(params, 2));
        s.fillColor = wholeValue<int32_t>(krvValue(params, 3));
    } else if (is("-POSX")) {
        s.posX = decimalValue(t3);
    } else if (is("-POSY")) {
        s.posY = decimalValue(t3);
        // The conversion needs both coordinates and runs on the second one, with posX as it
        // stands. A -POSX line that came after -POSY would leave latitude and longitude at the old
        // place.
        XYToLatLon(nScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    } else if (is("-LATITUDE")) {
        // Stores degrees only. posX and posY are not derived from them here, yet the map symbol is
        // placed by those two, so they must be set before the object is drawn.
        readLatLon(t3, s.latitude, QStringLiteral("LAT"));
    } else if (is("-LONGITUDE")) {
        readLatLon(t3, s.longitude, QStringLiteral("LON"));
    } else if (is("-ALTITUDE")) {
        readAltitude(params, s.altitude);
    } else if (is("-DETAIL")) {
        s.detail = DensityCode(t3);
    } else if (is("-COMMENT")) {
        // Joins all values from the first on, since t3 alone would keep just the first word of a
        // longer text.
        s.comment = krvJoinedValues(params, 1);
    } else if (is("-PITCH")) {
        s.pitch = decimalValue(t3);
    } else if (is("-ORIENTATION")) {
        s.heading = decimalValue(t3);
    } else if (is("-BANK")) {
        s.bank = decimalValue(t3);
    } else if (is("-SCALE")) {
        s.scale = decimalValue(t3);
    } else if (is("-OBJNAME")) {
        s.objectName = krvJoinedValues(params, 1);
    } else if (is("-OBJGUID")) {
        s.objectGUID = krvJoinedValues(params, 1);
    } else if (is("-MDLOBJECT")) {
        s.mdlObject.set(&MDLObjectClass::name, krvJoinedValues(params, 1));
    } else if (is("-MDLDESCRIPTION")) {
        s.mdlObject.set(&MDLObjectClass::description, krvJoinedValues(params, 1));
    } else if (is("-MDLSOURCEFILE")) {
        s.mdlObject.set(&MDLObjectClass::sourcefile, krvJoinedValues(params, 1));
    } else if (is("-MDLINBGLFLAG")) {
        s.mdlInBGLFlag = wholeValue<int16_t>(t3);
    } else if (is("-SYMBOL")) {
        s.symbolKind = wholeValue<int16_t>(t3);
    } else if (is("-SYMBOLSIZE")) {
        s.displayWidth = static_cast<float>(decimalValue(t3));
        s.displayHeight = static_cast<float>(decimalValue(krvValue(params, 2)));
    } else if (is("-BEACON")) {
        s.attachedObject.set(&AttachedObjectClass::BeaconType, krvInnerValue(params, 1));
        s.attachedObject.set(&AttachedObjectClass::baseType, krvValue(params, 2));
    } else if (is("-ATTACHEDOBJECT")) {
        // The beacon and the attach point share one attachedObject, and each line sets its own
        // members. The angles stand as bank, heading, pitch; changing that order on one side alone
        // would swap them without an error.
        s.attachedObject.set(&AttachedObjectClass::attachpointName, krvInnerValue(params, 1));
        s.attachedObject.set(&AttachedObjectClass::bank, decimalValue(krvValue(params, 2)));
        s.attachedObject.set(&AttachedObjectClass::heading, decimalValue(krvValue(params, 3)));
        s.attachedObject.set(&AttachedObjectClass::pitch, decimalValue(krvValue(params, 4)));
    } else if (is("-WINDSOCKPOLE")) {
        // Both windsock keys edit the same parts and touch different fields, so their lines may
        // come in either order.
        WindsockParts& w = s.windsock.edit();
        w.poleHeight = decimalValue(t3);
        readColor(params, 2, w.poleColor);
    } else if (is("-WINDSOCK")) {
        WindsockParts& w = s.windsock.edit();
        w.sockLength = decimalValue(t3);
        readColor(params, 2, w.sockColor);
        // Value 1 is the length and values 2 to 4 are the colour, which leaves value 5 for the
        // flag: in "-WINDSOCK = 3 255 128 0 1" it is the last 1.
        w.lighted = wholeValue<int16_t>(krvValue(params, 5));
    } else if (is("-SUBELEMENT")) {
        // The word is stored unchecked. kindRule and sceneryObjectOtype fall back to a default for
        // words they do not know.
        s.subelement = t3;
    } else if (is("-EFFECT")) {
        s.effect.edit().effectName = t3;
    } else if (is("-EFFECTPARAMS")) {
        s.effect.edit().effectParams = krvJoinedValues(params, 1);
    } else if (is("-TRIGGER")) {
        TriggerParts& t = s.trigger.edit();
        t.triggerType = krvInnerValue(params, 1);
        // A type of two words gives its second word here: a height that is no
        // number reads as 0, without a question.
        t.triggerHeight = ParseDecimal(krvValue(params, 2));
    } else if (is("-TRIGGERFUEL")) {
        // Each line adds one fuel, so file order becomes list order. Reading into a record that
        // already holds fuels extends its list.
        s.trigger.edit().triggerFuels.append({krvInnerValue(params, 1), krvValue(params, 2)});
    } else if (is("-TYPE")) {
        // An "@" or "&" anywhere in the name marks a macro call; any other name gives an older
        // object. The writer emits no -TYPE line: after a save, the name comes back through
        // -OBJNAME and the kind through -SUBELEMENT.
        s.objectName = krvJoinedValues(params, 1);
        const bool macro =
            s.objectName.contains(QLatin1Char('@')) || s.objectName.contains(QLatin1Char('&'));
        s.subelement = macro ? kMacroObjectKind : kOlderObjectKind;
    } else if (is("-ICAO")) {
        s.ICAOIdent = t3;
    } else if (is("-APIPARAM")) {
        // The slot number passes through indexInRange with the limits 1 and 20 before it is used
        // as an index.
        const int32_t number = indexInRange(decimalValue(t3), 1, 20);
        // A value of several words was written between quotes: all of it
        // belongs to the parameter.
        s.apiParams[number] = krvJoinedValues(params, 2);
    }
    // Any other key is ignored.
}

// The position is saved as latitude and longitude only. posX, posY, utm, the macro object, the
// model bounds and the drawn outline are not written, so they have to be worked out again after
// reading.
void writeSceneryObjectLines(const SceneryObjectStruct& s, QStringList& nfile) {
    const AttachedObjectClass& attached = *s.attachedObject;
    nfile.append(QStringLiteral("-ACTIVE = ") + krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") + QString::number(s.displaylayer) + kBlank +
                 QString::number(s.color) + kBlank + QString::number(s.fillColor));
    nfile.append(QStringLiteral("-ICAO = ") + krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-LATITUDE = ") + numText(s.latitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGITUDE = ") + numText(s.longitude.DecimalDegrees));
    nfile.append(QStringLiteral("-PITCH = ") + numText(s.pitch));
    nfile.append(QStringLiteral("-BANK = ") + numText(s.bank));
    nfile.append(QStringLiteral("-SCALE = ") + numText(s.scale));
    nfile.append(QStringLiteral("-ORIENTATION = ") + numText(s.heading));
    nfile.append(QStringLiteral("-OBJNAME = ") + krvText(s.objectName));
    nfile.append(QStringLiteral("-OBJGUID = ") + krvText(s.objectGUID));
    nfile.append(QStringLiteral("-MDLOBJECT = ") + krvText(s.mdlObject->name));
    nfile.append(QStringLiteral("-MDLDESCRIPTION = ") + krvText(s.mdlObject->description));
    nfile.append(QStringLiteral("-MDLSOURCEFILE = ") + krvText(s.mdlObject->sourcefile));
    nfile.append(QStringLiteral("-MDLINBGLFLAG = ") + QString::number(s.mdlInBGLFlag));
    nfile.append(QStringLiteral("-SYMBOL = ") + QString::number(s.symbolKind));
    // The sizes are floats, like the altitude number below, and go through singleText; the double
    // fields use numText.
    nfile.append(QStringLiteral("-SYMBOLSIZE = ") + singleText(s.displayWidth) + kBlank +
                 singleText(s.displayHeight));
    nfile.append(QStringLiteral("-ALTITUDE = ") + singleText(s.altitude.Number) + kBlank +
                 krvText(s.altitude.unit) + kBlank + krvText(s.altitude.ref));
    nfile.append(QStringLiteral("-DETAIL = ") + QString::number(s.detail));
    nfile.append(QStringLiteral("-SUBELEMENT = ") + krvText(s.subelement));
    writeKindLines(s, nfile);
    nfile.append(QStringLiteral("-BEACON = ") + krvInnerWord(attached.BeaconType) + kBlank +
                 krvText(attached.baseType));
    nfile.append(QStringLiteral("-ATTACHEDOBJECT = ") + krvInnerWord(attached.attachpointName) +
                 kBlank + numText(attached.bank) + kBlank + numText(attached.heading) + kBlank +
                 numText(attached.pitch));
    nfile.append(QStringLiteral("-COMMENT = ") + krvText(s.comment));
    nfile.append(QStringLiteral(" "));
}

} // namespace vmk
