#pragma once

namespace vmk {

struct ImportRun;

// The readers of the airport, its children and the navigation aids. Each is
// called right after its element token and returns when the element's tag
// ends; it writes the attributes into its kind's edit record.
void readAirport(ImportRun& run);
void readDeleteAirport(ImportRun& run);
void readTower(ImportRun& run);
void readCom(ImportRun& run);
void readFuel(ImportRun& run);
void readTaxiName(ImportRun& run);
void readRunway(ImportRun& run);
void readMarkings(ImportRun& run);
void readLights(ImportRun& run);
void readOffsetThreshold(ImportRun& run);
void readBlastPad(ImportRun& run);
void readOverrun(ImportRun& run);
void readApproachLights(ImportRun& run);
void readVasi(ImportRun& run);
void readIls(ImportRun& run);
void readGlideSlope(ImportRun& run);
void readDme(ImportRun& run);
void readVor(ImportRun& run);
void readNdb(ImportRun& run);

// The end-tag actions of these elements.
void endServices(ImportRun& run);
void endAirport(ImportRun& run);
void endRunway(ImportRun& run);
void endIls(ImportRun& run);
void endVor(ImportRun& run);

} // namespace vmk
