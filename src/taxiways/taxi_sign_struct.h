#pragma once

#include "core/coordinate_types.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vmk {

// The record of one taxiway sign: a sign board of an airport placed at a point
// with a heading, a label, a size and a justification. A value; defaults are
// those of a new sign.
struct TaxiSignStruct {
    int16_t active = -1;
    int16_t displaylayer = 4;
    int32_t DisplayColor = 0; // outline
    int32_t FillColor = 0;    // the window's background colour: no fill
    // The outline of the last drawing in window pixels, for the hit test;
    // never saved.
    PixelRect OutlineBounds;
    std::array<PixelSegment, 4> OutlineSegments{};
    double posX = 0; // centre, map metres
    double posY = 0;
    LatLonClass latitude; // derived from posX/posY
    LatLonClass longitude;
    UTMCoordClass utm;
    double Heading = 0;
    int16_t Style = 0; // kept in the project file only
    // The sign's text in the simulator's component syntax ("l[G]d[F\]"),
    // neither checked nor interpreted.
    QString Label;
    int16_t Size = 3;                               // 1..5
    QString Justification = QStringLiteral("LEFT"); // "LEFT" or "RIGHT"
    QString ICAOIdent;
    QString Comment;
};

// The taxiway sign edit record.
extern TaxiSignStruct gTaxiSignStruct;

} // namespace vmk
