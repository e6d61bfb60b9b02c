/*
 * Implements the airport object of a scenery document: its key lines, its XML, its place on the
 * map and its editing. Each airport keeps a record of its own, mStruct, while gAirportStruct is
 * the one shared edit record, and gCurrentAirport says whose record that is. Editing works on the
 * shared record, and TransferFromStruct copies it home. Reading key lines fills latitude and
 * longitude; the map position is derived from them afterwards. When an edit changes the ident, the
 * other objects of the airport have to take it too, because the ident is what ties them to it.
 */
#include "airport/airport.h"

#include "airport/airport_dialog.h"
#include "airport/airport_drawing.h"
#include "airport/airport_xml.h"
#include "core/coordinates.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/simulator_environment.h"
#include "core/utm.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"

#include <QHash>
#include <QStringBuilder>
#include <cstring>

namespace vmk {

AirportClass* gCurrentAirport = nullptr;

void resetCurrentAirport() {
    ResetAirportStruct();
    gAirportStruct.Frequencies.clear();
    gAirportStruct.Services.clear();
    gAirportStruct.EdgeLights.clear();
    gAirportStruct.TaxiwayNames.clear();
    gAirportStruct.TaxiwayNameKeys.clear();
    gAirportStruct.AirportObjects.Clear();
    // The pointer is dropped without a write-back: calling TransferFromStruct at this point would
    // copy the emptied record over the old airport's own data.
    gCurrentAirport = nullptr;
}

namespace {

// An airport never comes before a nearer object when the map looks for the
// one under a click.
constexpr double kNeverPicked = 99999;

// The frequency keys of older files, each making one radio entry of its type.
const QHash<QString, QString>& olderFrequencyKeys() {
    // Built once, on the first call. Returning it by reference matters to readKeyLine, which
    // compares an iterator from one call with the end from another; both must belong to the same
    // hash.
    static const QHash<QString, QString> keys{
        {QStringLiteral("-ATISFREQ"), QStringLiteral("ATIS")},
        {QStringLiteral("-CLRDELFREQ"), QStringLiteral("CLEARANCE")},
        {QStringLiteral("-CTAFFREQ"), QStringLiteral("CTAF")},
        {QStringLiteral("-GROUNDFREQ"), QStringLiteral("GROUND")},
        {QStringLiteral("-TOWERFREQ"), QStringLiteral("TOWER")},
        {QStringLiteral("-DEPCNTLFREQ"), QStringLiteral("DEPARTURE")},
        {QStringLiteral("-APPCNTLFREQ"), QStringLiteral("APPROACH")},
        {QStringLiteral("-CENTERFREQ"), QStringLiteral("CENTER")},
        {QStringLiteral("-FSSFREQ"), QStringLiteral("FSS")},
        {QStringLiteral("-MULTICOMFREQ"), QStringLiteral("MULTICOM")},
        {QStringLiteral("-UNICOMFREQ"), QStringLiteral("UNICOM")},
        {QStringLiteral("-AWOSFREQ"), QStringLiteral("AWOS")},
        {QStringLiteral("-ASOSFREQ"), QStringLiteral("ASOS")},
    };
    return keys;
}

// A latitude or longitude given in decimal degrees. The value is cleared
// first, so that 0 stays 0 instead of being taken from older fields.
void readDecimalDegrees(const QString& text, LatLonClass& value, const char* kind) {
    ClearLatLon(value);
    value.DecimalDegrees = ParseDecimal(text);
    NormalizeLatLon(value, QLatin1String(kind));
}

// The older form: hemisphere letter, degrees, d, minutes, m, seconds, s.
void readDegreesMinutesSeconds(const QStringList& params, LatLonClass& value, const char* kind) {
    // The letters d, m and s take up values 3, 5 and 7, so the numbers are values 2, 4 and 6. For
    // N 47 d 30 m 36 s this reads 47, 30 and 36, which stands for 47 + 30/60 + 36/3600 = 47.51
    // degrees.
    ClearLatLon(value);
    value.Char = hemisphereLetter(krvValue(params, 1));
    value.Degrees = ParseDecimal(krvValue(params, 2));
    value.Minutes = ParseDecimal(krvValue(params, 4));
    value.Seconds = ParseDecimal(krvValue(params, 6));
    NormalizeLatLon(value, QLatin1String(kind));
}

// Number and unit are values 1 and 2, the order altitudeValues writes them in. The reference of
// the altitude is left as it was.
void readAltitude(const QStringList& params, AltitudeClass& altitude) {
    altitude.Number = static_cast<float>(ParseDecimal(krvValue(params, 1)));
    altitude.unit = krvValue(params, 2);
}

// Every frequency is kept, two of one type included.
void addFrequency(AirportStruct& s, const QString& type, const QString& frequency,
                  const QString& name) {
    // Nothing looks for an earlier entry of the same type, so reading the same lines twice into
    // one record would double its list.
    CommClass comm;
    comm.ctype = type;
    comm.freq = ParseDecimal(frequency);
    comm.name = name;
    s.Frequencies.append(comm);
}

// Reads one key line; false when a value cannot be converted, which ends the
// line (what it gave before stays).
bool readKeyLine(AirportStruct& s, SceneryModelClass& nScenery, const QStringList& params) {
    // The key stands at index 1, and krvValue counts the values after it from 1. A line too short
    // to have a key gives an empty text here, which matches none of the keys and is ignored.
    const QString key = params.value(1);
    const QString v1 = krvValue(params, 1);
    if (key == QLatin1String("-ACTIVE"))
        return krvTruth(v1, s.active);
    // The && chain stops at the first value that cannot be converted: with a bad second value the
    // layer is already stored and the fill colour is not tried.
    if (key == QLatin1String("-DISPLAY"))
        return krvWholeNumber(v1, s.displaylayer) &&
               krvWholeNumber(krvValue(params, 2), s.DisplayColor) &&
               krvWholeNumber(krvValue(params, 3), s.FillColor);
    if (key == QLatin1String("-DELETEAIRPORT")) {
        // The order of these pointers is the file format: WriteKRVFile writes its nine words in
        // the same order, and both lists must change together. Value k + 1 goes to flags[k], so
        // value 7 sets flags[6], DeleteRunways.
        int16_t* const flags[] = {&s.DeleteAirport, &s.DeleteApproaches,  &s.DeleteApronLights,
                                  &s.DeleteAprons,  &s.DeleteFrequencies, &s.DeleteHelipads,
                                  &s.DeleteRunways, &s.DeleteStarts,      &s.DeleteTaxiways};
        for (int k = 0; k < 9; ++k)
            if (!krvTruth(krvValue(params, k + 1), *flags[k]))
                return false;
        return true;
    }
    if (const auto older = olderFrequencyKeys().constFind(key);
        older != olderFrequencyKeys().constEnd()) {
        // An older key carries the type itself, so the frequency is value 1 and the name starts at
        // value 2. In -COMFREQ the type comes first and both sit one place later.
        addFrequency(s, older.value(), v1, krvJoinedValues(params, 2));
        return true;
    }

    if (key == QLatin1String("-COMMENT"))
        s.Comment = krvJoinedValues(params, 1);
    else if (key == QLatin1String("-REGION"))
        s.Region = krvJoinedValues(params, 1);
    else if (key == QLatin1String("-COUNTRY"))
        s.Country = krvJoinedValues(params, 1);
    else if (key == QLatin1String("-STATE"))
        s.State = krvJoinedValues(params, 1);
    else if (key == QLatin1String("-CITY"))
        s.City = krvJoinedValues(params, 1);
    else if (key == QLatin1String("-NAME") || key == QLatin1String("-NOM"))
        s.Name = krvJoinedValues(params, 1);
    else if (key == QLatin1String("-ICAO"))
        s.ICAOIdent = v1;
    else if (key == QLatin1String("-LATITUDE_DD"))
        readDecimalDegrees(v1, s.latitude, "LAT");
    else if (key == QLatin1String("-LONGITUDE_DD"))
        readDecimalDegrees(v1, s.longitude, "LON");
    else if (key == QLatin1String("-LATITUDE"))
        readDegreesMinutesSeconds(params, s.latitude, "LAT");
    else if (key == QLatin1String("-LONGITUDE"))
        readDegreesMinutesSeconds(params, s.longitude, "LON");
    else if (key == QLatin1String("-ALTITUDE"))
        readAltitude(params, s.altitude);
    else if (key == QLatin1String("-MAGVAR") || key == QLatin1String("-CORMAG"))
        s.MagVar = ParseDecimal(v1);
    else if (key == QLatin1String("-COMFREQ"))
        addFrequency(s, v1, krvValue(params, 2), krvJoinedValues(params, 3));
    else if (key == QLatin1String("-SERVICE")) {
        // Value 1 is the word Fuel that WriteKRVFile puts in front; it is passed over without a
        // check, and the fuel type starts at value 2.
        FuelClass fuel;
        fuel.fType = krvValue(params, 2);
        fuel.availability = krvValue(params, 3);
        s.Services.append(fuel);
    } else if (key == QLatin1String("-TOWERLATITUDE"))
        readDecimalDegrees(v1, s.TowerLatitude, "LAT");
    else if (key == QLatin1String("-TOWERLONGITUDE"))
        readDecimalDegrees(v1, s.TowerLongitude, "LON");
    else if (key == QLatin1String("-TOWERPOSX"))
        s.TowerX = ParseDecimal(v1);
    else if (key == QLatin1String("-TOWERPOSY")) {
        // The older tower position in map metres; -TOWERPOSX comes first.
        s.TowerY = ParseDecimal(v1);
        // The conversion also yields a UTM position. It goes into a scratch value so that s.utm,
        // which belongs to the airport's reference point, is not overwritten by the tower's.
        UTMCoordClass scratch;
        XYToLatLon(nScenery, s.TowerX, s.TowerY, s.TowerLatitude, s.TowerLongitude, scratch);
    } else if (key == QLatin1String("-TOWERALTITUDE"))
        readAltitude(params, s.TowerAltitude);
    else if (key == QLatin1String("-EDGELIGHT")) {
        // The running number (value 1) is not used: lights keep the file's order.
        EdgeLightClass light;
        // Values 2 to 5 are map X, map Y, latitude and longitude, in the order WriteKRVFile writes
        // them. Each is stored as read; none is worked out from the others.
        light.posX = ParseDecimal(krvValue(params, 2));
        light.posY = ParseDecimal(krvValue(params, 3));
        readDecimalDegrees(krvValue(params, 4), light.latitude, "LAT");
        readDecimalDegrees(krvValue(params, 5), light.longitude, "LON");
        s.EdgeLights.append(light);
    }
    // Any other key, the next section's header among them, is ignored.
    return true;
}

QString altitudeValues(const AltitudeClass& altitude) {
    return singleText(altitude.Number) + QLatin1Char(' ') + krvText(altitude.unit);
}

} // namespace

// The position comes from the shared edit record, so a change the airport has not taken back yet
// already counts here.
QString AirportMagDecText() {
    return fsMagDecText(GetMagDec(cInt(gAirportStruct.latitude.DecimalDegrees),
                                  cInt(gAirportStruct.longitude.DecimalDegrees)),
                        QStringLiteral("#.000"));
}

// Only the pointer is cleared. gAirportStruct still holds the data of the airport that is gone,
// which is why SelectAirportByICAO does not go by the ident in the record alone.
AirportClass::~AirportClass() {
    if (gCurrentAirport == this)
        gCurrentAirport = nullptr;
}

// Gives a new airport with a default record; the ident, position and lists of this one are not
// carried over.
std::unique_ptr<SceneryObject> AirportClass::Duplicate() const {
    return std::make_unique<AirportClass>();
}

// Pass 2 (the top level) has nothing of the airport; pass 4 is its edge
// lights; every other pass the opening Airport element, pass 1 (the editor's
// preview) from the edit record.
QString AirportClass::CreateXML(SceneryModelClass&, int16_t mode) {
    if (mode == 2)
        return {};
    if (mode == 4)
        return airportEdgeLightsXML(mStruct);
    return airportElementXML(mode == 1 ? gAirportStruct : mStruct);
}

void AirportClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                   const QString&) {
    mIndex = countNewObject(nScenery, otype());
    mStruct.DisplayColor = nWindow.Colors.clrExcludeObject;
    mStruct.FillColor = nWindow.Colors.clrBackground;
    // A new airport starts at the centre of the scenery. The rest of the value is cleared first,
    // so that NormalizeLatLon has the decimal degrees as its one source.
    ClearLatLon(mStruct.latitude);
    mStruct.latitude.DecimalDegrees = nScenery.centerLat.DecimalDegrees;
    NormalizeLatLon(mStruct.latitude, QStringLiteral("LAT"));
    ClearLatLon(mStruct.longitude);
    mStruct.longitude.DecimalDegrees = nScenery.centerLon.DecimalDegrees;
    NormalizeLatLon(mStruct.longitude, QStringLiteral("LON"));
    mStruct.MagVar = nScenery.MagVar;
    mStruct.altitude.Number = nScenery.altitude.Number;
    mStruct.altitude.unit = nScenery.altitude.unit;
    // This fills utm alone; posX and posY are set by UpdateCoordsFromLatLon.
    LatLonToUTM(mStruct.latitude, mStruct.longitude, mStruct.utm, nScenery);
}

