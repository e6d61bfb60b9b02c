#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

class SceneryModelClass;

// Value rules the VOR, NDB and ATIS objects share: fixed-width station texts,
// the range unit lists, and the key lines that the VOR and NDB sections of a
// project file read alike.

// The text cut, or padded with blanks on the right, to exactly width characters.
QString fixedWidthText(const QString& text, int width);

// The unit word stored for a range list position: "M", "FT", "KM", "NM" for
// 0..3; "M" for any other position.
QString rangeUnitWord(int index);
// The range list position of a stored unit word: 1, 2, 3 for "FT", "KM", "NM"
// in any letter case, 0 for every other word.
int rangeUnitIndex(const QString& unit);

// The fields of a VOR or an NDB record that their project-file sections carry
// under the same keys.
struct StationFields {
    int16_t& active;
    int16_t& displaylayer;
    int32_t& color;
    int32_t& fillColor;
    double& posX;
    double& posY;
    UTMCoordClass& utm;
    LatLonClass& latitude;
    LatLonClass& longitude;
    QString& ident;
    QString& name;
    int16_t& visible;
    double& magvar;
    QString& region;
    QString& comment;
};

// Reads one key line shared by the VOR and NDB sections: -ACTIVE, -DISPLAY,
// -POSX, -POSY, -LATITUDE, -LONGITUDE, -NOM, -VISIBLE, -MAGVAR, -REGION,
// -COMMENT. False for any other key. -VISIBLE keeps its number as written
// ("True" and "False" read as -1 and 0). A missing or unreadable truth value or
// colour is a conversion error (ProjectError::typeMismatch), which the
// project loader reports; the values read before it on the line stay.
bool readStationKey(const StationFields& fields, SceneryModelClass& nScenery,
                    const QStringList& params);

// A truth value of a key line as -1 or 0; a conversion error when the text is
// neither "True"/"False" nor a number.
int16_t stationTruth(const QString& text);

// A whole number of a key line (a colour); a conversion error when the text
// is not a number.
int32_t stationWholeNumber(const QString& text);

// "TRUE" for a non-zero flag, "FALSE" for 0, as the -FLAGS line writes them.
QString flagWord(int16_t flag);

// The key line "-ALTITUDEREF = " + ref that follows "-ALTITUDE": the reference
// is not part of the older -ALTITUDE line, and older readers ignore the key.
QString altitudeRefLine(const AltitudeClass& altitude);

} // namespace vmk
