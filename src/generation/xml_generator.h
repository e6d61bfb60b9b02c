#pragma once

#include <QString>

namespace vmk {

class SceneryModelClass;

// The BGLComp XML document of a scenery (the project's root name + ".XML" in
// its folder) and the compile list that starts with it. The fixed order: the
// header, the model data, one Airport element per active airport holding its
// taxiway points, parking spots, segments, taxiway names, signs, runways, start
// positions, helipads, ILS, aprons and edge lights, then every active object's
// top-level part, the include trailer and the closing tag. Then the SCASM side
// file and the BGLC sources. Each step is reported in the message list.
//
// True when every source was written; only then does gCompileOKFlag become -1.
bool GenerateSceneryXML(SceneryModelClass& scenery);

// The ModelData elements of the MDL models compiled into the scenery's BGL;
// refills gModelDataList with every distinct model the active objects use.
QString CreateModelData(SceneryModelClass& scenery);

} // namespace vmk
