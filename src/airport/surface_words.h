#pragma once

#include <QStringList>

namespace vmk {

// The 21 surface words of runways, aprons and helipads, "ASPHALT" to
// "WATER", in their list order.
const QStringList& groundSurfaceWords();

} // namespace vmk
