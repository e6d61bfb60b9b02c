#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

class GeneratedSource;
class SceneryModelClass;
struct SceneryObjectStruct;

// The SceneryObject element of the BGLComp document for a record numbered
// index: the comment line, the attributes, the child of its kind and the
// attached beacon. Every line ends with CR LF; the first is empty.
QString sceneryObjectElement(const SceneryObjectStruct& s, int32_t index);
// The same added to the end of `out`.
void appendSceneryObjectElement(GeneratedSource& out, const SceneryObjectStruct& s, int32_t index);

// The SCASM call of a macro object, one line without a line end: the
// macro's %1..%20 are latitude, longitude, parameter 3, scale, heading,
// parameters 6 to 10, altitude above mean sea level, density, "V2=" and
// parameters 14 to 20.
QString sceneryObjectMacroLine(const SceneryObjectStruct& s, const SceneryModelClass& nScenery);

} // namespace vmk
