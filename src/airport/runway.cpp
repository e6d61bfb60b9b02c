#include "airport/runway.h"

#include "airport/airport_struct.h"
#include "airport/runway_dialog.h"
#include "airport/runway_drawing.h"
#include "airport/runway_ils.h"
#include "airport/runway_xml.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/object_move.h"
#include "core/pixel_geometry.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"
#include "platform/tree_node_keys.h"

#include <QStringBuilder>
#include <QTreeWidget>
#include <cmath>

namespace vmk {

namespace {

const QString kNone = QStringLiteral("NONE");

// A VASI type or side that was never chosen is empty; in the middle of its
// line it is written as NONE (no VASI type or side is called so), because an
// empty value would shift the values after it.
QString vasiWordOut(const QString& word) {
    const QString text = krvText(word).trimmed();
    return text.isEmpty() ? kNone : text;
}

QString vasiWordIn(const QString& word) {
    return word == kNone ? QString() : word;
}

QString distanceValues(const AirportDistanceClass& distance) {
    return numText(distance.Number) + QLatin1Char(' ') + krvText(distance.unit);
}

void readDistance(const QStringList& params, int k, AirportDistanceClass& distance) {
    distance.Number = ParseDecimal(krvValue(params, k));
    distance.unit = krvValue(params, k + 1);
}

// Lengths and widths keep whole metres (or feet): the fraction is dropped.
void readWholeDistance(const QStringList& params, AirportDistanceClass& distance) {
    distance.Number = intFloor(ParseDecimal(krvValue(params, 1)));
    distance.unit = krvValue(params, 2);
}

void readEndSurface(const QStringList& params, int k, AirportDistanceClass& length,
                    QString& surface) {
    readDistance(params, k, length);
    surface = krvValue(params, k + 2);
}

// The other end's number: 18 on, brought back into 1..36, without a leading zero.
QString reciprocalNumber(const QString& number) {
    int n = krvLeadingNumber(number) + 18;
    if (n > 36)
        n -= 36;
    return QString::number(n);
}

QString mirroredDesignator(const QString& designator) {
    if (designator == QLatin1String("L"))
        return QStringLiteral("R");
    if (designator == QLatin1String("R"))
        return QStringLiteral("L");
    return designator;
}

// The ILS of one runway end on a -ILSDEBUT or -ILSFIN line: a frequency of 0
// (or none) switches the ILS off and leaves everything else; otherwise the
// frequency, glide angle, ident, flags and name.
void readILSLine(ILSStruct& ils, const QStringList& params) {
    const double frequency = ParseDecimal(krvValue(params, 1));
    if (frequency == 0) {
        ils.active = 0;
        return;
    }
    ils.active = kTrue;
    ils.GlideAngle = ParseDecimal(krvValue(params, 3));
    ils.Width = 5; // a -...WIDTH line that follows gives the real width
    ils.Frequency = frequency;
    ils.Ident = krvValue(params, 5);
    ils.NoDME = ils.NoLoc = ils.NoGlide = ils.DMEAtLoc = 0;
    QStringList nameWords;
    for (qsizetype i = 2 + 6; i < params.size(); ++i) {
        const QString& word = params.at(i);
        if (word.isEmpty())
            continue;
        const QString flag = word.toUpper();
        if (flag == QLatin1String("NODME"))
            ils.NoDME = kTrue;
        else if (flag == QLatin1String("NOLOC"))
            ils.NoLoc = kTrue;
        else if (flag == QLatin1String("NOGLIDE"))
            ils.NoGlide = kTrue;
        else if (flag == QLatin1String("DMELOC"))
            ils.DMEAtLoc = kTrue;
        else
            nameWords.append(word);
    }
    ils.Name = nameWords.join(QLatin1Char(' ')).trimmed();
}

// Whether the key is the parts one after the other, compared without building
// the joined text (a large project has tens of thousands of runway lines).
bool keyIs(QStringView key, QStringView head, QStringView tail, QStringView more = {}) {
    return key.size() == head.size() + tail.size() + more.size() && key.startsWith(head) &&
           key.sliced(head.size()).startsWith(tail) && key.endsWith(more);
}

// The -ILSDEBUT... / -ILSFIN... companions and the markers of one end; false
// when the key is none of them.
bool readILSCompanion(ILSStruct& ils, const QString& key, const QString& prefix,
                      const QString& beaconsKey, const QStringList& params) {
    if (key == prefix)
        readILSLine(ils, params);
    else if (keyIs(key, prefix, u"RANGE"))
        readDistance(params, 1, ils.Range);
    else if (keyIs(key, prefix, u"WIDTH"))
        ils.Width = ParseDecimal(krvValue(params, 1));
    else if (keyIs(key, prefix, u"GSOFFSET")) {
        ils.GSOffsetX = ParseDecimal(krvValue(params, 1));
        ils.GSOffsetY = ParseDecimal(krvValue(params, 2));
    } else if (keyIs(key, prefix, u"LOCOFFSET")) {
        ils.LocOffsetX = ParseDecimal(krvValue(params, 1));
        ils.LocOffsetY = ParseDecimal(krvValue(params, 2));
    } else if (keyIs(key, prefix, u"BACKCOURSE"))
        krvWholeNumber(krvValue(params, 1), ils.BackCourse);
    else if (key == beaconsKey) {
        const int16_t i = krvLeadingNumber(krvValue(params, 1));
        if (i >= 0 && i <= 2)
            readDistance(params, 2, ils.Beacons[i]);
    } else
        return false;
    return true;
}

// Older marker keys: one key per marker and end.
bool readOlderMarker(RunwayStruct& s, const QString& key, const QStringList& params) {
    static const QStringList primary{QStringLiteral("-IMDEBUT"), QStringLiteral("-MMDEBUT"),
                                     QStringLiteral("-OMDEBUT")};
    static const QStringList secondary{QStringLiteral("-IMFIN"), QStringLiteral("-MMFIN"),
                                       QStringLiteral("-OMFIN")};
    if (const qsizetype i = primary.indexOf(key); i >= 0) {
        readDistance(params, 1, s.PrimaryILS.record().Beacons[i]);
        return true;
    }
    if (const qsizetype i = secondary.indexOf(key); i >= 0) {
        readDistance(params, 1, s.SecondaryILS.record().Beacons[i]);
        return true;
    }
    if (key == QLatin1String("-BEACONS")) {
        const int16_t i = krvLeadingNumber(krvValue(params, 1));
        if (i >= 0 && i <= 2)
            readDistance(params, 2, s.PrimaryILS.record().Beacons[i]);
        else if (i >= 3 && i <= 5)
            readDistance(params, 2, s.SecondaryILS.record().Beacons[i - 3]);
        return true;
    }
    return false;
}

// Keys that come once per runway end; false when the key is none of them.
bool readEndKey(RunwayStruct& s, const QString& key, const QStringList& params) {
    static const QStringList suffixes{QStringLiteral("PRIMARY"), QStringLiteral("SECONDARY")};
    for (int e = 0; e < 2; ++e) {
        const QString& end = suffixes.at(e);
        if (keyIs(key, u"-THRESHOLD", end)) {
            readEndSurface(params, 1, s.ThresholdLength[e], s.ThresholdSurface[e]);
            // The older combined line also carries the overrun and the blast pad.
            if (krvValueCount(params) > 3) {
                readEndSurface(params, 4, s.OverrunLength[e], s.OverrunSurface[e]);
                readEndSurface(params, 7, s.BlastPadLength[e], s.BlastPadSurface[e]);
            }
        } else if (keyIs(key, u"-OVERRUN", end))
            readEndSurface(params, 1, s.OverrunLength[e], s.OverrunSurface[e]);
        else if (keyIs(key, u"-BLASTPAD", end))
            readEndSurface(params, 1, s.BlastPadLength[e], s.BlastPadSurface[e]);
        else if (keyIs(key, u"-LIGHTS", end)) {
            krvWholeNumber(krvValue(params, 1), s.TouchdownLights[e]);
            krvWholeNumber(krvValue(params, 2), s.EndLights[e]);
            krvWholeNumber(krvValue(params, 3), s.Reil[e]);
            s.ApproachSystem[e] = krvValue(params, 4);
            s.Strobes[e] = krvLeadingNumber(krvValue(params, 5));
        } else if (keyIs(key, u"-VASI", end)) {
            krvWholeNumber(krvValue(params, 1), s.VasiPresent[e]);
            s.VasiType[e] = vasiWordIn(krvValue(params, 2));
            s.VasiSide[e] = vasiWordIn(krvValue(params, 3));
            s.VasiPitch[e] = ParseDecimal(krvValue(params, 4));
        } else if (keyIs(key, u"-VASI", end, u"LOCATION") ||
                   key == (e == 0 ? QLatin1String("-VASIDEBUTLOCATION")
                                  : QLatin1String("-VASIFINLOCATION"))) {
            readDistance(params, 1, s.VasiBiasX[e]);
            readDistance(params, 3, s.VasiDistance[e]);
            readDistance(params, 5, s.VasiSpacing[e]);
        } else if (key ==
                   (e == 0 ? QLatin1String("-PRIMARYOPS") : QLatin1String("-SECONDARYOPS"))) {
            (e == 0 ? s.PrimaryPattern : s.SecondaryPattern) = krvValue(params, 1);
            (e == 0 ? s.PrimaryTakeoff : s.SecondaryTakeoff) =
                krvLeadingNumber(krvValue(params, 2));
            (e == 0 ? s.PrimaryLanding : s.SecondaryLanding) =
                krvLeadingNumber(krvValue(params, 3));
            s.Closed[e] = krvLeadingNumber(krvValue(params, 4));
            s.Stol[e] = krvLeadingNumber(krvValue(params, 5));
        } else
            continue;
        return true;
    }
    return false;
}

void readRunwayKey(RunwayStruct& s, const QStringList& params) {
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (readEndKey(s, key, params) || readOlderMarker(s, key, params) ||
        readILSCompanion(s.PrimaryILS.record(), key, QStringLiteral("-ILSDEBUT"),
                         QStringLiteral("-BEACONSNEAR"), params) ||
        readILSCompanion(s.SecondaryILS.record(), key, QStringLiteral("-ILSFIN"),
                         QStringLiteral("-BEACONSFAR"), params))
        return;
    if (key == QLatin1String("-ACTIVE"))
        krvTruth(v1, s.active);
    else if (key == QLatin1String("-DISPLAY")) {
        krvWholeNumber(v1, s.displaylayer);
        krvWholeNumber(krvValue(params, 2), s.DisplayColor);
        krvWholeNumber(krvValue(params, 3), s.FillColor);
    } else if (key == QLatin1String("-POSX"))
        s.posX = ParseDecimal(v1);
    else if (key == QLatin1String("-POSY"))
        s.posY = ParseDecimal(v1);
    else if (key == QLatin1String("-LATITUDE") || key == QLatin1String("-LONGITUDE")) {
        const bool isLatitude = key == QLatin1String("-LATITUDE");
        LatLonClass& value = isLatitude ? s.latitude : s.longitude;
        ClearLatLon(value);
        value.DecimalDegrees = ParseDecimal(v1);
        NormalizeLatLon(value, isLatitude ? QStringLiteral("LAT") : QStringLiteral("LON"));
    } else if (key == QLatin1String("-LENGTH") || key == QLatin1String("-LONGUEUR"))
        readWholeDistance(params, s.Length);
    else if (key == QLatin1String("-WIDTH") || key == QLatin1String("-LARGEUR"))
        readWholeDistance(params, s.Width);
    else if (key == QLatin1String("-ELEVATION")) {
        s.Elevation.Number = static_cast<float>(ParseDecimal(v1));
        s.Elevation.unit = krvValue(params, 2);
        s.Elevation.ref = krvValue(params, 3);
    } else if (key == QLatin1String("-HEADING") || key == QLatin1String("-CAP"))
        s.Heading = ParseDecimal(v1);
    else if (key == QLatin1String("-ID")) {
        s.PrimaryNumber = v1.trimmed();
        s.PrimaryDesignator = krvValue(params, 2);
        s.SecondaryNumber = reciprocalNumber(s.PrimaryNumber);
        s.SecondaryDesignator = mirroredDesignator(s.PrimaryDesignator);
    } else if (key == QLatin1String("-RWYMARKERS")) {
        int16_t* const fields[] = {&s.MarkEdges,    &s.MarkThreshold,     &s.MarkTouchdown,
                                   &s.EdgePavement, &s.MarkFixedDistance, &s.MarkDashes,
                                   &s.MarkIdent,    &s.MarkPrecision,     &s.CenterRed};
        for (int k = 0; k < 9; ++k)
            *fields[k] = krvLeadingNumber(krvValue(params, k + 1));
    } else if (key == QLatin1String("-SURFACE"))
        s.Surface = v1;
    else if (key == QLatin1String("-RWYLIGHTS")) {
        s.LightsCenter = v1;
        s.LightsEdge = krvValue(params, 2);
    } else if (key == QLatin1String("-PAPIDEBUT")) {
        s.PapiPrimaryCode = krvLeadingNumber(v1);
        s.PapiPrimaryValue = ParseDecimal(krvValue(params, 2));
    } else if (key == QLatin1String("-PAPIFIN")) {
        s.PapiSecondaryCode = krvLeadingNumber(v1);
        s.PapiSecondaryValue = ParseDecimal(krvValue(params, 2));
    } else if (key == QLatin1String("-TVASIDEBUT")) {
        s.TVasiPrimaryCode = krvLeadingNumber(v1);
        s.TVasiPrimaryValue = ParseDecimal(krvValue(params, 2));
    } else if (key == QLatin1String("-TVASIFIN")) {
        s.TVasiSecondaryCode = krvLeadingNumber(v1);
        s.TVasiSecondaryValue = ParseDecimal(krvValue(params, 2));
    } else if (key == QLatin1String("-ICAO"))
        s.ICAOIdent = v1;
    else if (key == QLatin1String("-RUNWAYSTARTS"))
        krvWholeNumber(v1, s.RunwayStarts);
    else if (key == QLatin1String("-PATTERNALTITUDE")) {
        s.PatternAltitude.Number = static_cast<float>(ParseDecimal(v1));
        s.PatternAltitude.unit = krvValue(params, 2);
        s.PatternAltitude.ref = krvValue(params, 3);
    } else if (key == QLatin1String("-SINGLEEND"))
        krvWholeNumber(v1, s.SingleEnd);
    else if (key == QLatin1String("-COMMENT"))
        s.Comment = krvJoinedValues(params, 1);
    // Any other key (the older -VASIDEBUT and -VASIFIN among them) is ignored.
}

} // namespace

bool RunwayClass::AttachILS(const ILSClass& ils) {
    const ILSStruct& record = ils.record();
    if (record.ICAOIdent != mStruct.ICAOIdent)
        return false;
    const QString name = record.RunwayName.trimmed();
    // Names are compared as the ILS of an end carries them ("09L", "27") and,
    // for files that joined the designator whatever it was, as "09NONE".
    auto names = [](const QString& number, const QString& designator) {
        return QStringList{runwayEndName(number, designator).trimmed(),
                           (number + designator).trimmed()};
    };
    if (names(mStruct.PrimaryNumber, mStruct.PrimaryDesignator).contains(name))
        mStruct.PrimaryILS = ils;
    else if (names(mStruct.SecondaryNumber, mStruct.SecondaryDesignator).contains(name))
        mStruct.SecondaryILS = ils;
    else
        return false;
    return true;
}

std::unique_ptr<SceneryObject> RunwayClass::Duplicate() const {
    return std::make_unique<RunwayClass>();
}

// Pass 2 (the top level) gives the marker beacons of both ends; every other
// pass the Runway element, pass 1 (the editor's preview) from the edit record.
QString RunwayClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 2)
        return runwayMarkersXML(mStruct, nScenery);
    return runwayElementXML(mode == 1 ? gRunwayStruct : mStruct, nScenery);
}

