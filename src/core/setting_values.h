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
std::optional<int16_t> flagFromText(const QString& text);
// A number with "." or "," as decimal separator, rounded halves to even into the type's range.
std::optional<int16_t> int16FromText(const QString& text);
std::optional<int32_t> int32FromText(const QString& text);
std::optional<double> doubleFromText(const QString& text);
// The leading number of the text (a colour written with or without its leading blank).
std::optional<int32_t> leadingInt32FromText(const QString& text);

// "True" for a non-zero flag, "False" for 0.
QString flagText(int16_t flag);

void writeFlagSetting(const QString& section, const QString& key, int16_t flag);
// Whole numbers and the zoom as plain decimal text, without a leading blank.
void writeNumberSetting(const QString& section, const QString& key, double value);

} // namespace vmk
