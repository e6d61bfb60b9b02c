#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vmk {

class SceneryModelClass;
struct LWMSurfaceStruct;

// The land/water-mask source of an area for BGLC: its outline points grouped
// by LOD-13 area (each group in point order, the groups in the order of their
// first points), each group a land or water polygon. Indices beyond the grid
// (cells, areas, sub positions) are bounded to it; `bounded` then gets one
// text per kind of value. An area with no points has no source: empty bytes.
QByteArray lwmSourceBytes(const LWMSurfaceStruct& area, QStringList* bounded = nullptr);

// Writes the LWM source of the area held in the record into the compiler
// folder and returns its full path; empty when the area has no points or the
// file could not be written (error then says why). areaName: the area's part
// of the file name when the caller chose it (two areas of one name);
// otherwise the record's name made a plain file name.
QString WriteLWMSource(const LWMSurfaceStruct& record, SceneryModelClass& scenery,
                       QString* error = nullptr, const QString& areaName = QString(),
                       QStringList* bounded = nullptr);

} // namespace vmk