bool AirportClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double AirportClass::DistanceFromPoint(double, double, double, double, double) {
    return kNeverPicked;
}

// Only the edge lights; selection, colour and draw mode play no part.
void AirportClass::DrawObject(QPainter& pic, QPainter*, int32_t, WindowClass& nWindow, int16_t,
                              SceneryModelClass&, int16_t) {
    drawAirportEdgeLights(mStruct, pic, nWindow);
}

void AirportClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    // The frequency and services dialogs and the XML preview change the edit
    // record while the editor is open; a cancelled edit leaves none of it.
    const AirportStruct before = gAirportStruct;
    // Taken before the editor runs, because after OK mStruct already holds the new ident and the
    // old one could not be found again.
    const QString oldIdent = mStruct.ICAOIdent;
    runEditor(*this, [&] {
        frmAirportData form(nScenery, nWindow, this);
        form.exec();
    });
    // A cancelled edit puts the whole record back, the frequency and service lists included, and
    // returns before any object is given another ident.
    if (gCancelFlag == -1) {
        gAirportStruct = before;
        return;
    }
    // The edit may have changed latitude and longitude, so the map position is derived from them
    // again.
    UpdateCoordsFromLatLon(nScenery);
    carryIdentChange(nScenery, oldIdent);
}

// Gathers the objects first and changes them in a second loop, because Rekey files objects anew in
// the very collection the first loop walks. The scan by ident is skipped for a blank old ident;
// otherwise objects that belong to no airport would be drawn in.
void AirportClass::carryIdentChange(SceneryModelClass& nScenery, const QString& oldIdent) {
    const QString newIdent = mStruct.ICAOIdent;
    // Objects on the airport's list are taken whatever ident they hold, so a listed object that
    // differs is brought into line even when the airport's own ident did not change.
    QList<SceneryObject*> reached = mStruct.AirportObjects.FiledIn(nScenery.objects);
    // Objects belong to the airport by their ident, whether listed or not;
    // another airport of the same ident keeps its own.
    if (newIdent != oldIdent && !oldIdent.trimmed().isEmpty())
        for (SceneryObject& object : nScenery.objects)
            if (&object != this && object.otype() != otype() && object.ICAOIdent() == oldIdent &&
                !reached.contains(&object))
                reached.append(&object);
    for (SceneryObject* object : reached) {
        // An object that already has the new ident keeps its key, so it needs no refiling.
        if (object == this || object->ICAOIdent() == newIdent)
            continue;
        // The ident is set before Rekey, so that the new key is made from the new ident.
        object->setICAOIdent(newIdent);
        // Keys of runways and taxiway objects hold the ident.
        nScenery.objects.Rekey(*object);
    }
}

