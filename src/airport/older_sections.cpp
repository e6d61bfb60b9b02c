#include "airport/older_sections.h"

#include "airport/airport_context.h"
#include "airport/airport_struct.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/project_error.h"
#include "core/project_values.h"
#include "core/record_values.h"
#include "core/scenery_model.h"
#include "core/utm.h"

#include <QHash>

namespace vmk {

namespace {

// "-LATITUDE = N 47 d 30 m 12.5 s": the letter, then degrees, minutes and
// seconds each followed by its unit letter.
void readDegreesMinutesSeconds(LatLonClass& value, const QStringList& tokens, const QString& kind) {
    value.DecimalDegrees = 0;
    value.Char = hemisphereLetter(tokens.value(3));
    value.Degrees = ParseDecimal(tokens.value(4));
    value.Minutes = ParseDecimal(tokens.value(6));
    value.Seconds = ParseDecimal(tokens.value(8));
    NormalizeLatLon(value, kind);
}

int16_t plainFlag(const QStringList& tokens) {
    return cInt(plainNumber(tokens.value(3)));
}

// "-EXCLLAT1 = N47 30.5": the two tokens read as one typed coordinate.
void readCorner(LatLonClass& value, const QStringList& tokens, const QString& kind) {
    ResolveLatLon(tokens.value(3) + QLatin1Char(' ') + tokens.value(4), value, kind);
}

// The corner number at the end of a key ("-FLATLAT3" gives 3).
int cornerNumber(const QString& key, const QString& stem) {
    return key.mid(stem.size()).toInt();
}

// The older one-key-per-type frequency lines: the radio type and the ending of
// the entry's name after the airport's name.
struct OlderFrequency {
    const char* type;
    const char* nameEnding;
};

const QHash<QString, OlderFrequency>& olderFrequencies() {
    static const QHash<QString, OlderFrequency> keys{
        {QStringLiteral("-ATISFREQ"), {"ATIS", " ATIS"}},
        {QStringLiteral("-CLRDELFREQ"), {"CLEARANCE", " Clearance"}},
        {QStringLiteral("-CTAFFREQ"), {"CTAF", " CTAF"}},
        {QStringLiteral("-GROUNDFREQ"), {"GROUND", " Ground"}},
        {QStringLiteral("-TOWERFREQ"), {"TOWER", " Tower"}},
        {QStringLiteral("-DEPCNTLFREQ"), {"DEPARTURE", " Departure"}},
        {QStringLiteral("-APPCNTLFREQ"), {"APPROACH", " Approach Control"}},
        {QStringLiteral("-CENTERFREQ"), {"CENTER", " Center"}},
        {QStringLiteral("-FSSFREQ"), {"FSS", " Flight Service"}},
        {QStringLiteral("-MULTICOMFREQ"), {"MULTICOM", " Multicom"}},
        {QStringLiteral("-UNICOMFREQ"), {"UNICOM", " Unicom"}},
        {QStringLiteral("-AWOSFREQ"), {"AWOS", " AWOS"}},
    };
    return keys;
}

// A frequency of the current airport, named after it. Like the airport's own
// frequency lines, a second frequency of one type is kept too. The record goes
// back into the current airport in every case.
void readOlderFrequency(const OlderFrequency& kind, const QStringList& tokens) {
    CommClass comm;
    comm.ctype = QLatin1String(kind.type);
    comm.freq = ParseDecimal(tokens.value(3));
    comm.name = gAirportStruct.Name + QLatin1String(kind.nameEnding);
    if (comm.freq > 0)
        gAirportStruct.Frequencies.append(comm);
    writeBackCurrentAirport();
}

} // namespace

void readReferenceKey(SceneryModelClass& scenery, const QStringList& tokens) {
    const QString& key = tokens.at(1);
    if (key == QLatin1String("-LATITUDE")) {
        readDegreesMinutesSeconds(scenery.centerLat, tokens, QStringLiteral("LAT"));
    } else if (key == QLatin1String("-LONGITUDE")) {
        readDegreesMinutesSeconds(scenery.centerLon, tokens, QStringLiteral("LON"));
        LatLonToUTM(scenery.centerLat, scenery.centerLon, scenery.utm, scenery);
    }
}

void readFS2000Key(SceneryModelClass& scenery, const QStringList& tokens) {
    const QString& key = tokens.at(1);
    static const QHash<QString, QString AirportStruct::*> addressKeys{
        {QStringLiteral("-AFDREGION"), &AirportStruct::Region},
        {QStringLiteral("-AFDCOUNTRY"), &AirportStruct::Country},
        {QStringLiteral("-AFDSTATE"), &AirportStruct::State},
        {QStringLiteral("-AFDCITY"), &AirportStruct::City},
        {QStringLiteral("-AFDAIRPORT"), &AirportStruct::Name},
    };
    static const QHash<QString, int16_t SceneryModelClass::*> flagKeys{
        {QStringLiteral("-EXCLUDEFLAG"), &SceneryModelClass::ExcludeFlag},
        {QStringLiteral("-EXCLALL"), &SceneryModelClass::ExAll},
        {QStringLiteral("-EXCLVOR"), &SceneryModelClass::ExVors},
        {QStringLiteral("-EXCLNDB"), &SceneryModelClass::ExNDBS},
        {QStringLiteral("-EXCLOBJECT"), &SceneryModelClass::ExObjects},
        {QStringLiteral("-FLATTENFLAG"), &SceneryModelClass::FlattenFlag},
    };
    if (key == QLatin1String("-GROUP")) {
        scenery.Group = tokens.value(3);
    } else if (const auto flag = flagKeys.constFind(key); flag != flagKeys.constEnd()) {
        scenery.*(flag.value()) = plainFlag(tokens);
    } else if (key == QLatin1String("-EXCLLAT1") || key == QLatin1String("-EXCLLAT2")) {
        readCorner(scenery.ExclLat[cornerNumber(key, "-EXCLLAT")], tokens, QStringLiteral("LAT"));
    } else if (key == QLatin1String("-EXCLLONG1") || key == QLatin1String("-EXCLLONG2")) {
        readCorner(scenery.ExclLon[cornerNumber(key, "-EXCLLONG")], tokens, QStringLiteral("LON"));
    } else if (key.size() == 9 && key.startsWith(QLatin1String("-FLATLAT")) && key.at(8) >= '1' &&
               key.at(8) <= '4') {
        readCorner(scenery.FlatLat[cornerNumber(key, "-FLATLAT")], tokens, QStringLiteral("LAT"));
    } else if (key.size() == 10 && key.startsWith(QLatin1String("-FLATLONG")) && key.at(9) >= '1' &&
               key.at(9) <= '4') {
        readCorner(scenery.FlatLon[cornerNumber(key, "-FLATLONG")], tokens, QStringLiteral("LON"));
    } else if (key == QLatin1String("-FLATELEV")) {
        scenery.flatElev = ParseDecimal(tokens.value(3));
    } else if (const auto field = addressKeys.constFind(key); field != addressKeys.constEnd()) {
        gAirportStruct.*(field.value()) = krvJoinedValues(tokens, 1);
    } else if (const auto frequency = olderFrequencies().constFind(key);
               frequency != olderFrequencies().constEnd()) {
        readOlderFrequency(frequency.value(), tokens);
    } else if (key == QLatin1String("-TOWERPOSX")) {
        gAirportStruct.TowerX = ParseDecimal(tokens.value(3));
    } else if (key == QLatin1String("-TOWERPOSY")) {
        gAirportStruct.TowerY = ParseDecimal(tokens.value(3));
    } else if (key == QLatin1String("-TOWERALTITUDE")) {
        gAirportStruct.TowerAltitude.Number = static_cast<float>(ParseDecimal(tokens.value(3)));
        gAirportStruct.TowerAltitude.unit = tokens.value(4);
    }
}

void readIncludeKey(SceneryModelClass& scenery, const QStringList& tokens,
                    int16_t& includeMacroCount) {
    const QString& key = tokens.at(1);
    if (key == QLatin1String("-OAVI")) {
        scenery.IncludeXMLFilename = tokens.value(3);
    } else if (key == QLatin1String("-VISUEL")) {
        // Twelve slots: a further line is refused before it changes anything.
        const int slot = includeMacroCount + 1;
        if (slot < 1 || slot >= static_cast<int>(scenery.IncludeMacroNames.size()))
            throw ProjectError::subscriptOutOfRange();
        includeMacroCount = static_cast<int16_t>(slot);
        scenery.IncludeMacroNames[slot] = tokens.value(3);
        scenery.IncludeMacroParams[slot] = krvJoinedValues(tokens, 2);
        scenery.IncludeMacroCount = includeMacroCount;
    }
}

} // namespace vmk
