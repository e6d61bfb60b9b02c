#pragma once

namespace vmk {

struct ImportRun;

// The readers of an airport's ground objects. Each belongs to the current
// airport (the one whose record is the airport edit record) and is added at
// the end of its tag, except the apron, which is added at its end tag.
void readTaxiwayPoint(ImportRun& run);
void readTaxiwayParking(ImportRun& run);
void readTaxiwayPath(ImportRun& run);
void readTaxiwaySign(ImportRun& run);
void readApron(ImportRun& run);
void readVertex(ImportRun& run);
void readHelipad(ImportRun& run);
void readStart(ImportRun& run);
// A RunwayStart: inside a Runway, the start of one of its ends.
void readRunwayStart(ImportRun& run);

void endApron(ImportRun& run);

} // namespace vmk
