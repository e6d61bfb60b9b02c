#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

// Lengths are held as a number with the unit word the user chose ("M", "FT",
// "KM", "NM" and their French and lower-case spellings); these turn them into
// metres or feet where they are used.

// Metres; 0 for an unknown or empty unit word or a zero value. Unit words are
// compared exactly (case matters).
double ConvertToMeters(double value, const QString& unit);
// Feet; knows the same unit words as ConvertToMeters, 0 for any other.
double ConvertToFeet(double value, const QString& unit);

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3);
// saturates at the 32-bit range.
int32_t RoundToLong(double value);
// Forces value into [low, high].
void ClampInteger(int16_t& value, int16_t low, int16_t high);

} // namespace vmk
