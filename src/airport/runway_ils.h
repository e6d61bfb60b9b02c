#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

class SceneryModelClass;
struct ILSStruct;
struct RunwayStruct;

// The name of a runway end as its ILS carries it: the number, followed by the
// designator unless that is "NONE" ("09L", "27").
QString runwayEndName(const QString& number, const QString& designator);

// Places the two ILS of a runway from the runway record: each glide slope on
// the axis towards the threshold of the end it serves, each localizer towards
// the far end, both moved by the ILS's own offsets, with their latitude,
// longitude, UTM and elevation, the runway end's name, the localizer heading
// and the current airport's ident and magnetic variation. Frequency, ident,
// name, range, options and markers stay as they are; the offsets are only read.
void MakeRunwayILS(const RunwayStruct& runway, ILSStruct& primary, ILSStruct& secondary,
                   SceneryModelClass& scenery);

// The code of an older approach-light word (trimmed, any case): NON and NONE
// 0, FLASH 1, MALSF 2, MALSR 3, SSALF 4, SSALR 5, ALSF-1 6, ALSF-2 7, STROBES
// 8, ICAOIII-1 9, ICAOIII-2 10; any other text its leading number, rounded.
int16_t ApproachLightCode(const QString& text);

} // namespace vmk
