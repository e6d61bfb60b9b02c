#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vmk {

class SceneryModelClass;
struct LWMSurfaceStruct;

// The VTP source of an area for BGLC: its list of VTP lines as one road, line
// or shoreline of the record's width, or one polygon, with its layer and
// texture codes. The texture codes are the codes alone (a list entry's
// comment after ";" is not written); cells and areas beyond the grid are
// bounded to it (`bounded` then says so).
QByteArray vtpSourceBytes(const LWMSurfaceStruct& area, QStringList* bounded = nullptr);

// Writes the VTP source of the area held in the record into the compiler
// folder and returns its full path; empty when it could not be written (error
// then says why). areaName as for WriteLWMSource.
QString WriteVTPSource(const LWMSurfaceStruct& record, SceneryModelClass& scenery,
                       QString* error = nullptr, const QString& areaName = QString(),
                       QStringList* bounded = nullptr);

} // namespace vmk
