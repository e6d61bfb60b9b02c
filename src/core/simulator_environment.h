#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vmk {

class ConfigurationClass;
class SceneryModelClass;

// What the program reads from or does with the simulator installation of the
// active configuration: its magnetic declination table, its scenery library
// file, starting it; and the output file names and the macro-file dialog that
// several editors share. Stored folders may be Windows paths; they are found
// on this machine through the Wine prefix.

// The declination file of the active configuration, as found on this machine.
QString magDecFilePath();
// The simulator's magnetic declination at whole degrees of latitude (-90..90)
// and longitude (-180..359), east negative, to 3 decimals (halves to even).
// Empty when the file is missing, too short or the position is out of range,
// so no caller takes a made-up 0 for the simulator's value.
std::optional<double> GetMagDec(int16_t latitude, int16_t longitude);
// "Magnetic Declination in FS is: " + the value by pattern + " (East is Negative)",
// or "Magnetic Declination in FS is: not available" when there is no value.
QString fsMagDecText(std::optional<double> declination,
                     const QString& pattern = QStringLiteral("#0.000"));
// The declination text at a point in decimal degrees (rounded to whole degrees,
// halves to even).
QString MagDecText(double latitude, double longitude);

// The layer of the scenery area with that title in the simulator's scenery.cfg;
// 0 when not found. A missing file says so in a box.
int16_t LoadSceneryCFG(const QString& title);
// The same walk: on a match layer := its layer and true; otherwise layer := the
// highest layer seen and false (99 on a read error). sectionLine receives the
// last "[" line read.
bool FindSceneryArea(const QString& title, int16_t& layer, QString& sectionLine);

// The simulator program of a configuration as stored (FSDirectory + "\" + its
// program file); empty for an unknown version.
QString simulatorProgram(const ConfigurationClass& config);
// Starts the simulator of the active configuration (version 7 only) from its
// own folder and returns at once; a failure says so in a box.
void StartSimulator();

// The output file names of a scenery from its RootFilename.
void SetOutputFilenames(SceneryModelClass& scenery);

// The macro-file open dialog: on a choice gAPIFilename := the path,
// gLastAPIDirectory := its folder, true; on Cancel false and nothing changed.
bool SelectAPIFile();

} // namespace vmk
