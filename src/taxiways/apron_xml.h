#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

class GeneratedSource;
class SceneryModelClass;
struct ApronStruct;

// The apron's part of the generated XML for a pass, added to the end of `out`:
// 3 the Apron element with its vertices; 4 the EdgeLights element of its lit
// edges; 1 (the editor's preview) and any other pass both; 2 nothing. The
// vertices' latitudes and longitudes are derived from their map positions on
// the way; the record is left as it is.
void appendApronXML(GeneratedSource& out, SceneryModelClass& nScenery, const ApronStruct& apron,
                    int32_t index, int16_t mode);
// The same as a text.
QString apronXML(SceneryModelClass& nScenery, const ApronStruct& apron, int32_t index,
                 int16_t mode);

// The number of edge lights a lit edge of the length gets: one per spacing
// (halves to even), at least one. A spacing of 0 or less counts as 3 metres.
int32_t apronEdgeLightCount(double length, int32_t spacing);

} // namespace vmk
