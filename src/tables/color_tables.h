#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGui/qrgb.h>
#include <array>

namespace vmk {

// The 1078-byte head of a 256 x 256, 8-bit bitmap file with the simulator's
// texture palette: put in front of the 65,536 bytes of a raw texture it makes
// a bitmap file. Empty until InitializeColorTables.
extern QByteArray gBMPHeader;

// The simulator's ground surface names by surface code 0 to 30; codes 24 to 30
// have none.
extern std::array<QString, 31> gSurfaceNames;

// Builds gBMPHeader and fills gSurfaceNames.
void InitializeColorTables();

// The simulator's 256 texture colours, in palette order.
QList<QRgb> simulatorPalette();

} // namespace vmk
