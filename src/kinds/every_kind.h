#pragma once

namespace vmk {

// Makes every kind known to the document core: the airport and its radio
// aids, the taxiway network and ground areas, the scenery objects and the
// terrain areas (their section words, create commands, selection lists,
// shift-and-rotate rules and project-file steps). The program, the tests, the
// benchmarks and the fuzz targets all call this one function once, before any
// document is read, so that each of them reads every section the program reads.
void registerEveryKind();

} // namespace vmk
