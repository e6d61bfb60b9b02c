#pragma once

#include <QStringList>

namespace vmk {

// The fixed lists of the coastline tool's VTP properties. Each code entry is
// the code in double quotes, blanks, ";" and a description, so that a picked
// entry reads as an assembler operand followed by its comment.

// The land classes: codes 0..142 and 252..255 (147 entries).
const QStringList& landClassItems();
// The VTP textures, 1024..1209, in 18 groups, each under a heading of ";"
// and the group's name and, but the last, followed by an empty entry (221
// entries).
const QStringList& vtpTypeItems();
// The layers "0".."100".
const QStringList& vtpLayerItems();

} // namespace vmk
