#pragma once

#include "generation/compile_list.h"
#include "generation/generation_plan.h"

#include <QList>
#include <QString>

namespace vmk {

class GenerationHost;
class SceneryModelClass;

// The BGLComp XML document of a scenery (the project's root name + ".XML" in
// its folder) and the compile list that starts with it. The fixed order: the
// header, the model data, one Airport element per active airport holding its
// taxiway points, parking spots, segments, taxiway names, signs, runways, start
// positions, helipads, ILS, aprons and edge lights, then every active object's
// top-level part, the include trailer and the closing tag. Then the SCASM side
// file and the BGLC sources. Each step is reported in the message log.
//
// The generation first makes its plan on this thread (the order of the parts,
// the airport current at each, every box), then has the objects write their
// parts (spread over the thread pool with PartWriting::Parallel; the bytes
// are the same), then writes the file once. A file is replaced only when it
// is whole: a generation that fails keeps the old one.
//
// True when every source was written; only then does gCompileOKFlag become -1.
bool GenerateSceneryXML(SceneryModelClass& scenery, GenerationHost& host,
                        PartWriting writing = PartWriting::Parallel);
// The same with nothing around it: no frame to save the project first.
bool GenerateSceneryXML(SceneryModelClass& scenery);

// The compile-list entry of the scenery's XML document: the project's root
// name + ".XML" in its folder, compiled into the root name + ".BGL".
ClassStrings documentEntryOf(const SceneryModelClass& scenery);
// The compile list a generation of the scenery as it stands would make, in
// its order (the document, the side file when one is needed, the BGLC
// sources): the sources a generation writes and the files the compilers then
// make. Nothing is written.
QList<ClassStrings> plannedCompileList(SceneryModelClass& scenery);

// The ModelData elements of the MDL models compiled into the scenery's BGL;
// refills gModelDataList with every distinct model the active objects use.
QString CreateModelData(SceneryModelClass& scenery);

} // namespace vmk
