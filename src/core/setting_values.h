#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vmk {

// How the typed values of the settings store read and write as text. Every
// value is text in the store: numbers as decimal text, flags as "True" or
// "False". A read that does not convert gives no value, so the caller keeps the
// field as it was.

// "True"/"False" in any case, or a number (non-zero is true): -1 or 0.
std::optional<int16_t> FlagFromText(const QString& text);
// A number with "." or "," as decimal separator, rounded halves to even into the type's range.
std::optional<int16_t> Int16FromText(const QString& text);
std::optional<int32_t> Int32FromText(const QString& text);
std::optional<double> DoubleFromText(const QString& text);
// The leading number of the text (a colour written with or without its leading blank).
std::optional<int32_t> LeadingInt32FromText(const QString& text);

// "True" for a non-zero flag, "False" for 0.
QString FlagText(int16_t flag);

void WriteFlagSetting(const QString& section, const QString& key, int16_t flag);
// Whole numbers and the zoom as plain decimal text, without a leading blank.
void WriteNumberSetting(const QString& section, const QString& key, double value);

} // namespace vmk
