#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vmk {

// How the preferences read the values typed into them and show them again.

// The pan step in metres: the typed number ("." or ","), rounded halves to
// even; 0 or less (an empty or unreadable text included) gives 20.
int32_t panStepFromText(const QString& text);
// The pick radius in pixels: the leading number, rounded; below 50 gives 50.
int16_t selectPixelsFromText(const QString& text);
// The drag pickup radius in pixels: the leading number, rounded; below 5 gives 5.
int16_t dragPixelsFromText(const QString& text);

// A nudge step in hundredths of a metre from the metres typed: the leading
// number x 100 rounded down; a result of 32767 or more gives the fallback
// (100 for Shift, 500 for Ctrl, 2000 for Alt).
int32_t editStepFromText(const QString& text, int32_t fallback);
// A nudge step in metres as shown, "#0.0".
QString editStepText(int32_t hundredths);

// The grid spacing typed, in metres, and whether it may be stored: 100 or
// more and below 10000.
double gridSpacingFromText(const QString& text);
bool gridSpacingAccepted(double metres);

// One trailing "\" or "/" cut off; the root folder "/" stays as it is.
QString withoutTrailingSeparator(QString folder);

// The texture folder that goes with a BGL folder ending in "\SCENERY" (any
// case, either separator): the BGL folder with that part made "\Texture"
// ("...\ADDON SCENERY\SCENERY" gives "...\ADDON SCENERY\Texture").
std::optional<QString> proposedTextureFolder(const QString& bglFolder);

} // namespace vmk