bool RunwayClass::AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery,
                            const ElementDatum& datum, int16_t mode) const {
    if (mode == 1)
        return false;
    if (mode == 2)
        appendRunwayMarkers(doc, mStruct, nScenery, datum);
    else
        appendRunwayElement(doc, mStruct, nScenery, datum);
    return true;
}

void RunwayClass::PrepareXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode != 1 && mode != 2)
        refreshRunwayLatLon(mStruct, nScenery);
}

SceneryObject::XMLPart RunwayClass::XMLPartOf(int16_t mode) const {
    // The preview reads the edit record; grid positions go through a
    // conversion that may show a box.
    return mode != 1 && !usesUTMGrid() ? XMLPart::Concurrent : XMLPart::Any;
}

void RunwayClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                  const QString&) {
    mIndex = countNewObject(nScenery, otype());
    const QPointF centre = cursorMapPosition(nWindow);
    mStruct.posX = centre.x();
    mStruct.posY = centre.y();
    for (ILSClass* ils : {&mStruct.PrimaryILS, &mStruct.SecondaryILS}) {
        ils->ConstructObject(nScenery, nWindow, QString());
        ils->record().active = 0;
    }
    // An empty unit would shift the reference word on the -ELEVATION line.
    mStruct.Elevation.Number = 0;
    mStruct.Elevation.ref = QStringLiteral("AGL");
    mStruct.Elevation.unit =
        nScenery.altitude.unit.isEmpty() ? QStringLiteral("M") : nScenery.altitude.unit;
    mStruct.MagVar = gAirportStruct.MagVar;
    mStruct.DisplayColor = nWindow.Colors.clrRunwayOutline;
    mStruct.FillColor = nWindow.Colors.clrRunwayFill;
    mStruct.ICAOIdent = gAirportStruct.ICAOIdent;
}