// An airport moves only through its editor.
void AirportClass::MoveObject(double, double, SceneryModelClass&, double, double) {}

// The result of readKeyLine is dropped: a value that cannot be converted ends its own line and is
// not reported to the caller.
void AirportClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    readKeyLine(mStruct, nScenery, params);
}

void AirportClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // The whole menu is assigned, so entries not named here fall back to their defaults and
    // nothing stays from the object selected before.
    nWindow.SelectMenu = {.cut = true, .nextPrevious = true};
}

QString AirportClass::Ident() const {
    return mStruct.ICAOIdent + QStringLiteral(" Airport ") + mStruct.Name;
}

bool AirportClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

// The key lines hold latitude and longitude but neither posX and posY nor utm, so these have to be
// worked out once the lines have been read.
void AirportClass::InitializeObject(SceneryModelClass& nScenery) {
    UpdateCoordsFromLatLon(nScenery);
}

// The whole record is replaced, so gAirportStruct must hold this airport's data when this is
// called; with another airport's record in it, that airport's ident and lists would end up here.
void AirportClass::TransferFromStruct() {
    // Taken back on every change of the current airport: usually the edit
    // record is still the very record given out (every text and list the
    // same shared one, every number the same), and then there is nothing to
    // take. Bytes alike mean exactly that; bytes that differ only say "copy".
    if (std::memcmp(static_cast<const void*>(&mStruct), static_cast<const void*>(&gAirportStruct),
                    sizeof(AirportStruct)) == 0)
        return;
    mStruct = gAirportStruct;
}

void AirportClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    const AirportStruct& s = mStruct;
    const QChar blank(QLatin1Char(' '));
    // Mode 0 wraps the key lines in a section, with the AIRPORT header here and a line of one
    // blank at the end. Any other mode gives the key lines alone.
    if (mode == 0)
        nfile.append(QStringLiteral("AIRPORT ") % QString::number(mIndex));
    nfile.append(QStringLiteral("-ACTIVE = ") % krvTruthWord(s.active));
    nfile.append(QStringLiteral("-DISPLAY = ") % QString::number(s.displaylayer) % blank %
                 QString::number(s.DisplayColor) % blank % QString::number(s.FillColor));
    nfile.append(QStringLiteral("-COMMENT = ") % krvText(s.Comment));
    nfile.append(QStringLiteral("-REGION = ") % krvText(s.Region));
    nfile.append(QStringLiteral("-COUNTRY = ") % krvText(s.Country));
    nfile.append(QStringLiteral("-STATE = ") % krvText(s.State));
    nfile.append(QStringLiteral("-CITY = ") % krvText(s.City));
    nfile.append(QStringLiteral("-NAME = ") % krvQuotedText(s.Name));
    nfile.append(QStringLiteral("-ICAO = ") % krvText(s.ICAOIdent));
    // Positions are written as decimal degrees alone; readDecimalDegrees rebuilds the hemisphere,
    // degrees and minutes from that number on reading.
    nfile.append(QStringLiteral("-LATITUDE_DD = ") % numText(s.latitude.DecimalDegrees));
    nfile.append(QStringLiteral("-LONGITUDE_DD = ") % numText(s.longitude.DecimalDegrees));
    nfile.append(QStringLiteral("-ALTITUDE = ") % altitudeValues(s.altitude));
    nfile.append(QStringLiteral("-MAGVAR = ") % numText(s.MagVar));
    QStringList flags;
    for (int16_t flag :
         {s.DeleteAirport, s.DeleteApproaches, s.DeleteApronLights, s.DeleteAprons,
          s.DeleteFrequencies, s.DeleteHelipads, s.DeleteRunways, s.DeleteStarts, s.DeleteTaxiways})
        flags.append(krvTruthWord(flag));
    nfile.append(QStringLiteral("-DELETEAIRPORT = ") % flags.join(blank));
    // The name comes last because it may hold several words: the reader joins everything from
    // value 3 on.
    for (const CommClass& comm : s.Frequencies)
        nfile.append(QStringLiteral("-COMFREQ = ") % krvText(comm.ctype) % blank %
                     FormatDecimal(comm.freq, QStringLiteral("###.###")) % blank %
                     krvQuotedText(comm.name));
    for (const FuelClass& fuel : s.Services)
        nfile.append(QStringLiteral("-SERVICE = Fuel ") % krvText(fuel.fType) % blank %
                     krvText(fuel.availability));
    nfile.append(QStringLiteral("-TOWERLATITUDE = ") % numText(s.TowerLatitude.DecimalDegrees));
    nfile.append(QStringLiteral("-TOWERLONGITUDE = ") % numText(s.TowerLongitude.DecimalDegrees));
    nfile.append(QStringLiteral("-TOWERALTITUDE = ") % altitudeValues(s.TowerAltitude));
    // Lights are numbered from 1 in list order. The reader skips the number, so the order of the
    // lines is what keeps the order of the lights.
    int n = 0;
    for (const EdgeLightClass& light : s.EdgeLights)
        nfile.append(QStringLiteral("-EDGELIGHT = ") % QString::number(++n) % blank %
                     numText(light.posX) % blank % numText(light.posY) % blank %
                     numText(light.latitude.DecimalDegrees) % blank %
                     numText(light.longitude.DecimalDegrees));
    if (mode == 0)
        nfile.append(QStringLiteral(" "));
}

void AirportClass::RotateObject(double, SceneryModelClass&) {}
void AirportClass::CheckParameters(WindowClass&) {}
void AirportClass::MoveNext() {}
void AirportClass::MovePrevious() {}

bool AirportClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) {
    // The outputs are set although the answer is false, so a caller that reads them anyway finds 0
    // and not leftover values.
    xpt = 0;
    ypt = 0;
    index = 0;
    radius = 0;
    return false;
}

// Mode 0 resets the display colour and mode 1 the fill colour, to the same window colours
// ConstructObject starts with; other modes change nothing.
void AirportClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clrExcludeObject;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void AirportClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    addObjectTreeNode(objTree, tnode, keystring(),
                      QStringLiteral("Airport: ") + mStruct.ICAOIdent + QLatin1Char(' ') +
                          mStruct.Name,
                      active());
}

// Latitude and longitude are the source, while posX, posY and utm are results that get
// overwritten. Call it after any change to the first two, or the map position stays at the old
// place.
void AirportClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

// This exact text is compared elsewhere: isAirportObject recognises an airport by it, and
// carryIdentChange uses it to leave other airports alone.
QString AirportClass::otype() const {
    return QStringLiteral("Airport");
}

} // namespace vmk