bool RunwayClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double RunwayClass::DistanceFromPoint(double cMapX, double cMapY, double x, double y, double Zoom) {
    const double toCentre = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
    const double width = ConvertToMeters(mStruct.Width.Number, mStruct.Width.unit);
    double distance = toCentre;
    // Until the runway has been drawn its outline is empty and the distance to
    // its centre decides.
    if (!mStruct.DrawOutline.empty() &&
        PointInPolygon(mStruct.DrawOutline, static_cast<int>(mStruct.DrawOutline.size()),
                       QPoint(cLng(x), cLng(y)), mStruct.DrawRect)) {
        const double length = ConvertToMeters(mStruct.Length.Number, mStruct.Length.unit);
        double near = 0;
        if (PointNearLine(mStruct.posX, mStruct.posY, length, width,
                          mStruct.Heading - mStruct.MagVar, cMapX, cMapY, near))
            distance = near;
    }
    const double halfWidthPixels = Zoom > 0 ? cLng(width / Zoom / 2) : 0;
    mInDragOutline = Flag(toCentre < halfWidthPixels - 1);
    return distance;
}

// The ILS of the ends are drawn after the runway, in the colour it chose.
void RunwayClass::DrawObject(QPainter& pic, QPainter* picTemp, int32_t, WindowClass& nWindow,
                             int16_t nSelected, SceneryModelClass& nScenery, int16_t penmode) {
    setDrawMode(pic, penmode);
    computeVasiPositions();
    const int32_t colour = drawRunwayFigure(mStruct, pic, nWindow, nSelected);
    for (ILSClass* ils : {&mStruct.PrimaryILS, &mStruct.SecondaryILS})
        if (ils->record().active != 0)
            ils->DrawObject(pic, picTemp, colour, nWindow, nSelected, nScenery, penmode);
}

void RunwayClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    runEditor(*this, [&] {
        frmRunway form(nScenery, nWindow, this);
        form.exec();
    });
    // The edited runway derives its VASI places and both ILS again.
    if (gCancelFlag != -1)
        InitializeObject(nScenery);
}

void RunwayClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                             double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    InitializeObject(nScenery);
}

void RunwayClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    readRunwayKey(mStruct, params);
}

void RunwayClass::SetSelectMenuOptions(WindowClass& nWindow) {
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString RunwayClass::Ident() const {
    return QStringLiteral(" Runway Heading ") + Str(mStruct.Heading) + QStringLiteral(" deg");
}

bool RunwayClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void RunwayClass::InitializeObject(SceneryModelClass& nScenery) {
    RunwayStruct& s = mStruct;
    for (QString& surface : s.ThresholdSurface)
        if (surface.trimmed().isEmpty())
            surface = QStringLiteral("ASPHALT");
    if (s.PrimaryDesignator.trimmed().isEmpty())
        s.PrimaryDesignator = kNone;
    if (s.SecondaryDesignator.trimmed().isEmpty())
        s.SecondaryDesignator = kNone;
    // Older files give the surface as a number.
    if (val(s.Surface) > 0)
        s.Surface = QStringLiteral("ASPHALT");
    else if (s.Surface == QLatin1String("0"))
        s.Surface = QStringLiteral("UNKNOWN");
    XYToLatLon(nScenery, s.posX, s.posY, s.latitude, s.longitude, s.utm);
    if (s.ICAOIdent.trimmed().isEmpty()) {
        s.ICAOIdent = gAirportStruct.ICAOIdent;
        // The key holds the ident: a filed runway is filed again under its new key.
        nScenery.objects.Rekey(*this);
    }
    computeVasiPositions();
    MakeRunwayILS(s, s.PrimaryILS.record(), s.SecondaryILS.record(), nScenery);
}

void RunwayClass::computeVasiPositions() {
    RunwayStruct& s = mStruct;
    const double theta = (90 - (s.Heading - s.MagVar)) * kDegreesToRadians;
    const double length = ConvertToMeters(s.Length.Number, s.Length.unit);
    const double along[2] = {-1, 1}; // the primary VASI lies against the axis direction
    for (int e = 0; e < 2; ++e) {
        if (s.VasiPresent[e] <= 0)
            continue;
        const double threshold =
            ConvertToMeters(s.ThresholdLength[e].Number, s.ThresholdLength[e].unit);
        const double distance = ConvertToMeters(s.VasiDistance[e].Number, s.VasiDistance[e].unit);
        const double bias = ConvertToMeters(s.VasiBiasX[e].Number, s.VasiBiasX[e].unit);
        const double g = length / 2 - threshold - distance;
        const double axisX = s.posX + along[e] * g * std::cos(theta);
        const double axisY = s.posY + along[e] * g * std::sin(theta);
        // (sin, -cos) points to the right of the primary direction; a pilot
        // landing on the secondary end has it on the left.
        double side = s.VasiSide[e] == QLatin1String("RIGHT") ? 1 : -1;
        if (e == 1)
            side = -side;
        s.VasiX[e] = axisX + side * bias * std::sin(theta);
        s.VasiY[e] = axisY - side * bias * std::cos(theta);
    }
}

void RunwayClass::writeILSLines(QStringList& nfile, const ILSStruct& ils, int end) const {
    const QString key = end == 0 ? QStringLiteral("-ILSDEBUT") : QStringLiteral("-ILSFIN");
    if (ils.active == 0) {
        nfile.append(key + QStringLiteral(" = "));
        return;
    }
    const QChar blank(QLatin1Char(' '));
    QString flags = QStringLiteral(" ");
    if (ils.NoDME != 0)
        flags = QStringLiteral(" NODME ");
    if (ils.NoGlide != 0)
        flags += QStringLiteral("NOGLIDE ");
    if (ils.NoLoc != 0)
        flags += QStringLiteral("NOLOC ");
    if (ils.DMEAtLoc != 0)
        flags += QStringLiteral("DMELOC");
    nfile.append(key + QStringLiteral(" = ") + numText(ils.Frequency) + QStringLiteral(" MHZ ") +
                 numText(ils.GlideAngle) + QStringLiteral(" D ") + krvText(ils.Ident) + blank +
                 krvText(ils.Name) + flags);
    nfile.append(key + QStringLiteral("RANGE = ") + distanceValues(ils.Range));
    nfile.append(key + QStringLiteral("WIDTH = ") + numText(ils.Width));
    nfile.append(key + QStringLiteral("GSOFFSET = ") + numText(ils.GSOffsetX) + blank +
                 numText(ils.GSOffsetY));
    nfile.append(key + QStringLiteral("LOCOFFSET = ") + numText(ils.LocOffsetX) + blank +
                 numText(ils.LocOffsetY));
    const QString beacons =
        end == 0 ? QStringLiteral("-BEACONSNEAR") : QStringLiteral("-BEACONSFAR");
    for (int i = 0; i < 3; ++i)
        nfile.append(beacons + QStringLiteral(" = ") + QString::number(i) + blank +
                     distanceValues(ils.Beacons[i]));
    // Not read by older versions, which leave the back course cleared.
    nfile.append(key + QStringLiteral("BACKCOURSE = ") + QString::number(ils.BackCourse));
}

void RunwayClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    const RunwayStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    auto number = [](int value) { return QString::number(value); };
    if (mode == 0)
        nfile.append(QStringLiteral("RUNWAY ") % number(mIndex));
    nfile.append(QStringLiteral("-ICAO = ") % krvText(s.ICAOIdent));
    nfile.append(QStringLiteral("-ID = ") % krvText(s.PrimaryNumber) % blank %
                 krvText(s.PrimaryDesignator));
    nfile.append(QStringLiteral("-ACTIVE = ") % krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") % number(s.displaylayer) % blank %
                 number(s.DisplayColor) % blank % number(s.FillColor));
    nfile.append(QStringLiteral("-POSX = ") % numText(s.posX));
    nfile.append(QStringLiteral("-POSY = ") % numText(s.posY));
    nfile.append(QStringLiteral("-LENGTH = ") % distanceValues(s.Length));
    nfile.append(QStringLiteral("-WIDTH = ") % distanceValues(s.Width));
    nfile.append(QStringLiteral("-ELEVATION = ") % singleText(s.Elevation.Number) % blank %
                 krvText(s.Elevation.unit) % blank % krvText(s.Elevation.ref));
    nfile.append(QStringLiteral("-HEADING = ") % numText(s.Heading));
    nfile.append(QStringLiteral("-PRIMARYOPS = ") % krvText(s.PrimaryPattern) % blank %
                 number(s.PrimaryTakeoff) % blank % number(s.PrimaryLanding) % blank %
                 number(s.Closed[0]) % blank % number(s.Stol[0]));
    nfile.append(QStringLiteral("-SECONDARYOPS = ") % krvText(s.SecondaryPattern) % blank %
                 number(s.SecondaryTakeoff) % blank % number(s.SecondaryLanding) % blank %
                 number(s.Closed[1]) % blank % number(s.Stol[1]));
    const int markers[] = {s.MarkEdges,    s.MarkThreshold,     s.MarkTouchdown,
                           s.EdgePavement, s.MarkFixedDistance, s.MarkDashes,
                           s.MarkIdent,    s.MarkPrecision,     s.CenterRed};
    QStringList markerValues;
    for (int value : markers)
        markerValues.append(number(value));
    nfile.append(QStringLiteral("-RWYMARKERS = ") % markerValues.join(blank));
    nfile.append(QStringLiteral("-RWYLIGHTS = ") % krvText(s.LightsCenter) % blank %
                 krvText(s.LightsEdge));
    nfile.append(QStringLiteral("-SURFACE = ") % krvText(s.Surface));
    auto endSurface = [&](const AirportDistanceClass& length, const QString& surface) {
        return distanceValues(length) + blank + krvText(surface);
    };
    for (int e = 0; e < 2; ++e) {
        const QString end = e == 0 ? QStringLiteral("PRIMARY = ") : QStringLiteral("SECONDARY = ");
        nfile.append(QStringLiteral("-THRESHOLD") % end %
                     endSurface(s.ThresholdLength[e], s.ThresholdSurface[e]));
        nfile.append(QStringLiteral("-OVERRUN") % end %
                     endSurface(s.OverrunLength[e], s.OverrunSurface[e]));
        nfile.append(QStringLiteral("-BLASTPAD") % end %
                     endSurface(s.BlastPadLength[e], s.BlastPadSurface[e]));
    }
    auto lights = [&](int e) {
        return number(s.TouchdownLights[e]) + blank + number(s.EndLights[e]) + blank +
               number(s.Reil[e]) + blank + krvText(s.ApproachSystem[e]) + blank +
               number(s.Strobes[e]);
    };
    nfile.append(QStringLiteral("-LIGHTSPRIMARY = ") % lights(0));
    nfile.append(QStringLiteral("-LIGHTSSECONDARY = ") % lights(1));
    for (int e = 0; e < 2; ++e) {
        const QString end = e == 0 ? QStringLiteral("PRIMARY") : QStringLiteral("SECONDARY");
        nfile.append(QStringLiteral("-VASI") % end % QStringLiteral(" = ") %
                     number(s.VasiPresent[e]) % blank % vasiWordOut(s.VasiType[e]) % blank %
                     vasiWordOut(s.VasiSide[e]) % blank % numText(s.VasiPitch[e]));
        nfile.append(QStringLiteral("-VASI") % end % QStringLiteral("LOCATION = ") %
                     distanceValues(s.VasiBiasX[e]) % blank % distanceValues(s.VasiDistance[e]) %
                     blank % distanceValues(s.VasiSpacing[e]));
    }
    nfile.append(QStringLiteral("-RUNWAYSTARTS = ") % number(s.RunwayStarts));
    // Older versions did not keep the traffic-pattern altitude and the
    // single-end marking; they ignore these keys.
    nfile.append(QStringLiteral("-PATTERNALTITUDE = ") % singleText(s.PatternAltitude.Number) %
                 blank % krvText(s.PatternAltitude.unit) % blank % krvText(s.PatternAltitude.ref));
    nfile.append(QStringLiteral("-SINGLEEND = ") % number(s.SingleEnd));
    writeILSLines(nfile, s.PrimaryILS.record(), 0);
    writeILSLines(nfile, s.SecondaryILS.record(), 1);
    nfile.append(QStringLiteral("-TVASIDEBUT = ") % number(s.TVasiPrimaryCode) % blank %
                 numText(s.TVasiPrimaryValue));
    nfile.append(QStringLiteral("-TVASIFIN = ") % number(s.TVasiSecondaryCode) % blank %
                 numText(s.TVasiSecondaryValue));
    nfile.append(QStringLiteral("-COMMENT = ") % krvText(s.Comment));
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

void RunwayClass::RotateObject(double orientation, SceneryModelClass& nScenery) {
    mStruct.Heading = rotateHeading(mStruct.Heading, orientation);
    InitializeObject(nScenery);
}

void RunwayClass::CheckParameters(WindowClass&) {}
void RunwayClass::MoveNext() {}
void RunwayClass::MovePrevious() {}

bool RunwayClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

void RunwayClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrRunwayOutline;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrRunwayFill;
}

void RunwayClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    auto designator = [](const QString& word) { return word == kNone ? QString() : word; };
    const QString text = QStringLiteral("Runway ") + QString::number(mIndex) +
                         QStringLiteral(": ") + mStruct.PrimaryNumber +
                         designator(mStruct.PrimaryDesignator) + QLatin1Char('-') +
                         mStruct.SecondaryNumber + designator(mStruct.SecondaryDesignator);
    const QString airportKey = AddTreeNodeText(&objTree, tnode, mStruct.ICAOIdent);
    QTreeWidgetItem* airportNode = findTreeNode(&objTree, airportKey);
    addObjectTreeNode(objTree, airportNode ? airportNode : tnode, keystring(), text, active());
}

void RunwayClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
    mStruct.SecondaryILS.UpdateCoordsFromLatLon(nScenery);
    mStruct.PrimaryILS.UpdateCoordsFromLatLon(nScenery);
}

QString RunwayClass::otype() const {
    return QStringLiteral("Runway");
}

} // namespace vmk
